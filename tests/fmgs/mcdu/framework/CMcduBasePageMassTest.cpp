// Weight, CG and fuel entries in tonnes and pounds, and the fuel lines on the screen.
#include "fmgs/mcdu/McduPageKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

class CMcduBasePageMassTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        CMcduBasePage::SetMcduAircraftType(13);
        CMcduBasePage::SetA320FamilyLimits();
    }
};

TEST_F(CMcduBasePageMassTest, PoundEntriesAreConvertedAndRefusedInPounds)
{
    shared->environment.OptUnitsKg = 0;
    double tonnes = -1.0;
    ASSERT_TRUE(page.GetZeroFuelWeight("150.0", &tonnes));
    EXPECT_NEAR(tonnes, 68.0388, 1e-4);
    EXPECT_FALSE(page.GetZeroFuelWeight("190.0", &tonnes));
    EXPECT_EQ(HelpText(), " 190.00 Beyond Max Weight range of 176.369810");
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    EXPECT_NEAR(tonnes, 68.0388, 1e-4);
    EXPECT_NEAR(page.ToDisplayWeight(10.0), 22.04622622, 1e-9);
    shared->environment.OptUnitsKg = 1;
    EXPECT_DOUBLE_EQ(page.ConvertWeightUnit(12.0), 12.0);
}

TEST_F(CMcduBasePageMassTest, ZeroFuelWeightAndCgEntries)
{
    double tonnes = -1.0;
    double cg = -1.0;
    EXPECT_FALSE(page.GetZfw(true, "62.5", &tonnes));
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
    EXPECT_EQ(HelpText(), "Expected /NN.N as entry");
    ASSERT_TRUE(page.GetZfw(true, "/62.5", &tonnes));
    EXPECT_DOUBLE_EQ(tonnes, 62.5);
    ASSERT_TRUE(page.GetZfw(false, "61.0", &tonnes));
    EXPECT_DOUBLE_EQ(tonnes, 61.0);
    EXPECT_FALSE(page.GetZeroFuelWeight("34.9", &tonnes));
    EXPECT_EQ(HelpText(), "  34.90 Below min Weight range of 35.000000");
    EXPECT_FALSE(page.GetZeroFuelWeight("6A", &tonnes));
    EXPECT_EQ(HelpText(), "Expected NN.N as entry");
    ASSERT_TRUE(page.GetZfwCg(true, "/25.0", &cg));
    EXPECT_DOUBLE_EQ(cg, 25.0);
    EXPECT_FALSE(page.GetCg("46", &cg));
    EXPECT_EQ(HelpText(), "  46.00 Beyond Max Cg range of 45.000000");
    ASSERT_TRUE(page.GetZfwAndCg("60.0/30.0", &cg, &tonnes));
    EXPECT_DOUBLE_EQ(cg, 30.0);
    EXPECT_DOUBLE_EQ(tonnes, 60.0);
    ASSERT_TRUE(page.GetCgAndZfw("31.0/59.0", &cg, &tonnes));
    EXPECT_DOUBLE_EQ(cg, 31.0);
    EXPECT_DOUBLE_EQ(tonnes, 59.0);
    TakeMessage();
    EXPECT_FALSE(page.GetZfwAndCg("60.0", &cg, &tonnes));
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_FALSE(page.GetWeightAndCg("7.0", "60.0", &cg, &tonnes));
    EXPECT_EQ(HelpText(), "   7.00 below min cg range of   8.00");
    EXPECT_FALSE(page.GetWeightAndCg("20.0", "81.0", &cg, &tonnes));
    EXPECT_EQ(HelpText(), "  81.00 Beyond Max Weight range of   80.00");
    EXPECT_DOUBLE_EQ(cg, 31.0);
}

TEST_F(CMcduBasePageMassTest, GrossWeightCgTaxiAndRouteReserve)
{
    double tonnes = -1.0;
    double cg = -1.0;
    ASSERT_TRUE(page.GetGrossWeightAndCg("65.0/25.5", &cg, &tonnes));
    EXPECT_DOUBLE_EQ(tonnes, 65.0);
    EXPECT_DOUBLE_EQ(cg, 25.5);
    EXPECT_FALSE(page.GetGrossWeightAndCg("66.0/50.0", &cg, &tonnes));
    EXPECT_DOUBLE_EQ(tonnes, 66.0);
    EXPECT_DOUBLE_EQ(cg, 25.5);
    EXPECT_FALSE(page.GetGrossWeight("/66", &tonnes));
    EXPECT_EQ(HelpText(), "Expected NNN.N as entry");
    EXPECT_FALSE(page.GetSlashCg("25", &cg));
    EXPECT_EQ(HelpText(), "Expected /NNN.N as entry");
    EXPECT_FALSE(page.GetSlashCg("/7.5", &cg));
    EXPECT_EQ(HelpText(), "  7.500 below min cg range of    8.00");
    ASSERT_TRUE(page.GetTaxiFuel("0.2", &tonnes));
    EXPECT_FALSE(page.GetTaxiFuel("4.6", &tonnes));
    EXPECT_EQ(HelpText(), "   4.60 Beyond Max Taxi value of    4.49");

    double value = -1.0;
    ASSERT_TRUE(page.GetRouteReserve("/5", &value));
    EXPECT_DOUBLE_EQ(value, 5.0);
    TakeMessage();
    EXPECT_FALSE(page.GetRouteReserve("/16", &value));
    EXPECT_EQ(HelpText(), "Beyond Max value of 15.000000");
    EXPECT_EQ(TakeMessage(), "OUT OF RANGE");
    ASSERT_TRUE(page.GetRouteReserve("1.2", &value));
    EXPECT_DOUBLE_EQ(value, 1.2);
    EXPECT_FALSE(page.GetRouteReserve("12", &value));
    EXPECT_EQ(HelpText(), "12.000000 Beyond Max value of 11.000000");
}

TEST_F(CMcduBasePageMassTest, FuelLines)
{
    page.ShowRouteReserve(2);
    EXPECT_EQ(Screen().Data[2].Text(0, 9), "---.-/-.-");
    record->RouteReservePercent = 5.0;
    page.ShowRouteReserve(2);
    EXPECT_EQ(Screen().Data[2].Text(0, 9), "---.-/5.0");
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Cyan);
    record->RouteReserveFuel = 1200.0;
    page.ShowRouteReserve(2);
    EXPECT_EQ(Screen().Data[2].Text(0, 9), "  1.2/5.0");

    page.ShowAltnFuel(1);
    McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[1].Text(0, 11), "---.- /----");
    EXPECT_EQ(screen.Data[1].ColourAt(6), McduColourCode::White);
    EXPECT_EQ(screen.Data[1].ColourAt(0), McduColourCode::Cyan);
    record->ExtraFuelRecord = FuelTimeRecord{2500.0, 1, 130, 0};
    page.ShowExtraFuel(3);
    screen = Screen();
    EXPECT_EQ(screen.Data[3].Text(0, 11), "  2.5 /0130");
    EXPECT_EQ(screen.Data[3].ColourAt(7), McduColourCode::Green);
    EXPECT_TRUE(screen.Data[3].LargeAt(0));
    EXPECT_FALSE(screen.Data[3].LargeAt(7));

    record->FuelOnBoard = 12300.0;
    page.ShowFob("FF+FQ", 4, 0);
    EXPECT_EQ(Screen().Data[4].Text(0, 11), " 12.3/FF+FQ");
    record->AlternateFuelRecord.Fuel = 1500.0;
    record->FinalFuelRecord.Fuel = 1000.0;
    page.ShowMinDestFob(5);
    EXPECT_EQ(Screen().Data[5].Text(19, 5), "  2.5");
    EXPECT_FALSE(Screen().Data[5].LargeAt(19));
}

// Every figure keeps to its field at every value the entries allow: fuel on board of 100 t and
// more (and its pounds) once lost its last digit under the '/' that follows it.
TEST_F(CMcduBasePageMassTest, FiguresFitTheirFields)
{
    struct Case {
        double value;
        int32_t width;
        const char* shown;
    } const cases[] = {
        {12.34, 5, " 12.3"}, {99.94, 5, " 99.9"}, {105.3, 5, "105.3"}, {999.9, 5, "999.9"}, {1234.0, 5, " 1234"},
        {123456.0, 5, "-----"}, {9.5, 4, " 9.5"}, {10.5, 4, "10.5"}, {105.3, 4, " 105"},
        {std::nan(""), 5, "-----"}, {HUGE_VAL, 4, "----"},
    };
    for (const Case& c : cases) {
        char text[CMcduBasePage::kTextSize];
        CMcduBasePage::FitFigure(text, sizeof(text), c.value, c.width);
        EXPECT_STREQ(text, c.shown) << c.value << " in " << c.width;
    }

    record->FuelOnBoard = 105300.0;
    page.ShowFob("FF+FQ", 4, 13);
    EXPECT_EQ(Screen().Data[4].Text(13, 11), "105.3/FF+FQ");
    CMcduBasePage::SetWeightUnitFactor(kPoundsPerKilogram);
    record->FuelOnBoard = 50000.0;
    page.ShowFob("FF", 4, 13);
    EXPECT_EQ(Screen().Data[4].Text(13, 8), "110.2/FF");
    record->AlternateFuelRecord.Fuel = 40000.0;
    record->FinalFuelRecord.Fuel = 20000.0;
    EXPECT_EQ(Screen().Data[5].Text(19, 5), "     ");
    page.ShowMinDestFob(5);
    EXPECT_EQ(Screen().Data[5].Text(19, 5), "132.3") << "no longer refused past the line";
    CMcduBasePage::SetWeightUnitFactor(1.0);
}

TEST_F(CMcduBasePageMassTest, WaypointEfobByKind)
{
    BuildPlan({STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, TEMPORAY_WAYPOINT, TOD_WAYPOINT});
    struct Case {
        int32_t slot;
        double efob;
        const char* text;
        uint8_t colour;
    } const cases[] = {
        {2, 12340.0, "12   ", McduColourCode::Green}, {2, 9900.0, "9.9  ", McduColourCode::Green},
        {2, -1000.0, "0.0  ", McduColourCode::Green}, {1, 5000.0, "5.0  ", McduColourCode::White},
        {3, 5000.0, "---.-", McduColourCode::Amber},   {4, 5000.0, "     ", 0},
        {2, 2.0e6, "999  ", McduColourCode::Green},
    };
    for (const Case& c : cases) {
        page.SendText(CTestPage::Item("     ", 0, 0, 2, 0));
        CWayPoint* point = manager->GetWayPoint(c.slot);
        ASSERT_NE(point, nullptr);
        point->SetEfob(c.efob);
        waypoint nav = point->Record();
        nav.slot = static_cast<uint16_t>(c.slot);
        page.ShowWaypointEfob(2, 0, 0, nav);
        const McduDecodedScreen screen = Screen();
        EXPECT_EQ(screen.Data[2].Text(0, 5), c.text) << c.slot << " " << c.efob;
        if (c.colour != 0) {
            EXPECT_EQ(screen.Data[2].ColourAt(0), c.colour) << c.slot;
            EXPECT_FALSE(screen.Data[2].LargeAt(0));
        }
    }
    waypoint missing{};
    missing.unique_id = 60000;
    page.SendText(CTestPage::Item("     ", 0, 0, 2, 0));
    page.ShowWaypointEfob(2, 0, 0, missing);
    EXPECT_EQ(Screen().Data[2].Text(0, 5), "     ");
}

TEST_F(CMcduBasePageMassTest, TemporaryAndPseudoKinds)
{
    const int32_t temporary[] = {9, 11, 12, 18, 20, 41, 46, 47};
    const int32_t pseudo[] = {13, 14, 24, 25};
    for (int32_t kind = 0; kind < 60; ++kind) {
        waypoint nav{};
        nav.type = kind;
        EXPECT_EQ(CMcduBasePage::IsTemporaryWaypoint(nav), std::count(std::begin(temporary), std::end(temporary), kind) == 1)
            << kind;
        EXPECT_EQ(CMcduBasePage::IsPseudoWaypoint(nav), std::count(std::begin(pseudo), std::end(pseudo), kind) == 1)
            << kind;
    }
}

} // namespace
