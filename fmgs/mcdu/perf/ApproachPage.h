#pragma once
// PERF APPR (page id 22, 94 on the secondary flight plan): the destination QNH, temperature,
// landing wind, transition altitude, landing configuration, MDA or DH and VAPP, with the approach
// speeds F, S and O, the approach name, VAPP and VLS. The performance manager computes the
// approach speeds; the page asks it again after every entry that changes them.
//
// The record holds metres and m/s; the screen shows feet and knots, truncated.
#include "fmgs/mcdu/perf/ClbDesPage.h"

#include <cstdint>

class ApproachPage : public ClbDesPage {
public:
    static constexpr double kMaxMda = 1524.0000000060961;   // 5000 ft
    // Within 180 NM of the destination the QNH becomes a mandatory entry.
    static constexpr double kQnhMandatoryDistance = 333288.744309;
    static constexpr int32_t kQnhTextLength = 5;

    ApproachPage();

    // No key of this page goes through a generic field or a table target.
    void InitLsk() override;
    void ShowData() override;
    // An MDA below the destination is raised to the destination elevation.
    void DoCalculations() override;
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

private:
    void Entries(int32_t key, const char* text);
    void EnterWind(const char* text);
    void EnterVapp(const char* text);
    void EnterMda(const char* text);
    void EnterDh(const char* text);
    void ShowQnh();
    void ShowTemperature();
    void ShowTransitionAltitude();
    void ShowSpeeds();
    void ShowConfiguration();
    void ShowMinimum();
    void ShowWind();
    void ComputeApproachSpeeds();
};
