#pragma once
// The base of every display item (dials, readouts, boxes, lines, symbols, titles, texts). An item
// is placed by a record in percent of an 800 x 800-unit page (ItemPlacement.h); the base turns the
// record into a pixel rectangle, derives line widths from the scale, gives anchor points, maps
// status codes to the palette and offers coloured text, outlines and an annular band for round
// gauges. Items are members of their unit or page and live as long as it does.
//
// Halves are integer divisions truncated toward zero; floating to integer conversions truncate
// toward zero (saturating); only lengths scaled by ScaleValue round.
//
// Two angle conventions meet in the items: the arc band (and DrawArc, and the arc angles of the
// basic dial) measures from straight below the centre, counter-clockwise on the screen, a point
// being (cx + r sin a, cy + r cos a); dials and needles (Dial.h) measure from straight up,
// clockwise.
#include "app/ItemPlacement.h"
#include "base/text/QX_ErrorReport.h"
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;

class BaseDisplayItem {
public:
    static constexpr int kIdentSize = 250;
    static constexpr int32_t kPageUnits = 800;
    static constexpr int32_t kPlacementFont = 213;

    // The derived class's two source-identification strings.
    BaseDisplayItem(const char* cppIdent, const char* headerIdent);
    // Both strings "--" and ItemId -1, for classes that register their strings themselves.
    BaseDisplayItem();
    virtual ~BaseDisplayItem();
    BaseDisplayItem(const BaseDisplayItem&) = delete;
    BaseDisplayItem& operator=(const BaseDisplayItem&) = delete;

    // Anchors: the midpoints of the rectangle's four edges.
    virtual void GetTopCentre(plat::Point& out) const;
    virtual void GetBottomCentre(plat::Point& out) const;
    virtual void GetLeftCentre(plat::Point& out) const;
    virtual void GetRightCentre(plat::Point& out) const;
    // The base's own strings once per process, then this object's two on every call.
    virtual void RegisterRevision();
    // 0 green, 1 and 4 amber, 5 red, any other code black.
    virtual plat::Colour GetStatusColour(int32_t status) const;
    virtual plat::Colour GetDrawColour(int32_t status) const;
    // An item without a picture of its own shows its placement as a red outline.
    virtual void Draw();
    // Called at the end of SetPlacement and SetPlacementInArea, to compute anchors from Rect.
    virtual void SetUpPositions() {}
    // Called at the end of SetPlacementByCorners.
    virtual void SetUpCornerPositions() {}

    // 0 and 1 white, 4 amber, 5 red, any other code black.
    static plat::Colour GetTextColour(int32_t status);

    void SetPlacement(const ItemPlacement& placement);
    // With a scale of 0 the area's size counts as 0 page widths, so the item has no size, as
    // SetPlacement gives for scale 0.
    void SetPlacementInArea(const ItemAreaPlacement& placement);
    // Sets CornerRect only; Rect is left as it was.
    void SetPlacementByCorners(const ItemCornerPlacement& placement);
    // PixelWidth, PixelHeight, Rect and Centre from the stored placement; Rect copied out.
    void CalculateRectangle(plat::Rect& out);
    // Moves Rect so its top-left is (x, y), size kept; the placement is unchanged.
    void SetPosition(int32_t x, int32_t y);
    void SetOffset(int32_t x, int32_t y);
    // Above 0.8: thin 3, thick 10; above 0.5: 2 and 5; otherwise 1 and 3.
    void SetLineWidths(double scale);
    int32_t GetThinLineWidth() const { return ThinLineWidth; }
    int32_t GetThickLineWidth() const { return ThickLineWidth; }
    double GetScale() const { return Scale; }
    int32_t GetItemId() const { return ItemId; }
    void SetItemId(int32_t id) { ItemId = id; }

    // The point at (x %, y %) of the item's own size, from its top-left.
    void ItemPercentToPoint(double xPercent, double yPercent, plat::Point& out) const;
    // trunc(n / 100 x Scale x 800).
    int32_t PercentToPixels(int32_t n) const;
    // trunc(n x Scale + 0.5): a length given for a full-size display.
    int32_t ScaleValue(int32_t n) const;
    // offset + trunc(percent / 100 x length).
    static int32_t PercentOfLength(double length, double percent, int32_t offset);
    // step x trunc(value / step); 0 for a step of 0. A value that is no number or beyond any
    // readout is kept as it is, so that its readout shows the failed state, not a zero or a limit.
    static double RoundToStep(int32_t step, double value);
    // These four recompute the rectangle from the placement first.
    int32_t GetCentreX();
    int32_t GetCentreY();
    int32_t GetYAt90Percent();
    int32_t Get75PercentHeight();

    // Text left-aligned at the point, font 213, on black.
    void DrawGreenText(const plat::Point& point, const char* text);
    void DrawWhiteText(const plat::Point& point, const char* text);
    void DrawAmberText(const plat::Point& point, const char* text);
    void DrawCyanText(const plat::Point& point, const char* text);
    // The rectangle of the placement (origin + offset, size from the percentages, not Rect).
    void DrawOutline(plat::Colour colour);
    void DrawRedOutline();
    void ClearRectangle();
    // 20-pixel red lines outward from the four edge midpoints.
    void DrawCentreCross();
    // Band of ScaleValue(bandWidth) pixels inside a circle of the radius (not scaled) about the
    // centre; Rect must be the circle's square box.
    void SetUpArcBand(int32_t bandWidth, int32_t radius, int32_t centreX, int32_t centreY);
    // The band between the two angles (arc convention), closed by two radial lines.
    void DrawArcBand(double startAngle, double endAngle, plat::Colour colour);
    void DrawArc(const ItemArcRecord& arc);

    BaseDisplay* GetSurface() const { return Surface; }
    const plat::Rect& GetRect() const { return Rect; }
    const plat::Rect& GetPlacedRect() const { return PlacedRect; }
    const plat::Rect& GetCornerRect() const { return CornerRect; }
    plat::Point GetCentre() const { return Centre; }
    int32_t GetPixelWidth() const { return PixelWidth; }
    int32_t GetPixelHeight() const { return PixelHeight; }
    int32_t GetOffsetX() const { return OffsetX; }
    int32_t GetOffsetY() const { return OffsetY; }
    int32_t GetFont() const { return Font; }
    double GetWidthPercent() const { return WidthPercent; }
    double GetHeightPercent() const { return HeightPercent; }
    uint8_t GetOption1() const { return Option1; }
    uint8_t GetOption2() const { return Option2; }
    const ItemPlacement& GetPlacement() const { return Placement; }
    const ItemAreaPlacement& GetAreaPlacement() const { return AreaPlacement; }
    const plat::Rect& GetOuterRect() const { return OuterRect; }
    const plat::Rect& GetInnerRect() const { return InnerRect; }
    int32_t GetBandWidth() const { return BandWidth; }
    const char* GetCppIdent() const { return CppIdent; }
    const char* GetHeaderIdent() const { return HeaderIdent; }

protected:
    // The arc-convention point: centre + (trunc(r sin a), trunc(r cos a)), a in degrees, 0 straight
    // below the centre, 90 to the right.
    static plat::Point ArcPoint(int32_t centreX, int32_t centreY, int32_t radius, double degrees);
    // A text record centred on the point, on black, in the font of the flag (TextFont213, ...).
    void DrawCentredRecordText(const plat::Point& point, const char* text, uint16_t fontFlag, plat::Colour colour);

    QX_ErrorReport ErrorReport;
    int32_t ItemId = 0;
    ItemPlacement Placement;
    ItemAreaPlacement AreaPlacement;
    double Scale = 0.0; // clamped to 0..1
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    BaseDisplay* Surface = nullptr;
    int32_t ThinLineWidth = 0;
    int32_t ThickLineWidth = 0;
    int32_t Font = 0;
    double WidthPercent = 0.0; // of the page
    double HeightPercent = 0.0;
    plat::Rect Rect;
    uint8_t Option1 = 0;
    uint8_t Option2 = 0;
    plat::Rect PlacedRect;
    int32_t PixelWidth = 0;
    int32_t PixelHeight = 0;
    plat::Point Centre;
    plat::Rect CornerRect;
    plat::Rect OuterRect;
    plat::Rect InnerRect;
    int32_t BandWidth = 0;
    int32_t BandRadius = 0;
    plat::Point BandCentre;
    plat::Point OuterStart;
    plat::Point InnerStart;
    plat::Point OuterEnd;
    plat::Point InnerEnd;
    char CppIdent[kIdentSize] = {};
    char HeaderIdent[kIdentSize] = {};

private:
    // The rectangle of the stored placement fields.
    plat::Rect PlacementRect() const;
    // The rest of SetPlacement and SetPlacementInArea once the size and offset are set: origin,
    // line widths (from the unclamped scale), font, options, rectangle and anchors.
    void FinishPlacement(double scale, int32_t originX, int32_t originY, uint8_t option1, uint8_t option2);
    void DrawTextIn(const plat::Point& point, const char* text, plat::Colour colour);
};
