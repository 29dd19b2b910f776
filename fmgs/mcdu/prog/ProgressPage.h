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

    bool IsChoicePending() const { return ChoicePending != 0; }
    bool IsUpdatePlaceValid() const { return UpdatePlaceValid != 0; }
    bool IsBearingPlaceValid() const { return BearingPlaceValid != 0; }
    double GetBearing() const { return Bearing; }    // radians
    double GetDistance() const { return Distance; }  // metres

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

    CChooseNavAidPage Chooser;
    int32_t Candidates[CChooseNavAidPage::kCandidates]{};
    int32_t ChosenId{-1};
    uint8_t ChoicePending{};
    uint8_t ChoiceForBearing{};
    NavAidRecord UpdatePlace{};
    uint8_t UpdatePlaceValid{};
    NavAidRecord BearingPlace{};
    uint8_t BearingPlaceValid{};
    double Bearing{};
    double Distance{};
    uint8_t KeyReleased{1};
};
