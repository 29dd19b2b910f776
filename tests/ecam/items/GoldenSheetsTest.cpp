// One offscreen picture per item family, drawn on the Qt device context and compared with the
// stored PNGs in tests/ecam/items/golden/ (PLANDOR_UPDATE_GOLDEN=1 rewrites them).
#include "app/BaseDisplay.h"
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
#include "ecam/items/ElexBus.h"
#include "ecam/items/FuelOutline.h"
#include "ecam/items/Generator.h"
#include "ecam/items/HydSysLine.h"
#include "ecam/items/SdBattery.h"
#include "ecam/items/SdCAbAlt.h"
#include "ecam/items/SdCabVs.h"
#include "ecam/items/SdCross.h"
#include "ecam/items/SdDeltaP.h"
#include "ecam/items/SdFusalage.h"
#include "ecam/items/SdOutFlow.h"
#include "ecam/items/SdOutLine.h"
#include "ecam/items/SdPressOutline.h"
#include "ecam/items/SdPtu.h"
#include "ecam/items/SdText.h"
#include "ecam/items/StandardSd.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemPump.h"
#include "ecam/items/SystemTriangle.h"
#include "ecam/items/TempCtl.h"
#include "ecam/items/TwinDial.h"
#include "platform/qt/QtDc.h"
#include "EcamGoldenSheet.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {


// Labels in every style down the left half; values with units, tenths and corner marks down the
// right half.
TEST_F(EcamGoldenSheet, TextsAndValues)
{
    const struct {
        const char* text;
        SdTextStyle style;
        plat::Colour colour;
    } texts[] = {
        {"LARGE", {1, 0, 0, 0}, EcamWhite},    {"SMALL", {0, 0, 0, 0}, EcamWhite},
        {"CENTRED", {1, 1, 0, 0}, EcamGreen},  {"UNDERLINED", {1, 0, 1, 0}, EcamWhite},
        {"BOXED", {1, 0, 0, 1}, EcamCyan},     {"ALL", {0, 1, 1, 1}, EcamAmber},
    };
    SdText labels[std::size(texts)];
    for (size_t i = 0; i < std::size(texts); ++i) {
        labels[i].SetPlacement(At(i == 2 || i == 5 ? 25 : 5, 5 + 14 * i, 35, 6));
        labels[i].SetText(texts[i].text, texts[i].style);
        labels[i].Draw(texts[i].colour);
    }
    SdText unset;
    unset.SetPlacement(At(5, 88, 35, 6));
    unset.Draw(EcamWhite);

    DisplaySdValue values[6];
    for (int i = 0; i < 6; ++i) {
        values[i].SetPlacement(At(55, 5 + 14 * i, 20, 6));
    }
    values[0].SetUnits("PSI", SdValueStyle{0, 0, 1, 0});
    values[0].Draw(3000.0f, 0);
    values[1].SetUnits("FT/MN", SdValueStyle{0, 0, 1, 1});
    values[1].Draw(-500.0f, 4);
    values[2].SetUnits("PSI", SdValueStyle{0, 1, 1, 1});
    values[2].Draw(5.5f, 0);
    values[3].SetUnits("FT", SdValueStyle{0, 0, 1, 1});
    values[3].Draw(0.0f, 1); // no number, the units still shown
    values[4].SetFormat(SdValueStyle{0, 0, 1, 1});
    values[4].SetCornerMark(true);
    values[4].DrawWithCornerMark(8.0f, 5, false);
    values[5].SetFormat(SdValueStyle{0, 1, 1, 1});
    values[5].SetCornerMark(true);
    values[5].DrawWithCornerMark(2.5f, 0, true);
    EXPECT_TRUE(Matches("texts-values.png"));
}

// Lines with every arrow head and status colour; the eight triangles with labels below (top row)
// and above (bottom row).
TEST_F(EcamGoldenSheet, LinesAndTriangles)
{
    SystemLine lines[8];
    lines[0].InitialiseByPercent(LineAt(10, 5, 10, 35, true));
    lines[0].DrawArrowUp(EcamGreen);
    lines[1].InitialiseByPercent(LineAt(20, 5, 20, 35, true));
    lines[1].DrawArrowDown(EcamAmber);
    lines[2].InitialiseByPercent(LineAt(30, 10, 60, 10, false));
    lines[2].DrawArrowLeft(EcamGreen);
    lines[3].InitialiseByPercent(LineAt(30, 20, 60, 25, false)); // straightened to y 20
    lines[3].DrawArrowRight(EcamCyan);
    lines[4].InitialiseByPercent(LineAt(30, 30, 60, 30, false));
    lines[4].DrawIfThick(EcamWhite, true, true);
    const int32_t statuses[] = {0, 4, 5};
    for (int i = 0; i < 3; ++i) {
        lines[5 + i].InitialiseByPercent(LineAt(70 + 8 * i, 5, 70 + 8 * i, 35, true));
        lines[5 + i].DrawStatus(statuses[i]);
    }
    SystemTriangle triangles[8];
    for (int code = 0; code < 8; ++code) {
        SystemTriangle& t = triangles[code];
        const bool above = code % 2 == 1;
        t.SetPlacement(At(6 + 11.5 * code, above ? 75 : 48, 6, 6));
        t.SetType(code);
        if (code < 4) {
            t.SetLabelsPlaced("GEN", "1", above);
        } else {
            t.SetLabelPlaced("APU", above);
        }
        t.DrawWithLabelColour(code < 4 ? EcamGreen : EcamAmber, EcamWhite);
    }
    EXPECT_TRUE(Matches("lines-triangles.png"));
}

SystemBoxValues BoxValues()
{
    SystemBoxValues v;
    const double values[] = {27.9, -0.4, 115, 400};
    const plat::Colour colours[] = {EcamGreen, EcamGreen, EcamAmber, EcamGreen};
    for (int i = 0; i < 4; ++i) {
        v.Rows[i] = SystemBoxRow{values[i], colours[i]};
    }
    return v;
}

// Boxes of one to four rows, titled and untitled, one never set up; batteries and generators in
// every form; the red cross.
TEST_F(EcamGoldenSheet, Boxes)
{
    SystemBox boxes[6];
    for (int i = 0; i < 6; ++i) {
        boxes[i].SetPlacement(At(3 + 16 * i, 3, 14, 28));
        if (i == 5) {
            boxes[i].DrawValues(EcamWhite, BoxValues()); // frame only
            continue;
        }
        SystemBoxSetUp s;
        s.Font = 160;
        s.ValueColumn = 35;
        s.UnitColumn = 65;
        s.Title = i < 4 ? "BLEED" : "";
        s.Layout = i < 4 ? i : 3;
        s.UnitColour = EcamCyan;
        s.Units[0] = "PSI";
        s.Units[1] = "C";
        s.Units[2] = "%";
        s.Units[3] = "KG";
        boxes[i].Initialise(s);
        boxes[i].DrawValues(EcamWhite, BoxValues());
    }
    SdBattery batteries[5];
    for (int i = 0; i < 5; ++i) {
        batteries[i].SetPlacement(At(3 + 19 * i, 36, 17, 14));
        batteries[i].SetName("BAT 1");
    }
    batteries[0].Draw(28.0f, 0, 5.0f, 0, EcamAmber);
    batteries[1].Draw(0.5f, 4, 30.0f, 0, EcamAmber);
    batteries[2].DrawOrOff(27.5f, 0, 12.0f, 0);
    batteries[3].DrawOrOff(27.5f, 4, 12.0f, 0);
    batteries[4].DrawA320(0.1f, 0, 0.0f, 0);
    Generator generators[4];
    for (int i = 0; i < 4; ++i) {
        generators[i].SetPlacement(At(3 + 24 * i, 56, 21, 22));
        generators[i].InitialiseWithFont(i == 0 ? "GEN 1" : "GEN", 160);
    }
    GeneratorValues g;
    g.Rows[0] = {45, EcamGreen};
    g.Rows[1] = {115, EcamGreen};
    g.Rows[2] = {400, EcamGreen};
    g.FrameColour = EcamWhite;
    g.TitleColour = EcamWhite;
    generators[0].Draw(g);
    generators[1].DrawOff();
    generators[2].DrawOffNumbered(false, 1);
    generators[3].DrawOffNumbered(true, 0);
    SdCross cross;
    cross.SetPlacement(At(40, 84, 20, 12));
    cross.Draw();
    EXPECT_TRUE(Matches("boxes.png"));
}

// Valves in the six states (top row) and the position codes 0 to 11 (middle rows); pumps in the
// states 0 to 12 (bottom rows), the LO state after a green one.
TEST_F(EcamGoldenSheet, ValvesAndPumps)
{
    DisplayValve valves[18];
    for (int i = 0; i < 6; ++i) {
        valves[i].SetPlacement(At(5 + 15 * i, 5, 8, 8));
        valves[i].SetState(i);
    }
    for (int code = 0; code < 12; ++code) {
        DisplayValve& v = valves[6 + code];
        v.SetPlacement(At(5 + 15 * (code % 6), 20 + 15 * (code / 6), 8, 8));
        v.SetFromPositionCode(code);
    }
    SystemPump pumps[13];
    for (int state = 0; state < 13; ++state) {
        SystemPump& p = pumps[state];
        p.SetPlacement(At(5 + 13 * (state % 7), 55 + 15 * (state / 7), 9, 9));
        if (state == SystemPump::kLowState) {
            p.Draw(1);
        }
        if (state == 12) {
            p.UseThinFrame();
        }
        p.Draw(state);
    }
    EXPECT_TRUE(Matches("valves-pumps.png"));
}

// Bus names powered, unpowered, failed, and centred on a line.
TEST_F(EcamGoldenSheet, BusNames)
{
    ElexBus buses[4];
    const char* names[] = {"  DC ESS  ", "  DC BAT  ", "  AC 1  ", "DC 2"};
    for (int i = 0; i < 4; ++i) {
        ElexBusPercent p;
        memcpy(p.Name, names[i], strlen(names[i]));
        p.X = 50;
        p.Y = 10 + 20 * i;
        p.Centred = 1;
        p.Scale = kScale;
        p.Surface = &display;
        buses[i].InitialiseByPercent(p);
    }
    buses[0].Draw(true);
    buses[1].Draw(false);
    buses[2].DrawWithFailure(true, true);
    buses[3].DrawInColour(EcamWhite);
    // A diagram line attached under the last name.
    plat::Point bottom;
    buses[3].GetBottomCentre(bottom);
    const LineRecord line{bottom.x, bottom.y, bottom.x, bottom.y + 40};
    display.DrawLine(&line, 1, EcamGreen);
    EXPECT_TRUE(Matches("bus-names.png"));
}

HydSystemData HydData(bool normal)
{
    HydSystemData d{};
    d.Pressurised = normal ? 1 : 0;
    d.ElecPumpRunning = normal ? 1 : 0;
    d.ElecPumpAvailable = 1;
    d.PumpOn = 1;
    d.PumpLow = normal ? 0 : 1;
    d.ValveOpen = normal ? 1 : 0;
    d.ReservoirNormal = normal ? 1 : 0;
    d.LowerLineGreen = normal ? 1 : 0;
    d.PumpToValveLineGreen = normal ? 1 : 0;
    d.UpperLineGreen = normal ? 1 : 0;
    d.TopLineGreen = 1;
    d.GaugeLevel = normal ? 80 : 20;
    d.GaugeStatus = normal ? 0 : 4;
    return d;
}

// Four columns: A330 with every switch, A330 in faults, A320 with the valve and a line end, A320
// with the pump section hidden and no valve; the PTU in its four states below.
TEST_F(EcamGoldenSheet, Hydraulics)
{
    HydSysLine columns[4];
    columns[0].ShowFirstBranch();
    columns[0].ShowSecondBranch();
    columns[0].ShowElec();
    columns[0].ShowRat();
    columns[1].ShowElec();
    columns[2].SetA320Layout(false);
    columns[2].SetLineEnd(40);
    columns[2].ShowElec();
    columns[3].SetA320Layout(true);
    columns[3].HidePumpSection();
    for (int i = 0; i < 4; ++i) {
        columns[i].SetPlacement(At(8 + 24 * i, 5, 14, 60));
    }
    columns[0].Draw(HydData(true));
    HydSystemData fault = HydData(false);
    fault.ReservoirNormal = 1;
    fault.ReservoirOverheat = 1;
    columns[1].Draw(fault);
    columns[2].DrawA320(HydData(true), true);
    HydSystemData failed = HydData(false);
    failed.GaugeStatus = 1;
    failed.PumpOn = 0;
    columns[3].DrawA320(failed, false);
    SdPtu ptus[4];
    for (int state = 0; state < 4; ++state) {
        ptus[state].SetPlacement(At(5, 68 + 8 * state, 90, 5));
        ptus[state].Draw(state);
    }
    EXPECT_TRUE(Matches("hydraulics.png"));
}

// The FUEL page outline with fuel-used readouts in their forms below it.
TEST_F(EcamGoldenSheet, Fuel)
{
    FuelOutline outline;
    outline.SetPlacement(At(5, 0, 90, 90));
    outline.Draw();
    DisplayFuelUsed used[5];
    for (int i = 0; i < 5; ++i) {
        used[i].SetPlacement(At(5 + 18 * i, 85, 16, 6));
    }
    used[0].Draw(2450.0f, 0);
    used[1].Draw(2450.0f, 4);
    used[2].DrawA320(1234.9f, 0, false);
    used[3].DrawA320(1234.9f, 3, true);
    used[4].DrawA320(-0.5f, 5, false);
    EXPECT_TRUE(Matches("fuel.png"));
}

// The lower area where the system display puts it, once with valid values, once with invalid.
class LowerAreaSheet : public EcamGoldenSheet {
protected:
    void Draw(const SdStandardArea& data)
    {
        StandardSd strip;
        strip.SetPlacement(At(0, 88, 100, 12));
        strip.Draw(&data);
    }
};

TEST_F(LowerAreaSheet, Valid)
{
    SdStandardArea d{};
    d.SdSat = -5.4f;
    d.SdTat = 12.6f;
    d.SdGrossWeight = 184567.0f;
    d.SdCg = 29.96f;
    d.SdUtcHours = 14;
    d.SdUtcMinutes = 5;
    Draw(d);
    EXPECT_TRUE(Matches("lower-area-valid.png"));
}

TEST_F(LowerAreaSheet, Invalid)
{
    SdStandardArea d{};
    d.SdSatStatus = 1;
    d.SdTatStatus = 2;
    d.SdGrossWeight = 184567.0f;
    d.SdGrossWeightStatus = 6;
    d.SdCgStatus = 1;
    d.SdUtcHours = 25;
    Draw(d);
    EXPECT_TRUE(Matches("lower-area-invalid.png"));
}

// The six dial kinds (top row with marks, a linked band and the index arrow at mid value; second
// row the value-arc form at a quarter), a kind outside the table and a non-square dial.
TEST_F(EcamGoldenSheet, Dials)
{
    DisplayDial dials[12];
    for (int kind = 0; kind < 6; ++kind) {
        DisplayDial& d = dials[kind];
        d.SetPlacement(At(2 + 16.5 * kind, 4, 14, 14));
        d.SetScale(kind, 0, 100);
        d.AddMark(0, 1, 15, EcamWhite);
        d.AddMark(50, 0, 15, EcamWhite);
        d.AddLinkedMark(80, 1, 15, EcamAmber, 3);
        d.AddMark(100, 1, 15, EcamAmber);
        d.UseThickArc();
        d.ShowIndex(30);
        d.DrawDial(DialDrawRecord{50, EcamWhite, EcamGreen});
        DisplayDial& a = dials[6 + kind];
        a.SetPlacement(At(2 + 16.5 * kind, 30, 14, 14));
        a.SetScale(kind, 0, 100);
        a.AddMark(50, 0, 15, EcamWhite);
        a.UseThickArc();
        a.UseThickMarks();
        a.DrawValueArc(DialDrawRecord{25, EcamWhite, EcamCyan});
    }
    DisplayDial other;
    other.SetPlacement(At(5, 60, 25, 25));
    other.SetScale(9, 0, 100);
    other.DrawDial(DialDrawRecord{50, EcamWhite, EcamGreen});
    DisplayDial wide;
    wide.SetPlacement(At(40, 60, 40, 20));
    wide.SetScale(DisplayDial::LowerLeftToTop, 0, 100);
    wide.AddMark(50, 1, 10, EcamWhite);
    wide.DrawDial(DialDrawRecord{70, EcamWhite, EcamGreen});
    EXPECT_TRUE(Matches("dials.png"));
}

// Half circles by status (top row), with band, marks, boxed value and the short needle (middle
// row), and a twin dial.
TEST_F(EcamGoldenSheet, SemiCircles)
{
    SemiCircle plain[5];
    const int32_t statuses[] = {0, 1, 4, 5, 6};
    for (int i = 0; i < 5; ++i) {
        plain[i].Initialise(SemiCircleRecord{});
        plain[i].SetPlacement(At(2 + 20 * i, 4, 16, 16));
        plain[i].Draw(70, statuses[i]);
    }
    SemiCircleRecord dressed;
    dressed.BandStart = 95;
    dressed.BandEnd = 130;
    dressed.Marks[0] = SemiCircleMark{180, 1, EcamWhite};
    dressed.Marks[1] = SemiCircleMark{95, 1, EcamAmber};
    dressed.Boxed = 1;
    dressed.Centred = 1;
    dressed.Tenths = 1;
    SemiCircle forms[4];
    for (int i = 0; i < 4; ++i) {
        dressed.ShortNeedle = i == 3 ? 1 : 0;
        forms[i].Initialise(dressed);
        forms[i].SetPlacement(At(2 + 25 * i, 30, 20, 20));
    }
    forms[0].Draw(42.5f, 0);
    forms[1].DrawClamped(150, 0, 0, 90, EcamBlack);
    forms[2].DrawWithNeedleColour(30, 4, 0, 100, EcamAmber);
    forms[3].DrawClampedOnBlack(75, 0, 0, 100);
    TwinDial twin;
    twin.SetPlacement(At(10, 65, 60, 30));
    TwinDialSetUp setUp;
    setUp.LeftCentre = 15;
    setUp.RightCentre = 45;
    setUp.Label = "OIL";
    setUp.Units = "PSI";
    setUp.Dials.Centred = 1;
    twin.Initialise(setUp);
    twin.Draw(TwinDialValues{60, 0, 20, 4});
    EXPECT_TRUE(Matches("semicircles-twin.png"));
}

// The three cabin dials at status 0, 4 and 6 (rows), the outflow valve in its A330 form (manual)
// and its A320 form (valve not ok), and the labels-hidden vertical speed dial.
TEST_F(EcamGoldenSheet, CabinDials)
{
    SdCAbAlt altitude[3];
    SdCabVs rate[4];
    SdDeltaP pressure[3];
    const int32_t statuses[] = {0, 4, 6};
    for (int i = 0; i < 3; ++i) {
        altitude[i].SetPlacement(At(2, 2 + 25 * i, 18, 22));
        altitude[i].Draw(2500.0f, static_cast<uint32_t>(statuses[i]));
        rate[i].SetPlacement(At(24, 2 + 25 * i, 18, 22));
        rate[i].Draw(4.0f, statuses[i]);
        pressure[i].SetPlacement(At(46, 2 + 25 * i, 18, 22));
        pressure[i].Draw(45000.0f, statuses[i]);
    }
    rate[3].SetPlacement(At(2, 77, 18, 22));
    rate[3].HideLabels();
    rate[3].Draw(-6.0f, 0);
    SdOutFlow outflow[2];
    outflow[0].SetPlacement(At(70, 15, 20, 14));
    outflow[0].SetLocation(0);
    outflow[0].Draw(0.3, 1);
    outflow[1].SetPlacement(At(70, 55, 20, 14));
    outflow[1].SetLocation(1);
    outflow[1].DrawA320(0.7, 0, 1, 0);
    EXPECT_TRUE(Matches("cabin-dials.png"));
}

// The A330 outline with every flag clear (top) and the A320 outline in manual mode with the
// outlet part open, safety valve open, inlet open and both systems faulty (bottom).
TEST_F(EcamGoldenSheet, PressureOutline)
{
    SdPageDataBlock clear{};
    SdPressOutline a330;
    a330.SetPlacement(At(15, 8, 70, 28));
    a330.Draw(&clear);
    SdPageDataBlock set{};
    SdCabPressView& p = set.CabPress;
    p.CabOutletPartOpen = 1;
    p.CabOutletNormal = 1;
    p.SafetyValveOpen = 1;
    p.CabInletOpen = 1;
    p.PressSys1Active = 1;
    p.PressSys2Fault = 1;
    p.CabVentNormal = 1;
    SdPressOutline a320;
    a320.SetA320Layout();
    a320.SetPlacement(At(15, 56, 70, 28));
    a320.Draw(&set);
    EXPECT_TRUE(Matches("pressure-outline.png"));
}

// AirframeCond four- and three-zone forms (left), SdFusalage A330 and A320 forms (right).
TEST_F(EcamGoldenSheet, ZoneOutlines)
{
    AirframeCond cond[2];
    cond[0].SetPlacement(At(4, 4, 44, 22));
    const float four[] = {22, 23, 24, 25};
    cond[0].Draw(four);
    cond[1].SetPlacement(At(4, 52, 44, 22));
    cond[1].DrawThreeZones(19, 20, 21);
    const SdZoneValue pairs[] = {{21, 0}, {22, 0}, {23, 4}, {24, 0}, {12, 0}, {14, 1}};
    SdFusalage fuselage[2];
    fuselage[0].SetPlacement(At(54, 4, 42, 30));
    fuselage[0].Draw(pairs);
    fuselage[1].SetPlacement(At(54, 52, 42, 30));
    fuselage[1].DrawA320(pairs);
    EXPECT_TRUE(Matches("zone-outlines.png"));
}

// Both pack forms (top), the temperature gauge without legends and with both, value hidden
// (bottom).
TEST_F(EcamGoldenSheet, PacksAndTemperatureGauges)
{
    DisplayPack packs[2];
    packs[0].SetPlacement(At(12, 12, 20, 20));
    packs[0].Draw(PackRecord{0.7f, 150, 25, 45});
    packs[1].SetPlacement(At(60, 12, 20, 20));
    packs[1].DrawA320(PackRecord{0.1f, 0, 235, 92});
    TempCtl gauges[2];
    gauges[0].SetPlacement(At(15, 62, 14, 24));
    gauges[0].Draw(22, 35, EcamGreen);
    gauges[1].SetPlacement(At(62, 62, 14, 24));
    gauges[1].ShowColdLabel();
    gauges[1].ShowHotLabel();
    gauges[1].HideValue();
    gauges[1].Draw(22, 80, EcamAmber);
    EXPECT_TRUE(Matches("packs-temperature.png"));
}

// The oxygen item by status 0, 5, 6, 1 and 3 small (top), part ellipses 0 to 3 and 7 (middle),
// the tail outline (bottom).
TEST_F(EcamGoldenSheet, OxygenEllipsesAndTail)
{
    DisplayOxygen oxygen[5];
    const uint32_t statuses[] = {0, 5, 6, 1, 3};
    for (int i = 0; i < 5; ++i) {
        oxygen[i].SetPlacement(At(2 + 20 * i, 4, 18, 12));
        oxygen[i].Draw(OxygenRecord{1200000.0f, statuses[i]}, i == 4 ? 1 : 0, i == 0 ? 1 : 0);
    }
    DisplayPartElipse parts[5];
    const int32_t kinds[] = {0, 1, 2, 3, 7};
    for (int i = 0; i < 5; ++i) {
        parts[i].SetPlacement(At(4 + 20 * i, 30, 12, 20));
        parts[i].DrawQuarter(kinds[i], EcamWhite);
    }
    SdOutLine tail;
    tail.SetPlacement(At(40, 60, 20, 36));
    tail.Draw();
    EXPECT_TRUE(Matches("oxygen-ellipses-tail.png"));
}


// Top row: the A330 EGT gauge with limits 1100 and 800 C and the A320 gauge with limits 1000 and
// 1100 C; middle row: the N1 gauge with and without the band, and status 1; bottom: both bleed
// forms.
TEST_F(EcamGoldenSheet, Apu)
{
    ApuEgt egt[2];
    A320ApuEgt egt320[2];
    const float limits[] = {1100.0f, 800.0f};
    const float limits320[] = {1000.0f, 1100.0f};
    for (int i = 0; i < 2; ++i) {
        egt[i].SetPlacement(At(2 + 24 * i, 2, 22, 22));
        const ApuEgtRecord record{650.0f, 0, limits[i], 0};
        egt[i].Draw(&record);
        egt320[i].SetPlacement(At(52 + 24 * i, 2, 22, 22));
        const ApuEgtRecord record320{643.0f, i == 0 ? 0 : 6, limits320[i], 0};
        egt320[i].Draw(&record320);
    }
    ApuN1 n1[3];
    for (int i = 0; i < 3; ++i) {
        n1[i].SetPlacement(At(2 + 30 * i, 34, 22, 22));
        const ApuN1Record record{i == 2 ? 50.0f : 100.0f, i == 2 ? 1 : 0};
        if (i == 1) {
            n1[i].DrawWithRedBand(&record);
        } else {
            n1[i].Draw(&record);
        }
    }
    ApuBleed bleed[3];
    for (int i = 0; i < 3; ++i) {
        bleed[i].SetPlacement(At(10 + 30 * i, 76, 14, 6));
    }
    bleed[0].Draw(true, 241316.0f, 0);
    bleed[1].DrawWithStatus(false, 241316.0f, 0);
    bleed[2].DrawWithStatus(true, 0.0f, 1);
    EXPECT_TRUE(Matches("apu.png"));
}

// Rudders at the left stop, centred with limits and at the right stop; letters and computer boxes
// good and failed; surface scales plain, two-index, status (both sides, failed, not available).
TEST_F(EcamGoldenSheet, FlightControls)
{
    FltCtlsRudder rudders[3];
    const double positions[] = {2.0, 0.2, -2.0};
    for (int i = 0; i < 3; ++i) {
        rudders[i].SetPlacement(At(8 + 32 * i, 4, 16, 10));
        rudders[i].Draw(i == 1 ? EcamAmber : EcamGreen, positions[i], 0.5 + 0.25 * i, 0.1);
    }
    FltCtlsSysId letters[2];
    letters[0].SetPlacement(At(8, 40, 4, 3));
    letters[0].DrawTwoWithStatus('G', 'y', true, false);
    letters[1].SetPlacement(At(24, 40, 4, 3));
    letters[1].DrawThree('B', 'g', 'Z');
    SdFccBox boxes[2];
    boxes[0].SetPlacement(At(44, 40, 12, 5));
    boxes[0].Draw('1', true);
    boxes[1].SetPlacement(At(62, 40, 18, 5));
    boxes[1].DrawWithName("SEC", '2', false);
    SdSurfaceLine scales[6];
    for (int i = 0; i < 6; ++i) {
        if (i == 3 || i == 5) {
            scales[i].SetMarksRight();
        }
        scales[i].SetNeutralPosition(-0.08);
        scales[i].SetPlacement(At(8 + 15 * i, 60, 5, 25));
    }
    scales[0].Draw(0.5f, 0);
    scales[1].DrawTwoIndexes(0.8f, -0.3f, 0);
    scales[2].DrawWithStatus(0.25f, 0, 0, 0, true);
    scales[3].DrawWithStatus(-0.5f, 0, 0, 0, false);
    scales[4].DrawWithStatus(0.0f, 0, 0, 1, true);
    scales[5].DrawWithStatusPlainScale(1.0f, 0, 0, 0, true);
    EXPECT_TRUE(Matches("flight-controls.png"));
}

// Rows of 12 (plain) and 10 (numbered) spoilers in every state.
TEST_F(EcamGoldenSheet, Spoilers)
{
    const uint32_t states[] = {0, 1, 2, 3, 4, 0, 0, 4, 3, 2, 1, 0};
    Spoilers plain;
    plain.SetPlacement(At(5, 10, 90, 20));
    plain.Draw(states);
    Spoilers numbered;
    numbered.SetNumberOfSpoilers(10);
    numbered.ShowNumbers();
    numbered.SetPlacement(At(5, 50, 90, 20));
    numbered.Draw(states);
    EXPECT_TRUE(Matches("spoilers.png"));
}

// A330 wheels (normal, amber upper arc with release, pressure only), A320 wheels (normal, not
// available) and both units columns.
TEST_F(EcamGoldenSheet, Wheels)
{
    Wheel wheels[5];
    WheelRecord records[5] = {};
    records[0] = WheelRecord{148.7f, 0, 1378951.0f, 0, 0, 0, 0, 0};
    records[1] = WheelRecord{310.0f, 4, 1200000.0f, 4, 0, 1, 1, 0};
    records[2] = WheelRecord{0.0f, 0, 1378800.0f, 5, 0, 0, 0, 0};
    records[3] = WheelRecord{95.0f, 0, 0.0f, 0, 0, 1, 1, 0};
    records[4] = WheelRecord{0.0f, 1, 0.0f, 0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        wheels[i].SetWheelNumber(i + 1);
        wheels[i].SetPlacement(At(4 + 19 * i, 10, 12, 30));
    }
    wheels[0].Draw(records[0]);
    wheels[1].Draw(records[1]);
    wheels[2].DrawPressure(records[2]);
    wheels[3].DrawA320(records[3]);
    wheels[4].DrawA320(records[4]);
    WheelUnits units[2];
    units[0].SetPlacement(At(20, 55, 8, 30));
    units[0].Draw();
    units[1].SetPlacement(At(50, 55, 8, 30));
    units[1].DrawA320();
    EXPECT_TRUE(Matches("wheels.png"));
}

// Gear indicators (outline and hatched, green and red, not valid), striped doors in both shapes
// and sides and states, gear doors closed and open in both shapes, and both arrows.
TEST_F(EcamGoldenSheet, GearDoorsAndArrow)
{
    GearPosInd gears[5];
    for (int i = 0; i < 5; ++i) {
        gears[i].SetPlacement(At(4 + 19 * i, 4, 12, 10));
    }
    gears[0].Draw(0, true);
    gears[1].Draw(1, true);
    gears[2].DrawHatched(0, true);
    gears[3].DrawHatched(3, true);
    gears[4].Draw(2, false);
    UDoor doors[4];
    for (int i = 0; i < 4; ++i) {
        doors[i].SetSide(i % 2);
        if (i >= 2) {
            doors[i].SetAlternateShape();
        }
        doors[i].SetPlacement(At(6 + 24 * i, 25, 14, 14));
        doors[i].Draw(i == 1 ? 1 : 0);
    }
    GearDoor gearDoors[4];
    for (int i = 0; i < 4; ++i) {
        gearDoors[i].SetSide(i % 2);
        if (i < 2) {
            gearDoors[i].SetAlternateShape();
        }
        gearDoors[i].SetPlacement(At(10 + 22 * i, 50, 12, 2));
        gearDoors[i].Draw(i == 2 ? 7 : 0);
    }
    UpDnArrow arrows[2];
    arrows[0].SetPlacement(At(20, 80, 10, 10));
    arrows[0].Draw(true, EcamGreen);
    arrows[1].SetPlacement(At(50, 80, 20, 10));
    arrows[1].Draw(false, EcamAmber);
    EXPECT_TRUE(Matches("gear-doors-arrow.png"));
}

} // namespace
