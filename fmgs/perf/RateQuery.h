#pragma once
// The question a performance-table set answers for a rate of climb or descent.
struct RateQuery {
    double Altitude;  // m
    double Airspeed;  // m/s
    double Weight;    // kg
    double Factor;    // multiplier chosen by the caller; the manager's own wrappers pass 1.0
};
