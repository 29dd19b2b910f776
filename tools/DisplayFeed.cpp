// displayfeed: feeds a running Plandor with one named state of the scenario: it writes the state
// into both sides' PFD blocks and the standby block of an existing shared record, switches on the
// power, on and valid bits of both PFD units, then toggles the flash phase twice a second until it
// is stopped. In its ECAM host mode it writes the ECAM state and answers the ECAM control panel's
// page keys as a host would; with --nd it writes the ND's ARC scene into both ND blocks and streams
// the scene's route into the route mailbox (with --no-route it leaves the route to the
// flight-management computer). Like recordprobe it never creates a record and never changes its
// attach counter.
#include "base/record/GenericSimSharedMemory.h"
#include "platform/MonotonicClock.h"
#include "platform/SharedMemory.h"
#include "scenario/EcamHostMode.h"
#include "scenario/EcamStates.h"
#include "scenario/FmgsStates.h"
#include "scenario/NdMapScenes.h"
#include "scenario/NdSetters.h"
#include "scenario/PfdStates.h"
#include "scenario/ScenarioRecord.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char kUsage[] =
    "Usage: displayfeed [--name NAME] [--once] [--ecam [--fit FIT] [--sd-page N] [--ecam-state NAME]] [--nd]\n"
    "                   [--nd-scene NAME] [--no-route] [--fmgs NAME] [--acp-power] [STATE]\n"
    "\n"
    "Writes the scenario state STATE (TakeOffRoll, Climb or IlsApproach) into both PFD blocks and\n"
    "the standby block of an existing GenericSimSharedMemory record, with the power, on and valid\n"
    "bits of both PFD units, then toggles FlashPhase twice a second until interrupted or\n"
    "terminated. It never creates a record and never changes its attach counter.\n"
    "\n"
    "ECAM host mode (--ecam; STATE may then be left out): writes the ECAM state (both ECAM units\n"
    "on, the cruise engine block, the memo lines and \"STS\", the SD lower area) and answers the\n"
    "ECAM control panel as a host: when the panel's page request (130600) holds a page key's id,\n"
    "it writes that key's SD page number into SdPageNumber, the id into the panel's host-page and\n"
    "lit-key inputs (129552, 129554) and the page's scripted data into the SD page data. Keys and\n"
    "their SD pages (a330 / a320):\n"
    "  2 ENG 6/30, 3 BLEED 7/29, 4 PRESS 8/31, 5 ELEC 9/21, 6 HYD 11/23, 7 FUEL 18/22, 8 APU 13/13,\n"
    "  9 COND 14/24, 10 DOOR 15/25, 11 WHEEL 16/26, 12 F/CTL 17/27, 15 STS 19/19\n"
    "Pages with scripted data: 7 BLEED, 8 CAB PRESS, 12 C/B, 13 APU, 14 COND, 15 DOORS, 19 STATUS,\n"
    "20 CRUISE. While the SD shows STATUS the host mode sends the page's two records in turn\n"
    "(the StatusOverflow state).\n"
    "\n"
    "Options:\n"
    "  --name NAME  the exact shared-memory name; otherwise GenericSimSharedMemory followed by the\n"
    "               value of PLANDOR_SHM_SUFFIX\n"
    "  --once       write the state and stop (no flashing, no host mode)\n"
    "  --ecam       the ECAM host mode\n"
    "  --fit FIT    the key table: a330 (default) or a320; with a320 the E/WD's engine form is the\n"
    "               one of the engine the record's options name (OptEngine, as the MCDU's\n"
    "               identification page shows it): 4 V2500 EPR, 5 CFM-56 N1, 6 PW6100 EPR and N2\n"
    "  --sd-page N  show SD page N (0 to 31) with its data from the start; the C/B (12) and CRUISE\n"
    "               (20) pages have no key\n"
    "  --ecam-state NAME  the ECAM state written instead of Cruise, e.g. A320EwdTakeOff,\n"
    "               A320EwdClimb, A320EwdApproachIdle or A320EwdAlphaFloor\n"
    "  --nd         the ND state (STATE may then be left out; with STATE its ground speed and true\n"
    "               airspeed are the PFD's airspeed and, with a STATE on the ground, its heading\n"
    "               the PFD's and the aircraft on Heathrow's 27R, 950 m into its take-off roll):\n"
    "               the ARC 40 NM scene west of London\n"
    "               Heathrow (51.47 N, 0.40 W, heading 270) with the terrain picture selected,\n"
    "               written into both ND blocks and common records with the power, on and valid\n"
    "               bits of both ND units, and its route streamed one point per tick into the\n"
    "               route mailbox; the terrain itself comes from terrainfeed (spacing 2.5 NM)\n"
    "  --nd-scene NAME  the ND state with another scene (implies --nd): ArcSample, RoseNavSample,\n"
    "               PlanSample, MapNotAvailable, RoseTraffic, ArcTerrain (the default), RoseVor or\n"
    "               RoseIls\n"
    "  --no-route   the ND state without its route: the route block and the to-waypoint are left\n"
    "               to their one writer, the flight-management computer of fmgsrun\n"
    "  --fmgs NAME  the FMGS state NAME (FmgsPreflight, FmgsCruise or FmgsDescent; STATE may then be\n"
    "               left out): the host's FMGS input block and the FMGS flight phase, which the\n"
    "               flight-management computer of fmgsrun runs on, and the simulation speed\n"
    "               factor 1 (this feed runs in real time); with --ecam the fuel on board and\n"
    "               the total fuel flow are the E/WD's, and both burn at that flow while the feed\n"
    "               runs\n"
    "  --acp-power  the host's power to the three audio control panels (their Powered inputs,\n"
    "               129708, 129716 and 129528, set to 1; STATE may then be left out): without it\n"
    "               a key selects nothing\n"
    "  --help       this text\n"
    "\n"
    "Exit status: 0 done, 1 the record could not be used, 2 a usage error.\n";

std::atomic<bool> g_stop{false};

// The feed's loop: twenty looks a second.
constexpr double kTickSeconds = 0.05;

void Stop(int) { g_stop = true; }

int Usage(const char* text)
{
    fprintf(stderr, "displayfeed: %s (see --help)\n", text);
    return 2;
}

void Feed(GenericSimSharedMemory& shared, PfdState state)
{
    ScenarioRecord scenario;
    for (int side = 0; side < 2; ++side) {
        WritePfdState(scenario, side, state);
        PfdDataBlock& block = scenario.Pfd(side);
        const uint8_t bit = static_cast<uint8_t>(1u << side);
        block.Header.PowerBits = bit;
        block.Header.OnBits = bit;
        block.Header.ValidBits = bit;
        // The display manager owns the unit-source byte.
        block.Header.UnitSource = shared.cockpit.PfdData[side].Header.UnitSource;
        memcpy(static_cast<void*>(&shared.cockpit.PfdData[side]), &block, sizeof(block));
    }
    memcpy(static_cast<void*>(&shared.cockpit.PfdExtra0), &scenario.PfdExtra(0), sizeof(PfdExtraBlock));
    memcpy(static_cast<void*>(&shared.cockpit.PfdExtra1), &scenario.PfdExtra(1), sizeof(PfdExtraBlock));
    WriteStandbyState(scenario, state);
    memcpy(static_cast<void*>(&shared.cockpit.StandbyData), &scenario.Get()->cockpit.StandbyData,
           sizeof(StandbyDataBlock));
}

// The A320-family E/WD's engine form of the options' engine (OptEngine, which the MCDU's
// identification page names): 4 IAE V2500 (EPR), 5 CFM56 (N1), 6 PW6000 (EPR with labelled N2).
// Another code leaves the state's own form.
void MatchOptionsEngine(GenericSimSharedMemory& shared)
{
    const int32_t engine = shared.environment.OptEngine;
    if (engine >= 4 && engine <= 6) {
        shared.cockpit.EwdData.EwdEngineMode = static_cast<uint32_t>(engine);
    }
}

// The ECAM blocks of a scenario state; the display manager keeps its unit-source bytes.
void FeedEcam(GenericSimSharedMemory& shared, int64_t sdPage, EcamState ecamState, EcamHostMode::Fit fit,
              bool takeOffRoll)
{
    ScenarioRecord scenario;
    WriteEcamState(scenario, ecamState);
    shared.control.IdleFlashPhase = scenario.Get()->control.IdleFlashPhase;
    CockpitBlock& from = scenario.Get()->cockpit;
    CockpitBlock& to = shared.cockpit;
    from.EwdData.Header.UnitSource = to.EwdData.Header.UnitSource;
    from.SdControl.Header.UnitSource = to.SdControl.Header.UnitSource;
    memcpy(static_cast<void*>(&to.EwdData), &from.EwdData, sizeof(from.EwdData));
    memcpy(static_cast<void*>(to.EcamMessages), from.EcamMessages, sizeof(from.EcamMessages));
    memcpy(static_cast<void*>(&to.SdPageData), &from.SdPageData, sizeof(from.SdPageData));
    memcpy(static_cast<void*>(&to.SdControl), &from.SdControl, sizeof(from.SdControl));
    if (fit == EcamHostMode::Fit::A320) {
        MatchOptionsEngine(shared);
    }
    if (sdPage >= 0) {
        EcamHostMode::ShowPage(shared, static_cast<uint32_t>(sdPage), takeOffRoll);
    }
}

// The fuel the computer's host inputs carry: the E/WD's fuel on board and its engines' total flow.
void FeedFmgsFuel(GenericSimSharedMemory& shared)
{
    const EwdDataBlock& ewd = shared.cockpit.EwdData;
    shared.cockpit.FmgsIn.HostFuelOnBoard = ewd.EwdFuelOnBoard.Value;
    shared.cockpit.FmgsIn.TotalFuelFlow = ewd.EwdFuelFlow[0].Value + ewd.EwdFuelFlow[1].Value;
}

// Seconds of burn at the host's total flow, off the E/WD's fuel on board and the host input alike.
void BurnFuel(GenericSimSharedMemory& shared, double seconds)
{
    FmgsHostInputs& in = shared.cockpit.FmgsIn;
    const double left = in.HostFuelOnBoard - in.TotalFuelFlow / 3600.0 * seconds;
    in.HostFuelOnBoard = static_cast<float>(left > 0.0 ? left : 0.0);
    shared.cockpit.EwdData.EwdFuelOnBoard.Value = in.HostFuelOnBoard;
    if (shared.cockpit.SdControl.Page.SdPageNumber == kA320FuelSdPage) {
        shared.cockpit.SdPageData.A320Fuel.Fob.Value = in.HostFuelOnBoard;
    }
}

// The ND scene on both sides; the route goes into the feed, which streams it into the record
// (without the route the route blocks are left as they are). The display manager keeps its
// unit-source bytes.
void FeedNd(GenericSimSharedMemory& shared, RouteFeed& route, NdMapScene scene, bool withRoute)
{
    ScenarioRecord scenario;
    RouteFeed otherSide(*scenario.Get());
    for (int side = 0; side < 2; ++side) {
        WriteNdMapScene(scenario, side, scene, side == 0 ? route : otherSide);
        CockpitBlock& from = scenario.Get()->cockpit;
        const uint8_t bit = static_cast<uint8_t>(0x04u << side);
        NdDataBlock& block = from.NdData[side];
        block.Header.PowerBits = bit;
        block.Header.OnBits = bit;
        block.Header.ValidBits = bit;
        block.Header.UnitSource = shared.cockpit.NdData[side].Header.UnitSource;
        memcpy(static_cast<void*>(&shared.cockpit.NdData[side]), &block, sizeof(block));
        memcpy(static_cast<void*>(&shared.cockpit.NdCommonData[side]), &from.NdCommonData[side],
               sizeof(NdCommonBlock));
    }
    if (!withRoute) {
        return;
    }
    const CockpitBlock& from = scenario.Get()->cockpit;
    memcpy(static_cast<void*>(&shared.cockpit.FmgsRouteForNd), &from.FmgsRouteForNd, sizeof(from.FmgsRouteForNd));
    memcpy(static_cast<void*>(&shared.cockpit.FmgsToWaypointForNd), &from.FmgsToWaypointForNd,
           sizeof(from.FmgsToWaypointForNd));
}

// The ND at the PFD state's moment: its ground speed and true airspeed at the PFD's airspeed (calm
// air near sea level) and, on the ground, its heading, track and map turned to the PFD's heading
// with the aircraft on the runway of its take-off roll.
void MatchNdToPfd(GenericSimSharedMemory& shared)
{
    for (int side = 0; side < 2; ++side) {
        const PfdDataBlock& pfd = shared.cockpit.PfdData[side];
        NdDataBlock& nd = shared.cockpit.NdData[side];
        nd.GroundSpeed = nd.TrueAirspeed = pfd.Airspeed;
        if (pfd.OnGround != 0) {
            NdSetters(nd, shared.cockpit.NdCommonData[side])
                .Heading(pfd.Heading)
                .Track(pfd.Heading)
                .Position(kTakeOffRollLatitude, kTakeOffRollLongitude);
            nd.MapOrientation = pfd.Heading;
        }
    }
}

// The host's FMGS input block and the FMGS flight phase of an FMGS state, and the simulation speed
// factor of a feed in real time.
void FeedFmgs(GenericSimSharedMemory& shared, FmgsState state)
{
    ScenarioRecord scenario;
    WriteFmgsState(*scenario.Get(), state);
    memcpy(static_cast<void*>(&shared.cockpit.FmgsIn), &scenario.Get()->cockpit.FmgsIn, sizeof(FmgsHostInputs));
    shared.aircraftState.FmgsFlightPhase = scenario.Get()->aircraftState.FmgsFlightPhase;
    shared.environment.SimSpeedFactor = 1.0;
}

// The FMGS state of the name; false for a name no state has.
bool FmgsStateFromName(const char* text, FmgsState& state)
{
    for (int k = 0; FmgsStateName(static_cast<FmgsState>(k)) != nullptr; ++k) {
        if (std::strcmp(FmgsStateName(static_cast<FmgsState>(k)), text) == 0) {
            state = static_cast<FmgsState>(k);
            return true;
        }
    }
    return false;
}

// A page number 0 to 31; -1 for anything else.
int64_t PageNumber(const char* text)
{
    char* end = nullptr;
    const long value = strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0 && value <= 31 ? value : -1;
}

// The ECAM state of the name; false for a name no state has.
bool EcamStateFromName(const char* text, EcamState& state)
{
    for (int k = 0; std::strcmp(EcamStateName(static_cast<EcamState>(k)), "?") != 0; ++k) {
        if (std::strcmp(EcamStateName(static_cast<EcamState>(k)), text) == 0) {
            state = static_cast<EcamState>(k);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const char* name = nullptr;
    const char* stateName = nullptr;
    bool once = false;
    bool ecam = false;
    bool nd = false;
    bool ndRoute = true;
    NdMapScene ndScene = NdMapScene::ArcTerrain;
    EcamHostMode::Fit fit = EcamHostMode::Fit::A330;
    int64_t sdPage = -1;
    EcamState ecamState = EcamState::Cruise;
    const char* fmgsName = nullptr;
    FmgsState fmgsState = FmgsState::FmgsPreflight;
    bool acpPower = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(kUsage, stdout);
            return 0;
        }
        if (strcmp(argv[i], "--name") == 0) {
            if (i + 1 >= argc) {
                return Usage("--name needs a name");
            }
            name = argv[++i];
        } else if (strcmp(argv[i], "--once") == 0) {
            once = true;
        } else if (strcmp(argv[i], "--ecam") == 0) {
            ecam = true;
        } else if (strcmp(argv[i], "--nd") == 0) {
            nd = true;
        } else if (strcmp(argv[i], "--no-route") == 0) {
            ndRoute = false;
        } else if (strcmp(argv[i], "--nd-scene") == 0) {
            if (i + 1 >= argc || !NdMapSceneFromName(argv[i + 1], ndScene)) {
                return Usage("--nd-scene needs the name of an ND scene");
            }
            nd = true;
            ++i;
        } else if (strcmp(argv[i], "--fit") == 0) {
            if (i + 1 >= argc || !EcamHostMode::FitFromName(argv[i + 1], fit)) {
                return Usage("--fit needs a330 or a320");
            }
            ++i;
        } else if (strcmp(argv[i], "--sd-page") == 0) {
            if (i + 1 >= argc || (sdPage = PageNumber(argv[i + 1])) < 0) {
                return Usage("--sd-page needs a page number from 0 to 31");
            }
            ++i;
        } else if (strcmp(argv[i], "--ecam-state") == 0) {
            if (i + 1 >= argc || !EcamStateFromName(argv[i + 1], ecamState)) {
                return Usage("--ecam-state needs the name of an ECAM state");
            }
            ++i;
        } else if (strcmp(argv[i], "--fmgs") == 0) {
            if (i + 1 >= argc || !FmgsStateFromName(argv[i + 1], fmgsState)) {
                return Usage("--fmgs needs FmgsPreflight, FmgsCruise or FmgsDescent");
            }
            fmgsName = argv[++i];
        } else if (strcmp(argv[i], "--acp-power") == 0) {
            acpPower = true;
        } else if (argv[i][0] == '-') {
            return Usage("unknown option");
        } else if (stateName != nullptr) {
            return Usage("one state only");
        } else {
            stateName = argv[i];
        }
    }
    PfdState state = PfdState::Climb;
    const bool otherState = ecam || nd || fmgsName != nullptr || acpPower;
    if ((stateName == nullptr && !otherState) || (stateName != nullptr && !PfdStateFromName(stateName, state))) {
        return Usage("a state is needed: TakeOffRoll, Climb or IlsApproach");
    }
    if (!ecam && sdPage >= 0) {
        return Usage("--sd-page belongs to the ECAM host mode (--ecam)");
    }
    if (!nd && !ndRoute) {
        return Usage("--no-route belongs to the ND state (--nd)");
    }
    char shmName[256];
    char error[512];
    const bool named = name != nullptr
                           ? plat::ComposeSharedMemoryName(name, "", shmName, sizeof(shmName), error, sizeof(error))
                           : plat::MakeSharedMemoryName(kGenericSimRecordName, shmName, sizeof(shmName), error,
                                                        sizeof(error));
    if (!named) {
        fprintf(stderr, "displayfeed: %s\n", error);
        return 1;
    }
    plat::SharedMemory memory;
    if (!memory.Open(shmName, GenericSimSharedMemory::kSize) || !memory.Map(GenericSimSharedMemory::kSize)) {
        fprintf(stderr, "displayfeed: %s: %s\n", shmName, memory.ErrorText());
        return 1;
    }
    auto& shared = *reinterpret_cast<GenericSimSharedMemory*>(memory.Address());
    if (stateName != nullptr) {
        Feed(shared, state);
        printf("displayfeed: %s written to %s\n", stateName, shmName);
    }
    if (fmgsName != nullptr) {
        FeedFmgs(shared, fmgsState);
        printf("displayfeed: %s written to %s\n", fmgsName, shmName);
    }
    if (acpPower) {
        A320CockpitBlock& panels = shared.a320Cockpit;
        panels.AcpInputsCaptA320.Powered = panels.AcpInputsFoA320.Powered = panels.AcpInputsThirdA320.Powered = 1;
        printf("displayfeed: the audio control panels powered in %s\n", shmName);
    }
    RouteFeed route(shared);
    if (nd && ndRoute) {
        FeedNd(shared, route, ndScene, true);
        printf("displayfeed: ND state written to %s, streaming %d route points\n", shmName, route.Count());
    } else if (nd) {
        FeedNd(shared, route, ndScene, false);
        printf("displayfeed: ND state written to %s, the route left to the flight-management computer\n", shmName);
    }
    if (nd && stateName != nullptr) {
        MatchNdToPfd(shared);
    }
    // The A320-family take-off E/WD is the stand-in's aircraft on its roll: its system pages too.
    const bool takeOffRoll = fit == EcamHostMode::Fit::A320 && ecamState == EcamState::A320EwdTakeOff;
    EcamHostMode host(fit, takeOffRoll);
    if (ecam) {
        FeedEcam(shared, sdPage, ecamState, fit, takeOffRoll);
        printf("displayfeed: ECAM state written to %s, answering the %s keys\n", shmName, EcamHostMode::FitName(fit));
    }
    const bool burning = ecam && fmgsName != nullptr;
    if (burning) {
        FeedFmgsFuel(shared);
        printf("displayfeed: fuel on board %.0f kg burning at %.0f kg/h\n", shared.cockpit.FmgsIn.HostFuelOnBoard,
               shared.cockpit.FmgsIn.TotalFuelFlow);
    }
    fflush(stdout);
    if (!once) {
        std::signal(SIGINT, Stop);
        std::signal(SIGTERM, Stop);
        // Ten looks at the panel per flash phase.
        uint8_t phase = 0;
        int64_t burnedUntil = plat::MonotonicClock::Instance().NowNanoseconds();
        for (int tick = 0; !g_stop; ++tick) {
            if (tick % 10 == 0) {
                shared.control.FlashPhase = phase;
                phase = phase == 0 ? 1 : 0;
            }
            if (nd && ndRoute) {
                route.StreamFrame();
            }
            if (ecam && fit == EcamHostMode::Fit::A320) {
                // The options block may be filled after the start (fmgsrun reads Options.ini).
                MatchOptionsEngine(shared);
            }
            if (burning) {
                const int64_t now = plat::MonotonicClock::Instance().NowNanoseconds();
                BurnFuel(shared, static_cast<double>(now - burnedUntil) * 1e-9);
                burnedUntil = now;
            }
            const EcamHostMode::Answer answer = ecam ? host.Poll(shared) : EcamHostMode::Answer::None;
            if (ecam) {
                EcamHostMode::SendStatusRecord(shared, static_cast<uint32_t>(tick % 2));
            }
            if (answer == EcamHostMode::Answer::Answered) {
                printf("displayfeed: SD page %u\n", shared.cockpit.SdControl.Page.SdPageNumber);
                fflush(stdout);
            } else if (answer == EcamHostMode::Answer::Refused) {
                fprintf(stderr, "displayfeed: %s\n", host.GetErrorText());
            }
            const timespec pause{0, static_cast<long>(kTickSeconds * 1e9)};
            nanosleep(&pause, nullptr);
        }
        shared.control.FlashPhase = 0;
    }
    memory.Unmap();
    return 0;
}
