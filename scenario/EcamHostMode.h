#pragma once
// The ECAM side of the display feeder acting as the host: it answers the ECAM control panel's
// page keys. When the panel's page request (EcamControlPanelA320.PageRequest) holds a page key's
// id, it writes the SD page number of that key into the SD control block, the id into the
// panel's host-page and lit-key inputs (EcamControlPanelInputsA320.HostPage and .LitButton, so
// that the panel withdraws the request and lights the key) and the page's scripted data into the
// page-data block. The key-to-page table is the host's, one for each fit; nothing in Plandor maps
// keys to pages.
#include "base/record/GenericSimSharedMemory.h"

#include <cstdint>

class EcamHostMode {
public:
    enum class Fit { A330, A320 };
    static constexpr int16_t kNoLitKey = 99;
    static constexpr int32_t kKeys = 18;

    // With takeOffRoll (the A320-family fit fed the A320EwdTakeOff E/WD) the system pages are the
    // aircraft's on its take-off roll (A320TakeOffRollPages.h), else each page's own script.
    explicit EcamHostMode(Fit fit, bool takeOffRoll = false) : KeyFit(fit), TakeOffRoll(takeOffRoll) {}

    // The SD page of the key in the fit's table; 0 for an id without a page.
    static uint32_t PageOfKey(Fit fit, int32_t id);
    // The fit by its name ("a330" or "a320"); false for any other.
    static bool FitFromName(const char* name, Fit& fit);
    static const char* FitName(Fit fit);

    // Shows the page: its number and its scripted data (zeroed for a page without a script); with
    // takeOffRoll a page of the take-off roll's library shows that moment instead.
    static void ShowPage(GenericSimSharedMemory& record, uint32_t page, bool takeOffRoll);
    // While the SD shows the STATUS page: the overflowing STATUS state's record of the kind (0 the
    // INOP SYS column, 1 the left column); the host sends the two in turn.
    static void SendStatusRecord(GenericSimSharedMemory& record, uint32_t kind);
    enum class Answer { None, Answered, Refused };
    // One look at the panel's request: Answered for a new request of a page key, Refused (with the
    // error text) for a new request that names no page key of the fit, which is left unanswered;
    // None for no request or the one already seen.
    Answer Poll(GenericSimSharedMemory& record);
    const char* GetErrorText() const { return ErrorText; }

private:
    Fit KeyFit;
    bool TakeOffRoll;
    int32_t LastRequest = -1;
    char ErrorText[96] = "";
};
