// The feeder's ECAM host mode: the key tables of both fits, the answer to a page request and the
// requests it leaves alone.
#include "scenario/EcamHostMode.h"
#include "scenario/EcamStates.h"
#include "scenario/ScenarioRecord.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Plays the panel's side of the exchange: a test writes PageRequest, polls the host, then reads
// the host's reply fields here and the page number and page data in the shared cockpit block. The
// heap record belongs to the fixture, so a test starts with a fresh one, but hosts built within
// one test share it.
class EcamHostModeTest : public ::testing::Test {
protected:
    void Request(int32_t id) { heap->a320Cockpit.EcamControlPanelA320.PageRequest = id; }
    int16_t HostPage() { return heap->a320Cockpit.EcamControlPanelInputsA320.HostPage; }
    int16_t LitKey() { return heap->a320Cockpit.EcamControlPanelInputsA320.LitButton; }

    HeapSimRecord heap;
};

TEST(EcamHostModeTables, EachFitMapsThePageKeys)
{
    using Fit = EcamHostMode::Fit;
    // A row holds a key id, the page expected in the A330 fit and the page expected in the A320
    // fit. Key 2 gives page 6 in the first and 30 in the second, while keys 8 and 15 give the same
    // page in both. A page of 0 means that the id names no key, as for 0, 1, 13, 14, 16 to 18, -1
    // and 99.
    const struct {
        int32_t id;
        uint32_t a330, a320;
    } kKeys[] = {{2, 6, 30},  {3, 7, 29},   {4, 8, 31},   {5, 9, 21},   {6, 11, 23},  {7, 18, 22}, {8, 13, 13},
                 {9, 14, 24}, {10, 15, 25}, {11, 16, 26}, {12, 17, 27}, {15, 19, 19}, {0, 0, 0},   {1, 0, 0},
                 {13, 0, 0},  {14, 0, 0},   {16, 0, 0},   {17, 0, 0},   {18, 0, 0},   {-1, 0, 0},  {99, 0, 0}};
    for (const auto& k : kKeys) {
        EXPECT_EQ(EcamHostMode::PageOfKey(Fit::A330, k.id), k.a330) << k.id;
        EXPECT_EQ(EcamHostMode::PageOfKey(Fit::A320, k.id), k.a320) << k.id;
    }
    // Starts as the other fit, so that reading A320 afterwards proves that FitFromName wrote its
    // result.
    Fit fit = Fit::A330;
    EXPECT_TRUE(EcamHostMode::FitFromName("a320", fit));
    EXPECT_EQ(fit, Fit::A320);
    // An unknown or null name returns false and has to leave the caller's fit as it was, which the
    // last check confirms.
    EXPECT_FALSE(EcamHostMode::FitFromName("A340", fit));
    EXPECT_FALSE(EcamHostMode::FitFromName(nullptr, fit));
    EXPECT_EQ(fit, Fit::A320);
}

TEST_F(EcamHostModeTest, ABleedKeyShowsTheBleedPageAndLightsTheKey)
{
    EcamHostMode host(EcamHostMode::Fit::A330);
    // A request of -1 means that no key is asked for: the poll answers None, where other ids
    // without a page are refused.
    Request(-1);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::None);
    Request(3);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kBleedSdPage);
    EXPECT_EQ(HostPage(), 3);
    EXPECT_EQ(LitKey(), 3);
    EXPECT_EQ(heap->cockpit.SdPageData.Bleed.Eng1BleedAvailable, 1);
    // The same request again is not answered twice.
    heap->cockpit.SdControl.Page.SdPageNumber = 0;
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::None);
    // The page number was set to 0 by hand, so a second answer would show here as kBleedSdPage
    // coming back.
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, 0u);
    // The panel withdraws it; the next key is answered.
    Request(-1);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::None);
    Request(9);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kCondSdPage);
    EXPECT_EQ(heap->cockpit.SdPageData.Cond.HotAirValve1Code, 1);
    // The bleed field held 1 while its page was up. Reading 0 now shows that a change of page
    // leaves no data of the earlier page behind.
    EXPECT_EQ(heap->cockpit.SdPageData.Bleed.Eng1BleedAvailable, 0);
}

TEST_F(EcamHostModeTest, TheOtherFitAnswersWithItsOwnPages)
{
    EcamHostMode host(EcamHostMode::Fit::A320);
    // No -1 comes first here: a new host answers a key that is already waiting at its first poll.
    // Key 4 is page 31 in this fit and page 8 in the A330 fit.
    Request(4);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, 31u);
}

TEST_F(EcamHostModeTest, TheFlightControlKeyShowsEachFitsFormWithItsData)
{
    for (const auto fit : {EcamHostMode::Fit::A330, EcamHostMode::Fit::A320}) {
        EcamHostMode host(fit);
        // Both passes use one heap, so the second begins with key 12 still in the request field.
        // Polling -1 first puts the new host in the state of no request before the key is pressed.
        Request(-1);
        host.Poll(*heap.Get());
        Request(12);
        EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
        const uint32_t expected = fit == EcamHostMode::Fit::A330 ? kFltCtlsA330SdPage : kFltCtlsA320SdPage;
        EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, expected);
        EXPECT_EQ(heap->cockpit.SdPageData.FltCtls.RudderOk, 1);
        EXPECT_EQ(heap->cockpit.SdPageData.FltCtls.Spoilers[0].Available, 1);
    }
}

TEST_F(EcamHostModeTest, TheA320PressAndCondKeysBringTheirPagesData)
{
    EcamHostMode host(EcamHostMode::Fit::A320);
    Request(4);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kA320CabPressSdPage);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Press.OutflowNormal, 1.0f);
    // Key 9 follows key 4 without a -1 between them: a changed id is enough to count as a new
    // request.
    Request(9);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kA320CondSdPage);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Cond.HotAirValveCode, 3);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Cond.FwdCargoShown, 1);
}

TEST_F(EcamHostModeTest, TheA320FuelKeyBringsTheA320BodysData)
{
    EcamHostMode host(EcamHostMode::Fit::A320);
    Request(7);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kA320FuelSdPage);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Fuel.UnitsKg, 1);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Fuel.A321Layout, 0);
    EXPECT_EQ(LitKey(), 7);
}

TEST_F(EcamHostModeTest, TheA320EngineAndBleedKeysAndTheCruisePageBringTheirData)
{
    EcamHostMode host(EcamHostMode::Fit::A320);
    Request(2);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kA320EngineSdPage);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Eng.Oil1Quantity.Value, 13.5f);
    EXPECT_EQ(HostPage(), 2);
    EXPECT_EQ(LitKey(), 2);
    Request(3);
    EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, kA320BleedSdPage);
    EXPECT_EQ(heap->cockpit.SdPageData.A320Bleed.Eng1BleedAvailable, 1);
    // CRUISE has no key: the feeder shows it by its page number.
    EcamHostMode::ShowPage(*heap.Get(), kA320CruiseSdPage, false);
    // ShowPage needs no host object and fills in the page data along with the page, so a page
    // outside the key table still comes with its content.
    EXPECT_EQ(heap->cockpit.SdPageData.A320Crz.CockpitTemperature, 22.0f);
}

TEST_F(EcamHostModeTest, TheA320HydDoorWheelAndElecKeysBringTheirData)
{
    EcamHostMode host(EcamHostMode::Fit::A320);
    // A reference into the live record, so the row checks below read what the latest poll wrote.
    const SdPageDataBlock& data = heap->cockpit.SdPageData;
    const struct {
        int32_t id;
        uint32_t page;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing. A check therefore works from the page data it is handed.
        bool (*hasData)(const SdPageDataBlock& data);
    } kKeys[] = {
        {6, kA320HydSdPage, [](const SdPageDataBlock& d) { return d.A320Hyd.Systems[0].Pressure > 200.0f; }},
        {10, kA320DoorsSdPage, [](const SdPageDataBlock& d) { return d.A320Doors.AircraftType == 13; }},
        {11, kA320WheelSdPage, [](const SdPageDataBlock& d) { return d.A320Wheel.GearChannel1Valid == 1; }},
        {5, kA320ElecSdPage, [](const SdPageDataBlock& d) { return d.A320Elec.Generators[0].Voltage == 115.0f; }},
    };
    for (const auto& k : kKeys) {
        Request(k.id);
        EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered) << k.id;
        EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, k.page) << k.id;
        EXPECT_TRUE(k.hasData(data)) << k.id;
        EXPECT_EQ(LitKey(), k.id);
    }
}

// Every page the A320-family keys reach shows the moment of the rest of the stand-in deck: the
// take-off roll at Heathrow in the A320EwdTakeOff E/WD's engines and fuel. Each row checks the
// fields that would give another moment away (cruise, the approach, the gate).
TEST_F(EcamHostModeTest, EveryA320PageKeyShowsTheTakeOffRoll)
{
    // The E/WD state goes into a record of its own, so the reference values for fuel do not come
    // from the heap that the host writes to.
    ScenarioRecord ewdState;
    WriteEcamState(ewdState, EcamState::A320EwdTakeOff);
    const EwdDataBlock& ewd = ewdState.Get()->cockpit.EwdData;
    // Static because the lambdas in the table must stay free of captures to convert to function
    // pointers, and a static local can be used without one. The values are assigned below instead
    // of initialised here, so a repeated run of the test takes them afresh.
    static float fob;
    static float flowKgPerMin;
    fob = ewd.EwdFuelOnBoard.Value;
    // Adds the two engines' hourly flows and converts them to a flow per minute: 3000 kg/h from
    // each would give 6000 / 60 = 100 kg/min.
    flowKgPerMin = (ewd.EwdFuelFlow[0].Value + ewd.EwdFuelFlow[1].Value) / 60.0f;
    // With zero reference values an empty FUEL page could pass the comparisons in its row, so the
    // test stops here if either is missing.
    ASSERT_GT(fob, 0.0f);
    ASSERT_GT(flowKgPerMin, 0.0f);

    EcamHostMode host(EcamHostMode::Fit::A320, true);
    const SdPageDataBlock& data = heap->cockpit.SdPageData;
    const struct {
        int32_t id;
        const char* moment;
        bool (*shown)(const SdPageDataBlock& d);
    } kKeys[] = {
        // Engine start to the runway is a few minutes of taxi at about 5 kg/min an engine (a CFM56
        // at ground idle burns some 300 kg/h): well under 200 kg, where a cruise shows tonnes.
        {2, "ENG: fuel used of a taxi",
         [](const SdPageDataBlock& d) {
             // At 5 kg/min a taxi of 20 minutes uses 100 kg an engine, half of the limit.
             return d.A320Eng.FuelUsed[0].Value < 200.0f && d.A320Eng.FuelUsed[1].Value < 200.0f;
         }},
        // Take-off with the engine bleeds feeding the packs, the APU bleed and the crossbleed shut,
        // no wing anti-ice. Position code 1 is in line (open), 2 across (closed).
        {3, "BLEED: engine bleeds open, APU bleed closed",
         [](const SdPageDataBlock& d) {
             const SdA320BleedView& b = d.A320Bleed;
             return b.Eng1UpperValveCode == 1 && b.Eng2UpperValveCode == 1 && b.Eng1LowerValveCode == 1 &&
                    b.Eng2LowerValveCode == 1 && b.ApuBleedValveCode == 2 && b.CrossBleedValveCode == 2 &&
                    b.WingAntiIce1 == 0 && b.Pack1ValveCode == 1 && b.Pack2ValveCode == 1;
         }},
        // The cabin at Heathrow's 83 ft (25.3 m) and at most the 0.1 PSI (690 Pa) of the
        // pre-pressurisation on the take-off roll; the cruise cabin is at 6000 ft and 8 PSI.
        {4, "PRESS: cabin at the field",
         [](const SdPageDataBlock& d) {
             // The altitude is in metres and passes between 10.3 and 40.3; a cruise cabin at 6000
             // ft would read about 1829. The pressure limit of 700 Pa leaves a little room above
             // the 690 Pa of 0.1 PSI, while 8 PSI is about 55,000 Pa.
             return std::fabs(d.CabPress.CabinAltitude.Value - 25.3f) < 15.0f &&
                    d.CabPress.CabinDeltaP.Value <= 700.0f && d.CabPress.CabinVs.Value == 0.0f;
         }},
        // Both engine generators on line with a load, the APU generator not running.
        {5, "ELEC: GEN 1 and GEN 2 on line",
         [](const SdPageDataBlock& d) {
             const SdA320ElecView& e = d.A320Elec;
             // Both low bits have to be set and bit 0x0008 clear, with other bits ignored: 0x0003
             // passes, 0x0001 lacks a generator and 0x000B has the APU generator connected.
             return (e.AcConnections & 0x0003) == 0x0003 && (e.AcConnections & 0x0008) == 0 &&
                    e.Generators[0].Load > 0.0f && e.Generators[1].Load > 0.0f && e.Generators[2].Voltage == 0.0f;
         }},
        {6, "HYD: three systems at 3000 PSI",
         [](const SdPageDataBlock& d) {
             // 3000 PSI is about 207 bar, just above the floor of 200 that the three systems have
             // to pass.
             return d.A320Hyd.Systems[0].Pressure > 200.0f && d.A320Hyd.Systems[1].Pressure > 200.0f &&
                    d.A320Hyd.Systems[2].Pressure > 200.0f;
         }},
        {7, "FUEL: the E/WD's fuel on board and flow, the APU feed shut",
         [](const SdPageDataBlock& d) {
             const A320FuelPageData& f = d.A320Fuel;
             float tanks = 0.0f;
             for (const SdStatusValue& q : f.Quantity) {
                 tanks += q.Value;
             }
             // The fuel on board has to equal the E/WD's value exactly. The tank quantities are
             // added up as floats, so their sum may be off by less than 1, and the flow per minute
             // by less than 0.5.
             return f.Fob.Value == fob && std::fabs(tanks - fob) < 1.0f &&
                    std::fabs(f.TotalFuelFlow.Value - flowKgPerMin) < 0.5f && f.ApuFeed == 0 &&
                    f.FuelUsed1.Value < 200.0f;
         }},
        {8, "APU: shut down", [](const SdPageDataBlock& d) { return d.Apu.ApuN1 == 0.0f && d.Apu.FlapOpen == 0; }},
        {9, "COND: the packs' hot air open", [](const SdPageDataBlock& d) { return d.A320Cond.HotAirValveCode == 3; }},
        {10, "DOOR: every door closed",
         [](const SdPageDataBlock& d) {
             for (uint8_t open : d.A320Doors.DoorOpen) {
                 // A single door marked open fails the row.
                 if (open != 0) {
                     return false;
                 }
             }
             return d.A320Doors.AircraftType == 13;
         }},
        // Take-off: autobrake MAX armed, the brakes released (no release bars of a braking
        // wheel) and below 150 C, the limit for a take-off.
        {11, "WHEEL: autobrake MAX armed, brakes released and cool",
         [](const SdPageDataBlock& d) {
             const SdA320WheelView& w = d.A320Wheel;
             for (const WheelBrakeRecord& b : w.Brakes) {
                 // The lower bound of 15 catches a wheel record left at zero, which would
                 // otherwise pass as released and cool.
                 if (b.Release != 0 || b.BrakeTemperature >= 150.0f || b.BrakeTemperature < 15.0f) {
                     return false;
                 }
             }
             return w.AutoBrakeMode == 2 && w.AutoBrakeState == 1 && w.GearChannel1Valid == 1;
         }},
    };
    for (const auto& k : kKeys) {
        // Withdrawing the last key before the next one makes each row a press of its own,
        // independent of the row before.
        Request(-1);
        host.Poll(*heap.Get());
        Request(k.id);
        // Stops at the first key that gets no answer, because the checks after it would read the
        // data of the page shown before.
        ASSERT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered) << k.moment;
        EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, EcamHostMode::PageOfKey(EcamHostMode::Fit::A320, k.id));
        EXPECT_TRUE(k.shown(data)) << k.moment;
    }
}

TEST_F(EcamHostModeTest, TheA330SystemKeysBringTheirPagesData)
{
    EcamHostMode host(EcamHostMode::Fit::A330);
    const SdPageDataBlock& data = heap->cockpit.SdPageData;
    // A row names a key, the page it leads to in the A330 fit and a field that the page's data has
    // to set to a value other than zero, so a page number without data fails.
    const struct {
        int32_t id;
        uint32_t page;
        bool (*hasData)(const SdPageDataBlock& data);
    } kKeys[] = {
        {2, kEngineSdPage, [](const SdPageDataBlock& d) { return d.Engine.ThreeSpool == 1; }},
        {5, kElecAcSdPage, [](const SdPageDataBlock& d) { return d.ElecAc.Generators[0].GeneratorNormal == 1; }},
        {6, kHydSdPage, [](const SdPageDataBlock& d) { return d.Hyd.Systems[3].Pressurised == 1; }},
        {7, kFuelSdPage, [](const SdPageDataBlock& d) { return d.Fuel.CrossfeedCode == 3; }},
        {11, kWheelSdPage, [](const SdPageDataBlock& d) { return d.Wheel.Spoilers[11].Available == 1; }},
    };
    for (const auto& k : kKeys) {
        Request(-1);
        host.Poll(*heap.Get());
        Request(k.id);
        EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Answered) << k.id;
        EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, k.page) << k.id;
        EXPECT_TRUE(k.hasData(data)) << k.id;
    }
    // No row above leads to the ELEC DC page, as key 5 brings ELEC AC, so it is shown by its page
    // number.
    EcamHostMode::ShowPage(*heap.Get(), kElecDcSdPage, false);
    EXPECT_EQ(data.ElecDc.DcEssPowered, 1);
}

TEST_F(EcamHostModeTest, RequestsWithoutAPageKeyAreReportedAndLeftAlone)
{
    EcamHostMode host(EcamHostMode::Fit::A330);
    // A starting page other than 0 lets the test tell a page left alone from one that was cleared.
    heap->cockpit.SdControl.Page.SdPageNumber = 13;
    // These ids have no page in the table. -7 is among them: being negative does not make an id a
    // withdrawn request, as -1 is.
    for (int32_t id : {0, 13, 14, 18, 1000, -7}) {
        Request(id);
        EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::Refused) << id;
        EXPECT_NE(std::strstr(host.GetErrorText(), "names no page key"), nullptr) << id;
        EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, 13u) << id;
        EXPECT_EQ(HostPage(), 0) << id;
        // A refused request is remembered just as an answered one is, so polling again with the
        // same id does not report it a second time.
        EXPECT_EQ(host.Poll(*heap.Get()), EcamHostMode::Answer::None) << id;
    }
}

TEST_F(EcamHostModeTest, ShowPageWritesTheScriptOrZeroes)
{
    // Fills the block with a pattern other than zero, so that the zeroes found below must have
    // been written by ShowPage.
    std::memset(heap->cockpit.SdPageData.Bytes, 0xAB, sizeof(heap->cockpit.SdPageData.Bytes));
    EcamHostMode::ShowPage(*heap.Get(), 5, false);
    EXPECT_EQ(heap->cockpit.SdControl.Page.SdPageNumber, 5u);
    for (uint8_t b : heap->cockpit.SdPageData.Bytes) {
        // ASSERT ends the test at the first wrong byte, where EXPECT could print a failure for
        // each byte of the block.
        ASSERT_EQ(b, 0);
    }
    EcamHostMode::ShowPage(*heap.Get(), kCbSdPage, false);
    // This page and the cruise page have scripted data, shown here straight after a page that gets
    // zeroes.
    EXPECT_STREQ(heap->cockpit.SdPageData.Cb.Entries[0].Name, "FCMC 1 SUPPLY");
    EcamHostMode::ShowPage(*heap.Get(), kCruiseSdPageNumber, false);
    EXPECT_EQ(heap->cockpit.SdPageData.Cruise.ThreeSpool, 1);
}

} // namespace
