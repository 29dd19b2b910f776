// The FLT PLAN SAVE page over a scratch folder given as the save folder of the side's key record:
// the name field and the save prompt, the save on the cycle after L2 with its ten-cycle message,
// the failures told in the crew's words (an empty plan on every cycle until a waypoint exists),
// refused names that never leave the folder's Routes folder, a name in use that is never
// replaced, and a folder text that fills its field.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/menu/FltPlanSavePage.h"
#include "navdata/CCompanyRoute.h"
#include "support/McduPageStepper.h"
#include "support/TempFolder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class FltPlanSavePageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        std::filesystem::create_directories(folder.Path("Routes"));
        SetFolder(folder.Root());
        ASSERT_TRUE(save.Initialise(shared.Get(), InitRecord(0))) << save.GetErrorText();
        stepper.ComeFrom(9);
    }
    void SetFolder(const std::string& text)
    {
        auto& bytes = shared->cockpit.McduKeys[0].reserved37;
        std::memset(bytes, 0, sizeof(bytes));
        std::memcpy(bytes, text.data(), std::min(text.size(), sizeof(bytes)));
    }
    void AddPlan()
    {
        Add("EGLL", FIRST_WAYPOINT);
        Add("KONAN");
        Add("EDDF", END_WAYPOINT);
    }
    // Every file under the scratch folder, relative to it.
    std::string Files() const
    {
        std::string names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
            if (entry.is_regular_file()) {
                names += std::filesystem::relative(entry.path(), folder.Root()).string() + " ";
            }
        }
        return names;
    }

    TempFolder folder;
    FltPlanSavePage save;
    McduPageStepper<FltPlanSavePage> stepper{save, *record, 0, 33};
};

TEST_F(FltPlanSavePageTest, WithoutANameL2DoesNothing)
{
    AddPlan();
    EXPECT_EQ(stepper.Press(2), 33u);
    stepper.Step();
    EXPECT_EQ(record->SaveRequest, 0);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Title.Text(6, 13), "FLT PLAN SAVE");
    EXPECT_EQ(DataText(0, 0, 13), "@@@@@@@@@@@@ ");
    EXPECT_EQ(screen.Data[0].ColourAt(0), McduColourCode::Yellow);
    EXPECT_EQ(Trimmed(DataText(1, 0, 24)), "");
    EXPECT_EQ(Files(), "");
}

TEST_F(FltPlanSavePageTest, NamedSaveWritesTheWholeNameOnTheNextCycle)
{
    AddPlan();
    const char* name = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
    stepper.Press(1, name);
    EXPECT_EQ(DataText(0, 0, 13), "ABCDEFGHIJKL ");
    EXPECT_EQ(DataText(1, 0, 17), "<SAVE FLIGHT PLAN");
    EXPECT_EQ(Screen().Data[1].ColourAt(1), McduColourCode::Green);
    // A held key acts once: the request is carried out on the cycle after the press.
    stepper.Step(2);
    EXPECT_EQ(record->SaveRequest, 1);
    EXPECT_EQ(Files(), "");
    stepper.Step(2);
    EXPECT_EQ(Files(), "Routes/ABCDEFGHIJKLMNOPQRST.Flp ");
    EXPECT_EQ(record->SaveRequest, 0);
    EXPECT_EQ(record->SaveRouteName.Entered, 0);
    EXPECT_EQ(DataText(4, 5, 17), "FLIGHT PLAN SAVED");
    EXPECT_EQ(shared->cockpit.McduScreen[0].PageUpdate, 0);
    // The name field, drawn before the save, returns to boxes on the next cycle.
    stepper.Step();
    EXPECT_EQ(DataText(0, 0, 12), "@@@@@@@@@@@@");
    EXPECT_EQ(Trimmed(DataText(1, 0, 24)), "");
    int shown = 2;
    for (int cycle = 0; cycle < 12; ++cycle) {
        stepper.Step();
        shown += DataText(4, 5, 17) == "FLIGHT PLAN SAVED" ? 1 : 0;
    }
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(save.GetSavedCountDown(), 0);
    std::ifstream file(folder.Path("Routes/ABCDEFGHIJKLMNOPQRST.Flp"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Name=KONAN"), std::string::npos);
}

TEST_F(FltPlanSavePageTest, EmptyPlanShowsTheReportUntilAWaypointExists)
{
    stepper.Press(1, "EMPTY");
    stepper.Press(2);
    for (int cycle = 0; cycle < 3; ++cycle) {
        stepper.Step();
        EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "NO FLIGHT PLAN TO SAVE");
        EXPECT_EQ(Trimmed(DataText(3, 0, 24)), "");
        EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Cyan);
        EXPECT_EQ(record->SaveRequest, 1);
    }
    AddPlan();
    stepper.Step();
    EXPECT_EQ(Files(), "Routes/EMPTY.Flp ");
    EXPECT_EQ(DataText(4, 5, 17), "FLIGHT PLAN SAVED");
    EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "");
}

TEST_F(FltPlanSavePageTest, UnsafeNamesAreRefusedAndNothingLeavesTheFolder)
{
    AddPlan();
    for (const char* name : {"../x", "a/b", "a\\b"}) {
        stepper.Press(1, name);
        stepper.Press(2);
        stepper.Step();
        // Tried once: the request is dropped and the report stays on the page.
        EXPECT_EQ(record->SaveRequest, 0) << name;
        stepper.Step();
        EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "INVALID ROUTE NAME") << name;
        EXPECT_EQ(Trimmed(DataText(3, 0, 24)), "ENTER ANOTHER NAME") << name;
        EXPECT_NE(DataText(4, 5, 17), "FLIGHT PLAN SAVED") << name;
    }
    EXPECT_EQ(Files(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("x.Flp")));
    // A folder that cannot be written is a failure too, never "FLIGHT PLAN SAVED".
    SetFolder(folder.Path("missing"));
    stepper.Press(1, "GOOD");
    stepper.Press(2);
    stepper.Step();
    EXPECT_EQ(record->SaveRequest, 0);
    EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "FLIGHT PLAN NOT SAVED");
    EXPECT_EQ(Trimmed(DataText(3, 0, 24)), "CHECK ROUTE FOLDER");
    EXPECT_EQ(Files(), "");
}

// Nothing writes a save folder: the plan then goes into the company-route folder under the name
// ROUTE SELECTION lists for its city pair; a folder that cannot be written is logged once.
TEST_F(FltPlanSavePageTest, WithoutAHostFolderThePlanJoinsTheCompanyRoutes)
{
    // The plan starts at its runway: the file is named for INIT A's city pair all the same.
    AddPlan();
    manager->SetStartWayPoint(Record("EGLL27R", FIRST_WAYPOINT, 51.0, 1.0));
    manager->SetEndWayPoint(Record("EDDF25C", END_WAYPOINT, 50.0, 8.0));
    std::memcpy(record->OriginIdent, "EGLL", 5);
    std::memcpy(record->DestinationIdent, "EDDF", 5);
    SetFolder("");
    std::filesystem::create_directories(folder.Path("company"));
    HeapSimRecord::SetText(shared->control.CompanyRoutesPath, folder.Path("company").c_str());
    stepper.Press(1, "MINE");
    stepper.Press(2);
    stepper.Step();
    EXPECT_EQ(Files(), "company/EGLL_EDDF_MINE.Flp ");
    EXPECT_EQ(DataText(4, 5, 17), "FLIGHT PLAN SAVED");
    CCompanyRoute routes;
    routes.SetDirectory(folder.Path("company").c_str());
    CompanyRouteEntry listed[4]{};
    ASSERT_EQ(routes.ListRoutesFromTo(CompanyRouteRequest{"EGLL", "EDDF", 4, listed}), 1);
    EXPECT_STREQ(listed[0].RouteName, "MINE");

    HeapSimRecord::SetText(shared->control.CompanyRoutesPath, folder.Path("gone").c_str());
    stepper.Press(1, "AGAIN");
    stepper.Press(2);
    for (int cycle = 0; cycle < 5; ++cycle) {
        stepper.Step();
        EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "FLIGHT PLAN NOT SAVED") << cycle;
    }
    EXPECT_EQ(record->SaveRequest, 0);
    EXPECT_EQ(Files(), "company/EGLL_EDDF_MINE.Flp ");
}

// A save never replaces a file it did not write: a company route of that name (or a plan saved
// before under it) stays byte for byte, the crew reads why, and another name saves.
TEST_F(FltPlanSavePageTest, ANameInUseIsRefusedAndItsFileKeptWhole)
{
    AddPlan();
    std::memcpy(record->OriginIdent, "EGLL", 5);
    std::memcpy(record->DestinationIdent, "EDDF", 5);
    for (const bool hostFolder : {true, false}) {
        SCOPED_TRACE(hostFolder ? "the host's save folder" : "the company routes");
        stepper.Idle(FltPlanSavePage::kSavedCycles);  // the last save's message gone
        const std::string target = hostFolder ? folder.Path("Routes/RTE1.Flp") : folder.Path("company/EGLL_EDDF_RTE1.Flp");
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        const std::string kept = "<Start Of Flight Plan>\nFormat=2\nSummary=EGLL|EDDF|EGLLEDDF1|\nOrigin=EGLL\n";
        std::ofstream(target, std::ios::binary) << kept;
        SetFolder(hostFolder ? folder.Root() : "");
        HeapSimRecord::SetText(shared->control.CompanyRoutesPath, folder.Path("company").c_str());
        const std::string before = Files();
        stepper.Press(1, "RTE1");
        stepper.Press(2);
        stepper.Idle(3);
        std::ifstream file(target, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), kept);
        EXPECT_EQ(Files(), before) << "no file left beside it";
        EXPECT_EQ(record->SaveRequest, 0) << "told once, not tried again";
        EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "ROUTE NAME ALREADY USED");
        EXPECT_EQ(Trimmed(DataText(3, 0, 24)), "ENTER ANOTHER NAME");
        EXPECT_NE(DataText(4, 5, 17), "FLIGHT PLAN SAVED");
        stepper.Press(1, "RTE9");
        stepper.Press(2);
        stepper.Idle();
        EXPECT_EQ(DataText(4, 5, 17), "FLIGHT PLAN SAVED");
        EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "");
    }
}

TEST_F(FltPlanSavePageTest, FolderTextIsReadWithinItsField)
{
    // 51 bytes without a terminator: the byte after the field is not part of the text.
    const std::string full(51, 'F');
    SetFolder(full);
    shared->cockpit.McduKeys[0].reserved37[50] = 'F';
    char text[CFltPlanAccess::kSaveFolderSize + 1];
    save.GetSaveFolder(text);
    EXPECT_EQ(std::string(text), full);
    SetFolder("");
    save.GetSaveFolder(text);
    EXPECT_EQ(std::string(text), "");
}

} // namespace
