#include "panels/CDisplaySegment.h"

#include "base/text/TextFunctions.h"
#include "panels/GlyphTable.h"
#include "platform/Dc.h"

namespace {
const char* const kCDisplaySegmentSourceIdent = "%Z% DisplaySegment QX-P-0001-03-2002 DisplaySegment.cpp $Revision: 1.4 $ ";
const char* const kCDisplaySegmentHeaderIdent = "%Z% QX-P-0005-01 QX-P-0005-01-2002 DisplaySegment.h $Revision: 1.2 $";

// The text of DrawDigitText sits this far inside the cell.
constexpr int32_t kTextInsetX = 5;
constexpr int32_t kTextInsetY = 8;
constexpr plat::Colour kEcamAmber = 0x2D8DFB;
} // namespace

CDisplaySegment::CDisplaySegment()
    : CBaseCockpitControl(kCDisplaySegmentSourceIdent, kCDisplaySegmentHeaderIdent),
      fontCreated(false),
      textPoint{0, 0},
      position{0, 0},
      folder{},
      currentChar('@')
{
}

bool CDisplaySegment::Initialise(const SegmentRecord& record)
{
    SafeCopy(folder, record.folder != nullptr ? record.folder : "", kImagePathSize);
    GlyphTable& table = GetGlyphTable();
    bool result = true;
    if (!table.loaded) {
        result = LoadGlyphs();
        table.loaded = result;
    }
    // Every cell is as wide as the zero glyph, so the cells stand side by side.
    const int64_t offset = static_cast<int64_t>(record.index) * table.entries[0].image.GetWidth();
    position = {ClampToPixel(record.x + offset), record.y};
    fontCreated = false;
    return result;
}

bool CDisplaySegment::LoadGlyphs()
{
    bool all = true;
    for (int32_t entry = 0; entry < kGlyphEntries; ++entry) {
        const char* file = GetGlyphFile(entry);
        if (file == nullptr) {
            continue;
        }
        char path[kImagePathSize];
        BuildImagePath(path, folder, "", file, "");
        all = LoadBitMap(path, entry) && all;
    }
    return all;
}

bool CDisplaySegment::LoadBitMap(const char* path, int32_t entry)
{
    if (entry < 0 || entry >= kGlyphEntries) {
        return false;
    }
    GlyphEntry& glyph = GetGlyphTable().entries[entry];
    char reason[256];
    glyph.loaded = glyph.image.Load(path, reason, sizeof(reason));
    if (!glyph.loaded) {
        SetError("CDisplaySegment::LoadBitMap", path, reason);
    }
    return glyph.loaded;
}

bool CDisplaySegment::SetChar(char c, plat::Dc& dc)
{
    if (c == currentChar) {
        return true;
    }
    currentChar = c;
    return DrawGlyph(GetGlyphEntry(c), dc);
}

// Glyphs are drawn unscaled at the cell's position; an entry whose file did not load draws
// nothing.
bool CDisplaySegment::DrawGlyph(int32_t entry, plat::Dc& dc)
{
    if (entry < 0 || entry >= kGlyphEntries) {
        return false;
    }
    const GlyphEntry& glyph = GetGlyphTable().entries[entry];
    if (glyph.loaded) {
        glyph.image.Draw(dc, position.x, position.y);
    }
    return true;
}

bool CDisplaySegment::DrawDigitText(char c, plat::Dc& dc)
{
    if (!fontCreated) {
        fontCreated = true;
        textFont = plat::Font::FromPoints("Arial", 100);
        textPoint = {AddPixels(position.x, kTextInsetX), AddPixels(position.y, kTextInsetY)};
    }
    dc.SelectFont(textFont);
    dc.SetTextColour(kEcamAmber);
    char text[2];
    SafeSprintf(text, sizeof(text), "%c", c);
    if (c == ' ' || (c >= '0' && c <= '9')) {
        dc.TextOut(textPoint.x, textPoint.y, text);
    }
    return true;
}
