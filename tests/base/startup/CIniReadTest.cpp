/*
 * Writes an ini file to a temporary folder, lets a CIniRead load it into a heap record and
 * compares the record's fields with the file. The fields are marked before a read, so one that
 * still holds its mark was not written. The flags passed to a read decide what a missing entry
 * does: with its bit set the read stops with a fatal text, with its bit clear the read goes on,
 * for some entries after showing a box. Two parameterised suites run through these outcomes; the
 * other tests cover path resolution, length limits, modes and readers without a record.
 */
#include "base/startup/CIniRead.h"

#include "IniFileTest.h"
#include "base/startup/ViewInitialise.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {
// Drops the section and keeps the key alone. This works because no key of the complete ini stands
// in two sections; a repeated key would keep its last value.
std::map<std::string, std::string> ValuesByKey(const std::vector<IniLine>& lines)
{
    std::map<std::string, std::string> values;
    for (const IniLine& line : lines) {
        values[line.key] = line.value;
    }
    return values;
}

// The exact wording for an absent entry. Tests compare it whole with the progress message, the box
// detail and the error report.
std::string NotFound(const std::string& key, const std::string& section)
{
    return "Tag >" + key + "< not found under Title >" + section + "< in initialisation file";
}

class CIniReadTest : public IniFileTest {
protected:
    CIniReadTest() { MarkFields(); }
    bool Read(const std::string& path, uint32_t flags)
    {
        // Every call makes a fresh reader, but the heap record keeps what earlier reads wrote
        // until MarkFields is called again.
        reader = std::make_unique<CIniRead>(heap.Get(), path);
        return reader->ReadIniFile(flags);
    }

    std::unique_ptr<CIniRead> reader;
};

TEST_F(CIniReadTest, ACompleteIniFillsEveryPathFieldAtItsOffset)
{
    const std::map<std::string, std::string> values = ValuesByKey(CompleteEntries());
    // 0x5 is 0x4 for the cockpit bitmaps path plus 0x1 for the main picture, the pairing listed in
    // the fatal cases below.
    ASSERT_TRUE(Read(WriteIni(), 0x5)) << reader->GetFullError();

    // The offsets are written out as numbers so that a shifted field fails the test. FixData
    // stands twice because its one entry fills both 11958 and 12958.
    const struct {
        uint32_t offset;
        const char* key;
    } fields[] = {{4908, "CockpitPanelBitMaps"}, {6958, "ProgramPath"}, {7958, "CompanyRoutes"},
                  {8958, "SID"},                 {9958, "STAR"},        {10958, "Airways"},
                  {11958, "FixData"},            {12958, "FixData"},    {13958, "HelpFile"},
                  {14958, "AirwaysIntercept"},   {15958, "LogFilePath"}, {16958, "SoundFiles"},
                  {17958, "Runways"},            {18958, "VorData"},    {19958, "NdbData"},
                  {20958, "NavData"},            {21958, "Airports"},   {23958, "MAPP"}};
    for (const auto& field : fields) {
        EXPECT_EQ(Path(field.offset), values.at(field.key)) << field.key;
    }
    EXPECT_EQ(std::string(reader->GetMainPicture()), values.at("MainPicture"));
    EXPECT_EQ(std::string(reader->GetFoMainPicture()), values.at("FoMainPicture"));

    // Read LargeFont, SmallFont, TitleFont, EcamFont, ...; stored Large, Small, Ecam, Title, ...
    const int32_t fonts[7] = {11, 12, 13, 14, 15, 16, 17};
    for (int word = 0; word < 7; ++word) {
        // The values follow the stored order: word 2, at 3728 + 8 = 3736, holds EcamFont's 13 and
        // word 3, at 3740, holds TitleFont's 14.
        EXPECT_EQ(heap.At<int32_t>(kFontSizes + 4 * word), fonts[word]) << word;
    }
    EXPECT_EQ(heap.At<uint32_t>(kIterationRate), 25u);
    EXPECT_FALSE(reader->GetLayoutFlag());
    EXPECT_FALSE(reader->AskUser());
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(Step(), "CIniRead::GetInitData");
    EXPECT_EQ(Message(), "Using Data File : " + values.at("SoundFiles"));
    // No record may stay registered with ViewInitialise after a read, whether it succeeds or stops
    // as in the fatal cases.
    EXPECT_EQ(ViewInitialise::GetRecord(), nullptr);
}

// An entry that can stop a read: flag is the bit that makes it compulsory, fatalText what
// GetLastError then returns.
struct FatalCase {
    const char* section;
    const char* key;
    uint32_t flag;
    const char* fatalText;
};

class CIniReadFatalTest : public CIniReadTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(CIniReadFatalTest, AMissingEntryWithItsBitSetStopsTheRead)
{
    const FatalCase& c = GetParam();
    // Only the entry's own bit is passed, and another entry sharing that bit is present in the
    // file, so the missing one alone causes the stop.
    EXPECT_FALSE(Read(WriteIni({c.key}), c.flag));
    EXPECT_EQ(std::string(reader->GetLastError()), c.fatalText);
    EXPECT_EQ(Message(), NotFound(c.key, c.section));
    EXPECT_EQ(Step(), "");
    EXPECT_NE(reader->GetFullError().find(c.fatalText), std::string::npos);
    EXPECT_EQ(ViewInitialise::GetRecord(), nullptr);
}

// Bits and entries do not pair one to one: 0x8 covers SID and STAR, 0x100 covers CompanyRoutes and
// SoundFiles, and 0x80 covers Airways and FixData. FixData has two rows because it is reported as
// fix data under 0x2 and as waypoint data under 0x80.
INSTANTIATE_TEST_SUITE_P(
    Entries, CIniReadFatalTest,
    ::testing::Values(
        FatalCase{"DIRECTORY_PATHS", "CockpitPanelBitMaps", 0x4, "Cockpit Bit Map path not found in ini file"},
        FatalCase{"DIRECTORY_PATHS", "ProgramPath", 0x20, "Program path not found in ini file"},
        FatalCase{"FILES", "MainPicture", 0x1, "Main Picture File name not found in ini file"},
        FatalCase{"FILES", "HelpFile", 0x40, "Help File name not found in ini file"},
        FatalCase{"FILES", "FixData", 0x2, "Fix Data File name not found in ini file"},
        FatalCase{"FILES", "VorData", 0x1000, "Vor Data File name not found in ini file"},
        FatalCase{"FILES", "NdbData", 0x2000, "Ndb Data File name not found in ini file"},
        FatalCase{"FILES", "FixData", 0x80, "Waypoint Data File name not found in ini file"},
        FatalCase{"FILES", "SID", 0x8, "SID Data File name not found in ini file"},
        FatalCase{"FILES", "STAR", 0x8, "STAR Data File name not found in ini file"},
        FatalCase{"FILES", "Runways", 0x800, "Runway File name not found in ini file"},
        FatalCase{"FILES", "Airways", 0x80, "Airways Data File name not found in ini file"},
        FatalCase{"FILES", "Airports", 0x8000, "Airports Data File name not found in ini file"},
        FatalCase{"DIRECTORY_PATHS", "CompanyRoutes", 0x100, "Company Routes path not found in ini file"},
        FatalCase{"FILES", "AirwaysIntercept", 0x200, "Airways Intercepts File name not found in ini file"},
        FatalCase{"DIRECTORY_PATHS", "NavData", 0x4000, "Nav Data Path not found in ini file"},
        FatalCase{"DIRECTORY_PATHS", "LogFilePath", 0x400, "Log File Path not found in ini file"},
        FatalCase{"DIRECTORY_PATHS", "SoundFiles", 0x100, "Sound file path not found in ini file"}),
    [](const ::testing::TestParamInfo<FatalCase>& info) {
        // GoogleTest needs unique names and the key alone would repeat, so the flag is added in
        // decimal: FixData_2 and FixData_128.
        return std::string(info.param.key) + "_" + std::to_string(info.param.flag);
    });

// The cockpit bitmaps path is read first and its bit 0x4 is part of 0x5. The FILES and OPTIONS
// entries are in the ini, yet the picture stays empty and the first font word keeps 777.
TEST_F(CIniReadTest, WithoutTheDirectorySectionTheReadStopsAtTheFirstEntry)
{
    EXPECT_FALSE(Read(WriteIni({}, {}, {"DIRECTORY_PATHS"}), 0x5));
    EXPECT_EQ(std::string(reader->GetLastError()), "Cockpit Bit Map path not found in ini file");
    EXPECT_EQ(Message(), NotFound("CockpitPanelBitMaps", "DIRECTORY_PATHS"));
    // Nothing after the fatal entry is read.
    EXPECT_EQ(std::string(reader->GetMainPicture()), "");
    EXPECT_EQ(heap.At<int32_t>(kFontSizes), 777);
}

// An entry whose absence shows a box instead of stopping the read; offset is the field to look at
// afterwards.
struct WarningCase {
    const char* section;
    const char* key;
    uint32_t offset;
    const char* warning;
    const char* remedy;
};

class CIniReadWarningTest : public CIniReadTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(CIniReadWarningTest, AMissingEntryWithItsBitClearKeepsItsFieldAndShowsItsBox)
{
    const WarningCase& c = GetParam();
    // 0x5 holds none of these entries' bits. The four path entries are in the fatal table too,
    // where their bit turns the same absence into a stop.
    ASSERT_TRUE(Read(WriteIni({c.key}), 0x5)) << reader->GetFullError();
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_EQ(BoxTitle(), c.warning);
    EXPECT_EQ(BoxDetail(), NotFound(c.key, c.section));
    EXPECT_EQ(BoxRemedy(), c.remedy);
    EXPECT_EQ(heap.At<uint32_t>(startup_offsets::kState), 2u);
    // The rate differs from the paths: a missing IterationRate replaces the mark of 99 with 0,
    // while a missing path leaves its field alone.
    if (c.offset == kIterationRate) {
        EXPECT_EQ(heap.At<uint32_t>(kIterationRate), 0u);
    } else {
        EXPECT_EQ(Path(c.offset), "before");
    }
    // The warning is the box's detail and remedy joined by a space, with room for 199 characters
    // and the terminator. For HelpFile that is 67 + 1 + 22 = 90 characters, so nothing is cut.
    char warning[200];
    ASSERT_TRUE(reader->GetLastWarning(warning, sizeof(warning)));
    EXPECT_EQ(std::string(warning), (NotFound(c.key, c.section) + " " + c.remedy).substr(0, 199));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CIniReadWarningTest,
    ::testing::Values(WarningCase{"FILES", "HelpFile", 13958, "help file not identified in the Ini file",
                                  "No help file available"},
                      WarningCase{"DIRECTORY_PATHS", "CompanyRoutes", 7958,
                                  "Company routes file not identified in the Ini file",
                                  "No company routes available for city pairs"},
                      WarningCase{"DIRECTORY_PATHS", "LogFilePath", 15958, "Log File Path not identified in the Ini file",
                                  "No Flight plan printing or log files available"},
                      WarningCase{"DIRECTORY_PATHS", "SoundFiles", 16958, "Sound file not identified in the Ini file",
                                  "No Sounds available for program"},
                      WarningCase{"OPTIONS", "IterationRate", 2064, "Iteration rate no specified",
                                  "Default value used, if required"}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.key); });

// These entries neither stop the read nor show a box: FoMainPicture and MAPP stand in neither
// table above, and SID's bit 0x8 is clear. For LAYOUT and DONT_ASK the absence is itself an
// answer, since both flags then read true.
TEST_F(CIniReadTest, AMissingEntryWithoutABoxOrBitIsSkippedQuietly)
{
    ASSERT_TRUE(Read(WriteIni({"FoMainPicture", "MAPP", "SID", "LAYOUT", "DONT_ASK"}), 0x5));
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(std::string(reader->GetFoMainPicture()), "");
    EXPECT_EQ(Path(23958), "before");
    EXPECT_EQ(Path(8958), "before");
    EXPECT_TRUE(reader->GetLayoutFlag());
    EXPECT_TRUE(reader->AskUser());
}

TEST_F(CIniReadTest, AMissingSectionLeavesItsFieldsAsTheyWere)
{
    // Only 0x4 is passed, because MainPicture goes with the removed section and its bit 0x1 would
    // stop the read.
    ASSERT_TRUE(Read(WriteIni({}, {}, {"FILES"}), 0x4)) << reader->GetFullError();
    // These are the fields fed by FILES entries. Of the entries missing here only HelpFile has a
    // box, hence the count of one below.
    for (uint32_t offset : {8958u, 9958u, 10958u, 11958u, 12958u, 13958u, 14958u, 17958u, 18958u, 19958u, 21958u, 23958u}) {
        EXPECT_EQ(Path(offset), "before") << offset;
    }
    EXPECT_EQ(Path(kCockpitBitmaps), folder.Path("Bitmaps"));
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_EQ(BoxTitle(), "help file not identified in the Ini file");
}

TEST_F(CIniReadTest, AFileThatDoesNotExistFillsItsFieldAndFailsTheEntry)
{
    const std::string missing = folder.Path("no such/sid file.dat");
    EXPECT_FALSE(Read(WriteIni({}, {{"SID", missing}}), 0x5 | 0x8));
    // The path is stored although no such file is there. STAR shares bit 0x8 but comes after SID,
    // so the stop leaves its field at the mark.
    EXPECT_EQ(Path(8958), missing);
    EXPECT_EQ(Path(9958), "before");
    EXPECT_EQ(Message(), "Tag >SID< identifies >" + missing + "<  but it appears not to exist");
    EXPECT_EQ(std::string(reader->GetLastError()), "SID Data File name not found in ini file");

    // With its bit clear the read goes on.
    ASSERT_TRUE(Read(WriteIni({}, {{"SID", missing}}), 0x5));
    EXPECT_EQ(Path(9958), ValuesByKey(CompleteEntries()).at("STAR"));
}

// TapeFont (word 6) is newer than the six others: a file without it reads as complete and leaves
// the word for the drawing library to scale.
TEST_F(CIniReadTest, TapeFontIsReadWhenGivenAndMayBeLeftOut)
{
    MarkFields();
    ASSERT_TRUE(Read(WriteIni({"TapeFont"}), 0x5));
    EXPECT_EQ(heap.At<int32_t>(kFontSizes + 24), 777);
    EXPECT_NE(Message(), "No Font Sizes found :: Defaults Used");
    ASSERT_TRUE(Read(WriteIni({}, {{"TapeFont", "90"}}), 0x5));
    EXPECT_EQ(heap.At<int32_t>(kFontSizes + 24), 90);
}

TEST_F(CIniReadTest, MissingFontsGiveOneProgressLineAndKeepTheirWords)
{
    // The eleven digits are no size a display draws: LargeFont takes its nominal 213.
    reader = std::make_unique<CIniRead>(heap.Get(), WriteIni({"EcamFont"}, {{"LargeFont", "12345678901"}}));
    // In this mode the font line is still the last message when it is checked; a full read would
    // end on the SoundFiles line.
    ASSERT_TRUE(reader->ReadIniFileInMode(0x5, CIniRead::kModeNoRate));
    EXPECT_EQ(Step(), "CIniRead::ReadIniFile");
    EXPECT_EQ(Message(), "No Font Sizes found :: Defaults Used");
    const int32_t fonts[7] = {213, 12, 777, 14, 15, 16, 17};
    for (int word = 0; word < 7; ++word) {
        EXPECT_EQ(heap.At<int32_t>(kFontSizes + 4 * word), fonts[word]) << word;
    }

    // An empty value counts as missing, so SmallFont's word at offset 4 keeps 777. A value that is
    // no number counts as given, and TitleFont's word at offset 12 takes 266.
    MarkFields();
    ASSERT_TRUE(Read(WriteIni({}, {{"SmallFont", ""}, {"TitleFont", "big"}}), 0x5));
    EXPECT_EQ(heap.At<int32_t>(kFontSizes + 4), 777);
    EXPECT_EQ(heap.At<int32_t>(kFontSizes + 12), 266);
}

TEST_F(CIniReadTest, ModesChooseTheTrailingEntries)
{
    const std::string ini = WriteIni();
    // Mode 0 reads neither entry, so the rate keeps its mark of 99; mode 1 reads the rate alone;
    // modes 4 and 7 read the rate and the sounds path.
    const struct {
        int32_t mode;
        uint32_t rate;
        bool sounds;
    } cases[] = {{0, 99, false}, {1, 25, false}, {4, 25, true}, {7, 25, true}};
    for (const auto& c : cases) {
        MarkFields();
        CIniRead modeReader(heap.Get(), ini);
        ASSERT_TRUE(modeReader.ReadIniFileInMode(0x5, c.mode));
        EXPECT_EQ(heap.At<uint32_t>(kIterationRate), c.rate) << c.mode;
        EXPECT_EQ(Path(kSoundFiles) != "before", c.sounds) << c.mode;
    }
}

TEST_F(CIniReadTest, TheRelativePrefixResolvesAgainstTheProgramsFolder)
{
    const struct {
        const char* folder;
        const char* value;
        int32_t levels;
        const char* expected;
    } cases[] = {
        {"/opt/plandor/bin", "..\\Bitmaps", 1, "/opt/plandor/bin/Bitmaps"},
        {"/opt/plandor/bin", "../Bitmaps", 1, "/opt/plandor/bin/Bitmaps"},
        {"/opt/plandor/bin", "  ..\\Panel Bitmaps\\Set 1", 1, "/opt/plandor/bin/Panel Bitmaps\\Set 1"},
        {"/opt/plandor/bin", "..\\Bitmaps", 2, "/opt/plandor/Bitmaps"},
        {"/opt\\plandor/bin", "..\\Bitmaps", 3, "/opt/Bitmaps"},
        {"/opt/plandor/bin", "..\\Bitmaps", 9, "/Bitmaps"},
        {"/opt/plandor/bin", ".\\Bitmaps", 1, ".\\Bitmaps"},
    };
    for (const auto& c : cases) {
        CIniRead relative(heap.Get(), WriteIni({}, {{"CockpitPanelBitMaps", c.value}}));
        ASSERT_TRUE(relative.SetProgramFolder(c.folder));
        ASSERT_TRUE(relative.ReadIniFile(0x5, c.levels, CIniRead::kModeNoRate)) << relative.GetFullError();
        EXPECT_EQ(Path(kCockpitBitmaps), c.expected) << c.value << " levels " << c.levels;
    }
}

TEST_F(CIniReadTest, ARelativeFileEntryIsTestedAtItsResolvedPath)
{
    reader = std::make_unique<CIniRead>(heap.Get(), WriteIni({}, {{"MainPicture", "..\\data\\Cockpit.bmp"}}));
    // Two levels from bin give the root, where CompleteEntries has written data/Cockpit.bmp. The
    // stored path keeps its backslash, yet bit 0x1 demands that the file is found, so the
    // existence test must take a backslash as a separator.
    ASSERT_TRUE(reader->SetProgramFolder((folder.Root() + "/bin").c_str()));
    ASSERT_TRUE(reader->ReadIniFileWithLevels(0x5, 2)) << reader->GetFullError();
    EXPECT_EQ(std::string(reader->GetMainPicture()), folder.Root() + "/data\\Cockpit.bmp");
}

TEST_F(CIniReadTest, APathOf999CharactersIsKeptAndOneOf1000Refused)
{
    // The slash and 998 letters make 999 characters, which fill a field of 1000 bytes with their
    // terminator. One character more is refused whole, not cut.
    const std::string kept = "/" + std::string(998, 'k');
    ASSERT_TRUE(Read(WriteIni({}, {{"CockpitPanelBitMaps", kept}}), 0x5));
    EXPECT_EQ(Path(kCockpitBitmaps), kept);

    MarkFields();
    const std::string refused = "/" + std::string(999, 'r');
    EXPECT_FALSE(Read(WriteIni({}, {{"CockpitPanelBitMaps", refused}}), 0x5));
    EXPECT_EQ(Path(kCockpitBitmaps), "before");
    EXPECT_EQ(std::string(reader->GetLastError()), "Cockpit Bit Map path not found in ini file");
    EXPECT_EQ(Message(), "Tag >CockpitPanelBitMaps< under Title >DIRECTORY_PATHS< gives a path longer than 999 characters");

    // With its bit clear the entry fails alone; a join that would not fit is refused the same way.
    ASSERT_TRUE(Read(WriteIni({}, {{"CockpitPanelBitMaps", refused}, {"ProgramPath", "..\\" + std::string(20, 'p')}}), 0x1));
    EXPECT_EQ(Path(kCockpitBitmaps), "before");
    reader = std::make_unique<CIniRead>(heap.Get(), WriteIni({}, {{"ProgramPath", "..\\" + std::string(20, 'p')}}));
    // The length of the joined path counts: 978 for the folder, 1 for the slash and 20 for the
    // rest make 999, which just fits. The folder of 979 below makes 1000 and is refused, but
    // ProgramPath's bit 0x20 is clear, so that read still succeeds.
    ASSERT_TRUE(reader->SetProgramFolder(("/" + std::string(977, 'f')).c_str()));
    ASSERT_TRUE(reader->ReadIniFile(0x5));
    EXPECT_EQ(Path(6958), "/" + std::string(977, 'f') + "/" + std::string(20, 'p'));
    ASSERT_TRUE(reader->SetProgramFolder(("/" + std::string(978, 'f')).c_str()));
    MarkFields();
    ASSERT_TRUE(reader->ReadIniFile(0x5));
    EXPECT_EQ(Path(6958), "before");
}

TEST_F(CIniReadTest, ANotAttachedReaderAndAMissingFileFailWithoutWriting)
{
    // A reader built from a path alone has no record, so its failure text reaches this heap only
    // through the record registered here. The failed read must also end that registration.
    ViewInitialise::SetRecord(&heap.Get()->startUp.StartUpRecord);
    CIniRead detached(WriteIni().c_str());
    EXPECT_FALSE(detached.ReadIniFile(0x5));
    EXPECT_EQ(Step(), "CIniRead::ReadIniFile");
    EXPECT_EQ(Message(), "Not Attached to shared Memory");
    EXPECT_EQ(ViewInitialise::GetRecord(), nullptr);

    const std::string missing = folder.Path("Missing.ini");
    EXPECT_FALSE(Read(missing, 0x5));
    EXPECT_EQ(Step(), "CIniRead::ReadIniFile");
    EXPECT_NE(Message().find(missing), std::string::npos);
    EXPECT_NE(std::string(reader->GetLastError()).find(missing), std::string::npos);
    for (uint32_t offset : kPathOffsets) {
        EXPECT_EQ(Path(offset), "before");
    }
    EXPECT_EQ(heap.At<uint32_t>(kIterationRate), 99u);
}

TEST_F(CIniReadTest, LastWarningNeedsAMessageBox)
{
    ASSERT_TRUE(Read(WriteIni(), 0x5));
    char warning[100] = "unchanged";
    // False means that no box was shown, and the caller's buffer is then left alone, not emptied.
    EXPECT_FALSE(reader->GetLastWarning(warning, sizeof(warning)));
    EXPECT_STREQ(warning, "unchanged");
    CIniRead detached;
    EXPECT_FALSE(detached.GetLastWarning(warning, sizeof(warning)));
}

TEST_F(CIniReadTest, LogFilePathServesAReaderWithoutARecord)
{
    CIniRead logReader(WriteIni().c_str());
    char path[CIniRead::kPathSize];
    ASSERT_TRUE(logReader.GetLogFilePath(path, sizeof(path))) << logReader.GetFullError();
    EXPECT_EQ(std::string(path), folder.Path("Logs"));

    EXPECT_FALSE(logReader.GetLogFilePath(path, -1));
    EXPECT_NE(logReader.GetFullError().find("Given size of path string is too small"), std::string::npos);

    // Eight bytes hold seven characters and the terminator. A path that does not fit is refused,
    // not shortened.
    char small[8];
    EXPECT_FALSE(logReader.GetLogFilePath(small, sizeof(small)));
    EXPECT_NE(logReader.GetFullError().find("longer than 7 characters"), std::string::npos);

    CIniRead noEntry(WriteIni({"LogFilePath"}).c_str());
    EXPECT_FALSE(noEntry.GetLogFilePath(path, sizeof(path)));
    EXPECT_NE(noEntry.GetFullError().find("Did not find Item <LogFilePath>"), std::string::npos);
}

TEST_F(CIniReadTest, TheRequestFormLeavesTheProblemInTheErrorReport)
{
    CIniRead lookup(WriteIni({"HelpFile"}).c_str());
    ASSERT_TRUE(lookup.OpenIniFile());
    Ini_File_Reader file;
    // WriteIni gives every ini the name Plandor.ini, so this opens the same file the lookup was
    // built on.
    ASSERT_TRUE(file.OpenFile(folder.Path("Plandor.ini")));
    char value[CIniRead::kPathSize] = "unchanged";
    EXPECT_FALSE(lookup.GetInitData({&file, "FILES", "HelpFile", value, CIniRead::kPathSize}));
    EXPECT_EQ(lookup.GetFullError(), NotFound("HelpFile", "FILES"));
    EXPECT_STREQ(value, "unchanged");
    EXPECT_TRUE(lookup.GetInitData({&file, "FILES", "SID", value, CIniRead::kPathSize}));
    // After a request that succeeds the problem text is a single space, so checking it for
    // emptiness would not detect success.
    EXPECT_EQ(lookup.GetProblemText(), " ");
    lookup.CloseIniFile();

    CIniRead missing(folder.Path("none.ini").c_str());
    EXPECT_FALSE(missing.OpenIniFile());
    EXPECT_NE(missing.GetFullError().find("none.ini"), std::string::npos);
}

TEST_F(CIniReadTest, AttachStartsAgainWithoutTheProgressWriter)
{
    // Leaving LAYOUT out makes the flag true first, so that Attach can be seen to reset it.
    ASSERT_TRUE(Read(WriteIni({"LAYOUT"}), 0x5));
    EXPECT_TRUE(reader->GetLayoutFlag());
    reader->Attach(heap.Get(), folder.Path("Other.ini").c_str());
    EXPECT_EQ(std::string(reader->GetMainPicture()), "");
    EXPECT_FALSE(reader->GetLayoutFlag());
    EXPECT_EQ(ViewInitialise::GetRecord(), nullptr);
}

// The default ini names the navigation data set and the generated bitmaps; the bitmaps are made by
// the build, so the copy of the source folder gets a stand-in of the picture's name.
TEST_F(CIniReadTest, TheDefaultIniReadsWithoutAWarning)
{
    const std::filesystem::path copy = folder.Path("assets");
    std::filesystem::copy(std::string(buildpaths::SourceFolder()) + "/assets", copy, std::filesystem::copy_options::recursive);
    for (const char* provided : {"Bitmaps/Cockpit.bmp"}) {
        if (!std::filesystem::exists(copy / provided)) {
            folder.Write(std::string("assets/") + provided, "stand-in");
        }
    }
    // The ini is opened by a relative name, so the copy has to be the current folder during the
    // read. The old folder is restored before the first assertion, because a failing ASSERT leaves
    // the test at once and later tests would run in the wrong place.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(copy);
    reader = std::make_unique<CIniRead>(heap.Get(), "Plandor.ini");
    // 0xFFFF includes every bit of the fatal table, so an entry listed there that fails also fails
    // the read.
    const bool read = reader->ReadIniFile(0xFFFF);
    std::filesystem::current_path(before);

    ASSERT_TRUE(read) << reader->GetFullError();
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_TRUE(std::filesystem::exists(copy / reader->GetFoMainPicture()));
    EXPECT_TRUE(std::filesystem::exists(copy / Path(23958)));
    // A read succeeds even when its folders do not exist, as the complete ini shows, so the
    // default ones are looked for here.
    for (const char* folderField : {"Bitmaps", "Routes", "navdata", "Logs", "Sounds"}) {
        EXPECT_TRUE(std::filesystem::is_directory(copy / folderField)) << folderField;
    }
    EXPECT_EQ(heap.At<uint32_t>(kIterationRate), 20u);
    const int32_t fonts[6] = {90, 70, 90, 120, 80, 60};
    for (int word = 0; word < 6; ++word) {
        EXPECT_EQ(heap.At<int32_t>(kFontSizes + 4 * word), fonts[word]);
    }
    EXPECT_FALSE(reader->GetLayoutFlag());
    EXPECT_TRUE(reader->AskUser());
}
} // namespace
