#pragma once
// An ND page over the recording surface at full scale (the page is the 800 x 800 area at the
// origin), with the helpers the page tests share.
#include "NdFixture.h"

#include "app/DisplayContext.h"
#include "nd/DisplayMap.h"

#include <cstring>
#include <memory>
#include <random>

template <typename Page>
class PageFixture : public NdFixture {
protected:
    explicit PageFixture(int32_t side = 0) : side(side)
    {
        DisplayMap::ResetFromPoints();
        SideDisplayContext context;
        context.Side = side;
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedRecord = record.Get();
        page->Initialise(context);
    }
    ~PageFixture() override { DisplayMap::ResetFromPoints(); }

    NdDataBlock& Nd() { return record.Get()->cockpit.NdData[side]; }
    NdCommonBlock& Common() { return record.Get()->cockpit.NdCommonData[side]; }

    // Random bytes over the side's ND block and common record and the flight-management blocks
    // of the ND; the route count up to 65535.
    void Scramble(std::mt19937& random)
    {
        std::uniform_int_distribution<int> byte(0, 255);
        const auto fill = [&](void* start, size_t size) {
            uint8_t* bytes = static_cast<uint8_t*>(start);
            for (size_t i = 0; i < size; ++i) {
                bytes[i] = static_cast<uint8_t>(byte(random));
            }
        };
        fill(&Nd(), sizeof(NdDataBlock));
        fill(&Common(), sizeof(NdCommonBlock));
        fill(reinterpret_cast<uint8_t*>(record.Get()) + 73936, 74480 - 73936);
    }
    int32_t IndexOfText(const char* text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && std::string(text) == dc.At(i).text) {
                return i;
            }
        }
        return -1;
    }

    int32_t side;
    std::unique_ptr<Page> page = std::make_unique<Page>();
};
