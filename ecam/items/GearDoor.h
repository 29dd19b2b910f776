#pragma once
// A gear door of the WHEEL pages: a white hinge circle with a white fixed line, and the door as a
// line along the top of the item, green when closed (states 0 and 2) and swung steeply down in
// amber when open (any other state). The side (0 or 1) mirrors it; the alternate shape is read at
// placement only.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class GearDoor : public BaseDisplayItem {
public:
    GearDoor();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Clamped to 0..1.
    void SetSide(int32_t side);
    void SetAlternateShape() { Alternate = true; }
    // Green closed line, white frame.
    void Draw(int32_t state);
    void DrawWithColours(plat::Colour closedColour, plat::Colour frameColour, int32_t state);
    void DrawSide0(plat::Colour closedColour, plat::Colour frameColour, int32_t state);
    void DrawSide1(plat::Colour closedColour, plat::Colour frameColour, int32_t state);
    // The closed line and frame all amber.
    void DrawAmberState2();
    void DrawAmberState0();
    // The side's hinge circle in colour2 and its hinge vertical in colour1.
    void DrawHingeVertical(plat::Colour colour1, plat::Colour colour2);
    // The side's hinge circle and fixed line in colour2.
    void DrawHingeLine(plat::Colour colour1, plat::Colour colour2);

    int32_t GetSide() const { return Side; }
    const plat::Rect& GetHingeCircle(int32_t side) const { return side == 0 ? HingeA : HingeB; }
    const LineRecord& GetFixedLine(int32_t side) const { return side == 0 ? FixedA : FixedB; }
    const LineRecord& GetOpenLine(int32_t side) const { return side == 0 ? OpenA : OpenB; }
    const LineRecord& GetClosedLine() const { return Closed; }
    const LineRecord& GetHingeVerticalLine(int32_t side) const { return side == 0 ? VerticalA : VerticalB; }

private:
    void SetUpNormal();
    void SetUpAlternate();
    void DrawSide(int32_t side, plat::Colour closedColour, plat::Colour frameColour, int32_t state);
    LineRecord LineOf(double x1, double y1, double x2, double y2) const;

    bool Alternate = false;
    // Read at placement, like the flag: the stubs belong to the normal shape only.
    bool AlternateLaidOut = false;
    int32_t Side = 0;
    plat::Rect HingeA;
    plat::Rect HingeB;
    LineRecord FixedA;
    LineRecord FixedB;
    LineRecord Closed;
    LineRecord OpenA;
    LineRecord OpenB;
    LineRecord StubA;
    LineRecord StubB;
    LineRecord VerticalA;
    LineRecord VerticalB;
};
