// The compass rose: the ARC labels and skip rule, the selected-heading and ILS-course symbols with
// their off-scale readouts, the invalid heading, the full rose's marks and the fixed symbols.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/CompassRose.h"

#include <algorithm>

namespace {

class CompassRoseTest : public NdFixture {
protected:
    CompassRoseTest()
    {
        ItemPlacement place;
        place.WidthPercent = 100;
        place.HeightPercent = 100;
        place.Scale = 1.0;
        place.Surface = &display;
        arc.SetArcMode();
        arc.SetPlacement(place);
        rose.SetPlacement(place);
        arcRecord.CentreX = 400;
        arcRecord.CentreY = 720;
        arcRecord.Radius = 600;
        arcRecord.ArcMode = 1;
        roseRecord.CentreX = 400;
        roseRecord.CentreY = 400;
        roseRecord.Radius = 304;
    }

    void Arc(double heading)
    {
        dc.Clear();
        arcRecord.Heading = heading;
        arc.DrawArcLabels(arcRecord.CentreX, arcRecord.CentreY, heading);
        arc.Draw(arcRecord);
    }
    bool Shows(const std::string& text) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int32_t LinesOf(plat::Colour colour)
    {
        const plat::Colour pen = PenColourOf(colour);
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            n += dc.At(i).op == plat::DcOp::LineTo && dc.At(i).pen.colour == pen ? 1 : 0;
        }
        return n;
    }

    CompassRose arc;
    CompassRose rose;
    RoseDrawRecord arcRecord;
    RoseDrawRecord roseRecord;
};

TEST_F(CompassRoseTest, LayoutFromThePage)
{
    EXPECT_EQ(arc.GetLubberLength(), 32);
    EXPECT_EQ(arc.GetLubberTop(), 104) << "13 % in ARC";
    EXPECT_EQ(rose.GetLubberTop(), 80);
    EXPECT_EQ(arc.GetTickLength10(), 16);
    EXPECT_EQ(arc.GetTickLength5(), 9);
    EXPECT_EQ(arc.GetLabelOffset(), 64);
    EXPECT_EQ(arc.GetTickPenWidth(), 2) << "thin 3 at scale 1";
    EXPECT_EQ(arc.GetCornerSize(), 10);
    EXPECT_EQ(rose.GetRosePixelRadius(), 304);
}

TEST_F(CompassRoseTest, ArcLabelsAtHeadingZeroAndThreeFifty)
{
    Arc(0.0);
    for (const char* shown : {"01", "02", "34", "35", "0", "3", "33"}) {
        EXPECT_TRUE(Shows(shown)) << shown;
    }
    for (const char* hidden : {"04", "32", "6", "30"}) {
        EXPECT_FALSE(Shows(hidden)) << hidden;
    }
    Arc(350.0);
    EXPECT_TRUE(Shows("01"));
    EXPECT_TRUE(Shows("32"));
    EXPECT_FALSE(Shows("31"));
    EXPECT_FALSE(Shows("04"));
}

TEST_F(CompassRoseTest, ArcTicksStayBetweenTheArcEnds)
{
    Arc(0.0);
    const plat::Colour white = PenColourOf(EcamWhite);
    int32_t ticks = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op == plat::DcOp::LineTo && r.pen.colour == white) {
            ++ticks;
            EXPECT_LE(r.from.y, 720);
            EXPECT_GE(r.from.x, 400 - 425);
            EXPECT_LE(r.from.x, 400 + 425);
        }
    }
    // -40 to +40 degrees: nine 10-degree ticks; -40 to +45: eighteen 5-degree ticks. The arc's left
    // end lies at x = -24 and is raised to 0, so the tick at -45 degrees is left out.
    EXPECT_EQ(ticks, 9 + 18);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1);
}

TEST_F(CompassRoseTest, SelectedHeadingOffScaleGivesACyanReadoutAtTheUpperRight)
{
    arcRecord.SelectedHeading = 50.0;
    Arc(0.0);
    EXPECT_EQ(LinesOf(EcamCyan), 0) << "no triangle";
    const plat::DcRecord* readout = FirstText("050");
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->textColour, EcamCyan);
    EXPECT_GT(readout->from.x, 400);
    EXPECT_LT(readout->from.y, 720 - 424) << "above the arc's ends";

    arcRecord.SelectedHeading = -40.0;
    Arc(0.0);
    EXPECT_EQ(LinesOf(EcamCyan), 3) << "exactly 40 degrees draws the symbol";
    EXPECT_EQ(FirstText("320"), nullptr);

    arcRecord.SelectedHeading = -999.0;
    arcRecord.IlsCourse = 300.0;
    Arc(0.0);
    const plat::DcRecord* course = FirstText("300");
    ASSERT_NE(course, nullptr) << "60 degrees left";
    EXPECT_EQ(course->textColour, EcamMagenta);
    EXPECT_LT(course->from.x, 400);
    arcRecord.IlsCourse = 40.0;
    Arc(0.0);
    EXPECT_EQ(LinesOf(EcamMagenta), 2) << "the radial line and the cross bar";
}

TEST_F(CompassRoseTest, AnInvalidHeadingGivesARedScaleWithoutLabelsAndKeepsTheDiamond)
{
    roseRecord.Heading = -401.0;
    roseRecord.Track = 10.0;
    roseRecord.TrackLine = 1;
    rose.Draw(roseRecord);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Nth(plat::DcOp::Arc).pen.colour, PenColourOf(EcamRed));
    EXPECT_GT(LinesOf(EcamRed), 36);
    // Four diamond sides and the track line.
    EXPECT_EQ(LinesOf(EcamGreen), 5);
    EXPECT_EQ(dc.Last().op, plat::DcOp::LineTo);
    EXPECT_EQ(dc.Last().from.x, 400);
    EXPECT_EQ(dc.Last().to.x, rose.GetTrackLineEnd().x);
}

TEST_F(CompassRoseTest, FullRoseHasTwelveLabelsFourMarksAndAllTicks)
{
    roseRecord.Heading = 0.0;
    rose.Draw(roseRecord);
    EXPECT_EQ(Texts().size(), 12u);
    EXPECT_EQ(LinesOf(EcamWhite), 36 + 72);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Polygon), 4);
    dc.Clear();
    rose.DrawLubberLine();
    rose.DrawAircraftSymbol();
    EXPECT_EQ(LinesOf(EcamAmber), 1);
    EXPECT_EQ(LinesOf(EcamYellow), 3);
    EXPECT_NE(dc.Find(plat::DcOp::LineTo), -1);
    EXPECT_EQ(dc.At(0).from.y, 80);
    EXPECT_EQ(dc.At(0).to.y, 112);
    dc.Clear();
    rose.DrawHalfRangeRing(2, false);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1);
    EXPECT_EQ(dc.At(dc.Find(plat::DcOp::Arc)).box.left, 400 - 152);
    rose.DrawHalfRangeRing(0, true);
}

TEST_F(CompassRoseTest, TheTruItemOnlyWhenAsked)
{
    roseRecord.Heading = 0.0;
    roseRecord.ShowTru = 1;
    rose.Draw(roseRecord);
    EXPECT_TRUE(Shows("TRU"));
}

} // namespace
