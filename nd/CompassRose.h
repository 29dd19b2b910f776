#pragma once
// The heading scale of every ND page: the full rose (ROSE pages) or the 90-degree arc (ARC page)
// with its 5- and 10-degree ticks and the heading labels turned with the heading, the four
// 45-degree marks of the full rose, the cyan selected-heading triangle, the green track diamond and
// track line, the magenta ILS-course symbol, the off-scale readouts of the ARC page, the amber
// lubber line, the yellow aircraft symbol, the dashed half-range ring and the "TRU" item.
//
// Bearings are relative to the heading, clockwise; a bearing b at distance d is the point
// (trunc(d sin b), trunc(d cos b)) of BaseDisplay::PolarToXY, whose y part the rose subtracts from
// the centre (up is ahead), except for the symbols, which add it to a bearing turned by 180.
#include "app/BaseDisplayItem.h"
#include "nd/RoseDrawRecord.h"
#include "pfd/DisplayTru.h"

class CompassRose : public BaseDisplayItem {
public:
    static constexpr int32_t kSmallLabelFont = 160;
    static constexpr double kInvalidHeading = -400.0;

    CompassRose();
    ~CompassRose() override;

    void RegisterRevision() override;
    void SetUpPositions() override;
    void SetArcMode() { ArcMode = true; }
    int32_t GetRosePixelRadius() const { return PercentToPixels(38); }

    void Draw(const RoseDrawRecord& record);
    void DrawArcLabels(int32_t centreX, int32_t centreY, double heading);
    void DrawLubberLine();
    void DrawAircraftSymbol();
    void DrawHalfRangeRing(int32_t divisor, bool headingValid);

    bool IsArcMode() const { return ArcMode; }
    int32_t GetLubberLength() const { return LubberLength; }
    int32_t GetLubberTop() const { return LubberTop; }
    int32_t GetTickLength10() const { return TickLength10; }
    int32_t GetTickLength5() const { return TickLength5; }
    int32_t GetLabelOffset() const { return LabelOffset; }
    int32_t GetTickPenWidth() const { return TickPenWidth; }
    int32_t GetCornerSize() const { return CornerSize; }
    plat::Point GetTrackLineEnd() const { return TrackLineEnd; }
    DisplayTru& GetTru() { return Tru; }

private:
    // The point at the bearing (radians) and distance, y subtracted from the centre.
    plat::Point Ahead(double bearing, int32_t distance) const;
    // The same with the y part added.
    plat::Point Added(double bearing, int32_t distance) const;
    void DrawScale(double heading);
    bool IsOnArc(const plat::Point& point) const;
    void DrawLabel(double bearing, const char* text, int32_t font);
    void DrawCornerMarks();
    void DrawSelectedHeading(double heading, double selected);
    void DrawTrackDiamond(double heading, double track);
    void DrawIlsCourse(double heading, double course);
    // ARC only: a value more than 40 degrees off the heading gets its readout at the radius plus
    // the margin, and no symbol.
    bool IsOffScale(double heading, double value, int32_t margin, plat::Colour colour);
    void DrawOffScaleReadout(double value, bool left, int32_t distance, plat::Colour colour);
    void Line(const plat::Point& from, const plat::Point& to, int32_t width, plat::Colour colour);

    DisplayTru Tru;
    int32_t CornerSize = 0;
    plat::Point TrackLineStart;
    plat::Point TrackLineEnd;
    int32_t LubberLength = 0;
    int32_t LubberTop = 0;
    int32_t LabelFont = kPlacementFont;
    int32_t SmallLabelFont = kSmallLabelFont;
    int32_t TickLength10 = 0;
    int32_t TickLength5 = 0;
    int32_t LineWidth = 0;
    int32_t TickPenWidth = 1;
    int32_t LabelOffset = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t Radius = 0;
    bool ArcMode = false;
    // The x values of the two ends of the ARC scale.
    int32_t ArcLeftX = 0;
    int32_t ArcRightX = 0;
};
