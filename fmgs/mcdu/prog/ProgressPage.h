#pragma once
// The PROG page (page id 4) of one MCDU side: the flight phase and flight number, the cruise,
// optimum and recommended maximum flight levels, the REPORT link, the UPDATE AT position update,
// the bearing and distance to a place the crew enter, the required and estimated navigation
// accuracy and, in descent, the vertical deviation. The page manager also hands it the FCU level
// as its CRZ FL.
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "navdata/CNavAidManager.h"

#include <cstdint>

class ProgressPage : public CMcduBasePage {
public:
    static constexpr int32_t kReportPageId = 47;

    ProgressPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    void InitLsk() override;
    void ShowData() override;
    // A flight level number from the FCU; only the low 16 bits count, 100 to 410 is taken.
    void EnterFcuFlightLevel(uint32_t level);

    bool IsChoicePending() const { return choicePending != 0; }
    bool IsUpdatePlaceValid() const { return updatePlaceValid != 0; }
    bool IsBearingPlaceValid() const { return bearingPlaceValid != 0; }
    double GetBearing() const { return bearing; }    // radians
    double GetDistance() const { return distance; }  // metres

private:
    void ResetCandidates();
    bool IsClrEntry(bool flagAlone) const;
    void ClearField();
    // Several candidates: true. Otherwise the place and its valid flag are set from the search.
    bool SearchPlace(const char* text, NavAidRecord& place, uint8_t& valid);
    void EnterUpdateAt();
    void ConfirmUpdate();
    void EnterBearingPlace();
    void EnterRequiredAccuracy();
    void UpdateBearing();
    void ShowTitle();
    void ShowFlightLevels(bool descent);
    int32_t FlownLevel() const;
    void ShowUpdateAt();
    void ShowBearing();
    void ShowAccuracy();
    void ShowVerticalDeviation();

    CChooseNavAidPage chooser;
    int32_t candidates[CChooseNavAidPage::kCandidates]{};
    int32_t chosenId{-1};
    uint8_t choicePending{};
    uint8_t choiceForBearing{};
    NavAidRecord updatePlace{};
    uint8_t updatePlaceValid{};
    NavAidRecord bearingPlace{};
    uint8_t bearingPlaceValid{};
    double bearing{};
    double distance{};
    uint8_t keyReleased{1};
};
