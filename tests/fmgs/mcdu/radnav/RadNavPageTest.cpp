// The RADIO NAV page through the page manager: VOR and ADF idents and the DUPLICATE NAMES
// choice, courses, the ILS entries and their messages, the runway check, the ILS reset of the
// page set, the hidden radio sides, and the host's automatic tuning.
#include "fmgs/mcdu/McduManagedPageKit.h"

#include "fmgs/mcdu/radnav/RadNavPage.h"
#include "fmgs/records/McduPageIds.h"
#include "navdata/CRunwayManager.h"

#include <cmath>
#include <limits>

namespace {

constexpr uint32_t kVor1 = 1;
constexpr uint32_t kVor1Course = 2;
constexpr uint32_t kIls = 3;
constexpr uint32_t kIlsCourse = 4;
constexpr uint32_t kAdf1 = 5;
constexpr uint32_t kVor2 = 7;
constexpr uint32_t kAdf2 = 11;

class RadNavPageTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        AtHeathrow();
        Show(McduPageId::RadNavPage);
    }
    // On the ground at EGLL before departure.
    void AtHeathrow()
    {
        record->HostInputs.FlightPhase = 1;
        record->HostInputs.AircraftLatitude = 51.47;
        record->HostInputs.AircraftLongitude = -0.46;
        SafeCopy(record->OriginIdent, "EGLL", sizeof(record->OriginIdent));
        SafeCopy(record->DestinationIdent, "LFPG", sizeof(record->DestinationIdent));
    }
    static int32_t RunwayIndex(const char* key)
    {
        CRunwayManager runways;
        return runways.FindRunway(key);
    }
    const IlsGroup& Ils() const { return record->Ils; }
};

TEST_F(RadNavPageTest, AVorIdentTunesTheVorAndAnNdbOnlyIdentChangesNothing)
{
    Press(kVor1, "BIG");
    const NavRadioSlot& vor = record->VorRadio[0];
    EXPECT_EQ(vor.Tuned, 1);
    EXPECT_EQ(vor.Manual, 1);
    EXPECT_STREQ(vor.Ident, "BIG");
    EXPECT_NEAR(vor.Frequency, 115.10, 1e-9);
    EXPECT_EQ(DataText(0, 0, 11), "BIG /115.10");
    EXPECT_TRUE(Screen().Data[0].LargeAt(0));
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Cyan);

    // EPM is only an NDB: the VOR stays as it was and no message is shown.
    ClearMessages();
    Press(kVor2, "EPM");
    EXPECT_EQ(record->VorRadio[1].Tuned, 0);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(DataText(0, 13, 10), "---.--/---");
    Press(kAdf2, "EPM");
    EXPECT_EQ(record->AdfRadio[1].Tuned, 1);
    EXPECT_NEAR(record->AdfRadio[1].Frequency, 316.0, 1e-9);
    EXPECT_EQ(DataText(4, 13, 10), "316.00/EPM");

    // An unknown ident is refused by the navaid check; CLR untunes and keeps the ident stored.
    Press(kAdf1, "QQQQ");
    EXPECT_EQ(TakeMessage(), "QQQQ NOT IN DATA BASE");
    Press(kVor1, "CLR");
    EXPECT_EQ(vor.Tuned, 0);
    EXPECT_EQ(vor.Course, 400);
    EXPECT_STREQ(vor.Ident, "BIG");
    EXPECT_EQ(DataText(0, 0, 11), "--- /---.--");
}

TEST_F(RadNavPageTest, CoursesOutsideOneTo359AreIgnored)
{
    struct Case {
        const char* Text;
        uint16_t Expected;
    };
    const Case cases[] = {{"360", 400}, {"0", 400}, {"1", 1}, {"359", 359}, {"ABC", 359}};
    record->VorRadio[0].Course = 400;
    for (const Case& c : cases) {
        // A VOR course can be set while the VOR is not tuned; it shows once the VOR is.
        Press(kVor1Course, c.Text);
        EXPECT_EQ(record->VorRadio[0].Course, c.Expected) << c.Text;
        EXPECT_EQ(TakeMessage(), "") << c.Text;
    }
    EXPECT_EQ(DataText(1, 0, 3), "[ ]");
    Press(kVor1, "BIG");
    EXPECT_EQ(DataText(1, 0, 3), "359");
    Press(kIlsCourse, "90");
    EXPECT_EQ(Ils().IlsCourse, 90);
}

TEST_F(RadNavPageTest, FrequencyEntriesOutsideTheIlsBandAreFormatErrorsAndARawFrequencyIsTuned)
{
    // Far from every sample runway.
    record->HostInputs.AircraftLatitude = 10.0;
    record->HostInputs.AircraftLongitude = 10.0;
    for (const char* text : {"/99.95", "/114.05", "ABC/", "/1X"}) {
        Press(kIls, text);
        EXPECT_EQ(TakeMessage(), "FORMAT ERROR") << text;
        EXPECT_EQ(Ils().IlsTuned, 0) << text;
    }
    record->Ils.IlsRunwayId = 7;
    record->Ils.IlsCourse = 123;
    Press(kIls, "/114.00");
    EXPECT_EQ(Ils().IlsTuned, 1);
    EXPECT_EQ(Ils().IlsManual, 1);
    EXPECT_DOUBLE_EQ(Ils().IlsFrequency, 114.0);
    EXPECT_STREQ(Ils().IlsIdent, "     ");
    EXPECT_EQ(Ils().IlsRunwayId, 7);
    EXPECT_EQ(Ils().IlsCourse, 123);
    EXPECT_DOUBLE_EQ(shared->cockpit.ManualIlsFrequency, 114.0);
    EXPECT_EQ(shared->cockpit.ManualIlsFrequencyValid, 1);
    EXPECT_EQ(DataText(2, 0, 11), "    /114.00");

    // Every ILS entry starts by dropping the raw frequency, even a refused one.
    Press(kIls, "/1");
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_DOUBLE_EQ(shared->cockpit.ManualIlsFrequency, 0.0);
    EXPECT_EQ(shared->cockpit.ManualIlsFrequencyValid, 0);
}

TEST_F(RadNavPageTest, IdentEntriesAndTheirMessages)
{
    // CLR with no ILS tuned is an ident of three letters; five letters are a format error.
    Press(kIls, "CLR");
    EXPECT_EQ(TakeMessage(), "CLR NOT IN DBASE");
    Press(kIls, "ABCDE");
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    // An ILS of LFPG is neither at EGLL nor in range.
    Press(kIls, "GLE");
    EXPECT_EQ(TakeMessage(), "ILS OUT OF RANGE GLE EG");
    EXPECT_EQ(Ils().IlsTuned, 0);
    Press(kIls, "IAA/109.00");
    EXPECT_EQ(TakeMessage(), "DBASE ERROR IAA 109.00");
    Press(kIls, "XQZ/109.00");
    EXPECT_EQ(TakeMessage(), "XQZ 109.00 NOT IN DBASE");
    Press(kIls, "IAA /110.30");
    EXPECT_EQ(Ils().IlsRunwayId, RunwayIndex("EGLL09L"));
    EXPECT_DOUBLE_EQ(Ils().IlsFrequency, 110.30);
    EXPECT_STREQ(Ils().IlsIdent, "IAA");
    // CLR on a tuned ILS clears it.
    Press(kIls, "CLR");
    EXPECT_EQ(Ils().IlsTuned, 0);
    EXPECT_EQ(Ils().IlsCourse, 400);
    EXPECT_EQ(Ils().IlsRunwayId, -1);
    EXPECT_EQ(DataText(2, 0, 11), "--- /---.--");
    EXPECT_EQ(DataText(3, 0, 3), "[ ]");
}

TEST_F(RadNavPageTest, AnIlsIdentOfASampleRunwayTunesItsFrequencyAndMagneticCourse)
{
    Press(kIls, "IRR");
    const int32_t index = RunwayIndex("EGLL27R");
    ASSERT_GE(index, 0);
    RunwayRecord runway{};
    ASSERT_TRUE(CRunwayManager().GetRunway(index, &runway));
    CMcduBasePage reference;
    const double course = reference.GetMagneticCourse(runway);
    EXPECT_EQ(Ils().IlsRunwayId, index);
    EXPECT_EQ(Ils().IlsTuned, 1);
    EXPECT_EQ(Ils().IlsManual, 1);
    EXPECT_DOUBLE_EQ(Ils().IlsFrequency, 110.30);
    EXPECT_EQ(Ils().IlsCourse, static_cast<uint16_t>(std::lround(course)));
    EXPECT_EQ(DataText(2, 0, 11), "IRR /110.30");
    char shown[8];
    std::snprintf(shown, sizeof(shown), "%3d", Ils().IlsCourse);
    EXPECT_EQ(DataText(3, 0, 3), shown);
    EXPECT_TRUE(Screen().Data[3].LargeAt(0));

    // A frequency alone finds the runway in range and takes its ident.
    Press(kIls, "/109.50");
    EXPECT_STREQ(Ils().IlsIdent, "IBB");
    EXPECT_EQ(Ils().IlsRunwayId, RunwayIndex("EGLL09R"));
}

TEST_F(RadNavPageTest, TheRunwayCheckCoversRunwayIndexZero)
{
    ASSERT_EQ(RunwayIndex("EGLL09L"), 0);
    record->Ils.DepartureIlsRunway = 0;
    Press(kIls, "IRR");
    EXPECT_EQ(ShownMessage(), "RWY-ILS MISMATCH");
    EXPECT_EQ(record->MessageRecord[0].Colour, McduMessageColour::Amber);
    ClearMessages();
    Press(kIls, "IAA");
    EXPECT_EQ(TakeMessage(), "");
    // A raw frequency is checked against the expected runway's ILS frequency.
    record->HostInputs.AircraftLatitude = 10.0;
    Press(kIls, "/110.30");
    EXPECT_EQ(TakeMessage(), "");
    record->Ils.IlsRunwayId = -1;
    Press(kIls, "/111.00");
    EXPECT_EQ(TakeMessage(), "RWY-ILS MISMATCH");
}

TEST_F(RadNavPageTest, CheckApproachGuidanceReadsTheLastIdentEntry)
{
    record->HostInputs.FlightPhase = 5;
    record->ApproachKind = 3;
    Press(kIls, "IAA");  // found: EGLL is in range
    EXPECT_EQ(TakeMessage(), "");
    Press(kIls, "/110.30");
    EXPECT_EQ(TakeMessage(), "CHECK APPR GUIDANCE");
}

TEST_F(RadNavPageTest, TheResetOfThePageSetKeepsAManualIlsAndDropsAnAutomaticOne)
{
    Press(kIls, "IAA");
    record->Ils.DepartureIlsRunway = 3;
    mcdu[0]->ResetPages();
    Idle();
    EXPECT_EQ(Ils().IlsTuned, 1);
    EXPECT_EQ(Ils().DepartureIlsRunway, -1);
    EXPECT_EQ(DataText(2, 0, 11), "IAA /110.30");
    EXPECT_TRUE(Screen().Data[2].LargeAt(0));

    record->Ils.IlsManual = 0;  // as the departure page tunes it
    Idle();
    EXPECT_FALSE(Screen().Data[2].LargeAt(0));
    record->Ils.ArrivalIlsRunway = 2;
    mcdu[0]->ResetPages();
    Idle();
    EXPECT_EQ(Ils().IlsTuned, 0);
    EXPECT_EQ(Ils().IlsRunwayId, -1);
    EXPECT_EQ(Ils().ArrivalIlsRunway, -1);
    EXPECT_EQ(DataText(2, 0, 11), "--- /---.--");
}

TEST_F(RadNavPageTest, HiddenRadioSidesHideTheirLines)
{
    Press(kVor1, "BIG");
    Press(kVor2, "DET");
    Press(kAdf1, "EPM");
    Press(kAdf2, "WOD");
    struct Case {
        uint8_t Hidden0, Hidden1;
        int Side;
        bool Vor1, Vor2, Ils, Adf1, Adf2;
    };
    const Case cases[] = {
        {0, 0, 0, true, true, true, true, true},    {1, 0, 0, false, true, false, false, false},
        {0, 1, 0, true, false, false, true, false}, {0, 1, 1, true, false, false, false, false},
        {1, 1, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        record->HostInputs.RadioSideHidden[0] = c.Hidden0;
        record->HostInputs.RadioSideHidden[1] = c.Hidden1;
        Show(McduPageId::RadNavPage, c.Side);
        const std::string what = std::to_string(c.Hidden0) + std::to_string(c.Hidden1) + " side " + std::to_string(c.Side);
        EXPECT_EQ(DataText(0, 0, 3, c.Side) == "BIG", c.Vor1) << what;
        EXPECT_EQ(DataText(0, 20, 3, c.Side) == "DET", c.Vor2) << what;
        EXPECT_EQ(DataText(2, 0, 3, c.Side) == "---", c.Ils) << what;
        EXPECT_EQ(DataText(4, 0, 3, c.Side) == "EPM", c.Adf1) << what;
        EXPECT_EQ(DataText(4, 20, 3, c.Side) == "WOD", c.Adf2) << what;
        EXPECT_EQ(LabelLine(0, c.Side), "VOR1/FREQ      FREQ/VOR2") << what;
    }
}

TEST_F(RadNavPageTest, SeveralVorsOfOneIdentOpenTheChooserAndItsResultTunes)
{
    LoadDuplicateNavAids();
    Press(kVor2, "DUP");
    EXPECT_EQ(TitleLine().find("DUPLICATE NAMES") != std::string::npos, true);
    // Choose the first row: the next cycle tunes it and draws RADIO NAV again.
    Press(1);
    Idle();
    EXPECT_EQ(record->VorRadio[1].Tuned, 1);
    EXPECT_STREQ(record->VorRadio[1].Ident, "DUP");
    EXPECT_NE(TitleLine().find("RADIO NAV"), std::string::npos);

    // RETURN (-2) ends the choice and tunes nothing.
    Press(kAdf1, "NX");
    EXPECT_NE(TitleLine().find("DUPLICATE NAMES"), std::string::npos);
    Press(6);
    Idle();
    EXPECT_EQ(record->AdfRadio[0].Tuned, 0);
    EXPECT_NE(TitleLine().find("RADIO NAV"), std::string::npos);
}

// Nothing calls it yet: the host's automatic tuning on a page of its own.
TEST_F(RadNavPageTest, AutomaticTuningTakesTheHostNavaidUnlessTheVorIsManual)
{
    RadNavPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord()));
    const int32_t big = navAids.GetFirstIdByName("BIG");
    const int32_t epm = navAids.GetFirstIdByName("EPM");
    record->HostInputs.AutoTunedNavaidId[0] = big;
    record->HostInputs.AutoTunedNavaidId[1] = epm;
    page.AutoTuneNavaid(0);
    page.AutoTuneNavaid(1);
    EXPECT_EQ(record->VorRadio[0].Tuned, 1);
    EXPECT_EQ(record->VorRadio[0].Manual, 0);
    EXPECT_STREQ(record->VorRadio[0].Ident, "BIG");
    EXPECT_EQ(record->AdfRadio[1].Tuned, 1);
    EXPECT_STREQ(record->AdfRadio[1].Ident, "EPM");
    EXPECT_EQ(record->VorRadio[1].Tuned, 0);
    // Ids out of range and sides other than 0 and 1 tune nothing.
    record->VorRadio[0] = NavRadioSlot{};
    for (int32_t id : {-1, std::numeric_limits<int32_t>::max()}) {
        record->HostInputs.AutoTunedNavaidId[0] = id;
        page.AutoTuneNavaid(0);
        EXPECT_EQ(record->VorRadio[0].Tuned, 0) << id;
        EXPECT_EQ(record->AdfRadio[0].Tuned, 0) << id;
    }
    page.AutoTuneNavaid(2);
    page.AutoTuneNavaid(-1);
    // A manual VOR keeps its tuning.
    record->VorRadio[0].Manual = 1;
    record->HostInputs.AutoTunedNavaidId[0] = big;
    page.AutoTuneNavaid(0);
    EXPECT_EQ(record->VorRadio[0].Tuned, 0);
    // SetVor refuses a negative or unknown id.
    page.SetVor(0, -1);
    page.SetAdf(1, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(record->VorRadio[0].Tuned, 0);
    EXPECT_STREQ(record->AdfRadio[1].Ident, "EPM");
}

} // namespace
