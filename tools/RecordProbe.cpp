// recordprobe: looks into an existing shared record, writes a named field of it, or removes a
// record left behind by a crash. It never creates a record and never changes an attach counter, so
// it can run beside the host and the front end at any time.
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/TrnShmSpace.h"
#include "platform/SharedMemory.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

enum class FieldType { U8, U16, I32, U32, F32, F64, Text };

struct Field {
    const char* name;
    uint32_t offset;
    FieldType type;
    uint32_t size;  // bytes of a text field
    bool writable;
    uint32_t count = 1; // elements of an array field, reached as NAME[i]
};

#define GENERIC_FIELD(member, name, type, writable) \
    {name, offsetof(GenericSimSharedMemory, member), type, sizeof(GenericSimSharedMemory::member), writable}
#define FMGS_IN(member, name, type) GENERIC_FIELD(cockpit.FmgsIn.member, name, type, true)
#define FMGS_IRS(n)                                                                      \
    FMGS_IN(Irs[n].Latitude, "FmgsInIrs[" #n "].Latitude", FieldType::F64),              \
        FMGS_IN(Irs[n].Longitude, "FmgsInIrs[" #n "].Longitude", FieldType::F64),        \
        FMGS_IN(Irs[n].TrueHeading, "FmgsInIrs[" #n "].TrueHeading", FieldType::F32),    \
        FMGS_IN(Irs[n].GroundSpeed, "FmgsInIrs[" #n "].GroundSpeed", FieldType::F32),    \
        FMGS_IN(Irs[n].TrueTrack, "FmgsInIrs[" #n "].TrueTrack", FieldType::F32),        \
        FMGS_IN(Irs[n].PositionValid, "FmgsInIrs[" #n "].PositionValid", FieldType::U8), \
        FMGS_IN(Irs[n].NavValid, "FmgsInIrs[" #n "].NavValid", FieldType::U8),           \
        FMGS_IN(Irs[n].TrackValid, "FmgsInIrs[" #n "].TrackValid", FieldType::U8),       \
        FMGS_IN(Irs[n].Aligning, "FmgsInIrs[" #n "].Aligning", FieldType::U8)
#define GENERIC_ARRAY(member, name, type, element) \
    {name, offsetof(GenericSimSharedMemory, member), type, element, true, sizeof(GenericSimSharedMemory::member) / (element)}
#define A320_FIELD(member, name) GENERIC_FIELD(a320Cockpit.member, name, FieldType::U8, true)
#define TERRAIN_FIELD(member, type, writable) \
    {#member, offsetof(TrnShmSpace, member), type, sizeof(TrnShmSpace::member), writable}

const Field kGenericFields[] = {
    GENERIC_FIELD(control.VersionString, "VersionString", FieldType::Text, true),
    GENERIC_FIELD(control.IterationRate, "IterationRate", FieldType::U32, true),
    GENERIC_FIELD(control.FrameCounter, "FrameCounter", FieldType::U32, true),
    GENERIC_FIELD(control.PanelRefreshRequest, "PanelRefreshRequest", FieldType::U8, true),
    GENERIC_FIELD(control.BannerItemText, "BannerItemText", FieldType::Text, true),
    GENERIC_FIELD(control.BannerMessageText, "BannerMessageText", FieldType::Text, true),
    GENERIC_FIELD(control.BannerDone, "BannerDone", FieldType::U8, true),
    GENERIC_FIELD(control.BannerWarning, "BannerWarning", FieldType::U8, true),
    GENERIC_FIELD(control.BannerError, "BannerError", FieldType::U8, true),
    GENERIC_FIELD(control.BannerPercent, "BannerPercent", FieldType::I32, true),
    GENERIC_FIELD(control.CockpitBitmapPath, "CockpitBitmapPath", FieldType::Text, true),
    GENERIC_FIELD(control.PaintInhibit, "PaintInhibit", FieldType::U8, true),
    GENERIC_FIELD(environment.PanelLockCounter, "PanelLockCounter", FieldType::U32, true),
    GENERIC_FIELD(environment.PanelLockFlagsEfisCapt, "PanelLockFlagsEfisCapt", FieldType::U8, true),
    GENERIC_FIELD(environment.PanelLockFlagsGlareShieldCapt, "PanelLockFlagsGlareShieldCapt", FieldType::U8, true),
    GENERIC_FIELD(a320Cockpit.AdiruPanelInputsA320.DisplayText, "AdiruDisplayText", FieldType::Text, true),
    A320_FIELD(AdiruPanelInputsA320.OnBatLamp, "AdiruOnBatLamp"),
    GENERIC_ARRAY(a320Cockpit.AdiruPanelInputsA320.Lamps, "AdiruLamps", FieldType::U8, 1),
    A320_FIELD(AdiruPanelInputsA320.LampTest, "AdiruLampTest"),
    A320_FIELD(AdiruPanelInputsA320.OffRequest, "AdiruOffRequest"),
    A320_FIELD(AdiruPanelInputsA320.ResetRequest, "AdiruResetRequest"),
    GENERIC_ARRAY(a320Cockpit.AdiruPanelOutputsA320.ButtonState, "AdiruButtonState", FieldType::U8, 1),
    GENERIC_FIELD(a320Cockpit.AdiruPanelOutputsA320.KeypadEntry, "AdiruKeypadEntry", FieldType::Text, true),
    A320_FIELD(AdiruPanelOutputsA320.EntSignal, "AdiruEntSignal"),
    GENERIC_ARRAY(a320Cockpit.AdiruPanelOutputsA320.KnobPosition, "AdiruKnobPosition", FieldType::U32, 4),
    // The panels' reset-request bytes (and the other bytes the cockpit manager's reset writes).
    A320_FIELD(ElecPanelResetRequest, "ElecPanelResetRequest"),
    A320_FIELD(LtSwPanelResetRequest, "LtSwPanelResetRequest"),
    A320_FIELD(GpwsPanelResetRequest, "GpwsPanelResetRequest"),
    A320_FIELD(EmerPwrPanelResetRequest, "EmerPwrPanelResetRequest"),
    A320_FIELD(FltCtlsLeftResetRequest, "FltCtlsLeftResetRequest"),
    A320_FIELD(FltCtlsRightResetRequest, "FltCtlsRightResetRequest"),
    A320_FIELD(OxygenPanelResetRequest, "OxygenPanelResetRequest"),
    A320_FIELD(FirePanelResetRequest, "FirePanelResetRequest"),
    A320_FIELD(ManEngClearRequest, "ManEngClearRequest"),
    A320_FIELD(FuelPanelResetRequest, "FuelPanelResetRequest"),
    A320_FIELD(HydPanelResetRequest, "HydPanelResetRequest"),
    A320_FIELD(AirPanelResetRequest, "AirPanelResetRequest"),
    A320_FIELD(VentResetRequest, "VentResetRequest"),
    A320_FIELD(CargoHeatResetRequest, "CargoHeatResetRequest"),
    A320_FIELD(CargoSmokeResetRequest, "CargoSmokeResetRequest"),
    A320_FIELD(EngStartRunningRequest, "EngStartRunningRequest"),
    A320_FIELD(EcamSelectionInhibit, "EcamSelectionInhibit"),
    A320_FIELD(StabResetRequest, "StabResetRequest"),
    A320_FIELD(RudderTrimResetRequest, "RudderTrimResetRequest"),
    A320_FIELD(RmpResetRequestCapt, "RmpResetRequestCapt"),
    A320_FIELD(RmpResetRequestFo, "RmpResetRequestFo"),
    A320_FIELD(AcpResetRequestCapt, "AcpResetRequestCapt"),
    A320_FIELD(AcpResetRequestFo, "AcpResetRequestFo"),
    A320_FIELD(TcasResetRequest, "TcasResetRequest"),
    A320_FIELD(LndGearResetRequest, "LndGearResetRequest"),
    A320_FIELD(NavPanelVorDLampCapt, "NavPanelVorDLampCapt"),
    A320_FIELD(NavPanelResetRequestCapt, "NavPanelResetRequestCapt"),
    A320_FIELD(NavPanelResetRequestFo, "NavPanelResetRequestFo"),
    A320_FIELD(GlareShieldResetRequestCapt, "GlareShieldResetRequestCapt"),
    A320_FIELD(GlareShieldResetRequestFo, "GlareShieldResetRequestFo"),
    A320_FIELD(ClockCageRequest, "ClockCageRequest"),
    GENERIC_FIELD(block5.AttachCount, "AttachCount", FieldType::U32, false),
    // The host's FMGS input block, under its input-block names.
    FMGS_IN(TrueReference, "FmgsInTrueReference", FieldType::U8),
    FMGS_IN(McduPower[0], "FmgsInMcduPower[0]", FieldType::U8),
    FMGS_IN(McduPower[1], "FmgsInMcduPower[1]", FieldType::U8),
    FMGS_IN(McduScreenByte[0], "FmgsInMcduScreenByte[0]", FieldType::U8),
    FMGS_IN(McduScreenByte[1], "FmgsInMcduScreenByte[1]", FieldType::U8),
    FMGS_IN(HostModeFlag, "FmgsInHostModeFlag", FieldType::U8),
    FMGS_IN(CurrentTime, "FmgsInClockSeconds", FieldType::U32),
    FMGS_IN(HostFuelOnBoard, "FmgsInFuelOnBoard", FieldType::F32),
    FMGS_IN(TotalFuelFlow, "FmgsInTotalFuelFlow", FieldType::F32),
    FMGS_IN(AutoTunedNavaidId[0], "FmgsInAutoTuneId[0]", FieldType::I32),
    FMGS_IN(AutoTunedNavaidId[1], "FmgsInAutoTuneId[1]", FieldType::I32),
    FMGS_IN(AircraftLatitude, "FmgsInLatitude", FieldType::F64),
    FMGS_IN(AircraftLongitude, "FmgsInLongitude", FieldType::F64),
    FMGS_IN(HostGrossWeight, "FmgsInGrossWeight", FieldType::F64),
    FMGS_IN(FlightPhase, "FmgsInPhase", FieldType::U32),
    FMGS_IN(CalibratedAirspeed, "FmgsInCas", FieldType::F32),
    FMGS_IN(AircraftTrack, "FmgsInTrack", FieldType::F32),
    FMGS_IN(GroundSpeed, "FmgsInGroundSpeed", FieldType::F32),
    FMGS_IN(AircraftAltitude, "FmgsInAltitude", FieldType::F32),
    FMGS_IN(PathAltitude, "FmgsInPathAltitude", FieldType::F32),
    FMGS_IN(AmbientWindSpeed, "FmgsInWindSpeed", FieldType::F32),
    FMGS_IN(AmbientWindDirection, "FmgsInWindDirection", FieldType::F32),
    FMGS_IN(StaticAirTemperature, "FmgsInStaticAirTemp", FieldType::F32),
    FMGS_IN(VerticalSpeed, "FmgsInVerticalSpeed", FieldType::F32),
    FMGS_IN(FlapAngle, "FmgsInFlapAngle", FieldType::F32),
    FMGS_IN(SlatAngle, "FmgsInSlatAngle", FieldType::F32),
    FMGS_IN(HostTrueAirspeed, "FmgsInTrueAirspeed", FieldType::F32),
    FMGS_IRS(0),
    FMGS_IRS(1),
    FMGS_IRS(2),
    FMGS_IN(CruiseFlNumber, "FmgsInSelectedAltitude", FieldType::U16),
    FMGS_IN(SelectedMach, "FmgsInSelectedMach", FieldType::F32),
    FMGS_IN(SelectedSpeed, "FmgsInSelectedSpeed", FieldType::F32),
    FMGS_IN(ProfileManaged, "FmgsInManagedProfile", FieldType::U8),
    FMGS_IN(SpeedManaged, "FmgsInManagedSpeed", FieldType::U8),
    FMGS_IN(StepClimbEnable, "FmgsInStepClimbEnable", FieldType::U8),
    FMGS_IN(StepDescentEnable, "FmgsInStepDescentEnable", FieldType::U8),
    FMGS_IN(Expedite, "FmgsInExpedite", FieldType::U8),
    FMGS_IN(GoAroundMode, "FmgsInGoAroundMode", FieldType::U32),
    FMGS_IN(SecCheckMode, "FmgsInSecCheckMode", FieldType::U32),
    FMGS_IN(ThrustAtIdle, "FmgsInThrustAtIdle", FieldType::U8),
    FMGS_IN(GoAroundIncrement, "FmgsInGoAroundIncrement", FieldType::U8),
    FMGS_IN(RadioSideHidden[0], "FmgsInRadioSideHidden[0]", FieldType::U8),
    FMGS_IN(RadioSideHidden[1], "FmgsInRadioSideHidden[1]", FieldType::U8),
};
const Field kTerrainFields[] = {
    TERRAIN_FIELD(VersionString, FieldType::Text, true),
    TERRAIN_FIELD(TerrainUpdateCounter, FieldType::U32, true),
    TERRAIN_FIELD(CentreRow, FieldType::I32, true),
    TERRAIN_FIELD(CentreColumn, FieldType::I32, true),
    TERRAIN_FIELD(AttachCount, FieldType::U32, false),
};
#undef GENERIC_FIELD
#undef FMGS_IN
#undef FMGS_IRS
#undef GENERIC_ARRAY
#undef A320_FIELD
#undef TERRAIN_FIELD

struct Record {
    const char* name;
    uint32_t size;
    const Field* fields;
    size_t fieldCount;
};
const Record kGeneric = {kGenericSimRecordName, GenericSimSharedMemory::kSize, kGenericFields, std::size(kGenericFields)};
const Record kTerrain = {kTrnRecordName, TrnShmSpace::kSize, kTerrainFields, std::size(kTerrainFields)};

const char kUsage[] =
    "Usage: recordprobe [--terrain] [--name NAME] [COMMAND [ARGUMENTS]]\n"
    "\n"
    "Looks into an existing shared record. It never creates a record and never changes its\n"
    "attach counter.\n"
    "\n"
    "Options:\n"
    "  --terrain        the terrain record TrnShmSpace (default GenericSimSharedMemory)\n"
    "  --name NAME      the exact shared-memory name; otherwise the record name followed by\n"
    "                   the value of PLANDOR_SHM_SUFFIX\n"
    "  --help           this text\n"
    "\n"
    "Commands:\n"
    "  show             (default) the version text, the attach counter and, for the\n"
    "                   simulation record, the frame counter\n"
    "  fields           the fields that get and set know, with offset and type\n"
    "  get FIELD        prints one field; an element of an array field is FIELD[i]\n"
    "  set FIELD VALUE  writes one field (a text must fit its field; AttachCount is read-only)\n"
    "  remove           removes the record's name, for a record left behind by a crash;\n"
    "                   programs that still have it mapped keep their view, and the next\n"
    "                   program to attach creates a fresh record\n"
    "\n"
    "Exit status: 0 done, 1 the record or field could not be used, 2 a usage error.\n";

int UsageError(const char* text)
{
    fprintf(stderr, "recordprobe: %s (see --help)\n", text);
    return 2;
}

int Failure(const char* what, const char* detail)
{
    fprintf(stderr, "recordprobe: %s: %s\n", what, detail);
    return 1;
}

const char* TypeName(FieldType type)
{
    switch (type) {
    case FieldType::U8:
        return "u8";
    case FieldType::U16:
        return "u16";
    case FieldType::I32:
        return "i32";
    case FieldType::U32:
        return "u32";
    case FieldType::F32:
        return "f32";
    case FieldType::F64:
        return "f64";
    case FieldType::Text:
        return "text";
    }
    return "?";
}

// A text field as a quoted line; the host may have left any bytes in it.
void PrintText(const uint8_t* field, uint32_t size)
{
    putchar('"');
    for (uint32_t i = 0; i < size && field[i] != 0; ++i) {
        if (isprint(field[i]) != 0 && field[i] != '"' && field[i] != '\\') {
            putchar(field[i]);
        } else {
            printf("\\x%02x", field[i]);
        }
    }
    puts("\"");
}

template <typename T>
T Load(const uint8_t* at)
{
    T value;
    memcpy(&value, at, sizeof(value));
    return value;
}

template <typename T>
void Store(uint8_t* at, T value)
{
    memcpy(at, &value, sizeof(value));
}

// The shortest text that reads back as the same value.
template <typename T>
void PrintReal(T value)
{
    char text[40] = "";
    for (int digits = 1; digits <= 17; ++digits) {
        snprintf(text, sizeof(text), "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(strtod(text, nullptr)) == value) {
            break;
        }
    }
    puts(text);
}

void PrintField(const uint8_t* view, const Field& field)
{
    const uint8_t* at = view + field.offset;
    switch (field.type) {
    case FieldType::U8:
        printf("%u\n", static_cast<unsigned>(at[0]));
        break;
    case FieldType::U16:
        printf("%u\n", static_cast<unsigned>(Load<uint16_t>(at)));
        break;
    case FieldType::F32:
        PrintReal(Load<float>(at));
        break;
    case FieldType::F64:
        PrintReal(Load<double>(at));
        break;
    case FieldType::I32:
        printf("%" PRId32 "\n", Load<int32_t>(at));
        break;
    case FieldType::U32:
        printf("%" PRIu32 "\n", Load<uint32_t>(at));
        break;
    case FieldType::Text:
        PrintText(at, field.size);
        break;
    }
}

bool ParseInteger(const char* text, long long lo, long long hi, long long& value)
{
    errno = 0;
    char* end = nullptr;
    value = strtoll(text, &end, 0);
    return errno == 0 && end != text && *end == '\0' && value >= lo && value <= hi;
}

// A finite number written out whole.
bool ParseReal(const char* text, double& value)
{
    errno = 0;
    char* end = nullptr;
    value = strtod(text, &end);
    return errno == 0 && end != text && *end == '\0' && std::isfinite(value);
}

int WriteField(uint8_t* view, const Field& field, const char* text)
{
    if (!field.writable) {
        return Failure(field.name, "read-only: only attaching programs change it");
    }
    uint8_t* at = view + field.offset;
    long long value = 0;
    double real = 0.0;
    switch (field.type) {
    case FieldType::U8:
        if (!ParseInteger(text, 0, UINT8_MAX, value)) {
            return Failure(field.name, "needs a number from 0 to 255");
        }
        at[0] = static_cast<uint8_t>(value);
        return 0;
    case FieldType::U16:
        if (!ParseInteger(text, 0, UINT16_MAX, value)) {
            return Failure(field.name, "needs a number from 0 to 65535");
        }
        Store(at, static_cast<uint16_t>(value));
        return 0;
    case FieldType::F32:
        if (!ParseReal(text, real) || std::fabs(real) > FLT_MAX) {
            return Failure(field.name, "needs a finite number within the range of a 32-bit float");
        }
        Store(at, static_cast<float>(real));
        return 0;
    case FieldType::F64:
        if (!ParseReal(text, real)) {
            return Failure(field.name, "needs a finite number");
        }
        Store(at, real);
        return 0;
    case FieldType::I32:
        if (!ParseInteger(text, INT32_MIN, INT32_MAX, value)) {
            return Failure(field.name, "needs a 32-bit signed number");
        }
        Store(at, static_cast<int32_t>(value));
        return 0;
    case FieldType::U32:
        if (!ParseInteger(text, 0, UINT32_MAX, value)) {
            return Failure(field.name, "needs a number from 0 to 4294967295");
        }
        Store(at, static_cast<uint32_t>(value));
        return 0;
    case FieldType::Text: {
        const size_t length = strlen(text);
        if (length >= field.size) {
            return Failure(field.name, "text longer than the field");
        }
        memset(at, 0, field.size);
        memcpy(at, text, length);
        return 0;
    }
    }
    return 1;
}

// A field by its name, or an element of an array field by NAME[i] (i from 0).
bool FindField(const Record& record, const char* name, Field& out)
{
    const char* bracket = strchr(name, '[');
    const size_t length = bracket != nullptr ? static_cast<size_t>(bracket - name) : strlen(name);
    for (size_t i = 0; i < record.fieldCount; ++i) {
        const Field& field = record.fields[i];
        if (strlen(field.name) != length || strncmp(field.name, name, length) != 0) {
            continue;
        }
        if (bracket == nullptr) {
            out = field;
            return field.count == 1;
        }
        char index[16] = "";
        const size_t digits = strlen(bracket + 1);
        long long element = 0;
        if (field.count == 1 || digits < 2 || digits >= sizeof(index) || bracket[digits] != ']') {
            return false;
        }
        memcpy(index, bracket + 1, digits - 1);
        if (!ParseInteger(index, 0, field.count - 1, element)) {
            return false;
        }
        out = field;
        out.offset += static_cast<uint32_t>(element) * field.size;
        out.count = 1;
        return true;
    }
    return false;
}

void Show(const Record& record, const char* name, const uint8_t* view)
{
    printf("record          %s\n", name);
    printf("version text    ");
    PrintText(view, 64);
    printf("attach counter  ");
    Field field;
    if (FindField(record, "AttachCount", field)) {
        PrintField(view, field);
    }
    if (&record == &kGeneric && FindField(record, "FrameCounter", field)) {
        printf("frame counter   ");
        PrintField(view, field);
    }
}

struct Arguments {
    const Record* record = &kGeneric;
    const char* name = nullptr;
    const char* command = "show";
    const char* field = nullptr;
    const char* value = nullptr;
    int operands = 0;
};

// 0 parsed, -1 help asked, 2 usage error (already reported).
int Parse(int argc, char** argv, Arguments& args)
{
    const char* operands[3] = {};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            return -1;
        }
        if (strcmp(argv[i], "--terrain") == 0) {
            args.record = &kTerrain;
        } else if (strcmp(argv[i], "--name") == 0) {
            if (++i >= argc) {
                return UsageError("--name needs a name");
            }
            args.name = argv[i];
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            return UsageError("unknown option");
        } else if (args.operands < 3) {
            operands[args.operands++] = argv[i];
        } else {
            return UsageError("too many arguments");
        }
    }
    if (args.operands > 0) {
        args.command = operands[0];
    }
    args.field = operands[1];
    args.value = operands[2];
    static const char* const kCommands[] = {"show", "fields", "remove", "get", "set"};
    static const int kOperands[] = {1, 1, 1, 2, 3};
    int wanted = 0;
    for (size_t i = 0; i < std::size(kCommands); ++i) {
        if (strcmp(args.command, kCommands[i]) == 0) {
            wanted = kOperands[i];
        }
    }
    if (wanted == 0) {
        return UsageError("unknown command");
    }
    if (args.operands > wanted || (args.operands > 0 && args.operands < wanted)) {
        return UsageError("wrong number of arguments for the command");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    const int parsed = Parse(argc, argv, args);
    if (parsed == -1) {
        fputs(kUsage, stdout);
        return 0;
    }
    if (parsed != 0) {
        return parsed;
    }
    const Record& record = *args.record;
    if (strcmp(args.command, "fields") == 0) {
        for (size_t i = 0; i < record.fieldCount; ++i) {
            const Field& f = record.fields[i];
            char name[64];
            snprintf(name, sizeof(name), f.count > 1 ? "%s[%" PRIu32 "]" : "%s", f.name, f.count);
            printf("%-30s %6" PRIu32 "  %-4s %4" PRIu32 "%s\n", name, f.offset, TypeName(f.type), f.size,
                   f.writable ? "" : "  read-only");
        }
        return 0;
    }

    char name[256];
    char error[512];
    const bool named = args.name != nullptr
                           ? plat::ComposeSharedMemoryName(args.name, "", name, sizeof(name), error, sizeof(error))
                           : plat::MakeSharedMemoryName(record.name, name, sizeof(name), error, sizeof(error));
    if (!named) {
        return Failure("name", error);
    }
    plat::SharedMemory memory;
    if (strcmp(args.command, "remove") == 0) {
        if (!memory.Remove(name)) {
            return Failure(name, memory.ErrorText());
        }
        printf("removed %s\n", name);
        return 0;
    }
    const bool show = strcmp(args.command, "show") == 0;
    Field found;
    const Field* field = args.field != nullptr && FindField(record, args.field, found) ? &found : nullptr;
    if (!show && field == nullptr) {
        return Failure(args.field, "no such field (see the fields command)");
    }
    if (!memory.Open(name, record.size) || !memory.Map(record.size)) {
        return Failure(name, memory.ErrorText());
    }
    int status = 0;
    if (show) {
        Show(record, name, memory.Address());
    } else if (args.value == nullptr) {
        PrintField(memory.Address(), *field);
    } else {
        status = WriteField(memory.Address(), *field, args.value);
    }
    memory.Unmap();
    return status;
}
