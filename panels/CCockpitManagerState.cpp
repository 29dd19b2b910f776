// The cockpit-state file: the A320-layout panels' switch bytes, the flap and slat positions, the
// FCU settings and the squawk code, saved as "[COCKPIT]", "[FCU]" and "[ATC]" sections and read
// back into the record and the panels. Only a host layer calls these.
#include "panels/CCockpitManager.h"

#include "base/files/Ini_File_Reader.h"
#include "base/files/SettingsFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A run of flag bytes saved under one name with the index appended ("HYD0" .. "HYD4").
struct FlagGroup {
    const char* name;
    int32_t count;
    uint32_t firstByte; // from the start of the record
};

// The groups refreshed through their panels right after they are read ...
constexpr FlagGroup kPanelGroups[] = {
    {"HYD", 5, 130166},    {"ELEX", 11, 129955}, {"ADIRU", 18, 129971},  {"FLT1", 3, 130088},
    {"FLT2", 4, 130091},   {"FUEL", 8, 130155},  {"AIR", 7, 130175},     {"FIRE_E", 11, 130118},
    {"ENG_MAN", 4, 130151}, {"LIGHTS", 3, 130031},
};
// ... and those that follow the gear lever byte.
constexpr FlagGroup kGearAndNavGroups[] = {
    {"GEARP", 8, 130344},
    {"NAV_L", 7, 130432},
    {"NAV_R", 7, 130468},
};

// Single flags of the "[COCKPIT]" section after the baro settings.
struct Flag {
    const char* name;
    uint32_t byte;
};
constexpr Flag kLeverFlags[] = {
    {"FLAPUP", 130560}, {"FLAP1", 130561}, {"FLAP2", 130562}, {"FLAP3", 130563},
    {"FLAP4", 130564},  {"BRAKE", 130555}, {"ENG_L", 130568}, {"ENG_R", 130569},
};
constexpr Flag kGearFlag = {"GEAR", 130343};

// Each EFIS control panel's baro: its STD text byte and its f32 setting.
struct BaroEntry {
    const char* key; // as written, the trailing blank included
    const char* item; // as looked up
    uint32_t stdByte;
    uint32_t settingByte;
};
constexpr BaroEntry kBaros[2] = {
    {"NAV_L_BARO ", "NAV_L_BARO", 130423, 130428},
    {"NAV_R_BARO ", "NAV_R_BARO", 130459, 130464},
};
constexpr double kStdBaroSaved = 1013.0;
constexpr uint32_t kSquawkByte = 131012;
constexpr int32_t kMissingSquawk = 2020;
constexpr float kMissingSurfacePosition = -20.0f;

// A saved inHg setting (hundredths of an inch) lies here; no hPa setting does.
constexpr double kLowestInHgSetting = 2500.0;
constexpr double kHighestInHgSetting = 3500.0;

// The baro value of a file as whole hPa: an inHg setting is converted the way the EFIS control
// panel converts it, anything else truncated.
int32_t BaroHpa(double value)
{
    if (value >= kLowestInHgSetting && value <= kHighestInHgSetting) {
        value = value / 100.0 * CNavPanel::kHpaPerInHg;
    }
    return plat::SaturateToInt(value);
}

} // namespace

uint8_t* CCockpitManager::RecordBytes() const
{
    return reinterpret_cast<uint8_t*>(sharedRecord);
}

void CCockpitManager::WriteFlagGroup(SettingsFileClass* file, const char* name, int32_t count, uint32_t firstByte)
{
    const uint8_t* bytes = RecordBytes() + firstByte;
    for (int32_t index = 0; index < count; ++index) {
        char key[30];
        SafeSprintf(key, sizeof(key), "%s%d", name, index);
        file->WriteBoolEntry(key, bytes[index] != 0);
    }
}

void CCockpitManager::ReadFlagGroup(Ini_File_Reader* reader, const char* name, int32_t count, uint32_t firstByte)
{
    uint8_t* bytes = RecordBytes() + firstByte;
    for (int32_t index = 0; index < count; ++index) {
        char key[30];
        SafeSprintf(key, sizeof(key), "%s%d", name, index);
        bool flag = false;
        if (reader->LookForValue("COCKPIT", key, flag)) {
            bytes[index] = flag ? 1 : 0;
        }
    }
}

void CCockpitManager::SaveCockpitState(SettingsFileClass* file)
{
    if (file == nullptr) {
        return;
    }
    if (sharedRecord == nullptr) {
        SetErrorText("CCockpitManager::SaveCockpitState --> no shared record");
        return;
    }
    const uint8_t* bytes = RecordBytes();
    file->WriteLineToSettingsFile("[COCKPIT]");
    for (const FlagGroup& group : kPanelGroups) {
        WriteFlagGroup(file, group.name, group.count, group.firstByte);
    }
    file->WriteBoolEntry(kGearFlag.name, bytes[kGearFlag.byte] != 0);
    for (const FlagGroup& group : kGearAndNavGroups) {
        WriteFlagGroup(file, group.name, group.count, group.firstByte);
    }
    for (const BaroEntry& baro : kBaros) {
        double value = kStdBaroSaved;
        if (bytes[baro.stdByte] != 'S') {
            float setting = 0.0f;
            memcpy(&setting, bytes + baro.settingByte, sizeof(setting));
            value = setting;
        }
        file->WriteDoubleEntry(baro.key, value);
    }
    for (const Flag& flag : kLeverFlags) {
        file->WriteBoolEntry(flag.name, bytes[flag.byte] != 0);
    }
    file->WriteDoubleEntry("FLAPS", sharedRecord->aircraftState.FlapsPosition);
    file->WriteDoubleEntry("SLATS", sharedRecord->aircraftState.SlatsPosition);

    FcuState fcu = {};
    fcuPanel.GetState(&fcu);
    file->WriteLineToSettingsFile("[FCU]");
    file->PrintToSettingsFile("FCUSPD\t= %d", static_cast<int32_t>(fcu.Speed));
    file->PrintToSettingsFile("FCUHDG\t= %d", static_cast<int32_t>(fcu.Heading));
    file->PrintToSettingsFile("FCUALT\t= %d", static_cast<int32_t>(fcu.Altitude));
    file->PrintToSettingsFile("FCUA100 = %d", static_cast<int32_t>(fcu.Altitude100));
    file->WriteBoolEntry("ALT100", fcu.Alt100Mode != 0);
    file->WriteBoolEntry("MACH", fcu.MachMode != 0);
    file->WriteBoolEntry("FPA", fcu.TrkFpaMode != 0);

    uint32_t squawk = 0;
    memcpy(&squawk, bytes + kSquawkByte, sizeof(squawk));
    file->WriteLineToSettingsFile("[ATC]");
    file->PrintToSettingsFile("SQUAWK\t= %d", static_cast<int32_t>(squawk));
}

void CCockpitManager::LoadCockpitState(const char* fileName)
{
    if (fileName == nullptr) {
        return;
    }
    if (sharedRecord == nullptr) {
        SetErrorText("CCockpitManager::LoadCockpitState --> no shared record");
        return;
    }
    Ini_File_Reader reader;
    if (!reader.OpenFile(fileName)) {
        SetErrorText(reader.GetErrorText());
        return;
    }
    uint8_t* bytes = RecordBytes();
    for (const FlagGroup& group : kPanelGroups) {
        ReadFlagGroup(&reader, group.name, group.count, group.firstByte);
    }
    // The light-switch panel is refreshed with the others: its next update would otherwise write
    // its own switch states over the bytes just read.
    CBasePanel* const groupPanels[] = {&electricalPanel, &adiruPanel, &hydPanel,  &fltCtlsRight, &fltCtlsLeft,
                                       &fuelPanel,       &airPanel,   &firePanel, &manEngPanel,  &ltSwPanel};
    for (CBasePanel* panel : groupPanels) {
        panel->RefreshFromSharedMemory();
    }

    bool gear = false;
    if (reader.LookForValue("COCKPIT", kGearFlag.name, gear)) {
        bytes[kGearFlag.byte] = gear ? 1 : 0;
    }
    for (const FlagGroup& group : kGearAndNavGroups) {
        ReadFlagGroup(&reader, group.name, group.count, group.firstByte);
    }
    for (int32_t side = 0; side < 2; ++side) {
        double value = 0.0;
        if (reader.LookForValue("COCKPIT", kBaros[side].item, value)) {
            const int32_t hPa = BaroHpa(value);
            if (hPa == CNavPanel::kStdHpa) {
                navPanels[side].SetStd();
            } else {
                navPanels[side].SetBaro(hPa);
            }
        }
    }
    if (bytes[kGearFlag.byte] != 0) {
        lndGearPanel.SetGearUp();
    } else {
        lndGearPanel.SetGearDown();
    }
    lndGearPanel.RefreshFromSharedMemory();
    navPanels[0].RefreshFromSharedMemory();
    navPanels[1].RefreshFromSharedMemory();

    for (const Flag& flag : kLeverFlags) {
        bool set = false;
        if (reader.LookForValue("COCKPIT", flag.name, set)) {
            bytes[flag.byte] = set ? 1 : 0;
        }
    }
    ReadSurfacePosition(&reader, "FLAPS", sharedRecord->aircraftState.FlapsPosition);
    ReadSurfacePosition(&reader, "SLATS", sharedRecord->aircraftState.SlatsPosition);
    flapPanel.RefreshFromSharedMemory();
    parkBrakePanel.RefreshFromSharedMemory();
    engStartPanel.RefreshFromSharedMemory();
    electricalPanel.RefreshFromSharedMemory();
    clockPanel.SetCageRequest();

    FcuState fcu = {};
    fcuPanel.GetState(&fcu);
    ReadFcuValue(&reader, "FCUSPD", fcu.Speed);
    ReadFcuValue(&reader, "FCUHDG", fcu.Heading);
    ReadFcuValue(&reader, "FCUALT", fcu.Altitude);
    ReadFcuValue(&reader, "FCUA100", fcu.Altitude100);
    ReadFcuFlag(&reader, "ALT100", fcu.Alt100Mode);
    ReadFcuFlag(&reader, "MACH", fcu.MachMode);
    ReadFcuFlag(&reader, "FPA", fcu.TrkFpaMode);
    fcuPanel.SetState(&fcu);

    int32_t squawk = kMissingSquawk;
    if (!reader.LookForValue("ATC", "SQUAWK", squawk)) {
        squawk = kMissingSquawk;
    }
    tcasPanel.SetSquawk(squawk);
}

void CCockpitManager::ReadSurfacePosition(Ini_File_Reader* reader, const char* item, float& position)
{
    double value = 0.0;
    if (!reader->LookForValue("COCKPIT", item, value)) {
        position = kMissingSurfacePosition;
        return;
    }
    // A value beyond the f32 range keeps the f32's end rather than overflowing.
    constexpr double kLargest = std::numeric_limits<float>::max();
    position = std::isnan(value) ? static_cast<float>(value) : static_cast<float>(value < -kLargest ? -kLargest : (value > kLargest ? kLargest : value));
}

void CCockpitManager::ReadFcuValue(Ini_File_Reader* reader, const char* item, uint32_t& value)
{
    int32_t read = 0;
    if (reader->LookForValue("FCU", item, read)) {
        value = static_cast<uint32_t>(read);
    }
}

void CCockpitManager::ReadFcuFlag(Ini_File_Reader* reader, const char* item, uint8_t& flag)
{
    bool read = false;
    if (reader->LookForValue("FCU", item, read)) {
        flag = read ? 1 : 0;
    }
}
