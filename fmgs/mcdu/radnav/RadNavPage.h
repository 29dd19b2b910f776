#pragma once
// The RADIO NAV page (page id 23) of one MCDU side: the two VOR receivers (ident, frequency,
// course), the ILS (ident, frequency, course) and the two ADF receivers (ident, frequency). All
// tuning lives in the flight-management record, from which the computer's radio-tuning output
// takes it; the page keeps only the state of an open DUPLICATE NAMES choice. A manual ILS entry
// is checked against the departure or arrival runway.
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "navdata/OffsetIls.h"

#include <cstdint>

class RadNavPage : public CMcduBasePage {
public:
    // The field a pending DUPLICATE NAMES choice tunes.
    enum PendingField : int32_t { PendingNone = 0, PendingVor1, PendingVor2, PendingAdf1, PendingAdf2 };
    // ResetIlsTuning: which runway links go.
    static constexpr int32_t kDeparture = 0;
    static constexpr int32_t kArrival = 1;
    static constexpr int32_t kBoth = 2;

    RadNavPage();

    // Always answers pageId: the page leads nowhere itself.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    void ShowData() override;
    void DoCalculations() override;

    // Drops an automatically tuned ILS; a manual one keeps its tuning and loses only the links.
    void ResetIlsTuning(int32_t which);
    // The host's automatic tuning of radio side 0 or 1, unless the crew tuned its VOR.
    void AutoTuneNavaid(int32_t n);

    // Navigation-database id; an unknown or negative id changes nothing.
    void SetVor(int32_t n, int32_t id);
    void SetAdf(int32_t n, int32_t id);
    // Kind 3 VOR, 1 NDB. True when several candidates wait for the chooser.
    bool SearchNavAids(int32_t kind, int32_t n, const char* text);

    bool IsChoicePending() const { return choicePending != 0; }
    double GetIlsCourse() const { return ilsCourseDegrees; }
    bool IsIdentFound() const { return identFound != 0; }

private:
    static constexpr int32_t kIlsCandidates = 20;
    static constexpr int32_t kNearCandidates = 100;
    static constexpr int32_t kMessageLength = 23;

    bool HandleEntry(int32_t key);
    void EnterCourse(uint16_t* course);
    void EnterIls();
    bool EnterIlsIdent(const char* ident, const char* airport);
    void EnterIlsFrequency(double frequency);
    void EnterIlsIdentAndFrequency(const char* ident, const char* frequencyText, double frequency);
    void CheckIlsRunway(bool arrival);
    bool ReadIlsFrequency(const char* text, double* frequency);
    void TuneIls(const RunwayRecord& runway, int32_t id, double frequency, const char* ident);
    void SetRadio(NavRadioSlot& slot, int32_t id);
    void SendCutMessage(uint32_t colour, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void ShowRadio(const NavRadioSlot& slot, int32_t row, bool right, uint8_t slashColour);
    void ShowCourse(uint8_t tuned, uint8_t manual, uint16_t course, int32_t row, int32_t column);
    void ShowIls();

    CChooseNavAidPage chooser;
    uint8_t chooserInitialised{};
    int32_t candidates[CChooseNavAidPage::kCandidates]{};
    int32_t chosenId{-1};
    uint8_t choicePending{};
    int32_t pending{PendingNone};
    uint8_t keyReleased{1};
    OffsetIls offsetIlsTable;
    uint8_t identFound{};
    double ilsCourseDegrees{};
    uint8_t badSideLogged{};
};
