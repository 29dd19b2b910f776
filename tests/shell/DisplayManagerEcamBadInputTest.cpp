// Random host bytes in every ECAM block, painted through the display manager with the real E/WD
// and SD heads of both fits, on the recording surface and on the Qt one: nothing may crash, read
// past a text field or misbehave under the sanitizers.
#include "app/BaseDisplay.h"
#include "ecam/units/Ewd.h"
#include "ecam/units/SystemDisplay.h"
#include "platform/Bitmap.h"
#include "platform/RecordingDc.h"
#include "platform/qt/MemoryDc.h"
#include "shell/DisplayManager.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr plat::Rect kView{0, 1600, 1600, 2600};
constexpr uint32_t kPageNumbers[] = {0,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                     20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 0x80000000u, 0xFFFFFFFFu};

class DisplayManagerEcamBadInput : public ::testing::Test {
protected:
    ~DisplayManagerEcamBadInput() override
    {
        BaseDisplayHead::ResetSharedRecord();
        BaseDisplay::ResetRotatedFonts();
    }

    void Start(plat::Dc* dc)
    {
        display.SetDC(dc);
        for (int slot = 0; slot < 4; ++slot) {
            heads.ewd[slot] = &ewd[slot];
            heads.systemDisplay[slot] = &sd[slot];
        }
        // Half the heads in the A330 form, which draws the engine block from the same bytes.
        ewd[0].SetAircraftType(9);
        ewd[2].SetAircraftType(9);
        sd[1].SetAircraftType(12);
        sd[3].SetAircraftType(12);
        manager.SetHeads(heads);
        manager.Initialise(terrain.Get(), record.Get(), &display);
    }
    template <typename Block>
    void Scramble(Block& block)
    {
        auto* bytes = reinterpret_cast<uint8_t*>(&block);
        for (size_t i = 0; i < sizeof(Block); ++i) {
            bytes[i] = static_cast<uint8_t>(random());
        }
    }
    // Random bytes everywhere; texts often without a terminator; the page number from the
    // interesting ones or random; the unit bits mostly on so that the units draw.
    void ScrambleEcamBlocks(int paint)
    {
        CockpitBlock& c = record->cockpit;
        Scramble(c.EwdData);
        Scramble(c.SdControl);
        Scramble(c.SdPageData);
        Scramble(c.EcamMessages);
        if (paint % 3 != 0) {
            for (DisplayBlockHeader* h : {&c.EwdData.Header, &c.SdControl.Header}) {
                h->PowerBits |= 0x3C;
                h->ValidBits |= 0x3C;
                h->OnBits |= 0x3C;
            }
        }
        if (paint % 2 == 0) {
            c.SdControl.Page.SdPageNumber = kPageNumbers[random() % std::size(kPageNumbers)];
            c.SdControl.Page.SdPageNumber = paint % 4 == 0 ? 13 : c.SdControl.Page.SdPageNumber;
        }
        c.EcamControlPanelMirror.HoldCount = static_cast<uint8_t>(random() % 16);
        record->control.FlashPhase = static_cast<uint8_t>(paint & 1);
    }

    std::mt19937 random{20261217};
    HeapSimRecord record;
    HeapTerrainRecord terrain;
    BaseDisplay display;
    Ewd ewd[4];
    SystemDisplay sd[4];
    DisplayHeads heads;
    DisplayManager manager;
};

TEST_F(DisplayManagerEcamBadInput, RandomBlocksOnTheRecordingSurface)
{
    plat::RecordingDc dc(2730, 3960);
    Start(&dc);
    for (int paint = 0; paint < 3000; ++paint) {
        ScrambleEcamBlocks(paint);
        dc.Clear();
        manager.Draw(kView, &dc);
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            // No host text is drawn longer than the 23 characters its field can show (the ELEC DC
            // page's own bus name "DC ESS", padded with blanks, is 24 wide).
            if (r.op == plat::DcOp::TextOut && std::strstr(r.text, " DC ESS ") == nullptr) {
                ASSERT_LE(r.textLength, EcamLineRecord::kTextSize - 1) << paint << " " << r.text;
            }
        }
    }
}

TEST_F(DisplayManagerEcamBadInput, RandomBlocksOnTheQtSurface)
{
    plat::Bitmap picture;
    ASSERT_TRUE(picture.Create(2730, 3960));
    const auto dc = plat::CreateMemoryDc(picture);
    Start(dc.get());
    for (int paint = 0; paint < 400; ++paint) {
        ScrambleEcamBlocks(paint);
        manager.Draw(kView, dc.get());
    }
    SUCCEED();
}

} // namespace
