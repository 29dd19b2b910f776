#pragma once
// The program ini file and options file readers. ReadIniFile copies the folders and data-file
// paths of the program ini file (sections DIRECTORY_PATHS, FILES, OPTIONS) into the shared record,
// with the display font sizes and the iteration rate, and keeps the cockpit pictures and two flags
// for its caller. ReadOptionFile fills the options block from the options file (sections
// MAIN_OPTIONS, JOY_STICK, OPTIONS). Both report progress and every problem through the start-up
// progress writer; a flag word says which missing ini entries are fatal.
//
// Paths: a value that begins with "..\" or "../" is relative to the running program: its folder
// with levels - 1 further trailing parts dropped (at '/' or '\'), then '/' and the rest. A path of
// up to 999 characters is stored; a longer one, or a join that would be longer, is refused as a
// failed entry and never cut. A FILES entry must name a file that can be opened; the field takes
// the path all the same.
//
// Every read uses a working reader that it creates and deletes, and ends with CloseIniFile, which
// also detaches the process-wide progress writer.
#include "base/record/GenericSimSharedMemory.h"
#include "base/files/Ini_File_Reader.h"
#include "base/startup/ViewInitialise.h"

#include <cstdint>
#include <memory>
#include <string>

class CIniRead : public Ini_File_Reader {
public:
    static constexpr int32_t kPathSize = 1000;
    static constexpr int32_t kLastErrorSize = 1024;

    // Flag bits of ReadIniFile: the entries whose failure is fatal.
    static constexpr uint32_t kMainPicture = 0x1;
    static constexpr uint32_t kFixData = 0x2;
    static constexpr uint32_t kCockpitBitmaps = 0x4;
    static constexpr uint32_t kSidAndStar = 0x8;
    static constexpr uint32_t kProgramPath = 0x20;
    static constexpr uint32_t kHelpFile = 0x40;
    static constexpr uint32_t kWaypointsAndAirways = 0x80;
    static constexpr uint32_t kCompanyRoutesAndSounds = 0x100;
    static constexpr uint32_t kAirwayIntercepts = 0x200;
    static constexpr uint32_t kLogFilePath = 0x400;
    static constexpr uint32_t kRunways = 0x800;
    static constexpr uint32_t kVorData = 0x1000;
    static constexpr uint32_t kNdbData = 0x2000;
    static constexpr uint32_t kNavDataPath = 0x4000;
    static constexpr uint32_t kAirports = 0x8000;

    // Modes: which trailing entries ReadIniFile reads.
    static constexpr int32_t kModeNoRate = 0;       // neither IterationRate nor SoundFiles
    static constexpr int32_t kModeRateOnly = 1;     // IterationRate only
    static constexpr int32_t kModeAll = 4;          // both (any other value reads both too)

    // One lookup: the entry's section and key, and where its value goes.
    struct Request {
        Ini_File_Reader* reader;
        const char* section;
        const char* key;
        char* destination;
        int32_t capacity;
    };

    // Not attached, file name "No Name".
    CIniRead();
    // Not attached; serves GetLogFilePath and OpenIniFile.
    explicit CIniRead(const char* fileName);
    // Attached to the record (none when null); the progress writer writes into its start-up record.
    CIniRead(GenericSimSharedMemory* record, const char* fileName);
    CIniRead(GenericSimSharedMemory* record, const std::string& fileName);
    ~CIniRead();
    CIniRead(const CIniRead&) = delete;
    CIniRead& operator=(const CIniRead&) = delete;

    // Re-initialises as the attached constructor does, without setting the progress writer.
    void Attach(GenericSimSharedMemory* record, const char* fileName);

    // The program ini file. The three-argument form and the two named forms set the members first;
    // a levels value is taken only above 1.
    bool ReadIniFile(uint32_t flags);
    bool ReadIniFile(uint32_t flags, int32_t levels, int32_t mode);
    bool ReadIniFileInMode(uint32_t flags, int32_t mode);
    bool ReadIniFileWithLevels(uint32_t flags, int32_t levels);

    // The options file into the options block; false only when not attached or the file cannot be
    // opened.
    bool ReadOptionFile();

    const char* GetMainPicture() const { return mainPicture; }
    const char* GetFoMainPicture() const { return foMainPicture; }
    bool GetLayoutFlag() const { return layoutFlag != 0; }
    // True unless OPTIONS DONT_ASK is true.
    bool AskUser() const { return dontAsk == 0; }
    const std::string& GetProblemText() const { return problemText; }
    // The reason of the last fatal failure.
    const char* GetLastError() const { return lastError; }

    // The problem and remedy texts of the start-up record's last message box ("%s %s"); false
    // when there is none yet or the object is not attached.
    bool GetLastWarning(char* destination, int32_t size);

    // DIRECTORY_PATHS LogFilePath into the destination (size bytes).
    bool GetLogFilePath(char* destination, int32_t size);
    bool GetLogFilePath(char* destination, int32_t size, int32_t levels);

    bool OpenIniFile();
    void CloseIniFile();

    // The lookup of one entry; the problem text says why it failed.
    bool GetInitData(const Request& request, bool showProgress);
    // With progress, kept as the request in progress; a failure also leaves the problem text in
    // the error report.
    bool GetInitData(const Request& request);

    // The running program's folder that relative paths resolve against (tests); false, and the
    // folder unchanged, when it does not fit.
    bool SetProgramFolder(const char* folder);
    // The frame rate the reading program runs at when the record's IterationRate gives none, for
    // the warning on a rate out of range (a frame loop's 1 frame a second unless told).
    void SetOwnFrameRate(int32_t framesASecond);

private:
    void ClearProblem();
    void Initialise(GenericSimSharedMemory* record, const char* fileName);
    // Creates the working reader and opens the file; false, shown and closed, when the object is
    // not attached or the file cannot be opened.
    bool StartRead(const char* origin, const char* reading);
    bool LookUpText(Ini_File_Reader& reader, const char* section, const char* key, char* destination, int32_t size);
    bool LookUpOption(const char* section, const char* key, char* destination, int32_t size);
    bool ResolveRelative(const char* rest, char* out, int32_t size);

    // One entry of the program ini file: where it goes, its flag bit (0: never fatal), its fatal
    // text and the warning box shown when it fails and is not fatal (none when warning is null).
    struct Entry {
        const char* section;
        const char* key;
        char* destination;
        uint32_t flag;
        const char* fatalText;
        const char* warning;
        const char* remedy;
    };
    // False when the entry failed with its flag bit set: the reading then stops.
    bool ReadEntry(const Entry& entry, uint32_t flags);
    // The warning box in the start-up record, and the same in words on standard error with the
    // file's name and the problem text.
    void Warn(const char* warning, const char* remedy);
    bool Fail(const char* fatalText);
    bool ReadIniEntries(uint32_t flags);
    void ReadFontSizes();
    bool ReadFontSize(const char* key, int word);
    void ReadIniOptions();
    bool ReadIterationRate(const char* warning);
    void ReadJoystick();

    char mainPicture[kPathSize];
    char foMainPicture[kPathSize];
    char lastError[kLastErrorSize];
    int32_t mode;
    uint8_t layoutFlag;
    uint8_t dontAsk;
    Request request;
    ViewInitialise progress;
    std::unique_ptr<Ini_File_Reader> workingReader;
    uint8_t attached;
    GenericSimSharedMemory* sharedRecord;
    std::string problemText;
    int32_t levels;
    std::string fileName;
    char programFolder[kPathSize];
    int32_t ownFrameRate = 1;
};
