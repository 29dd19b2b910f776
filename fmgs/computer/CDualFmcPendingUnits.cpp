// The output units of the frame cycle whose outputs are not written yet: each is called from its
// place in the schedule and writes nothing. The outputs work fills them in and removes this file.
#include "fmgs/computer/CDualFmc.h"

void CDualFmc::SendRadioTuning() {}
void CDualFmc::UpdateTimedFlags() {}
void CDualFmc::SendDestinationElevation() {}
void CDualFmc::SendDerates() {}
void CDualFmc::SendGreenDot() {}
void CDualFmc::UpdateSpeedTargets() {}
void CDualFmc::SendVerticalDeviation() {}
void CDualFmc::CheckIlsAutoTune() {}
void CDualFmc::SendAccelAltitudes() {}
void CDualFmc::SendApproachKind() {}
void CDualFmc::SendMinimums() {}
void CDualFmc::SendApproachPathDeviation() {}
void CDualFmc::SendShortRouteFlag() {}
void CDualFmc::SendApproachFlags() {}
void CDualFmc::SendTakeOffSpeeds() {}
void CDualFmc::SendFlexTemp() {}
void CDualFmc::SendRouteStateFlag() {}
void CDualFmc::UpdateDescentSpeed() {}
void CDualFmc::UpdateLateralSteering() {}
void CDualFmc::UpdateRouteForNd(int32_t /*step*/) {}
void CDualFmc::UpdateAltitudeTargets() {}
void CDualFmc::VerticalSpeedCommand() {}
void CDualFmc::VerticalSpeedCommandAlternate() {}
void CDualFmc::FmgsDiagnosticPages() {}
void CDualFmc::ResetTurnControl() {}
void CDualFmc::ResetAts() {}
