/*
 * Fills the ECAM blocks of a simulator record with fixed values for one chosen display state.
 * WriteEcamState zeroes the blocks, lays down a cruise baseline, then selects the SD page, writes
 * that page's normal data and finally changes only the values a fault or manual variant needs. The
 * order matters because later writes replace earlier ones, and most page writers zero the
 * page-data block before filling it. The page writers can also be called alone; they leave the
 * page number to the caller. Most values go through EcamSetters, and a few fields are assigned in
 * the record directly.
 */
#include "scenario/EcamStates.h"

#include "scenario/A320EwdStates.h"
#include "scenario/A320StandAlonePageStates.h"
#include "scenario/EcamSetters.h"
#include "scenario/SystemPageStates.h"

#include <cstring>

namespace {

constexpr uint8_t kUnderline = EcamLineRecord::kUnderline;
constexpr uint8_t kBox = EcamLineRecord::kBox;
constexpr uint8_t kCentre = EcamLineRecord::kCentre;
constexpr uint8_t kIndent = EcamLineRecord::kIndent;

// One memo row as MemoLine takes it. The setter cuts text to 23 characters; the longest row here,
// "~1-G ENG 1 PUMP....OFF", has 22, so all of them arrive whole.
struct MemoText {
    const char* text;
    uint8_t attributes;
    uint32_t colour;
};

// Eight lines each; the eighth is never shown.
constexpr MemoText kLeftMemo[EcamMessageBlock::kLineSlots] = {
    {"HYD G SYS LO PR", kUnderline, 2},
    {"~1-PTU...........AUTO", 0, 5},
    {"~1-G ENG 1 PUMP....OFF", 0, 5},
    {"AIR PACK 1 FAULT", kBox, 2},
    {"~1-PACK 1...OFF", 0, 3},
    {"T.O INHIBIT", kCentre, 6},
    {"SEAT BELTS", kIndent, 4},
    {"NOT SHOWN", 0, 1},
};
// Keep a row for every slot: a missing one would be value-initialised with a null text pointer,
// which WriteCruise would hand to MemoLine.
constexpr MemoText kRightMemo[EcamMessageBlock::kLineSlots] = {
    {"LDG LT", 0, 4},      {"APU BLEED", 0, 4}, {"SIGNS ON", 0, 4}, {"FUEL X FEED", 0, 4},
    {"NW STRG DISC", 0, 2}, {"IGNITION", 0, 4},  {"MASTER WARN", 0, 1}, {"NOT SHOWN", 0, 4},
};

// Baseline for every state, so a value changed here shows up in each state that doesn't overwrite
// it. The engine figures stay under their limits: N1 84.5 against 89.3, and EGT 645 against 850
// for amber and 950 for red.
void WriteCruise(GenericSimSharedMemory& r)
{
    EcamSetters ecam(r);
    ecam.UnitsOn(true, true).EngineMode(1);
    ecam.Engine(0, 84.5f, 645.0f, 92.1f, 1240.0f).Engine(1, 84.6f, 652.0f, 92.3f, 1260.0f);
    ecam.EngineLimits(0, 89.3f, 850.0f, 950.0f).EngineLimits(1, 89.3f, 850.0f, 950.0f);
    ecam.ThrustLimit("CLB", 89.3f).FuelOnBoard(12600.0f).FlapSlat(0, 0.0f, 0.0f);
    // One slot index serves both columns, so the two tables must stay the same length.
    for (int slot = 0; slot < EcamMessageBlock::kLineSlots; ++slot) {
        ecam.MemoLine(0, slot, kLeftMemo[slot].text, kLeftMemo[slot].attributes, kLeftMemo[slot].colour);
        ecam.MemoLine(1, slot, kRightMemo[slot].text, kRightMemo[slot].attributes, kRightMemo[slot].colour);
    }
    // The middle argument is the status reminder, the only one of the three that is on.
    ecam.Reminders(false, true, false);
    // States with their own page replace this page number later; the lower-area values stay.
    ecam.SdPage(kCruiseSdPage).LowerArea(-54.0f, -25.0f, 61500.0f, 28.4f, 10, 42);
}

// Engine mode 2: EPR with N2.
constexpr uint32_t kEprWithN2 = 2;

// Runs on top of WriteCruise and changes only what differs for EPR engines, so EGT, N2, fuel flow
// and the memo lines remain from the baseline. The limit 1.52 is written to the thrust limit and
// to both gauges' limit blocks; change them together or the marks will disagree with the readout.
void WriteEprCruise(GenericSimSharedMemory& r)
{
    EwdDataBlock& b = r.cockpit.EwdData;
    EcamSetters(r).EngineMode(kEprWithN2).ThrustLimit("CLB", 1.52f);
    b.EwdEpr[0] = EwdValue{1.38f, 0};
    b.EwdEpr[1] = EwdValue{1.37f, 0};
    // The list holds pointers so that the loop writes into the record's own limit blocks and not
    // into copies.
    for (EwdLimitsBlock* limits : {&b.EwdEprLimits0, &b.EwdEprLimits1}) {
        limits->MarkShown = 1;
        limits->Limit = 1.52f;
    }
}

} // namespace

void WriteApuPageData(GenericSimSharedMemory& record)
{
    // Clearing first removes whatever another page left in the shared block, so fields not set
    // below read as zero. The cast to void* marks the byte-wise clear of a class type as
    // deliberate, which keeps compilers from warning about it.
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    // EGT 412 is well below its limit of 1040. The bleed pressure is in pascals: 241000 Pa is
    // about 35 psi.
    ecam.ApuGauges(99.5f, 412.0f, 1040.0f).ApuBleed(true, 241000.0f, 0);
    ecam.ApuGenerator(true, true, true, 24.0f, 115.0f, 400.0f).ApuWarnings(false, false, true);
}

void WriteCbPageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    // Entry 2 is skipped on purpose to leave a gap in the list; it and entries 5 to 9 stay zero
    // from the clear.
    ecam.CbEntry(0, "FCMC 1 SUPPLY", "A12").CbEntry(1, "ECAM DMC 3", "B07");
    ecam.CbEntry(3, "HYD...Y ELEC PUMP", "C31").CbEntry(4, "~2AIR BLEED MON", "D04");
}

void WriteDoorsPageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    // Every door starts closed with its slide armed; the DoorsOpen state later rewrites just the
    // doors that differ.
    for (int door = 0; door < SdDoorsView::kDoorCount; ++door) {
        ecam.Door(door, false, true);
    }
    // Units are SI: 1.5 m/s is about 295 ft/min, and 12410000 Pa is about 1800 psi.
    ecam.DoorsCabinVs(1.5, false).CrewOxygen(12410000.0f, 0, false);
}

void WriteCruisePageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    ecam.CruiseModes(true, 0).CruiseEngine(0, 1820.0f, 17.5f, 0.8f, 1.2f, 1.0f);
    ecam.CruiseEngine(1, 1790.0f, 17.0f, 0.9f, 1.1f, 1.3f);
    // The altitude of 1830 m is about 6000 ft and the pressure difference of 55160 Pa is about 8
    // psi. WriteCabPressPageData uses the same cabin figures, so keep the two in step if both
    // pages are to show one flight.
    ecam.CruiseCabin(1830.0f, 1.5f, 55160.0f, 120.0f, false);
    // The parameter is a reference to a fixed-size array: extra values fail to compile, but
    // missing ones silently become zero degrees.
    ecam.CruiseTemperatures({22.0f, 23.0f, 24.0f, 23.0f, 12.0f, 8.0f});
}

void WriteCabPressPageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    ecam.CabPressGauges(55160.0f, 1.5f, 1830.0f, 120.0f, false);
    // The first argument, 1, selects automatic mode. System 1 is active and system 2 is idle, with
    // neither at fault.
    ecam.CabPressValves(1, 0.3f, 0.4f, true, true).CabPressSystems(true, false, false, false);
}

void WriteBleedPageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    const float pack[4] = {0.8f, 160.0f, 12.0f, 165.0f};
    // Both sides get identical values, which lets BleedFault rewrite only the parts that differ.
    // The box pressure of 275800 Pa is about 40 psi.
    for (int side = 0; side < 2; ++side) {
        ecam.BleedEngine(side, true, 1, 2).BleedBox(side, 180.0f, 275800.0f, true, true).BleedPack(side, 1, pack);
    }
    ecam.BleedPressures(275800.0f, 275800.0f, 180000.0f).BleedCentre(true, 2, 2, true, 2);
}

void WriteCondPageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    ecam.CondCabin({22.0f, 23.0f, 24.0f, 23.0f});
    const float kZones[SdCondView::kZones] = {22.0f, 23.0f, 23.0f, 24.0f, 24.0f, 23.0f, 22.0f};
    for (int zone = 0; zone < SdCondView::kZones; ++zone) {
        // The needles are spread so that each zone can be told apart: zone 0 gets 40, zone 1 gets
        // 43 and zone 6 gets 58.
        ecam.CondZone(zone, kZones[zone], 40.0f + 3.0f * zone);
    }
    ecam.CondCargo(12.0f, 8.0f, 15.0f, 45.0f, 10.0f, 35.0f);
    ecam.CondSupply(true, true, true, true, true).CondValves(1, 1, 2, true, false);
}

// Serves both the A330 and the A320 form, and is the base that WriteFltCtlsFault changes. The
// letter strings must have exactly the length each setter's array parameter asks for, counting the
// terminator: two letters for a surface, three for the rudder and the speed brake.
void WriteFltCtlsPageData(GenericSimSharedMemory& record)
{
    std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
    EcamSetters ecam(record);
    // A reference into the record, so the surfaces passed to the setter below are changed in
    // place.
    SdFltCtlsView& f = record.cockpit.SdPageData.FltCtls;
    ecam.FltCtlsSurface(f.LeftElevator, -0.1f, "BG", true, true, 0).FltCtlsSurface(f.RightElevator, -0.1f, "YG", true, true, 0);
    ecam.FltCtlsSurface(f.LeftAileron, -0.05f, "GB", true, true, 0).FltCtlsSurface(f.RightAileron, -0.05f, "GB", true, true, 0);
    ecam.FltCtlsSecondAileron(0, -0.05f, "GY").FltCtlsSecondAileron(1, -0.05f, "GY");
    ecam.FltCtlsTrim(-1.5f, "GY", 0).FltCtlsRudder(0.0f, 0.7f, 0.05f, "GBY", true);
    ecam.FltCtlsComputers({true, true, true, true, true}).FltCtlsScalesOk(true, true, true, true);
    for (int k = 0; k < SdFltCtlsView::kSpoilers; ++k) {
        ecam.FltCtlsSpoiler(k, false, true);
    }
    ecam.FltCtlsSpeedBrake("GYB");
}

namespace {
// The green system lost: every green letter amber, PRIM 2/ELAC 2 and SEC 1 failed, spoiler 3
// failed; on the A320 form the lost letters get their amber boxes and the left aileron its amber
// scale and lost position.
void WriteFltCtlsFault(GenericSimSharedMemory& record)
{
    // There is no clear here: WriteFltCtlsPageData must have run first, since the other spoilers
    // keep its values. The computers are left to the caller because the failed ones differ between
    // the two forms.
    EcamSetters ecam(record);
    SdFltCtlsView& f = record.cockpit.SdPageData.FltCtls;
    // The two flags follow the order of the letters. In "Bg" the lost system is second, giving
    // true, false; in the ailerons' "gB" it is first, giving false, true.
    ecam.FltCtlsSurface(f.LeftElevator, -0.1f, "Bg", true, false, 0).FltCtlsSurface(f.RightElevator, -0.1f, "Yg", true, false, 0);
    // Only the left aileron gets state 1 and a zero position; the right one keeps its normal
    // position and state.
    ecam.FltCtlsSurface(f.LeftAileron, 0.0f, "gB", false, true, 1).FltCtlsSurface(f.RightAileron, -0.05f, "gB", false, true, 0);
    ecam.FltCtlsSecondAileron(0, -0.05f, "gY").FltCtlsSecondAileron(1, -0.05f, "gY");
    ecam.FltCtlsTrim(-1.5f, "gY", 0).FltCtlsRudder(0.0f, 0.7f, 0.05f, "gBY", true);
    ecam.FltCtlsScalesOk(true, true, false, true).FltCtlsSpoiler(3, false, false).FltCtlsSpeedBrake("gYB");
}
} // namespace

void WriteA320CabPressPageData(GenericSimSharedMemory& record)
{
    // This must come before the valve call below, because it clears the page-data block and would
    // wipe those values.
    WriteCabPressPageData(record);
    // On this page the forward opening word holds the one valve's health.
    EcamSetters(record).CabPressValves(1, 1.0f, 0.35f, true, true);
}

void WriteA320CondPageData(GenericSimSharedMemory& record)
{
    // The page-data block isn't cleared here. WriteEcamState has already zeroed it; for any other
    // caller, fields not assigned below keep their previous content.
    SdA320CondView& cond = record.cockpit.SdPageData.A320Cond;
    cond.HotAirValveCode = 3;
    // The size includes the terminator, so ten bytes are copied for nine characters.
    std::memcpy(cond.ModeText, "ECON FLOW", sizeof("ECON FLOW"));
    cond.Fan1Normal = cond.Fan2Normal = 1;
    const float kZones[SdA320CondView::kZones] = {22.0f, 23.0f, 24.0f};
    for (int z = 0; z < SdA320CondView::kZones; ++z) {
        cond.ZoneTemperature[z] = kZones[z];
        // Duct temperatures come out as 18, 20 and 22, and the needles below as 45, 50 and 55.
        cond.DuctTemperature[z].Temperature = 18.0f + 2.0f * z;
        cond.Needle[z] = 45.0f + 5.0f * z;
    }
    cond.Celsius = 1;
    cond.FwdCargoShown = cond.AftCargoShown = 1;
    cond.AftExtraValveCode = 3;
    // The values are matched by position, so reordering the members of SdA320CargoZone would
    // change their meaning without an error wherever the types still fit. The final empty braces
    // zero the last member.
    cond.FwdCargo = SdA320CargoZone{15.0f, 40.0f, 12.0f, 1, 3, 0, {}};
    cond.AftCargo = SdA320CargoZone{17.0f, 55.0f, 14.0f, 3, 1, 0, {}};
}

void WriteEcamState(ScenarioRecord& record, EcamState state)
{
    GenericSimSharedMemory& r = *record.Get();
    CockpitBlock& c = r.cockpit;
    // Zeroing these four blocks stops a previous state from showing through; the rest of the
    // record is left alone.
    std::memset(static_cast<void*>(&c.EwdData), 0, sizeof(c.EwdData));
    std::memset(static_cast<void*>(&c.SdControl), 0, sizeof(c.SdControl));
    std::memset(static_cast<void*>(&c.SdPageData), 0, sizeof(c.SdPageData));
    // EcamMessages is an array, so sizeof covers all its message blocks and not just the first.
    std::memset(static_cast<void*>(c.EcamMessages), 0, sizeof(c.EcamMessages));
    WriteCruise(r);
    if (state == EcamState::EprCruise) {
        WriteEprCruise(r);
    }
    if (state == EcamState::ApuRunning) {
        EcamSetters(r).SdPage(kApuSdPage);
        WriteApuPageData(r);
    }
    // CbClear needs only the page number: the page data is still zero from the clear, which leaves
    // no breaker entries.
    if (state == EcamState::CbClear || state == EcamState::CbTripped) {
        EcamSetters(r).SdPage(kCbSdPage);
    }
    if (state == EcamState::CbTripped) {
        WriteCbPageData(r);
    }
    if (state == EcamState::DoorsClosed || state == EcamState::DoorsOpen) {
        EcamSetters(r).SdPage(kDoorsSdPage);
        WriteDoorsPageData(r);
    }
    if (state == EcamState::CruiseNormal || state == EcamState::CruiseEngineFault) {
        // This is page 20, not kCruiseSdPage, which is the page 5 set by the baseline.
        EcamSetters(r).SdPage(kCruiseSdPageNumber);
        WriteCruisePageData(r);
    }
    if (state == EcamState::CruiseEngineFault) {
        // The order of the two calls matters: value setters write their status as normal, so
        // CruiseEngine after CruiseStatus would undo the fault. Engine 1 here is the second
        // engine, whose oil drops from 17.0 to 2.5 quarts and whose N1 vibration rises from 0.9 to
        // 6.2.
        EcamSetters(r).CruiseEngine(1, 1790.0f, 2.5f, 6.2f, 1.1f, 1.3f).CruiseStatus(1, 4, 4);
        EcamSetters(r).CruiseModes(true, 1).CruiseCabin(1830.0f, -4.0f, 55160.0f, 120.0f, true);
    }
    if (state == EcamState::CabPressAuto || state == EcamState::CabPressManual) {
        EcamSetters(r).SdPage(kCabPressSdPage);
        WriteCabPressPageData(r);
    }
    if (state == EcamState::BleedRunning || state == EcamState::BleedFault) {
        EcamSetters(r).SdPage(kBleedSdPage);
        WriteBleedPageData(r);
    }
    if (state == EcamState::BleedFault) {
        const float pack1[4] = {0.3f, 70.0f, 30.0f, 90.0f};
        EcamSetters ecam(r);
        // Side 0 loses its supply, with pressure down to 20000 Pa, about 3 psi, and marked
        // abnormal. The next line makes side 1 too hot at 260 degrees with normal pressure. Side
        // 1's engine and pack values stay as WriteBleedPageData left them.
        ecam.BleedEngine(0, false, 2, 2).BleedBox(0, 40.0f, 20000.0f, true, false).BleedPack(0, 2, pack1);
        ecam.BleedBox(1, 260.0f, 275800.0f, false, true).BleedCentre(true, 2, 3, true, 1).BleedAntiIce(true, true);
    }
    if (state == EcamState::CondRunning || state == EcamState::CondFault) {
        EcamSetters(r).SdPage(kCondSdPage);
        WriteCondPageData(r);
    }
    if (state == EcamState::CondFault) {
        EcamSetters(r).CondSupply(true, false, true, false, false).CondValves(1, 2, 1, false, true);
    }
    // The two forms share their data and differ in page number, so they are told apart once here.
    const bool a330FltCtls = state == EcamState::FltCtlsA330Normal || state == EcamState::FltCtlsA330Fault;
    const bool a320FltCtls = state == EcamState::FltCtlsA320Normal || state == EcamState::FltCtlsA320Fault;
    if (a330FltCtls || a320FltCtls) {
        EcamSetters(r).SdPage(a330FltCtls ? kFltCtlsA330SdPage : kFltCtlsA320SdPage);
        WriteFltCtlsPageData(r);
    }
    if (state == EcamState::FltCtlsA330Fault) {
        WriteFltCtlsFault(r);
        // Indexes 1 and 3 are false, which are PRIM 2 and SEC 1 on this form. On the A320 form
        // below SEC 1 comes at index 2, after two ELACs and not three PRIMs.
        EcamSetters(r).FltCtlsComputers({true, false, true, false, true});
    }
    if (state == EcamState::FltCtlsA320Fault) {
        WriteFltCtlsFault(r);
        EcamSetters(r).FltCtlsComputers({true, false, false, true, true});
    }
    if (state == EcamState::StatusNormal || state == EcamState::StatusHydGreen || state == EcamState::StatusDualHyd ||
        state == EcamState::StatusOverflow) {
        EcamSetters(r).SdPage(kStatusSdPage);
        // The page-data block holds one STATUS record at a time, so this leaves the INOP SYS
        // column in it. The left column takes a separate WriteStatusRecord call with kind 1.
        WriteStatusRecord(r.cockpit.SdPageData, state, SdStatusView::kInopKind);
    }
    if (state == EcamState::CabPressManual) {
        // Replaces the automatic values written earlier for this state: mode 0, pack 2 off, and
        // control moved from the faulted system 1 to system 2.
        EcamSetters(r).CabPressValves(0, 0.6f, 0.7f, true, false).CabPressSystems(false, true, true, false);
        EcamSetters(r).CabPressGauges(55160.0f, -2.0f, 1830.0f, 120.0f, true);
    }
    if (state == EcamState::A320CabPressAuto || state == EcamState::A320CabPressManual) {
        EcamSetters(r).SdPage(kA320CabPressSdPage);
        WriteA320CabPressPageData(r);
    }
    if (state == EcamState::A320CabPressManual) {
        // A forward opening of 0.0 marks the single outflow valve as abnormal, where the automatic
        // state has 1.0. The gauges are not rewritten and keep the automatic state's values.
        EcamSetters(r).CabPressValves(0, 0.0f, 0.7f, true, false).CabPressSystems(false, true, true, false);
    }
    if (state == EcamState::A320CondCargo || state == EcamState::A320CondNoCargo) {
        EcamSetters(r).SdPage(kA320CondSdPage);
        WriteA320CondPageData(r);
    }
    if (state == EcamState::A320CondNoCargo) {
        SdA320CondView& cond = r.cockpit.SdPageData.A320Cond;
        // Only the shown flags are dropped; the cargo zones' figures stay in the record.
        cond.FwdCargoShown = cond.AftCargoShown = 0;
        cond.HotAirValveCode = 4;
        cond.Fan2Normal = 0;
        cond.Celsius = 0;
    }
    // Called for every state without a test here: each function gets the state and decides for
    // itself what to write.
    WriteA320SystemPageState(r, state);
    WriteA320FuelState(r, state);
    WriteA320EwdState(r, state);
    WriteSystemPageState(r, state);
    WriteA320StandAlonePageState(r, state);
    if (state == EcamState::DoorsOpen) {
        // Changes the data that WriteDoorsPageData wrote earlier for this state, so the other
        // doors remain closed and armed. The cabin descends at 6 m/s, about 1180 ft/min, and the
        // oxygen pressure of 2900000 Pa is about 420 psi.
        EcamSetters(r).Door(3, true, true).Door(6, true, false).DoorsCabinVs(-6.0, false).CrewOxygen(2900000.0f, 4, true);
    }
}

// Returns string literals, so the caller must not free them.
const char* EcamStateName(EcamState state)
{
    // There is no default case, which lets compilers that check enum switches warn when a new
    // state has no name. The "?" below is reached only by a value outside the enumerators, such as
    // a cast integer.
    switch (state) {
    case EcamState::Cruise: return "Cruise";
    case EcamState::EprCruise: return "EprCruise";
    case EcamState::ApuRunning: return "ApuRunning";
    case EcamState::CbClear: return "CbClear";
    case EcamState::CbTripped: return "CbTripped";
    case EcamState::DoorsClosed: return "DoorsClosed";
    case EcamState::DoorsOpen: return "DoorsOpen";
    case EcamState::CruiseNormal: return "CruiseNormal";
    case EcamState::CruiseEngineFault: return "CruiseEngineFault";
    case EcamState::CabPressAuto: return "CabPressAuto";
    case EcamState::CabPressManual: return "CabPressManual";
    case EcamState::BleedRunning: return "BleedRunning";
    case EcamState::BleedFault: return "BleedFault";
    case EcamState::CondRunning: return "CondRunning";
    case EcamState::CondFault: return "CondFault";
    case EcamState::FltCtlsA330Normal: return "FltCtlsA330Normal";
    case EcamState::FltCtlsA330Fault: return "FltCtlsA330Fault";
    case EcamState::FltCtlsA320Normal: return "FltCtlsA320Normal";
    case EcamState::FltCtlsA320Fault: return "FltCtlsA320Fault";
    case EcamState::A320CabPressAuto: return "A320CabPressAuto";
    case EcamState::A320CabPressManual: return "A320CabPressManual";
    case EcamState::A320CondCargo: return "A320CondCargo";
    case EcamState::A320CondNoCargo: return "A320CondNoCargo";
    case EcamState::A320EngineRunning: return "A320EngineRunning";
    case EcamState::A320EngineStarting: return "A320EngineStarting";
    case EcamState::A320CruiseGauge: return "A320CruiseGauge";
    case EcamState::A320CruiseArrow: return "A320CruiseArrow";
    case EcamState::A320BleedCrossApu: return "A320BleedCrossApu";
    case EcamState::StatusNormal: return "StatusNormal";
    case EcamState::StatusHydGreen: return "StatusHydGreen";
    case EcamState::StatusDualHyd: return "StatusDualHyd";
    case EcamState::StatusOverflow: return "StatusOverflow";
    case EcamState::A320EwdTakeOff: return "A320EwdTakeOff";
    case EcamState::A320EwdClimb: return "A320EwdClimb";
    case EcamState::A320EwdApproachIdle: return "A320EwdApproachIdle";
    case EcamState::A320EwdAlphaFloor: return "A320EwdAlphaFloor";
    case EcamState::ElecAcNormal: return "ElecAcNormal";
    case EcamState::ElecAcExternalShed: return "ElecAcExternalShed";
    case EcamState::ElecDcNormal: return "ElecDcNormal";
    case EcamState::ElecDcFault: return "ElecDcFault";
    case EcamState::EngineRunning: return "EngineRunning";
    case EcamState::EngineStarting: return "EngineStarting";
    case EcamState::HydNormal: return "HydNormal";
    case EcamState::HydFault: return "HydFault";
    case EcamState::WheelNormal: return "WheelNormal";
    case EcamState::WheelFault: return "WheelFault";
    case EcamState::FuelCrossfeed: return "FuelCrossfeed";
    case EcamState::FuelTransfer: return "FuelTransfer";
    case EcamState::A320FuelNormal: return "A320FuelNormal";
    case EcamState::A320FuelTransfer: return "A320FuelTransfer";
    case EcamState::A321FuelFlow: return "A321FuelFlow";
    case EcamState::A320HydNormal: return "A320HydNormal";
    case EcamState::A320HydPtuRat: return "A320HydPtuRat";
    case EcamState::A320DoorsA320: return "A320DoorsA320";
    case EcamState::A320DoorsA321: return "A320DoorsA321";
    case EcamState::A320DoorsA319: return "A320DoorsA319";
    case EcamState::A320WheelArmed: return "A320WheelArmed";
    case EcamState::A320WheelBraking: return "A320WheelBraking";
    case EcamState::A320ElecNormal: return "A320ElecNormal";
    case EcamState::A320ElecExternal: return "A320ElecExternal";
    case EcamState::A320ElecEmerGen: return "A320ElecEmerGen";
    }
    return "?";
}
