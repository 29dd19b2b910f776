#include "fmgs/perf/CPerformanceManager.h"

#include "base/files/SettingsFileClass.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/route/CRouteManager.h"

#include <cmath>

namespace {
constexpr uint32_t kNoCityPair = 1;
constexpr uint32_t kNoCruiseFl = 2;
constexpr uint32_t kNoCostIndex = 4;
constexpr uint32_t kTooFewWayPoints = 8;
constexpr uint32_t kRouteNotComputed = 16;
constexpr uint32_t kNoZfw = 32;
constexpr uint32_t kEverything = 63;
constexpr int32_t kMinStandardWayPoints = 3;

constexpr double kLevelOffMargin = 152.4;       // m (500 ft)
constexpr double kSpeedLimitSpeed = 128.6114;   // m/s (250 kt)
constexpr double kSpeedLimitAltitude = 3048.0;  // m (10000 ft)

constexpr const char* kPhaseNames[CPerformanceManager::kPhaseCount] = {
    " POF ==> UNDETERMINED ", " POF ==> PREFLIGHT    ", " POF ==> TAKEOFF      ",
    " POF ==> CLIMB        ", " POF ==> CRUISE       ", " POF ==> DESCENT      ",
    " POF ==> APPROACH     ", " POF ==> GO_ARROUND   ", " POF ==> DONE         ",
};
constexpr const char* kDefaultPhaseName = " POF ==> Default      ";

// A pending entry (either flag) becomes the limit in use; both flags are cleared.
bool TakeSpeedLimitEntry(SpeedLimitRecord& entry, double& speed, double& altitude)
{
    if (entry.SpeedEntered == 0 && entry.AltitudeEntered == 0) {
        return false;
    }
    speed = entry.Speed;
    altitude = entry.Altitude;
    entry.SpeedEntered = 0;
    entry.AltitudeEntered = 0;
    return true;
}
} // namespace

void CPerformanceManager::SetRouteChanged()
{
    RouteChanged = 1;
}

void CPerformanceManager::SetSpeedLimitCleared(bool cleared)
{
    SpeedLimitInsertion = cleared ? 0 : 1;
}

bool CPerformanceManager::GetPredictionStatus(uint32_t& mask)
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        mask = kEverything;
        return false;
    }
    const RoutePageInterface& r = *FmcRecord;
    mask = 0;
    mask |= CityPairEntered(r) == 0 ? kNoCityPair : 0;
    mask |= CruiseFlEntered(r) == 0 ? kNoCruiseFl : 0;
    mask |= CostIndexEntered(r) == 0 ? kNoCostIndex : 0;
    mask |= RouteManager->CountStandardWayPoints() < kMinStandardWayPoints ? kTooFewWayPoints : 0;
    mask |= !RouteManager->IsRouteComputed() && PredictionsAvailable == 0 ? kRouteNotComputed : 0;
    mask |= WeightsEntered(r) == 0 ? kNoZfw : 0;
    return PredictionsAvailable != 0;
}

void CPerformanceManager::SetHelpText(const char* text)
{
    if (text == nullptr || FmcRecord == nullptr || FmcRecord->HelpTextBuffer == nullptr) {
        return;
    }
    char* const buffer = FmcRecord->HelpTextBuffer;
    SafeCopy(buffer, text, kHelpTextLength + 1);
    buffer[kHelpTextFlagByte] = 1;
}

void CPerformanceManager::RequestSequenceUpdate()
{
    SequenceUpdateRequest = 1;
}

void CPerformanceManager::SetMessage(const char* text)
{
    SetMessage(text, 0);
}

// The text is cut to 23 characters and always terminated.
void CPerformanceManager::SetMessage(const char* text, uint32_t colour)
{
    SafeCopy(MessageText, text != nullptr ? text : "", sizeof(MessageText));
    MessageColour = colour;
    MessagePending = 1;
}

bool CPerformanceManager::GetMessage(char* buffer, int32_t size, uint32_t& colour)
{
    if (size < 1 || buffer == nullptr) {
        return false;
    }
    colour = MessageColour;
    if (MessagePending == 0) {
        return false;
    }
    SafeCopy(buffer, MessageText, size);
    MessagePending = 0;
    return true;
}

const char* CPerformanceManager::GetPhaseName(uint32_t phase)
{
    SafeCopy(PhaseNameText, phase < kPhaseCount ? kPhaseNames[phase] : kDefaultPhaseName, sizeof(PhaseNameText));
    return PhaseNameText;
}

bool CPerformanceManager::GetClimbLevelOff(LevelOffPoint& point)
{
    if (FmcRecord == nullptr) {
        return false;
    }
    const double fcuAltitude = FmcRecord->HostInputs.CruiseFlNumber * 100.0 * perfunits::kFeetToMetres;
    if (std::fabs(fcuAltitude - LastCruiseAltitude) < kLevelOffMargin) {
        return false;
    }
    point = LevelOffPoint{static_cast<float>(ClimbLevelOffLatitude), static_cast<float>(ClimbLevelOffLongitude), 0};
    return ClimbLevelOffValid != 0;
}

bool CPerformanceManager::GetDescentLevelOff(LevelOffPoint& point)
{
    point = LevelOffPoint{static_cast<float>(DescentLevelOffLatitude), static_cast<float>(DescentLevelOffLongitude), 1};
    return DescentLevelOffValid != 0;
}

void CPerformanceManager::WriteDebugLine(const char* text)
{
    if (text == nullptr || FmcRecord == nullptr || FmcRecord->DebugFile == nullptr) {
        return;
    }
    FmcRecord->DebugFile->WriteToSettingsFile(text);
    FmcRecord->DebugFile->WriteToSettingsFile("\n");
}

bool CPerformanceManager::CheckSpdLimits()
{
    if (FmcRecord == nullptr) {
        return false;
    }
    RoutePageInterface& r = *FmcRecord;
    bool changed = TakeSpeedLimitEntry(r.ClimbSpeedLimitEntry, r.ClimbSpeedLimitSpeed, r.ClimbSpeedLimitAltitude);
    changed = TakeSpeedLimitEntry(r.DescentSpeedLimitEntry, r.DescentSpeedLimitSpeed, r.DescentSpeedLimitAltitude) ||
              changed;
    if (changed) {
        Log.Log("CPerformanceManager::CheckSpdLimits->Changing speed limit to %f at %f",
                r.ClimbSpeedLimitSpeed * perfunits::kMsToKnots, r.ClimbSpeedLimitAltitude * perfunits::kMetresToFeet);
    }
    return changed;
}

void CPerformanceManager::ResetSpeedLimits()
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->ClimbSpeedLimitSpeed = kSpeedLimitSpeed;
    FmcRecord->ClimbSpeedLimitAltitude = kSpeedLimitAltitude;
    FmcRecord->DescentSpeedLimitSpeed = kSpeedLimitSpeed;
    FmcRecord->DescentSpeedLimitAltitude = kSpeedLimitAltitude;
}

void CPerformanceManager::RaiseFreezeFlag()
{
    FreezeFlag = 1;
}
