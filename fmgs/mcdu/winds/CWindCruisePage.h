#pragma once
// CRUISE WIND AT (page id 63, secondary 88): the cruise wind list (list 1) at the waypoint under
// vertical revision, and the cruise SAT and altitude. A new cruise wind is handed on to the
// cruise waypoints from the revised one up to the top of descent.
#include "fmgs/mcdu/winds/WindPage.h"

#include <cstdint>

class CWindCruisePage : public WindPage {
public:
    static constexpr int32_t kSatPartSize = 5;   // 4 characters
    static constexpr int32_t kAltPartSize = 10;  // 9 characters
    static constexpr int32_t kAltTextSize = 7;   // 6 characters

    CWindCruisePage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void InitLsk() override;
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();
    // "nn/FLnnn" first; afterwards "nn" (or "nn/...") changes the SAT and "/FLnnn" the altitude.
    void UpdateSatAlt(const char* entry);
    bool UpdateSat(const char* text);
    bool UpdateAlt(const char* text);
    void ShowSatAlt();

    int32_t GetSat() const { return sat; }
    const char* GetAltText() const { return altText; }
    bool IsSatAltEntered() const { return satAltEntered != 0; }
    int32_t GetCruiseWaypointId() const { return cruiseWaypointId; }

private:
    int32_t sat{};
    char altText[kAltTextSize]{};
    uint8_t satAltEntered{};
};
