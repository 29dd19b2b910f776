#include "ecam/items/EngineGaugeValues.h"

#include "base/numerics/HostValue.h"

namespace {
constexpr double kReadoutHighestN1 = 199.9;
constexpr double kReadoutHighestEpr = 9.999;
// The readouts of the secondary engine values: N2 and N3 as N1, the EGT in four digits (a cold
// engine reads below zero), the fuel flow in five and the fuel on board in six.
constexpr double kReadoutHighestSpool = 199.9;
constexpr double kReadoutLowestEgt = -999.0;
constexpr double kReadoutHighestEgt = 9999.0;
constexpr double kReadoutHighestFuelFlow = 99999.0;
constexpr double kReadoutHighestFuelOnBoard = 999999.0;
// Status 1: not available.
constexpr int32_t kGaugeNotAvailable = 1;

// Statuses that show a needle and a value.
bool ShowsGaugeValue(int32_t status) { return status == 0 || status == 4 || status == 5 || status == 6; }

// A secondary value: itself when it lies within [low, high], else the gauge's "none" (0).
template <typename T>
T GaugeValueOrNone(T value, double low, double high)
{
    return HostValue::InRange(static_cast<double>(value), low, high) ? value : T{0};
}

// A reading its readout cannot show is not available.
void MarkUndrawable(EwdValue& reading, double low, double high)
{
    if (ShowsGaugeValue(reading.Status) && !HostValue::InRange(static_cast<double>(reading.Value), low, high)) {
        reading.Status = kGaugeNotAvailable;
    }
}

void DropUndrawableLimit(EwdLimitsBlock& limits, double high)
{
    if (!HostValue::InRange(static_cast<double>(limits.Limit), 0.0, high)) {
        limits.MarkShown = 0;
        limits.Limit = 0.0f;
    }
}
} // namespace

bool IsDrawableN1(double n1) { return HostValue::InRange(n1, 0.0, kReadoutHighestN1); }

bool IsDrawableEpr(double epr) { return HostValue::InRange(epr, 0.0, kReadoutHighestEpr); }

bool IsDrawableFuelOnBoard(double fuel) { return HostValue::InRange(fuel, 0.0, kReadoutHighestFuelOnBoard); }

N1Record DrawableN1(const N1Record& given)
{
    N1Record record = given;
    if (ShowsGaugeValue(record.Status) && !IsDrawableN1(static_cast<double>(record.N1))) {
        record.Status = kGaugeNotAvailable;
    }
    record.ThrustCommand = GaugeValueOrNone(record.ThrustCommand, 0.0, kReadoutHighestN1);
    record.Trend = GaugeValueOrNone(record.Trend, -kReadoutHighestN1, kReadoutHighestN1);
    record.FirstTransientTarget = GaugeValueOrNone(record.FirstTransientTarget, 0.0, kReadoutHighestN1);
    record.SecondTransientTarget = GaugeValueOrNone(record.SecondTransientTarget, 0.0, kReadoutHighestN1);
    DropUndrawableLimit(record.Limits, kReadoutHighestN1);
    return record;
}

EprRecord DrawableEpr(const EprRecord& given)
{
    EprRecord record = given;
    if (ShowsGaugeValue(record.Status) && !IsDrawableEpr(static_cast<double>(record.Epr))) {
        record.Status = kGaugeNotAvailable;
    }
    record.ThrustCommand = GaugeValueOrNone(record.ThrustCommand, 0.0, kReadoutHighestEpr);
    record.TrendOrTarget = GaugeValueOrNone(record.TrendOrTarget, -kReadoutHighestEpr, kReadoutHighestEpr);
    DropUndrawableLimit(record.Limits, kReadoutHighestEpr);
    return record;
}

EwdDataBlock DrawableReadings(const EwdDataBlock& given)
{
    EwdDataBlock block = given;
    if (!IsDrawableFuelOnBoard(static_cast<double>(block.EwdFuelOnBoard.Value))) {
        block.EwdFuelOnBoard.Status = kGaugeNotAvailable;
    }
    for (int e = 0; e < 2; ++e) {
        MarkUndrawable(block.EwdN2[e], 0.0, kReadoutHighestSpool);
        MarkUndrawable(block.EwdN3[e], 0.0, kReadoutHighestSpool);
        MarkUndrawable(block.EwdEgt[e], kReadoutLowestEgt, kReadoutHighestEgt);
        MarkUndrawable(block.EwdFuelFlow[e], 0.0, kReadoutHighestFuelFlow);
    }
    return block;
}
