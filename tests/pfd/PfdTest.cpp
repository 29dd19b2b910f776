// The PFD unit on the recording context: nothing before Initialise, the deviation modes, the
// flashing warning, label and marker, the metric altitude, the layout choice and the draw order.
// Items are recognised by drawing the same item standalone at the same placement and finding its
// records among the unit's.
#include "TapeFixture.h"

#include "app/EcamColours.h"
#include "base/text/ConfigControl.h"
#include "pfd/Pfd.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kScale = 370.0 / 800.0;

// What identifies a record: its kind, points, box, pen colour (a fill's brush), and for a text its
// text and colour.
std::string Key(const plat::DcRecord& r)
{
    std::ostringstream s;
    s << static_cast<int>(r.op) << ' ' << r.from.x << ',' << r.from.y << ' ' << r.to.x << ',' << r.to.y << ' '
      << r.box.left << ',' << r.box.top << ',' << r.box.right << ',' << r.box.bottom << ' '
      << (r.op == plat::DcOp::FillRect ? r.brush.colour : r.pen.colour) << ' ' << r.text;
    if (r.op == plat::DcOp::TextOut) {
        s << ' ' << r.textColour;
    }
    return s.str();
}

std::vector<std::string> Keys(const plat::RecordingDc& dc)
{
    std::vector<std::string> keys;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        keys.push_back(Key(dc.At(i)));
    }
    return keys;
}

class PfdTest : public TapeFixture {
protected:
    PfdTest()
    {
        display.SetScale(kScale);
        context.Scale = kScale;
        context.Right = 370;
        context.Bottom = 370;
        context.Surface = &display;
        context.SharedRecord = record.Get();
        WritePfdState(record, 0, PfdState::Climb);
        record.Get()->control.FlashPhase = 0;
    }
    ~PfdTest() override { BaseDisplayHead::ResetSharedRecord(); }

    void Start()
    {
        pfd.Initialise(&context);
        dc.Clear();
    }
    // The attitude, tapes and annunciator reduced to their flags, so the late steps' records fit
    // in the recording.
    void Quieten()
    {
        PfdDataBlock& b = record.Pfd(0);
        b.Pitch = 45.0f;
        b.AirspeedStatus = 1;
        b.AltitudeStatus = 1;
        b.HeadingStatus = 1;
        record.PfdExtra(0).Fma.Show = 0;
    }
    void DrawOnce()
    {
        dc.Clear();
        pfd.Draw(&record.Pfd(0), &record.PfdExtra(0));
    }
    // The records of an item drawn standalone at the unit's placement, on a surface like the
    // unit's.
    std::vector<std::string> Standalone(const std::function<void(BaseDisplay&)>& draw)
    {
        plat::RecordingDc own(370, 370);
        BaseDisplay surface;
        surface.SetDC(&own);
        surface.SetScale(kScale);
        draw(surface);
        return Keys(own);
    }
    static ItemPlacement At(BaseDisplay& s, double w, double h, double x, double y, bool vertical)
    {
        ItemPlacement p;
        p.WidthPercent = w;
        p.HeightPercent = h;
        p.XPercent = x;
        p.YPercent = y;
        p.Scale = kScale;
        p.Surface = &s;
        p.Option2 = vertical ? 1 : 0;
        return p;
    }
    // Whether every record of the part is among the unit's.
    bool Shows(const std::vector<std::string>& part) const
    {
        EXPECT_EQ(dc.Dropped(), 0);
        const std::vector<std::string> all = Keys(dc);
        for (const std::string& k : part) {
            if (std::find(all.begin(), all.end(), k) == all.end()) {
                return false;
            }
        }
        return !part.empty();
    }
    std::vector<std::string> LocaliserScale()
    {
        return Standalone([](BaseDisplay& s) {
            PfdDev dev;
            dev.SetScale(-1.6, 1.6, 4);
            dev.SetPlacement(At(s, 49, 5, 21.5, 78, false));
            static_cast<plat::RecordingDc*>(s.GetDC())->Clear();
            dev.DrawByStatus(0.0f, 1, false);
        });
    }
    std::vector<std::string> LocaliserIndex(float value)
    {
        return Standalone([value](BaseDisplay& s) {
            PfdDev dev;
            dev.SetScale(-1.6, 1.6, 4);
            dev.SetPlacement(At(s, 49, 5, 21.5, 78, false));
            static_cast<plat::RecordingDc*>(s.GetDC())->Clear();
            dev.DrawByStatus(value, 0, true);
        });
    }

    ScenarioRecord record;
    SideDisplayContext context;
    Pfd pfd;
};

TEST_F(PfdTest, NothingBeforeInitialise)
{
    DrawOnce();
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_FALSE(pfd.IsInitialised());
    pfd.Initialise(nullptr);
    EXPECT_FALSE(pfd.IsInitialised());
    Start();
    EXPECT_TRUE(pfd.IsInitialised());
    DrawOnce();
    ASSERT_GT(dc.Count(), 0);
    // The clear rectangle is the unit rectangle, filled black first.
    EXPECT_EQ(dc.At(0).op, plat::DcOp::FillRect);
    EXPECT_EQ(dc.At(0).box.right, 370);
    EXPECT_EQ(dc.At(0).brush.colour, EcamBlack);
    EXPECT_GT(pfd.GetDrawEnd(), 0);
    EXPECT_GE(pfd.GetDrawEnd(), pfd.GetDrawStart());
}

TEST_F(PfdTest, CachedPoints)
{
    Start();
    plat::Point right;
    pfd.GetLocaliserScale().GetRightCentre(right);
    EXPECT_EQ(pfd.GetIlsPoint().x, right.x);
    EXPECT_EQ(pfd.GetIlsPoint().y, right.y);
    EXPECT_LT(pfd.GetVdevPoint().x, 370 * 74 / 100);
}

TEST_F(PfdTest, ModesWithoutScales)
{
    Quieten();
    Start();
    for (uint8_t mode : {0, 3}) {
        record.Pfd(0).ApproachDeviationMode = mode;
        record.Get()->control.FlashPhase = 1;
        DrawOnce();
        EXPECT_FALSE(HasText("V/DEV"));
        EXPECT_FALSE(Shows(LocaliserScale()));
    }
}

TEST_F(PfdTest, DoughnutModeHasACircleIndexWithoutDots)
{
    Quieten();
    Start();
    record.Pfd(0).ApproachDeviationMode = 2;
    record.Pfd(0).DoughnutDeviation = 0.0f;
    DrawOnce();
    const std::vector<std::string> doughnut = Standalone([](BaseDisplay& s) {
        PfdDev dev;
        dev.SetScale(-499 * Pfd::kFeetToMetres, 499 * Pfd::kFeetToMetres, 4);
        dev.SetCircleIndex();
        dev.SetPlacement(At(s, 5, 56.25, 75, 22.5, true));
        static_cast<plat::RecordingDc*>(s.GetDC())->Clear();
        dev.Draw(0.0, true);
    });
    EXPECT_TRUE(Shows(doughnut));
    EXPECT_FALSE(HasText("V/DEV"));
    // The circle is filled with the brush the sequence left selected: black.
    const int32_t left = static_cast<int32_t>(75.0 / 100 * 800 * kScale);
    int32_t circles = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op == plat::DcOp::Ellipse && r.box.left >= left) {
            ++circles;
            EXPECT_EQ(r.brush.colour, EcamBlack);
        }
    }
    EXPECT_EQ(circles, 1);
}

TEST_F(PfdTest, IlsModeByLocaliserStatus)
{
    WritePfdState(record, 0, PfdState::IlsApproach);
    record.Pfd(0).LocaliserDeviation = 0.8f;
    Quieten();
    Start();
    struct Case {
        uint32_t status;
        bool scale;
        bool index;
        bool station;
    };
    for (const Case c : {Case{0, true, true, true}, Case{1, true, false, false}, Case{5, false, true, true},
                         Case{6, false, false, false}}) {
        record.Pfd(0).LocaliserStatus = c.status;
        DrawOnce();
        EXPECT_EQ(Shows(LocaliserScale()), c.scale) << c.status;
        EXPECT_EQ(Shows(LocaliserIndex(0.8f)), c.index) << c.status;
        EXPECT_EQ(HasText("ILL"), c.station) << c.status;
    }
}

TEST_F(PfdTest, FlashPhaseDrivesTheWarningTheLabelAndTheMarker)
{
    WritePfdState(record, 0, PfdState::IlsApproach);
    record.Pfd(0).ApproachDeviationMode = 128;
    record.Pfd(0).IlsWarning = 1;
    Quieten();
    Start();
    record.Get()->control.FlashPhase = 0;
    DrawOnce();
    EXPECT_TRUE(Shows(LocaliserScale()));
    EXPECT_TRUE(HasText("ILS"));
    EXPECT_TRUE(HasText("OM"));
    EXPECT_FALSE(HasText("V/DEV"));
    record.Get()->control.FlashPhase = 1;
    DrawOnce();
    EXPECT_TRUE(Shows(LocaliserScale()));
    EXPECT_FALSE(HasText("ILS"));
    EXPECT_FALSE(HasText("OM"));
    ASSERT_TRUE(HasText("V/DEV"));
    EXPECT_EQ(FindText("V/DEV")->textColour, EcamAmber);
    EXPECT_EQ(FindText("V/DEV")->from.x, pfd.GetVdevPoint().x);
}

TEST_F(PfdTest, LateralDeviationModeInMetres)
{
    Quieten();
    Start();
    PfdDataBlock& b = record.Pfd(0);
    b.ApproachDeviationMode = 4;
    b.LocaliserDeviation = 370.320827f;
    b.LocaliserStatus = 0;
    b.GlideslopeStatus = 0;
    DrawOnce();
    const std::vector<std::string> leftEnd = Standalone([](BaseDisplay& s) {
        PfdDev dev;
        dev.SetScale(-0.2, 0.2, 4);
        dev.SetRectangleIndex();
        dev.SetPlacement(At(s, 50, 5, 21, 77, false));
        static_cast<plat::RecordingDc*>(s.GetDC())->Clear();
        dev.DrawWithIndex(-0.2);
    });
    EXPECT_TRUE(Shows(leftEnd));
    ASSERT_TRUE(HasText("V/DEV"));
    EXPECT_EQ(FindText("V/DEV")->textColour, EcamMagenta);
}

TEST_F(PfdTest, MetricAltitude)
{
    Start();
    PfdDataBlock& b = record.Pfd(0);
    b.MetricAltitudeShown = 1;
    b.AltitudeStatus = 1;
    b.SelectedAltitude = 410;
    DrawOnce();
    EXPECT_TRUE(HasText("12496"));
    EXPECT_EQ(FindText("12496")->textColour, EcamCyan);
    EXPECT_TRUE(HasText("M"));
    EXPECT_EQ(FindText("M")->from.x, pfd.GetMetrePoint().x);
    const std::string current = std::to_string(static_cast<int>(b.Altitude));
    EXPECT_FALSE(HasText(("0" + current).c_str()));
    b.SelectedAltitude = 0;
    b.SelectedAltitudeManaged = 1;
    b.AltitudeStatus = 0;
    b.Altitude = 123.9f;
    DrawOnce();
    bool zero = false;
    for (const plat::DcRecord& r : Of(plat::DcOp::TextOut, EcamMagenta)) {
        zero = zero || strcmp(r.text, "0") == 0;
    }
    EXPECT_TRUE(zero);
    ASSERT_TRUE(HasText("0123"));
    EXPECT_EQ(FindText("0123")->textColour, EcamGreen);
    b.MetricAltitudeShown = 0;
    DrawOnce();
    EXPECT_FALSE(HasText("M"));
}

// A value the metre readouts cannot show leaves its readout out, as the altitude tape does: an
// altitude that is no number or none of a flight (the tape's failed altitude) and a selected
// altitude above the tape's 50000 ft (the word's all-ones 65535 hundreds).
TEST_F(PfdTest, MetricAltitudeLeavesOutWhatItCannotShow)
{
    Start();
    PfdDataBlock& b = record.Pfd(0);
    b.MetricAltitudeShown = 1;
    b.AltitudeStatus = 0;
    b.SelectedAltitude = 410;
    for (const float metres : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(), 1e30f, -1e30f, 30000.0f}) {
        b.Altitude = metres;
        DrawOnce();
        for (const char* shown : {"0000", "2147483647", "-2147483648", "30000"}) {
            EXPECT_FALSE(HasText(shown)) << metres << ": " << shown;
        }
        EXPECT_TRUE(HasText("12496")) << metres;
    }
    b.Altitude = 3000.0f;
    for (const uint16_t hundreds : {uint16_t{501}, uint16_t{65535}}) {
        b.SelectedAltitude = hundreds;
        DrawOnce();
        EXPECT_FALSE(HasText(std::to_string(static_cast<int>(hundreds * 100 * 0.3048)).c_str())) << hundreds;
        EXPECT_TRUE(HasText("3000")) << hundreds;
    }
}

TEST_F(PfdTest, A320LayoutDrawsTheA320ScaleOnly)
{
    Quieten();
    Start();
    // The two scales lie on different rectangles: each is told by its background fill.
    const auto scale = [&](bool a320) {
        const std::vector<std::string> all = Standalone([&](BaseDisplay& s) {
            if (a320) {
                A320Vs vs;
                vs.SetPlacement(At(s, 5.625, 56.5, 93.75, 22.5, true));
                static_cast<plat::RecordingDc*>(s.GetDC())->Clear();
                vs.Draw(&record.Pfd(0));
            } else {
                A330Vs vs;
                vs.SetPlacement(At(s, 5.625, 56.25, 94, 22.5, true));
                static_cast<plat::RecordingDc*>(s.GetDC())->Clear();
                vs.Draw(&record.Pfd(0));
            }
        });
        return std::vector<std::string>(all.begin(), all.begin() + 1);
    };
    DrawOnce();
    EXPECT_TRUE(Shows(scale(false)));
    EXPECT_FALSE(Shows(scale(true)));
    pfd.SelectA320Layout();
    EXPECT_TRUE(pfd.IsA320());
    for (int i = 0; i < 2; ++i) {
        DrawOnce();
        EXPECT_TRUE(Shows(scale(true)));
        EXPECT_FALSE(Shows(scale(false)));
    }
}

TEST_F(PfdTest, ItemsAreDrawnInTheUnitsOrder)
{
    // Every item failed, so each shows its own flag text.
    PfdDataBlock& b = record.Pfd(0);
    b.Pitch = 45.0f;
    b.AirspeedStatus = 1;
    b.VerticalSpeedStatus = 1;
    b.AltitudeStatus = 1;
    b.HeadingStatus = 1;
    b.IlsWarning = 1;
    b.ApproachDeviationMode = 4;
    b.TruShown = 1;
    b.MetricAltitudeShown = 1;
    b.OuterMarker = 1;
    memset(static_cast<void*>(&record.PfdExtra(0)), 0, sizeof(PfdExtraBlock));
    record.PfdExtra(0).Fma.Show = 1;
    strcpy(record.PfdExtra(0).Fma.Cells[0][0].Text, "FMA");
    record.PfdExtra(0).Fma.Cells[0][0].Attributes = 0x0041;
    Start();
    DrawOnce();
    std::vector<std::string> order;
    for (const std::string& t : Texts()) {
        for (const char* wanted : {"ATT", "SPD", "V/S", "ALT", "HDG", "FMA", "ILS", "V/DEV", "TRU", "M", "OM"}) {
            std::string trimmed = t;
            trimmed.erase(0, trimmed.find_first_not_of(' '));
            if (trimmed == wanted && std::find(order.begin(), order.end(), trimmed) == order.end()) {
                order.push_back(trimmed);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ATT", "SPD", "V/S", "ALT", "HDG", "FMA", "ILS", "V/DEV", "TRU", "M",
                                               "OM"}));
}

TEST_F(PfdTest, RegistersTheUnitAndItsItems)
{
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    Start();
    CloseConfigReport();
    ResetRevisionRegistry();
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    for (const char* file : {"Pfd.cpp", "Pfd.h", "Adi.cpp", "SpdTape.cpp", "Fma.cpp", "AltTape.cpp", "HdgTape.cpp",
                             "DisplayTru.cpp", "Marker.cpp", "QX-P-0001-03-1700"}) {
        EXPECT_NE(content.str().find(file), std::string::npos) << file;
    }
}

TEST_F(PfdTest, HostileBlocksDrawSafely)
{
    Start();
    for (const float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f}) {
        for (uint8_t mode : {1, 2, 4, 128}) {
            PfdDataBlock& b = record.Pfd(0);
            memset(static_cast<void*>(&b), 0xFF, sizeof(b));
            for (float* f : {&b.Pitch, &b.Roll, &b.Heading, &b.Airspeed, &b.Altitude, &b.VerticalSpeed,
                             &b.RadioAltitude, &b.FdPitchCommand, &b.FdRollCommand, &b.YawBarCommand, &b.Sideslip,
                             &b.FlightPathAngle, &b.DriftAngle, &b.DoughnutDeviation, &b.GlideslopeDeviation,
                             &b.LocaliserDeviation, &b.IlsStation.Frequency, &b.AdvisoryTarget}) {
                *f = v;
            }
            b.AttitudeStatus = 0;
            b.LocaliserStatus = 0;
            b.GlideslopeStatus = 0;
            b.ApproachDeviationMode = mode;
            memset(static_cast<void*>(&record.PfdExtra(0)), 0xFF, sizeof(PfdExtraBlock));
            DrawOnce();
        }
    }
    pfd.Draw(nullptr, nullptr);
    SUCCEED();
}

} // namespace
