#pragma once
// The main program's frame loop: the real-time loop whose every frame runs the main dialog's frame
// function. One process-wide pointer names the dialog that the last constructed loop serves.
#include "base/loop/RTLoop.h"

#include <cstdint>

class CA330_OvhdDlg;

class CRealTimeLoop : public RTLoop {
public:
    CRealTimeLoop(CA330_OvhdDlg* dialog, plat::Clock& clock, plat::EventPump& pump, int32_t rate);
    // Forgets the dialog: only one loop exists at a time.
    ~CRealTimeLoop() override;

    // RealTimeFrame of the dialog; both arguments are ignored.
    int32_t Iterate(int32_t frameIndex, int32_t state) override;

    static CA330_OvhdDlg* GetDialog() { return s_Dialog; }
    static void RegisterRevision();

private:
    static CA330_OvhdDlg* s_Dialog;
};
