#pragma once
// An arc scale with up to ten scale marks, a needle and an optional arrow head on the needle, the
// geometry chosen from six fixed scale kinds. The cabin dials and the zone temperature gauge own
// one each.
//
// All angles here are degrees from straight below the centre, a point at angle a lying at
// (cx + trunc(r sin a), cy + trunc(r cos a)): 90 to the right, 180 straight up, a falling angle
// turning clockwise on the screen. The needle angle of a value v is
// A0 - Limit(min, v, max) / range x S: the clamped value itself is scaled, not its distance from
// the minimum. The radius follows the width of the item, the arc the whole rectangle, so a dial
// that is not square draws an elliptic arc under circular marks and needle.
//
// Order of set-up: placement, SetScale, the marks, UseThickArc / UseThickMarks, ShowIndex. A
// placement clears the marks and the index arrow.
#include "app/BaseDisplayItem.h"

#include <cstdint>

struct DialDrawRecord {
    double Value = 0.0;
    plat::Colour ArcColour = 0;
    plat::Colour NeedleColour = 0;
};

class DisplayDial : public BaseDisplayItem {
public:
    // The scale kinds of SetScale; the comment names the item that uses each.
    enum DialKind : int32_t {
        HalfCircle = 0,      // no item
        TopThird = 1,        // zone temperature gauge
        ThreeQuarters = 2,   // no item
        LowerLeftToTop = 3,  // cabin altitude, differential pressure
        BottomToTop = 4,     // cabin vertical speed
        OutflowValve = 5,    // outflow valve
    };
    static constexpr int32_t kMaxMarks = 10;

    DisplayDial();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Kinds 0 to 5 as in the table; any other keeps the angles and puts both arc ends at 0.
    void SetScale(int32_t kind, double minimum, double maximum);
    void AddMark(double value, uint8_t inward, double lengthPercent, plat::Colour colour);
    // The link, when it names an earlier or later mark, draws a chord between the two marks'
    // inner points. An eleventh mark is dropped.
    void AddLinkedMark(double value, uint8_t inward, double lengthPercent, plat::Colour colour, int32_t link);
    // The arrow head reaches from the tip to percent of the radius inward, 10 degrees each side.
    void ShowIndex(double percent);
    void UseThickArc() { ArcPenWidth = ThickLineWidth; }
    void UseThickMarks() { MarkPenWidth = ThickLineWidth; }
    void SetValue(double value);

    // The arc, the needle and its arrow, then the marks.
    void DrawDial(const DialDrawRecord& record);
    // The marks, the needle and its arrow, then the arc from its start to the needle tip in the
    // needle colour; the record's arc colour is not used.
    void DrawValueArc(const DialDrawRecord& record);
    void DrawWhiteArc();
    // Nothing for an index outside 0..9 or a mark not set.
    void DrawMark(int32_t index);

    void GetCentre(plat::Point& out) const { out = plat::Point{CentreX, CentreY}; }
    int32_t GetRadius() const { return Radius; }
    double GetNeedleAngle() const { return NeedleAngle; }
    plat::Point GetTip() const { return Tip; }
    plat::Point GetArcStart() const { return ArcStart; }
    plat::Point GetArcEnd() const { return ArcEnd; }
    int32_t GetMarkCount() const { return MarkCount; }
    // The rim point of a mark; (-1, -1) for one not set or outside 0..9.
    plat::Point GetMarkRim(int32_t index) const;
    // The needle angle of a value (NaN at the minimum).
    double AngleOf(double value) const;

private:
    struct Mark {
        plat::Point Rim{-1, -1};
        plat::Point Inner{-1, -1};
        plat::Colour Colour = 0;
        int32_t Link = -1;
    };

    plat::Point PolarPoint(double degrees, int32_t radius) const;
    void DrawNeedle(plat::Colour colour);
    void DrawMarks();

    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t Radius = 0;
    plat::Rect DialRect;
    double Sweep = 0.0;
    double Range = 0.0;
    plat::Point Tip;
    double BaseAngle = 0.0;
    bool IndexShown = false;
    int32_t IndexRadius = 0;
    double NeedleAngle = 0.0;
    plat::Point ArcStart;
    double Minimum = 0.0;
    plat::Point ArcEnd;
    double Maximum = 0.0;
    Mark Marks[kMaxMarks];
    int32_t MarkCount = 0;
    int32_t MarkPenWidth = 0;
    int32_t ArcPenWidth = 0;
};
