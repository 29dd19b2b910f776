// The FUEL PRED page of the A330 layout through the page manager: the preflight state, the
// destination and alternate predictions, the units, and the FOB and weight entries.
#include "fmgs/mcdu/FuelPredKit.h"

#include <cmath>

namespace {

using FuelPredTest = FuelPredKit;

TEST_F(FuelPredTest, PreflightShowsDashesAndTheCruiseTemperatureAndIgnoresEntries)
{
    record->HostInputs.FlightPhase = 1;
    CruiseFlEntered(*record) = 1;
    // The fraction is dropped, not rounded: -56.9 is expected as -56, where rounding would give
    // -57.
    record->CruiseTemperature = -56.9;
    TropoEntered(*record) = 1;
    Tropopause(*record) = 36090;
    Show(42);
    EXPECT_EQ(TitleLine().substr(8, 9), "FUEL PRED");
    EXPECT_EQ(LabelLine(0), " AT      UTC        EFOB");
    EXPECT_EQ(LabelLine(3), "RTE REV    CRZTEMP/TROPO");
    EXPECT_EQ(DataLine(2), "---.-/--.-   --.--/-----");
    EXPECT_EQ(DataLine(3), "-.-/-.-        -56/36090");
    EXPECT_EQ(DataLine(4).substr(0, 7), "-.-/-.-");
    EXPECT_EQ(DataLine(5).substr(0, 7), "-.-/-.-");
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Cyan);
    EXPECT_FALSE(Screen().Data[2].LargeAt(0));
    EXPECT_FALSE(Screen().Data[3].LargeAt(15));

    // A temperature that is not a number shows as 0.
    record->CruiseTemperature = std::nan("");
    Idle();
    EXPECT_EQ(DataLine(3).substr(15, 2), "0/");

    // The preflight screen has to ignore both a source entry and a fuel entry on this key. The
    // block fuel flag shows it for "20.0". For "/FQ" the check has to wait for the flight screen,
    // because preflight shows dashes where the source stands; an entry that had been stored would
    // then appear there as "FQ" instead of the untouched "FF+FQ".
    Press(9, "/FQ");
    Press(9, "20.0");
    EXPECT_EQ(BlockFuelEntered(*record), 0);
    FlyToParis();
    Idle();
    EXPECT_EQ(SourceText(), "FF+FQ");
}

TEST_F(FuelPredTest, TheEnginesRunAboveTwoHundredKilogramsAnHourUnlessInitEntriesStayAllowed)
{
    record->HostInputs.FlightPhase = 1;
    // The limit itself still counts as engines off: 200.0 keeps the preflight screen and 200.1
    // leaves it. The option set below brings that screen back with the flow still at 200.1, so it
    // overrides the fuel flow test.
    record->HostInputs.TotalFuelFlow = 200.0F;
    Show(42);
    EXPECT_TRUE(IsPreflightScreen());
    record->HostInputs.TotalFuelFlow = 200.1F;
    Idle();
    EXPECT_FALSE(IsPreflightScreen());
    shared->environment.OptInitEngines = 1;
    Idle();
    EXPECT_TRUE(IsPreflightScreen());
}

TEST_F(FuelPredTest, InFlightTheDestinationAndAlternatePredictionsShow)
{
    FlyToParis();
    Show(42);
    // The EFOB fills columns 19 to 23, right-aligned, which is why the other tests cut the line at
    // 19. The alternate's 3.6 is the destination's 5.6 less the fuel to the alternate.
    EXPECT_EQ(DataLine(0), "LFPG     12:00       5.6");
    EXPECT_EQ(DataLine(1), "EGLL     12:45       3.6");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Green);
    EXPECT_TRUE(Screen().Data[0].LargeAt(19));
    // FOB with its source, white separator.
    EXPECT_EQ(DataLine(2).substr(13), " 12.0/FF+FQ");
    EXPECT_EQ(Screen().Data[2].ColourAt(18), McduColourCode::White);
    EXPECT_EQ(Screen().Data[2].ColourAt(19), McduColourCode::Green);
}

TEST_F(FuelPredTest, WithoutAnAlternateLineTwoStaysBlank)
{
    // 1 after the crew's NO ALTN, 0 in a record never given an alternate (a line with no ident,
    // "00:32 7.1", stood beside the destination then).
    for (const uint32_t status : {1U, 0U}) {
        FlyToParis();
        record->AlternateStatus = status;
        HeapSimRecord::SetText(record->AlternateIdent, "");
        Show(42);
        EXPECT_EQ(DataLine(1), std::string(24, ' ')) << "status " << status;
    }
}

TEST_F(FuelPredTest, ADestinationBeyondADiscontinuityHasNoTimeAndNoEfob)
{
    // The predictions do not reach past a DISC: neither the destination's nor the alternate's
    // time, and no EFOB, whatever the record still holds.
    FlyToParis();
    // The discontinuity goes into the plan ahead of the destination after the predictions are in
    // the record, so the dashes must come from the plan and not from empty values.
    manager->InsertDiscontinuity(2);
    Show(42);
    EXPECT_EQ(DataLine(0), "LFPG     -----     ---  ");
    EXPECT_EQ(DataLine(1), "EGLL     -----     ---  ");
}

TEST_F(FuelPredTest, EfobsThatAreNotPositiveShowDashes)
{
    FlyToParis();
    // AlternateFuel is in tonnes, while DestinationEfob is in kilograms. Taking 5.6 t from the
    // destination's 5.6 t leaves nothing for the alternate, and zero already counts as not
    // positive, so only that line turns to dashes.
    record->AlternateFuel = 5.6;
    Show(42);
    EXPECT_EQ(DataLine(0).substr(19), "  5.6");
    EXPECT_EQ(DataLine(1).substr(19), "---  ");
    record->DestinationEfob = 0.0;
    Idle();
    EXPECT_EQ(DataLine(0).substr(19), "---  ");
}

TEST_F(FuelPredTest, PoundsShowTheTonneValuesTimesTheUnitFactor)
{
    FlyToParis();
    shared->environment.OptUnitsKg = 0;
    // 60000 kg is 60 t, and 60 times about 2.205 gives 132.3. With no alternate fuel both lines
    // show the same figure. The 12 t on board become 26.46, shown as 26.5.
    record->DestinationEfob = 60000.0;
    record->AlternateFuel = 0.0;
    Show(42);
    // Three-digit EFOBs still fit their five columns.
    EXPECT_EQ(DataLine(0).substr(19), "132.3");
    EXPECT_EQ(DataLine(1).substr(19), "132.3");
    EXPECT_EQ(DataLine(2).substr(13, 5), " 26.5");
}

TEST_F(FuelPredTest, WithoutADestinationTheFobShowsBelowItsLabel)
{
    // The phase is set by hand instead of through FlyToParis, so the flight screen comes up with
    // no plan behind it.
    record->HostInputs.FlightPhase = 4;
    record->FuelOnBoard = 12000.0;
    Show(42);
    EXPECT_EQ(DataLine(2).substr(13), " 12.0/FF+FQ");
    EXPECT_EQ(DataLine(0), std::string(24, ' '));
}

TEST_F(FuelPredTest, TheSourceEntriesChangeOnlyTheSourceText)
{
    FlyToParis();
    Show(42);
    struct Case {
        const char* entry;
        const char* text;
    };
    // "/FF" comes twice so that it is tried both from "FQ" and from the combined source. Either
    // order of the combined entry is shown as "FF+FQ", and the short texts are padded to five
    // columns so that nothing of a longer one remains.
    for (const Case& test : {Case{"/FQ", "FQ   "}, Case{"/FF", "FF   "}, Case{"/FQ+FF", "FF+FQ"}, Case{"/FF", "FF   "},
                             Case{"/FF+FQ", "FF+FQ"}}) {
        Press(9, test.entry);
        Idle();
        EXPECT_EQ(SourceText(), test.text) << test.entry;
        EXPECT_DOUBLE_EQ(record->FuelOnBoard, 12000.0);
    }
    // The help text is emptied first, so the text checked below can only come from the refused
    // "/FX". The source then stays at what the last case of the loop left.
    ClearHelp();
    Press(9, "/FX");
    EXPECT_EQ(record->TypeOneRequests[0].TypeOneFormatError, 1);
    EXPECT_EQ(HelpText(), "Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry");
    Idle();
    EXPECT_EQ(SourceText(), "FF+FQ");
}

TEST_F(FuelPredTest, TheFirstFobEntryAlsoSetsTheBlockFuel)
{
    FlyToParis();
    Show(42);
    // Entries are in tonnes. The block fuel is kept twice, as 20.5 t and as 20500 kg, and both
    // must change together.
    Press(9, "20.5");
    EXPECT_EQ(BlockFuelEntered(*record), 1);
    EXPECT_DOUBLE_EQ(BlockFuel(*record), 20.5);
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 20500.0);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 20500.0);
    // The block fuel now counts as entered, so this second entry moves only the fuel on board and
    // leaves both block fuel values at the first one.
    Press(9, "18.0");
    EXPECT_DOUBLE_EQ(BlockFuel(*record), 20.5);
    EXPECT_DOUBLE_EQ(record->BlockFuelKg, 20500.0);
    EXPECT_DOUBLE_EQ(record->FuelOnBoard, 18000.0);
}

TEST_F(FuelPredTest, TheWeightEntryTakesAWeightACgOrBoth)
{
    FlyToParis();
    Show(42);
    // The slash decides the meaning: a leading one gives the CG alone and leaves the weight flag
    // unset, and no slash gives the weight alone. Weights are typed in tonnes and stored in
    // kilograms.
    Press(3, "/28.0");
    EXPECT_EQ(CgEntered(*record), 1);
    EXPECT_EQ(WeightsEntered(*record), 0);
    EXPECT_DOUBLE_EQ(record->GrossWeightCg, 28.0);
    Press(3, "180.0");
    EXPECT_EQ(WeightsEntered(*record), 1);
    EXPECT_DOUBLE_EQ(record->GrossWeight, 180000.0);
    Press(3, "190.0/30.0");
    EXPECT_DOUBLE_EQ(record->GrossWeight, 190000.0);
    EXPECT_DOUBLE_EQ(record->GrossWeightCg, 30.0);
    Idle();
    EXPECT_EQ(DataLine(2).substr(0, 12), "190.0 / 30.0");
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Cyan);
    // A refused part refuses the whole entry.
    Press(3, "200.0/99.0");
    // The weight stands before the refused CG in the entry, so it must not be stored until both
    // parts have been checked.
    EXPECT_DOUBLE_EQ(record->GrossWeight, 190000.0);
}

} // namespace
