// The ND unit: the mode latch and "MODE CHANGE", the selection bit, the engine block of mode 32,
// the time readout, "HDG", the side's record, the present position by layout, and the own buffer
// with its background bitmap in either order of loading and initialising.
#include "ManyFixes.h"
#include "NdFixture.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "base/startup/ViewInitialise.h"
#include "nd/DisplayMap.h"
#include "nd/NavDisplay.h"
#include "nd/TerrainPatterns.h"
#include "support/BuildPaths.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr uint8_t kCaptainNdBit = 0x04; // display index 2

std::array<int32_t, 4> Box(const plat::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
std::array<int32_t, 2> At(const plat::Point& p) { return {p.x, p.y}; }

// A unit drawing straight onto the recording surface of the fixture, on the whole page.
class NavDisplayTest : public NdFixture {
protected:
    NavDisplayTest()
    {
        ViewInitialise::SetPause(0);
        DisplayMap::ResetFromPoints();
        Initialise(0);
    }
    ~NavDisplayTest() override
    {
        DisplayMap::ResetFromPoints();
        ViewInitialise::Reset();
        BaseDisplayHead::ResetSharedRecord();
    }

    void Initialise(int32_t side)
    {
        unit = std::make_unique<NavDisplay>();
        SideDisplayContext context;
        context.Side = side;
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedRecord = record.Get();
        unit->Initialise(&context);
        unit->SetDisplayIndex(2 + std::clamp(side, 0, 1));
        for (NdDataBlock& block : record.Get()->cockpit.NdData) {
            block.Header.PowerBits = 0x0C;
            block.Mode.NdMode = NavDisplay::kModeArc;
            block.Modes.Map.Range = 40;
        }
    }
    NdDataBlock& Nd(int side = 0) { return record.Get()->cockpit.NdData[side]; }
    NdCommonBlock& Common(int side = 0) { return record.Get()->cockpit.NdCommonData[side]; }
    void Paint(int side = 0)
    {
        dc.Clear();
        unit->Draw(&Nd(side), &dc);
    }
    bool Shows(const char* text) const { return FirstText(text) != nullptr; }
    // Paints until "MODE CHANGE" is gone; the number of paints that showed it.
    int PaintsWithModeChange()
    {
        int shown = 0;
        for (int i = 0; i < 40; ++i) {
            Paint();
            if (!Shows("MODE CHANGE")) {
                break;
            }
            ++shown;
        }
        return shown;
    }

    std::unique_ptr<NavDisplay> unit;
};

TEST_F(NavDisplayTest, TheFirstPaintOfTheArcModeShowsModeChangeForNineteenPaints)
{
    Paint();
    EXPECT_EQ(unit->GetMode(), NavDisplay::kModeArc);
    EXPECT_EQ(unit->GetArc().GetMapRecord().CentreY, 720) << "the ARC page filled its map record";
    EXPECT_TRUE(Shows("MODE CHANGE"));
    EXPECT_EQ(ColourOfText("MODE CHANGE"), EcamGreen);
    EXPECT_EQ(PaintsWithModeChange(), 18) << "19 paints in all";
    EXPECT_FALSE(Shows("MODE CHANGE"));
    EXPECT_EQ(unit->GetModeChangeCountdown(), 0);
    Paint();
    EXPECT_EQ(unit->GetModeChangeCountdown(), -1) << "the count keeps falling";
}

TEST_F(NavDisplayTest, AModeChangeShowsItAgainAndAChangeBackRestartsTheCount)
{
    PaintsWithModeChange();
    Nd().Mode.NdMode = NavDisplay::kModeRoseNav;
    EXPECT_EQ(PaintsWithModeChange(), 19);
    Nd().Mode.NdMode = NavDisplay::kModeArc;
    PaintsWithModeChange();
    Nd().Mode.NdMode = NavDisplay::kModeRoseNav;
    for (int i = 0; i < 5; ++i) {
        Paint();
    }
    Nd().Mode.NdMode = NavDisplay::kModeArc;
    Paint();
    EXPECT_EQ(unit->GetModeChangeCountdown(), 19) << "restarted at 20 and lowered once";
    EXPECT_EQ(PaintsWithModeChange(), 18);
}

TEST_F(NavDisplayTest, WithTheSelectionBitClearOnlyTheAreaIsCleared)
{
    Nd().Header.PowerBits = 0x08; // the other ND's bit
    Nd().HeadingStatus = 1;
    memcpy(Common().TimeText, "1234", 4);
    Paint();
    ASSERT_EQ(dc.Count(), 1);
    const plat::DcRecord& fill = dc.At(0);
    EXPECT_EQ(fill.op, plat::DcOp::FillRect);
    EXPECT_EQ(Box(fill.box), (std::array<int32_t, 4>{-2, -2, 802, 802}));
    EXPECT_EQ(fill.brush.colour, EcamBlack);
    // A change seen while not selected is taken at the next selected paint.
    Nd().Header.PowerBits = kCaptainNdBit;
    Paint();
    EXPECT_TRUE(Shows("MODE CHANGE"));
}

TEST_F(NavDisplayTest, ModeThirtyTwoDrawsTheEngineBlockWithTheReadoutsButNeverTheMapNotice)
{
    Nd().Mode.NdMode = NavDisplay::kModeEngines;
    Nd().HeadingStatus = 1;
    memcpy(Common().TimeText, "0905", 4);
    unit->GetArc().GetBase().SetMapPartial(true);
    Paint();
    EXPECT_TRUE(Shows("N1"));
    EXPECT_TRUE(Shows("EGT"));
    EXPECT_TRUE(Shows("09:05"));
    EXPECT_TRUE(Shows("HDG"));
    EXPECT_FALSE(Shows("MAP PARTIALLY DISPLAYED"));
    EXPECT_EQ(unit->GetArc().GetMapRecord().Range, 0) << "no ARC page";
}

TEST_F(NavDisplayTest, AMapOverItsDrawingBudgetShowsTheAmberNotice)
{
    TempFolder folder;
    LoadManyFixes(folder, 150, 51.47, -0.46);
    Nd().Modes.Map.PresentLatitude = 51.47;
    Nd().Modes.Map.PresentLongitude = -0.46;
    Nd().Heading = 270.0f;
    Nd().MapOrientation = 270.0f;
    Nd().Modes.Map.MapOptions[0] = 1; // WPT
    Common().MapAvailable = 1;
    for (int i = 0; i < 30 && !Shows("MAP PARTIALLY DISPLAYED"); ++i) {
        Paint();
    }
    EXPECT_TRUE(unit->GetArc().GetBase().IsMapPartial());
    EXPECT_EQ(ColourOfText("MAP PARTIALLY DISPLAYED"), EcamAmber);
    CFixManager::ClearTable();
    Nd().Mode.NdMode = NavDisplay::kModeEngines;
    Paint();
    EXPECT_FALSE(Shows("MAP PARTIALLY DISPLAYED")) << "the engine block has no map";
}

TEST_F(NavDisplayTest, AModeWithoutAPageStillDrawsTheNoticesAndReadouts)
{
    Nd().Mode.NdMode = 7;
    Nd().HeadingStatus = 1;
    memcpy(Common().TimeText, "2359", 4);
    Paint();
    EXPECT_TRUE(Shows("MODE CHANGE"));
    EXPECT_TRUE(Shows("23:59"));
    EXPECT_TRUE(Shows("HDG"));
    EXPECT_FALSE(Shows("N1"));
}

TEST_F(NavDisplayTest, TheTimeReadoutShowsTwoDigitsAColonAndTwoDigits)
{
    struct Case {
        const char* host;
        const char* shown;
    };
    const Case cases[] = {{"1234", "12:34"}, {"123456", "12:34"}, {"12", "12:"}, {"", ":"}};
    for (const Case& c : cases) {
        memset(Common().TimeText, 0, sizeof(Common().TimeText));
        memcpy(Common().TimeText, c.host, strlen(c.host));
        Paint();
        const plat::DcRecord* text = FirstText(c.shown);
        ASSERT_NE(text, nullptr) << c.host;
        EXPECT_EQ(text->textColour, EcamGreen);
        EXPECT_EQ(text->backgroundColour, EcamDarkGrey);
        EXPECT_EQ(text->from.x, 32) << "box left 30 + 2";
        EXPECT_EQ(text->from.y, 610);
    }
    // Eight characters with no end: only the first four are read.
    memcpy(Common().TimeText, "87654321", 8);
    Paint();
    EXPECT_TRUE(Shows("87:65"));
}

TEST_F(NavDisplayTest, TheTimeBoxAndTheHeadingFlagSitWhereThePageSays)
{
    EXPECT_EQ(Box(unit->GetTimeBox()), (std::array<int32_t, 4>{30, 610, 110, 630}));
    EXPECT_EQ(At(unit->GetHeadingFlagPoint()), (std::array<int32_t, 2>{400, 200}));
    Nd().HeadingStatus = 0;
    Paint();
    EXPECT_FALSE(Shows("HDG"));
    Nd().HeadingStatus = 5;
    Paint();
    const plat::DcRecord* flag = FirstText("HDG");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->textColour, EcamRed);
}

TEST_F(NavDisplayTest, SideOneReadsItsOwnBlocks)
{
    Initialise(1);
    EXPECT_EQ(unit->GetSide(), 1);
    GenericSimSharedMemory& r = *record.Get();
    memcpy(r.cockpit.NdCommonData[1].TimeText, "0607", 4);
    memcpy(r.cockpit.NdCommonData[0].TimeText, "1111", 4);
    r.cockpit.FmgsRouteForNd.NdFirstWayPointId[1] = 0xFFFE;
    Nd(1).HeadingStatus = 1;
    Paint(1);
    EXPECT_EQ(record.At<char>(69404 + 120), '0');
    EXPECT_TRUE(Shows("06:07"));
    EXPECT_TRUE(Shows("HDG"));
    EXPECT_EQ(unit->GetPlanCentreId(), -2) << "read as i16 at 74212";
    EXPECT_EQ(unit->GetArc().GetMap().GetSide(), 1);
}

TEST_F(NavDisplayTest, ASideOutsideTheTwoIsClamped)
{
    Initialise(7);
    EXPECT_EQ(unit->GetSide(), 1);
    Initialise(-3);
    EXPECT_EQ(unit->GetSide(), 0);
}

TEST_F(NavDisplayTest, NothingIsDrawnBeforeInitialise)
{
    NavDisplay fresh;
    fresh.Draw(&Nd(), &dc);
    fresh.DrawBlank(&dc);
    fresh.DrawFrame(&dc);
    fresh.DrawSelfTest(&dc);
    fresh.Update(&Nd());
    fresh.Update(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(NavDisplayTest, TheStatesDrawOnTheGivenSurface)
{
    unit->DrawFrame(&dc);
    ASSERT_GE(dc.Count(), 2);
    const plat::DcRecord& line = dc.At(dc.Find(plat::DcOp::LineTo));
    EXPECT_EQ(At(line.from), (std::array<int32_t, 2>{10, 790}));
    EXPECT_EQ(At(line.to), (std::array<int32_t, 2>{790, 10}));
    dc.Clear();
    unit->DrawBlank(&dc);
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).op, plat::DcOp::FillRect);
    EXPECT_EQ(dc.Find(plat::DcOp::BitBlt), -1) << "no buffer copy with a given surface";
}

// A unit with its own buffer, at the display manager's scale, copying into a recording target.
class NavDisplayBufferTest : public NdFixture {
protected:
    NavDisplayBufferTest()
    {
        ViewInitialise::SetPause(0);
        DisplayMap::ResetFromPoints();
        BitmapResources::SetFolder(buildpaths::GeneratedBitmaps());
        context.Scale = 370.0 / 800.0;
        context.Left = 420;
        context.Top = 1807;
        context.Right = 790;
        context.Bottom = 2177;
        context.SharedRecord = record.Get();
        Nd().Header.PowerBits = kCaptainNdBit;
        Nd().Mode.NdMode = NavDisplay::kModeArc;
        Nd().Modes.Map.Range = 40;
        Nd().Modes.Map.PresentLatitude = 51.47;
        Nd().Modes.Map.PresentLongitude = -0.46;
    }
    ~NavDisplayBufferTest() override
    {
        DisplayMap::ResetFromPoints();
        BitmapResources::Reset();
        ViewInitialise::Reset();
        BaseDisplayHead::ResetSharedRecord();
    }
    NdDataBlock& Nd() { return record.Get()->cockpit.NdData[0]; }
    void Start(NavDisplay& unit, bool loadFirst)
    {
        if (loadFirst) {
            unit.LoadBackgroundBitmap(BitmapResources::kNdBackground);
        }
        unit.Initialise(&context);
        if (!loadFirst) {
            unit.LoadBackgroundBitmap(BitmapResources::kNdBackground);
        }
        unit.SetDisplayIndex(2);
    }
    int32_t Blits() const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            n += dc.At(i).op == plat::DcOp::BitBlt ? 1 : 0;
        }
        return n;
    }

    SideDisplayContext context;
};

TEST_F(NavDisplayBufferTest, TheBufferIsCopiedToTheUnitsCornerOnceLoaded)
{
    NavDisplay unit;
    unit.Initialise(&context);
    unit.SetDisplayIndex(2);
    EXPECT_TRUE(unit.OwnsSurface());
    EXPECT_EQ(Box(unit.GetArea()), (std::array<int32_t, 4>{0, 0, 370, 370}));
    EXPECT_EQ(context.Left, 420) << "the manager's context is left as it was";
    EXPECT_EQ(context.Surface, nullptr);
    EXPECT_EQ(At(unit.GetHeadingFlagPoint()), (std::array<int32_t, 2>{185, 92}));
    unit.Draw(&Nd(), &dc);
    EXPECT_EQ(Blits(), 0) << "nothing is copied before the background is loaded";

    unit.LoadBackgroundBitmap(BitmapResources::kNdBackground);
    ASSERT_TRUE(unit.IsBackgroundLoaded());
    for (auto draw : {+[](NavDisplay& u, const NdDataBlock* b, plat::Dc* d) { u.Draw(b, d); },
                      +[](NavDisplay& u, const NdDataBlock*, plat::Dc* d) { u.DrawBlank(d); },
                      +[](NavDisplay& u, const NdDataBlock*, plat::Dc* d) { u.DrawSelfTest(d); },
                      +[](NavDisplay& u, const NdDataBlock*, plat::Dc* d) { u.DrawFrame(d); }}) {
        dc.Clear();
        draw(unit, &Nd(), &dc);
        ASSERT_EQ(dc.Count(), 1) << "the target gets the copy alone";
        const plat::DcRecord& blit = dc.At(0);
        EXPECT_EQ(blit.op, plat::DcOp::BitBlt);
        EXPECT_EQ(Box(blit.box), (std::array<int32_t, 4>{420, 1807, 790, 2177}));
        EXPECT_EQ(blit.source.left, 0);
        EXPECT_EQ(blit.source.top, 0);
        EXPECT_EQ(blit.bitmap, &unit.GetBuffer());
        EXPECT_EQ(blit.rop, plat::RasterOp::SrcCopy);
    }
}

TEST_F(NavDisplayBufferTest, ADeselectedUnitCopiesTheBlackBuffer)
{
    NavDisplay unit;
    Start(unit, false);
    unit.Draw(&Nd(), &dc);
    Nd().Header.PowerBits = 0;
    unit.Draw(&Nd(), &dc);
    const plat::Bitmap& buffer = unit.GetBuffer();
    for (int32_t y = -2; y < 372; y += 7) {
        for (int32_t x = -2; x < 372; x += 7) {
            ASSERT_EQ(buffer.GetPixel(x, y) & 0xFFFFFF, x < 0 || y < 0 ? plat::kInvalidColour & 0xFFFFFF : EcamBlack)
                << x << ", " << y;
        }
    }
}

TEST_F(NavDisplayBufferTest, LoadingBeforeOrAfterInitialiseGivesTheSameUnit)
{
    NavDisplay before;
    NavDisplay after;
    Start(before, true);
    Start(after, false);
    ASSERT_TRUE(before.IsBackgroundLoaded());
    ASSERT_TRUE(after.IsBackgroundLoaded());
    DisplayMap& a = before.GetArc().GetMap();
    DisplayMap& b = after.GetArc().GetMap();
    EXPECT_GT(a.GetTickHalfLength(), 0) << "the layout measured text";
    EXPECT_EQ(a.GetTickHalfLength(), b.GetTickHalfLength());
    EXPECT_EQ(Box(before.GetTimeBox()), Box(after.GetTimeBox()));
    for (int i = 0; i < 3; ++i) {
        DisplayMap::ResetFromPoints();
        before.Draw(&Nd(), &dc);
        DisplayMap::ResetFromPoints();
        after.Draw(&Nd(), &dc);
    }
    const plat::Bitmap& x = before.GetBuffer();
    const plat::Bitmap& y = after.GetBuffer();
    EXPECT_EQ(memcmp(x.Pixels(), y.Pixels(), sizeof(uint32_t) * x.Width() * x.Height()), 0);
    int32_t lit = 0;
    for (int32_t i = 0; i < x.Width() * x.Height(); ++i) {
        lit += (x.Pixels()[i] & 0xFFFFFF) != 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 1000) << "the ARC page was drawn into the buffer";
}

TEST_F(NavDisplayBufferTest, AMissingOrWrongBackgroundIsReportedAndNothingIsCopied)
{
    NavDisplay unit;
    unit.LoadBackgroundBitmap(12345);
    EXPECT_FALSE(unit.IsBackgroundLoaded());
    EXPECT_NE(std::string(unit.GetErrorText()).find("12345"), std::string::npos);
    // The altitude strip exists but is not the buffer's size.
    unit.LoadBackgroundBitmap(BitmapResources::kAltitudeDigits);
    EXPECT_FALSE(unit.IsBackgroundLoaded());
    EXPECT_NE(std::string(unit.GetErrorText()).find("instead of 750 x 750"), std::string::npos);
    unit.Initialise(&context);
    unit.SetDisplayIndex(2);
    unit.Draw(&Nd(), &dc);
    EXPECT_EQ(Blits(), 0);
}

TEST_F(NavDisplayBufferTest, TheStartUpMessageNamesTheBufferMode)
{
    NavDisplay own;
    own.Initialise(&context);
    EXPECT_STREQ(record.Get()->startUp.StartUpRecord.MessageText, "ND QX-P-0001-03-1600 Local Clipped Version ");
    NavDisplay main;
    context.Surface = &display;
    main.Initialise(&context);
    EXPECT_FALSE(main.OwnsSurface());
    EXPECT_STREQ(record.Get()->startUp.StartUpRecord.MessageText, "ND QX-P-0001-03-1600 Main Display Version ");
    EXPECT_EQ(ViewInitialise::GetRecord(), nullptr) << "the writer is left as it was";
}

TEST_F(NavDisplayBufferTest, TheTerrainPatternsReachTheArcMap)
{
    NavDisplay unit;
    Start(unit, false);
    TerrainPatterns patterns{};
    for (int i = 0; i < TerrainPatterns::kCount; ++i) {
        patterns.Ids[i] = static_cast<uint32_t>(200 + i);
    }
    unit.SetTerrainPatterns(&patterns);
    EXPECT_FALSE(unit.GetArc().GetMap().GetTerrain().IsDisabled());
    EgpwsMap& terrain = unit.GetArc().GetMap().GetTerrain();
    EXPECT_EQ(terrain.GetPattern(7).GetBitmapId(), 200u) << "the warning pattern";
    patterns.Ids[4] = 300;
    patterns.Ids[0] = 301;
    unit.SetTerrainPattern(&patterns, false);
    EXPECT_EQ(terrain.GetPattern(7).GetBitmapId(), 200u) << "only the fifth and sixth are taken";
    EXPECT_EQ(terrain.GetPattern(10).GetBitmapId(), 300u);
    unit.SetTerrainPatterns(nullptr);
    EXPECT_TRUE(unit.GetArc().GetMap().GetTerrain().IsDisabled());
    EXPECT_NE(unit.GetOwnDC(), nullptr);
    EXPECT_EQ(unit.GetOwnDC()->Width(), NavDisplay::kBufferSide);
}

} // namespace
