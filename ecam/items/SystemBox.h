#pragma once
// The titled, framed box of the system diagrams with up to four value rows, each a whole number
// with a units text beside it. Placement fixes the box (the item rectangle); Initialise, after
// placement, lays out the title and the rows. Until then the value draws show the frame only.
#include "app/BaseDisplayItem.h"
#include "app/EcamColours.h"

#include <cstdint>

struct SystemBoxSetUp {
    int32_t Font = 213; // title, values and units
    double ValueColumn = 0.0; // percent of the box width
    double UnitColumn = 0.0;
    const char* Title = nullptr; // empty or null: no title
    int32_t Layout = 0; // rows minus one, 0..3
    plat::Colour UnitColour = 0;
    const char* Units[4] = {}; // rows 0..Layout are read
};

struct SystemBoxRow {
    double Value = 0.0;
    plat::Colour Colour = 0;
};

struct SystemBoxValues {
    SystemBoxRow Rows[4]; // rows 0..Layout are read
};

// The set-up of a power-source box of the ELEC pages (external power, emergency generator, static
// inverter): two rows, "V" and "Hz" in cyan, values at 25 % and units at 65 % of the width.
inline SystemBoxSetUp PowerSourceSetUp(const char* title, int32_t font)
{
    SystemBoxSetUp setUp;
    setUp.Font = font;
    setUp.ValueColumn = 25.0;
    setUp.UnitColumn = 65.0;
    setUp.Title = title;
    setUp.Layout = 1;
    setUp.UnitColour = EcamCyan;
    setUp.Units[0] = "V";
    setUp.Units[1] = "Hz";
    return setUp;
}

class SystemBox : public BaseDisplayItem {
public:
    static constexpr int32_t kMaxRows = 4;
    static constexpr int32_t kTextSize = 10;

    SystemBox();
    // For a derived box: its own source-identification pair.
    SystemBox(const char* cppIdent, const char* headerIdent);
    using BaseDisplayItem::Draw;

    // Box = the item rectangle.
    void SetUpPositions() override;
    // The pages call these seven through the table of virtual functions.
    virtual void Initialise(const SystemBoxSetUp& setUp);
    virtual void DrawValues(plat::Colour frameColour, const SystemBoxValues& values);
    // White title, the text in the box centre in the box font, the frame; nothing before set-up.
    virtual void DrawTitleAndText(const char* text, plat::Colour colour);
    // The text in the box centre in font 213 and the frame, with or without set-up.
    virtual void DrawText(const char* text, plat::Colour colour);
    // Rows 0..3: the text at the row's value point and row 0's unit text at the row's unit point.
    virtual void DrawRow(int32_t row, plat::Colour background, const char* text, plat::Colour colour);
    virtual void DrawFrameWidth(plat::Colour colour, bool thick);
    virtual void DrawFrame(plat::Colour colour);

    // Direction 0 moves the columns left by amount, 1 right, anything else back; read by the next
    // Initialise.
    void SetHorizontalOffset(int32_t direction, int32_t amount);
    void DrawValuesWithBackground(plat::Colour background, plat::Colour frameColour, const SystemBoxValues& values);
    void DrawValuesWithTitleColour(plat::Colour titleColour, plat::Colour frameColour, const SystemBoxValues& values);
    void DrawValuesWithTitleAndBackground(plat::Colour titleColour, plat::Colour background, plat::Colour frameColour,
                                          const SystemBoxValues& values);
    void DrawTitle(plat::Colour colour);
    void DrawTitleLarge(plat::Colour colour);
    void DrawTextAtTitle(const char* text, plat::Colour colour);
    void GetTitlePoint(plat::Point* out) const;

    // Rows shown: layout + 1 for layouts 0..3, none for any other.
    int32_t RowCount() const;
    int32_t GetLayout() const { return Layout; }
    // (0, 0) for a row outside 0..3.
    plat::Point GetValuePoint(int32_t row) const { return IsRow(row) ? Rows[row].Value : plat::Point{}; }
    plat::Point GetUnitPoint(int32_t row) const { return IsRow(row) ? Rows[row].Unit : plat::Point{}; }
    const plat::Rect& GetBox() const { return Box; }
    bool IsSetUp() const { return SetUp; }
    const char* GetTitle() const { return Title; }

protected:
    void SetTitle(const char* title);
    plat::Point BoxCentre() const;

    plat::Point TitlePoint;

private:
    struct RowPoints {
        plat::Point Value;
        plat::Point Unit;
    };

    static bool IsRow(int32_t row) { return row >= 0 && row < kMaxRows; }
    void SetUpRows(const char* const (&units)[kMaxRows]);
    void SetUpColumns();
    void DrawTitleIn(plat::Colour colour, int32_t font, plat::Colour background);

    int32_t HorizontalOffset = 0;
    double ValueColumn = 0.0;
    double UnitColumn = 0.0;
    int32_t Layout = 0;
    RowPoints Rows[kMaxRows];
    int32_t BoxFont = kPlacementFont;
    plat::Rect Box;
    plat::Colour UnitColour = 0;
    char Title[kTextSize] = {};
    char UnitTexts[kMaxRows][kTextSize] = {};
    bool SetUp = false;
    bool FrameOnly = true;
    bool NoTitle = false;
};
