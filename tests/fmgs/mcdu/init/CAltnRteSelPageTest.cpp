// The alternate route selection page over scratch route folders for the city pair LFPG (the
// destination) to LFPO (the other alternate): the listing on entry, the title, the arrows bounded
// by the listed routes, the pick on 6R for the ALTERNATE page, a folder that cannot be searched,
// and the page in the page manager.
#include "fmgs/mcdu/McduManagedPageKit.h"
#include "fmgs/mcdu/RouteSelectionKit.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/init/CAltnRteSelPage.h"
#include "support/LogCapture.h"
#include "support/McduPageStepper.h"
#include "support/TempFolder.h"

#include <string>

namespace {

constexpr uint32_t kSelection = CAltnRteSelPage::kPageId;
constexpr uint32_t kCAltnRteSelPageTestAlternate = CAltnRteSelPage::kAlternateId;

std::string RouteFile(const std::string& name)
{
    return "<Start Of Flight Plan>\nFormat=2\nSummary=LFPG|LFPO|" + name +
           "|PON|\nOrigin=LFPG\nDestination=LFPO\n<End Of Flight Plan>\n";
}

// The city pair of the alternate and a folder with the routes ALT1 to ALT<count>.
void WriteRoutes(const TempFolder& folder, int count)
{
    for (int n = 1; n <= count; ++n) {
        const std::string name = "ALT" + std::to_string(n);
        folder.Write("LFPG_LFPO_" + name + ".Flp", RouteFile(name));
    }
    folder.Write("LFPG_EGLL_RTE1.Flp", RouteFile("RTE1"));
}

void SetAlternatePair(RoutePageInterface& r, GenericSimSharedMemory& shared, const std::string& folder)
{
    HeapSimRecord::SetText(r.AlternateFromIdent, "LFPG");
    HeapSimRecord::SetText(r.AlternateList[6].Ident, "LFPO");
    SafeCopy(shared.control.CompanyRoutesPath, folder.c_str(), sizeof(shared.control.CompanyRoutesPath));
}

class CAltnRteSelPageTest : public RouteSelectionKit<CAltnRteSelPage, kSelection, kCAltnRteSelPageTestAlternate> {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        WriteRoutes(folder, 3);
        SetAlternatePair(*record, *shared.Get(), folder.Root());
        CityPairEntered(*record) = 1;
        InitialisePage(selection);
    }
};

TEST_F(CAltnRteSelPageTest, TheRoutesOfTheAlternateCityPairWithTheArrowsBoundedByTheList)
{
    LogCapture log;
    EXPECT_EQ(Enter(), kSelection);
    EXPECT_EQ(selection.GetRouteCount(), 3);
    EXPECT_EQ(Title(), "   LFPG / LFPO          ");
    EXPECT_EQ(Screen().Title.ColourAt(3), McduColourCode::White);
    EXPECT_EQ(Name(), "ALT1        ");
    EXPECT_EQ(Summary(), "  LFPG  LFPO  ALT1   PON");
    EXPECT_EQ(Screen().Data[5].Text(), "<RETURN          INSERT*");
    const std::string text = log.Text();
    EXPECT_NE(text.find("Looking for Company Route in : " + folder.Root()), std::string::npos) << text;
    EXPECT_NE(text.find("CRouteSelectionPage::InitialisePageDisplay for -> LFPG and LFPO "), std::string::npos);

    stepper.Press(15);
    EXPECT_EQ(selection.GetSelectedRoute(), 0);
    for (int press = 0; press < 3; ++press) {
        stepper.Press(16);
    }
    EXPECT_EQ(selection.GetSelectedRoute(), 2);
    EXPECT_EQ(Name(), "ALT3        ");
    EXPECT_EQ(Summary(), "  LFPG  LFPO  ALT3   PON");
    // Staying on the page keeps the selection; entering again starts at the first route.
    stepper.Idle(2);
    EXPECT_EQ(selection.GetSelectedRoute(), 2);
    Enter();
    EXPECT_EQ(selection.GetSelectedRoute(), 0);
    EXPECT_EQ(Summary(), "  LFPG  LFPO  ALT1   PON");
}

TEST_F(CAltnRteSelPageTest, MoreThanFiveRoutesListFiveAndTheRightArrowStopsAtTheFifth)
{
    WriteRoutes(folder, 7);
    Enter();
    EXPECT_EQ(selection.GetRouteCount(), 7);
    for (int press = 0; press < 6; ++press) {
        stepper.Press(16);
    }
    EXPECT_EQ(selection.GetSelectedRoute(), 4);
    EXPECT_EQ(Name(), "ALT5        ");
}

TEST_F(CAltnRteSelPageTest, InsertNamesTheRouteForTheAlternatePageForOneCycle)
{
    Enter();
    stepper.Press(16);
    EXPECT_EQ(stepper.Step(12), kCAltnRteSelPageTestAlternate);
    EXPECT_STREQ(record->AlternateRouteName, "ALT2");
    EXPECT_EQ(record->AlternateRouteRequested, 1);
    stepper.Step();
    EXPECT_EQ(record->AlternateRouteRequested, 0);
    EXPECT_STREQ(record->AlternateRouteName, "ALT2");
    EXPECT_EQ(stepper.Press(6), kCAltnRteSelPageTestAlternate);
    EXPECT_EQ(record->AlternateRouteRequested, 0);
}

TEST_F(CAltnRteSelPageTest, WithoutACityPairTheTitleIsEmpty)
{
    CityPairEntered(*record) = 0;
    // The page writes no title: nothing of the page before stays in its place.
    page.SendTitleAt(0, CTestPage::Item("MARKER", McduColourCode::White, 0, 0, 0));
    Enter();
    EXPECT_EQ(Title(), std::string(24, ' '));
    EXPECT_EQ(Name(), "ALT1        ");
}

TEST_F(CAltnRteSelPageTest, AFolderThatCannotBeSearchedShowsNoneAndTheHelpText)
{
    const std::string missing = folder.Path("no-such-folder");
    UseFolder(missing);
    LogCapture log;
    Enter();
    EXPECT_EQ(selection.GetRouteCount(), -1);
    EXPECT_EQ(Name(), "NONE        ");
    const std::string error = "CCompanyRoute::SearchAndListDid not find Directory " + missing + "/*.flp";
    EXPECT_EQ(HelpText(), error);
    EXPECT_NE(log.Text().find(error), std::string::npos);
    // No route: 6R stays, the arrows keep the first entry.
    EXPECT_EQ(stepper.Press(12), kSelection);
    EXPECT_EQ(record->AlternateRouteRequested, 0);
    stepper.Press(16);
    EXPECT_EQ(selection.GetSelectedRoute(), 0);
}

class CAltnRteSelPageManagerTest : public McduManagedPageKit {
protected:
    TempFolder folder;
};

TEST_F(CAltnRteSelPageManagerTest, TheManagerRunsItUnderSeventyAndItLeadsToTheAlternatePage)
{
    WriteRoutes(folder, 2);
    SetAlternatePair(*record, *shared.Get(), folder.Root());
    Show(kSelection);
    EXPECT_EQ(Trimmed(DataLine(0)), "ALT1");
    Press(16);
    Cycle(0, 12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), kCAltnRteSelPageTestAlternate);
    EXPECT_STREQ(record->AlternateRouteName, "ALT2");
    EXPECT_EQ(record->AlternateRouteRequested, 1);
}

} // namespace
