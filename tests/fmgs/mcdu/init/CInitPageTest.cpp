// The INIT A page over the sample airports and a routes folder with a copy of a sample company
// route: the phase rule, the city pair and the plan it starts, the company route built over the
// cycles, the entries, the ALIGN IRS prompt with the LAT/LONG slew and the alternate request.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/init/CInitPage.h"

namespace {

constexpr int32_t kInit = CInitPage::kOwnId;

// Drives one CInitPage directly, without the page manager. The tests feed keys through Cycle and
// Press, then read the record, the flight plan and the screen that the page has written.
class CInitPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        const std::string routes = std::string(buildpaths::SourceFolder()) + "/assets/Routes/";
        const std::string route = Read(routes + "EGLL_EDDF_RTE1.Flp");
        routesFolder.Write("EGLL_EDDF_RTE1.Flp", route);
        // Gives the title with the backslash a file of its own, where file names may hold one, so
        // that the load fails because the title is refused and not because nothing is there.
        routesFolder.Write("EGLL_EDDF_A\\B.Flp", route);
        std::string folder = routesFolder.Path("");
        // Path("") ends in a separator, which is dropped because the folder setting is expected
        // without one.
        folder.pop_back();
        SafeCopy(shared->control.CompanyRoutesPath, folder.c_str(), sizeof(shared->control.CompanyRoutesPath));
        record->HostInputs.FlightPhase = 1;
        ASSERT_TRUE(init.Initialise(shared.Get(), InitRecord(0))) << init.GetErrorText();
        // The previous page is static state shared by the pages, so it is set for each test. With
        // it equal to kInit, the first Update counts as staying on the page, not as arriving from
        // another.
        CMcduBasePage::SetPreviousPageId(kInit);
    }
    // Runs one Update and hands back the page it asks for. The previous page is set to kInit again
    // even when that answer is another page, so the next call still finds the INIT page shown. A
    // null page means the fixture's own one.
    int32_t Cycle(int32_t key, const char* text = "", CInitPage* page = nullptr)
    {
        CInitPage& shown = page != nullptr ? *page : init;
        const int32_t next = shown.Update(key, text, kInit);
        CMcduBasePage::SetPreviousPageId(kInit);
        return next;
    }
    // The answer comes from the cycle with the key, since the two idle cycles after it give
    // answers of their own. Without them a second Press would meet the latch still set.
    int32_t Press(int32_t key, const char* text, CInitPage* page = nullptr)
    {
        // Two cycles without a key: the first sets KeyReleased, the second clears the key latch.
        const int32_t next = Cycle(key, text, page);
        Cycle(0, text, page);
        Cycle(0, text, page);
        return next;
    }
    // Writes the plan as one line for comparison. Each slot adds its name and a blank, so the
    // expected texts end in a blank; discontinuities and the end of the route are recognised by
    // type.
    std::string Plan()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            const int32_t kind = point->GetType();
            names += kind == DISC_WAYPOINT ? "DISC" : kind == END_OF_ROUTE_WAYPOINT ? "END" : NameAt(slot);
            names += " ";
        }
        return names;
    }
    // Gives one digit for each flag in array order, so "0011" means that only the last two are
    // set.
    std::string ResetFlags() const
    {
        std::string flags;
        for (const uint8_t flag : record->CityPairResetFlags) {
            flags += static_cast<char>('0' + flag);
        }
        return flags;
    }
    // The city pair is entered first, and one more cycle lets the page see the IRS that starts
    // aligning after it.
    void AlignIrs()
    {
        Press(7, "EGLL/EDDF");
        shared->cockpit.FmgsIn.Irs[2].Aligning = 1;
        Cycle(0);
    }

    TempFolder routesFolder;
    CInitPage init;
};

TEST_F(CInitPageTest, ShownOnTheGroundOnly)
{
    // The refused phases run before INIT is drawn for the first time, so 24 blanks show that the
    // page wrote no title.
    for (const uint32_t phase : {2U, 4U, 7U}) {
        record->HostInputs.FlightPhase = phase;
        EXPECT_EQ(Cycle(0), CInitPage::kFuelPredictionId) << phase;
        EXPECT_EQ(Screen().Title.Text(), std::string(24, ' ')) << phase;
    }
    for (const uint32_t phase : {1U, 8U}) {
        record->HostInputs.FlightPhase = phase;
        EXPECT_EQ(Cycle(0), kInit);
        EXPECT_EQ(Screen().Title.Text(10, 4), "INIT");
        EXPECT_EQ(Screen().Title.Text(23, 1), "}");
    }
    EXPECT_EQ(Screen().Data[0].Text(15, 9), "@@@@/@@@@");
    EXPECT_EQ(Screen().Data[0].ColourAt(15), McduColourCode::Amber);
    EXPECT_EQ(Screen().Data[0].Text(0, 12), "@@@@@@@@@@@@");
    EXPECT_EQ(Screen().Data[3].Text(), "--------       -------- ");
    EXPECT_EQ(Screen().Data[1].Text(19, 4), "NONE");
}

TEST_F(CInitPageTest, CityPairStartsThePlanAndAChangedOriginClearsIt)
{
    EXPECT_EQ(Press(7, "EGLL/EDDF"), 46);
    EXPECT_EQ(Plan(), "EGLL DISC EDDF END ");
    EXPECT_EQ(ResetFlags(), "0011");
    EXPECT_EQ(Screen().Data[0].Text(15, 9), "EGLL/EDDF");
    EXPECT_EQ(PositionValid(*record), 1);

    // The flags are cleared by hand so that "0000" below proves that repeating the same pair sets
    // none of them.
    std::fill(std::begin(record->CityPairResetFlags), std::end(record->CityPairResetFlags), uint8_t{0});
    // The names would look the same after a rebuild. An unchanged unique id shows that the plan
    // was left alone.
    const int32_t origin = manager->GetSlotUniqueId(0);
    EXPECT_EQ(Press(7, "EGLL/EDDF"), 46);
    EXPECT_EQ(manager->GetSlotUniqueId(0), origin);
    EXPECT_EQ(ResetFlags(), "0000");

    EXPECT_EQ(Press(7, "EGKK/EDDF"), 46);
    EXPECT_EQ(Plan(), "EGKK DISC EDDF END ");
    EXPECT_EQ(ResetFlags(), "0011");
}

TEST_F(CInitPageTest, UnknownAirportIsRefused)
{
    EXPECT_EQ(Press(7, "ZZZZ/EDDF"), kInit);
    EXPECT_EQ(PendingText(), "ZZZZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().AnnunciatorRight, 1U);
    EXPECT_EQ(HelpText(), "Airport is not in our Airport Data Base");
    EXPECT_EQ(CityPairEntered(*record), 0);
}

TEST_F(CInitPageTest, CompanyRouteIsBuiltOverTheCycles)
{
    LogCapture log;
    // No city pair has been entered here: the pair, the cruise level and the cost index checked
    // below all come from the route file.
    Press(1, "RTE1");
    // The route is built in states, one step after another over the cycles. Press has already run
    // three, so the state must reach 6 within nine; adding states may need more cycles here.
    for (int i = 0; i < 6; ++i) {
        Cycle(0);
    }
    EXPECT_EQ(record->CoRouteState, 6U);
    EXPECT_EQ(Plan(), "EGLL DISC BIG DET DVR KONAN FFM EDDF END ");
    EXPECT_STREQ(record->CityPairField.Text, "EGLL/EDDF");
    EXPECT_STREQ(CruiseFlText(*record), "FL330");
    EXPECT_EQ(CostIndex(*record), 30);
    EXPECT_EQ(Screen().Busy, 0);
    EXPECT_NE(log.Text().find("CInitPage::DoCompanyRoute -> New Company route entered"), std::string::npos);
}

TEST_F(CInitPageTest, CompanyRouteThatCannotBeLoaded)
{
    // No file carries the name; a title the path builder refuses loads nothing either.
    for (const char* name : {"NOSUCH", "A\\B"}) {
        Press(1, name);
        Cycle(0);
        Cycle(0);
        EXPECT_EQ(PendingText(), std::string(name) + " NOT FOUND");
        EXPECT_EQ(record->CoRouteField.Entered, 0) << name;
        EXPECT_EQ(record->CoRouteField.Text[0], '\0') << name;
        EXPECT_EQ(record->CoRouteState, 1U) << name;
        EXPECT_EQ(Screen().Busy, 0) << name;
        EXPECT_EQ(manager->GetWayPointCount(), 0) << name;
        EXPECT_EQ(Screen().Data[0].Text(0, 12), "@@@@@@@@@@@@") << name;
    }
}

TEST_F(CInitPageTest, CostIndexAndTropopause)
{
    Press(5, "45");
    EXPECT_EQ(CostIndex(*record), 45);
    // The two values lie on either side of the range, and 999 below is still accepted. A refused
    // value leaves the 45 in place, and text that is no number gets the format message instead of
    // the range one.
    for (const char* wrong : {"1200", "-1"}) {
        Press(5, wrong);
        EXPECT_EQ(CostIndex(*record), 45) << wrong;
        EXPECT_EQ(TakeMessage(), "OUT OF RANGE") << wrong;
    }
    Press(5, "ABC");
    EXPECT_EQ(CostIndex(*record), 45);
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    Press(5, "999");
    EXPECT_EQ(CostIndex(*record), 999);
    EXPECT_EQ(Screen().Data[4].Text(0, 3), "999");
    // The default is shown small and an entered value large, so the size alone tells them apart.
    // Column 20 is checked because it holds a digit in both cases.
    EXPECT_EQ(Screen().Data[5].Text(18, 6), " 36089");
    EXPECT_FALSE(Screen().Data[5].LargeAt(20));
    Press(12, "39000");
    EXPECT_EQ(Screen().Data[5].Text(18, 6), " 39000");
    EXPECT_TRUE(Screen().Data[5].LargeAt(20));
    // CLR on the entered tropopause brings its default back, small, with no message.
    Press(12, "CLR");
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(Tropopause(*record), CInitPage::kDefaultTropopause);
    EXPECT_EQ(Screen().Data[5].Text(18, 6), " 36089");
    EXPECT_FALSE(Screen().Data[5].LargeAt(20));
}

TEST_F(CInitPageTest, AlignIrsPromptAndTheSlew)
{
    AlignIrs();
    EXPECT_TRUE(init.IsAlignPromptAvailable());
    EXPECT_EQ(Screen().Data[2].Text(14, 10), "ALIGN IRS>");
    EXPECT_EQ(Screen().Data[2].ColourAt(14), McduColourCode::Magenta);
    Press(9, "");
    EXPECT_EQ(record->PositionUpdateRequest, 1);

    const double longitude = PositionUpdateLongitude(*record);
    Press(10, "");
    EXPECT_EQ(Screen().Labels[3].Text(18, 1), "?");
    // Key 10 has put the slew on the longitude, marked by "?" in its label. Each press adds a
    // tenth of a minute, so three add 0.3 / 60 = 0.005 degrees.
    for (int i = 0; i < 3; ++i) {
        Press(13, "");
    }
    EXPECT_NEAR(PositionUpdateLongitude(*record) - longitude, 0.3 / 60.0, 1e-12);
    Press(4, "");
    EXPECT_EQ(Screen().Labels[3].Text(4, 1), "?");
    EXPECT_EQ(Screen().Labels[3].Text(18, 1), " ");

    // The two limits differ. Latitude stops at the pole and stays at 90, while longitude goes on
    // past 180 to the other side, one step above -180.
    PositionUpdateLatitude(*record) = 90.0;
    Press(13, "");
    EXPECT_EQ(PositionUpdateLatitude(*record), 90.0);
    Press(10, "");
    PositionUpdateLongitude(*record) = 180.0;
    Press(13, "");
    EXPECT_NEAR(PositionUpdateLongitude(*record), -180.0 + CInitPage::kSlewStep, 1e-9);

    // When no IRS is aligning any more, the prompt goes and the pending position request must go
    // with it.
    shared->cockpit.FmgsIn.Irs[2].Aligning = 0;
    Cycle(0);
    EXPECT_FALSE(init.IsAlignPromptAvailable());
    EXPECT_EQ(record->PositionUpdateRequest, 0);
}

TEST_F(CInitPageTest, SecondaryPageHasNoAlignPrompt)
{
    CInitPage secondary;
    ASSERT_TRUE(secondary.Initialise(shared.Get(), InitRecord(0, true)));
    Press(7, "EGLL/EDDF", &secondary);
    // An aligning IRS brings up the prompt on the primary page, so its absence here is due to the
    // secondary record.
    shared->cockpit.FmgsIn.Irs[0].Aligning = 1;
    Cycle(0, "", &secondary);
    EXPECT_EQ(Screen().Title.Text(8, 8), "SEC INIT");
    EXPECT_FALSE(secondary.IsAlignPromptAvailable());
    EXPECT_EQ(Screen().Data[2].Text(14, 10), std::string(10, ' '));
    Press(9, "", &secondary);
    EXPECT_EQ(record->PositionUpdateRequest, 0);
    // The same pair leads to 77 here, where the primary page answers 46.
    EXPECT_EQ(Press(7, "EGLL/EDDF", &secondary), 77);
}

TEST_F(CInitPageTest, AlternateRequest)
{
    // The airport is refused because there is no city pair yet, not because it is unknown: that
    // case has its own message at the end of the test.
    EXPECT_EQ(Press(8, "EGKK"), kInit);
    EXPECT_EQ(TakeMessage(), "NOT ALLOWED");
    Press(7, "EGLL/EDDF");
    AirportRecord first{};
    // Taking the first airport of the data base avoids a fixed name and gives a known index, 0, to
    // compare with.
    ASSERT_TRUE(airports->GetAirportRecord(0, &first));
    // The identifier may fill its array with no terminator, so its length is bounded by the array
    // size.
    const std::string ident(first.Identifier, strnlen(first.Identifier, sizeof(first.Identifier)));
    EXPECT_EQ(Press(8, ident.c_str()), 69);
    EXPECT_EQ(record->AlternateAirportIndex, 0);
    EXPECT_EQ(std::string(record->RequestedAlternate, strnlen(record->RequestedAlternate, 5)), ident);
    EXPECT_EQ(Press(8, "ZZZZ"), kInit);
    EXPECT_EQ(PendingText(), "NOT IN DATA BASE");
}

} // namespace
