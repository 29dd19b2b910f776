#include "scenario/PfdStates.h"

#include "scenario/PfdSetters.h"

#include <cstring>

void WritePfdState(ScenarioRecord& record, int side, PfdState state)
{
    PfdDataBlock& block = record.Pfd(side);
    memset(static_cast<void*>(&block), 0, sizeof(block));
    PfdSetters pfd(block);
    switch (state) {
    case PfdState::TakeOffRoll:
        pfd.OnGround(true).Airspeed(120).SpeedTrend(128).Mach(0.181).MaxSpeed(350).TakeOffSpeeds(140, 145);
        pfd.SelectedSpeed(150, true);
        pfd.Altitude(80).RadioAltitude(0).GroundElevation(80).BaroReference("1013").SelectedAltitude(6000, false);
        pfd.Heading(273).Drift(0).SelectedHeading(273);
        break;
    case PfdState::Climb:
        pfd.OnGround(false).Airspeed(300).SpeedTrend(306).Mach(0.620).MaxSpeed(330);
        pfd.FlightSpeeds(210, 0, 0, 0).SelectedSpeed(300, false);
        pfd.Altitude(12390).GroundElevation(-5000).BaroReference("STD").SelectedAltitude(15000, false);
        block.RadioAltitudeStatus = 1;
        pfd.Heading(90).Drift(3).SelectedHeading(95);
        break;
    case PfdState::IlsApproach:
        pfd.OnGround(false).Airspeed(140).SpeedTrend(138).Mach(0.212).MaxSpeed(185);
        pfd.LowSpeeds(132, 115, 105, true, true).FlightSpeeds(0, 150, 0, 177).SelectedSpeed(137, true);
        pfd.Altitude(720).RadioAltitude(420).GroundElevation(300).BaroReference("1013").SelectedAltitude(3000, false);
        pfd.Heading(271).Drift(-1).SelectedHeading(273).IlsCourse(273);
        break;
    }
}

const char* PfdStateName(PfdState state)
{
    switch (state) {
    case PfdState::TakeOffRoll: return "TakeOffRoll";
    case PfdState::Climb: return "Climb";
    case PfdState::IlsApproach: return "IlsApproach";
    }
    return "?";
}
