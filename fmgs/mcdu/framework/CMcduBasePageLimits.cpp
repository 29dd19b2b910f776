// The MCDU page base's entry limit tables: the weight, CG and fuel limits of the crew's entries
// for the aircraft family the page manager set. Weights in tonnes, CG in percent.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "fmgs/mcdu/framework/McduPageGlobals.h"

namespace {

// The A330 column; the A340 (types 5 and 6) takes it too.
constexpr EntryLimitTable kA330Limits{
    182.0, 112.0,   // zero-fuel weight
    111.0, 5.0,     // fuel load
    35.0, 8.0,      // CG
    251.0, 112.0,   // gross weight
    4.0, 0.0,       // taxi fuel
    20.0, 0.0,      // route reserve
    10.0, 0.0,      // final fuel
    10.0, 0.0,      // alternate fuel
};

} // namespace

void CMcduBasePage::SetA320FamilyLimits()
{
    const int32_t type = GetMcduAircraftType();
    EntryLimitTable& limits = McduGlobals().Limits;
    limits.MaxZfw = 80.0;
    limits.MinZfw = 35.0;
    limits.MaxFuel = type == 12 ? 14.0 : 21.0;
    limits.MinFuel = 0.0;
    limits.MaxCg = 45.0;
    limits.MinCg = 8.0;
    limits.MaxGrossWeight = 99.9;
    limits.MinGrossWeight = limits.MinZfw;
    // The taxi limits of types 10, 11 and 13 are pound figures taken as tonnes.
    if (type == 10 || type == 13) {
        limits.MaxTaxi = 9.9 / kPoundsPerKilogram;
    } else if (type == 12) {
        limits.MaxTaxi = 9.0;
    } else {
        limits.MaxTaxi = 9.0 / kPoundsPerKilogram;
    }
    limits.MinTaxi = 0.0;
    limits.MaxRouteReserve = type == 12 ? 10.0 : 11.0;
    limits.MinRouteReserve = 0.0;
    limits.MaxFinal = 5.0;
    limits.MinFinal = 0.0;
    limits.MaxAltn = 7.0;
    limits.MinAltn = 0.0;
}

void CMcduBasePage::SetA330Limits()
{
    McduGlobals().Limits = kA330Limits;
}

void CMcduBasePage::SetA340Limits()
{
    McduGlobals().Limits = kA330Limits;
}
