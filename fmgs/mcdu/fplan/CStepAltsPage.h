#pragma once
// The STEP ALTS page: up to four step climbs or descents in the cruise, each at a flight-plan
// waypoint (or a distance before or after one) with a new flight level. Page id 51 shows the active
// flight plan and 101 the secondary one, each its own object. The steps live in the data record's
// four step records; the performance manager turns them into step points on the route, and the
// page manager calls CheckSteps every cycle to drop steps whose step point has gone.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CStepAltsPage : public CMcduBasePage {
public:
    static constexpr int32_t kSteps = 4;
    // The optimum-step prompt of row 6.
    enum PromptState : uint8_t { PromptNone = 0, PromptInsert = 1, PromptUpdate = 2 };

    CStepAltsPage();

    // LSK 6L returns 1 (the previous page); every other key keeps pageId.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    void ResetPage() override;
    void ShowData() override;
    // Every cycle, from the page manager: steps whose step point is gone or sequenced.
    void CheckSteps();
    // Record n emptied, the later ones moved up and the rows reopened.
    void RemoveStep(int32_t n);

    // Not called by anything in the system.
    // The top of descent lies more than 50 NM ahead.
    bool IsTopOfDescentFarAhead();
    // The performance manager's prediction status, asked only while some step exists.
    bool QueryPredictionStatus(uint32_t& mask);
    void BeginStepEntry();
    void EndStepEntry();

    uint8_t GetPromptState() const { return prompt; }

private:
    static constexpr int32_t kCopySize = 23;  // 22 characters and a terminator

    void ShowRow(int32_t n);
    void ShowOptimumStep();
    void DoKeyAction(int32_t key);
    void DoPosEntry(int32_t n);
    void DoLevelEntry(int32_t n);
    // A level for row n: the step rule, then the recommended maximum; false with the texts set.
    bool CheckLevel(int32_t n, double altitude, const char* text, const char* refusedFormat);
    bool IsStepAltitudeAllowed(int32_t n, double altitude, const char* text);
    void StoreLevel(StepAltRecord& step, double altitude);

    char scratchCopy[kCopySize]{};
    uint8_t prompt{PromptNone};
    uint8_t noOptimalEnabled{1};
    uint8_t keyReleased{1};
};
