// The system display: the "PLEASE WAIT" countdown on a change of page number, the page table,
// the lower area, the clear rectangle and the pages' initialisation.
#include "ecam/pages/EcamContextFixture.h"

#include "base/text/ConfigControl.h"
#include "ecam/units/SystemDisplay.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using plat::DcOp;

class SystemDisplayTest : public EcamContextFixture {
protected:
    SystemDisplayTest()
    {
        control.Header.PowerBits = 0x20;
        heap->cockpit.SdPageData.Apu.ApuN1 = 99.0f;
    }
    void Start()
    {
        sd.Initialise(&context);
        dc.Clear();
    }
    // What one draw with the page number showed.
    enum class Shown { PleaseWait, Page, LowerAreaOnly, Nothing };
    Shown Draw(uint32_t page)
    {
        control.Page.SdPageNumber = page;
        dc.Clear();
        sd.Draw(&control, &dc);
        const bool wait = HasText("PLEASE WAIT");
        const bool lower = HasText("SAT");
        const bool apu = HasText("APU");
        EXPECT_FALSE(wait && (lower || apu)) << page;
        if (wait) {
            EXPECT_EQ(Text("PLEASE WAIT").textColour, EcamGreen);
            return Shown::PleaseWait;
        }
        if (apu) {
            EXPECT_TRUE(lower) << page;
            return Shown::Page;
        }
        return lower ? Shown::LowerAreaOnly : Shown::Nothing;
    }

public:
    void DrawRandom(const std::vector<uint32_t>& pages, uint32_t seed)
    {
        std::mt19937 random(seed);
        const float kWords[] = {std::nanf(""), INFINITY, -INFINITY, 3e38f, -3e38f, 0.1f, -1.0f};
        const double kDoubles[] = {std::nan(""), double(INFINITY), -double(INFINITY), 3e38, -3e38, 1e300};
        SdPageDataBlock& data = heap->cockpit.SdPageData;
        for (int round = 0; round < 400; ++round) {
            for (uint8_t& b : data.Bytes) {
                b = static_cast<uint8_t>(random());
            }
            for (size_t at = 0; at + sizeof(float) <= sizeof(data.Bytes); at += 4) {
                if (random() % 3 == 0) {
                    std::memcpy(&data.Bytes[at], &kWords[random() % std::size(kWords)], sizeof(float));
                }
            }
            if (random() % 2 == 0) {
                std::memcpy(&data.Bytes[0], &kDoubles[random() % std::size(kDoubles)], sizeof(double));
            }
            control.Page.SdPageNumber = pages[random() % pages.size()];
            dc.Clear();
            sd.Draw(&control, &dc);
            sd.Draw(&control, &dc);
            for (const plat::DcRecord& t : Texts()) {
                ASSERT_LT(t.textLength, 64) << round;
            }
        }
    }

protected:
    SdControlBlock& control = heap->cockpit.SdControl;
    SystemDisplay sd;
};

TEST_F(SystemDisplayTest, AChangeShowsPleaseWaitForOneDraw)
{
    Start();
    EXPECT_EQ(Draw(5), Shown::PleaseWait);
    EXPECT_EQ(Draw(5), Shown::LowerAreaOnly);
    EXPECT_EQ(Draw(13), Shown::PleaseWait);
    EXPECT_EQ(Draw(13), Shown::Page);
    EXPECT_EQ(Draw(13), Shown::Page);
    EXPECT_EQ(Draw(13), Shown::Page);
    EXPECT_LT(sd.GetPleaseWaitCountdown(), 0.0); // it keeps falling between changes
}

TEST_F(SystemDisplayTest, NumbersWithoutAPageShowTheLowerAreaOnly)
{
    Start();
    for (uint32_t page : {5u, 32u, 0u, 6u, 7u, 0x80000000u, 0xFFFFFFFEu}) {
        EXPECT_EQ(Draw(page), Shown::PleaseWait) << page;
        EXPECT_EQ(Draw(page), Shown::LowerAreaOnly) << page;
    }
}

TEST_F(SystemDisplayTest, AChangeOnEveryDrawShowsPleaseWaitEveryTime)
{
    Start();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Draw(i % 2 == 0 ? 13 : 5), Shown::PleaseWait) << i;
    }
}

TEST_F(SystemDisplayTest, TheFirstDrawAfterStartUpWaitsUnlessTheNumberIsAllOnes)
{
    Start();
    EXPECT_EQ(Draw(13), Shown::PleaseWait);
    SystemDisplay other;
    other.Initialise(&context);
    control.Page.SdPageNumber = 0xFFFFFFFFu;
    dc.Clear();
    other.Draw(&control, &dc);
    EXPECT_FALSE(HasText("PLEASE WAIT"));
    EXPECT_TRUE(HasText("SAT"));
}

TEST_F(SystemDisplayTest, TheClearRectangleIsLargerBelow)
{
    context.Scale = 0.5;
    context.Left = 100;
    context.Top = 100;
    context.Right = 500;
    context.Bottom = 500;
    Start();
    EXPECT_EQ(sd.GetClearRect(), (plat::Rect{98, 98, 502, 504}));
    EXPECT_EQ(sd.GetItemOrigin(), (plat::Point{100, 100}));
    Draw(13);
    EXPECT_EQ(dc.At(0).op, DcOp::FillRect);
    EXPECT_EQ(dc.At(0).box, sd.GetClearRect());
    EXPECT_EQ(dc.At(0).brush.colour, EcamBlack);
    // The lower area: 100 x 12 % at 88 % of the page.
    EXPECT_EQ(sd.GetLowerArea().GetRect(), (plat::Rect{100, 452, 500, 500}));
}

TEST_F(SystemDisplayTest, EveryPageIsInitialisedBeforeTheFirstDraw)
{
    EXPECT_EQ(sd.GetApuPage().GetPageData(), nullptr);
    Start();
    EXPECT_EQ(sd.GetApuPage().GetPageData(), &heap->cockpit.SdPageData);
    EXPECT_EQ(BaseDisplayHead::GetSharedRecord(), heap.Get());
}

TEST_F(SystemDisplayTest, NothingIsDrawnBeforeInitialise)
{
    control.Page.SdPageNumber = 13;
    sd.Draw(&control, &dc);
    sd.Draw(&control, &dc);
    sd.DrawLowerArea(&control);
    sd.DrawPleaseWait();
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(SystemDisplayTest, TheA320FamilyTypeBeforeInitialiseSelectsTheA320Gauges)
{
    Start();
    EXPECT_FALSE(sd.GetApuPage().HasA320Gauges());
    SystemDisplay a320;
    a320.SetAircraftType(12);
    a320.Initialise(&context);
    EXPECT_TRUE(a320.GetApuPage().HasA320Gauges());
}

TEST_F(SystemDisplayTest, ThePageTableHoldsTheBuiltPages)
{
    for (uint32_t page : {6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 20u, 27u}) {
        EXPECT_TRUE(SystemDisplay::HasPage(page)) << page;
    }
    for (uint32_t page : {0u, 5u, 32u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(SystemDisplay::HasPage(page)) << page;
    }
}

TEST_F(SystemDisplayTest, EachBuiltPageIsReachedByItsNumberAfterOneWait)
{
    Start();
    const struct {
        uint32_t page;
        const char* title;
    } kPages[] = {{7, "BLEED"}, {8, "CAB PRESS"}, {12, "CB"}, {13, "APU"}, {14, "COND"}, {15, "DOORS"}, {17, "F/CTL"}, {20, "CRUISE"}, {27, "F/CTL"}};
    for (const auto& k : kPages) {
        EXPECT_EQ(Draw(k.page), Shown::PleaseWait) << k.page;
        dc.Clear();
        sd.Draw(&control, &dc);
        EXPECT_TRUE(HasText(k.title)) << k.page;
        EXPECT_TRUE(HasText("SAT")) << k.page;
    }
}

TEST_F(SystemDisplayTest, TheA320FamilyPagesAreReachedByTheirNumbers)
{
    Start();
    const struct {
        uint32_t page;
        const char* title;
    } kPages[] = {{31, "CAB PRESS"}, {24, "COND"}, {28, "CRUISE"}, {29, "BLEED"}, {30, "ENGINE"},
                  {22, "FUEL"}, {21, "ELEC"}, {23, "HYD"}, {25, "DOORS/OXY"}, {26, "WHEEL"}};
    for (const auto& k : kPages) {
        EXPECT_TRUE(SystemDisplay::HasPage(k.page)) << k.page;
        EXPECT_EQ(Draw(k.page), Shown::PleaseWait) << k.page;
        dc.Clear();
        sd.Draw(&control, &dc);
        EXPECT_TRUE(HasText(k.title)) << k.page;
    }
}

TEST_F(SystemDisplayTest, RegisteringTheUnitRegistersEveryPageOnce)
{
    ResetRevisionRegistry();
    const TempFolder folder;
    const std::string path = folder.Path("system-display-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    sd.RegisterRevision();
    sd.RegisterRevision();
    CloseConfigReport();
    // One report line per unit: its part number and its file.
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    const struct {
        const char* part;
        const char* file;
    } kUnits[] = {{"QX-P-0001-03-1500", " SystemDisplay.cpp |"},    {"QX-P-0001-03-1526", " DisplayBleed.cpp |"},
                  {"QX-P-0001-03-1526", " DisplayBleedInit.cpp |"}, {"QX-P-0001-03-1526", " DisplayBleedUpdate.cpp |"},
                  {"QX-P-0001-03-1526", " DisplayBleed.h |"},       {"QX-P-0001-03-1528", " DisplayCond.cpp |"},
                  {"QX-P-0001-03-1528", " DisplayCondInit.cpp |"},  {"QX-P-0001-03-1528", " DisplayCondUpdate.cpp |"},
                  {"QX-P-0001-03-1528", " DisplayCond.h |"},        {"QX-P-0001-03-0000", " DisplayFltCtls.cpp |"},
                  {"QX-P-0001-03-0000", " DisplayFltCtlsInit.cpp |"}, {"QX-P-0001-03-0000", " DisplayFltCtlsUpdate.cpp |"}};
    for (const auto& u : kUnits) {
        int found = 0;
        for (const std::string& line : lines) {
            found += line.find(u.part) != std::string::npos && line.find(u.file) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(found, 1) << u.file;
    }
    ResetRevisionRegistry();
}

// Random page data, every byte value, NaN, infinities and huge values in the words, texts without
// terminators, and the page number changing at random among the pages given.
TEST_F(SystemDisplayTest, RandomPageDataNeverFaultsAPage)
{
    Start();
    const uint32_t kPages[] = {7, 8, 12, 13, 14, 15, 17, 20, 27};
    DrawRandom(std::vector<uint32_t>(std::begin(kPages), std::end(kPages)), 20261217u);
}

// The A320-family pages among their A330 bases.
TEST_F(SystemDisplayTest, RandomPageDataNeverFaultsAnA320FamilyPage)
{
    Start();
    DrawRandom({8, 31, 14, 24, 7, 29, 20, 28, 30}, 20261218u);
}

// The A320-family FUEL page beside the A330 one.
TEST_F(SystemDisplayTest, RandomPageDataNeverFaultsTheA320FuelPage)
{
    Start();
    DrawRandom({22, 18, 22}, 20261220u);
}

} // namespace

namespace {

// The A320-family HYD, DOORS/OXY, WHEEL and ELEC pages: random page data (every connection bit,
// aircraft type, code and byte among them) faults none.
TEST_F(SystemDisplayTest, RandomPageDataNeverFaultsAnA320StandAlonePage)
{
    Start();
    DrawRandom({21, 23, 25, 26}, 20261220u);
}

// The A330 ELEC AC, ELEC DC, ENGINE, HYD, WHEEL and FUEL pages.
TEST_F(SystemDisplayTest, RandomPageDataNeverFaultsAnA330SystemPage)
{
    Start();
    DrawRandom({6, 9, 10, 11, 16, 18}, 20261219u);
}

} // namespace
