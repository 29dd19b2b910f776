// Host values of every kind through the lower area, the hydraulic column and the other items
// that draw host numbers: no crash, no undefined behaviour (under the sanitizers), no text
// longer than its buffer, on the recording and on the Qt device context.
#include "EcamItemFixture.h"

#include "base/record/SdPageData.h"
#include "ecam/items/A320ApuEgt.h"
#include "ecam/items/ApuBleed.h"
#include "ecam/items/ApuEgt.h"
#include "ecam/items/ApuN1.h"
#include "ecam/items/FltCtlsRudder.h"
#include "ecam/items/FltCtlsSysId.h"
#include "ecam/items/GearDoor.h"
#include "ecam/items/GearPosInd.h"
#include "ecam/items/SdFccBox.h"
#include "ecam/items/SdSurfaceLine.h"
#include "ecam/items/Spoilers.h"
#include "ecam/items/UDoor.h"
#include "ecam/items/UpDnArrow.h"
#include "ecam/items/Wheel.h"
#include "ecam/items/WheelUnits.h"
#include "ecam/items/AirframeCond.h"
#include "ecam/items/DisplayDial.h"
#include "ecam/items/DisplayFuelUsed.h"
#include "ecam/items/DisplayOxygen.h"
#include "ecam/items/DisplayPack.h"
#include "ecam/items/DisplayPartElipse.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/HydSysLine.h"
#include "ecam/items/SdBattery.h"
#include "ecam/items/SdCAbAlt.h"
#include "ecam/items/SdCabVs.h"
#include "ecam/items/SdDeltaP.h"
#include "ecam/items/SdFusalage.h"
#include "ecam/items/SdOutFlow.h"
#include "ecam/items/SdPressOutline.h"
#include "ecam/items/SdPtu.h"
#include "ecam/items/StandardSd.h"
#include "ecam/items/SystemPump.h"
#include "ecam/items/TempCtl.h"
#include "ecam/items/TwinDial.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>

namespace {

class Values {
public:
    explicit Values(uint32_t seed) : engine(seed) {}

    float F32()
    {
        static const float kSpecial[] = {std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(),
                                         3e38f,
                                         -3e38f,
                                         std::numeric_limits<float>::max(),
                                         -std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::denorm_min(),
                                         0.0f,
                                         -0.0f,
                                         0.1f,
                                         2147483648.0f,
                                         -2147483904.0f};
        if (engine() % 2 == 0) {
            return kSpecial[engine() % std::size(kSpecial)];
        }
        uint32_t bits = engine();
        float f;
        memcpy(&f, &bits, sizeof(f));
        return f;
    }
    int32_t I32()
    {
        static const int32_t kSpecial[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                           -1, 0, 1, 2, 3, 4, 5, 6, 7, 100, 101};
        return engine() % 2 == 0 ? kSpecial[engine() % std::size(kSpecial)] : static_cast<int32_t>(engine());
    }
    uint8_t Byte() { return static_cast<uint8_t>(engine()); }
    void Fill(void* data, size_t size)
    {
        auto* bytes = static_cast<uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            bytes[i] = Byte();
        }
    }

private:
    std::mt19937 engine;
};

SdStandardArea RandomStrip(Values& v)
{
    SdStandardArea s;
    v.Fill(&s, sizeof(s));
    s.SdSat = v.F32();
    s.SdSatStatus = v.I32();
    s.SdTat = v.F32();
    s.SdTatStatus = v.I32();
    s.SdGrossWeight = v.F32();
    s.SdGrossWeightStatus = v.I32();
    s.SdCg = v.F32();
    s.SdCgStatus = v.I32();
    return s;
}

HydSystemData RandomHyd(Values& v)
{
    HydSystemData d;
    v.Fill(&d, sizeof(d));
    d.GaugeLevel = v.I32();
    d.GaugeStatus = v.I32();
    return d;
}

// Every item that draws host values, placed on one surface.
struct Items {
    explicit Items(BaseDisplay& display, double scale)
    {
        auto at = [&](double x, double y, double w, double h) {
            ItemPlacement p;
            p.XPercent = x;
            p.YPercent = y;
            p.WidthPercent = w;
            p.HeightPercent = h;
            p.Scale = scale;
            p.Surface = &display;
            return p;
        };
        strip.SetPlacement(at(0, 88, 100, 12));
        columns[0].ShowFirstBranch();
        columns[0].ShowSecondBranch();
        columns[0].ShowElec();
        columns[0].ShowRat();
        columns[0].SetPlacement(at(5, 5, 25, 60));
        columns[1].SetA320Layout(true);
        columns[1].SetLineEnd(100);
        columns[1].HidePumpSection();
        columns[1].ShowElec();
        columns[1].SetPlacement(at(40, 5, 25, 60));
        ptu.SetPlacement(at(65, 70, 30, 5));
        valve.SetPlacement(at(70, 10, 5, 5));
        pump.SetPlacement(at(80, 10, 5, 5));
        fuel.SetPlacement(at(70, 20, 20, 5));
        value.SetPlacement(at(70, 30, 10, 5));
        value.SetUnits("PSI", SdValueStyle{0, 1, 1, 1});
        value.SetCornerMark(true);
        battery.SetPlacement(at(70, 40, 20, 10));
        battery.SetName("BAT 1");
    }
    void Draw(Values& v, const SdStandardArea& s, const HydSystemData& d)
    {
        strip.Draw(&s);
        columns[0].Draw(d);
        columns[1].DrawA320(d, v.Byte() % 2 == 0);
        ptu.Draw(v.I32());
        valve.SetFromPositionCode(v.I32());
        valve.SetState(v.I32());
        pump.Draw(v.I32());
        fuel.Draw(v.F32(), v.I32());
        fuel.DrawA320(v.F32(), v.I32(), v.Byte() % 2 == 0);
        value.Draw(v.F32(), v.I32());
        value.DrawScaled(v.F32(), v.I32(), 196.848);
        value.DrawWithCornerMark(v.F32(), v.I32(), v.Byte() % 2 == 0);
        battery.Draw(v.F32(), v.I32(), v.F32(), 0, EcamAmber);
        battery.DrawOrOff(v.F32(), v.I32(), v.F32(), v.I32());
        battery.DrawA320(v.F32(), v.I32(), v.F32(), v.I32());
    }

    StandardSd strip;
    HydSysLine columns[2];
    SdPtu ptu;
    DisplayValve valve;
    SystemPump pump;
    DisplayFuelUsed fuel;
    DisplaySdValue value;
    SdBattery battery;
};

// Every gauge, outline and zone item, placed on one surface; each draw takes one host value and
// status (the same for all items of a call) plus random flags.
struct Gauges {
    explicit Gauges(BaseDisplay& display, double scale)
    {
        auto at = [&](double x, double y, double w, double h) {
            ItemPlacement p;
            p.XPercent = x;
            p.YPercent = y;
            p.WidthPercent = w;
            p.HeightPercent = h;
            p.Scale = scale;
            p.Surface = &display;
            return p;
        };
        for (int kind = -1; kind <= 6; ++kind) {
            DisplayDial& d = dials[kind + 1];
            d.SetPlacement(at(2 + 12 * (kind + 1), 2, 10, 10));
            d.SetScale(kind, 0, 100);
            d.AddLinkedMark(90, 1, 10, EcamAmber, 1);
            d.AddMark(std::numeric_limits<double>::quiet_NaN(), 0, 10, EcamWhite);
            d.AddMark(std::numeric_limits<double>::infinity(), 1, 3e38, EcamRed);
            d.ShowIndex(std::numeric_limits<double>::quiet_NaN());
        }
        SemiCircleRecord banded;
        banded.BandStart = 100;
        banded.BandEnd = 150;
        banded.Marks[0] = SemiCircleMark{120, 1, EcamAmber};
        banded.Boxed = banded.Tenths = banded.Centred = 1;
        semi[0].Initialise(banded);
        semi[0].SetPlacement(at(2, 15, 10, 10));
        banded.ShortNeedle = 1;
        semi[1].Initialise(banded);
        semi[1].SetPlacement(at(14, 15, 10, 10));
        twin.SetPlacement(at(26, 15, 40, 15));
        TwinDialSetUp setUp;
        setUp.LeftCentre = 10;
        setUp.RightCentre = 30;
        setUp.Label = "N1";
        setUp.Units = "%";
        twin.Initialise(setUp);
        altitude.SetPlacement(at(2, 32, 15, 20));
        rate.SetPlacement(at(20, 32, 15, 20));
        pressure.SetPlacement(at(38, 32, 15, 20));
        outflow.SetPlacement(at(56, 40, 12, 6));
        outflow.SetLocation(1);
        outline.SetPlacement(at(70, 32, 25, 20));
        outline320.SetA320Layout();
        outline320.SetPlacement(at(70, 55, 25, 20));
        zones.SetPlacement(at(2, 55, 30, 15));
        fuselage.SetPlacement(at(35, 55, 30, 15));
        pack.SetPlacement(at(5, 78, 10, 10));
        temperature.SetPlacement(at(25, 78, 10, 15));
        temperature.ShowColdLabel();
        temperature.ShowHotLabel();
        oxygen.SetPlacement(at(40, 78, 15, 10));
        ellipse.SetPlacement(at(60, 78, 10, 10));
    }
    void Draw(Values& v, float value, int32_t status, const SdPageDataBlock& page)
    {
        for (DisplayDial& d : dials) {
            d.DrawDial(DialDrawRecord{value, EcamWhite, EcamGreen});
            d.DrawValueArc(DialDrawRecord{value, EcamWhite, EcamGreen});
            d.DrawWhiteArc();
            d.DrawMark(status);
        }
        for (SemiCircle& s : semi) {
            s.Draw(value, status);
            s.DrawClamped(value, status, value, 50, EcamBlack);
            s.DrawClampedOnBlack(value, status, -3e38, value);
            s.DrawWithNeedleColour(value, status, 0, 100, EcamAmber);
        }
        twin.Draw(TwinDialValues{value, status, v.F32(), v.I32()});
        altitude.Draw(value, static_cast<uint32_t>(status));
        rate.Draw(value, status);
        pressure.Draw(value, status);
        outflow.Draw(value, v.Byte());
        outflow.DrawA320(value, v.Byte(), v.Byte(), v.Byte());
        outflow.DrawWithoutManual(value);
        outline.Draw(&page);
        outline320.Draw(&page);
        const float temperatures[] = {value, v.F32(), v.F32(), v.F32()};
        zones.Draw(temperatures);
        zones.DrawThreeZones(value, v.F32(), v.F32());
        const SdZoneValue pairs[] = {{value, status}, {v.F32(), v.I32()}, {v.F32(), v.I32()},
                                     {v.F32(), v.I32()}, {v.F32(), v.I32()}, {v.F32(), v.I32()}};
        fuselage.Draw(pairs);
        fuselage.DrawA320(pairs);
        pack.Draw(PackRecord{value, v.F32(), value, v.F32()});
        pack.DrawA320(PackRecord{v.F32(), value, v.F32(), value});
        temperature.Draw(value, value, EcamAmber);
        oxygen.Draw(OxygenRecord{value, static_cast<uint32_t>(status)}, v.Byte(), v.Byte());
        ellipse.DrawQuarter(status, EcamWhite);
    }

    DisplayDial dials[8];
    SemiCircle semi[2];
    TwinDial twin;
    SdCAbAlt altitude;
    SdCabVs rate;
    SdDeltaP pressure;
    SdOutFlow outflow;
    SdPressOutline outline;
    SdPressOutline outline320;
    AirframeCond zones;
    SdFusalage fuselage;
    DisplayPack pack;
    TempCtl temperature;
    DisplayOxygen oxygen;
    DisplayPartElipse ellipse;
};

const float kHostExtremes[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 0.0f, 1e-45f};
const int32_t kStatuses[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2, 3, 4, 5, 6, 7,
                             std::numeric_limits<int32_t>::max()};

// Every extreme with every status, then random values and page-data blocks.
void DrawGauges(Gauges& gauges, Values& v, int rounds, const std::function<void()>& afterEach)
{
    SdPageDataBlock page;
    for (const float value : kHostExtremes) {
        for (const int32_t status : kStatuses) {
            v.Fill(&page, sizeof(page));
            gauges.Draw(v, value, status, page);
            afterEach();
        }
    }
    for (int round = 0; round < rounds; ++round) {
        v.Fill(&page, sizeof(page));
        gauges.Draw(v, v.F32(), v.I32(), page);
        afterEach();
    }
}

constexpr int kRounds = 400;
// The longest text buffer of these items, terminator excluded.
constexpr int32_t kLongestText = 19;

TEST_F(EcamItemFixture, RandomHostValuesOnTheRecordingContext)
{
    Items items(display, 1.0);
    Values v(20261217);
    for (int round = 0; round < kRounds; ++round) {
        dc.Clear();
        const SdStandardArea strip = RandomStrip(v);
        const HydSystemData hyd = RandomHyd(v);
        items.Draw(v, strip, hyd);
        ASSERT_EQ(dc.Dropped(), 0);
        for (const plat::DcRecord& text : Texts()) {
            ASSERT_LE(text.textLength, kLongestText) << round << ": " << text.text;
        }
    }
}

TEST_F(EcamItemFixture, GaugesTakeExtremeAndRandomHostValuesOnTheRecordingContext)
{
    Gauges gauges(display, 1.0);
    Values v(20261218);
    DrawGauges(gauges, v, kRounds / 4, [this] {
        ASSERT_EQ(dc.Dropped(), 0);
        for (const plat::DcRecord& text : Texts()) {
            ASSERT_LE(text.textLength, kLongestText) << text.text;
        }
        dc.Clear();
    });
}

TEST(EcamItemsOnQt, GaugesTakeExtremeAndRandomHostValuesOnTheQtContext)
{
    BaseDisplay::ResetRotatedFonts();
    plat::Bitmap bitmap;
    bitmap.Create(400, 400, EcamBlack);
    auto dc = std::make_unique<plat::QtDc>(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(dc.get());
    display.SetScale(0.5);
    {
        Gauges gauges(display, 0.5);
        Values v(777);
        DrawGauges(gauges, v, kRounds / 8, [] {});
    }
    display.SetDC(nullptr);
    dc.reset();
    BaseDisplay::ResetRotatedFonts();
    SUCCEED();
}

TEST(EcamItemsOnQt, RandomHostValuesOnTheQtContext)
{
    BaseDisplay::ResetRotatedFonts();
    plat::Bitmap bitmap;
    bitmap.Create(400, 400, EcamBlack);
    auto dc = std::make_unique<plat::QtDc>(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(dc.get());
    display.SetScale(0.5);
    {
        Items items(display, 0.5);
        Values v(4242);
        for (int round = 0; round < kRounds / 4; ++round) {
            const SdStandardArea strip = RandomStrip(v);
            const HydSystemData hyd = RandomHyd(v);
            items.Draw(v, strip, hyd);
        }
    }
    display.SetDC(nullptr);
    dc.reset();
    BaseDisplay::ResetRotatedFonts();
    SUCCEED();
}

TEST_F(EcamItemFixture, ItemsDrawNothingBeforePlacement)
{
    StandardSd strip;
    HydSysLine column;
    SdPtu ptu;
    DisplayValve valve;
    SystemPump pump;
    DisplayFuelUsed fuel;
    DisplaySdValue value;
    SdBattery battery;
    const SdStandardArea area{};
    const HydSystemData hyd{};
    strip.Draw(&area);
    column.Draw(hyd);
    column.DrawA320(hyd, true);
    ptu.Draw(1);
    valve.SetState(0);
    pump.Draw(1);
    fuel.Draw(1.0f, 0);
    fuel.DrawA320(1.0f, 0, true);
    value.Draw(1.0f, 0);
    value.DrawWithCornerMark(1.0f, 0, true);
    battery.Draw(28.0f, 0, 1.0f, 0, EcamAmber);
    battery.DrawOrOff(28.0f, 0, 1.0f, 0);
    battery.DrawA320(28.0f, 0, 1.0f, 0);
    battery.DrawValues(EcamWhite, SystemBoxValues{});
    battery.DrawText("OFF", EcamWhite);
    battery.DrawRow(0, EcamBlack, "1", EcamWhite);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace

namespace {

// The APU, flight-control and wheel items, placed on one surface; each draw takes one host value,
// status and letter byte (the same for all items of a call).
struct FlightItems {
    explicit FlightItems(BaseDisplay& display, double scale)
    {
        auto at = [&](double x, double y, double w, double h) {
            ItemPlacement p;
            p.XPercent = x;
            p.YPercent = y;
            p.WidthPercent = w;
            p.HeightPercent = h;
            p.Scale = scale;
            p.Surface = &display;
            return p;
        };
        egt.SetPlacement(at(2, 2, 15, 15));
        egt320.SetPlacement(at(20, 2, 15, 15));
        n1.SetPlacement(at(38, 2, 15, 15));
        bleed.SetPlacement(at(60, 10, 10, 6));
        rudder.SetPlacement(at(75, 2, 15, 10));
        letters.SetPlacement(at(2, 25, 5, 3));
        fcc.SetPlacement(at(10, 25, 10, 5));
        surface.SetNeutralPosition(-0.08);
        surface.SetPlacement(at(25, 25, 5, 15));
        spoilers[0].SetPlacement(at(35, 25, 40, 10));
        spoilers[1].SetNumberOfSpoilers(10);
        spoilers[1].ShowNumbers();
        spoilers[1].SetPlacement(at(35, 40, 40, 10));
        wheel.SetWheelNumber(std::numeric_limits<int32_t>::min());
        wheel.SetWheelNumber(std::numeric_limits<int32_t>::max());
        wheel.SetPlacement(at(2, 55, 10, 15));
        units.SetPlacement(at(14, 55, 5, 15));
        gear.SetPlacement(at(22, 55, 10, 8));
        doors[0].SetSide(std::numeric_limits<int32_t>::max());
        doors[0].SetPlacement(at(35, 55, 10, 10));
        doors[1].SetAlternateShape();
        doors[1].SetPlacement(at(50, 55, 10, 10));
        gearDoors[0].SetSide(std::numeric_limits<int32_t>::min());
        gearDoors[0].SetPlacement(at(65, 55, 10, 2));
        gearDoors[1].SetAlternateShape();
        gearDoors[1].SetSide(1);
        gearDoors[1].SetPlacement(at(80, 55, 10, 2));
        arrow.SetPlacement(at(2, 80, 5, 5));
    }
    void Draw(float value, int32_t status, char letter)
    {
        const ApuEgtRecord egtRecord{value, status, value, 0};
        egt.Draw(&egtRecord);
        egt320.Draw(&egtRecord);
        const ApuN1Record n1Record{value, status};
        n1.Draw(&n1Record);
        n1.DrawWithRedBand(&n1Record);
        bleed.Draw(status % 2 == 0, value, status);
        bleed.DrawWithStatus(status % 2 == 0, value, status);
        rudder.Draw(EcamGreen, value, value, value);
        rudder.DrawFixedShape(EcamAmber, value, value);
        rudder.DrawTestSweep();
        letters.SetLetter(letter);
        letters.DrawStoredLetter(status % 2 == 0);
        letters.DrawTwoWithStatus(letter, letter, false, false);
        letters.DrawThree(letter, letter, letter);
        letters.DrawLetter(status, letter);
        fcc.DrawWithName("SEC", letter, status % 2 == 0);
        surface.Draw(value, status);
        surface.DrawTwoIndexes(value, -value, status);
        surface.DrawWithStatus(value, 0, 0, status, status % 2 == 0);
        surface.DrawWithStatusPlainScale(value, 0, 0, status, false);
        SdSurfaceRecord record;
        record.Position = value;
        record.State = status;
        surface.DrawWithStatus(record, true);
        uint32_t states[DisplaySpoilers::kMaxSpoilers];
        for (uint32_t& state : states) {
            state = static_cast<uint32_t>(status);
        }
        spoilers[0].Draw(states);
        spoilers[1].DrawSpoilers(states);
        WheelRecord w{};
        w.BrakeTemperature = value;
        w.TemperatureStatus = status;
        w.TyrePressure = value;
        w.PressureStatus = status;
        w.UpperArc = static_cast<uint8_t>(letter);
        w.Release = static_cast<uint8_t>(status);
        wheel.Draw(w);
        wheel.DrawPressure(w);
        wheel.DrawA320(w);
        units.Draw();
        units.DrawA320();
        gear.Draw(status, status % 2 == 0);
        gear.DrawHatched(status, status % 3 == 0);
        for (UDoor& d : doors) {
            d.Draw(status);
        }
        for (GearDoor& d : gearDoors) {
            d.Draw(status);
            d.DrawHingeVertical(EcamGreen, EcamWhite);
            d.DrawHingeLine(EcamGreen, EcamWhite);
        }
        arrow.Draw(status % 2 == 0, EcamGreen);
    }

    ApuEgt egt;
    A320ApuEgt egt320;
    ApuN1 n1;
    ApuBleed bleed;
    FltCtlsRudder rudder;
    FltCtlsSysId letters;
    SdFccBox fcc;
    SdSurfaceLine surface;
    Spoilers spoilers[2];
    Wheel wheel;
    WheelUnits units;
    GearPosInd gear;
    UDoor doors[2];
    GearDoor gearDoors[2];
    UpDnArrow arrow;
};

const float kFlightExtremes[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 0.0f, 1100.0f, -0.08f};

// Every extreme with every status and a spread of letter bytes, negative chars included.
void DrawFlightItems(FlightItems& items, const std::function<void()>& afterEach)
{
    for (const float value : kFlightExtremes) {
        for (const int32_t status : kStatuses) {
            for (const int letter : {-128, -1, 0, int{'B'}, int{'g'}, int{'Z'}, 127}) {
                items.Draw(value, status, static_cast<char>(letter));
                afterEach();
            }
        }
    }
}

TEST_F(EcamItemFixture, FlightItemsTakeExtremeHostValuesOnTheRecordingContext)
{
    FlightItems items(display, 1.0);
    DrawFlightItems(items, [this] {
        ASSERT_EQ(dc.Dropped(), 0);
        for (const plat::DcRecord& text : Texts()) {
            ASSERT_LE(text.textLength, kLongestText) << text.text;
        }
        dc.Clear();
    });
}

TEST(EcamItemsOnQt, FlightItemsTakeExtremeHostValuesOnTheQtContext)
{
    BaseDisplay::ResetRotatedFonts();
    plat::Bitmap bitmap;
    bitmap.Create(400, 400, EcamBlack);
    auto dc = std::make_unique<plat::QtDc>(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(dc.get());
    display.SetScale(0.5);
    {
        FlightItems items(display, 0.5);
        DrawFlightItems(items, [] {});
    }
    display.SetDC(nullptr);
    dc.reset();
    BaseDisplay::ResetRotatedFonts();
    SUCCEED();
}

TEST_F(EcamItemFixture, FlightItemsDrawNothingBeforePlacement)
{
    ApuEgt egt;
    A320ApuEgt egt320;
    ApuN1 n1;
    ApuBleed bleed;
    FltCtlsRudder rudder;
    FltCtlsSysId letters;
    SdFccBox fcc;
    SdSurfaceLine surface;
    Spoilers spoilers;
    Wheel wheel;
    WheelUnits units;
    GearPosInd gear;
    UDoor door;
    GearDoor gearDoor;
    UpDnArrow arrow;
    const ApuEgtRecord egtRecord{};
    egt.Draw(&egtRecord);
    egt320.Draw(&egtRecord);
    const ApuN1Record n1Record{};
    n1.DrawWithRedBand(&n1Record);
    bleed.Draw(true, 0.0f, 0);
    bleed.DrawWithStatus(true, 0.0f, 1);
    rudder.Draw(EcamGreen, 0, 0, 0);
    rudder.DrawFixedShape(EcamGreen, 0, 0);
    rudder.DrawTestSweep();
    letters.DrawTwoWithStatus('G', 'B', false, false);
    fcc.DrawWithName("SEC", '1', true);
    surface.DrawWithStatus(0.0f, 0, 0, 0, true);
    surface.DrawTwoIndexes(0.0f, 0.0f, 0);
    const uint32_t states[DisplaySpoilers::kMaxSpoilers] = {};
    spoilers.Draw(states);
    wheel.Draw(WheelRecord{});
    wheel.DrawA320(WheelRecord{});
    units.Draw();
    gear.DrawHatched(0, true);
    door.Draw(0);
    gearDoor.Draw(0);
    gearDoor.DrawHingeLine(EcamGreen, EcamWhite);
    arrow.Draw(true, EcamGreen);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
