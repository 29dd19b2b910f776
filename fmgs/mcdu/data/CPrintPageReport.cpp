// The flight report body: header, aircraft and flight lines, flight-plan data and the waypoint
// table of actual and predicted values.
#include "fmgs/mcdu/data/CPrintPage.h"

#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* kBlanks57 = "                                                         ";
// Each label and value is padded to 18 characters so the colons line up; a longer text is not cut
// and pushes the rest of its line to the right.
constexpr const char* kPairsFormat = "%-18s :%-18s %-18s :%-18s\n";
// The widths go with the heading in WriteWaypointTitle, so change the two together. The %d fields
// need int arguments and the %f fields doubles, in this order.
constexpr const char* kTableFormat = "%-8s %-8s %3s/%-7.0f %-4.1f   %s    %-3d    %+3d   %03d    %-6d\n";
constexpr double kKelvin = 273.15;
constexpr double kLongestLegNm = 50000.0;
constexpr int32_t kStepTextSize = 7;  // "FL%d", at most 6 characters

// Indexed directly by OptEngine, so the order is fixed.
const char* const kEngineTexts[] = {"TRENT-700", "CF6-80E1", "PW-4001", "CF6-80E1", "V2507", "CFM-56", "PW6022"};

// A terminated copy of a fixed-size text field.
template <size_t N>
struct BoundedText {
    explicit BoundedText(const char (&text)[N])
    {
        // The precision stops the read after N characters, so a field filled to its last byte
        // without a terminator is not read past its end.
        SafeSprintf(Value, sizeof(Value), "%.*s", static_cast<int>(N), text);
    }
    // One byte more than the field, for the terminator. A temporary BoundedText lives to the end
    // of the full expression: its Value may be passed to a call but not kept in a pointer for
    // later.
    char Value[N + 1];
};

} // namespace

// With no report file the text is dropped silently, so the line writers need no check of their
// own.
void CPrintPage::Write(const char* text)
{
    if (reportFile != nullptr) {
        reportFile->WriteToSettingsFile(text);
    }
}

// The result points at dashesText or at the shared lineText, which the next call with an entered
// field overwrites, so a caller that needs two fields copies the first. IntegerOrDashes and
// DecimalOrDashes share numberText in the same way.
const char* CPrintPage::TextOrDashes(const FmgsTextField& field)
{
    if (field.Entered == 0) {
        return dashesText;
    }
    SafeSprintf(lineText, sizeof(lineText), "%.*s", static_cast<int>(sizeof(field.Text)), field.Text);
    return lineText;
}

const char* CPrintPage::IntegerOrDashes(const FmgsIntegerEntry& field)
{
    if (field.Entered == 0) {
        return dashesText;
    }
    SafeSprintf(numberText, sizeof(numberText), "%d", field.Value);
    return numberText;
}

const char* CPrintPage::DecimalOrDashes(const FmgsNumericField& field)
{
    if (field.Entered == 0) {
        return dashesText;
    }
    SafeSprintf(numberText, sizeof(numberText), "%7.1f", field.RealValue);
    return numberText;
}

void CPrintPage::WriteTwoPairs(const char* label1, const char* value1, const char* label2, const char* value2)
{
    // The values may share the page's text buffers: each is copied before the line is formed.
    char first[sizeof(lineText)];
    char second[sizeof(lineText)];
    SafeCopy(first, value1, sizeof(first));
    SafeCopy(second, value2, sizeof(second));
    SafeSprintf(lineBuffer, sizeof(lineBuffer), kPairsFormat, label1, first, label2, second);
    Write(lineBuffer);
}

void CPrintPage::WriteOnePair(const char* label, const char* value)
{
    char copy[sizeof(lineText)];
    SafeCopy(copy, value, sizeof(copy));
    SafeSprintf(lineBuffer, sizeof(lineBuffer), "%-18s :%-18s\n", label, copy);
    Write(lineBuffer);
}

void CPrintPage::WriteReportHeader(const char* title)
{
    Write(title);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: 5 March 2024 is held as 2
    // and 124 and prints as 05 03 2024.
    SafeSprintf(lineBuffer, sizeof(lineBuffer), "%sDATE:%02d %02d %02d\n", kBlanks57, local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900);
    Write(lineBuffer);
    SafeSprintf(lineBuffer, sizeof(lineBuffer), "%sTIME:%02d %02d\n", kBlanks57, local.tm_hour, local.tm_min);
    Write(lineBuffer);
}

void CPrintPage::WriteAircraftLine()
{
    const int32_t type = sharedRecord->environment.OptAircraft;
    // Types 10 and 13 print as A320 and every other value as A330-200; the database name follows
    // the same choice.
    const bool a320 = type == 10 || type == 13;
    WriteTwoPairs("A/C TYPE", a320 ? "A320" : "A330-200", "DATABASE", a320 ? "QXP014" : "QXP0005");
}

void CPrintPage::WriteEngineLine()
{
    const int32_t engine = sharedRecord->environment.OptEngine;
    // An engine number outside 0 to 6 drops the whole line, the database cycle included.
    if (engine < 0 || engine >= static_cast<int32_t>(std::size(kEngineTexts))) {
        return;
    }
    WriteTwoPairs("ENG TYPE", kEngineTexts[engine], "CYCLE", BoundedText(record->DataBaseCycleText).Value);
}

void CPrintPage::WriteFlightNumberLine()
{
    char flight[sizeof(lineText)];
    // Both fields may come back in lineText: without this copy the second call would overwrite the
    // flight number before WriteTwoPairs could copy it.
    SafeCopy(flight, TextOrDashes(record->FlightNumberField), sizeof(flight));
    WriteTwoPairs("FLT NUMBER", flight, "FROM/TO", TextOrDashes(record->CityPairField));
}

void CPrintPage::WriteCompanyRouteLine()
{
    char route[sizeof(lineText)];
    SafeCopy(route, TextOrDashes(record->CoRouteField), sizeof(route));
    WriteTwoPairs("CO ROUTE", route, "ALTN", TextOrDashes(record->AltnField));
}

void CPrintPage::WritePerfFactorLine()
{
    WriteTwoPairs("PERF FACTOR", "+0.0", "COST INDEX", IntegerOrDashes(record->CostIndexEntry));
}

void CPrintPage::WriteCruiseLevelLines()
{
    WriteOnePair("CRZ FL 1", TextOrDashes(record->CruiseFlField));
    // Only entered steps get a line. The label carries no number, so a gap in the table does not
    // show in the report.
    for (const StepAltRecord& step : record->StepAlts) {
        if (step.AltitudeEntered == 0) {
            continue;
        }
        char level[kStepTextSize];
        // Metres become feet and then hundreds of feet: 10668 m is 35000 ft, which is flight level
        // 350.
        SafeSprintf(level, sizeof(level), "FL%d", plat::SaturateToInt(step.Altitude * kMetresToFeet / 100.0));
        WriteOnePair("STEP ", level);
    }
}

void CPrintPage::WriteFlightPlanTitle()
{
    Write("FLIGHTPLAN DATA\n");
    Write("                  DIST   TIME   CRZ FL\n");
}

void CPrintPage::WriteFlightPlanData()
{
    // Each line needs the one before it; the chain stops at the first condition that fails.
    waypoint destination{};
    if (routeManager == nullptr || !routeManager->GetEndWayPoint(destination)) {
        return;
    }
    char cruise[sizeof(lineText)];
    SafeCopy(cruise, TextOrDashes(record->CruiseFlField), sizeof(cruise));
    SafeSprintf(lineBuffer, sizeof(lineBuffer), "%s %-16s :%-7.0f nm     %s   %s\n", "DEST-",
                BoundedText(destination.ident).Value, record->DistanceToDestination * kMetresToNm,
                BoundedText(record->PreflightTimeText).Value, cruise);
    Write(lineBuffer);
    const int32_t alternateSlot = routeManager->GetAlternateSlot();
    waypoint alternate{};
    // A negative slot means no alternate. The return then leaves out the departure lines below as
    // well, not just the ALTN line.
    if (alternateSlot < 0 || !routeManager->GetWayPointData(alternateSlot, alternate)) {
        return;
    }
    SafeSprintf(lineBuffer, sizeof(lineBuffer), "%s %-16s :%-7.0f     %s   FL250\n", "ALTN-",
                BoundedText(alternate.ident).Value, alternate.dist_from_prev * kMetresToNm,
                BoundedText(alternate.eta_text).Value);
    Write(lineBuffer);
    SafeSprintf(lineBuffer, sizeof(lineBuffer), "%s :%s\n", "DEP RWY", BoundedText(TakeOffRunwayIdent(*record)).Value);
    Write(lineBuffer);
    if (routeManager->GetEndWayPoint(destination)) {
        SafeSprintf(lineBuffer, sizeof(lineBuffer), "%s  :%s\n", "DEP PRC", "xxx");
        Write(lineBuffer);
    }
}

void CPrintPage::WriteWaypointTitle()
{
    Write("WPT      TIME     SPD/ALT     FOB    T.WIND    TAS    SAT   CRS   DIST\n");
    Write("=========================================================================\n");
}

// The altitude comes in metres, fobKg in kilograms and knots, despite its name, in metres per
// second; they are converted here, so 12500 kg prints as 12.5. The sat, course and nm values must
// already be in the units printed.
void CPrintPage::WriteTableLine(const char* ident, const char* time, double speed, double altitude, double fobKg,
                                const char* wind, double knots, double sat, double course, double nm)
{
    char speedText[8];
    SafeCopy(speedText, FormatSpeedOrMach(speed, altitude), sizeof(speedText));
    SafeSprintf(lineBuffer, sizeof(lineBuffer), kTableFormat, ident, time, speedText, altitude * kMetresToFeet,
                fobKg / 1000.0, wind, plat::SaturateToInt(knots * kMsToKnots), plat::SaturateToInt(sat),
                plat::SaturateToInt(course), plat::SaturateToInt(nm));
    Write(lineBuffer);
}

// Wind and distance are converted before the call, because WriteTableLine takes the wind as
// finished text and the distance in nautical miles.
void CPrintPage::WriteActualLine(const ActualWaypointRecord& actual)
{
    const int32_t wind = plat::SaturateToInt(actual.WindComponent * kMsToKnots);
    char windText[12];
    SafeSprintf(windText, sizeof(windText), wind < 0 ? "HD/%03d" : "TL/%03d", wind);
    WriteTableLine(BoundedText(actual.Ident).Value, BoundedText(actual.TimeText).Value, actual.Speed, actual.Altitude,
                   actual.FuelOnBoard, windText, actual.Speed, actual.Sat, actual.Course,
                   actual.Distance * kMetresToNm);
}

// Joins two sources: the slot gives ident, time, target speed, course and distance, and its
// unique_id loads reportPoint, which gives the predicted altitude and fuel. If either lookup fails
// the line is left out. The route manager is used unchecked; WriteWaypointLines calls this only
// with two or more waypoints, a count that a null manager cannot give.
void CPrintPage::WritePredictedLine(int32_t slot)
{
    waypoint point{};
    if (!routeManager->GetWayPointData(slot, point) || !routeManager->AcquireWayPoint(reportPoint, point.unique_id)) {
        return;
    }
    const double altitude = reportPoint.GetPredAlt();
    double speed = point.tgt_ias_spd;
    // A target between 0 and 1 is taken as a Mach number and converted to true airspeed at the
    // predicted altitude: 0.8 is converted, 130 is used as it stands.
    if (speed > 0.0 && speed < 1.0) {
        speed = atmosphere.MachToTas(speed, altitude);
    }
    // The temperature is in kelvin, so 216.65 becomes -56.5 for the SAT column. The leg distance
    // is held between 0 and kLongestLegNm.
    WriteTableLine(BoundedText(point.ident).Value, BoundedText(point.eta_text).Value, speed, altitude,
                   reportPoint.GetEfob(), "HD/---", speed, atmosphere.Temperature(altitude) - kKelvin, point.course,
                   Limit(0.0, point.dist_from_prev * kMetresToNm, kLongestLegNm));
}

void CPrintPage::WriteWaypointLines()
{
    // The count comes with the record: never more lines than the log holds.
    const int32_t actuals = std::clamp(record->ActualWaypointCount, 0, static_cast<int32_t>(kFmgsMaxWayPoints));
    if (actuals > 0) {
        Write("ACTUAL VALUES\n");
        for (int32_t i = 0; i < actuals; ++i) {
            WriteActualLine(record->ActualWaypoints[i]);
        }
    }
    const int32_t points = routeManager != nullptr ? routeManager->GetNumberOfWayPoints() : 0;
    if (points >= 2) {
        Write("PREDICTED VALUES\n");
        // The last waypoint gets no line: five waypoints print slots 0 to 3. With fewer than two
        // the title is left out too.
        for (int32_t slot = 0; slot <= points - 2; ++slot) {
            WritePredictedLine(slot);
        }
    }
}

void CPrintPage::WriteReportBody(const char* title)
{
    // The line writers below use both records unchecked, so this test has to come before them. The
    // order of the calls is the order of the printed report.
    if (record == nullptr || sharedRecord == nullptr) {
        return;
    }
    WriteReportHeader(title);
    WriteAircraftLine();
    WriteEngineLine();
    WriteFlightNumberLine();
    WriteCompanyRouteLine();
    WritePerfFactorLine();
    WriteCruiseLevelLines();
    WriteFlightPlanTitle();
    WriteFlightPlanData();
    WriteWaypointTitle();
    WriteWaypointLines();
}
