/*
 * Calls the ECAM setters on a scenario record and reads the cockpit block back, to pin down which
 * bits, text fields and page number they write and what they leave alone.
 */
#include "scenario/EcamSetters.h"

#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(EcamSetters, UnitBitsAreSetAndClearedWithoutTouchingTheOthers)
{
    ScenarioRecord record;
    CockpitBlock& c = record.Get()->cockpit;
    // Two low bits are set beforehand to show that they survive: 0x03 becomes 0x13 with the first
    // unit on, then 0x23 when the second replaces it.
    c.SdControl.Header.PowerBits = 0x03;
    EcamSetters ecam(*record.Get());
    ecam.UnitsOn(true, false);
    EXPECT_EQ(c.SdControl.Header.PowerBits, 0x13);
    EXPECT_EQ(c.EwdData.Header.OnBits, 0x10);
    ecam.UnitsOn(false, true);
    EXPECT_EQ(c.SdControl.Header.PowerBits, 0x23);
    EXPECT_EQ(c.EwdData.Header.ValidBits, 0x20);
}

TEST(EcamSetters, MemoLinesAreCutToTheFieldAndOutOfRangeIndexesGoToTheFirst)
{
    ScenarioRecord record;
    EcamSetters ecam(*record.Get());
    // The 26 letters are cut to 23, which leaves room for the terminating zero.
    ecam.MemoLine(1, 7, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", EcamLineRecord::kBox, 3);
    const EcamLineRecord& line = record.Get()->cockpit.EcamMessages[1].LineSlot[7];
    EXPECT_STREQ(line.Text, "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(line.Attributes, EcamLineRecord::kBox);
    EXPECT_EQ(line.ColourCode, 3u);
    ecam.MemoLine(5, 9, "X", 0, 4);
    EXPECT_STREQ(record.Get()->cockpit.EcamMessages[1].LineSlot[0].Text, "X");
    ecam.SdPage(0xFFFFFFFFu);
    EXPECT_EQ(record.Get()->cockpit.SdControl.Page.SdPageNumber, 0xFFFFFFFFu);
    EXPECT_EQ(record.Get()->cockpit.SdControl.Header.UnitSource, 0);
}

} // namespace
