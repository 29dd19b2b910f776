#include "ecam/items/A320ApuEgt.h"

#include "app/BaseDisplay.h"
#include "app/NeedleRecord.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Table.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgt.cpp $Revision: 1.2 $",
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgtLfi.cpp $Revision: 1.1 $",
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgtLimitLfi.cpp $Revision: 1.1 $",
    "%Z% A320ApuEgt QX-P-0001-03-1122 A320ApuEgt.h $Revision: 1.2 $",
};

constexpr double kEgtAxis[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
constexpr double kEgtPercent[] = {0, 10, 18, 25, 30, 39, 48, 55, 65, 65};
constexpr double kLimitAxis[] = {0, 300, 400, 500, 600, 700, 750, 800, 900, 1000, 1100};
constexpr double kLimitAngle[] = {270, 270, 260, 260, 250, 220, 195, 180, 160, 120, 100};
const LfiArray kEgtAxisArray{kEgtAxis, 10};
const LfiArray kEgtPercentArray{kEgtPercent, 10};
const LfiArray kLimitAxisArray{kLimitAxis, 11};
const LfiArray kLimitAngleArray{kLimitAngle, 11};

constexpr ApuEgt::MarkSpec kMarks[] = {{"3", -35.0, 30}, {"7", -140.0, 30}, {"10", 125.0, 40}};
constexpr int32_t kBandWidth = 5;
constexpr float kLowestNeedleEgt = 300.0f;
constexpr float kHighestNeedleEgt = 1200.0f;
constexpr float kHighestLimit = 1100.0f;
// The amber tick warns this far below the limit.
constexpr float kWarningMargin = 33.0f;
constexpr int32_t kValueStep = 5;
} // namespace

A320ApuEgt::A320ApuEgt() : ApuEgt(kRevisions[0], kRevisions[3])
{
    CreateEgtTable();
    CreateLimitTable();
}

A320ApuEgt::~A320ApuEgt() = default;

void A320ApuEgt::CreateEgtTable() { EgtTable = std::make_unique<Table>(&kEgtAxisArray, &kEgtPercentArray); }
void A320ApuEgt::CreateLimitTable() { LimitTable = std::make_unique<Table>(&kLimitAxisArray, &kLimitAngleArray); }

void A320ApuEgt::RegisterRevision()
{
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
}

void A320ApuEgt::SetUpPositions()
{
    SetUpGauge(kMarks, 3);
    BandPixels = ScaleValue(kBandWidth);
    SetUpArcBand(kBandWidth, Radius, CentrePoint.x, CentrePoint.y);
}

double A320ApuEgt::EgtToDialPercent(float egt) { return EgtTable->Lookup1D(egt); }
double A320ApuEgt::LimitToAngle(float limit) { return LimitTable->Lookup1D(limit); }

void A320ApuEgt::Draw(const ApuEgtRecord* record)
{
    if (record == nullptr || Surface == nullptr) {
        return;
    }
    Record = *record;
    DrawScale();
    DrawNeedle();
    DrawValue();
    DrawLimit();
}

void A320ApuEgt::DrawNeedle()
{
    // A temperature that is no number or beyond any readout has no needle.
    if (Record.Status == 1 || !HostValue::IsShowable(Record.Egt)) {
        return;
    }
    plat::Colour colour = EcamGreen;
    if (Record.Status == 5) {
        colour = EcamRed;
    } else if (Record.Status == 4 || Record.Status == 6) {
        colour = EcamAmber;
    }
    const NeedleRecord needle{
        CentrePoint.x, CentrePoint.y,
        EgtToDialPercent(HostValue::HeldToScale(Record.Egt, kLowestNeedleEgt, kHighestNeedleEgt))};
    Surface->DrawDialLine(&needle, &GaugeDial, colour);
}

void A320ApuEgt::DrawValue()
{
    if (Record.Status == 6) {
        return;
    }
    Record.Egt = static_cast<float>(RoundToStep(kValueStep, Record.Egt));
    if (Record.Status == 1) {
        DrawCentredRecordText(ValuePoint, "XX", TextFont213, EcamAmber);
        return;
    }
    const ValueRecord value{ValuePoint.x,
                            ValuePoint.y,
                            Record.Egt,
                            Record.Status,
                            EcamBlack,
                            static_cast<uint16_t>(TextCentred | TextFont213),
                            Record.Status == 5 ? EcamRed : EcamWhite};
    Surface->DrawValueRecord(&value);
}

// No band or mark for a limit that is no number or beyond any readout.
void A320ApuEgt::DrawLimit()
{
    if (!(Record.Limit <= kHighestLimit) || !HostValue::IsShowable(Record.Limit)) {
        return;
    }
    const double angle = LimitToAngle(Record.Limit);
    // A band of no length would be taken by the device context as a whole ring.
    if (angle != kHighEnd) {
        DrawArcBand(angle, kHighEnd, EcamRed);
    }
    const double tickAngle = LimitToAngle(Record.Limit - kWarningMargin);
    const plat::Point outer = PointAt(tickAngle, Radius);
    const plat::Point inner = PointAt(tickAngle, Radius + BandPixels);
    const LineRecord tick{outer.x, outer.y, inner.x, inner.y};
    Surface->DrawLine(&tick, ThickLineWidth, EcamAmber);
}
