#include "app/shell/ProgramDisplayHeads.h"

#include "pfd/Pfd.h"
#include "pfd/StndbyAlt.h"
#include "pfd/StndbyAsi.h"
#include "pfd/StndbyAtt.h"

struct ProgramDisplayHeads::Units {
    Pfd pfd[4];
    StndbyAtt standbyAttitude;
    StndbyAsi standbyAirspeed;
    StndbyAlt standbyAltimeter;
};

ProgramDisplayHeads::ProgramDisplayHeads() : units(std::make_unique<Units>())
{
    for (int unit = 0; unit < 4; ++unit) {
        heads.pfd[unit] = &units->pfd[unit];
    }
    heads.standbyAttitude = &units->standbyAttitude;
    heads.standbyAirspeed = &units->standbyAirspeed;
    heads.standbyAltimeter = &units->standbyAltimeter;
}

ProgramDisplayHeads::~ProgramDisplayHeads() = default;
