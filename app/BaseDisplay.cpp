// The surface, its pens, brushes and fonts.
#include "app/BaseDisplay.h"

#include "app/RotatedFonts.h"
#include "base/text/CRevisionGroup.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kRevisions[] = {
    "%Z% BaseDisplay QX-P-0001-03 BaseDisplay.cpp $Revision: 1.13 $",
    "%Z% BaseDisplay QX-P-0001-03 BaseDisplay.h $Revision: 1.9 $",
};
CRevisionGroup g_revisions("BaseDisplay", kRevisions);

// The seven fonts in creation order: id, size word, index in Fonts and Metrics.
struct FontSlot {
    int32_t id;
    int word;
    int index;
};
constexpr FontSlot kCreationOrder[BaseDisplay::kFontCount] = {
    {266, 3, 0}, {213, 0, 1}, {160, 1, 2}, {200, 2, 3}, {240, 6, 6}, {140, 5, 5}, {193, 4, 4},
};
constexpr int kLargeFontIndex = 1;
constexpr int kSmallFontIndex = 2;

// The size of a word. A word no one gave (0 or less) takes its nominal size scaled as the given
// words are, by the first given word's share of its own nominal size (90 for the large font's 213
// makes 240 into 101), so a display drawn at the ini file's small sizes never gets one font at
// full size; with no word given, the nominal sizes.
int32_t UsableSize(const FontSizeList& sizes, int word)
{
    int32_t size = sizes[word];
    if (size <= 0) {
        size = fontsizes::kNominal[word];
        for (int given = 0; given < kFontSizeWords; ++given) {
            if (sizes[given] > 0) {
                const int64_t scaled = static_cast<int64_t>(fontsizes::kNominal[word]) *
                                       std::min(sizes[given], BaseDisplay::kMaxFontSize) / fontsizes::kNominal[given];
                size = static_cast<int32_t>(std::max<int64_t>(scaled, 1));
                break;
            }
        }
    }
    return size > BaseDisplay::kMaxFontSize ? BaseDisplay::kMaxFontSize : size;
}

constexpr plat::Colour kPenSetColours[] = {EcamWhite, EcamCyan,    EcamLightBlue, EcamAmber, EcamYellow,
                                           EcamRed,   EcamMagenta, EcamGreen,     EcamBlack, EcamDarkGrey};
constexpr int32_t kPenWidths[3] = {1, 3, 5};
constexpr plat::Colour kBrushColours[] = {EcamBlack,   EcamLightGrey, EcamRed,   EcamGreen,    EcamWhite,
                                          EcamMagenta, EcamYellow,    EcamAmber, EcamDarkGrey, EcamBrown};

} // namespace

BaseDisplay::BaseDisplay()
{
    RegisterRevision();
    CreatePens();
    CreateBrushes();
}

BaseDisplay::~BaseDisplay() { DeleteGdiObjects(); }

void BaseDisplay::RegisterRevision() { g_revisions.Register(); }

void BaseDisplay::SetInitialised() { Initialised = true; }

void BaseDisplay::SetDC(plat::Dc* dc) { Dc = dc; }

void BaseDisplay::SetDC(plat::Dc* dc, uint32_t word)
{
    Dc = dc;
    SurfaceContext = word;
}

void BaseDisplay::EndDraw() {}

void BaseDisplay::SetScale(double scale)
{
    if (FontsCreated) {
        return;
    }
    Scale = std::isnan(scale) ? 0.0 : Limit(0.0, scale, 1.0);
    // Below half scale the three large fonts keep the sizes they have at scale 0.4215.
    const bool large = Scale >= 0.5;
    const double nominal[kFontSizeWords] = {
        large ? 213 * Scale : 89.7795, 160 * Scale, 200 * Scale, 266 * Scale, large ? 193 * Scale : 81.3495,
        large ? 140 * Scale : 59.01,   large ? 213 * Scale : 89.7795,
    };
    FontSizeList sizes;
    for (int i = 0; i < kFontSizeWords; ++i) {
        const double divisor = i == 6 ? 9.5 : 10.0;
        sizes[i] = plat::SaturateToInt(nominal[i] / divisor + 0.5) * 10;
    }
    CreateFonts(sizes);
}

void BaseDisplay::SetScaleAndFontSizes(double scale, const FontSizeList& sizes)
{
    Scale = std::isnan(scale) ? 0.0 : Limit(0.0, scale, 1.0);
    CreateFonts(sizes);
}

void BaseDisplay::EnsureFonts()
{
    if (!FontsCreated) {
        SetScale(1.0);
    }
}

void BaseDisplay::AttachAndPrepare(plat::Dc* dc)
{
    SetDC(dc);
    EnsureFonts();
    CreateDefaultRotatedFonts();
}

void BaseDisplay::CreateFonts(const FontSizeList& sizes)
{
    if (FontsCreated) {
        return;
    }
    int32_t used[kFontCount];
    for (const FontSlot& slot : kCreationOrder) {
        used[slot.index] = UsableSize(sizes, slot.word);
        const char* face = slot.id == 200 && !Initialised ? "Courier New" : "Arial";
        Fonts[slot.index] = plat::Font::FromPoints(face, used[slot.index]);
    }
    for (const FontSlot& slot : kCreationOrder) {
        MeasureFont(slot.index, used[slot.index]);
    }
    Metrics[kLargeFontIndex].HeightBelowLarge =
        Metrics[kLargeFontIndex].PixelHeight - Metrics[kSmallFontIndex].PixelHeight;
    CreateRotatedFonts(sizes);
    FontsCreated = true;
}

// Advances are read through the surface's context, the font selected for the reading only.
void BaseDisplay::MeasureFont(int index, int32_t size)
{
    FontMetrics& m = Metrics[index];
    m = FontMetrics{};
    m.PointSize = size;
    m.PixelHeight = Fonts[index].height < 0 ? -Fonts[index].height : Fonts[index].height;
    if (Dc != nullptr) {
        const plat::Font previous = Dc->SelectFont(Fonts[index]);
        Dc->GetCharWidths(0x20, 0x7E, m.Widths);
        Dc->SelectFont(previous);
    }
}

void BaseDisplay::CreateRotatedFonts(const FontSizeList& sizes)
{
    RotatedFonts::Create(UsableSize(sizes, 3), UsableSize(sizes, 1));
}

void BaseDisplay::CreateDefaultRotatedFonts()
{
    FontSizeList sizes = {0, 213, 0, 266, 0, 0, 0};
    CreateRotatedFonts(sizes);
}

void BaseDisplay::ResetRotatedFonts() { RotatedFonts::Reset(); }

void BaseDisplay::CreatePens()
{
    if (PensCreated) {
        return;
    }
    for (int set = 0; set < kPenSets; ++set) {
        for (int w = 0; w < 3; ++w) {
            PalettePens[set][w] = plat::Pen::Solid(kPenWidths[w], kPenSetColours[set]);
        }
    }
    const plat::Pen special[kSpecialPens] = {
        plat::Pen::Solid(100, EcamBlack),        plat::Pen::Solid(100, EcamRed),
        plat::Pen::Dashed(EcamWhite),            plat::Pen::Dashed(EcamAmber),
        plat::Pen::Dashed(EcamGreen),            plat::Pen::Dashed(EcamCyan),
        plat::Pen::Dashed(EcamRed),              plat::Pen::SquareCapped(4, EcamBlue),
        plat::Pen::SquareCapped(6, EcamGreen),   plat::Pen::SquareCapped(1, EcamWhite),
        plat::Pen::SquareCapped(3, EcamCyan),    plat::Pen::SquareCapped(1, EcamGreen),
        plat::Pen::SquareCapped(6, EcamDarkGrey), plat::Pen::SquareCapped(2, EcamDarkGrey),
        plat::Pen::SquareCapped(3, EcamYellow),  plat::Pen::SquareCapped(4, EcamMagenta),
    };
    for (int i = 0; i < kSpecialPens; ++i) {
        SpecialPens[i] = special[i];
    }
    PensCreated = true;
}

void BaseDisplay::CreateBrushes()
{
    if (BrushesCreated) {
        return;
    }
    for (int i = 0; i < kBrushCount; ++i) {
        PaletteBrushes[i] = plat::Brush::Solid(kBrushColours[i]);
    }
    BrushesCreated = true;
}

void BaseDisplay::DeleteGdiObjects()
{
    for (int i = 0; i < kFontCount; ++i) {
        Fonts[i] = plat::Font{};
        Metrics[i] = FontMetrics{};
    }
    FontsCreated = false;
    PensCreated = false;
    BrushesCreated = false;
    CurrentBrush = nullptr;
}

void BaseDisplay::SelectPen(int32_t style, int32_t width, plat::Colour colour)
{
    if (Dc == nullptr || style != 0) {
        return;
    }
    if (width == -1) {
        if (colour == EcamBlack || colour == EcamRed) {
            SelectSpecialPen(colour == EcamBlack ? Black100 : Red100);
        }
        return;
    }
    const int widthClass = width >= 0 && width <= 2 ? 0 : (width >= 3 && width <= 5 ? 1 : 2);
    PenSet set = SetRed;
    switch (colour) {
    case EcamWhite: set = SetWhite; break;
    case EcamYellow: set = SetYellow; break;
    case EcamBlue:
    case EcamCyan: set = SetCyan; break;
    case EcamLightBlue: set = SetLightBlue; break;
    case EcamMagenta: set = SetMagenta; break;
    case EcamAmber: set = SetAmber; break;
    case EcamGreen: set = SetGreen; break;
    case EcamBlack: set = SetBlack; break;
    case EcamLightGrey:
    case EcamDarkGrey: set = SetDarkGrey; break;
    default: break;
    }
    Dc->SelectPen(PalettePens[set][widthClass]);
}

void BaseDisplay::SelectSpecialPen(SpecialPen pen)
{
    if (Dc != nullptr) {
        Dc->SelectPen(SpecialPens[pen]);
    }
}

const plat::Brush& BaseDisplay::BrushFor(plat::Colour colour) const
{
    for (int i = 0; i < kBrushCount; ++i) {
        if (kBrushColours[i] == colour) {
            return PaletteBrushes[i];
        }
    }
    return PaletteBrushes[kRedBrush];
}

const plat::Brush* BaseDisplay::SelectBrush(plat::Colour colour)
{
    CurrentBrush = &BrushFor(colour);
    if (Dc != nullptr) {
        Dc->SelectBrush(*CurrentBrush);
    }
    return CurrentBrush;
}

int BaseDisplay::FontIndex(int32_t fontId)
{
    switch (fontId) {
    case 266: return 0;
    case 160: return 2;
    case 200: return 3;
    case 193: return 4;
    case 140: return 5;
    case 240: return 6;
    default: return kLargeFontIndex;
    }
}

void BaseDisplay::SelectFont(int32_t fontId)
{
    if (Dc != nullptr && FontsCreated) {
        Dc->SelectFont(Fonts[FontIndex(fontId)]);
    }
}

int32_t BaseDisplay::GetFontHeightDifference() const { return Metrics[kLargeFontIndex].HeightBelowLarge; }

int32_t BaseDisplay::GetLargeFontHeight() const { return Metrics[kLargeFontIndex].PixelHeight; }

const FontMetrics& BaseDisplay::GetFontMetrics(int32_t fontId) const { return Metrics[FontIndex(fontId)]; }
