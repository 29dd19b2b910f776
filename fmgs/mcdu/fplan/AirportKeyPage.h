#pragma once
// The AIRPORT key page (page id 66). It draws nothing: each press of the AIRPORT key moves on to
// the next airport of the active flight plan in the order alternate, destination, origin, works
// out that airport's flight-plan slot and leads straight back to the F-PLN page (26), which the
// page manager then scrolls to the slot. The order carries on across visits and page resets.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class AirportKeyPage : public CMcduBasePage {
public:
    static constexpr int32_t kOrigin = 0;
    static constexpr int32_t kAlternate = 1;
    static constexpr int32_t kDestination = 2;
    static constexpr uint32_t kFlightPlanId = 26;

    AirportKeyPage();

    // Ignores its arguments; the next airport's slot becomes the selection.
    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    // The flight-plan slot of the last run; -1 for a plan without an alternate.
    int32_t GetSelection() const { return selection; }
    int32_t GetAirportPosition() const { return airportPosition; }
    // Back to the origin: the next press shows the alternate.
    void ResetPage() override;

private:
    int32_t airportPosition{kOrigin};
    int32_t selection{};
};
