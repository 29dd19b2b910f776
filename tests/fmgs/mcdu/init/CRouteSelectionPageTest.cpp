// The ROUTE SELECTION page over the sample company routes and scratch route folders: the listing
// for the city pair, the arrows, the pick on R6, a missing folder, the secondary page and a
// derived page that replaces the title and the listing.
#include "fmgs/mcdu/RouteSelectionKit.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/init/CRouteSelectionPage.h"
#include "support/LogCapture.h"
#include "support/McduPageStepper.h"
#include "support/TempFolder.h"

#include <string>

namespace {

constexpr uint32_t kRoutes = CRouteSelectionPage::kOwnId;
constexpr uint32_t kInitA = 2;

// Builds a route file with just a header, which is enough for the listing. The parts of the
// Summary line are what the page shows: the first four go on the data line, and MOPAR and PON on
// the label line below.
std::string RouteFile(const std::string& origin, const std::string& destination, const std::string& name)
{
    return "<Start Of Flight Plan>\nFormat=2\nSummary=" + origin + "|" + destination + "|" + name +
           "|DVR|MOPAR|PON|\nOrigin=" + origin + "\nDestination=" + destination + "\n<End Of Flight Plan>\n";
}

class CRouteSelectionPageTest : public RouteSelectionKit<CRouteSelectionPage, kRoutes, kInitA> {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        for (const char* name : {"RTE1", "RTE2", "RTE3"}) {
            folder.Write(std::string("EGLL_LFPG_") + name + ".Flp", RouteFile("EGLL", "LFPG", name));
        }
        // These two share only one end with EGLL/LFPG. A search that matched just the origin or
        // just the destination would count more than three routes.
        folder.Write("EGKK_LFPG_GAT1.Flp", RouteFile("EGKK", "LFPG", "GAT1"));
        folder.Write("EGLL_EDDF_RTE1.Flp", RouteFile("EGLL", "EDDF", "RTE1"));
        UseFolder(folder.Root());
        // The folder and the city pair are in place before the page is entered, because entering
        // is what runs the search.
        SetCityPair("EGLL/LFPG");
        InitialisePage(selection);
    }
    // Writes the field and its flag directly, without the checks of an entry, so a test can also
    // store a text such as "EGKK" with no slash.
    void SetCityPair(const char* text)
    {
        SafeCopy(record->CityPairField.Text, text, sizeof(record->CityPairField.Text));
        CityPairEntered(*record) = 1;
    }
};

TEST_F(CRouteSelectionPageTest, ThreeRoutesAreSteppedThroughWithTheArrows)
{
    EXPECT_EQ(Enter(), kRoutes);
    EXPECT_EQ(Title(), "      EGLL/LFPG    1/3  ");
    EXPECT_EQ(Screen().Title.ColourAt(6), McduColourCode::White);
    EXPECT_EQ(Name(), "RTE1        ");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Green);
    EXPECT_TRUE(Screen().Data[0].LargeAt(0));
    EXPECT_EQ(Summary(), "  EGLL  LFPG  RTE1   DVR");
    EXPECT_EQ(Screen().Data[1].ColourAt(2), McduColourCode::Green);
    EXPECT_FALSE(Screen().Data[1].LargeAt(2));
    EXPECT_EQ(Screen().Labels[2].Text(0, 12), " MOPAR   PON");
    EXPECT_EQ(Screen().Data[5].Text(), "<RETURN          INSERT*");
    EXPECT_EQ(Screen().Data[5].ColourAt(0), McduColourCode::White);

    stepper.Press(16);
    stepper.Press(16);
    EXPECT_EQ(Title(), "      EGLL/LFPG    3/3  ");
    EXPECT_EQ(Name(), "RTE3        ");
    EXPECT_EQ(Summary(), "  EGLL  LFPG  RTE3   DVR");
    // The third press finds the last route already shown: there is no wrap to the first. The index
    // counts from 0 and the title from 1, so index 2 reads as 3/3.
    stepper.Press(16);
    EXPECT_EQ(selection.GetSelectedRoute(), 2);
    EXPECT_EQ(Title(), "      EGLL/LFPG    3/3  ");

    // Two presses lead from index 2 back to 0, and the third shows that the left arrow stops
    // there.
    for (int press = 0; press < 3; ++press) {
        stepper.Press(15);
    }
    EXPECT_EQ(selection.GetSelectedRoute(), 0);
    EXPECT_EQ(Title(), "      EGLL/LFPG    1/3  ");
    EXPECT_EQ(Summary(), "  EGLL  LFPG  RTE1   DVR");
}

TEST_F(CRouteSelectionPageTest, InsertPutsTheShownRouteIntoTheCoRouteFieldAndGoesBack)
{
    UseFolder(std::string(buildpaths::SourceFolder()) + "/assets/Routes");
    Enter();
    EXPECT_EQ(Title(), "      EGLL/LFPG    1/2  ");
    stepper.Press(16);
    // Only the city pair is compared, because the rest of the line depends on the contents of the
    // sample file.
    EXPECT_EQ(Summary().substr(0, 12), "  EGLL  LFPG");
    EXPECT_EQ(stepper.Press(12), 1U);
    // The field receives the bare route name without the city pair, and is flagged as entered and
    // changed, as if the crew had typed it.
    EXPECT_STREQ(record->CoRouteField.Text, "RTE2");
    EXPECT_EQ(record->CoRouteField.Entered, 1);
    EXPECT_EQ(record->CoRouteField.Changed, 1);

    // The field is emptied so that the check after RETURN shows that leaving this way writes no
    // route.
    record->CoRouteField = FmgsTextField{};
    EXPECT_EQ(stepper.Press(6), 1U);
    EXPECT_EQ(record->CoRouteField.Entered, 0);
}

TEST_F(CRouteSelectionPageTest, NoRouteForTheCityPairShowsNoneAndInsertDoesNothing)
{
    // The routes of the fixture run from EGLL to LFPG. The reversed pair finds none, so the order
    // of the two airports counts.
    SetCityPair("LFPG/EGLL");
    Enter();
    EXPECT_EQ(Title(), "      LFPG/EGLL         ");
    EXPECT_EQ(Screen().Data[0].Text(), "NONE                    ");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::White);
    EXPECT_EQ(Screen().Data[5].Text(), std::string(24, ' '));
    EXPECT_EQ(stepper.Press(12), kRoutes);
    EXPECT_EQ(record->CoRouteField.Entered, 0);
    // RETURN still works although the bottom line, with its prompt, is blank.
    EXPECT_EQ(stepper.Press(6), 1U);
}

TEST_F(CRouteSelectionPageTest, MissingFolderGivesNoneWithTheErrorInTheLogAndAsHelpText)
{
    const std::string missing = folder.Path("no-such-folder");
    UseFolder(missing);
    // The capture starts before Enter, since the search writes its lines while the page is being
    // entered.
    LogCapture log;
    Enter();
    // A folder that cannot be searched gives -1, which keeps it apart from a search that finds no
    // route, though the screen shows NONE for both.
    EXPECT_EQ(selection.GetRouteCount(), -1);
    EXPECT_EQ(Title(), "      EGLL/LFPG         ");
    EXPECT_EQ(Name(), "NONE        ");
    const std::string error = "CCompanyRoute::SearchAndListDid not find Directory " + missing + "/*.flp";
    EXPECT_EQ(HelpText(), error);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Looking for Company Route in : " + missing), std::string::npos) << text;
    EXPECT_NE(text.find("CRouteSelectionPage::InitialisePageDisplay for -> EGLL and LFPG "), std::string::npos);
    EXPECT_NE(text.find(error), std::string::npos);
}

TEST_F(CRouteSelectionPageTest, CityPairWithoutSlashKeepsThePreviousDestination)
{
    // This first entry is what sets the destination to LFPG. The text without a slash then
    // replaces only the origin, so the search finds EGKK_LFPG_GAT1. In the title the counter
    // follows four blanks after the shorter text.
    Enter();
    SetCityPair("EGKK");
    Enter();
    EXPECT_EQ(Title(), "      EGKK    1/1       ");
    EXPECT_EQ(Name(), "GAT1        ");
    EXPECT_EQ(Summary(), "  EGKK  LFPG  GAT1   DVR");
}

TEST_F(CRouteSelectionPageTest, WithoutCityPairTheTitleIsEmpty)
{
    // Only the flag is cleared and the text stays. The title depends on the flag, while the
    // listing still reads the pair from the text and finds RTE1.
    CityPairEntered(*record) = 0;
    // The page writes no title: nothing of the page before stays in its place.
    page.SendTitleAt(0, CTestPage::Item("MARKER", McduColourCode::White, 0, 0, 0));
    Enter();
    EXPECT_EQ(Title(), std::string(24, ' '));
    EXPECT_EQ(Name(), "RTE1        ");
}

// Only the first five of seven routes are listed: the right arrow stops at the fifth, whose name
// and summary are shown, and the title keeps the number of routes found.
TEST_F(CRouteSelectionPageTest, MoreThanFiveRoutesStopAtTheFifthListed)
{
    for (const char* name : {"RTE4", "RTE5", "RTE6", "RTE7"}) {
        folder.Write(std::string("EGLL_LFPG_") + name + ".Flp", RouteFile("EGLL", "LFPG", name));
    }
    Enter();
    EXPECT_EQ(selection.GetRouteCount(), 7);
    // Four presses go from index 0 to 4, the fifth listed route, and the last two must change
    // nothing.
    for (int press = 0; press < 6; ++press) {
        stepper.Press(16);
    }
    EXPECT_EQ(selection.GetSelectedRoute(), 4);
    EXPECT_EQ(Title(), "      EGLL/LFPG    5/7  ");
    EXPECT_EQ(Name(), "RTE5        ");
    EXPECT_EQ(Summary(), "  EGLL  LFPG  RTE5   DVR");
}

// Entering the page again starts at the first route, with the first route's summary.
TEST_F(CRouteSelectionPageTest, EnteringAgainShowsTheFirstRouteAndItsSummary)
{
    Enter();
    stepper.Press(16);
    stepper.Press(16);
    EXPECT_EQ(Summary(), "  EGLL  LFPG  RTE3   DVR");
    Enter();
    EXPECT_EQ(Name(), "RTE1        ");
    EXPECT_EQ(Summary(), "  EGLL  LFPG  RTE1   DVR");
}

// The secondary page runs under 77: staying on it keeps the selection.
TEST_F(CRouteSelectionPageTest, SecondaryPageKeepsItsListWhileShown)
{
    CRouteSelectionPage secondary;
    ASSERT_TRUE(secondary.Initialise(shared.Get(), InitRecord(0, true)));
    McduPageStepper<CRouteSelectionPage> sec(secondary, *record, 0, CRouteSelectionPage::kSecondaryId);
    // Coming from a page other than 77 makes the first step an entry, which builds the list. The
    // idle cycles later run with 77 as the previous page; if that counted as a new entry, the
    // selection would fall back to 0.
    sec.ComeFrom(76);
    sec.Step();
    sec.Press(16);
    sec.Idle(2);
    EXPECT_EQ(secondary.GetSelectedRoute(), 1);
    EXPECT_EQ(Title(), "      EGLL/LFPG    2/3  ");
}

// A page deriving from this one, as the alternate route selection page does: its own title and
// listing run through the base's cycle.
class CTestRouteSelection : public CRouteSelectionPage {
public:
    CTestRouteSelection()
        : CRouteSelectionPage("%Z% McduPages QX5299:01 TestRouteSelection.cpp $Revision: 1.1 $",
                              "%Z% McduPages QX5299:02 TestRouteSelection.h $Revision: 1.1 $")
    {
    }
    void ShowTitle() override
    {
        ++titles;
        SendTitleAt(0, Item("OWN TITLE", McduColourCode::White, 0, 0, 0));
    }
    // Replaces the whole listing step, so it has to do what the base would: reset the selection
    // and fill both idents before ListCompanyRoutes, which searches for that pair.
    void InitialisePageDisplay() override
    {
        ++listings;
        selectedRoute = 0;
        SafeCopy(fromIdent, "EGLL", sizeof(fromIdent));
        SafeCopy(toIdent, "EDDF", sizeof(toIdent));
        ListCompanyRoutes();
    }
    int titles = 0;
    int listings = 0;
};

TEST_F(CRouteSelectionPageTest, DerivedPageIsCalledThroughItsTitleAndListing)
{
    CTestRouteSelection derived;
    ASSERT_TRUE(derived.Initialise(shared.Get(), InitRecord(0)));
    McduPageStepper<CTestRouteSelection> step(derived, *record, 0, kRoutes);
    step.ComeFrom(kInitA);
    // The first step enters the page and the second stays on it. One listing and two titles show
    // that the list is built on entry only, while the title is written in each cycle.
    step.Step();
    step.Step();
    EXPECT_EQ(derived.listings, 1);
    EXPECT_EQ(derived.titles, 2);
    EXPECT_EQ(Title().substr(0, 9), "OWN TITLE");
    // The record still holds EGLL/LFPG with its three routes. A count of one shows that the idents
    // set by the derived page were used for the search.
    EXPECT_EQ(derived.GetRouteCount(), 1);
    EXPECT_EQ(Name(), "RTE1        ");
    EXPECT_EQ(Summary(), "  EGLL  EDDF  RTE1   DVR");
}

} // namespace
