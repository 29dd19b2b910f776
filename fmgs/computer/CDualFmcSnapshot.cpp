// The snapshot file: its name, and both flight plans written into it and read back. The idents
// come from the crew and from snapshot files, so every part of the name has its folder separators
// replaced: '/' and '\' (the path helper turns '\' into '/' at every open) become 'O'.
//
// The file holds a blank line and "[FMGS_ACT]", the ACT route manager's block, then a blank line,
// "[FMGS_SEC]" and the SEC block; each route manager writes and reads its own block.
#include "fmgs/computer/CDualFmc.h"

#include "base/files/SettingsFileClass.h"
#include "base/text/TextFunctions.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {
constexpr int32_t kToIdentLength = 9;

// A text field copied bounded by its field (and by limit characters) with separators replaced.
template <size_t N>
void NamePart(const char (&field)[N], char (&out)[N + 1], size_t limit = N)
{
    const size_t length = strnlen(field, limit < N ? limit : N);
    for (size_t i = 0; i < length; ++i) {
        out[i] = field[i] == '/' || field[i] == '\\' ? 'O' : field[i];
    }
    out[length] = '\0';
}
} // namespace

bool CDualFmc::FlightPhaseName(uint32_t phase, char* buffer, int32_t size)
{
    static constexpr const char* kNames[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ", "DES", "APP", "GA", "DONE"};
    if (buffer == nullptr || size < 1 || phase >= std::size(kNames)) {
        return false;
    }
    SafeSprintf(buffer, size, "%s", kNames[phase]);
    return true;
}

int CDualFmc::MakeSaveFileName(char* buffer, int32_t size)
{
    if (buffer == nullptr || size < 1) {
        return -1;
    }
    char origin[sizeof(ActRecord.OriginIdent) + 1]{};
    char destination[sizeof(ActRecord.DestinationIdent) + 1]{};
    NamePart(ActRecord.OriginIdent, origin);
    NamePart(ActRecord.DestinationIdent, destination);
    // A phase outside 0..8 leaves the part empty.
    char phase[16]{};
    FlightPhaseName(Shm != nullptr ? Shm->aircraftState.FmgsFlightPhase : FmgsPhase::Unknown, phase, sizeof(phase));
    char to[sizeof(waypoint{}.ident) + 1] = "X";
    const CWayPoint* point = ActRoute.GetWayPoint(1);
    if (point != nullptr) {
        NamePart(point->Record().ident, to, kToIdentLength);
    }
    const int written = SafeSprintf(buffer, size, "%s_%s_%s_%s_%d.qxf", origin, destination, phase, to, FrameCounter);
    return written < 0 || written >= size ? -1 : written;
}

void CDualFmc::SaveFlightPlans(SettingsFileClass* file)
{
    if (file == nullptr) {
        return;
    }
    file->WriteLineToSettingsFile(" ");
    file->WriteLineToSettingsFile("[FMGS_ACT]");
    ActRoute.SaveSnapshot(file);
    file->WriteLineToSettingsFile(" ");
    file->WriteLineToSettingsFile("[FMGS_SEC]");
    SecRoute.SaveSnapshot(file);
}

bool CDualFmc::RestoreFlightPlans(SettingsFileClass* source)
{
    if (source == nullptr) {
        return false;
    }
    for (const char* section : {"FMGS_ACT", "FMGS_SEC"}) {
        const std::string fault = CRouteManager::SnapshotFault(source, section);
        if (!fault.empty()) {
            SetErrorText(fault.c_str());
            return false;
        }
    }
    ReInitialiseFmgs();
    ActRecord.HelpTextBuffer = KeptHelpText;
    // Every step runs whatever the earlier ones found in the file.
    ActRoute.RestoreSnapshot(source, "FMGS_ACT");
    const double zfw = Zfw(ActRecord);
    RecomputeRestoredPlan(ActRecord, ActPerformance, zfw);
    SecRoute.RestoreSnapshot(source, "FMGS_SEC");
    RecomputeRestoredPlan(SecRecord, SecPerformance, zfw);
    for (CMcduManagement& mcdu : Mcdu) {
        mcdu.SetCurrentPageId(kRestoredPageId);
    }
    return true;
}

void CDualFmc::RecomputeRestoredPlan(RoutePageInterface& record, CPerformanceManager& performance, double zfw)
{
    record.BlockFuelKg = record.FuelOnBoard;
    performance.SetZfw(zfw);
    performance.SetWeightChanged();
    performance.SetFuelOnBoard(record.FuelOnBoard / 1000.0);
    performance.UpdateEfob();
    performance.CalculateEfob();
    performance.UpdateWeights();
    performance.ComputeApproachSpeeds();
}
