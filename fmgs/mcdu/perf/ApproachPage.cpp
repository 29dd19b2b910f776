// PERF APPR: the entries, the approach speeds and the lines.
#include "fmgs/mcdu/perf/ApproachPage.h"

#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kMaxWindKnots = 99.0;

// Label and data line of each row.
const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "QNH    FLP RETR    FINAL", "       F                ", "TEMP   SLT RETR      MDA", "       S                ",
    "MAGWND CLEAN          DH", "       O                ", "TRANS ALT               ", "                        ",
    "VAPP    VLS             ", "                        ", "                        ", "                        ",
};

} // namespace

ApproachPage::ApproachPage()
    : ClbDesPage("%Z% McduPages QX5267:01 ApproachPage.cpp $Revision: 1.1 $",
                 "%Z% McduPages QX5267:02 ApproachPage.h $Revision: 1.1 $")
{}

void ApproachPage::InitLsk()
{
    std::fill(std::begin(fieldTypes), std::end(fieldTypes), 0);
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
}

int32_t ApproachPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    InitialiseKeysAndSelectionOnce();
    if (record == nullptr) {
        return currentId;
    }
    const uint32_t phase = FlightPhase();
    if (phase == FmgsPhase::GoAround) {
        // Also from the secondary copy.
        return McduPageId::PerfGaPage;
    }
    // The secondary copy compares with the active id as well.
    if (GetPreviousPageId() != McduPageId::ApproachPage && !(record->Vapp >= 0.0)) {
        ComputeApproachSpeeds();
    }
    ShowPerfTitle("APPROACH", FmgsPhase::Approach);
    SendLabels(kLabels, McduColourCode::White);
    ShowData();
    DoCalculations();

    const char* const text = scratchpadText != nullptr ? scratchpadText : "";
    const int32_t next = TakeKeys(key, text, currentId);
    Entries(key, text);
    if (key == 6 && phase != FmgsPhase::Approach) {
        return PlanId(McduPageId::DesPage, McduPageId::SecDesPage);
    }
    if (key == 12) {
        return PlanId(McduPageId::PerfGaPage, McduPageId::SecPerfGaPage);
    }
    return next;
}

void ApproachPage::Entries(int32_t key, const char* text)
{
    RoutePageInterface& r = *record;
    int32_t value = 0;
    double altitude = 0.0;
    switch (key) {
    case 1:
        if (GetQnh(text, &value)) {
            r.Qnh = value;
            r.QnhEntered = 1;
            SafeCopy(r.QnhText, text, kQnhTextLength + 1);
        }
        break;
    case 2:
        if (GetTemp(text, &value)) {
            r.ApproachTemp = value;
            r.ApproachTempEntered = 1;
        }
        break;
    case 3: EnterWind(text); break;
    case 4:
        if (GetAltitude(text, &altitude)) {
            r.ApproachTransitionAltitude = altitude;
            r.ApproachTransAltEntered = 1;
        }
        break;
    case 5: EnterVapp(text); break;
    case 8: EnterMda(text); break;
    case 9: EnterDh(text); break;
    case 10:
        r.Config3 = 1;
        ComputeApproachSpeeds();
        break;
    case 11:
        r.Config3 = 0;
        ComputeApproachSpeeds();
        break;
    default: break;
    }
}

void ApproachPage::EnterWind(const char* text)
{
    double direction = 0.0;
    double speed = 0.0;
    if (!GetWind(text, &direction, &speed)) {
        return;
    }
    RoutePageInterface& r = *record;
    if (speed <= 1.0) {
        r.LandingWindDirection = 0.0;
        r.LandingWindSpeed = 0.0;
        r.MagWindEntered = 0;
    } else {
        r.LandingWindDirection = direction;
        r.LandingWindSpeed = speed;
        r.MagWindEntered = 1;
    }
    ComputeApproachSpeeds();
}

void ApproachPage::EnterVapp(const char* text)
{
    if (performanceManager == nullptr) {
        return;
    }
    int32_t knots = 0;
    if (IsClr(text)) {
        performanceManager->ClearVapp();
    } else if (GetVapp(text, &knots)) {
        performanceManager->SetVapp(knots * kKnotsToMs);
    }
}

void ApproachPage::EnterMda(const char* text)
{
    RoutePageInterface& r = *record;
    double altitude = 0.0;
    if (GetAltitude(text, &altitude)) {
        // At an airport above 5000 ft the bounds cross and the MDA becomes the airport elevation.
        r.Mda = Limit(r.DestinationElevation, altitude, kMaxMda);
        r.Dh = -1.0;
    } else {
        // That is also how "CLR" removes it.
        r.Mda = -1.0;
    }
}

void ApproachPage::EnterDh(const char* text)
{
    RoutePageInterface& r = *record;
    double height = 0.0;
    if (GetDecisionHeight(text, &height)) {
        r.Dh = height;
        r.Mda = -1.0;
    } else {
        r.Dh = -1.0;
    }
}

void ApproachPage::DoCalculations()
{
    if (record != nullptr && record->Mda > 1.0 && record->Mda < record->DestinationElevation) {
        record->Mda = record->DestinationElevation;
    }
}

void ApproachPage::ComputeApproachSpeeds()
{
    if (performanceManager != nullptr) {
        performanceManager->ComputeApproachSpeeds();
    }
}

void ApproachPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    constexpr int32_t kApproachSet = 1;
    ShowFSpeed(kApproachSet);
    ShowSSpeed(kApproachSet);
    ShowGreenDotSpeed(kApproachSet);
    if (FlightPhase() != FmgsPhase::Approach) {
        ShowPrevPhase();
    }
    ShowQnh();
    ShowTemperature();
    ShowTransitionAltitude();
    ShowNextPhase();
    SendText(Item(ApproachName(*record), McduColourCode::Cyan, kLarge, 0, 18));
    ShowSpeeds();
    ShowConfiguration();
    ShowMinimum();
    ShowWind();
}

void ApproachPage::ShowQnh()
{
    const RoutePageInterface& r = *record;
    if (r.QnhEntered != 0) {
        char text[sizeof(r.QnhText) + 1]{};
        SafeCopy(text, r.QnhText, sizeof(r.QnhText));
        SendText(Item(text, McduColourCode::Green, kLarge, 0, 0));
        return;
    }
    const bool mandatory = r.DistanceToDestination <= kQnhMandatoryDistance;
    SendText(Item(mandatory ? "@@@@" : "[  ]", McduColourCode::Amber, kLarge, 0, 0));
}

void ApproachPage::ShowTemperature()
{
    if (record->ApproachTempEntered == 0) {
        SendText(Item("[  ]&", McduColourCode::Amber, kLarge, 1, 0));
        return;
    }
    McduTextItem item = Item("", McduColourCode::Green, kLarge, 1, 0);
    SendFormatted(item, "%3d&", record->ApproachTemp);
}

void ApproachPage::ShowTransitionAltitude()
{
    const uint8_t font = record->ApproachTransAltEntered != 0 ? kLarge : kSmall;
    McduTextItem item = Item("", McduColourCode::Green, font, 3, 0);
    SendFormatted(item, "% 5d", plat::SaturateToInt(record->ApproachTransitionAltitude * kMetresToFeet + 0.5));
}

void ApproachPage::ShowSpeeds()
{
    const RoutePageInterface& r = *record;
    McduTextItem item = Item("", McduColourCode::Cyan, kLarge, 4, 0);
    if (r.Vapp > 1.0) {
        SendFormatted(item, "%d", plat::SaturateToInt(r.Vapp * kMsToKnots));
    } else {
        SendText(Item("---", McduColourCode::Cyan, kLarge, 4, 0));
    }
    item = Item("", McduColourCode::Green, kLarge, 4, 8);
    if (r.Vls > 1.0) {
        SendFormatted(item, "%d", plat::SaturateToInt(r.Vls * kMsToKnots));
    } else {
        SendText(Item("---", McduColourCode::Green, kLarge, 4, 8));
    }
}

void ApproachPage::ShowConfiguration()
{
    if (record->Config3 != 0) {
        SendText(Item("CONF3", McduColourCode::Green, kLarge, 3, 18));
        SendText(Item("FULL*", McduColourCode::White, kSmall, 4, 18));
    } else {
        SendText(Item("CONF3*", McduColourCode::White, kSmall, 3, 18));
        SendText(Item("FULL", McduColourCode::Green, kLarge, 4, 18));
    }
}

void ApproachPage::ShowMinimum()
{
    const RoutePageInterface& r = *record;
    McduTextItem item = Item("", McduColourCode::Green, kLarge, 1, 19);
    if (r.Mda > 1.0) {
        SendFormatted(item, "%d", plat::SaturateToInt(r.Mda * kMetresToFeet));
    } else {
        SendText(Item("[  ]", McduColourCode::Green, kLarge, 1, 19));
    }
    item = Item("", McduColourCode::Green, kLarge, 2, 19);
    if (r.Dh > 1.0) {
        SendFormatted(item, "%d", plat::SaturateToInt(r.Dh * kMetresToFeet));
    } else {
        SendText(Item(r.Dh == 0.0 ? "NO" : "[  ]", McduColourCode::Green, kLarge, 2, 19));
    }
}

void ApproachPage::ShowWind()
{
    const RoutePageInterface& r = *record;
    if (r.MagWindEntered == 0) {
        SendText(Item("[ ]/[ ]", McduColourCode::Cyan, kLarge, 2, 0));
        return;
    }
    // Limited before the conversion; a speed that is not a number shows 0.
    const int32_t speed = plat::SaturateToInt(Limit(0.0, r.LandingWindSpeed / kKnotsToMs, kMaxWindKnots));
    McduTextItem item = Item("", McduColourCode::Green, kLarge, 2, 0);
    SendFormatted(item, "%03d%c/%d", plat::SaturateToInt(r.LandingWindDirection), '^', speed);
}
