#pragma once
// The named ECAM states of the scenario: the E/WD engine block and memo area, the SD page with
// its page data and the lower area, both ECAM units powered, on and valid.
#include "scenario/ScenarioRecord.h"

#include <cstdint>

enum class EcamState {
    // Both engines at cruise thrust, seven memo lines in each column (dot leaders, every colour, an
    // underline, a box, a centred and an indented line; an eighth line that is never shown) and
    // "STS"; the SD on page 5, which shows the lower area alone.
    Cruise,
    // The cruise state with two-spool EPR engines (engine mode 2): EPR 1.38 against the CLB limit
    // 1.52, which the EPR gauges mark.
    EprCruise,
    // The cruise E/WD with the SD on the APU page: APU running and available, its generator on
    // line, its bleed valve open, the air intake flap open.
    ApuRunning,
    // The cruise E/WD with the SD on the C/B page and no breaker out.
    CbClear,
    // The C/B page with four breakers out (a free entry between the second and third, a dot
    // leader, an indented name).
    CbTripped,
    // The SD on the DOORS page in flight: every door closed, the cabin slides armed, the cabin
    // climbing slowly, the crew oxygen normal.
    DoorsClosed,
    // The DOORS page on the ground after a fault: the forward right cabin door and the forward
    // cargo door open, the cabin descending fast, the crew oxygen pressure low.
    DoorsOpen,
    // The SD on the CRUISE page: three-spool engines in cruise, the cabin at 6000 ft climbing
    // slowly on the dial, six cabin temperatures.
    CruiseNormal,
    // The CRUISE page with engine 2's oil low and its N1 vibration high, the landing elevation set
    // by hand and the vertical-speed arrow alone.
    CruiseEngineFault,
    // The SD on the CAB PRESS page in automatic mode: cabin at 6000 ft climbing slowly, both
    // packs flowing, system 1 in control.
    CabPressAuto,
    // The CAB PRESS page after a system 1 fault: manual mode, pack 2 off, landing elevation set
    // by hand.
    CabPressManual,
    // The SD on the BLEED page in cruise: both engines' bleed valves open, the HP valves closed,
    // bleed air through both boxes to both packs, both pack valves open, the packs flowing, the
    // cross-bleed and APU bleed valves closed.
    BleedRunning,
    // The BLEED page with engine 1's bleed lost (its valves amber), engine 2 feeding both sides
    // through the open cross-bleed valve, pack 1's valve closed, wing anti-ice on, box 2 over
    // temperature.
    BleedFault,
    // The SD on the COND page in cruise: every zone near 23 degrees, both hot-air valves open and
    // both manifolds supplied, the cross valve closed, the cold-air valve open.
    CondRunning,
    // The COND page with hot air 2 lost: its valve shut, manifold 2 not supplied, the cross valve
    // open with its lines, the cold air abnormal.
    CondFault,
    // The SD on the A330 F/CTL page (17) in cruise: every computer good, all letters pressurised,
    // spoilers retracted, the surfaces near neutral, pitch trim 1.5 up.
    FltCtlsA330Normal,
    // The A330 F/CTL page with PRIM 2 and SEC 1 failed, the green system lost (amber letters) and
    // spoiler 3 failed.
    FltCtlsA330Fault,
    // The same normal state on the A320 F/CTL page (27), every scale and letter ok.
    FltCtlsA320Normal,
    // The A320 F/CTL page with ELAC 2 and SEC 1 failed, the green system lost (amber letters with
    // their amber boxes), the left aileron scale amber with its position lost and spoiler 3 failed.
    FltCtlsA320Fault,
    // The SD on the A320-family CAB PRESS page in automatic mode: the CabPressAuto cabin, the
    // outflow valve normal and a third open.
    A320CabPressAuto,
    // The A320-family CAB PRESS page in manual mode: the landing-elevation group hidden, "MAN" in
    // the outline, the outflow valve abnormal and well open.
    A320CabPressManual,
    // The SD on the A320-family COND page in cruise: hot air open, both fans running, every zone
    // near 23 degrees, both cargo compartments ventilated.
    A320CondCargo,
    // The A320-family COND page without cargo compartments: hot air closed, fan 2 stopped.
    A320CondNoCargo,
    // The SD on the A320-family ENGINE page with both engines running in cruise: the nacelle
    // temperatures in the lower section, no filter clogged.
    A320EngineRunning,
    // The A320-family ENGINE page with engine 2 starting: its start valve open, 40 PSI of bleed
    // pressure, igniter A; engine 1 running; fuel used in LBS.
    A320EngineStarting,
    // The SD on the A320-family CRUISE page with the small cabin vertical-speed gauge.
    A320CruiseGauge,
    // The A320-family CRUISE page with the vertical speed shown by the up arrow alone, landing
    // elevation selected manually.
    A320CruiseArrow,
    // The SD on the A320-family BLEED page on APU air: APU bleed valve open, cross-bleed open,
    // the engine bleed valves closed, both packs running, wing anti-ice on.
    A320BleedCrossApu,
    // The SD on the STATUS page with nothing to report: " NORMAL " alone.
    StatusNormal,
    // The STATUS page after the green hydraulic system's loss (procedure 14): limitations, the
    // procedure under "APP_PROC", information and the approach capability; the INOP SYS column
    // with a lead line, five systems (one hidden) and the arrow to a further page.
    StatusHydGreen,
    // The STATUS page after the loss of two hydraulic systems (procedure 30) with the host's line
    // mask for it, the alternate law with its protections lost, three INOP SYS entries.
    StatusDualHyd,
    // The STATUS page whose list runs past its 21 lines (five limitation lines, a nine-line
    // procedure, two information lines, then "CANCELLED CAUTION" and the first of five cautions;
    // the other four dropped), and a full INOP SYS column with a lead line and the arrow.
    StatusOverflow,
    // The A320-family E/WD (A320EwdStates.cpp). Take-off: EPR engines of type 4 at FLEX take-off
    // thrust with the separate fuel-flow readout, flaps 1+F, the take-off memo.
    A320EwdTakeOff,
    // N1 engines (type 5) in the climb at the CLB limit, flaps and slats retracted.
    A320EwdClimb,
    // EPR engines of type 6 at idle on the approach ("IDLE"), flaps 3 selected and travelling with
    // their blue targets.
    A320EwdApproachIdle,
    // Type 4 in alpha floor: "ALPHA FLOOR", the N1 MODE box with its N1 limit, the slats locked
    // ("A LOCKED" shown in this flash phase).
    A320EwdAlphaFloor,
    // The SD on the A330 ELEC AC page in cruise: both generators on line feeding AC 1 and AC 2,
    // AC 1 feeding AC ESS, the APU generator off.
    ElecAcNormal,
    // The ELEC AC page on external power: EXT A feeding both buses, EXT B shown off line, AC ESS
    // shed, the galley partly shed, IDG 1 disconnected.
    ElecAcExternalShed,
    // The SD on the A330 ELEC DC page in cruise: every bus powered, both batteries charging.
    ElecDcNormal,
    // The ELEC DC page with AC lost: DC ESS on the static inverter, BAT 1 discharging, BAT 2 off.
    ElecDcFault,
    // The SD on the A330 ENGINE page with both three-spool engines running.
    EngineRunning,
    // The ENGINE page during engine 2's start: its valve open, start air, igniter A.
    EngineStarting,
    // The SD on the A330 HYD page with every system at 3000 psi.
    HydNormal,
    // The HYD page with the blue system lost and the yellow reservoir's air pressure low.
    HydFault,
    // The SD on the A330 WHEEL page after landing: gear down, warm brakes, auto brake MED.
    WheelNormal,
    // The WHEEL page with a hot brake, brake faults, a failed spoiler and an open gear door.
    WheelFault,
    // The SD on the A330 FUEL page with the crossfeed open and the left wing pumps off.
    FuelCrossfeed,
    // The FUEL page with outer, centre and trim transfers and the left jettison on.
    FuelTransfer,
    // The SD on the A320-family FUEL page, A320 body, in cruise (A320FuelStates.cpp): every pump
    // on, crossfeed closed, the APU fed, the transfer valves closed.
    A320FuelNormal,
    // The A320 body with the inner tanks low: both transfer valves open, the centre pumps low, the
    // crossfeed open, a boxed quantity, a pulsing temperature and the FOB in its degraded form.
    A320FuelTransfer,
    // The A321 body in pounds with the total fuel flow.
    A321FuelFlow,
    // The A320-family HYD, DOORS/OXY, WHEEL and ELEC pages (A320StandAlonePageStates.cpp).
    // HYD in cruise: every system at 3000 PSI, the PTU idle, the RAT stowed.
    A320HydNormal,
    // HYD after engine 1's loss: the PTU driving the green system, the RAT out feeding blue, the
    // yellow electric pump running.
    A320HydPtuRat,
    // DOORS/OXY of the A320 (type 13) at the gate: the forward left cabin door and the forward
    // cargo door open, the other cabin doors armed.
    A320DoorsA320,
    // DOORS/OXY of the A321 (type 11): two exit pairs, its second pair of cabin doors, one open
    // door, the others armed, the forward indication.
    A320DoorsA321,
    // DOORS/OXY of the A319 (type 12): one exit pair, the aft cargo door open, the oxygen low.
    A320DoorsA319,
    // WHEEL on the approach: gear down and locked, autobrake MED armed, cool brakes.
    A320WheelArmed,
    // WHEEL on the landing roll: autobrake MAX decelerating, ground spoilers out, a hot brake on
    // wheel 2 and the alternate brakes on the accumulator.
    A320WheelBraking,
    // ELEC in cruise: both generators on their AC buses, AC 1 feeding AC ESS, the TRs on their DC
    // buses, DC BAT from DC 1, both batteries on their bus.
    A320ElecNormal,
    // ELEC at the gate on external power feeding both AC buses, the generators off.
    A320ElecExternal,
    // ELEC in the emergency configuration: the emergency generator on AC ESS, ESS TR on DC ESS,
    // the batteries discharging, the main buses unpowered, the galley shed.
    A320ElecEmerGen,
};

// The SD page numbers the states select.
inline constexpr uint32_t kCruiseSdPage = 5;
inline constexpr uint32_t kApuSdPage = 13;
inline constexpr uint32_t kCbSdPage = 12;
inline constexpr uint32_t kDoorsSdPage = 15;
inline constexpr uint32_t kCruiseSdPageNumber = 20;
inline constexpr uint32_t kCabPressSdPage = 8;
inline constexpr uint32_t kBleedSdPage = 7;
inline constexpr uint32_t kCondSdPage = 14;
inline constexpr uint32_t kFltCtlsA330SdPage = 17;
inline constexpr uint32_t kFltCtlsA320SdPage = 27;
inline constexpr uint32_t kA320CabPressSdPage = 31;
inline constexpr uint32_t kA320CondSdPage = 24;
inline constexpr uint32_t kA320CruiseSdPage = 28;
inline constexpr uint32_t kA320BleedSdPage = 29;
inline constexpr uint32_t kA320EngineSdPage = 30;
inline constexpr uint32_t kA320FuelSdPage = 22;
inline constexpr uint32_t kStatusSdPage = 19;
inline constexpr uint32_t kEngineSdPage = 6;
inline constexpr uint32_t kElecAcSdPage = 9;
inline constexpr uint32_t kElecDcSdPage = 10;
inline constexpr uint32_t kHydSdPage = 11;
inline constexpr uint32_t kWheelSdPage = 16;
inline constexpr uint32_t kFuelSdPage = 18;
inline constexpr uint32_t kA320ElecSdPage = 21;
inline constexpr uint32_t kA320HydSdPage = 23;
inline constexpr uint32_t kA320DoorsSdPage = 25;
inline constexpr uint32_t kA320WheelSdPage = 26;

// Clears the ECAM blocks (E/WD block, message blocks, SD control block, page data) and writes the
// state into them.
void WriteEcamState(ScenarioRecord& record, EcamState state);
// The APU page's data of the ApuRunning state, alone (the feeder writes it when the APU page is
// asked for).
void WriteApuPageData(GenericSimSharedMemory& record);
// The C/B page's data of the CbTripped state, alone.
void WriteCbPageData(GenericSimSharedMemory& record);
// The DOORS page's data of the DoorsClosed state, alone.
void WriteDoorsPageData(GenericSimSharedMemory& record);
// The CRUISE page's data of the CruiseNormal state, alone.
void WriteCruisePageData(GenericSimSharedMemory& record);
// The CAB PRESS page's data of the CabPressAuto state, alone.
void WriteCabPressPageData(GenericSimSharedMemory& record);
// The BLEED page's data of the BleedRunning state, alone.
void WriteBleedPageData(GenericSimSharedMemory& record);
// The COND page's data of the CondRunning state, alone.
void WriteCondPageData(GenericSimSharedMemory& record);
// The F/CTL page's data of the normal states, alone (both forms read the same layout).
void WriteFltCtlsPageData(GenericSimSharedMemory& record);
// The A320-family CAB PRESS page's data of the A320CabPressAuto state, alone.
void WriteA320CabPressPageData(GenericSimSharedMemory& record);
// The A320-family COND page's data of the A320CondCargo state, alone.
void WriteA320CondPageData(GenericSimSharedMemory& record);
// The STATUS page takes two records in turn: writes the state's record of the kind (0 the INOP
// SYS column, 1 the left column) with its kind word over a cleared page-data block. A state that
// is not a STATUS state writes kind 1 of StatusNormal.
void WriteStatusRecord(SdPageDataBlock& block, EcamState state, uint32_t kind);
// The A320-family ENGINE page's data of the A320EngineRunning state, alone.
void WriteA320EnginePageData(GenericSimSharedMemory& record);
// The A320-family CRUISE page's data of the A320CruiseGauge state, alone.
void WriteA320CruisePageData(GenericSimSharedMemory& record);
// The A320-family BLEED page's data of the A320BleedCrossApu state, alone.
void WriteA320BleedPageData(GenericSimSharedMemory& record);
// The page number and data of the A320-family ENGINE, CRUISE and BLEED states; nothing for
// another state.
void WriteA320SystemPageState(GenericSimSharedMemory& record, EcamState state);
// The A320-family FUEL page's data of the A320FuelNormal state, alone.
void WriteA320FuelPageData(GenericSimSharedMemory& record);
// The page number and data of the A320-family FUEL states; nothing for another state.
void WriteA320FuelState(GenericSimSharedMemory& record, EcamState state);
const char* EcamStateName(EcamState state);
