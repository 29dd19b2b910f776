// The display-unit base: self-test counter, selection, aircraft type, fallback pictures, layout
// helpers and the process-wide record pointer.
#include "DisplayFixture.h"

#include "app/BaseDisplayHead.h"
#include "base/record/GenericSimSharedMemory.h"
#include "support/HeapRecord.h"

#include <limits>

namespace {

using plat::DcOp;

// A unit with the area of a context, as a unit's Initialise sets it up.
class TestUnit : public BaseDisplayHead {
public:
    void Place(BaseDisplay* surface, int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        DisplayContext context;
        context.Left = left;
        context.Top = top;
        context.Right = right;
        context.Bottom = bottom;
        context.Surface = surface;
        TakeContext(context);
        GrowClearRect(2, 4);
        SetUpSelfTestPositions();
    }
};

class DisplayHeadTest : public DisplayFixture {
protected:
    DisplayHeadTest() { BaseDisplayHead::ResetSharedRecord(); }
    ~DisplayHeadTest() override { BaseDisplayHead::ResetSharedRecord(); }

    TestUnit unit;
};

// Counts the true results of powered calls after some unpowered ones.
int SelfTestPaints(int unpowered, int32_t threshold)
{
    TestUnit unit;
    for (int i = 0; i < unpowered; ++i) {
        EXPECT_FALSE(unit.UpdateSelfTestCounter(false, threshold));
    }
    int trues = 0;
    while (unit.UpdateSelfTestCounter(true, threshold)) {
        EXPECT_TRUE(unit.IsSelfTestRunning());
        ++trues;
    }
    EXPECT_FALSE(unit.IsSelfTestRunning());
    EXPECT_FALSE(unit.UpdateSelfTestCounter(true, threshold));
    return trues;
}

struct SelfTestCase {
    int unpowered;
    int32_t threshold;
    int paints;
};

// The display manager's thresholds per screen position and the longest self test each gives
// (min(unpowered, 300) - threshold - 1 paints, none when that is 0 or less).
TEST(SelfTestCounter, PaintsOfSelfTestAfterPowerReturns)
{
    const SelfTestCase cases[] = {
        {400, 210, 89}, {400, 205, 94}, {400, 135, 164}, {400, 145, 154}, {400, 100, 199}, {400, 60, 239},
        {50, 60, 0},    {50, 100, 0},   {100, 60, 39},   {100, 100, 0},   {0, 210, 0},     {61, 60, 0},
        {62, 60, 1},
    };
    for (const SelfTestCase& c : cases) {
        EXPECT_EQ(SelfTestPaints(c.unpowered, c.threshold), c.paints)
            << c.unpowered << " unpowered, threshold " << c.threshold;
    }
}

TEST(SelfTestCounter, PowerLostDuringTheTestCountsUpFromWhereItStood)
{
    TestUnit unit;
    for (int i = 0; i < 300; ++i) {
        unit.UpdateSelfTestCounter(false, 60);
    }
    EXPECT_EQ(unit.GetSelfTestCounter(), 300);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(unit.UpdateSelfTestCounter(true, 60));
    }
    EXPECT_EQ(unit.GetSelfTestCounter(), 290);
    EXPECT_FALSE(unit.UpdateSelfTestCounter(false, 60));
    EXPECT_FALSE(unit.IsSelfTestRunning());
    EXPECT_EQ(unit.GetSelfTestCounter(), 291);
}

TEST(DisplayHead, SelectionByScreenPosition)
{
    TestUnit unit;
    for (int32_t index = -1; index <= 7; ++index) {
        unit.SetDisplayIndex(index);
        EXPECT_EQ(unit.IsSelected(0x10), index == 4) << index;
        EXPECT_EQ(unit.IsSelected(0xFF), index >= 0 && index <= 5) << index;
    }
}

TEST(DisplayHead, AircraftTypesTenToThirteenSelectTheA320Layout)
{
    TestUnit unit;
    const int32_t types[] = {9, 10, 13, 14, 8, 11, 0, -12};
    for (int32_t type : types) {
        unit.SetAircraftType(type);
        EXPECT_EQ(unit.IsA320Layout(), type >= 10 && type <= 13) << type;
        EXPECT_EQ(unit.GetAircraftType(), type);
    }
}

TEST(DisplayHead, SelfTestTextsAndSuppressionFlags)
{
    TestUnit unit;
    unit.SetPartHidden(5, true);
    unit.SetPartHidden(6, true);
    unit.SetPartHidden(-1, true);
    EXPECT_TRUE(unit.IsPartHidden(5));
    EXPECT_FALSE(unit.IsPartHidden(0));
    EXPECT_FALSE(unit.IsPartHidden(6));
    EXPECT_FALSE(unit.IsPartHidden(-1));
    EXPECT_GT(unit.GetTickPeriod(), 0.0);
}

TEST_F(DisplayHeadTest, DiagonalRunsTenPixelsInsideTheCorners)
{
    Prepare();
    unit.Place(&display, 100, 200, 470, 570);
    unit.DrawDiagonal();
    ASSERT_EQ(dc.Count(), 2);
    const plat::DcRecord& fill = dc.At(0);
    EXPECT_EQ(fill.op, DcOp::FillRect);
    EXPECT_EQ(fill.brush.colour, EcamBlack);
    EXPECT_EQ(fill.box.left, 98);
    EXPECT_EQ(fill.box.top, 198);
    EXPECT_EQ(fill.box.right, 472);
    EXPECT_EQ(fill.box.bottom, 574);
    const plat::DcRecord& line = dc.At(1);
    EXPECT_EQ(line.op, DcOp::LineTo);
    EXPECT_EQ(line.from.x, 110);
    EXPECT_EQ(line.from.y, 560);
    EXPECT_EQ(line.to.x, 460);
    EXPECT_EQ(line.to.y, 210);
    EXPECT_EQ(line.pen.colour, EcamGreen);
    EXPECT_EQ(line.pen.width, 1);
}

TEST_F(DisplayHeadTest, SelfTestPictureCentresBothLines)
{
    Prepare();
    unit.Place(&display, 100, 200, 470, 570);
    unit.DrawSelfTest();
    ASSERT_EQ(dc.CountOf(DcOp::TextOut), 2);
    const plat::DcRecord& first = Nth(DcOp::TextOut, 0);
    const plat::DcRecord& second = Nth(DcOp::TextOut, 1);
    EXPECT_STREQ(first.text, "SELF TEST IN PROGRESS");
    EXPECT_STREQ(second.text, "(MAX 40 SEC)");
    // 14 pixels a character in font 213 of the recording context.
    EXPECT_EQ(first.from.x, 285 - 21 * 14 / 2);
    EXPECT_EQ(first.from.y, 385);
    EXPECT_EQ(second.from.x, 285 - 12 * 14 / 2);
    EXPECT_EQ(second.from.y, 415);
    EXPECT_EQ(first.textColour, EcamGreen);
    EXPECT_EQ(first.backgroundColour, EcamBlack);
    EXPECT_EQ(dc.At(0).op, DcOp::FillRect);
}

TEST_F(DisplayHeadTest, BlankFillsTheClearRectangleOnly)
{
    Prepare();
    unit.Place(&display, 10, 20, 30, 40);
    unit.DrawBlank();
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).op, DcOp::FillRect);
    EXPECT_EQ(dc.At(0).box.bottom, 44);
}

TEST_F(DisplayHeadTest, PercentPositionsTruncate)
{
    unit.Place(&display, 100, 200, 471, 571);
    EXPECT_EQ(unit.PercentToX(50), 285);
    EXPECT_EQ(unit.PercentToY(50), 385);
    EXPECT_EQ(unit.PercentToX(-50), 100 - 185);
    unit.SetMessagePosition();
    EXPECT_EQ(unit.GetMessagePosition().x, 100 + 315);
    EXPECT_EQ(unit.GetMessagePosition().y, 200 + 352);
    EXPECT_EQ(unit.PercentToX(1e300), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(unit.PercentToX(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(DisplayHeadTest, GridLinesEveryStepAndNoneForAStepOfZero)
{
    Prepare();
    unit.Place(&display, 0, 0, 100, 50);
    unit.DrawGrid(0);
    unit.DrawGrid(-5);
    EXPECT_EQ(dc.Count(), 0);
    unit.DrawGrid(25);
    // x = 0, 25 .. 100 and y = 0, 25, 50.
    EXPECT_EQ(dc.CountOf(DcOp::LineTo), 5 + 3);
    EXPECT_EQ(dc.Last().from.y, 50);
    EXPECT_EQ(dc.Last().to.x, 100);
    EXPECT_EQ(dc.Last().pen.colour, EcamRed);
}

TEST_F(DisplayHeadTest, GettersReadTheRecordTheUnitsWereGiven)
{
    EXPECT_EQ(unit.GetFrameCount(), 0u);
    HeapSimRecord record;
    record->control.FrameCounter = 1234;
    record->control.FlashPhase = 1;
    record->control.IdleFlashPhase = 2;
    BaseDisplayHead::SetSharedRecord(record.Get());
    EXPECT_EQ(unit.GetFrameCount(), 1234u);
    EXPECT_EQ(unit.GetFlashPhase(), 1);
    EXPECT_EQ(unit.GetIdleFlashPhase(), 2);
    BaseDisplayHead::ResetSharedRecord();
    EXPECT_EQ(unit.GetFlashPhase(), 0);
}

// A unit placed again without a surface draws nothing, not even on the context it drew on before.
TEST_F(DisplayHeadTest, WithoutASurfaceNothingIsDrawn)
{
    Prepare();
    const auto drawEverything = [this] {
        unit.DrawBlank();
        unit.DrawSelfTest();
        unit.DrawDiagonal();
        unit.DrawGrid(2);
        unit.FillRed();
        unit.DrawRedOutline();
    };
    unit.Place(&display, 0, 0, 10, 10);
    drawEverything();
    ASSERT_GT(dc.Count(), 0);
    dc.Clear();
    unit.Place(nullptr, 0, 0, 10, 10);
    drawEverything();
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
