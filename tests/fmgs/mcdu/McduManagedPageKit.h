#pragma once
// The manager kit for the pages the page manager runs by id: both managers over the sample
// navigation data with the sample runways loaded and the page set reset as the computer resets it
// after clearing the records; the messages read back from the data record; a DUPLICATE NAMES set
// of navaids ("DUP": two VORs, "NX": two NDBs) loaded on request.
#include "McduManagementKit.h"

#include "navdata/CRunwayManager.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

class McduManagedPageKit : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        CRunwayManager::ClearTable();
        CRunwayManager runwayTable;
        ASSERT_TRUE(runwayTable.ReadDataBase((Folder() + "/Runways.dat").c_str())) << runwayTable.GetErrorText();
        for (auto& side : mcdu) {
            side->ResetPages();
        }
    }

    static std::string Folder() { return std::string(buildpaths::SourceFolder()) + "/assets/navdata"; }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The sample navaids with the duplicates added; the fixture's tear-down clears the tables.
    void LoadDuplicateNavAids()
    {
        CNavAidManager().ClearTable();
        navFolder.Write("qztvor.dat", Read(Folder() + "/qztvor.dat") + "DUP 51.5 0.5 112.10 ;DUP ONE\nDUP 51.6 0.6 116.20 ;DUP TWO\n");
        navFolder.Write("qztndb.dat", Read(Folder() + "/qztndb.dat") + "NX 51.5 0.5 300.0 ;NX ONE\nNX 51.6 0.6 310.0 ;NX TWO\n");
        std::string root = navFolder.Path("");
        root.pop_back();
        ASSERT_TRUE(manager->ReadNavDataBase(root.c_str())) << manager->GetErrorText();
    }

    // The cycles of the manager kit on a screen blanked before each cycle, as the display leaves
    // it once read, so that every check sees only what the cycle drew.
    void Cycle(int side, uint32_t key, uint32_t pageKey = 0, const char* scratchpad = "")
    {
        McduScreenBlock& screen = shared->cockpit.McduScreen[side];
        std::memset(screen.Title, 0, sizeof(screen.Title));
        std::memset(screen.LargeRows, 0, sizeof(screen.LargeRows));
        std::memset(screen.SmallRows, 0, sizeof(screen.SmallRows));
        McduManagementKit::Cycle(side, key, pageKey, scratchpad);
    }
    void Idle(int side = 0, int cycles = 1)
    {
        for (int i = 0; i < cycles; ++i) {
            Cycle(side, 0);
        }
    }
    void Press(uint32_t key, const char* scratchpad = "", int side = 0)
    {
        Cycle(side, key, 0, scratchpad);
        Cycle(side, 0);
    }
    void Show(uint32_t id, int side = 0)
    {
        mcdu[side]->SetCurrentPageId(id);
        Idle(side);
    }

    // The text in the scratchpad for a cycle, then the key pressed with it: the pages that read
    // the previous cycle's copy see it.
    void Enter(uint32_t key, const char* text, int side = 0)
    {
        Cycle(side, 0, 0, text);
        Press(key, text, side);
    }
    void ClearMessages(int side = 0)
    {
        record->MessageRecord[side] = FmgsMessageRecord{};
        record->TypeOneRequests[side] = TypeOneRequestBlock{};
    }
    std::string ShownMessage(int side = 0) const
    {
        const FmgsMessageRecord& line = record->MessageRecord[side];
        return std::string(line.Text, strnlen(line.Text, sizeof(line.Text)));
    }
    // The parser messages raised since the last call ("" for none), else the queued text, else
    // the shown text.
    std::string TakeMessage(int side = 0)
    {
        TypeOneRequestBlock& r = record->TypeOneRequests[side];
        const std::string queued(r.TypeOnePendingText, strnlen(r.TypeOnePendingText, sizeof(r.TypeOnePendingText)));
        std::string shown = r.TypeOneFormatError ? "FORMAT ERROR" : r.TypeOneOutOfRange ? "OUT OF RANGE"
                                                 : r.TypeOneNotAllowed ? "NOT ALLOWED"
                                                 : r.TypeOnePending ? queued : ShownMessage(side);
        ClearMessages(side);
        return shown;
    }
    std::string DataText(int row, int column, int count, int side = 0) const
    {
        return Screen(side).Data[row].Text(column, count);
    }
    std::string LabelText(int line, int column, int count, int side = 0) const
    {
        return Screen(side).Labels[line].Text(column, count);
    }
    static std::string Trimmed(const std::string& text)
    {
        const size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? "" : text.substr(0, end + 1);
    }
    void ClearHelp() { std::memset(helpText, 0, sizeof(helpText)); }
    std::string HelpText() const
    {
        return std::string(helpText, strnlen(helpText, CMcduBasePage::kHelpTextSize));
    }

    TempFolder navFolder;
};
