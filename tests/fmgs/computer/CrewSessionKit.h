#pragma once
// A crew at the captain's MCDU of a whole flight-management computer: the computer runs over a
// heap record on the sample navigation data, procedures and a scratch copy of the company routes,
// in the preflight at Heathrow, and the test works its keys as the MCDU panel does. The panel's
// part is played here: a typed text goes into the key record's scratch pad, a line or slew key is
// held and released, a page key likewise, CLR on an empty scratch pad raises the CLR request, and
// the message the computer puts in the screen block is taken from there as the panel takes it.
// Nothing here blanks the screen: each screen is read back as the real cycle leaves it. The fit is
// the A330's unless a test names another (AircraftType).
#include "fmgs/computer/CDualFmc.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"
#include "fmgs/route/MessageDefinitions.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/NavDataBaseSet.h"
#include "scenario/FmgsStates.h"
#include "support/BuildPaths.h"
#include "support/HeapRecord.h"
#include "support/McduScreenDecoder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

class CrewSessionKit : public ::testing::Test {
public:
    static constexpr int32_t kA330 = 8;
    static constexpr int32_t kA320First = 10;  // 10 to 13: the A320 family
    static constexpr int32_t kA320 = 13;

protected:
    // Line-select key codes: 1L to 6L, 1R to 6R.
    static constexpr uint32_t L(uint32_t n) { return n; }
    static constexpr uint32_t R(uint32_t n) { return 6 + n; }
    static constexpr double kDt = 0.25;
    static constexpr int kSettleFrames = 8;  // frames a held or released key stays as it is

    void SetUp() override
    {
        Reset();
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        std::filesystem::copy(std::string(buildpaths::SourceFolder()) + "/assets/Routes", routes.Path("Routes"));
        ControlBlock& control = shared->control;
        HeapSimRecord::SetText(control.RunwaysFile, (data + "/Runways.dat").c_str());
        HeapSimRecord::SetText(control.AirportsFile, (data + "/Airports.dat").c_str());
        HeapSimRecord::SetText(control.FixDataFile, (data + "/Fixes.dat").c_str());
        HeapSimRecord::SetText(control.NavDataPath, data.c_str());
        HeapSimRecord::SetText(control.SidFile, (data + "/sid.dat").c_str());
        HeapSimRecord::SetText(control.StarFile, (data + "/star.dat").c_str());
        HeapSimRecord::SetText(control.MappFile, (data + "/mapp.dat").c_str());
        HeapSimRecord::SetText(control.AirwaysFile, (data + "/Airways.dat").c_str());
        HeapSimRecord::SetText(control.AirwaysInterceptFile, (data + "/AirwaysIntercept.dat").c_str());
        HeapSimRecord::SetText(control.CompanyRoutesPath, routes.Path("Routes").c_str());
        HeapSimRecord::SetText(control.LogFilePath, routes.Root().c_str());
        NavDataBase* const bases[4] = {&dataBases.runways, &dataBases.airports, &dataBases.fixes, &dataBases.navAids};
        ASSERT_TRUE(LoadNavDataBases(control, bases, [](NavDataBase&, const NavDataBaseStep&, bool) {}));
        WriteFmgsState(*shared.Get(), FmgsState::FmgsPreflight);
        shared->environment.OptUnitsKg = 1;
        shared->environment.OptAircraft = AircraftType();
        fmc = std::make_unique<CDualFmc>(shared.Get(), 0);
        fmc->SetAircraftType(AircraftType());
        Frames(12);
    }
    void TearDown() override
    {
        fmc.reset();
        Reset();
    }
    static void Reset()
    {
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
        CRunwayManager::ClearTable();
        ResetMcduPageGlobals();
        ArrivalTopPage::ResetShared();
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
    }

    // The fit: the computer's aircraft type, and the key record its MCDU panels write (the
    // A320-family panels have their own).
    virtual int32_t AircraftType() const { return kA330; }
    bool A320Family() const { return AircraftType() >= kA320First; }
    McduKeyRecord& Keys()
    {
        return A320Family() ? shared->a320Cockpit.McduKeysA320[0] : shared->cockpit.McduKeys[0];
    }
    McduScreenBlock& ScreenBlock() { return shared->cockpit.McduScreen[0]; }
    RoutePageInterface& Act() { return fmc->GetActRecord(); }

    // Frames of the computer; after each the panel takes a new message off the screen block.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            fmc->DoModel(kDt);
            McduScreenBlock& screen = ScreenBlock();
            const size_t length = strnlen(screen.Message, sizeof(screen.Message));
            if (length > 0) {
                shownMessage.assign(screen.Message, length);
                screen.Message[0] = '\0';
            }
        }
    }
    // What the crew types: the scratch pad of the key record (a shown message goes).
    void Type(const char* text)
    {
        shownMessage.clear();
        std::memset(Keys().ScratchPad, 0, sizeof(Keys().ScratchPad));
        std::memcpy(Keys().ScratchPad, text, strnlen(text, sizeof(Keys().ScratchPad) - 1));
    }
    // A line or slew key held, then released. The press copies the panel's scratch pad (the
    // text typed since the last line key, else empty) into the key record, which keeps it until
    // the next press; the panel then empties its own pad.
    void Key(uint32_t code, const char* text = "")
    {
        Type(text);
        Keys().KeyCode = code;
        Frames(kSettleFrames);
        Keys().KeyCode = McduKeyCode::None;
        Frames(kSettleFrames);
    }
    void PageKey(uint32_t code)
    {
        Keys().PageKeyCode = code;
        Frames(kSettleFrames);
        Keys().PageKeyCode = McduPageKeyCode::None;
        Frames(kSettleFrames);
    }
    // CLR on a shown message: the panel clears its pad and marks the press as one that found text.
    void ClrMessage()
    {
        shownMessage.clear();
        Keys().ClrPressed = 1;
        Frames(kSettleFrames);
        Keys().ClrPressed = 0;
        Frames(kSettleFrames);
    }
    // CLR on an empty scratch pad.
    void Clr()
    {
        Type("");
        Keys().ClrRequest = 1;
        Frames(kSettleFrames);
        Keys().ClrRequest = 0;
        Frames(kSettleFrames);
    }

    McduDecodedScreen Screen() const { return DecodeMcduScreen(*shared.Get(), 0); }
    std::string Title() const { return Screen().Title.Text(); }
    std::string Data(int row) const { return Screen().Data[row].Text(); }
    std::string Label(int row) const { return Screen().Labels[row].Text(); }
    std::string Dump() const
    {
        const McduDecodedScreen s = Screen();
        std::string text;
        text.append("[").append(s.Title.Text()).append("]\n");
        for (int r = 0; r < kMcduRows; ++r) {
            text.append("[").append(s.Labels[r].Text()).append("]\n[").append(s.Data[r].Text()).append("]\n");
        }
        return text.append("message [").append(shownMessage).append("]\n");
    }
    // The whole screen, title and rows, without the message.
    std::string Whole() const
    {
        const std::string all = Dump();
        return all.substr(0, all.rfind("message ["));
    }
    // The cells the page does not write on a cycle of its own: the screen as the session left
    // it against the screen the page draws on one more cycle into an empty block; a cell the
    // session left written that the page leaves empty is a leftover (a figure that changed on
    // that cycle is not). The block is put back as the session left it, so the next step starts
    // from the real leftovers. Empty when none is left, else both screens with the cells marked.
    std::string LeftOver()
    {
        const McduScreenBlock kept = ScreenBlock();
        const McduDecodedScreen before = Screen();
        const std::string beforeText = Dump();
        std::memset(ScreenBlock().Title, 0, sizeof(ScreenBlock().Title));
        std::memset(ScreenBlock().LargeRows, 0, sizeof(ScreenBlock().LargeRows));
        std::memset(ScreenBlock().SmallRows, 0, sizeof(ScreenBlock().SmallRows));
        const std::string message = shownMessage;
        Frames(1);
        const McduDecodedScreen drawn = Screen();
        const std::string drawnText = Dump();
        ScreenBlock() = kept;
        shownMessage = message;
        std::string marks;
        auto compare = [&marks](const char* name, int row, const McduDecodedLine& left, const McduDecodedLine& page) {
            std::string columns;
            for (int c = 0; c < kMcduShownColumns; ++c) {
                if (left.Cells[c].Character != ' ' && page.Cells[c].Character == ' ') {
                    columns += " " + std::to_string(c);
                }
            }
            if (!columns.empty()) {
                marks += std::string(name) + " " + std::to_string(row) + " left in columns" + columns + "\n";
            }
        };
        compare("title", 0, before.Title, drawn.Title);
        for (int r = 0; r < kMcduRows; ++r) {
            compare("label", r, before.Labels[r], drawn.Labels[r]);
            compare("data", r, before.Data[r], drawn.Data[r]);
        }
        if (marks.empty()) {
            return "";
        }
        return std::string("left:\n").append(beforeText).append("drawn:\n").append(drawnText).append(marks);
    }
    uint32_t Page() const { return static_cast<uint32_t>(fmc->GetActRecord().DisplayedPageId[0]); }
    // The last of data rows 0 to 4 that begins with the waypoint's name; -1 for none.
    int RowOf(const std::string& waypoint) const
    {
        int found = -1;
        for (int row = 0; row < 5; ++row) {
            if (Data(row).rfind(waypoint + " ", 0) == 0) {
                found = row;
            }
        }
        return found;
    }
    std::string PlanNames()
    {
        std::string names;
        CRouteManager& route = fmc->GetActRoute();
        for (int32_t slot = 0; slot < route.GetWayPointCount(); ++slot) {
            CWayPoint* point = route.GetWayPoint(slot);
            names += point->GetType() == DISC_WAYPOINT ? "DISC" : point->GetName();
            names += " ";
        }
        return names;
    }

    TempFolder routes;
    HeapSimRecord shared;
    NavDataBaseSet dataBases;
    std::unique_ptr<CDualFmc> fmc;
    std::string shownMessage;
};
