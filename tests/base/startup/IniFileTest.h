/*
 * Supplies the ini files and the marked record for tests that read settings into the heap.
 * CompleteEntries creates the data files and returns the entries, WriteIni turns them into text
 * with the test's omissions and changes, and MarkFields fills the target fields with values no
 * test ini contains. After a read the short accessors fetch fields, progress texts and box texts
 * from the heap. Fields have to be marked before the read, or an untouched field cannot be told
 * from a written one.
 */
#pragma once
// A complete program ini file in a temporary folder, every FILES entry naming a file there, with
// entries left out or changed per test, read into a heap record.
#include "StartUpTest.h"
#include "base/startup/CIniRead.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// One entry of the ini. Lines of the same section must stand together in a list, because WriteIni
// starts a heading whenever the section changes.
struct IniLine {
    std::string section;
    std::string key;
    std::string value;
};

class IniFileTest : public StartUpTest {
protected:
    // Section, key and value of every entry; paths of FILES entries are made to exist.
    std::vector<IniLine> CompleteEntries()
    {
        // FILES values are bare names until the loop below turns them into full paths. The font
        // sizes all differ, so two sizes stored in each other's word are noticed.
        std::vector<IniLine> lines = {
            {"DIRECTORY_PATHS", "CockpitPanelBitMaps", folder.Path("Bitmaps")},
            {"DIRECTORY_PATHS", "ProgramPath", folder.Path("bin")},
            {"DIRECTORY_PATHS", "CompanyRoutes", folder.Path("Routes")},
            {"DIRECTORY_PATHS", "NavData", folder.Path("navdata")},
            {"DIRECTORY_PATHS", "LogFilePath", folder.Path("Logs")},
            {"DIRECTORY_PATHS", "SoundFiles", folder.Path("Sounds")},
            {"FILES", "MainPicture", "Cockpit.bmp"},
            {"FILES", "FoMainPicture", "FoCockpit.bmp"},
            {"FILES", "HelpFile", "help.txt"},
            {"FILES", "FixData", "fixes.dat"},
            {"FILES", "VorData", "qztvor.dat"},
            {"FILES", "NdbData", "qztndb.dat"},
            {"FILES", "SID", "sid.dat"},
            {"FILES", "STAR", "star.dat"},
            {"FILES", "Runways", "runways.dat"},
            {"FILES", "Airways", "airways.dat"},
            {"FILES", "Airports", "airports.dat"},
            {"FILES", "AirwaysIntercept", "intercepts.dat"},
            {"FILES", "MAPP", "mapp.dat"},
            {"OPTIONS", "LargeFont", "11"},
            {"OPTIONS", "SmallFont", "12"},
            {"OPTIONS", "EcamFont", "13"},
            {"OPTIONS", "TitleFont", "14"},
            {"OPTIONS", "FmcLargeFont", "15"},
            {"OPTIONS", "FmcSmallFont", "16"},
            {"OPTIONS", "TapeFont", "17"},
            {"OPTIONS", "LAYOUT", "fmgs_capt"},
            {"OPTIONS", "DONT_ASK", "TRUE"},
            {"OPTIONS", "IterationRate", "25"},
        };
        for (IniLine& line : lines) {
            if (line.section == "FILES") {
                // The file's content does not matter to these tests, only that it exists: sid.dat
                // becomes the path of data/sid.dat in the temporary folder.
                line.value = folder.Write("data/" + line.value, "x");
            }
        }
        return lines;
    }

    // Writes the ini without the keys in without (and without the sections in withoutSections),
    // with the values in changed; returns its path.
    std::string WriteIni(const std::set<std::string>& without = {}, const std::map<std::string, std::string>& changed = {},
                         const std::set<std::string>& withoutSections = {})
    {
        std::string text;
        std::string section;
        for (const IniLine& line : CompleteEntries()) {
            // A removed section is skipped before its heading is written, so the heading goes too.
            // A key in without is skipped after that point, so its section's heading stays.
            if (withoutSections.count(line.section) != 0) {
                continue;
            }
            if (line.section != section) {
                section = line.section;
                text += "[" + section + "]\n";
            }
            if (without.count(line.key) == 0) {
                const auto change = changed.find(line.key);
                // Changes replace the values of listed keys only: a key that CompleteEntries lacks
                // is not added, and a key also named in without stays out.
                text += line.key + " = " + (change != changed.end() ? change->second : line.value) + "\n";
            }
        }
        // The name is the same on every call, so a test must finish reading one ini before it
        // writes the next.
        return folder.Write("Plandor.ini", text);
    }

    // Every path field starts as "before", the font words as 777, so untouched fields show.
    void MarkFields()
    {
        for (uint32_t offset : kPathOffsets) {
            heap.PokeText(offset, "before");
        }
        for (int word = 0; word < 7; ++word) {
            heap.Poke<int32_t>(kFontSizes + 4 * word, 777);
        }
        // 99 differs from the 25 of the complete ini and from the 0 that a missing rate leaves, so
        // all three outcomes can be told apart.
        heap.Poke<uint32_t>(kIterationRate, 99);
    }

    std::string Path(uint32_t offset) { return heap.Text(offset, 1000); }
    std::string Message() { return heap.Text(startup_offsets::kMessageText, 512); }
    std::string Step() { return heap.Text(startup_offsets::kStepText, 50); }
    uint32_t Boxes() { return heap.At<uint32_t>(startup_offsets::kBoxCounter); }
    std::string BoxTitle() { return heap.Text(startup_offsets::kBoxTitle, 512); }
    std::string BoxDetail() { return heap.Text(startup_offsets::kBoxDetail, 512); }
    std::string BoxRemedy() { return heap.Text(startup_offsets::kBoxRemedy, 512); }

    static constexpr uint32_t kIterationRate = 2064;
    static constexpr uint32_t kFontSizes = 3728;
    static constexpr uint32_t kCockpitBitmaps = 4908;
    static constexpr uint32_t kSoundFiles = 16958;
    // The path fields checked by the complete read, in rising order. A path field added to the
    // record belongs here too, or it starts unmarked.
    static constexpr uint32_t kPathOffsets[] = {4908,  6958,  7958,  8958,  9958,  10958, 11958, 12958, 13958,
                                                14958, 15958, 16958, 17958, 18958, 19958, 20958, 21958, 23958};

    TempFolder folder;
};
