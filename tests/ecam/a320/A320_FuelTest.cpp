// The A320-family FUEL page: the body chosen by A321Layout on every frame, nothing before
// Initialise, the revision strings of both bodies, and random page data through both bodies.
#include "ecam/pages/EcamContextFixture.h"

#include "base/text/ConfigControl.h"
#include "ecam/a320/A320_Fuel.h"
#include "platform/qt/QtDc.h"
#include "support/TempFolder.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

class A320_FuelTest : public EcamContextFixture {
protected:
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The A320 body's own texts and circles, and the A321 body's.
    bool ShowsA320Body() const { return HasText("LEFT") && HasText("F-USED") && !HasText("F.FLOW"); }
    bool ShowsA321Body() const { return HasText("F.FLOW") && HasText("F.USED") && !HasText("LEFT"); }

    A320FuelPageData& fuel = heap->cockpit.SdPageData.A320Fuel;
    A320_Fuel page;
};

TEST_F(A320_FuelTest, NothingIsDrawnBeforeInitialise)
{
    page.Update();
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(A320_FuelTest, TheLayoutByteSwitchesTheWholePictureFromFrameToFrame)
{
    page.Initialise(context);
    EXPECT_TRUE(page.GetA320Body().IsInitialised());
    EXPECT_TRUE(page.GetA321Body().IsInitialised());
    for (uint8_t layout : {0, 1, 0, 255, 0}) {
        fuel.A321Layout = layout;
        Update();
        EXPECT_EQ(ShowsA320Body(), layout == 0) << int(layout);
        EXPECT_EQ(ShowsA321Body(), layout != 0) << int(layout);
        EXPECT_TRUE(HasText("FUEL")) << int(layout);
    }
    // The A320 title at 45 %, the A321 one at 2 %.
    fuel.A321Layout = 0;
    Update();
    EXPECT_EQ(Text("FUEL").from.x, 360);
    fuel.A321Layout = 1;
    Update();
    EXPECT_EQ(Text("FUEL").from.x, 16);
}

TEST_F(A320_FuelTest, RegisteringRegistersBothBodiesOnce)
{
    ResetRevisionRegistry();
    const TempFolder folder;
    const std::string path = folder.Path("a320-fuel-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    page.RegisterRevision();
    page.RegisterRevision();
    CloseConfigReport();
    std::ifstream in(path);
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* file : {" A320_Fuel.h |", " A320_Fuel.cpp |", " A320_FuelPageInit.cpp |",
                             " A320_FuelPageUpdate.cpp |", " A321_FuelPageInit.cpp |", " A321_FuelPageUpdate.cpp |"}) {
        const size_t at = report.find(file);
        EXPECT_NE(at, std::string::npos) << file;
        EXPECT_EQ(report.find(file, at + 1), std::string::npos) << file;
    }
    ResetRevisionRegistry();
}

// Every byte value in every code and flag, NaN, infinities and huge values in the words, both
// bodies in turn, with and without the flash phase; every third round on the Qt surface.
TEST_F(A320_FuelTest, RandomPageDataNeverFaultsEitherBody)
{
    page.Initialise(context);
    plat::Bitmap bitmap;
    bitmap.Create(800, 800, EcamBlack);
    plat::QtDc qt(bitmap);
    std::mt19937 random(20261221u);
    const float kWords[] = {std::nanf(""), INFINITY, -INFINITY, 3e38f, -3e38f, -2147483648.0f, 0.5f};
    for (int round = 0; round < 300; ++round) {
        for (uint8_t& b : heap->cockpit.SdPageData.Bytes) {
            b = static_cast<uint8_t>(random());
        }
        for (size_t at = 0; at + sizeof(float) <= sizeof(heap->cockpit.SdPageData.Bytes); at += 4) {
            if (random() % 2 == 0) {
                std::memcpy(&heap->cockpit.SdPageData.Bytes[at], &kWords[random() % std::size(kWords)], sizeof(float));
            }
        }
        fuel.A321Layout = static_cast<uint8_t>(round % 2 == 0 ? 0 : random());
        heap->control.FlashPhase = static_cast<uint8_t>(round & 2);
        if (round % 3 == 2) {
            display.SetDC(&qt);
            page.Update();
            display.SetDC(&dc);
            continue;
        }
        Update();
        ASSERT_GT(dc.Count(), 0) << round;
        for (const plat::DcRecord& t : Texts()) {
            ASSERT_LT(t.textLength, 16) << round;
        }
    }
}

} // namespace
