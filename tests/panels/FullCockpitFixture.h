#pragma once
// The whole cockpit: the cockpit manager (by default the base manager; the program's manager for
// the tests of its mouse routing) with every panel, initialised on the generated bitmap tree over a
// zeroed heap record, and the frames that run it in the start view.
#include "ControlFixture.h"

#include "panels/CCockpitManager.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

template <class Manager = CCockpitManager>
class FullCockpitFixture : public ControlFixture {
protected:
    // The start view of the default window.
    static constexpr int32_t kView[4] = {0, 1600, 1586, 2700};

    void SetUp() override
    {
        CBasePanel::SetSharedRecord(heap.Get());
        manager = std::make_unique<Manager>();
        manager->SetSharedRecord(heap.Get());
        manager->ClearMcduCopyFlag();
        ASSERT_TRUE(manager->Initialise(buildpaths::GeneratedBitmaps())) << manager->GetErrorText();
        Frame();
    }

    void Frame() { manager->Update(kView[0], kView[1], kView[2], kView[3], &mouse); }
    void Frames(int32_t count)
    {
        for (int32_t frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    // The record's bytes first .. first + count - 1.
    std::vector<uint8_t> BytesAt(uint32_t first, int32_t count) const
    {
        return std::vector<uint8_t>(heap.Bytes() + first, heap.Bytes() + first + count);
    }

    HeapSimRecord heap;
    std::unique_ptr<Manager> manager;
    CockpitMouseEvent mouse = {0, 0, 0};
};

