#include "shell/ProgramDisplayHeads.h"

#include "ecam/units/CDataScreenDisplay.h"
#include "ecam/units/Ewd.h"
#include "ecam/units/SystemDisplay.h"
#include "nd/BaseHsi.h"
#include "nd/NavDisplay.h"
#include "pfd/Pfd.h"
#include "pfd/StndbyAlt.h"
#include "pfd/StndbyAsi.h"
#include "pfd/StndbyAtt.h"

struct ProgramDisplayHeads::Units {
    Pfd pfd[4];
    StndbyAtt standbyAttitude;
    StndbyAsi standbyAirspeed;
    StndbyAlt standbyAltimeter;
    // An E/WD and a system display for each unit that can show them (units 2 to 5, slot 0 for
    // unit 2).
    Ewd ewd[4];
    SystemDisplay systemDisplay[4];
    // The data screen under the centre panel (area 8).
    CDataScreenDisplay dataScreen;
    // The four NDs: units 2 and 3 on the ND screens, units 0 and 1 for display transfer.
    NavDisplay navDisplay[4];
    // The display manager's own map base, which receives the TCAS intruders every paint.
    BaseHsi mapExtras;
};

ProgramDisplayHeads::ProgramDisplayHeads() : units(std::make_unique<Units>())
{
    for (int unit = 0; unit < 4; ++unit) {
        heads.pfd[unit] = &units->pfd[unit];
        heads.navDisplay[unit] = &units->navDisplay[unit];
    }
    heads.standbyAttitude = &units->standbyAttitude;
    heads.standbyAirspeed = &units->standbyAirspeed;
    heads.standbyAltimeter = &units->standbyAltimeter;
    for (int slot = 0; slot < 4; ++slot) {
        heads.ewd[slot] = &units->ewd[slot];
        heads.systemDisplay[slot] = &units->systemDisplay[slot];
    }
    heads.dataScreen = &units->dataScreen;
    heads.mapExtras = &units->mapExtras;
}

ProgramDisplayHeads::~ProgramDisplayHeads() = default;
