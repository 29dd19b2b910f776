#include "app/BaseDisplayItem.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% BaseDisplayItem QX-P-0001-03 BasdeDisplayItem.cpp $Revision: 1.2 $",
    "%Z% BaseDisplayItem QX-P-0001-03 BaseDisplayItem.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("BaseDisplayItem", kRevisions);

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kPage = BaseDisplayItem::kPageUnits;
// Length of the placement aid's lines.
constexpr int32_t kCrossLength = 20;

// trunc(percent / 100 x 800 x scale), evaluated left to right.
int32_t PageToPixels(double percent, double scale)
{
    return plat::SaturateToInt(percent / 100.0 * kPage * scale);
}
} // namespace

BaseDisplayItem::BaseDisplayItem(const char* cppIdent, const char* headerIdent)
{
    SafeCopy(CppIdent, cppIdent, sizeof(CppIdent));
    SafeCopy(HeaderIdent, headerIdent, sizeof(HeaderIdent));
}

BaseDisplayItem::BaseDisplayItem() : BaseDisplayItem("--", "--") { ItemId = -1; }

BaseDisplayItem::~BaseDisplayItem() = default;

void BaseDisplayItem::GetTopCentre(plat::Point& out) const
{
    out = plat::Point{Rect.left + (Rect.right - Rect.left) / 2, Rect.top};
}

void BaseDisplayItem::GetBottomCentre(plat::Point& out) const
{
    out = plat::Point{Rect.left + (Rect.right - Rect.left) / 2, Rect.bottom};
}

void BaseDisplayItem::GetLeftCentre(plat::Point& out) const
{
    out = plat::Point{Rect.left, Rect.top + (Rect.bottom - Rect.top) / 2};
}

void BaseDisplayItem::GetRightCentre(plat::Point& out) const
{
    out = plat::Point{Rect.right, Rect.top + (Rect.bottom - Rect.top) / 2};
}

void BaseDisplayItem::RegisterRevision()
{
    g_revisions.Register();
    AddRevision(CppIdent);
    AddRevision(HeaderIdent);
}

plat::Colour BaseDisplayItem::GetStatusColour(int32_t status) const
{
    switch (status) {
    case 0: return EcamGreen;
    case 1:
    case 4: return EcamAmber;
    case 5: return EcamRed;
    default: return EcamBlack;
    }
}

plat::Colour BaseDisplayItem::GetDrawColour(int32_t status) const { return BaseDisplayItem::GetStatusColour(status); }

plat::Colour BaseDisplayItem::GetTextColour(int32_t status)
{
    switch (status) {
    case 0:
    case 1: return EcamWhite;
    case 4: return EcamAmber;
    case 5: return EcamRed;
    default: return EcamBlack;
    }
}

void BaseDisplayItem::Draw() { DrawRedOutline(); }

void BaseDisplayItem::SetPlacement(const ItemPlacement& placement)
{
    Placement = placement;
    Surface = placement.Surface;
    Scale = Limit(0.0, placement.Scale, 1.0);
    WidthPercent = placement.WidthPercent;
    HeightPercent = placement.HeightPercent;
    OffsetX = PageToPixels(placement.XPercent, Scale);
    OffsetY = PageToPixels(placement.YPercent, Scale);
    FinishPlacement(placement.Scale, placement.OriginX, placement.OriginY, placement.Option1, placement.Option2);
}

void BaseDisplayItem::SetPlacementInArea(const ItemAreaPlacement& placement)
{
    AreaPlacement = placement;
    Surface = placement.Surface;
    Scale = Limit(0.0, placement.Scale, 1.0);
    // The area's size in page widths.
    double kx = 0.0;
    double ky = 0.0;
    if (Scale > 0.0) {
        kx = (static_cast<double>(placement.Area.right) - placement.Area.left) / (kPage * Scale);
        ky = (static_cast<double>(placement.Area.bottom) - placement.Area.top) / (kPage * Scale);
    }
    WidthPercent = kx * placement.WidthPercent;
    HeightPercent = ky * placement.HeightPercent;
    const double x = placement.CentreX != 0 ? 50.0 - placement.WidthPercent / 2.0 : placement.XPercent;
    const double y = placement.CentreY != 0 ? 50.0 - placement.HeightPercent / 2.0 : placement.YPercent;
    OffsetX = plat::SaturateToInt(x * Scale / 100.0 * kx * kPage);
    OffsetY = plat::SaturateToInt(y * Scale / 100.0 * ky * kPage);
    FinishPlacement(placement.Scale, placement.OriginX, placement.OriginY, placement.Option1, placement.Option2);
}

void BaseDisplayItem::FinishPlacement(double scale, int32_t originX, int32_t originY, uint8_t option1,
                                      uint8_t option2)
{
    OriginX = originX;
    OriginY = originY;
    SetLineWidths(scale);
    Font = kPlacementFont;
    Option1 = option1;
    Option2 = option2;
    CalculateRectangle(PlacedRect);
    SetUpPositions();
}

void BaseDisplayItem::SetPlacementByCorners(const ItemCornerPlacement& placement)
{
    Surface = placement.Surface;
    Scale = Limit(0.0, placement.Scale, 1.0);
    OriginX = placement.OriginX;
    OriginY = placement.OriginY;
    CornerRect = plat::Rect{plat::SaturatingAdd(PageToPixels(placement.LeftPercent, Scale), OriginX),
                            plat::SaturatingAdd(PageToPixels(placement.TopPercent, Scale), OriginY),
                            plat::SaturatingAdd(PageToPixels(placement.RightPercent, Scale), OriginX),
                            plat::SaturatingAdd(PageToPixels(placement.BottomPercent, Scale), OriginY)};
    SetLineWidths(placement.Scale);
    Font = kPlacementFont;
    SetUpCornerPositions();
}

plat::Rect BaseDisplayItem::PlacementRect() const
{
    const int32_t left = plat::SaturatingAdd(OffsetX, OriginX);
    const int32_t top = plat::SaturatingAdd(OffsetY, OriginY);
    return plat::Rect{left, top, plat::SaturatingAdd(left, PageToPixels(WidthPercent, Scale)),
                      plat::SaturatingAdd(top, PageToPixels(HeightPercent, Scale))};
}

void BaseDisplayItem::CalculateRectangle(plat::Rect& out)
{
    PixelWidth = PageToPixels(WidthPercent, Scale);
    PixelHeight = PageToPixels(HeightPercent, Scale);
    Rect = PlacementRect();
    Centre = plat::Point{plat::SaturatingAdd(Rect.left, PixelWidth / 2), plat::SaturatingAdd(Rect.top, PixelHeight / 2)};
    out = Rect;
}

void BaseDisplayItem::SetPosition(int32_t x, int32_t y)
{
    Rect = plat::Rect{x, y, plat::SaturatingAdd(x, PixelWidth), plat::SaturatingAdd(y, PixelHeight)};
    Centre = plat::Point{plat::SaturatingAdd(x, PixelWidth / 2), plat::SaturatingAdd(y, PixelHeight / 2)};
}

void BaseDisplayItem::SetOffset(int32_t x, int32_t y)
{
    OffsetX = x;
    OffsetY = y;
}

void BaseDisplayItem::SetLineWidths(double scale)
{
    if (scale > 0.8) {
        ThinLineWidth = 3;
        ThickLineWidth = 10;
    } else if (scale > 0.5) {
        ThinLineWidth = 2;
        ThickLineWidth = 5;
    } else {
        ThinLineWidth = 1;
        ThickLineWidth = 3;
    }
}

void BaseDisplayItem::ItemPercentToPoint(double xPercent, double yPercent, plat::Point& out) const
{
    const int32_t x = plat::SaturateToInt(xPercent / 100.0 * WidthPercent / 100.0 * Scale * kPage);
    const int32_t y = plat::SaturateToInt(yPercent / 100.0 * HeightPercent / 100.0 * Scale * kPage);
    out = plat::Point{plat::SaturatingAdd(plat::SaturatingAdd(x, OffsetX), OriginX), plat::SaturatingAdd(plat::SaturatingAdd(y, OffsetY), OriginY)};
}

int32_t BaseDisplayItem::PercentToPixels(int32_t n) const { return plat::SaturateToInt(n / 100.0 * Scale * kPage); }

int32_t BaseDisplayItem::ScaleValue(int32_t n) const { return plat::SaturateToInt(n * Scale + 0.5); }

int32_t BaseDisplayItem::PercentOfLength(double length, double percent, int32_t offset)
{
    return plat::SaturateToInt(offset + std::trunc(percent / 100.0 * length));
}

double BaseDisplayItem::RoundToStep(int32_t step, double value)
{
    if (!HostValue::IsShowable(value)) {
        return value;
    }
    if (step == 0) {
        return 0.0;
    }
    return step * std::trunc(value / step);
}

int32_t BaseDisplayItem::GetCentreX()
{
    plat::Rect fresh;
    CalculateRectangle(fresh);
    return Centre.x;
}

int32_t BaseDisplayItem::GetCentreY()
{
    plat::Rect fresh;
    CalculateRectangle(fresh);
    return Centre.y;
}

int32_t BaseDisplayItem::GetYAt90Percent()
{
    plat::Rect fresh;
    CalculateRectangle(fresh);
    return fresh.top + (fresh.bottom - fresh.top) * 90 / 100;
}

int32_t BaseDisplayItem::Get75PercentHeight()
{
    plat::Rect fresh;
    CalculateRectangle(fresh);
    return (fresh.bottom - fresh.top) * 75 / 100;
}

void BaseDisplayItem::DrawTextIn(const plat::Point& point, const char* text, plat::Colour colour)
{
    if (Surface != nullptr && text != nullptr) {
        Surface->DrawTextAtPoint(&point, text, EcamBlack, colour, kPlacementFont);
    }
}

void BaseDisplayItem::DrawCentredRecordText(const plat::Point& point, const char* text, uint16_t fontFlag,
                                            plat::Colour colour)
{
    if (Surface == nullptr) {
        return;
    }
    TextRecord record;
    record.X = point.x;
    record.Y = point.y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = colour;
    record.Flags = TextCentred | fontFlag;
    Surface->DrawTextRecord(&record);
}

void BaseDisplayItem::DrawGreenText(const plat::Point& point, const char* text) { DrawTextIn(point, text, EcamGreen); }

void BaseDisplayItem::DrawWhiteText(const plat::Point& point, const char* text) { DrawTextIn(point, text, EcamWhite); }

void BaseDisplayItem::DrawAmberText(const plat::Point& point, const char* text) { DrawTextIn(point, text, EcamAmber); }

void BaseDisplayItem::DrawCyanText(const plat::Point& point, const char* text) { DrawTextIn(point, text, EcamCyan); }

void BaseDisplayItem::DrawOutline(plat::Colour colour)
{
    if (Surface != nullptr) {
        const plat::Rect box = PlacementRect();
        Surface->DrawRectangle(&box, 1, colour);
    }
}

void BaseDisplayItem::DrawRedOutline() { DrawOutline(EcamRed); }

void BaseDisplayItem::ClearRectangle()
{
    if (Surface != nullptr) {
        Surface->FillRectangle(&Rect, EcamBlack);
    }
}

void BaseDisplayItem::DrawCentreCross()
{
    if (Surface == nullptr) {
        return;
    }
    plat::Point top;
    plat::Point bottom;
    plat::Point left;
    plat::Point right;
    GetTopCentre(top);
    GetBottomCentre(bottom);
    GetLeftCentre(left);
    GetRightCentre(right);
    const LineRecord lines[] = {
        {top.x, top.y, top.x, top.y - kCrossLength},
        {bottom.x, bottom.y, bottom.x, bottom.y + kCrossLength},
        {left.x, left.y, left.x - kCrossLength, left.y},
        {right.x, right.y, right.x + kCrossLength, right.y},
    };
    for (const LineRecord& line : lines) {
        Surface->DrawLine(&line, 1, EcamRed);
    }
}

plat::Point BaseDisplayItem::ArcPoint(int32_t centreX, int32_t centreY, int32_t radius, double degrees)
{
    plat::Point offset;
    BaseDisplay::PolarToXY(&offset, radius, degrees * kDegreesToRadians);
    return plat::Point{plat::SaturatingAdd(centreX, offset.x), plat::SaturatingAdd(centreY, offset.y)};
}

void BaseDisplayItem::SetUpArcBand(int32_t bandWidth, int32_t radius, int32_t centreX, int32_t centreY)
{
    BandWidth = ScaleValue(bandWidth);
    OuterRect = Rect;
    InnerRect = plat::Rect{Rect.left + BandWidth, Rect.top + BandWidth, Rect.right - BandWidth, Rect.bottom - BandWidth};
    BandRadius = radius;
    BandCentre = plat::Point{centreX, centreY};
}

void BaseDisplayItem::DrawArcBand(double startAngle, double endAngle, plat::Colour colour)
{
    OuterStart = ArcPoint(BandCentre.x, BandCentre.y, BandRadius, startAngle);
    OuterEnd = ArcPoint(BandCentre.x, BandCentre.y, BandRadius, endAngle);
    InnerStart = ArcPoint(BandCentre.x, BandCentre.y, BandRadius - BandWidth, startAngle);
    InnerEnd = ArcPoint(BandCentre.x, BandCentre.y, BandRadius - BandWidth, endAngle);
    if (Surface == nullptr) {
        return;
    }
    // The platform's arc runs counter-clockwise from its first point, so the end goes first. The
    // thick black pass erases what lies under the outer edge.
    Surface->DrawArc(&OuterRect, &OuterEnd, &OuterStart, ThickLineWidth, EcamBlack);
    Surface->DrawArc(&OuterRect, &OuterEnd, &OuterStart, ThinLineWidth, colour);
    Surface->DrawArc(&InnerRect, &InnerEnd, &InnerStart, ThinLineWidth, colour);
    const LineRecord startEdge{OuterStart.x, OuterStart.y, InnerStart.x, InnerStart.y};
    const LineRecord endEdge{OuterEnd.x, OuterEnd.y, InnerEnd.x, InnerEnd.y};
    Surface->DrawLine(&startEdge, ThinLineWidth, colour);
    Surface->DrawLine(&endEdge, ThinLineWidth, colour);
}

void BaseDisplayItem::DrawArc(const ItemArcRecord& arc)
{
    if (Surface == nullptr || arc.Rect == nullptr) {
        return;
    }
    const plat::Point start = ArcPoint(arc.CentreX, arc.CentreY, arc.Radius, arc.StartAngle);
    const plat::Point end = ArcPoint(arc.CentreX, arc.CentreY, arc.Radius, arc.EndAngle);
    Surface->DrawArc(arc.Rect, &end, &start, ThinLineWidth, arc.Colour);
}
