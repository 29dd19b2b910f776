// PERF CLB: the cycle, the entries, the predictions and the derate line.
#include "fmgs/mcdu/perf/ClimbPage.h"

#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/records/McduPageIds.h"
#include "platform/Saturate.h"

namespace {

// Draws the climb page and takes its keys, one Update call per cycle. Update draws first and
// handles the key afterwards, so an accepted entry shows on the next cycle. The predictions live
// in three record slots (managed, selected, expedite); ComputeCyclePrediction works on one slot at
// a time, with DisplayMode as its counter, and ShowPredictions draws whatever the slots hold.
// DoCalculations supplies the speed of the selected slot.
constexpr int32_t kPredictionCycles = 3;

// Label and data line of each row; the blanks clear what an earlier page left.
const char kClimbPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "ACT MODE                ", "                        ", "CI                      ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
};

} // namespace

ClimbPage::ClimbPage()
    : ClbDesPage("%Z% McduPages QX5264:01 ClimbPage.cpp $Revision: 1.1 $",
                 "%Z% McduPages QX5264:02 ClimbPage.h $Revision: 1.1 $")
{}

// The preselected number itself stays in the record; with its flag at 0 neither ShowPreselection
// nor DoCalculations uses it.
void ClimbPage::ResetPage()
{
    if (record != nullptr) {
        record->ClimbPreselEntered = 0;
        CostIndex(*record) = 0;
    }
}

void ClimbPage::ClearPreselection()
{
    if (record != nullptr) {
        record->ClimbPreselEntered = 0;
    }
}

void ClimbPage::InitLsk()
{
    // Has to come first, because it sets all targets to 0 and would wipe the two below.
    InitCostIndexKeys(kFieldTypes);
    targets[6] = McduPageId::TakeOffPage;
    targets[12] = McduPageId::CrzPage;
}

int32_t ClimbPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    InitialiseKeysAndSelectionOnce();
    if (record == nullptr) {
        return currentId;
    }
    // The secondary copy compares with the active id as well, so on it every cycle is a fresh entry.
    if (GetPreviousPageId() != McduPageId::ClimbPage) {
        // Coming back to the page withdraws a first press of the approach-phase activation, so two
        // presses are needed again.
        ConfirmApproachPhase = 0;
        // The counter steps before it is used, so the first cycle after entry works on index 1,
        // the selected climb.
        DisplayMode = 0;
        // An altitude already set is kept from visit to visit; anything under 1 m counts as not
        // set and takes the cruise level. Cruise FL 350 gives 350 x 100 x 0.3048 = 10668 m.
        if (record->ClimbPredToAltitude < 1.0) {
            record->ClimbPredToAltitude = record->HostInputs.CruiseFlNumber * 100.0 * kFeetToMetres;
        }
    }
    const uint32_t phase = FlightPhase();
    // Leaves before anything is drawn or any key is taken.
    if (phase == FmgsPhase::Cruise) {
        return McduPageId::CrzPage;
    }
    ShowPerfTitle("CLB", FmgsPhase::Climb);
    SendLabels(kClimbPageLabels, McduColourCode::White);
    ShowData();
    // Runs after ShowData, so the speed it stores is the one the next cycle's prediction uses.
    DoCalculations();
    ShowDerate();

    const char* const text = scratchpadText != nullptr ? scratchpadText : "";
    int32_t next = TakeKeys(key, text, currentId);
    double predTo = 0.0;
    // GetFlightLevel comes last, so the scratchpad is parsed as a level only for key 8 on the
    // active plan.
    if (key == 8 && secondaryPlan == 0 && GetFlightLevel(text, &predTo)) {
        // Keeps the altitude between 0 and the record's limit; a higher entry is cut to the limit
        // and not refused.
        record->ClimbPredToAltitude = Limit(0.0, predTo, record->ClimbPredToLimit);
    }
    // Relies on the numeric order of the phases: everything up to take-off, and Done, may change
    // the preselection. From the climb on, keys 3 and 4 leave it alone.
    if (phase <= FmgsPhase::TakeOff || phase == FmgsPhase::Done) {
        PreselectionKeys(key, text, record->ClimbPreselEntered, record->ClimbPresel);
    }
    if (key == 6) {
        // LSK 6L has two meanings that follow the prompts on the screen: PREV PHASE outside the
        // climb, the approach-phase activation in it.
        next = phase != FmgsPhase::Climb ? PlanId(McduPageId::TakeOffPage, McduPageId::SecTakeOffPage)
                                         : ApproachPhaseKey(next);
    }
    if (key == 12 && ConfirmApproachPhase == 0) {
        next = PlanId(McduPageId::CrzPage, McduPageId::SecCrzPage);
    }
    if (key == 11) {
        EnterDerate(text);
    }
    return next;
}

void ClimbPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    ShowActMode();
    ShowSelectedOrPreselection();
    ShowCostIndex(costIndex);
    if (secondaryPlan == 0) {
        ShowFlightLevel(1, 19, record->ClimbPredToAltitude);
    }
    ShowPhasePrompts();
    // Computed before drawing, so the slot refreshed in this cycle is shown at once while the
    // others may be one or two cycles old.
    ComputeCyclePrediction();
    ShowPredictions();
}

void ClimbPage::ShowSelectedOrPreselection()
{
    if (FlightPhase() != FmgsPhase::Climb) {
        ShowPreselection(record->ClimbPreselEntered, record->ClimbPresel);
        return;
    }
    SendText(Item("SELECTED", McduColourCode::White, kSmall, 3, 1, 1));
    // With managed speed in the climb only the SELECTED label is sent, without figures.
    if (record->HostInputs.SpeedManaged == 0) {
        McduTextItem item = Item("", McduColourCode::Cyan, kSmall, 3, 0);
        // Truncation can show one knot less than was selected: 128.6 m/s is 249.98 knots and
        // appears as "249".
        SendFormatted(item, "%3d", plat::SaturateToInt(record->HostInputs.SelectedSpeed * kMsToKnots));
        item = Item("", McduColourCode::Cyan, kSmall, 3, 4);
        SendFormatted(item, "/.%2d", plat::SaturateToInt(record->HostInputs.SelectedMach * 100.0));
    }
}

void ClimbPage::ShowPhasePrompts()
{
    ClbDesPage::ShowPhasePrompts(FmgsPhase::Climb);
}

void ClimbPage::ComputeCyclePrediction()
{
    // One of the three predictions a cycle, so each is refreshed every third cycle.
    DisplayMode = DisplayMode + 1 >= kPredictionCycles ? 0 : DisplayMode + 1;
    const bool managed = record->HostInputs.SpeedManaged != 0;
    // The cycle of a mode that is not active computes nothing. Its slot keeps old figures, but
    // ShowPredictions does not draw that slot.
    if (DisplayMode == 0 && managed) {
        record->ClimbManagedPrediction.Speed = record->ManagedClimbSpeed;
        ComputePrediction(record->ClimbPredToAltitude, record->ClimbManagedPrediction);
    } else if (DisplayMode == 1 && !managed) {
        ComputePrediction(record->ClimbPredToAltitude, record->ClimbSelectedPrediction);
    } else if (DisplayMode == 2) {
        // The expedite slot is used with the speed it already holds; this page fills only the
        // managed and selected speeds.
        ComputePrediction(record->ClimbPredToAltitude, record->ClimbExpeditePrediction);
    }
}

void ClimbPage::ShowPredictions()
{
    if (secondaryPlan != 0) {
        return;
    }
    ShowPredToHeader();
    // Without predictions only the PRED TO header remains; the managed speed line further down is
    // left out as well.
    if (record->NoPredictions != 0) {
        return;
    }
    if (record->HostInputs.SpeedManaged != 0) {
        ShowPrediction(3, record->ClimbManagedPrediction.Distance, record->ClimbManagedPrediction.Time);
    } else {
        ShowPrediction(4, record->ClimbSelectedPrediction.Distance, record->ClimbSelectedPrediction.Time);
    }
    ShowPrediction(5, record->ClimbExpeditePrediction.Distance, record->ClimbExpeditePrediction.Time);
    // The star marks the managed speed as the alternative to an entered preselection; once LSK 3L
    // has cleared the preselection, the star goes too.
    const uint8_t star = FlightPhase() != FmgsPhase::Climb && record->ClimbPreselEntered != 0 ? 1 : 0;
    ShowManagedSpeed(0, star, record->ManagedClimbSpeed, record->ManagedClimbMach);
}

void ClimbPage::DoCalculations()
{
    if (record == nullptr) {
        return;
    }
    // Stays 0 when there is no usable speed. A preselection of 250 knots becomes about 128.6 m/s;
    // 780, meaning Mach .78, fails the threshold test and leaves 0.
    double speed = 0.0;
    if (FlightPhase() == FmgsPhase::Climb) {
        speed = record->HostInputs.SelectedSpeed;
    } else if (record->ClimbPreselEntered != 0 && record->ClimbPresel < kMachThreshold) {
        // A Mach preselection has no speed in knots to climb at: no selected prediction.
        speed = record->ClimbPresel * kKnotsToMs;
    }
    record->ClimbSelectedPrediction.Speed = speed;
}

bool ClimbPage::HasDerate() const
{
    // A missing shared record gives -1, which falls outside 0 to 2 and so counts as no derate.
    const int32_t engine = sharedRecord != nullptr ? sharedRecord->environment.OptEngine : -1;
    return engine >= 0 && engine <= 2;
}

void ClimbPage::ShowDerate()
{
    // This writer also changes the record: on every cycle with another engine option both derates
    // are set back to 0. It does not test record itself and relies on Update having done so.
    if (!HasDerate()) {
        record->DerateD1 = 0;
        record->DerateD2 = 0;
        return;
    }
    SendText(Item("DERATE", McduColourCode::White, kSmall, 4, 17, 1));
    if (record->DerateD1 == 0 && record->DerateD2 == 0) {
        SendText(Item("[ ]*", McduColourCode::Amber, kLarge, 4, 19));
    }
    if (record->DerateD1 != 0) {
        SendText(Item("D1", McduColourCode::Green, kLarge, 4, 20));
    }
    // D1 and D2 are sent to the same column, so with both flags set D2 would be sent last.
    if (record->DerateD2 != 0) {
        SendText(Item("D2", McduColourCode::Green, kLarge, 4, 20));
    }
}

void ClimbPage::EnterDerate(const char* text)
{
    // The locals start from the record, so a flag GetDerate does not touch keeps its value, and
    // nothing is stored after a refused entry.
    uint8_t d1 = record->DerateD1;
    uint8_t d2 = record->DerateD2;
    if (HasDerate() && GetDerate(text, &d1, &d2)) {
        record->DerateD1 = d1;
        record->DerateD2 = d2;
    }
}
