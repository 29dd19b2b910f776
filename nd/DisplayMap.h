#pragma once
// The moving map of the navigation display, on the map base. So far it holds the symbols every
// map object is drawn with (airport star, NDB and fix triangle, VOR cross and circle, the diamond
// label of route points and reference lines) with their sizes, the approach text and intercept
// items it places, and its clip box.
#include "app/DisplayContext.h"
#include "ecam/items/SdText.h"
#include "nd/BaseHsi.h"
#include "nd/InterceptSymbol.h"

#include <cstdint>

class DisplayMap : public BaseHsi {
public:
    static constexpr int32_t kLabelFont = 160;

    DisplayMap();
    ~DisplayMap() override;

    // Symbol sizes and pen width from the context's scale; places the approach text and the
    // intercept symbol; the context's surface is where the symbols draw.
    void SetUpSymbols(const SideDisplayContext& context);
    void DrawAirportSymbol(int32_t x, int32_t y, plat::Colour colour);
    void DrawNdbSymbol(int32_t x, int32_t y, plat::Colour colour);
    void DrawVorSymbol(int32_t x, int32_t y, plat::Colour colour);
    // Nothing for a point outside the clip box.
    void DrawDiamondLabel(const char* text, plat::Colour colour, int32_t x, int32_t y);

    // The box inside the rectangle by 5 % of its width on every side.
    void SetClipBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Every point is inside while the clip switch is off, as it always is in the program.
    bool IsPointInClipBox(int32_t x, int32_t y) const;
    bool IsLineInClipBox(const LineRecord& line) const;
    // The text colour of a diamond label of the colour.
    static plat::Colour LabelColourOf(plat::Colour diamond);

    int32_t GetAirportHalfLength() const { return AirportHalf; }
    int32_t GetAirportDiagonal() const { return AirportDiagonal; }
    int32_t GetTriangleHalf() const { return TriangleHalf; }
    int32_t GetVorCross() const { return VorCross; }
    int32_t GetVorCircle() const { return VorCircle; }
    int32_t GetLabelDiamond() const { return LabelDiamond; }
    int32_t GetLabelStep() const { return LabelStep; }
    int32_t GetAltitudeArcHalfWidth() const { return AltitudeArcHalfWidth; }
    int32_t GetAltitudeArcHeight() const { return AltitudeArcHeight; }
    int32_t GetSymbolPenWidth() const { return SymbolPenWidth; }
    const plat::Rect& GetClipBox() const { return ClipBox; }
    SdText& GetApproachText() { return ApproachText; }
    InterceptSymbol& GetInterceptSymbol() { return Intercept; }

protected:
    uint8_t ClipSwitch = 0;

private:
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour);

    SdText ApproachText;
    InterceptSymbol Intercept;
    BaseDisplay* MapSurface = nullptr;
    plat::Rect ClipBox;
    int32_t AirportHalf = 0;
    int32_t AirportDiagonal = 0;
    int32_t TriangleHalf = 0;
    int32_t VorCross = 0;
    int32_t VorCircle = 0;
    int32_t LabelDiamond = 0;
    int32_t LabelStep = 0;
    int32_t AltitudeArcHalfWidth = 0;
    int32_t AltitudeArcHeight = 0;
    int32_t SymbolPenWidth = 1;
};
