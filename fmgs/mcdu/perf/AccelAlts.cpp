// The acceleration altitudes of PERF TAKE OFF and PERF GO AROUND: limits, entries and line 5.
#include "fmgs/mcdu/perf/AccelAlts.h"

#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint8_t kLarge = 1;
constexpr uint8_t kSmall = 0;
constexpr int32_t kRow = 4; // LSK row 5

// The text cut to the entry length.
struct EntryCopy {
    char Text[AccelAlts::kEntryLength + 1]{};
    explicit EntryCopy(const char* text) { SafeCopy(Text, text != nullptr ? text : "", sizeof(Text)); }
};

int32_t FeetOnScreen(double metres)
{
    return CMcduBasePage::RoundToStep(metres * CMcduBasePage::kMetresToFeet, 10.0);
}

} // namespace

AccelAlts::AccelAlts(int32_t mode)
    : CMcduBasePage("%Z% McduPages QX5262:01 AccelAlts.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5262:02 AccelAlts.h $Revision: 1.1 $"),
      Mode(mode)
{}

bool AccelAlts::SetContext(const AccelAltsContext& context)
{
    SecPage = context.SecPage;
    PreviousElevation = 0.0;
    ElevationChanged = 0;
    RoutePageInterface* const r = context.DataRecord;
    if (r == nullptr) {
        Record = {};
    } else if (Mode == kGoAroundMode) {
        Record = {&r->GoAroundThrRedAltitude, &r->GoAroundAccAltitude, &r->GoAroundEngOutAccAltitude,
                  &r->GoAroundThrRedEntered,  &r->GoAroundAccEntered,  &r->GoAroundEngOutAccEntered};
    } else {
        Record = {&r->TakeOffThrRedAltitude, &r->TakeOffAccAltitude, &r->TakeOffEngOutAccAltitude,
                  &r->TakeOffThrRedEntered,  &r->TakeOffAccEntered,  &r->TakeOffEngOutAccEntered};
    }
    return Initialise(context.SharedRecord, context.Side, context.DataRecord);
}

void AccelAlts::ResetPage()
{
    if (!HasRecord()) {
        return;
    }
    *Record.ThrRed = kDefaultAltitude;
    *Record.Acc = kDefaultAltitude;
    *Record.EngOutAcc = kDefaultAltitude;
    *Record.ThrRedEntered = 0;
    *Record.AccEntered = 0;
    *Record.EngOutAccEntered = 0;
}

double AccelAlts::TakeReferenceElevation() const
{
    if (record == nullptr || record->OriginElevationValid == 0) {
        return 0.0;
    }
    return Mode == kGoAroundMode ? record->DestinationElevation : record->OriginElevation;
}

void AccelAlts::ProcessEntries(bool lsk5lPressed, bool lsk5rPressed, const char* scratchpadText)
{
    if (!HasRecord()) {
        return;
    }
    ReferenceElevation = TakeReferenceElevation();
    MinimumAltitude = ReferenceElevation + kAboveMinimum;
    MaximumAltitude = ReferenceElevation + kAboveMaximum;

    ElevationChanged = std::fabs(ReferenceElevation - PreviousElevation) > 1.0 ? 1 : 0;
    PreviousElevation = ReferenceElevation;
    if (ElevationChanged != 0) {
        const double above = ReferenceElevation + kDefaultAltitude;
        *Record.ThrRed = above;
        *Record.Acc = above;
        *Record.EngOutAcc = above;
    }

    const EntryCopy entry(scratchpadText);
    if (lsk5lPressed) {
        EnterThrRedAcc(entry.Text);
    }
    if (lsk5rPressed) {
        EnterEngOutAcc(entry.Text);
    }
    ApplyLimits();
}

void AccelAlts::EnterAcc(const char* text)
{
    double value = 0.0;
    if (GetAltitude(text, &value)) {
        value = Limit(MinimumAltitude, value, MaximumAltitude);
        *Record.Acc = Limit(*Record.ThrRed, value, MaximumAltitude);
        *Record.AccEntered = 1;
    }
}

void AccelAlts::EnterThrRedAcc(const char* text)
{
    if (IsClr(text)) {
        *Record.ThrRed = kDefaultAltitude;
        *Record.Acc = kDefaultAltitude;
        *Record.ThrRedEntered = 0;
        *Record.AccEntered = 0;
        return;
    }
    double value = 0.0;
    if (text[0] == '/') {
        EnterAcc(text + 1);
        return;
    }
    const char* const slash = std::strchr(text, '/');
    if (slash != nullptr) {
        char thrRed[kEntryLength + 1]{};
        std::memcpy(thrRed, text, static_cast<size_t>(slash - text));
        if (GetAltitude(thrRed, &value)) {
            *Record.ThrRed = Limit(MinimumAltitude, value, MaximumAltitude);
            *Record.ThrRedEntered = 1;
        }
        EnterAcc(slash + 1);
        return;
    }
    if (GetAltitude(text, &value)) {
        *Record.ThrRed = Limit(MinimumAltitude, value, MaximumAltitude);
        *Record.ThrRedEntered = 1;
        if (*Record.Acc < *Record.ThrRed) {
            *Record.Acc = *Record.ThrRed;
            *Record.AccEntered = 1;
        }
    }
}

void AccelAlts::EnterEngOutAcc(const char* text)
{
    double value = 0.0;
    if (IsClr(text) || !GetAltitude(text, &value)) {
        return;
    }
    value = Limit(MinimumAltitude, value, MaximumAltitude);
    *Record.EngOutAcc = Limit(*Record.ThrRed, value, MaximumAltitude);
    *Record.EngOutAccEntered = 1;
}

void AccelAlts::ApplyLimits()
{
    double& thrRed = *Record.ThrRed;
    double& acc = *Record.Acc;
    double& engOutAcc = *Record.EngOutAcc;
    if (Mode == kTakeOffMode && sharedRecord != nullptr) {
        // A NaN cap compares false and leaves both to the other limits.
        const double cap = sharedRecord->aircraftState.AccelAltitudeCap * 100.0 * kFeetToMetres;
        if (thrRed > cap) {
            thrRed = cap;
            acc = cap;
        }
    }
    if (thrRed < MinimumAltitude) {
        thrRed = MinimumAltitude;
    }
    if (acc < thrRed) {
        acc = thrRed;
    }
    if (acc < MinimumAltitude) {
        acc = MinimumAltitude;
    }
    if (engOutAcc < MinimumAltitude) {
        engOutAcc = MinimumAltitude;
    }
    if (thrRed > MaximumAltitude) {
        thrRed = MaximumAltitude;
    }
    if (acc > MaximumAltitude) {
        acc = MaximumAltitude;
    }
    if (engOutAcc > MaximumAltitude) {
        engOutAcc = MaximumAltitude;
    }
}

void AccelAlts::ShowThrRedAcc()
{
    if (!HasRecord()) {
        return;
    }
    const int32_t thr = FeetOnScreen(*Record.ThrRed);
    const int32_t acc = FeetOnScreen(*Record.Acc);
    McduTextItem item = Item("----", McduColourCode::Cyan, *Record.ThrRedEntered != 0 ? kLarge : kSmall, kRow, 0);
    int32_t accColumn = 3;
    if (thr > 1) {
        SendFormatted(item, "%d", thr);
        accColumn = thr <= 999 ? 3 : (thr <= 9999 ? 4 : 5);
    } else {
        SendText(item);
    }
    item = Item("----", McduColourCode::Cyan, *Record.AccEntered != 0 ? kLarge : kSmall, kRow, accColumn);
    if (acc > 1) {
        SendFormatted(item, "/%d", acc);
    } else {
        SendText(item);
    }
}

void AccelAlts::ShowEngOutAcc()
{
    if (!HasRecord()) {
        return;
    }
    if (SecPage != 0) {
        SendText(Item("           ", McduColourCode::White, kSmall, kRow, 13, 1));
        SendText(Item("           ", McduColourCode::White, kSmall, kRow, 13));
        return;
    }
    const double feet = *Record.EngOutAcc * kMetresToFeet;
    const int32_t eo = FeetOnScreen(*Record.EngOutAcc);
    const int32_t column = eo <= 999 ? 21 : (eo <= 9999 ? 20 : 19);
    McduTextItem item =
        Item("---", McduColourCode::Cyan, *Record.EngOutAccEntered != 0 ? kLarge : kSmall, kRow, column);
    if (feet + 0.5 >= 1.0) {
        SendFormatted(item, "%d", eo);
    } else {
        SendText(item);
    }
}
