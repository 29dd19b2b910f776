#include "base/startup/CIniRead.h"

#include "base/loop/RTLoop.h"
#include "base/numerics/Limit.h"
#include "base/record/DisplayFontSizes.h"
#include "base/text/TextFunctions.h"
#include "base/text/ValueConversion.h"
#include "platform/Paths.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {
const char kDirectoryPaths[] = "DIRECTORY_PATHS";
const char kFiles[] = "FILES";
const char kOptions[] = "OPTIONS";
const char kMainOptions[] = "MAIN_OPTIONS";
const char kJoyStick[] = "JOY_STICK";
const char kReadIniFile[] = "CIniRead::ReadIniFile";
const char kNotAttached[] = "Not Attached to shared Memory";
const char kDefaultUsed[] = "Default value used, if required";

// Values of the options file and the ini options are cut to 29 characters; numbers of a single
// field (rates, font sizes) are read whole, to be told as written when they are refused, and
// converted from their first nine characters.
constexpr int32_t kOptionValueSize = 30;

// The number of a single-field value (a rate, a font size) is converted from its first nine
// characters: a whole decimal number from lowest to highest, with an optional '+' and trailing
// blanks.
bool WholeNumberWithin(const char* value, int64_t lowest, int64_t highest, int64_t& number)
{
    constexpr size_t kNumberLength = 9;
    const char* digits = value[0] == '+' ? value + 1 : value;
    const char* end = value + strnlen(value, kNumberLength);
    while (end > digits && (end[-1] == ' ' || end[-1] == '\t')) {
        --end;
    }
    const std::from_chars_result parsed = std::from_chars(digits, end, number);
    return parsed.ec == std::errc() && parsed.ptr == end && number >= lowest && number <= highest;
}

bool StartsRelative(const char* value)
{
    return value[0] == '.' && value[1] == '.' && (value[2] == '\\' || value[2] == '/');
}

char* UpperCase(char* text)
{
    for (char* c = text; *c != '\0'; ++c) {
        *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    }
    return text;
}

bool HoldsTrue(const char* value)
{
    return strstr(value, "True") != nullptr || strstr(value, "true") != nullptr || strstr(value, "TRUE") != nullptr;
}

bool LengthWithin(const char* value, int32_t shortest, int32_t longest)
{
    const int32_t length = BoundedLength(value);
    return length >= shortest && length <= longest;
}

// MAIN_OPTIONS switches: "True" or "true" anywhere.
uint8_t MainSwitch(const char* value)
{
    return strstr(value, "True") != nullptr || strstr(value, "true") != nullptr ? 1 : 0;
}

// OPTIONS switches (and DONT_ASK): 1 to 10 characters holding "True", "true" or "TRUE".
uint8_t OptionSwitch(const char* value)
{
    return LengthWithin(value, 1, 10) && HoldsTrue(value) ? 1 : 0;
}

// A text that holds the key anywhere gives its code; the first key of the table that matches wins.
// False, the field unchanged, when no key matches.
struct TextCode {
    const char* text;
    int32_t code;
};
const TextCode kAircraftCodes[] = {{"A318", 14}, {"A319", 12},     {"A320", 13}, {"A321", 11},    {"A330_200", 8},
                                   {"A330_100", 8}, {"A330", 9}, {"A340_200", 5}, {"A340", 6}};
constexpr int32_t kDefaultAircraft = 10;
const char kA320Model[] = "Using A320 model";
const TextCode kEngineCodes[] = {{"GENERIC", 3},      {"PW_4000", 2},   {"GE_CF6", 1}, {"RR_TRENT_700", 0},
                                 {"IAE_V2500", 4},    {"GE_CFM56", 5},  {"PW6000", 6}};
const TextCode kPilotCodes[] = {{"CAPTAIN", 0}, {"LEFT", 0}, {"F/O", 1}, {"FIRST", 1}, {"RIGHT", 1}};

template <size_t N>
bool SetCode(char* value, const TextCode (&codes)[N], int32_t& field)
{
    UpperCase(value);
    for (const TextCode& code : codes) {
        if (strstr(value, code.text) != nullptr) {
            field = code.code;
            return true;
        }
    }
    return false;
}

// The thrust-lever axis flags Z_AXIS, SLDR_1, SLDR_2: the value without blanks names one of them
// exactly; anything else selects Z_AXIS.
void SetAxisFlags(char* value, uint8_t (&flags)[3])
{
    static const char* const kAxes[] = {"Z_AXIS", "SLDR_1", "SLDR_2"};
    RemoveSpaces(value);
    int selected = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (strcmp(value, kAxes[axis]) == 0) {
            selected = axis;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        flags[axis] = axis == selected ? 1 : 0;
    }
}

// Joystick and GPWS numbers take 2 to 20 characters: a single character is not a value.
void SetNumber(const char* value, double& field)
{
    if (LengthWithin(value, 2, 20)) {
        field = ValueToDouble(value);
    }
}

// Buttons and rates take 1 to 20 characters; a button number saturates at its byte.
void SetInteger(const char* value, int32_t& field)
{
    if (LengthWithin(value, 1, 20)) {
        field = ValueToInt32(value);
    }
}

void SetButton(const char* value, uint8_t& field)
{
    if (LengthWithin(value, 1, 20)) {
        field = static_cast<uint8_t>(Limit(0, ValueToInt32(value), 255));
    }
}

// Looks each entry's key up and hands a found value to set; true when any key was found.
template <typename Table, typename LookUp, typename Set>
bool SetEachFound(const Table& table, char* value, LookUp lookUp, Set set)
{
    bool anyFound = false;
    for (const auto& entry : table) {
        if (lookUp(entry.key)) {
            set(value, entry.field);
            anyFound = true;
        }
    }
    return anyFound;
}
} // namespace

// One blank is the "no problem" text. It is filled in, not copied from a literal: g++ 12 at -O3
// cannot bound the overlap check of a string's copy from a literal and reports -Wrestrict.
void CIniRead::ClearProblem()
{
    problemText.assign(1, ' ');
}

CIniRead::CIniRead() : CIniRead("No Name")
{
}

CIniRead::CIniRead(const char* name)
{
    Initialise(nullptr, name);
}

CIniRead::CIniRead(GenericSimSharedMemory* record, const char* name)
    : progress(record != nullptr ? ViewInitialise(&record->startUp.StartUpRecord) : ViewInitialise())
{
    Initialise(record, name);
}

CIniRead::CIniRead(GenericSimSharedMemory* record, const std::string& name) : CIniRead(record, name.c_str())
{
}

CIniRead::~CIniRead()
{
    CloseIniFile();
}

void CIniRead::Initialise(GenericSimSharedMemory* record, const char* name)
{
    SafeCopy(mainPicture, "", sizeof(mainPicture));
    SafeCopy(foMainPicture, "", sizeof(foMainPicture));
    SafeCopy(lastError, "", sizeof(lastError));
    mode = kModeAll;
    layoutFlag = 0;
    dontAsk = 0;
    request = Request{nullptr, "", "", nullptr, 0};
    sharedRecord = record;
    attached = record != nullptr ? 1 : 0;
    ClearProblem();
    levels = 1;
    fileName = name != nullptr ? name : "";
    if (!plat::GetProgramFolder(programFolder, sizeof(programFolder))) {
        programFolder[0] = '\0';
    }
}

void CIniRead::Attach(GenericSimSharedMemory* record, const char* name)
{
    Initialise(record, name);
}

bool CIniRead::SetProgramFolder(const char* folder)
{
    const int32_t length = BoundedLength(folder);
    if (folder == nullptr || length >= kPathSize) {
        return false;
    }
    SafeCopy(programFolder, folder, sizeof(programFolder));
    return true;
}

bool CIniRead::OpenIniFile()
{
    workingReader = std::make_unique<Ini_File_Reader>();
    if (!workingReader->OpenFile(fileName)) {
        SetErrorText(workingReader->GetFullError());
        workingReader.reset();
        return false;
    }
    return true;
}

void CIniRead::CloseIniFile()
{
    if (workingReader != nullptr) {
        workingReader.reset();
        ViewInitialise::SetRecord(nullptr);
    }
}

bool CIniRead::LookUpText(Ini_File_Reader& reader, const char* section, const char* key, char* destination,
                          int32_t size)
{
    ClearProblem();
    char value[Ini_File_Reader::kValueSize];
    if (!reader.LookForValue(section, key, value)) {
        problemText = std::string("Tag >") + key + "< not found under Title >" + section + "< in initialisation file";
        if (reader.IsTooLarge()) {
            problemText += std::string(": the file holds more than ") + std::to_string(CIniFileIndex::kMaxBytes) +
                           " bytes or " + std::to_string(CIniFileIndex::kMaxLines) + " lines";
        }
        return false;
    }
    SafeCopy(destination, SkipLeadingSpaces(value), size);
    return true;
}

bool CIniRead::LookUpOption(const char* section, const char* key, char* destination, int32_t size)
{
    return LookUpText(*workingReader, section, key, destination, size);
}

// The program's folder with levels - 1 further trailing parts dropped, '/', then the rest.
bool CIniRead::ResolveRelative(const char* rest, char* out, int32_t size)
{
    char base[kPathSize];
    SafeCopy(base, programFolder, sizeof(base));
    for (int32_t dropped = 1; dropped < levels && base[0] != '\0'; ++dropped) {
        char* slash = strrchr(base, '/');
        char* backslash = strrchr(base, '\\');
        char* last = slash > backslash ? slash : backslash;
        if (last == nullptr) {
            base[0] = '\0';
        } else {
            *last = '\0';
        }
    }
    const int written = SafeSprintf(out, size, "%s/%s", base, rest);
    return written >= 0 && written < size;
}

bool CIniRead::GetInitData(const Request& lookup, bool showProgress)
{
    ClearProblem();
    if (lookup.reader == nullptr || lookup.destination == nullptr || lookup.capacity < 1) {
        problemText = std::string("Tag >") + lookup.key + "< has no reader or no room for its value";
        return false;
    }
    char value[Ini_File_Reader::kValueSize];
    if (!LookUpText(*lookup.reader, lookup.section, lookup.key, value, sizeof(value))) {
        return false;
    }
    // Room for the program's folder, '/' and the longest value.
    char path[kPathSize + Ini_File_Reader::kValueSize];
    bool fits = true;
    if (StartsRelative(value)) {
        fits = ResolveRelative(value + 3, path, sizeof(path));
    } else {
        SafeCopy(path, value, sizeof(path));
    }
    if (!fits || BoundedLength(path) >= lookup.capacity) {
        problemText = std::string("Tag >") + lookup.key + "< under Title >" + lookup.section +
                      "< gives a path longer than " + std::to_string(lookup.capacity - 1) + " characters";
        return false;
    }
    SafeCopy(lookup.destination, path, lookup.capacity);
    if (strstr(lookup.section, "FILE") != nullptr) {
        FILE* file = plat::OpenFile(path, "r");
        if (file == nullptr) {
            problemText = std::string("Tag >") + lookup.key + "< " + "identifies >" + path + "< " +
                          " but it appears not to exist";
            return false;
        }
        fclose(file);
    }
    if (showProgress) {
        progress.ShowProgress("CIniRead::GetInitData", (std::string("Using Data File : ") + path).c_str());
    }
    return true;
}

bool CIniRead::GetInitData(const Request& lookup)
{
    request = lookup;
    if (!GetInitData(request, true)) {
        SetErrorText(problemText);
        return false;
    }
    return true;
}

bool CIniRead::StartRead(const char* origin, const char* reading)
{
    workingReader = std::make_unique<Ini_File_Reader>();
    if (attached == 0) {
        progress.ShowProgress(origin, kNotAttached);
        SetError(origin, kNotAttached);
        CloseIniFile();
        return false;
    }
    progress.ShowMessage((reading + fileName).c_str());
    if (!workingReader->OpenFile(fileName)) {
        SafeCopy(lastError, workingReader->GetFullError().c_str(), sizeof(lastError));
        SetErrorText(workingReader->GetFullError());
        progress.ShowProgress(origin, lastError);
        CloseIniFile();
        return false;
    }
    return true;
}

bool CIniRead::ReadIniFile(uint32_t flags)
{
    if (!StartRead(kReadIniFile, "Reading Ini File ... ") || !ReadIniEntries(flags)) {
        return false;
    }
    ReadFontSizes();
    ReadIniOptions();
    if (mode != kModeNoRate) {
        ReadIterationRate("Iteration rate no specified");
        if (mode != kModeRateOnly) {
            const Entry sounds = {kDirectoryPaths,
                                  "SoundFiles",
                                  sharedRecord->control.SoundFilesPath,
                                  kCompanyRoutesAndSounds,
                                  "Sound file path not found in ini file",
                                  "Sound file not identified in the Ini file",
                                  "No Sounds available for program"};
            if (!ReadEntry(sounds, flags)) {
                return false;
            }
        }
    }
    CloseIniFile();
    return true;
}

bool CIniRead::ReadIniFile(uint32_t flags, int32_t levelCount, int32_t readMode)
{
    mode = readMode;
    return ReadIniFileWithLevels(flags, levelCount);
}

bool CIniRead::ReadIniFileInMode(uint32_t flags, int32_t readMode)
{
    mode = readMode;
    return ReadIniFile(flags);
}

bool CIniRead::ReadIniFileWithLevels(uint32_t flags, int32_t levelCount)
{
    if (levelCount > 1) {
        levels = levelCount;
    }
    return ReadIniFile(flags);
}

bool CIniRead::Fail(const char* fatalText)
{
    SafeCopy(lastError, fatalText, sizeof(lastError));
    SetError(kReadIniFile, fatalText, problemText.c_str());
    progress.ShowProgress(kReadIniFile, fatalText);
    progress.ShowMessage(problemText.c_str());
    CloseIniFile();
    return false;
}

bool CIniRead::ReadEntry(const Entry& entry, uint32_t flags)
{
    const Request lookup = {workingReader.get(), entry.section, entry.key, entry.destination, kPathSize};
    if (GetInitData(lookup, true)) {
        return true;
    }
    if ((flags & entry.flag) != 0) {
        return Fail(entry.fatalText);
    }
    if (entry.warning != nullptr) {
        Warn(entry.warning, entry.remedy);
    } else {
        fprintf(stderr, "%s: %.600s; the program goes on without it\n", fileName.c_str(), problemText.c_str());
    }
    return true;
}

void CIniRead::Warn(const char* warning, const char* remedy)
{
    progress.ShowMessageBox(warning, problemText.c_str(), remedy);
    fprintf(stderr, "%s: warning: %s: %.600s (%s)\n", fileName.c_str(), warning, problemText.c_str(), remedy);
}

bool CIniRead::ReadIniEntries(uint32_t flags)
{
    ControlBlock& c = sharedRecord->control;
    const Entry entries[] = {
        {kDirectoryPaths, "CockpitPanelBitMaps", c.CockpitBitmapPath, kCockpitBitmaps,
         "Cockpit Bit Map path not found in ini file", nullptr, nullptr},
        {kDirectoryPaths, "ProgramPath", c.ProgramPath, kProgramPath, "Program path not found in ini file", nullptr,
         nullptr},
        {kFiles, "MainPicture", mainPicture, kMainPicture, "Main Picture File name not found in ini file", nullptr,
         nullptr},
        {kFiles, "FoMainPicture", foMainPicture, 0, nullptr, nullptr, nullptr},
        {kFiles, "HelpFile", c.HelpFile, kHelpFile, "Help File name not found in ini file",
         "help file not identified in the Ini file", "No help file available"},
        {kFiles, "FixData", c.FixDataFile, kFixData, "Fix Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "VorData", c.VorDataFile, kVorData, "Vor Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "NdbData", c.NdbDataFile, kNdbData, "Ndb Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "FixData", c.FixDataFile2, kWaypointsAndAirways, "Waypoint Data File name not found in ini file",
         nullptr, nullptr},
        {kFiles, "SID", c.SidFile, kSidAndStar, "SID Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "STAR", c.StarFile, kSidAndStar, "STAR Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "Runways", c.RunwaysFile, kRunways, "Runway File name not found in ini file", nullptr, nullptr},
        {kFiles, "Airways", c.AirwaysFile, kWaypointsAndAirways, "Airways Data File name not found in ini file",
         nullptr, nullptr},
        {kFiles, "Airports", c.AirportsFile, kAirports, "Airports Data File name not found in ini file", nullptr,
         nullptr},
        {kDirectoryPaths, "CompanyRoutes", c.CompanyRoutesPath, kCompanyRoutesAndSounds,
         "Company Routes path not found in ini file", "Company routes file not identified in the Ini file",
         "No company routes available for city pairs"},
        {kFiles, "AirwaysIntercept", c.AirwaysInterceptFile, kAirwayIntercepts,
         "Airways Intercepts File name not found in ini file", nullptr, nullptr},
        {kFiles, "MAPP", c.MappFile, 0, nullptr, nullptr, nullptr},
        {kDirectoryPaths, "NavData", c.NavDataPath, kNavDataPath, "Nav Data Path not found in ini file", nullptr,
         nullptr},
        {kDirectoryPaths, "LogFilePath", c.LogFilePath, kLogFilePath, "Log File Path not found in ini file",
         "Log File Path not identified in the Ini file", "No Flight plan printing or log files available"},
    };
    for (const Entry& entry : entries) {
        if (!ReadEntry(entry, flags)) {
            return false;
        }
    }
    return true;
}

// Read in this order, stored as words 0 to 5 = LargeFont, SmallFont, EcamFont, TitleFont,
// FmcLargeFont, FmcSmallFont, and word 6 = TapeFont (the PFD tape labels), which older files do
// not have: without it the word stays 0 and the drawing library scales it like the others.
void CIniRead::ReadFontSizes()
{
    struct Font {
        const char* key;
        int word;
    };
    static const Font kFonts[] = {{"LargeFont", 0}, {"SmallFont", 1},    {"TitleFont", 3},
                                  {"EcamFont", 2},  {"FmcLargeFont", 4}, {"FmcSmallFont", 5}};
    bool allRead = true;
    for (const Font& font : kFonts) {
        allRead = ReadFontSize(font.key, font.word) && allRead;
    }
    if (!allRead) {
        progress.ShowProgress(kReadIniFile, "No Font Sizes found :: Defaults Used");
        fprintf(stderr, "%s: not every font size is under [OPTIONS]: the display defaults are used\n", fileName.c_str());
    }
    constexpr int kTapeFontWord = 6;
    ReadFontSize("TapeFont", kTapeFontWord);
}

// A size no display can draw (or no whole number) takes the word's nominal size, the id of its
// font, and says so. False, the word unchanged, for a missing or empty entry.
bool CIniRead::ReadFontSize(const char* key, int word)
{
    char value[Ini_File_Reader::kValueSize];
    if (!LookUpOption(kOptions, key, value, sizeof(value)) || value[0] == '\0') {
        return false;
    }
    int64_t size = 0;
    if (!WholeNumberWithin(value, fontsizes::kSmallest, fontsizes::kLargest, size)) {
        size = fontsizes::kNominal[word];
        problemText = std::string("Tag >") + key + "< under Title >OPTIONS< holds >" + value + "<, outside " +
                      std::to_string(fontsizes::kSmallest) + " to " + std::to_string(fontsizes::kLargest) +
                      " tenths of a point: its nominal size " + std::to_string(size) + " is used";
        Warn("Font size out of range", kDefaultUsed);
    }
    sharedRecord->control.FontSizes[word] = static_cast<int32_t>(size);
    return true;
}

void CIniRead::ReadIniOptions()
{
    char value[Ini_File_Reader::kValueSize];
    layoutFlag = LookUpOption(kOptions, "LAYOUT", value, sizeof(value)) &&
                         strstr(UpperCase(value), "FMGS_CAPT") != nullptr
                     ? 0
                     : 1;
    if (LookUpOption(kOptions, "DONT_ASK", value, sizeof(value))) {
        dontAsk = OptionSwitch(value);
    }
}

// IterationRate is 0 unless the entry holds a number; a missing entry shows the warning box.
bool CIniRead::ReadIterationRate(const char* warning)
{
    sharedRecord->control.IterationRate = 0;
    char value[Ini_File_Reader::kValueSize];
    if (!LookUpOption(kOptions, "IterationRate", value, sizeof(value))) {
        Warn(warning, kDefaultUsed);
        return false;
    }
    if (value[0] == '\0') {
        return true;
    }
    // A rate no frame loop can run is no rate: the entry counts as not given. So is an entry that
    // is more than a whole number ("1e308" is no rate of 1).
    int64_t rate = 0;
    if (!WholeNumberWithin(value, RTLoop::kMinimumRate, RTLoop::kMaximumRate, rate)) {
        problemText = std::string("Tag >IterationRate< under Title >OPTIONS< holds >") + value + "<, outside " +
                      std::to_string(RTLoop::kMinimumRate) + " to " + std::to_string(RTLoop::kMaximumRate) +
                      " frames a second: none is given (0) and the program runs at " + std::to_string(ownFrameRate) +
                      " frames a second";
        Warn(warning, kDefaultUsed);
        return true;
    }
    sharedRecord->control.IterationRate = static_cast<uint32_t>(rate);
    return true;
}

void CIniRead::SetOwnFrameRate(int32_t framesASecond) { ownFrameRate = framesASecond; }

bool CIniRead::GetLastWarning(char* destination, int32_t size)
{
    if (attached == 0 || sharedRecord == nullptr) {
        return false;
    }
    const StartUpProgressRecord& startUp = sharedRecord->startUp.StartUpRecord;
    if (startUp.MessageBoxCounter == 0) {
        return false;
    }
    // Bounded reads: the host may have written the texts without a terminator.
    char detail[StartUpProgressRecord::kTextSize];
    char remedy[StartUpProgressRecord::kTextSize];
    SafeCopy(detail, startUp.MessageBoxDetail, sizeof(detail));
    SafeCopy(remedy, startUp.MessageBoxRemedy, sizeof(remedy));
    SafeSprintf(destination, size, "%s %s", detail, remedy);
    return true;
}

bool CIniRead::GetLogFilePath(char* destination, int32_t size)
{
    if (size < 0) {
        SetError("CIniRead::GetLogFilePath", "Given size of path string is too small");
        progress.ShowProgress(kReadIniFile, "Given size of path string is too small");
        return false;
    }
    if (!OpenIniFile()) {
        progress.ShowProgress(kReadIniFile, GetErrorText());
        return false;
    }
    const Request lookup = {workingReader.get(), kDirectoryPaths, "LogFilePath", destination, size};
    const bool found = GetInitData(lookup);
    if (!found) {
        // A missing entry: the reader says which and where; otherwise the problem text stays.
        if (!workingReader->GetFullError().empty()) {
            SetErrorText(workingReader->GetFullError());
        }
        progress.ShowProgress(kReadIniFile, GetErrorText());
    }
    CloseIniFile();
    return found;
}

bool CIniRead::GetLogFilePath(char* destination, int32_t size, int32_t levelCount)
{
    if (levelCount > 1) {
        levels = levelCount;
    }
    return GetLogFilePath(destination, size);
}

bool CIniRead::ReadOptionFile()
{
    if (!StartRead("CIniRead::ReadOptionFile", "Reading Option File ... ")) {
        return false;
    }
    EnvironmentBlock& options = sharedRecord->environment;
    char value[kOptionValueSize];
    const auto inOptions = [&](const char* key) { return LookUpOption(kOptions, key, value, sizeof(value)); };
    const auto warn = [this](const char* warning, const char* remedy) { Warn(warning, remedy); };
    const auto mainSwitch = [&](const char* key, uint8_t& field, const char* warning, const char* remedy) {
        field = 0;
        if (LookUpOption(kMainOptions, key, value, sizeof(value))) {
            field = MainSwitch(value);
            return true;
        }
        if (warning != nullptr) {
            warn(warning, remedy);
        }
        return false;
    };

    if (ReadIterationRate("Iteration rate not specified")) {
        options.OptIterationRate = static_cast<int32_t>(sharedRecord->control.IterationRate);
    }

    options.OptUnitsKg = 1;
    if (LookUpOption(kMainOptions, "UNITS", value, sizeof(value))) {
        options.OptUnitsKg = value[0] == 'K' || value[0] == 'k' ? 1 : 0;
    } else {
        warn("units kg or lbs not specified ", "Defaulted to kg");
    }

    if (LookUpOption(kMainOptions, "PIC", value, sizeof(value))) {
        SetCode(value, kPilotCodes, options.OptCaptainSide);
    } else {
        warn("Pilot In Command not specified", "Default to Captain");
    }

    ReadJoystick();

    mainSwitch("FULL_UPDATE", options.OptFullUpdate, "Full graphic Update option not present",
               "Default to slower rate screen updates");
    mainSwitch("STNDBY_SMOOTH", options.OptStandbySmooth, "Smooth graphic update for Stndby Instr.option not present",
               "Default to slower rate Stndby updates");
    if (!mainSwitch("INIT_ENG", options.OptInitEngines, "Allow MCDU INIT entry after engine start option not present",
                    "Default to allow MCDU INIT entry after engine start")) {
        options.OptInitEngines = 1;
    }

    if (inOptions("ENGINE")) {
        SetCode(value, kEngineCodes, options.OptEngine);
    } else {
        warn("No engine specified in options file", "Using generic engine model");
        options.OptEngine = 3;
    }
    // An aircraft that is none of the known types is no type: the missing entry's default, said.
    if (!inOptions("AIRCRAFT")) {
        warn("No aircraft specified in options file", kA320Model);
        options.OptAircraft = kDefaultAircraft;
    } else if (const std::string written = value; !SetCode(value, kAircraftCodes, options.OptAircraft)) {
        problemText = "Tag >AIRCRAFT< under Title >OPTIONS< holds >" + written + "<, which names none of";
        for (const TextCode& code : kAircraftCodes) {
            problemText += std::string(" ") + code.text;
        }
        warn("Unknown aircraft in options file", kA320Model);
        options.OptAircraft = kDefaultAircraft;
    }

    // Element 0 is the 1000 ft call-out, element 10 the 10 ft one.
    static const char* const kCallOuts[] = {"CALL_OUT_1000", "CALL_OUT_500", "CALL_OUT_400", "CALL_OUT_300",
                                            "CALL_OUT_200",  "CALL_OUT_100", "CALL_OUT_50",  "CALL_OUT_40",
                                            "CALL_OUT_30",   "CALL_OUT_20",  "CALL_OUT_10"};
    static_assert(std::size(kCallOuts) == sizeof(options.OptCallOuts));
    memset(options.OptCallOuts, 0, sizeof(options.OptCallOuts));
    for (int i = static_cast<int>(std::size(kCallOuts)) - 1; i >= 0; --i) {
        if (inOptions(kCallOuts[i])) {
            options.OptCallOuts[i] = OptionSwitch(value);
        }
    }

    options.OptGpwsSinkRate = -3000.0;
    options.OptGpwsPullUp = -4000.0;
    options.OptGpwsThirdValue = -2000.0;
    options.OptGpwsDontSink = -500.0;
    options.OptGpwsTooLowGear = 700.0;
    options.OptGpwsTooLowFlaps = 1000.0;
    options.OptGpwsGlideSlope = 100.0;
    const struct {
        const char* key;
        double& field;
    } gpws[] = {{"GPWS_SINK_RATE", options.OptGpwsSinkRate},         {"GPWS_PULL_UP", options.OptGpwsPullUp},
                {"GPWS_TOO_LOW_FLAPS", options.OptGpwsTooLowFlaps}, {"GPWS_TOO_LOW_GEAR", options.OptGpwsTooLowGear},
                {"GPWS_DONT_SINK", options.OptGpwsDontSink},         {"GPWS_GLIDE_SLOPE", options.OptGpwsGlideSlope}};
    SetEachFound(gpws, value, inOptions, SetNumber);

    mainSwitch("AUTO_RUDDER", options.OptAutoRudder, nullptr, nullptr);
    mainSwitch("AUTO_SAVE", options.OptAutoSave, nullptr, nullptr);

    const struct {
        const char* key;
        uint8_t& field;
    } fits[] = {{"EWD_A330", options.OptEwdA330},           {"SD_A330_FUEL", options.OptSdA330Fuel},
                {"INIT_PAGE_3", options.OptInitPage3},      {"CARGO_HEAT_FWD", options.OptCargoHeatFwd},
                {"CARGO_HEAT_AFT", options.OptCargoHeatAft}, {"A320_FUEL_SD2", options.OptA320FuelSd2},
                {"EGPWS_FITTED", options.OptEgpwsFitted}};
    SetEachFound(fits, value, inOptions, [](const char* text, uint8_t& field) { field = OptionSwitch(text); });
    if (inOptions("EGPWS_RATE")) {
        SetInteger(value, options.OptEgpwsRate);
    }
    if (inOptions("TCAS_FITTED")) {
        options.OptTcasFitted = OptionSwitch(value);
    }
    if (inOptions("TCAS_CALLSIGN")) {
        options.OptTcasCallsign = OptionSwitch(value);
    }

    CloseIniFile();
    return true;
}

void CIniRead::ReadJoystick()
{
    EnvironmentBlock& options = sharedRecord->environment;
    options.OptApButton = 1;
    options.OptAtButton = 2;
    options.OptPttButton = 0;
    char value[kOptionValueSize];
    const struct {
        const char* key;
        double& field;
    } numbers[] = {{"PITCH_SENS", options.OptPitchSens},   {"PITCH_DB", options.OptPitchDb},
                   {"ROLL_SENS", options.OptRollSens},     {"ROLL_DB", options.OptRollDb},
                   {"YAW_SENS", options.OptYawSens},       {"YAW_DB", options.OptYawDb},
                   {"TLR_DB", options.OptTlrDb},           {"TLR_SENS", options.OptTlrSens},
                   {"THRUST_SENS", options.OptThrustSens}, {"THRUST_DB", options.OptThrustDb}};
    const auto inJoyStick = [&](const char* key) { return LookUpOption(kJoyStick, key, value, sizeof(value)); };
    bool anyFound = SetEachFound(numbers, value, inJoyStick, SetNumber);
    const struct {
        const char* key;
        uint8_t& field;
    } buttons[] = {{"PTT_BUTTON", options.OptPttButton},
                   {"AP_BUTTON", options.OptApButton},
                   {"AT_BUTTON", options.OptAtButton},
                   {"BRAKE_BUTTON", options.OptBrakeButton},
                   {"THRUST_REV_BUTTON", options.OptThrustRevButton}};
    anyFound = SetEachFound(buttons, value, inJoyStick, SetButton) || anyFound;
    const struct {
        const char* key;
        uint8_t (&flags)[3];
    } levers[] = {{"THRUST_LEVER_L", options.OptThrustLeverL}, {"THRUST_LEVER_R", options.OptThrustLeverR}};
    for (const auto& entry : levers) {
        const bool found = inJoyStick(entry.key);
        if (!found) {
            value[0] = '\0';
        }
        SetAxisFlags(value, entry.flags);
        anyFound = anyFound || found;
    }
    if (!anyFound) {
        Warn("Joy Stick parameters not specified", "Default to standard");
    }
}
