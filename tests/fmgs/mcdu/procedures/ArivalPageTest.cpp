// The ARRIVAL page: the approach list, the choice, the ILS check and the approach tuning request.
#include "fmgs/mcdu/McduArrivalKit.h"

#include <cstring>

namespace {

class ArivalPageTest : public McduArrivalKit {
protected:
    int32_t RunwayIndex(const char* key) { return runways->FindRunway(key); }
};

TEST_F(ArivalPageTest, ListsTheRunwaysThenTheRnavCopiesOfTheIlsRunways)
{
    // The step helper is told which page id was shown before, so the next step counts as an entry
    // from page 36.
    arrivalStep.ComeFrom(36);
    EXPECT_EQ(arrivalStep.Step(), 54u);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(Trimmed(screen.Title.Text(0, 18)), "       ARRIVAL TO");
    EXPECT_EQ(screen.Title.Text(18, 4), "EGKK");
    EXPECT_EQ(screen.Labels[0].Text(), "APPR       VIA     STAR ");
    EXPECT_EQ(Trimmed(LabelText(2, 0, 24)), " APPR     AVAILBLE");
    EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "{ILS26L  3316m");
    EXPECT_EQ(Trimmed(DataText(3, 0, 24)), "{08R     3316m");
    EXPECT_EQ(Trimmed(DataText(4, 0, 24)), "{RNV26L  3316m");
    // The ILS runway's course and ILS under its row; the copy has none.
    EXPECT_EQ(Trimmed(LabelText(3, 0, 24)), "   257    IGG/110.30");
    EXPECT_EQ(Trimmed(LabelText(4, 0, 24)), "   077");
    EXPECT_EQ(Trimmed(LabelText(5, 0, 24)), "   257");
    // Nothing chosen: dashes on the selection line, RETURN.
    EXPECT_EQ(DataText(0, 0, 4), "----");
    EXPECT_EQ(DataText(5, 0, 7), "<RETURN");
    // Two runways plus the RNAV copy of the one with an ILS make three rows.
    EXPECT_EQ(arrival.GetApproachCount(), 3);
    EXPECT_EQ(record->NoApproach, 0);
    // Rows 0 and 2 are ILS26L and RNV26L, two approaches to one runway, so they hold the same
    // runway index.
    EXPECT_EQ(record->ArrivalRunwayIndex[0], record->ArrivalRunwayIndex[2]);
}

TEST_F(ArivalPageTest, ChoosingAnIlsApproachGoesOnAndPreparesTheIlsTuning)
{
    // A marker value: it has to reappear in the tuning request, which shows that the departure ILS
    // is carried over.
    record->Ils.DepartureIlsRunway = 7;
    arrivalStep.ComeFrom(36);
    arrivalStep.Step();
    // The list starts at L3, so key 3 chooses approach 0 and key 5 approach 2. The returned 55 is
    // the STAR page.
    EXPECT_EQ(arrivalStep.Press(3), 55u);
    EXPECT_EQ(record->ChosenApproach, 0);
    EXPECT_STREQ(record->ArrivalSelection[0].Name, "ILS26L");
    EXPECT_EQ(record->ArrivalSelection[0].Temporary, 1);
    EXPECT_STREQ(record->ArrivalProcedureNames[0].Text, "ILS26L");
    EXPECT_EQ(record->IlsApproach, 1);
    EXPECT_EQ(record->ApproachKind, 0u);  // the kind in use only from INSERT on
    EXPECT_EQ(record->ApproachCourse, 257);
    EXPECT_DOUBLE_EQ(record->ApproachRunwayParameter, 3.0);
    EXPECT_EQ(arrival.GetIlsApproach(), 1);
    const IlsGroup& request = record->ApproachTuningRequest;
    const int32_t index = RunwayIndex("EGKK26L");
    // The request identifies the runway by its index in the runway table, for both the tuned and
    // the arrival ILS.
    EXPECT_EQ(request.IlsRunwayId, index);
    EXPECT_EQ(request.ArrivalIlsRunway, index);
    EXPECT_EQ(request.DepartureIlsRunway, 7);
    EXPECT_EQ(request.IlsTuned, 1);
    EXPECT_EQ(request.IlsManual, 0);
    EXPECT_STREQ(request.IlsIdent, "IGG");
    EXPECT_DOUBLE_EQ(request.IlsFrequency, 110.30);
    // 257.6 true less the airport's -0.4 variation.
    EXPECT_EQ(request.IlsCourse, 258);
    // The approach line shows the choice in yellow; ERASE and INSERT appear.
    arrivalStep.SetId(54);
    arrivalStep.Step();
    EXPECT_EQ(DataText(0, 0, 6), "ILS26L");
    EXPECT_EQ(DataColour(0, 0), McduColourCode::Yellow);
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
}

TEST_F(ArivalPageTest, RnavApproachesTuneNoIls)
{
    arrivalStep.ComeFrom(36);
    arrivalStep.Step();
    // A leftover value, so the comparison below fails unless the choice clears the request.
    record->ApproachTuningRequest.IlsRunwayId = 99;
    EXPECT_EQ(arrivalStep.Press(5), 55u);
    EXPECT_STREQ(record->ArrivalSelection[0].Name, "RNV26L");
    // The record holds 3 for an RNAV approach and 1 for an ILS one, while the page's own
    // GetIlsApproach gives 0 and 1.
    EXPECT_EQ(record->IlsApproach, 3);
    EXPECT_EQ(arrival.GetIlsApproach(), 0);
    const IlsGroup zero{};
    // The whole block is compared byte by byte, so a single field left from an earlier request
    // would fail.
    EXPECT_EQ(std::memcmp(&record->ApproachTuningRequest, &zero, sizeof(zero)), 0);
}

TEST_F(ArivalPageTest, AnEmptyRowChoosesNothingAndStays)
{
    SafeCopy(record->DestinationIdent, "EGHH", sizeof(record->DestinationIdent));
    arrivalStep.ComeFrom(36);
    arrivalStep.Step();
    EXPECT_EQ(arrival.GetApproachCount(), 2);
    // With two approaches only L3 and L4 are filled; key 5 would be index 2, past the end of the
    // list.
    EXPECT_EQ(arrivalStep.Press(5), 54u);
    EXPECT_EQ(record->ArrivalSelection[0].Temporary, 0);
    // A runway without an ILS is an RNAV approach.
    EXPECT_EQ(arrivalStep.Press(4), 55u);
    EXPECT_STREQ(record->ArrivalSelection[0].Name, "RNV 26");
    EXPECT_EQ(record->IlsApproach, 3);
}

TEST_F(ArivalPageTest, AManuallyTunedIlsOfAnotherRunwayGivesRnwyMismatch)
{
    // The approach is ILS26L with ident IGG on 110.30. By frequency, 109.50 is 0.80 off and
    // mismatches, while 110.60 is 0.30 off and passes. An entered ident outweighs the frequency:
    // IXX mismatches even on 110.30, and "I GG" passes even on 109.50.
    const struct {
        const char* ident;
        double frequency;
        bool mismatch;
    } cases[] = {
        {"", 109.50, true},      // 0.8 MHz off
        {"", 110.60, false},     // within 0.5 MHz
        {"", 99.0, false},       // not a tuned frequency
        {"IXX", 110.30, true},   // another ident
        {"I GG", 109.50, false}, // the runway's ident, blanks ignored
    };
    for (const auto& c : cases) {
        record->Ils.IlsManual = 1;
        SafeCopy(record->Ils.IlsIdent, c.ident, sizeof(record->Ils.IlsIdent));
        record->Ils.IlsFrequency = c.frequency;
        // All cases share one record and one page, so the message, the request and the choice are
        // cleared each time. Otherwise a mismatch message from one case would still be shown in
        // the next.
        record->MessageRecord[0] = FmgsMessageRecord{};
        record->ApproachTuningRequest = IlsGroup{};
        arrival.ResetPage();
        arrivalStep.ComeFrom(36);
        arrivalStep.Step();
        EXPECT_EQ(arrivalStep.Press(3), 55u) << c.ident << c.frequency;
        EXPECT_EQ(ShownMessage() == "RNWY MISMATCH", c.mismatch) << c.ident << c.frequency;
        // On a mismatch the manual tuning is left in place and no ILS is requested, so the flag
        // stays at the 0 set above.
        EXPECT_EQ(record->ApproachTuningRequest.IlsTuned, c.mismatch ? 0 : 1) << c.ident << c.frequency;
        // The choice stands either way.
        EXPECT_STREQ(record->ArrivalSelection[0].Name, "ILS26L");
    }
}

TEST_F(ArivalPageTest, TheSecondaryPlanChecksAndTunesNothing)
{
    MakeSecondary();
    record->Ils.IlsManual = 1;
    // The same 0.8 MHz difference that gives RNWY MISMATCH on the active plan; here it must raise
    // no message.
    record->Ils.IlsFrequency = 109.50;
    record->ApproachTuningRequest.IlsRunwayId = 99;
    arrivalStep.ComeFrom(96);
    arrivalStep.Step();
    EXPECT_EQ(Screen().Title.Text(3, 15), "SEC ARRIVAL TO ");
    EXPECT_EQ(Screen().Title.Text(19, 4), "EGKK");
    EXPECT_EQ(arrivalStep.Press(3), 84u);
    EXPECT_EQ(ShownMessage(), "");
    // The marker survives, so the request is left untouched here, unlike an RNAV choice on the
    // active plan, which clears it.
    EXPECT_EQ(record->ApproachTuningRequest.IlsRunwayId, 99);
    // The secondary plan has no ERASE and INSERT: RETURN inserts.
    arrivalStep.Step();
    EXPECT_EQ(DataText(5, 0, 24), "<RETURN                 ");
}

TEST_F(ArivalPageTest, ANewDestinationResetsThePage)
{
    arrivalStep.ComeFrom(36);
    arrivalStep.Step();
    arrivalStep.Press(3);
    // The inserted mark is set by hand, so the reset is seen to clear an inserted arrival as well
    // as a temporary choice.
    record->ArrivalInserted.Inserted = 1;
    record->NewDestinationApplied[0] = 1;
    // The step takes the new-destination flag and sets it back to 0, so one change of destination
    // causes one reset.
    arrivalStep.Step();
    EXPECT_EQ(record->NewDestinationApplied[0], 0);
    EXPECT_EQ(record->ArrivalSelection[0].Temporary, 0);
    EXPECT_EQ(record->ArrivalProcedureNames[0].Entered, 0);
    EXPECT_EQ(record->ArrivalInserted.Inserted, 0);
    EXPECT_EQ(record->IlsApproach, 0);
}

} // namespace
