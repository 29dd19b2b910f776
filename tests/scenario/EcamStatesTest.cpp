/*
 * Writes the scripted ECAM states into a scenario record and checks the page number, the page
 * data, the unit bits and the message lines they leave there. The tests write state after state
 * into the same record, so they also show that one state does not leak into the next. Before many
 * of the writes the page data is filled with 0xFF, which makes a block that was not cleared stand
 * out. References into the record are taken once and read again after later writes.
 */
#include "scenario/EcamStates.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(EcamStates, EachStateClearsTheEcamBlocksAndPowersBothUnits)
{
    ScenarioRecord record;
    CockpitBlock& c = record.Get()->cockpit;
    // With 0xFF everywhere, a zero found after the write proves that the state cleared the field;
    // a fresh record could have held that zero already.
    std::memset(static_cast<void*>(&c.SdPageData), 0xFF, sizeof(c.SdPageData));
    std::memset(static_cast<void*>(c.EcamMessages), 0xFF, sizeof(c.EcamMessages));
    WriteEcamState(record, EcamState::Cruise);
    EXPECT_EQ(c.SdControl.Page.SdPageNumber, kCruiseSdPage);
    EXPECT_EQ(c.SdPageData.Bytes[0], 0);
    EXPECT_EQ(c.EcamMessages[0].Overflow, 0);
    EXPECT_EQ(c.EcamMessages[0].StatusReminder, 1);
    for (const DisplayBlockHeader* h : {&c.EwdData.Header, &c.SdControl.Header}) {
        // 0x30 covers the bits of both units, 0x10 and 0x20. Masking first leaves the other bits
        // free to hold anything.
        EXPECT_EQ(h->PowerBits & 0x30, 0x30);
        EXPECT_EQ(h->ValidBits & 0x30, 0x30);
        EXPECT_EQ(h->OnBits & 0x30, 0x30);
    }
    for (int column = 0; column < 2; ++column) {
        for (const EcamLineRecord& line : c.EcamMessages[column].LineSlot) {
            EXPECT_NE(line.Text[0], '\0');
            // The search stays within the field, so a text without a terminating zero is reported
            // instead of being read past its end. The string comparison further down relies on
            // that zero.
            EXPECT_NE(std::memchr(line.Text, '\0', sizeof(line.Text)), nullptr);
        }
    }
    EXPECT_STREQ(c.EcamMessages[0].LineSlot[1].Text, "~1-PTU...........AUTO");
    EXPECT_EQ(c.EwdData.EwdEngineMode, 1u);
    EXPECT_FLOAT_EQ(c.EwdData.EwdN1[1].Value, 84.6f);
    EXPECT_FLOAT_EQ(c.SdControl.StandardArea.SdGrossWeight, 61500.0f);

    // Written over the cruise state on purpose: the APU page has to replace it in the same record.
    WriteEcamState(record, EcamState::ApuRunning);
    const SdApuView& apu = c.SdPageData.Apu;
    EXPECT_EQ(c.SdControl.Page.SdPageNumber, kApuSdPage);
    EXPECT_GT(apu.ApuN1, 95.0f);
    // The AND gives 1 only if the lowest bit is set in all three flags, so one flag at 0 fails the
    // check.
    EXPECT_EQ(apu.GenBoxActive & apu.GenSwitchOn & apu.GenLineFlag, 1);
    EXPECT_EQ(apu.BleedValveOpen, 1);
    EXPECT_EQ(apu.FlapOpen, 1);
    // The OR gives 0 only if both warnings are 0.
    EXPECT_EQ(apu.FuelLowPressure | apu.LowOilLevel, 0);
    EXPECT_STREQ(EcamStateName(EcamState::ApuRunning), "ApuRunning");
}

TEST(EcamStates, EachPageStateSelectsItsPageOverAFreshBlock)
{
    ScenarioRecord record;
    CockpitBlock& c = record.Get()->cockpit;
    // A row pairs a state with the page it has to select and the name EcamStateName has to return.
    // Several states share a page, such as the normal and the fault form of one system, so the
    // name is what tells the rows apart in a failure message. A new state needs a row here to be
    // covered by the loop.
    const struct {
        EcamState state;
        uint32_t page;
        const char* name;
    } kCases[] = {
        {EcamState::CabPressAuto, kCabPressSdPage, "CabPressAuto"},
        {EcamState::CabPressManual, kCabPressSdPage, "CabPressManual"},
        {EcamState::CbClear, kCbSdPage, "CbClear"},
        {EcamState::CbTripped, kCbSdPage, "CbTripped"},
        {EcamState::DoorsClosed, kDoorsSdPage, "DoorsClosed"},
        {EcamState::DoorsOpen, kDoorsSdPage, "DoorsOpen"},
        {EcamState::CruiseNormal, kCruiseSdPageNumber, "CruiseNormal"},
        {EcamState::CruiseEngineFault, kCruiseSdPageNumber, "CruiseEngineFault"},
        {EcamState::BleedRunning, kBleedSdPage, "BleedRunning"},
        {EcamState::BleedFault, kBleedSdPage, "BleedFault"},
        {EcamState::CondRunning, kCondSdPage, "CondRunning"},
        {EcamState::CondFault, kCondSdPage, "CondFault"},
        {EcamState::FltCtlsA330Normal, kFltCtlsA330SdPage, "FltCtlsA330Normal"},
        {EcamState::FltCtlsA330Fault, kFltCtlsA330SdPage, "FltCtlsA330Fault"},
        {EcamState::FltCtlsA320Normal, kFltCtlsA320SdPage, "FltCtlsA320Normal"},
        {EcamState::FltCtlsA320Fault, kFltCtlsA320SdPage, "FltCtlsA320Fault"},
        {EcamState::A320CabPressAuto, kA320CabPressSdPage, "A320CabPressAuto"},
        {EcamState::A320CabPressManual, kA320CabPressSdPage, "A320CabPressManual"},
        {EcamState::A320CondCargo, kA320CondSdPage, "A320CondCargo"},
        {EcamState::A320CondNoCargo, kA320CondSdPage, "A320CondNoCargo"},
        {EcamState::A320EngineRunning, kA320EngineSdPage, "A320EngineRunning"},
        {EcamState::A320EngineStarting, kA320EngineSdPage, "A320EngineStarting"},
        {EcamState::A320CruiseGauge, kA320CruiseSdPage, "A320CruiseGauge"},
        {EcamState::A320CruiseArrow, kA320CruiseSdPage, "A320CruiseArrow"},
        {EcamState::A320BleedCrossApu, kA320BleedSdPage, "A320BleedCrossApu"},
        {EcamState::ElecAcNormal, kElecAcSdPage, "ElecAcNormal"},
        {EcamState::ElecAcExternalShed, kElecAcSdPage, "ElecAcExternalShed"},
        {EcamState::ElecDcNormal, kElecDcSdPage, "ElecDcNormal"},
        {EcamState::ElecDcFault, kElecDcSdPage, "ElecDcFault"},
        {EcamState::EngineRunning, kEngineSdPage, "EngineRunning"},
        {EcamState::EngineStarting, kEngineSdPage, "EngineStarting"},
        {EcamState::HydNormal, kHydSdPage, "HydNormal"},
        {EcamState::HydFault, kHydSdPage, "HydFault"},
        {EcamState::WheelNormal, kWheelSdPage, "WheelNormal"},
        {EcamState::WheelFault, kWheelSdPage, "WheelFault"},
        {EcamState::FuelCrossfeed, kFuelSdPage, "FuelCrossfeed"},
        {EcamState::FuelTransfer, kFuelSdPage, "FuelTransfer"},
        {EcamState::A320FuelNormal, kA320FuelSdPage, "A320FuelNormal"},
        {EcamState::A320FuelTransfer, kA320FuelSdPage, "A320FuelTransfer"},
        {EcamState::A321FuelFlow, kA320FuelSdPage, "A321FuelFlow"},
        {EcamState::A320HydNormal, kA320HydSdPage, "A320HydNormal"},
        {EcamState::A320HydPtuRat, kA320HydSdPage, "A320HydPtuRat"},
        {EcamState::A320DoorsA320, kA320DoorsSdPage, "A320DoorsA320"},
        {EcamState::A320DoorsA321, kA320DoorsSdPage, "A320DoorsA321"},
        {EcamState::A320DoorsA319, kA320DoorsSdPage, "A320DoorsA319"},
        {EcamState::A320WheelArmed, kA320WheelSdPage, "A320WheelArmed"},
        {EcamState::A320WheelBraking, kA320WheelSdPage, "A320WheelBraking"},
        {EcamState::A320ElecNormal, kA320ElecSdPage, "A320ElecNormal"},
        {EcamState::A320ElecExternal, kA320ElecSdPage, "A320ElecExternal"},
        {EcamState::A320ElecEmerGen, kA320ElecSdPage, "A320ElecEmerGen"},
    };
    for (const auto& k : kCases) {
        // Refilled for each row, since the state before it has already cleared the block and would
        // hide a state that fails to do so.
        std::memset(static_cast<void*>(&c.SdPageData), 0xFF, sizeof(c.SdPageData));
        WriteEcamState(record, k.state);
        EXPECT_EQ(c.SdControl.Page.SdPageNumber, k.page) << k.name;
        EXPECT_STREQ(EcamStateName(k.state), k.name);
        // The last byte of the block shows that clearing reaches its end, past the fields that the
        // page itself fills. A page whose data used this byte for a nonzero value would break the
        // check.
        EXPECT_EQ(c.SdPageData.Bytes[SdPageDataBlock::kSize - 1], 0) << k.name;
    }
    WriteEcamState(record, EcamState::CbClear);
    EXPECT_EQ(c.SdPageData.Cb.Entries[0].Name[0], '\0');
    WriteEcamState(record, EcamState::CbTripped);
    EXPECT_STREQ(c.SdPageData.Cb.Entries[3].Name, "HYD...Y ELEC PUMP");
    // Entry 2 is empty although entry 3 has a name: the tripped breaker sits at its own index, and
    // the list is not packed from the start.
    EXPECT_EQ(c.SdPageData.Cb.Entries[2].Name[0], '\0');
    WriteEcamState(record, EcamState::DoorsOpen);
    EXPECT_EQ(c.SdPageData.Doors.DoorOpen[3], 1);
    // Door 3 is open while door 0 stays closed, so the state opens chosen doors and does not set
    // the whole array.
    EXPECT_EQ(c.SdPageData.Doors.DoorOpen[0], 0);
    WriteEcamState(record, EcamState::CruiseEngineFault);
    EXPECT_EQ(c.SdPageData.Cruise.Oil2.Status, 4);
    EXPECT_EQ(c.SdPageData.Cruise.VsArrowMode, 1u);
}

// A running engine's oil pressure reads above the A330 ENGINE page's red low-pressure band, which
// covers 0 to 69 psi (50 of the dial's 180 degrees for 250 psi); the page takes bar.
TEST(EcamStates, RunningEnginesShowTheirOilPressureAboveTheLowPressureBand)
{
    constexpr float kPsiPerBar = 14.503996f;
    // Works out to 250 * 50 / 180 = 69.4 psi, or about 4.8 bar. The pressures below are converted
    // from bar to psi before they are compared with it.
    constexpr float kBandTopPsi = 250.0f * 50.0f / 180.0f;
    ScenarioRecord record;
    // Taken before the first state is written; the later checks rely on the states being written
    // in place in this record.
    const SdEngineView& eng = record.Get()->cockpit.SdPageData.Engine;
    WriteEcamState(record, EcamState::EngineRunning);
    for (int e = 0; e < 2; ++e) {
        // A pressure of 5 bar would be 72.5 psi and pass, while 4.5 bar would be 65.3 psi and fall
        // inside the band.
        EXPECT_GT(eng.Oils[e].Pressure.Value * kPsiPerBar, kBandTopPsi) << e;
        EXPECT_EQ(eng.Oils[e].Pressure.Status, 0) << e;
    }
    // Starting, engine 2's pressure is still low, amber in the band; engine 1 runs.
    WriteEcamState(record, EcamState::EngineStarting);
    // Index 0 is engine 1 and index 1 is engine 2, so the same page has to show one pressure on
    // either side of the band's top.
    EXPECT_GT(eng.Oils[0].Pressure.Value * kPsiPerBar, kBandTopPsi);
    EXPECT_LT(eng.Oils[1].Pressure.Value * kPsiPerBar, kBandTopPsi);
}

} // namespace
