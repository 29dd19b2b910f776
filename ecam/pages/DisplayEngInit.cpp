#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayEng.h"
#include "ecam/pages/PagePlacement.h"

namespace {
// The dial set-ups of the three pairs: scale maximum, whether the first mark shows, the red band,
// and the tenths digit.
SemiCircleRecord DialSetUp(double maximum, bool firstMark, double bandStart, double bandEnd, bool tenths)
{
    SemiCircleRecord r;
    r.Maximum = maximum;
    r.Minimum = 0.0;
    r.StartAngle = -90.0;
    r.Marks[0] = SemiCircleMark{-90.0, static_cast<uint8_t>(firstMark ? 1 : 0), EcamWhite};
    r.Marks[1] = SemiCircleMark{-180.0, 1, EcamWhite};
    r.Marks[2] = SemiCircleMark{90.0, 1, EcamWhite};
    r.BandStart = bandStart;
    r.BandEnd = bandEnd;
    r.Boxed = 0;
    r.Centred = 1;
    r.Tenths = tenths ? 1 : 0;
    r.ShortNeedle = 1;
    return r;
}

void PlaceDials(TwinDial& dials, const DisplayContext& context, double y, const char* label, const char* units,
                const SemiCircleRecord& setUp)
{
    dials.SetPlacement(PagePlacement::Of(context, 100, 10, 0, y));
    TwinDialSetUp twin;
    twin.LeftCentre = 25.0;
    twin.RightCentre = 75.0;
    twin.Label = label;
    twin.Units = units;
    twin.Dials = setUp;
    dials.Initialise(twin);
}
} // namespace

void DisplayEng::Initialise(const DisplayContext& context)
{
    Format = SdValueStyle{1, 1, 1, 1};
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
    PlaceDials(OilQuantityDials, context, 20, "OIL", "QTY", DialSetUp(25, true, 0, 0, true));
    PlaceUpperRows(context);
    PlaceDials(OilPressureDials, context, 35, "   ", "PSI", DialSetUp(250, false, -140, -90, false));
    PlaceValueRows(context);
    PlaceStartView(context);
    PlaceNacelle(context);
}

void DisplayEng::PlaceLabel(Label label, const DisplayContext& context, double y, const char* first,
                            const char* second)
{
    CenterDash& item = Labels[label];
    item.SetPlacement(PagePlacement::Of(context, 30, 8, 35, y));
    item.SetTexts(first, second);
    item.SetColours(EcamWhite, EcamCyan);
    item.HideDashes();
}

void DisplayEng::PlaceUpperRows(const DisplayContext& context)
{
    N2Values[0].SetPlacement(PagePlacement::Of(context, 10, 1, 20, 4));
    N2Values[1].SetPlacement(PagePlacement::Of(context, 10, 1, 70, 4));
    PlaceLabel(N2Label, context, 2, "N2", "%");
    FuelUsedValues[0].SetPlacement(PagePlacement::Of(context, 10, 10, 20, 13));
    FuelUsedValues[1].SetPlacement(PagePlacement::Of(context, 10, 10, 70, 13));
    PlaceLabel(FuelUsedLabel, context, 11, "F.USED", "KG");
}

void DisplayEng::PlaceValueRows(const DisplayContext& context)
{
    const struct {
        double y;
        Label label;
        const char* first;
        const char* second;
    } kRowSetUps[kRows] = {
        {49, OilTemperatureLabel, " ", "&C"},
        {58, VibN1Label, "VIB", "N1"},
        {63, VibN2Label, " ", "N2"},
        {68, VibN3Label, " ", "N3"},
    };
    for (int row = 0; row < kRows; ++row) {
        const auto& s = kRowSetUps[row];
        for (int e = 0; e < 2; ++e) {
            RowValues[row][e].SetPlacement(PagePlacement::Of(context, 10, 10, e == 0 ? 20 : 70, s.y));
            RowValues[row][e].SetFormat(Format);
        }
        PlaceLabel(s.label, context, s.y - 2.0, s.first, s.second);
    }
}

void DisplayEng::PlaceStartView(const DisplayContext& context)
{
    StartValves[0].SetPlacement(PagePlacement::Of(context, 8, 8, 25.0 - 8.0 / 2.0, 75));
    StartValves[1].SetPlacement(PagePlacement::Of(context, 8, 8, 75.0 - 8.0 / 2.0, 75));
    for (int e = 0; e < 2; ++e) {
        const DisplayValve& v = StartValves[e];
        plat::Point bottom;
        plat::Point top;
        v.GetBottomCentre(bottom);
        v.GetTopCentre(top);
        StartAirPoints[e] = plat::Point{bottom.x, bottom.y + v.ScaleValue(5)};
        IgniterPoints[e][0] = plat::Point{top.x - v.ScaleValue(40), top.y - v.ScaleValue(30)};
        IgniterPoints[e][1] = plat::Point{top.x + v.ScaleValue(30), top.y - v.ScaleValue(30)};
    }
}

void DisplayEng::PlaceNacelle(const DisplayContext& context)
{
    PlaceDials(NacelleDials, context, 75, "NAC", "&C", DialSetUp(500, true, 0, 0, true));
    const TwinDial& n = NacelleDials;
    plat::Point left;
    plat::Point right;
    plat::Point bottom;
    n.GetLeftCentre(left);
    n.GetRightCentre(right);
    n.GetBottomCentre(bottom);
    const int32_t top = bottom.y - n.ScaleValue(40);
    const int32_t leftEdge = left.x + n.ScaleValue(170);
    const int32_t rightEdge = right.x - n.ScaleValue(230);
    Covers[0] = plat::Rect{leftEdge, top, leftEdge + n.ScaleValue(110), top + n.ScaleValue(70)};
    Covers[1] = plat::Rect{rightEdge, top, rightEdge + n.ScaleValue(110), top + n.ScaleValue(70)};
    NacelleLabelPoints[0] = plat::Point{left.x + n.ScaleValue(100), bottom.y - n.ScaleValue(10)};
    NacelleLabelPoints[1] = plat::Point{right.x - n.ScaleValue(120), bottom.y - n.ScaleValue(10)};
}
