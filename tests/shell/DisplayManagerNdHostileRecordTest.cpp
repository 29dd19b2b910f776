// Random host bytes in both ND blocks and common records, the two flight-management blocks the ND
// reads and the terrain record, with random and listed modes on all four NDs, painted through the
// display manager with the four real NDs: nothing may crash, hang or misbehave under the
// sanitizers.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "base/startup/ViewInitialise.h"
#include "nd/DisplayMap.h"
#include "nd/NavDisplay.h"
#include "nd/TerrainPatterns.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "shell/DisplayManager.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

constexpr plat::Rect kDisplayManagerNdHostileRecordTestView{0, 1600, 2730, 2700};
constexpr uint32_t kModes[] = {0, 1, 2, 3, 4, 5, 6, 32, 33, 0x80000000u, 0xFFFFFFFFu};

class DisplayManagerNdHostileRecord : public ::testing::Test {
protected:
    DisplayManagerNdHostileRecord()
    {
        ViewInitialise::SetPause(0);
        BaseDisplay::ResetRotatedFonts();
        DisplayMap::ResetFromPoints();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        picture.Create(2730, 3960, 0);
        dc = plat::CreateMemoryDc(picture);
        display.SetDC(dc.get());
        DisplayHeads heads;
        for (int unit = 0; unit < 4; ++unit) {
            heads.navDisplay[unit] = &nd[unit];
        }
        manager.SetHeads(heads);
        manager.Initialise(terrain.Get(), record.Get(), &display);
        manager.LoadBackgroundBitmaps(BitmapResources::kNdBackground, BitmapResources::kNdBackground);
        manager.SetTerrainPatterns(&TerrainPatterns::Generated());
    }
    ~DisplayManagerNdHostileRecord() override
    {
        DisplayMap::ResetFromPoints();
        BaseDisplayHead::ResetSharedRecord();
        BaseDisplay::ResetRotatedFonts();
        BitmapResources::Reset();
        ViewInitialise::Reset();
    }
    template <typename Block>
    void Scramble(Block& block)
    {
        auto* bytes = reinterpret_cast<uint8_t*>(&block);
        for (size_t i = 0; i < sizeof(Block); ++i) {
            bytes[i] = static_cast<uint8_t>(random());
        }
    }

    std::mt19937 random{50};
    HeapSimRecord record;
    HeapTerrainRecord terrain;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay display;
    NavDisplay nd[4];
    DisplayManager manager;
};

TEST_F(DisplayManagerNdHostileRecord, ThousandsOfRandomPaintsAreSurvived)
{
    CockpitBlock& c = record->cockpit;
    for (int paint = 0; paint < 2000; ++paint) {
        if (paint % 4 == 0) {
            for (int side = 0; side < 2; ++side) {
                Scramble(c.NdData[side]);
                Scramble(c.NdCommonData[side]);
            }
            Scramble(c.FmgsRouteForNd);
            Scramble(c.FmgsToWaypointForNd);
            if (paint % 40 == 0) {
                Scramble(*terrain.Get());
            }
        }
        for (int side = 0; side < 2; ++side) {
            NdDataBlock& block = c.NdData[side];
            // Mostly the listed modes, so that every page is drawn; the unit bits mostly on.
            block.Mode.NdMode = paint % 3 == 0 ? static_cast<uint32_t>(random()) : kModes[random() % std::size(kModes)];
            if (paint % 5 != 0) {
                block.Header.PowerBits = 0xFF;
                block.Header.OnBits = 0xFF;
                block.Header.ValidBits = 0xFF;
            }
        }
        record->environment.OptFullUpdate = static_cast<uint8_t>(paint % 2);
        c.EfisDmcOutputs[0].TransferFlag = static_cast<uint8_t>(paint % 7 == 0);
        c.EfisDmcOutputs[1].TransferFlag = static_cast<uint8_t>(paint % 11 == 0);
        manager.Draw(kDisplayManagerNdHostileRecordTestView, dc.get());
    }
    for (const NavDisplay& unit : nd) {
        EXPECT_TRUE(unit.IsInitialised());
    }
}

} // namespace
