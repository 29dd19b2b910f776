// The FUEL PRED page of the A320 family through the page manager: its labels and lines, the
// minimum destination fuel, and the reserve, alternate and final fuel entries.
#include "fmgs/mcdu/FuelPredKit.h"

namespace {

class A320FuelPredTest : public FuelPredKit {
protected:
    void SetUp() override
    {
        FuelPredKit::SetUp();
        mcdu[0]->SetA320FamilyType(13);
    }
};

TEST_F(A320FuelPredTest, PageFortyTwoRunsTheA320LayoutOnlyWithTheFamilyFlag)
{
    Show(42);
    EXPECT_EQ(LabelLine(0), " AT      TIME       EFOB");
    EXPECT_EQ(LabelLine(2), "RTE RSV/%     ZFW/ZFWCG ");
    EXPECT_EQ(LabelLine(3), "ALTN /TIME     FOB      ");
    EXPECT_EQ(LabelLine(4), "FINAL/TIME     GW / CG  ");
    EXPECT_EQ(LabelLine(5), "EXTRA/TIME  MIN DEST FOB");
    // The FOB placeholder has no place on this layout.
    EXPECT_EQ(DataLine(2), "---.-/--.-              ");
    mcdu[0]->SetA330Type(8);
    Idle();
    EXPECT_EQ(LabelLine(0), " AT      UTC        EFOB");
}

TEST_F(A320FuelPredTest, InFlightTheFobWeightsAndMinimumDestinationFuelShow)
{
    FlyToParis();
    record->AlternateFuelRecord.Fuel = 2000.0;
    record->FinalFuelRecord.Fuel = 1500.0;
    Show(42);
    EXPECT_EQ(DataLine(0), "LFPG     12:00       5.6");
    EXPECT_EQ(DataLine(1), "EGLL     12:45       3.6");
    EXPECT_EQ(DataLine(3).substr(13), " 12.0/FF+FQ");
    EXPECT_EQ(DataLine(5).substr(19), "  3.5");
    EXPECT_FALSE(Screen().Data[5].LargeAt(19));
    EXPECT_EQ(Screen().Data[2].ColourAt(18), McduColourCode::White);
    EXPECT_EQ(DataLine(2).substr(18, 1), "/");

    record->AlternateStatus = 1;
    Idle();
    EXPECT_EQ(DataLine(1), std::string(24, ' '));
    EXPECT_EQ(DataLine(5).substr(19), "     ");
}

TEST_F(A320FuelPredTest, WithoutADestinationTheFobAndWeightKeepTheirPlaces)
{
    // After landing the plan has no destination: the FOB stays under "FOB" and the gross weight
    // under "GW / CG", as with one (the other layout's places put the weight under "RTE RSV/%").
    record->HostInputs.FlightPhase = 4;
    record->FuelOnBoard = 8000.0;
    WeightsEntered(*record) = 1;
    record->GrossWeight = 64000.0;
    Show(42);
    EXPECT_EQ(DataLine(3).substr(13), "  8.0/FF+FQ");
    EXPECT_EQ(DataLine(4).substr(13, 5), " 64.0");
    EXPECT_EQ(DataLine(0), std::string(24, ' '));
    EXPECT_EQ(DataLine(2).substr(0, 10), "---.-/--.-");
    EXPECT_EQ(DataLine(2).substr(10, 9), std::string(9, ' '));
}

TEST_F(A320FuelPredTest, TheReserveAlternateAndFinalEntries)
{
    FlyToParis();
    Show(42);
    Press(3, "/5.0");
    EXPECT_EQ(record->RouteReserveAsPercent, 1);
    EXPECT_DOUBLE_EQ(record->RouteReservePercent, 5.0);
    Press(3, "1.2");
    EXPECT_EQ(record->RouteReserveAsPercent, 0);
    EXPECT_DOUBLE_EQ(record->RouteReserveFuel, 1200.0);

    Press(4, "2.5");
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 2500.0);
    Press(4, "CLR");
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0);

    Press(5, "1.5");
    EXPECT_DOUBLE_EQ(record->FinalFuelRecord.Fuel, 1500.0);
    Press(5, "/30");
    EXPECT_GT(record->FinalFuelRecord.Fuel, 0.0);
    EXPECT_NE(record->FinalFuelRecord.Fuel, 1500.0);
}

TEST_F(A320FuelPredTest, TheFobAndWeightEntriesMoveToTheRightKeys)
{
    FlyToParis();
    Show(42);
    Press(9, "/FQ");
    Idle();
    EXPECT_EQ(DataLine(3).substr(19), "FF+FQ");
    Press(10, "/FQ");
    Idle();
    EXPECT_EQ(DataLine(3).substr(19), "FQ   ");
    Press(11, "70.0");
    EXPECT_DOUBLE_EQ(record->GrossWeight, 70000.0);
    EXPECT_EQ(WeightsEntered(*record), 1);
}

} // namespace
