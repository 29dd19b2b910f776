// One draw of each ECAM unit, offscreen on the Qt device context at the display scale (an area of
// 370 x 370 pixels, 370 / 800 pixels per page unit): the E/WD in its A330 and A320-family forms
// with both memo columns full, the system display on each of its pages with its lower area, and
// the data screen (210 x 250 pixels) with a full host page. The figure to watch is the median time
// per draw of each case.
#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "ecam/units/CDataScreenDisplay.h"
#include "ecam/units/Ewd.h"
#include "ecam/units/SystemDisplay.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"
#include "scenario/EcamStates.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int32_t kSide = 370;

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_ecam_frame";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

// The picture, its device context, the surface and the unit's context.
struct EcamPicture {
    EcamPicture()
    {
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        display.SetDC(dc.get());
        display.SetScale(static_cast<double>(kSide) / 800.0);
        context.Scale = static_cast<double>(kSide) / 800.0;
        context.Right = kSide;
        context.Bottom = kSide;
        context.Surface = &display;
        context.SharedRecord = record.Get();
    }

    ScenarioRecord record;
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay display;
    DisplayContext context;
};

void EwdDraw(benchmark::State& state)
{
    StartGui();
    EcamPicture p;
    WriteEcamState(p.record, EcamState::Cruise);
    CockpitBlock& c = p.record.Get()->cockpit;
    Ewd ewd;
    ewd.SetAircraftType(9);
    ewd.SetDisplayIndex(4);
    ewd.Initialise(&p.context);
    for (auto _ : state) {
        ewd.Draw(&c.EwdData, &c.EcamMessages[0], &c.EcamMessages[1], p.dc.get());
        benchmark::DoNotOptimize(p.picture.Pixels());
    }
}
BENCHMARK(EwdDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The E/WD as Plandor shows it, in the A320-family form: the cruise memo columns full, EPR engines
// of type 4 with the fuel-flow readout, flaps and slats travelling towards their targets.
void EwdA320Draw(benchmark::State& state)
{
    StartGui();
    EcamPicture p;
    WriteEcamState(p.record, EcamState::Cruise);
    CockpitBlock& c = p.record.Get()->cockpit;
    c.EwdData.EwdEngineMode = 4;
    c.EwdData.EwdFlapSlatConfig = 14;
    c.EwdData.EwdFlapAngle = 12.0f;
    c.EwdData.EwdFlapTarget = 20.0f;
    c.EwdData.EwdSlatAngle = 20.0f;
    c.EwdData.EwdSlatTarget = 22.0f;
    Ewd ewd;
    ewd.SetDisplayIndex(4);
    ewd.Initialise(&p.context);
    for (auto _ : state) {
        ewd.Draw(&c.EwdData, &c.EcamMessages[0], &c.EcamMessages[1], p.dc.get());
        benchmark::DoNotOptimize(p.picture.Pixels());
    }
}
BENCHMARK(EwdA320Draw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SdPageRuns(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Every connection and source of the ELEC AC page.
void EveryElecAcLine(SdPageDataBlock& data)
{
    data.ElecAc.Connections = 0x07FF;
    data.ElecAc.ExtShown[0] = data.ElecAc.ExtShown[1] = 1;
    data.ElecAc.ExtOnLine[0] = data.ElecAc.ExtOnLine[1] = 1;
    data.ElecAc.ApuGenOnLine = data.ElecAc.StatInvOn = 1;
}

// Every pump feeding, every transfer and both jettisons of the FUEL page.
void EveryFuelLine(SdPageDataBlock& data)
{
    for (uint32_t& pump : data.Fuel.PumpWords) {
        pump = 1;
    }
    data.Fuel.ForwardTransfer = data.Fuel.AftTransfer = data.Fuel.CentreTransfer = 1;
    data.Fuel.Jettisons[0].Active = data.Fuel.Jettisons[1].Active = 1;
}

// One SD page drawn from its scenario state, changed by fill when given, past the page's "PLEASE
// WAIT" draw.
void SdPageDraw(benchmark::State& state, EcamState ecamState, void (*fill)(SdPageDataBlock&) = nullptr)
{
    StartGui();
    EcamPicture p;
    WriteEcamState(p.record, ecamState);
    if (fill != nullptr) {
        fill(p.record.Get()->cockpit.SdPageData);
    }
    const SdControlBlock& control = p.record.Get()->cockpit.SdControl;
    auto sd = std::make_unique<SystemDisplay>();
    sd->SetDisplayIndex(5);
    sd->Initialise(&p.context);
    sd->Draw(&control, p.dc.get()); // the "PLEASE WAIT" draw of the first page number
    // The STATUS page took the INOP SYS record with that draw's successor; the host then sends
    // the left column's record.
    if (control.Page.SdPageNumber == kStatusSdPage) {
        sd->Draw(&control, p.dc.get());
        WriteStatusRecord(p.record.Get()->cockpit.SdPageData, ecamState, SdStatusView::kStatusKind);
    }
    for (auto _ : state) {
        sd->Draw(&control, p.dc.get());
        benchmark::DoNotOptimize(p.picture.Pixels());
    }
}
BENCHMARK_CAPTURE(SdPageDraw, Apu, EcamState::ApuRunning)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, CabPress, EcamState::CabPressAuto)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Bleed, EcamState::BleedRunning)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Cond, EcamState::CondRunning)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, FltCtlsA330, EcamState::FltCtlsA330Normal)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, FltCtlsA320, EcamState::FltCtlsA320Normal)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Cb, EcamState::CbTripped)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Doors, EcamState::DoorsClosed)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Cruise, EcamState::CruiseNormal)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320CabPress, EcamState::A320CabPressAuto)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320Cond, EcamState::A320CondCargo)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320Engine, EcamState::A320EngineRunning)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320Cruise, EcamState::A320CruiseGauge)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320Bleed, EcamState::A320BleedCrossApu)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, StatusOverflow, EcamState::StatusOverflow)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Engine, EcamState::EngineRunning)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Hyd, EcamState::HydNormal)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, Wheel, EcamState::WheelNormal)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, ElecDc, EcamState::ElecDcNormal)->Apply(SdPageRuns);

// The A320-family FUEL page, A320 body, with its transfer valves open.
BENCHMARK_CAPTURE(SdPageDraw, A320Fuel, EcamState::A320FuelTransfer)->Apply(SdPageRuns);

// The ELEC AC and FUEL pages with every line of theirs drawn.
BENCHMARK_CAPTURE(SdPageDraw, ElecAcEveryLine, EcamState::ElecAcNormal, EveryElecAcLine)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, FuelEveryLine, EcamState::FuelCrossfeed, EveryFuelLine)->Apply(SdPageRuns);

// The data screen on a host page of 20 lines, each split by a dot leader; line 19, which the draw
// empties, is written again before every draw.
void DataScreenDraw(benchmark::State& state)
{
    StartGui();
    EcamPicture p;
    p.context.Right = 210;
    p.context.Bottom = 250;
    CDataScreenDisplay screen;
    screen.Initialise(&p.context, 9);
    EnvironmentBlock& environment = p.record.Get()->environment;
    environment.DataScreenPage = 5;
    screen.Draw();
    for (int line = 0; line < CDataScreenDisplay::kLineCount; ++line) {
        snprintf(environment.DataScreenText[line], EnvironmentBlock::kDataScreenLineSize, "LINE %02d ... %d", line,
                 1000 + line);
    }
    for (auto _ : state) {
        snprintf(environment.DataScreenText[19], EnvironmentBlock::kDataScreenLineSize, "LINE 19 ... 1019");
        screen.Draw();
        benchmark::DoNotOptimize(p.picture.Pixels());
    }
}
BENCHMARK(DataScreenDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The A320-family HYD, DOORS/OXY and WHEEL pages, and ELEC with every connection drawn.
void EveryA320ElecLine(SdPageDataBlock& data)
{
    SdA320ElecView& elec = data.A320Elec;
    elec.AcConnections = 0xFFFF;
    elec.DcConnections = 0xFFFF;
    elec.Ac1Powered = elec.Ac2Powered = elec.AcEssPowered = 1;
    elec.EmerGenRunning = elec.EmerGenOnLine = 1;
    elec.ExtAvailable[0] = elec.ApuGenOnLine = elec.ApuGenTitleShown = 1;
    elec.EssTr.VoltsStatus = 0;
    elec.Batteries[0].Amps = 2.0f;
    elec.Batteries[1].Amps = -2.0f;
}
BENCHMARK_CAPTURE(SdPageDraw, A320Hyd, EcamState::A320HydPtuRat)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320Doors, EcamState::A320DoorsA321)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320Wheel, EcamState::A320WheelBraking)->Apply(SdPageRuns);
BENCHMARK_CAPTURE(SdPageDraw, A320ElecEveryLine, EcamState::A320ElecNormal, EveryA320ElecLine)->Apply(SdPageRuns);

} // namespace
