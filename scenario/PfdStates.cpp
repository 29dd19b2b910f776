/*
 * Writes a consistent flight situation into one side's PFD blocks, or its basic values into the
 * standby block. The PFD path zeroes the main and the extra block, then fills the first through
 * PfdSetters and the annunciator inside the second through FmaSetters. The standby path keeps its
 * own copy of the attitude, altitude and airspeed, so a change to a state has to be made in both
 * functions. The name functions turn states into text and back.
 */
#include "scenario/PfdStates.h"

#include "scenario/FmaSetters.h"
#include "scenario/PfdSetters.h"

#include <cstring>

void WritePfdState(ScenarioRecord& record, int side, PfdState state)
{
    PfdDataBlock& block = record.Pfd(side);
    // Zeroing comes before the setters because they touch only their own fields; whatever a state
    // leaves out then reads 0 instead of a value from the previous state.
    memset(static_cast<void*>(&block), 0, sizeof(block));
    PfdSetters pfd(block);
    PfdExtraBlock& extra = record.PfdExtra(side);
    memset(static_cast<void*>(&extra), 0, sizeof(extra));
    FmaSetters fma(extra.Fma);
    using F = FmaSetters;
    constexpr uint16_t kActive = F::kGreen | F::kCentre;
    constexpr uint16_t kArmed = F::kCyan | F::kCentre;
    constexpr uint16_t kWhite = F::kWhite | F::kCentre;
    fma.Show(true);
    switch (state) {
    case PfdState::TakeOffRoll:
        pfd.OnGround(true).Airspeed(120).SpeedTrend(128).Mach(0.181).MaxSpeed(350).TakeOffSpeeds(140, 145);
        pfd.SelectedSpeed(150, true);
        // The heights agree with each other: altitude 80 ft less ground elevation 80 ft gives
        // radio altitude 0.
        pfd.Altitude(80).RadioAltitude(0).GroundElevation(80).BaroReference("1013").SelectedAltitude(6000, false);
        pfd.Heading(273).Drift(0).SelectedHeading(273);
        pfd.Attitude(0, 0).VerticalSpeed(0);
        // Flight director bars, yaw bar and side-stick order, all at the centre.
        pfd.Guidance(0x0062, 0, 0, 0).SideStick(49, 49);
        fma.Cell(1, 1, "MAN", kWhite | F::kWhiteBox | F::kJoinedBox).Cell(1, 2, "FLX 68", kWhite | F::kWhiteBox | F::kJoinedBox);
        fma.Cell(2, 1, "SRS", kActive).Cell(3, 1, "RWY", kActive).Cell(5, 2, "1FD2", kWhite).Cell(5, 3, "A/THR", kArmed);
        break;
    case PfdState::Climb:
        pfd.OnGround(false).Airspeed(300).SpeedTrend(306).Mach(0.620).MaxSpeed(330);
        pfd.FlightSpeeds(210, 0, 0, 0).SelectedSpeed(300, false);
        pfd.Altitude(12390).GroundElevation(-5000).BaroReference("STD").SelectedAltitude(15000, false);
        // Valid, no readout, far above the ground.
        pfd.RadioAltitude(12390).RadioAltitudeMode(1);
        pfd.Heading(90).Drift(3).SelectedHeading(95);
        pfd.Attitude(10, 15).VerticalSpeed(2000).Guidance(0x0002, 2, 5, 95);
        fma.Cell(1, 1, "THR CLB", kActive).Cell(2, 1, "CLB", kActive).Cell(2, 2, "ALT", kArmed);
        fma.Cell(3, 1, "NAV", kActive).Cell(5, 1, "AP1", kWhite).Cell(5, 2, "1FD2", kWhite);
        break;
    case PfdState::IlsApproach:
        pfd.OnGround(false).Airspeed(140).SpeedTrend(138).Mach(0.212).MaxSpeed(185);
        pfd.LowSpeeds(132, 115, 105, true, true).FlightSpeeds(0, 150, 0, 177).SelectedSpeed(137, true);
        // Altitude 720 ft less ground elevation 300 ft gives the 420 ft of radio altitude.
        pfd.Altitude(720).RadioAltitude(420).GroundElevation(300).BaroReference("1013").SelectedAltitude(3000, false);
        pfd.Heading(271).Drift(-1).SelectedHeading(273).IlsCourse(273);
        // Station writes the course field again after IlsCourse, so both have to carry 273.
        pfd.Attitude(2.5, -2).VerticalSpeed(-700).IlsDeviations(0.4, -0.3).Station("ILL", 109.50, 3.2, 273);
        pfd.Markers(true, false);
        // Bird and flight path director on the approach path.
        pfd.Guidance(0x0008, 0, -2, 95).Bird(-3, -1);
        fma.Cell(1, 1, "SPEED", kActive).Cell(2, 1, "G/S", kActive).Cell(3, 1, "LOC", kActive);
        fma.Cell(4, 1, "CAT 3", kWhite).Cell(4, 2, "DUAL", kWhite).Cell(4, 3, "DH@200", kWhite | F::kSplit);
        fma.Cell(5, 1, "AP1", kWhite).Cell(5, 2, "1FD2", kWhite).Cell(5, 3, "A/THR", kWhite);
        break;
    }
}

void WriteStandbyState(ScenarioRecord& record, PfdState state)
{
    StandbyDataBlock& b = record.Get()->cockpit.StandbyData;
    memset(static_cast<void*>(&b), 0, sizeof(b));
    struct Values {
        double pitch, roll, feet, knots;
    };
    // A state other than the first two takes the approach values.
    const Values v = state == PfdState::TakeOffRoll ? Values{0.0, 0.0, 80.0, 120.0}
                     : state == PfdState::Climb     ? Values{10.0, 15.0, 12390.0, 300.0}
                                                    : Values{2.5, -2.0, 720.0, 140.0};
    b.AltimeterFlag = 1;
    b.AttitudeFlag = 1;
    b.Pitch = v.pitch;
    b.Roll = v.roll;
    // Feet to metres: 12390 ft becomes about 3776.47.
    b.Altitude = v.feet * 0.3048000000012192;
    b.Airspeed = v.knots / 1.94384;
    // The setting is 1013 in every state, including Climb, where the PFD shows STD.
    b.BaroSetting = 1013;
}

bool PfdStateFromName(const char* name, PfdState& state)
{
    // A new state has to be added to this list and to PfdStateName, or its name is not found. The
    // match is case-sensitive, and on failure the caller's state is left unchanged.
    for (const PfdState s : {PfdState::TakeOffRoll, PfdState::Climb, PfdState::IlsApproach}) {
        if (name != nullptr && strcmp(name, PfdStateName(s)) == 0) {
            state = s;
            return true;
        }
    }
    return false;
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
