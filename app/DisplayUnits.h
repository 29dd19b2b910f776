#pragma once
// The display heads the display manager places and draws, as one DisplayHeads set. The heads
// themselves (primary flight display, navigation display, E/WD, system display, data screen,
// standby instruments, map base) belong to their own subsystems: each derives from its interface
// (PfdHead.h and the others included here) and is handed to the manager in the set. A head the set
// leaves null is simply not drawn.
#include "app/DataScreenHead.h"
#include "app/EwdHead.h"
#include "app/MapExtraObjects.h"
#include "app/NavDisplayHead.h"
#include "app/PfdHead.h"
#include "app/StandbyHead.h"
#include "app/SystemDisplayHead.h"

// Every head the manager holds, by the unit it is placed on (units: 0 captain PFD, 1 first officer
// PFD, 2 captain ND, 3 first officer ND, 4 E/WD, 5 SD).
struct DisplayHeads {
    PfdHead* pfd[4] = {};                     // units 0..3
    NavDisplayHead* navDisplay[4] = {};       // units 0..3
    EwdHead* ewd[4] = {};                     // units 2..5
    SystemDisplayHead* systemDisplay[4] = {}; // units 2..5
    DataScreenHead* dataScreen = nullptr;
    StandbyHead* standbyAttitude = nullptr;
    StandbyHead* standbyAirspeed = nullptr;
    StandbyHead* standbyAltimeter = nullptr;
    MapExtraObjects* mapExtras = nullptr;
};
