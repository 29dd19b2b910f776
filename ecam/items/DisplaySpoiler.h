#pragma once
// One spoiler symbol: a base line, and by the state a triangle, an up arrow or an amber number.
// States: 0 green triangle (plain) or green arrow (numbered), 2 amber base line and amber number,
// 3 amber triangle; 1 and any other only the green base line.
#include "ecam/items/SpoilerSetUp.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

class DisplaySpoiler {
public:
    DisplaySpoiler() = default;
    DisplaySpoiler(const DisplaySpoiler&) = delete;
    DisplaySpoiler& operator=(const DisplaySpoiler&) = delete;

    void SetUp(const SpoilerSetUp* setUp);
    // Nothing before set-up.
    void DrawState(uint32_t state);
    void DrawNumbered(uint32_t state, int32_t position);

    void DrawBaseLine(bool ok);
    void DrawArrow();
    void DrawStoredNumber();
    void DrawNumber(int32_t position);
    void DrawTriangle(plat::Colour colour);

    const SpoilerSetUp& GetSetUp() const { return Data; }
    int32_t GetCentreX() const { return CentreX; }
    int32_t GetTop() const { return Top; }
    int32_t GetNumberFont() const { return NumberFont; }
    const SystemTriangle& GetTriangle() const { return Triangle; }

private:
    void DrawNumberText(int32_t number);

    SpoilerSetUp Data;
    int32_t CentreX = 0;
    int32_t Top = 0;
    int32_t HeadHeight = 0;
    int32_t HeadHalfWidth = 0;
    int32_t NumberFont = 0;
    SystemTriangle Triangle;
};
