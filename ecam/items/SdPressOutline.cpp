#include "ecam/items/SdPressOutline.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% SdPressOutline QX-P-0001-03 SdPressOutline.cpp $Revision: 1.1 $",
    "%Z% SdPressOutline QX-P-0001-03 SdPressOutline.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdPressOutline", kRevisions);

constexpr double kLegendSize = 5.0;
constexpr double kSystemSize = 2.0;
constexpr int32_t kPivotHalf = 4;
constexpr int32_t kOpenLength = 80;
} // namespace

SdPressOutline::SdPressOutline() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdPressOutline::PlaceLegend(SdText& text, const char* label, double size, Place at, bool centred)
{
    PlacePart(text, *this, size, size, at.X, at.Y);
    text.SetText(label, SdTextStyle{1, static_cast<uint8_t>(centred ? 1 : 0), 0, 0});
}

void SdPressOutline::PlaceValve(Valve valve, double width, double height, Place at)
{
    ValveSymbol& v = Valves[valve];
    PlacePart(v.Box, *this, width, height, at.X, at.Y);
    plat::Point T;
    plat::Point B;
    plat::Point L;
    plat::Point R;
    v.Box.GetTopCentre(T);
    v.Box.GetBottomCentre(B);
    v.Box.GetLeftCentre(L);
    v.Box.GetRightCentre(R);
    const int32_t h = B.y - T.y;
    const int32_t w = R.x - L.x;
    plat::Point pivot;
    ValveLines& l = v.Lines;
    switch (valve) {
    case Outlet:
    case Inlet:
        // Hinged at the lower left corner, opening downward.
        pivot = plat::Point{L.x, B.y};
        l.Side1 = LineRecord{L.x, T.y, L.x, B.y};
        l.Side2 = LineRecord{R.x, T.y, R.x, B.y};
        l.Closed = LineRecord{L.x, B.y, R.x, B.y};
        l.Open = LineRecord{L.x, B.y, L.x, B.y + ScaleValue(kOpenLength)};
        l.PartOpen = LineRecord{L.x, B.y, R.x, B.y + static_cast<int32_t>(std::trunc(2.0 * h))};
        break;
    case Safety:
        // Hinged at the upper right corner, opening outward to the right.
        pivot = plat::Point{R.x, T.y};
        l.Side1 = LineRecord{L.x, T.y, R.x, T.y};
        l.Side2 = LineRecord{L.x, B.y, R.x, B.y};
        l.Closed = LineRecord{R.x, T.y, R.x, B.y};
        l.Open = LineRecord{R.x, T.y, R.x + 3 * w, B.y};
        break;
    case GroundCooling:
        // Hinged at the upper left corner, opening outward to the left; the upper side spans
        // only half the top edge.
        pivot = plat::Point{L.x, T.y};
        l.Side1 = LineRecord{T.x, T.y, L.x, T.y};
        l.Side2 = LineRecord{R.x, B.y, L.x, B.y};
        l.Closed = LineRecord{L.x, T.y, L.x, B.y};
        l.Open = LineRecord{L.x, T.y, L.x - 3 * w, B.y};
        break;
    }
    const int32_t s4 = ScaleValue(kPivotHalf);
    v.Pivot = plat::Rect{pivot.x - s4, pivot.y - s4, pivot.x + s4, pivot.y + s4};
}

void SdPressOutline::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    const bool a320 = A320Layout;
    PlaceValve(Outlet, 10, 4, a320 ? Place{40, 100} : Place{15, 100});
    PlaceLegend(Valves[Outlet].Legend, "OUTLET", kLegendSize, a320 ? Place{35, 82} : Place{13, 82}, false);
    PlaceValve(Safety, 2, 25, a320 ? Place{100, 30} : Place{100, 25});
    PlaceLegend(Valves[Safety].Legend, "SAFETY", kLegendSize, Place{100, 8}, true);
    const double sysY = a320 ? 15 : 10;
    PlaceLegend(Sys1, "SYS 1", kSystemSize, Place{30, sysY}, false);
    PlaceLegend(Sys2, "SYS 2", kSystemSize, Place{60, sysY}, false);
    PlaceLegend(Manual, "MAN", kSystemSize, Place{45, 5}, false);
    PlaceValve(GroundCooling, 2, 25, Place{-2, 25});
    PlaceLegend(Valves[GroundCooling].Legend, "GND COOL", kLegendSize, Place{5, 8}, true);
    PlaceValve(Inlet, 10, 4, Place{8, 100});
    PlaceLegend(Valves[Inlet].Legend, "INLET", kLegendSize, Place{12, 82}, true);
    PlaceLegend(Vent, "VENT", kLegendSize, a320 ? Place{22, 65} : Place{15, 72}, false);
}

void SdPressOutline::DrawValve(ValveSymbol& valve, plat::Colour legend, const LineRecord& flap)
{
    valve.Legend.Draw(legend);
    // The frame only places the valve; black keeps it out of sight.
    valve.Box.DrawFrame(EcamBlack);
    Surface->DrawLine(&valve.Lines.Side1, ThinLineWidth, EcamWhite);
    Surface->DrawLine(&valve.Lines.Side2, ThinLineWidth, EcamWhite);
    Surface->DrawLine(&flap, ThinLineWidth, EcamGreen);
    Surface->DrawEllipse(&valve.Pivot, ThinLineWidth, EcamWhite);
}

void SdPressOutline::Draw(const SdPageDataBlock* data)
{
    if (Surface == nullptr || data == nullptr) {
        return;
    }
    const SdCabPressView& p = data->CabPress;
    Surface->DrawRectangle(&Rect, 1, EcamWhite);
    if (p.PressSys1Active != 0) {
        Sys1.Draw(EcamGreen);
    } else if (p.PressSys2Active != 0) {
        Sys2.Draw(EcamGreen);
    }
    if (A320Layout && p.CabPressMode == 0) {
        Manual.Draw(EcamGreen);
    }
    // After the green ones, so a fault shows amber over an active system.
    if (p.PressSys1Fault != 0) {
        Sys1.Draw(EcamAmber);
    }
    if (p.PressSys2Fault != 0) {
        Sys2.Draw(EcamAmber);
    }
    Vent.Draw(p.CabVentNormal != 0 ? EcamWhite : EcamAmber);
    ValveSymbol& outlet = Valves[Outlet];
    const LineRecord& outletFlap = p.CabOutletOpen != 0       ? outlet.Lines.Open
                                   : p.CabOutletPartOpen != 0 ? outlet.Lines.PartOpen
                                                              : outlet.Lines.Closed;
    DrawValve(outlet, p.CabOutletNormal != 0 ? EcamWhite : EcamAmber, outletFlap);
    ValveSymbol& safety = Valves[Safety];
    const bool safetyOpen = p.SafetyValveOpen != 0;
    DrawValve(safety, safetyOpen ? EcamAmber : EcamWhite, safetyOpen ? safety.Lines.Open : safety.Lines.Closed);
    if (A320Layout) {
        ValveSymbol& inlet = Valves[Inlet];
        DrawValve(inlet, p.CabInletNormal != 0 ? EcamWhite : EcamAmber,
                  p.CabInletOpen != 0 ? inlet.Lines.Open : inlet.Lines.Closed);
    } else {
        ValveSymbol& cooling = Valves[GroundCooling];
        DrawValve(cooling, EcamWhite, p.GndCoolOpen != 0 ? cooling.Lines.Open : cooling.Lines.Closed);
    }
}
