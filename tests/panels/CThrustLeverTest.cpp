#include "PanelRecordFixture.h"

#include "panels/CThrustLever.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t kCThrustLeverTestOriginX = 1200;
constexpr int32_t kCThrustLeverTestOriginY = 2920;
constexpr uint32_t kAngle1 = 67416;
constexpr uint32_t kAngle2 = 67424;
constexpr uint32_t kAngle3 = 67432;
constexpr uint32_t kAngle4 = 67440;
constexpr uint32_t kAnglesFromHost = 67475;
constexpr uint32_t kReverseRequest = 67478;
constexpr uint32_t kReverseCondition1 = 37717;
constexpr uint32_t kReverseCondition2 = 37718;
constexpr uint32_t kDetentsA320 = 131000;
constexpr uint32_t kDetentsA330 = 76404;
constexpr int32_t kLeverX[2] = {0, 100};

class CThrustLeverTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"A320ThrL\\Rev", "A320ThrL\\Idle", "A320ThrL\\Cl", "A320ThrL\\Mct", "A320ThrL\\To", "A320ThrR\\Rev",
                         "A320ThrR\\Idle", "A320ThrR\\Cl", "A320ThrR\\Mct", "A320ThrR\\To"});
    }
    void Start(CThrustLever& each, int32_t type = 13)
    {
        each.SetAircraftType(type);
        ASSERT_TRUE(each.Initialise(Folder(), kCThrustLeverTestOriginY, kCThrustLeverTestOriginX)) << each.GetErrorText();
    }
    static void PointAtLever(int32_t lever, int32_t x, int32_t y) { PointAt(kCThrustLeverTestOriginX + kLeverX[lever] + x, kCThrustLeverTestOriginY + y); }
    // The levers' pictures drawn, as (lever, detent) pairs in drawing order.
    std::vector<std::pair<int32_t, int32_t>> Drawn(CThrustLever& each)
    {
        plat::RecordingDc dc(3000, 5000);
        each.Draw(&dc);
        std::vector<std::pair<int32_t, int32_t>> drawn;
        for (int32_t index = 0; index < dc.Count(); ++index) {
            for (int32_t lever = 0; lever < 2; ++lever) {
                for (const int32_t detent : {0, 2, 3, 4, 5}) {
                    if (dc.At(index).bitmap == &each.GetPicture(lever, detent).GetSlot(0).GetBitmap()) {
                        drawn.emplace_back(lever, detent);
                    }
                }
            }
        }
        return drawn;
    }

    CThrustLever panel;
};

TEST_F(CThrustLeverTest, ClickHeightSetsTheAngleAndTheDetentWord)
{
    struct Case {
        int32_t lever;
        int32_t x;
        int32_t y;
        double angle;
        uint32_t detent;
    };
    const Case cases[] = {
        {0, 45, 0, 97.0, 5},   {0, 0, 119, 97.0, 5},  {0, 90, 120, 92.0, 4}, {1, 45, 199, 92.0, 4}, {1, 45, 200, 80.0, 3},
        {0, 45, 359, 80.0, 3}, {0, 45, 360, 0.0, 2},  {1, 90, 419, 0.0, 2},  {0, 45, 420, 50.0, 3}, {1, 0, 420, 50.0, 3},
    };
    // A double click is the left press it also is: the levers have no double-click action.
    for (const int32_t code : {kMouseLeftDown, kMouseRightDown, kMouseDoubleClick}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << code << " lever " << c.lever << " y " << c.y);
            memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
            CThrustLever each;
            Start(each);
            Put<double>(kAngle1, 50.0);
            Put<double>(kAngle2, 50.0);
            PointAtLever(c.lever, c.x, c.y);
            UpdateWith(each, code);
            EXPECT_EQ(At<double>(c.lever == 0 ? kAngle1 : kAngle2), c.angle);
            EXPECT_EQ(At<double>(c.lever == 0 ? kAngle2 : kAngle1), 50.0);
            EXPECT_EQ(At<uint32_t>(kDetentsA320 + 4 * static_cast<uint32_t>(c.lever)), c.detent);
            EXPECT_EQ(At<uint32_t>(kDetentsA320 + 4 * static_cast<uint32_t>(1 - c.lever)), 0U);
            EXPECT_EQ(each.GetLeverFlag(c.lever), code != kMouseRightDown);
            EXPECT_TRUE(each.GetLeverFlag(1 - c.lever));
        }
    }
}

TEST_F(CThrustLeverTest, OutsideTheLeversAndOtherCodesNothingHappens)
{
    Start(panel);
    Put<double>(kAngle1, 50.0);
    const struct {
        int32_t x;
        int32_t y;
        int32_t code;
    } cases[] = {{91, 10, kMouseLeftDown}, {99, 10, kMouseLeftDown}, {191, 10, kMouseLeftDown}, {45, 421, kMouseLeftDown},
                 {45, -1, kMouseLeftDown}, {45, 10, kMouseReleased}, {45, 10, kMouseWheelAway}};
    for (const auto& c : cases) {
        PointAt(kCThrustLeverTestOriginX + c.x, kCThrustLeverTestOriginY + c.y);
        UpdateWith(panel, c.code);
        EXPECT_EQ(At<double>(kAngle1), 50.0) << c.x << " " << c.y;
        EXPECT_EQ(At<uint32_t>(kDetentsA320), 0U);
    }
}

TEST_F(CThrustLeverTest, DetentOfAngle)
{
    struct Case {
        double angle;
        bool reverse;
        int32_t detent;
    };
    const Case cases[] = {
        {-9.5, false, 2},  {-9.5, true, 0},  {-11.1, false, 0}, {-11.0, false, 2}, {0.99, false, 2}, {1.0, false, 3},
        {90.99, false, 3}, {91.0, false, 4}, {95.99, false, 4}, {96.0, false, 5},  {97.0, false, 5}, {1.9, false, 3},
        {81.0, false, 3},  {-10.1, false, 2}, {-10.1, true, 0}, {79.0, true, 3},
        {std::numeric_limits<double>::quiet_NaN(), false, 5}, {-std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CThrustLever::DetentOfAngle(c.angle, c.reverse), c.detent) << c.angle << " " << c.reverse;
    }
}

TEST_F(CThrustLeverTest, ReverseNeedsTheRequestAndBothConditions)
{
    Start(panel);
    Put<double>(kAngle1, -9.5);
    struct Case {
        uint8_t request;
        uint8_t condition1;
        uint8_t condition2;
        int32_t detent;
    };
    const Case cases[] = {{1, 1, 1, 0}, {0, 1, 1, 2}, {1, 0, 1, 2}, {1, 1, 0, 2}};
    for (const Case& c : cases) {
        Bytes()[kReverseRequest] = c.request;
        Bytes()[kReverseCondition1] = c.condition1;
        Bytes()[kReverseCondition2] = c.condition2;
        Drawn(panel);
        EXPECT_EQ(panel.GetDetent(0), c.detent);
    }
}

TEST_F(CThrustLeverTest, FlagsAndTheirIndex)
{
    Start(panel);
    PointAtLever(1, 45, 10);
    UpdateWith(panel, kMouseRightDown);
    EXPECT_FALSE(panel.GetLeverFlag(1));
    UpdateWith(panel, kMouseRightDown);
    EXPECT_TRUE(panel.GetLeverState(1));
    PointAtLever(0, 45, 10);
    UpdateWith(panel, kMouseRightDown);
    EXPECT_FALSE(panel.GetLeverFlag(-5));
    EXPECT_TRUE(panel.GetLeverFlag(7));
    EXPECT_TRUE(panel.GetLeverFlag(3));
}

TEST_F(CThrustLeverTest, DrawsALeverOnlyWhenItsDetentChanges)
{
    Start(panel);
    using Pictures = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Drawn(panel), (Pictures{{0, 2}, {1, 2}}));
    EXPECT_EQ(Drawn(panel), Pictures{});
    Put<double>(kAngle2, 85.0);
    EXPECT_EQ(Drawn(panel), (Pictures{{1, 3}}));
    Put<double>(kAngle2, 86.0);
    EXPECT_EQ(Drawn(panel), Pictures{});
    Put<double>(kAngle1, -20.0);
    Put<double>(kAngle2, 97.0);
    EXPECT_EQ(Drawn(panel), (Pictures{{0, 0}, {1, 5}}));
}

TEST_F(CThrustLeverTest, FitCheckZeroesTheOuterLeversAndChoosesTheDetentWords)
{
    for (const int32_t type : {8, 13}) {
        SCOPED_TRACE(type);
        memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
        Put<double>(kAngle3, 5.0);
        Put<double>(kAngle4, -5.0);
        CThrustLever each;
        Start(each, type);
        EXPECT_EQ(At<double>(kAngle3), 0.0);
        EXPECT_EQ(At<double>(kAngle4), 0.0);
        PointAtLever(1, 45, 10);
        UpdateWith(each, kMouseLeftDown);
        EXPECT_EQ(At<uint32_t>((type == 8 ? kDetentsA330 : kDetentsA320) + 4), 5U);
        EXPECT_EQ(At<double>(kAngle2), 97.0);
    }
}

TEST_F(CThrustLeverTest, LockedPanelTakesTheAnglesFromTheDetentWords)
{
    Start(panel);
    panel.SetLocked(true);
    const double angles[] = {-10.1, 1.9, 1.9, 79.0, 81.0, 97.1};
    for (uint32_t detent = 0; detent < 6; ++detent) {
        Put<uint32_t>(kDetentsA320, detent);
        Put<uint32_t>(kDetentsA320 + 4, 5 - detent);
        UpdateWith(panel, kMouseReleased);
        EXPECT_EQ(At<double>(kAngle1), angles[detent]) << detent;
        EXPECT_EQ(At<double>(kAngle2), angles[5 - detent]) << detent;
        EXPECT_EQ(panel.GetDetent(0), static_cast<int32_t>(detent));
    }
    // A word that is no detent leaves its lever; a click does nothing while locked.
    Put<uint32_t>(kDetentsA320, 6);
    Put<uint32_t>(kDetentsA320 + 4, 0xFFFFFFFF);
    PointAtLever(0, 45, 10);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(At<double>(kAngle1), 97.1);
    EXPECT_EQ(At<double>(kAngle2), -10.1);
    // The host's own angles: only the detents follow them.
    Bytes()[kAnglesFromHost] = 1;
    Put<double>(kAngle1, 85.0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(At<double>(kAngle1), 85.0);
    EXPECT_EQ(panel.GetDetent(0), 3);
}

TEST_F(CThrustLeverTest, InitialiseFailures)
{
    CBasePanel::SetSharedRecord(nullptr);
    CThrustLever noRecord;
    noRecord.SetAircraftType(13);
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCThrustLeverTestOriginY, kCThrustLeverTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CThrustLever::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    for (const int32_t type : {6, 14}) {
        CThrustLever fit;
        fit.SetAircraftType(type);
        EXPECT_FALSE(fit.Initialise(Folder(), kCThrustLeverTestOriginY, kCThrustLeverTestOriginX));
        EXPECT_STREQ(fit.GetErrorText(), "CThrustLever::Initialise --> Incorrect aircraft fit");
    }
    RemoveBitmap("A320ThrR/Rev/On.bmp");
    RemoveBitmap("A320ThrR/Rev/Off.bmp");
    CThrustLever missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(Folder(), kCThrustLeverTestOriginY, kCThrustLeverTestOriginX));
    EXPECT_STREQ(missing.GetErrorText(), "CThrustLever::Initialise --> Could not set up thrust lever pictures");
}

TEST_F(CThrustLeverTest, HostileRecordWritesOnlyTheAnglesAndDetents)
{
    Start(panel);
    // Three runs of a thousand updates, each on fresh random bytes.
    for (const uint32_t seed : {18U, 56U, 99U}) {
        EXPECT_EQ(HostileRun(panel, {{kAngle1, kAngle2 + 7}, {kDetentsA320, kDetentsA320 + 7}}, seed), std::vector<uint32_t>{}) << seed;
    }
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300};
    for (const double angle : odd) {
        Put<double>(kAngle1, angle);
        Put<double>(kAngle2, -angle);
        Drawn(panel);
        EXPECT_GE(panel.GetDetent(0), 0);
        EXPECT_LE(panel.GetDetent(1), 5);
    }
}

} // namespace
