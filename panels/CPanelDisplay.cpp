#include "panels/CPanelDisplay.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <new>

namespace {
const char* const kRevisions[] = {
    "%Z% PanelDisplay QX-P-0001-03-2102 PanelDisplay.cpp $Revision: 1.3 $ ",
    "%Z% QX-P-0005-01 QX-P-0005-01-2007 PanelDisplay.h $Revision: 1.3 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr int32_t kMostCells = kMaxDisplaySegments - 1;
} // namespace

CPanelDisplay::CPanelDisplay() : scale(1.0), xShift(0), count(0), initialised(false)
{
    g_revisions.Register();
}

CPanelDisplay::~CPanelDisplay() = default;

void CPanelDisplay::RegisterRevision()
{
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
}

void CPanelDisplay::SetScale(double value)
{
    scale = Limit(0.1, value, 5.0);
}

int32_t CPanelDisplay::Scale(int32_t value) const
{
    return plat::SaturateToInt(value * scale);
}

bool CPanelDisplay::Initialise(const PanelDisplayDefinition& definition)
{
    initialised = false;
    count = definition.count;
    if (count < 1) {
        count = 0;
        return false;
    }
    if (count > kMostCells) {
        count = kMostCells;
    }
    SetScale(definition.scale);
    // The origin is scaled together with the offset.
    const int32_t x = AddPixels(Scale(AddPixels(definition.xOffset, definition.originX)), xShift);
    const int32_t y = Scale(AddPixels(definition.yOffset, definition.originY));
    for (int32_t cell = 0; cell < count; ++cell) {
        segments[cell].reset(new (std::nothrow) CDisplaySegment);
        if (segments[cell] == nullptr) {
            SetError("CPanelDisplay::Initialise", "Out of memory");
            return false;
        }
        if (!segments[cell]->Initialise({cell, definition.folder, x, y})) {
            SetErrorText(segments[cell]->GetFullError());
            return false;
        }
    }
    initialised = true;
    return true;
}

const CDisplaySegment* CPanelDisplay::GetSegment(int32_t cell) const
{
    return cell >= 0 && cell < count ? segments[cell].get() : nullptr;
}

bool CPanelDisplay::SetCell(int32_t cell, char c, plat::Dc& dc)
{
    if (segments[cell]->SetChar(c, dc)) {
        return true;
    }
    SetErrorText(segments[cell]->GetFullError());
    return false;
}

int32_t CPanelDisplay::DrawText(const char* text, plat::Dc& dc, bool& ok)
{
    ok = true;
    if (!initialised) {
        SetError("CPanelDisplay::SetDisplay", "Object Not Initialise");
        ok = false;
        return -1;
    }
    int32_t length = 0;
    while (text != nullptr && length < count && text[length] != '\0') {
        ok = SetCell(length, text[length], dc) && ok;
        ++length;
    }
    return length;
}

bool CPanelDisplay::SetDisplay(const char* text, plat::Dc& dc)
{
    bool ok = true;
    DrawText(text, dc, ok);
    return ok;
}

bool CPanelDisplay::SetDisplayPadded(const char* text, plat::Dc& dc)
{
    bool ok = true;
    const int32_t drawn = DrawText(text, dc, ok);
    for (int32_t cell = drawn < 0 ? count : drawn; cell < count; ++cell) {
        ok = SetCell(cell, ' ', dc) && ok;
    }
    return ok;
}

bool CPanelDisplay::SetDisplayNumber(const char* c, plat::Dc& dc, int32_t cell)
{
    if (!initialised) {
        SetError("CPanelDisplay::SetDisplay", "Object Not Initialise");
        return false;
    }
    if (cell < 0 || cell >= count) {
        SetError("CPanelDisplay::SetDisplayNumber", "Wrong Segment");
        return false;
    }
    return segments[cell]->DrawDigitText(c != nullptr ? *c : ' ', dc);
}
