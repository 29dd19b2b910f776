#pragma once
// The drawing surface through which every glass display unit and display item draws. It wraps the
// device context of the frame being painted and holds, for its whole life, a fixed set of drawing
// objects chosen by colour value, width class and font id: solid pens of 1, 3 and 5 pixels per
// palette colour, dashed pens, square-capped wide pens, two 100-pixel pens, solid brushes and seven
// point fonts named by their nominal size in tenths of a point (the font id). Rotated text uses the
// process-wide tables of RotatedFonts. Nothing is created while a frame is drawn.
//
// Co-ordinates are integer pixels, x right and y down; a text's reference point is the top left of
// its cell; needle angles are degrees clockwise from straight up. Without a device context every
// operation does nothing (the measuring ones answer 0).
#include "app/EcamColours.h"
#include "app/TapeWindow.h"
#include "app/TextRecord.h"
#include "app/ValueRecord.h"
#include "base/record/DisplayFontSizes.h"
#include "platform/Dc.h"

#include <cstdint>
#include <optional>

struct LineRecord {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
};

// One font's measurements, filled when the fonts are created.
struct FontMetrics {
    int32_t PointSize = 0; // tenths of a point the font was made at
    int32_t Widths[128] = {}; // advances in pixels of characters 0x20 to 0x7E in entries 0 to 94
    int32_t PixelHeight = 0; // the font's character height in pixels
    int32_t HeightBelowLarge = 0; // font 213 only: its PixelHeight minus that of font 160
};

// The seven font size words (GenericSimSharedMemory.FontSizes): fonts 213, 160, 200, 266, 193,
// 140 and 240, in tenths of a point.
constexpr int kFontSizeWords = fontsizes::kWords;
using FontSizeList = int32_t[kFontSizeWords];

class Dial;
struct NeedleRecord;

class BaseDisplay {
public:
    // A size word of 0 or less stands for the font's nominal size; larger sizes than this are
    // clamped to it.
    static constexpr int32_t kMaxFontSize = fontsizes::kLargest;
    static constexpr int kFontCount = 7;

    BaseDisplay();
    ~BaseDisplay();
    BaseDisplay(const BaseDisplay&) = delete;
    BaseDisplay& operator=(const BaseDisplay&) = delete;

    static void RegisterRevision();

    // Surface, scale and fonts.
    void SetInitialised();
    void SetDC(plat::Dc* dc);
    // The word is the caller's own (its shared-record pointer); nothing here reads it.
    void SetDC(plat::Dc* dc, uint32_t word);
    plat::Dc* GetDC() const { return Dc; }
    void EndDraw();
    // Fonts at the scale (limited to 0..1), once: nothing once the fonts exist.
    void SetScale(double scale);
    void SetScaleAndFontSizes(double scale, const FontSizeList& sizes);
    void EnsureFonts();
    void AttachAndPrepare(plat::Dc* dc);
    double GetScale() const { return Scale; }
    // The seven fonts from the size words, once per instance; the first call in the process also
    // fills the rotated tables from words 3 and 1.
    void CreateFonts(const FontSizeList& sizes);
    static void CreateRotatedFonts(const FontSizeList& sizes);
    static void CreateDefaultRotatedFonts();
    void CreatePens();
    void CreateBrushes();
    // Forgets the instance's pens, brushes and fonts, so they can be made again.
    void DeleteGdiObjects();
    // Style 0 only; width -1 the 100-pixel black or red pen; widths 0-2, 3-5 and others the 1, 3
    // and 5-pixel pens. An unknown colour gives red; a refused selection leaves the current pen.
    void SelectPen(int32_t style, int32_t width, plat::Colour colour);
    // The brush of the colour (red for one without its own), also kept as the current brush.
    const plat::Brush* SelectBrush(plat::Colour colour);
    // One of the seven fonts; any other id selects font 213.
    void SelectFont(int32_t fontId);
    int32_t GetFontHeightDifference() const;
    int32_t GetLargeFontHeight() const;
    const FontMetrics& GetFontMetrics(int32_t fontId) const;
    bool FontsExist() const { return FontsCreated; }
    // Empties the rotated tables (tests).
    static void ResetRotatedFonts();

    // Lines, rectangles, circles, arcs and needles. The pens and brushes they select stay selected.
    void DrawLine(const LineRecord* line, int32_t width, plat::Colour colour);
    void DrawDashedLine(const LineRecord* line, int32_t width, plat::Colour colour);
    void DrawWideLine(const LineRecord* line, int32_t width, plat::Colour colour);
    void DrawRectangleOutline(const plat::Rect* rect);
    void DrawRectangle(const plat::Rect* rect, int32_t width, plat::Colour colour);
    void DrawThickRectangle(const plat::Rect* rect, plat::Colour colour);
    void DrawFilledRectangle(const plat::Rect* rect, plat::Colour colour);
    void FillRectangle(const plat::Rect* rect, plat::Colour colour);
    void FillRectangleAnyColour(const plat::Rect* rect, plat::Colour colour);
    void DrawCircle(int32_t x, int32_t y, int32_t radius, int32_t width, plat::Colour colour);
    void DrawFilledCircle(int32_t x, int32_t y, int32_t radius, int32_t width, plat::Colour colour, plat::Colour fill);
    void DrawWhiteDashedCircle(int32_t x, int32_t y, int32_t radius, int32_t unused1, int32_t unused2);
    void DrawEllipse(const plat::Rect* rect, int32_t width, plat::Colour colour);
    void DrawFilledEllipse(const plat::Rect* rect, plat::Colour colour);
    void DrawEllipseOutline(const plat::Rect* rect, int32_t width, plat::Colour colour);
    void DrawThinEllipseOutline(const plat::Rect* rect, plat::Colour colour);
    void DrawArc(const plat::Rect* rect, const plat::Point* start, const plat::Point* end, int32_t width,
                 plat::Colour colour);
    void DrawDashedArc(const plat::Rect* rect, const plat::Point* start, const plat::Point* end, int32_t width,
                       plat::Colour colour);
    void DrawChord(const plat::Rect* rect, plat::Point start, plat::Point end, int32_t unused1, int32_t unused2);
    // out = (r sin a, r cos a) truncated, a in radians: the screen point at that bearing from a
    // centre is (centre.x + out.x, centre.y - out.y).
    static void PolarToXY(plat::Point* out, int32_t radius, double angle);
    static int32_t ScaleInteger(int32_t n, double factor);
    void DrawNeedle(const plat::Point* centre, int32_t length, double angle, int32_t width, plat::Colour colour);
    void DrawNeedleWithArrow(const plat::Point* centre, int32_t length, double angle, int32_t width,
                             plat::Colour colour);
    // 0 % points 45 degrees left of straight up, 100 % 45 degrees right.
    void DrawPercentNeedle(const plat::Point* centre, int32_t length, double percent, int32_t width,
                           plat::Colour colour);
    void DrawArrowHead(const plat::Point* centre, int32_t length, int32_t headSize, double angle, int32_t width,
                       plat::Colour colour);
    // Kind 1 or 4: vertical bar, 2 or 3: horizontal bar, 10: amber diagonal bar; others nothing.
    void DrawValveSymbolFilled(int32_t x, int32_t y, int32_t kind, int32_t size, plat::Colour colour,
                               plat::Colour background);

    // Text. Measuring selects the font and leaves it selected.
    int32_t GetTextWidth(int32_t fontId, const char* text);
    int32_t GetTextHeight(int32_t fontId, const char* text);
    int32_t GetFontHeight(int32_t fontId);
    int32_t GetCharWidth(int32_t fontId, char c);
    void OutputText(int32_t x, int32_t y, const char* text);
    void DrawText(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour, int32_t fontId,
                  bool centred);
    void DrawTextAt(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour,
                    int32_t fontId);
    void DrawCharAt(int32_t x, int32_t y, char c, plat::Colour background, plat::Colour colour, int32_t fontId);
    void DrawTextAtPoint(const plat::Point* point, const char* text, plat::Colour background, plat::Colour colour,
                         int32_t fontId);
    void DrawCentredText(const plat::Point* point, const char* text, plat::Colour background, plat::Colour colour,
                         int32_t fontId);
    void DrawCentredChar(const plat::Point* point, char c, plat::Colour background, plat::Colour colour,
                         int32_t fontId);
    void DrawLargeText(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour);
    void DrawUnderlinedText(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour,
                            int32_t fontId);
    void DrawUnderlinedTextAt(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour,
                              int32_t fontId);
    void DrawLargeUnderlinedText(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour);
    void DrawTransparentText(int32_t x, int32_t y, const char* text, plat::Colour colour, int32_t fontId);
    void SetTransparentText();
    void SetOpaqueText();
    // Turned by the whole degrees of |angle| clockwise about (x, y); beyond 360 nothing is drawn.
    void DrawRotatedText(int32_t x, int32_t y, const char* text, int32_t fontId, plat::Colour colour, double angle);
    void DrawTextRecord(const TextRecord* record);
    void DrawBoxedText(const char* text, int32_t x, int32_t y, int32_t unused1, int32_t unused2,
                       plat::Colour background, plat::Colour colour);
    // In a font of the size (tenths of a point) made for this call only.
    void DrawTextSized(const plat::Point* point, const char* text, plat::Colour background, plat::Colour colour,
                       int32_t size);
    void DrawTextInFilledRectangle(const plat::Rect* rect, const char* text, plat::Colour fill, plat::Colour colour);

    // Tape and drum windows: opaque copies from the window's source context to the window's top
    // left corner; a source block that leaves the bitmap is clipped by the device context.
    bool BlitTape(double value, const TapeWindow* tape, int32_t offset);
    void BlitTapeAt(double value, const TapeWindow* tape);
    bool BlitDigitDrum(double value, const DrumWindow* drum);
    void StretchTapeWindow(const TapeWindow* tape);
    void BlitTapeOrigin(const TapeWindow* tape);
    void CopyRectangleFrom(const plat::Rect* rect, const plat::Dc* source);
    void CopyRectangleFromPoint(const plat::Rect* rect, const plat::Point* point, const plat::Dc* source);

    // Numeric readouts (BaseDisplayReadouts.cpp). Integer parts truncate toward zero (saturating),
    // tenths digits are truncated, never rounded.
    // Text colour by status: 0 green, 1 amber, 4 amber, 5 red, 6 unchanged; true when the value is
    // to be drawn (0, 4, 5, 6).
    bool SelectStatusTextColour(int32_t status);
    void SetTextColour(plat::Colour colour);
    // The palette colours black, red, green, amber, yellow, magenta and white as they are; cyan,
    // light blue and blue give blue; any other value red.
    static plat::Colour GetPaletteColour(plat::Colour colour);
    void DrawValueRecord(const ValueRecord* record);
    // The mask (sizes the field; never drawn) and value texts of the record; true when a box is
    // wanted (one digit-count bit or TextBoxed).
    bool FormatValueText(const ValueRecord* record, char* mask, int32_t maskSize, char* value, int32_t valueSize);
    void DrawDecimalValue(int32_t x, int32_t y, double value, bool tenths);
    void DrawColouredDecimalValue(int32_t x, int32_t y, double value, bool tenths, plat::Colour background,
                                  plat::Colour colour);
    void DrawCentredDecimalValue(int32_t x, int32_t y, double value, bool tenths);
    void DrawCentredColouredDecimalValue(int32_t x, int32_t y, double value, bool tenths, plat::Colour background,
                                         plat::Colour colour);
    void DrawStatusValue(int32_t x, int32_t y, float value, int32_t status, bool tenths);
    void DrawColouredStatusValue(int32_t x, int32_t y, float value, int32_t status, bool tenths,
                                 plat::Colour background, plat::Colour colour);
    void DrawCentredStatusValue(int32_t x, int32_t y, float value, int32_t status, bool tenths,
                                plat::Colour background);
    void DrawStatusValueByCode(int32_t status, int32_t x, int32_t y, int32_t value, bool tenths);
    void DrawCentredInteger(const plat::Point* point, double value, plat::Colour background, plat::Colour colour,
                            int32_t fontId);
    void DrawCentredIntegerAt(int32_t x, int32_t y, int32_t value, plat::Colour background, plat::Colour colour,
                              int32_t fontId);
    void DrawCentredFloat(const plat::Point* point, double value, plat::Colour background, plat::Colour colour,
                          int32_t fontId);
    // With lower set the caller's record is moved down by HeightBelowLarge and gains TextFont160.
    void DrawTextRecordLowered(TextRecord* record, bool lower);
    void DrawVerticalPercentScale(int32_t length);
    void DrawHorizontalPercentScale(int32_t length);
    // The digits a readout shows of a host value: the integer part (truncated) and, for a readout
    // with a tenths digit, the value rounded to tenths first (a single-precision 92.1 is 92 and 1).
    // Nothing for a value no readout can show (HostValue: NaN, an infinity, seven digits or more);
    // every readout then draws its failed state.
    struct ReadoutNumber {
        int32_t integer;
        int32_t tenths;
    };
    static std::optional<ReadoutNumber> ReadoutNumberOf(double value, bool tenths);
    // The text of a small whole-number readout (an IDG temperature, a start-air pressure): the value
    // truncated, or the "XX" of a value not available (NaN, an infinity, beyond the field's
    // lowest and highest figures), for which it gives false.
    static bool WholeReadoutText(double value, double lowest, double highest, char* text, int32_t size);
    // Digits of |n| (at most 4), one more for a minus sign, times the digit width of font 213.
    int32_t GetIntegerTextWidth(int32_t n) const;
    static int32_t PercentOf(double percent, int32_t length);

    // Symbols (BaseDisplaySymbols.cpp): outlines in SelectPen(0, width, colour), which stays
    // selected; sizes in pixels; negative lengths mirror the figure.
    void DrawTriangleLeft(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawTriangleLeftFromBase(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                                  plat::Colour colour);
    void DrawHalfTriangleLeft(bool upper, int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth,
                              plat::Colour colour);
    void DrawTriangleRight(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawTriangleUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t halfWidth, plat::Colour colour);
    void DrawTriangleDown(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawChevronRight(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawChevronLeft(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawChevronUp(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawChevronDown(int32_t x, int32_t y, int32_t width, int32_t length, int32_t halfWidth, plat::Colour colour);
    void DrawDiamond(int32_t x, int32_t y, int32_t width, int32_t halfHeight, int32_t halfWidth, plat::Colour colour);
    // Kinds 0 to 9 of triangle in the rectangle, outline and fill; the black brush selected after.
    void DrawFilledTriangle(const plat::Rect* rect, int32_t width, int32_t kind, plat::Colour colour);
    void DrawThinFilledTriangle(const plat::Rect* rect, int32_t kind, plat::Colour colour);
    // A black-filled circle, amber for position 5, else green; a vertical bar for positions 1 and
    // 4, a horizontal one for 2 and 3.
    void DrawValveSymbol(const plat::Point* centre, int32_t radius, int32_t width, int32_t position);

    // MCDU symbols (BaseDisplayMcduGlyphs.cpp): line drawings in pen width 1 unless said, (x, y) the cell's
    // top-left corner; fonts 193 (large) and 140 (small).
    void SetMcduGlyphScale(double scale);
    void DrawMcduText(int32_t x, int32_t y, const char* text, plat::Colour colour, bool large);
    void DrawMcduString(int32_t x, int32_t y, const char* text, plat::Colour colour, int32_t fontId);
    void DrawMcduZero(int32_t x, int32_t y, plat::Colour colour, bool large);
    void DrawMcduLetterI(int32_t x, int32_t y, plat::Colour colour, bool large);
    void DrawMcduDitto(int32_t x, int32_t y, plat::Colour colour, bool large);
    void DrawMcduStar(int32_t x, int32_t y, plat::Colour colour, bool large);
    void DrawMcduBox(const plat::Rect* rect, plat::Colour colour);
    void DrawMcduBracket(const plat::Rect* rect, plat::Colour colour, bool closing);
    void DrawMcduUpArrow(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduDownArrow(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduLeftArrow(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduRightArrow(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduUpDownArrows(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduDegree(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduDegreeC(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduTriangle(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduSquare(int32_t x, int32_t y, plat::Colour colour);
    void DrawMcduTallBracket(int32_t x, int32_t y, plat::Colour colour, bool closing);
    int32_t GetMcduArrowOffset() const { return McduArrowOffset; }
    int32_t GetMcduArrowHead() const { return McduArrowHead; }
    int32_t GetMcduArrowLength() const { return McduArrowLength; }
    int32_t GetMcduArrowIndent() const { return McduArrowIndent; }

    // Dial needles (BaseDisplayDialNeedles.cpp): one straight line each; nothing for a dial that is
    // not valid.
    // Width 3; red when the value is above the dial's range, else green.
    void DrawDialNeedle(const NeedleRecord* needle, const Dial* dial);
    void DrawDialNeedleFromCentre(float value, const Dial* dial);
    void DrawDialNeedleFromCentre(double value, const Dial* dial);
    void DrawDialLine(const NeedleRecord* needle, const Dial* dial, plat::Colour colour);
    // From the radius out to the rim; the needle's start point is not used.
    void DrawDialTick(const NeedleRecord* needle, const Dial* dial, int32_t radius, int32_t width, plat::Colour colour);
    void DrawGreenDialTick(const NeedleRecord* needle, const Dial* dial, int32_t radius, int32_t width);
    void DrawDialRadialLine(const NeedleRecord* needle, const Dial* dial, int32_t innerRadius, int32_t outerRadius,
                            int32_t width, plat::Colour colour);
    // The two points of DrawDialRadialLine, nothing drawn; nothing written for a dial not valid.
    void GetDialRadialPoints(const NeedleRecord* needle, const Dial* dial, int32_t radius1, int32_t radius2,
                             plat::Point* out1, plat::Point* out2);

    // The marker texts items pass to draw temperature units: "&" is drawn as a degree ring and "C",
    // "|" as a degree ring and "F".
    const char FahrenheitMarker[3] = "|";
    const char CelsiusMarker[3] = "&";
    const char CaretMarker[2] = "^";

private:
    // Pen sets of PalettePens.
    enum PenSet { SetWhite, SetCyan, SetLightBlue, SetAmber, SetYellow, SetRed, SetMagenta, SetGreen, SetBlack,
                  SetDarkGrey, kPenSets };
    // Entries of SpecialPens.
    enum SpecialPen { Black100, Red100, DashedWhite, DashedAmber, DashedGreen, DashedCyan, DashedRed, WideBlue4,
                      WideGreen6, WideWhite1, WideCyan3, WideGreen1, WideDarkGrey6, WideDarkGrey2, WideYellow3,
                      WideMagenta4, kSpecialPens };
    static constexpr int kBrushCount = 10;
    static constexpr int kRedBrush = 2;

    void SelectSpecialPen(SpecialPen pen);
    // The palette brush of the colour, red for a colour without one.
    const plat::Brush& BrushFor(plat::Colour colour) const;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Lines through the points in order, back to the first when closed (one pen path, the GDI
    // MoveTo/LineTo chain).
    void TracePoints(const plat::Point* points, int32_t count, bool closed);
    // Two lines from the tip (x, y) to the two arm ends.
    void DrawChevron(int32_t x, int32_t y, plat::Point first, plat::Point second);
    void Ellipse(const plat::Rect& box);
    // Font id to the index of Fonts and Metrics (font 213's for an unknown id).
    static int FontIndex(int32_t fontId);
    int32_t PixelHeightOf(int32_t fontId) const { return Metrics[FontIndex(fontId)].PixelHeight; }
    void MeasureFont(int index, int32_t size);
    bool BlitBlock(const TapeWindow* tape, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY);

    // MCDU arrows: offset from the cell top, head, length, indent from the cell's left edge.
    int32_t McduArrowOffset = 0;
    int32_t McduArrowHead = 0;
    int32_t McduArrowLength = 0;
    int32_t McduArrowIndent = 0;
    plat::Dc* Dc = nullptr;
    // Fonts and their metrics in the order 266, 213, 160, 200, 193, 140, 240.
    FontMetrics Metrics[kFontCount];
    plat::Font Fonts[kFontCount];
    double Scale = 0.0;
    bool Initialised = false;
    uint32_t SurfaceContext = 0;
    bool FontsCreated = false;
    bool PensCreated = false;
    bool BrushesCreated = false;
    // Widths 1, 3 and 5 of each set.
    plat::Pen PalettePens[kPenSets][3];
    plat::Pen SpecialPens[kSpecialPens];
    const plat::Brush* CurrentBrush = nullptr;
    // Black, light grey, red, green, white, magenta, yellow, amber, dark grey, brown.
    plat::Brush PaletteBrushes[kBrushCount];
};
