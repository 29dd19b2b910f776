// One offscreen picture per item family, drawn on the Qt device context and compared with the
// stored PNGs in tests/app/golden/ (PLANDOR_UPDATE_GOLDEN=1 rewrites them).
#include "app/BaseDisplay.h"
#include "app/BasicDial.h"
#include "app/CenterDash.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "app/ValueRecord.h"
#include "platform/qt/QtDc.h"
#include "support/BuildPaths.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr int32_t kSheetSize = 400;
// Pixels per page unit: the 800-unit page fills the sheet.
constexpr double kScale = 0.5;

class GoldenSheet : public ::testing::Test {
protected:
    GoldenSheet()
    {
        BaseDisplay::ResetRotatedFonts();
        bitmap.Create(kSheetSize, kSheetSize, EcamBlack);
        dc = std::make_unique<plat::QtDc>(bitmap);
        display.SetInitialised();
        display.SetDC(dc.get());
        display.SetScale(kScale);
    }
    ~GoldenSheet() override
    {
        display.SetDC(nullptr);
        dc.reset();
        BaseDisplay::ResetRotatedFonts();
    }

    ItemPlacement At(double x, double y, double width, double height)
    {
        ItemPlacement p;
        p.XPercent = x;
        p.YPercent = y;
        p.WidthPercent = width;
        p.HeightPercent = height;
        p.Scale = kScale;
        p.Surface = &display;
        return p;
    }

    ::testing::AssertionResult Matches(const char* name)
    {
        dc.reset();
        return golden::MatchesGolden(bitmap, std::string(buildpaths::SourceFolder()) + "/tests/app/golden", name);
    }

    plat::Bitmap bitmap;
    std::unique_ptr<plat::QtDc> dc;
    BaseDisplay display;
};

// An upper half-circle gauge. The scale arc is drawn counter-clockwise from its end (90, right of
// the centre) through the top to its start (270, left); the needle starts at -90 (left) and turns
// clockwise over the same half turn.
BasicDialDescription OilDial()
{
    BasicDialDescription d;
    d.Geometry.Maximum = 100;
    d.Geometry.StartAngle = -90;
    d.ArcStart = 270;
    d.ArcEnd = 450;
    d.RedStart = 90;
    d.RedEnd = 120;
    d.Mark1 = 270;
    d.Mark2 = 180;
    d.Mark3 = 90;
    d.Label1Angle = 255;
    d.Label2Angle = 105;
    d.ValueMinimum = 0;
    d.ValueMaximum = 100;
    std::strcpy(d.Label1, "0");
    std::strcpy(d.Label2, "100");
    d.ShowMarks = 1;
    d.ShowLabels = 1;
    d.ShowInvalidText = 1;
    return d;
}

DialInput Input(float value, int32_t status)
{
    DialInput input;
    input.Value = value;
    input.Status = status;
    return input;
}

TEST_F(GoldenSheet, Dials)
{
    BasicDial dials[4];
    BasicDialDescription d = OilDial();
    d.LineNeedle = 1;
    d.ShowRedArc = 1;
    dials[0].SetDialParameters(d);
    dials[0].SetPlacement(At(5, 5, 40, 40));
    dials[0].Update(Input(60, 0));
    d.LineNeedle = 0;
    d.ShowRedArc = 0;
    d.ShowMarker = 1;
    dials[1].SetDialParameters(d);
    dials[1].SetPlacement(At(55, 5, 40, 40));
    dials[1].SetMarkerValue(30);
    dials[1].UpdateInColour(Input(85, 4), EcamGreen);
    d.ShowMarker = 0;
    d.LineNeedle = 1;
    dials[2].SetDialParameters(d);
    dials[2].SetPlacement(At(5, 55, 40, 40));
    dials[2].UpdateInColour(Input(120, 5), EcamWhite);
    dials[3].SetDialParameters(d);
    dials[3].SetPlacement(At(55, 55, 40, 40));
    dials[3].UpdateInColour(Input(50, 1), EcamGreen);
    EXPECT_TRUE(Matches("dials.png"));
}

TEST_F(GoldenSheet, ReadoutsInEveryStatus)
{
    const int32_t statuses[] = {0, 1, 4, 5, 6, 2};
    const uint16_t forms[] = {
        TextCentred | TextFont213 | ValueDigits3,
        TextFont213 | ValueTenths | TextRule | ValueDigits3,
        TextFont160 | ValueCornerMark | ValueDigits4,
        TextFont266 | TextBoxed,
    };
    int row = 0;
    for (int32_t status : statuses) {
        int column = 0;
        for (uint16_t flags : forms) {
            ValueRecord r;
            r.X = 20 + column * 95 + ((flags & TextCentred) != 0 ? 30 : 0);
            r.Y = 10 + row * 45;
            r.Value = -12.7f + 37.3f * static_cast<float>(row + column);
            r.Status = status;
            r.Background = EcamBlack;
            r.Flags = flags;
            r.LineColour = EcamWhite;
            display.DrawValueRecord(&r);
            ++column;
        }
        ++row;
    }
    display.DrawCentredStatusValue(60, 290, 12.3f, 1, false, EcamBlack);
    display.DrawCentredStatusValue(160, 290, 12.3f, 6, true, EcamBlack);
    display.DrawStatusValueByCode(4, 220, 290, 456, false);
    display.DrawStatusValueByCode(1, 300, 290, 0, false);
    display.DrawColouredDecimalValue(20, 340, 987.65, true, EcamBlack, EcamCyan);
    display.DrawCentredColouredDecimalValue(200, 340, -3.7, true, EcamBlack, EcamMagenta);
    display.DrawColouredStatusValue(280, 340, 55.5f, 5, true, EcamBlack, EcamWhite);
    EXPECT_TRUE(Matches("readouts.png"));
}

TEST_F(GoldenSheet, Symbols)
{
    display.DrawTriangleLeft(20, 30, 1, 20, 10, EcamGreen);
    display.DrawTriangleLeftFromBase(60, 30, 3, 20, 10, EcamAmber);
    display.DrawHalfTriangleLeft(true, 100, 30, 1, 20, 10, EcamWhite);
    display.DrawHalfTriangleLeft(false, 130, 30, 1, 20, 10, EcamWhite);
    display.DrawTriangleRight(190, 30, 1, 20, 10, EcamCyan);
    display.DrawTriangleUp(230, 40, 1, 20, 10, EcamMagenta);
    display.DrawTriangleDown(270, 40, 3, 20, 10, EcamYellow);
    display.DrawDiamond(320, 30, 1, 12, 8, EcamRed);
    display.DrawChevronRight(40, 90, 1, 15, 10, EcamGreen);
    display.DrawChevronLeft(70, 90, 1, 15, 10, EcamGreen);
    display.DrawChevronUp(130, 80, 3, 15, 10, EcamWhite);
    display.DrawChevronDown(170, 100, 3, 15, 10, EcamWhite);
    const plat::Colour fills[] = {EcamGreen, EcamAmber, EcamWhite, EcamRed, EcamMagenta};
    for (int32_t kind = 0; kind < 10; ++kind) {
        const int32_t x = 20 + (kind % 5) * 75;
        const int32_t y = 140 + (kind / 5) * 60;
        const plat::Rect box{x + 20, y, x + 50, y + 40};
        display.DrawFilledTriangle(&box, 1, kind, fills[kind % 5]);
    }
    for (int32_t position = 1; position <= 5; ++position) {
        const plat::Point centre{20 + position * 60, 320};
        display.DrawValveSymbol(&centre, 18, 3, position);
    }
    EXPECT_TRUE(Matches("symbols.png"));
}

TEST_F(GoldenSheet, TitlesTextsAndFields)
{
    SdTitle title;
    title.SetPlacement(At(5, 3, 50, 10));
    title.DrawTitles("HYD", "PRESSURE");
    SdTitle cyan;
    cyan.SetPlacement(At(60, 3, 30, 10));
    cyan.SetColour(EcamCyan);
    cyan.DrawTitle("BLEED", false);
    TextBox box;
    box.SetPlacement(At(25, 35, 20, 8));
    box.SetText("PSI", 213);
    box.DrawBoxed(EcamGreen, 1, EcamWhite);
    TextBox degrees;
    degrees.SetPlacement(At(60, 35, 10, 8));
    degrees.DrawDegreesC(EcamCyan);
    TextBox itemBox;
    itemBox.SetPlacement(At(75, 33, 20, 10));
    itemBox.DrawTextInItemBox("CAB", EcamAmber, 1, EcamAmber);
    CenterDash placeholder;
    placeholder.SetPlacement(At(5, 55, 40, 30));
    placeholder.Draw();
    CenterDash value;
    value.SetPlacement(At(50, 55, 45, 30));
    value.SetValue("FL350");
    value.ShortenDashes();
    value.Draw();
    EXPECT_TRUE(Matches("titles.png"));
}

} // namespace
