#pragma once
// A value field that shows two placeholder texts ("NOT SET" above "UNKNOWN") until a value is
// given, then the value alone, with optional horizontal dashes from near the field's centre out to
// its edges.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

class CenterDash : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 10;

    CenterDash();

    // Both cut to 9 characters.
    void SetTexts(const char* text1, const char* text2);
    void SetColours(plat::Colour colour1, plat::Colour colour2);
    // Text1 = the value text; value and dashes shown. Nothing hides the value again, and the
    // placeholder comes back only through SetTexts.
    void SetValue(const char* text);
    void SetValueShown() { ValueShown = true; }
    void ShowDashes() { DashesShown = true; }
    void HideDashes() { DashesShown = false; }
    // Shows the dashes and moves their inner ends 15 closer to the centre and 10 lower, their
    // outer ends 20 in from the edges and 20 lower (full-size pixels); each call moves them again,
    // a new placement restores them.
    void ShortenDashes();
    void SetUpPositions() override;
    void Draw() override;

    const char* GetText1() const { return Text1; }
    const char* GetText2() const { return Text2; }
    bool IsValueShown() const { return ValueShown; }
    bool AreDashesShown() const { return DashesShown; }
    const LineRecord& GetLeftDash() const { return LeftDash; }
    const LineRecord& GetRightDash() const { return RightDash; }

private:
    char Text1[kTextSize] = "NOT SET";
    char Text2[kTextSize] = "UNKNOWN";
    plat::Colour Colour1;
    plat::Colour Colour2;
    bool ValueShown = false;
    bool DashesShown = false;
    plat::Point Text1Point;
    plat::Point Text2Point;
    plat::Point ValuePoint;
    LineRecord LeftDash;
    LineRecord RightDash;
};
