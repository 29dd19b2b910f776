#include "panels/CBaseCockpitControl.h"

#include "panels/ControlPointerWatch.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Dc.h"
#include "platform/Paths.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {
const char* const kHeaderRevisions[] = {
    "%Z% QX-P-0001-02 QX-P-0001-03-2100 BaseCockpitControl.h $Revision: 1.4 $",
    "%Z% QX-P-0001-02 QX-P-0001-03-2100 BaseCockpitControl.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions(nullptr, kHeaderRevisions);
ControlPointerWatch* g_pointerWatch = nullptr;

const char* const kLoadFunction = "CBaseCockpitControl::Initialise\n This image was not loaded\n";
const char* const kNoImageText = "CBaseCockpitControl::Initialise ... No image was loaded ";

bool IsSlotNumber(int32_t slot)
{
    return slot >= 0 && slot < kImageSlots;
}

PanelRect Grown(const PanelRect& box, int32_t by)
{
    return {SubtractPixels(box.left, by), SubtractPixels(box.top, by), AddPixels(box.right, by),
            AddPixels(box.bottom, by)};
}
} // namespace

CBaseCockpitControl::CBaseCockpitControl()
{
    SetDefaults();
}

CBaseCockpitControl::CBaseCockpitControl(const char* sourceIdentification, const char* headerIdentification)
{
    SetDefaults();
    SafeCopy(sourceIdent, sourceIdentification, kIdentSize);
    SafeCopy(headerIdent, headerIdentification, kIdentSize);
}

CBaseCockpitControl::~CBaseCockpitControl()
{
    for (ImageSlot& slot : slots) {
        slot.Release();
    }
}

void CBaseCockpitControl::SetDefaults()
{
    scale = 1.0;
    callCounter = 0;
    memset(loaded, 0, sizeof(loaded));
    kind = ControlKind::Unset;
    imageIndex = 0;
    x = 0;
    y = 0;
    twoImage = false;
    rect = {0, 0, 0, 0};
    bitmapWidth = 0;
    bitmapHeight = 0;
    imageLoaded = false;
    guardState = kGuardNotShown;
    for (PanelPoint& point : guardPoints) {
        point = {0, 0};
    }
    guardRect = {0, 0, 0, 0};
    guardToggle = false;
    outline = false;
    outlineRect = {0, 0, 0, 0};
    sourceIdent[0] = '\0';
    headerIdent[0] = '\0';
    lastPointer = {0, 0};
    firstFailedFile[0] = '\0';
    firstFailedReason[0] = '\0';
    failed = false;
}

void CBaseCockpitControl::RegisterRevision()
{
    AddRevision(sourceIdent);
    AddRevision(headerIdent);
    g_revisions.Register();
}

void CBaseCockpitControl::SetPosition(int32_t atX, int32_t atY)
{
    x = atX;
    y = atY;
    screenPosition.SetPosition(atX, atY);
}

bool CBaseCockpitControl::Initialise(const ControlSetup& setup)
{
    SetPosition(setup.x, setup.y);
    imageLoaded = false;
    for (int32_t slot = 0; slot < kImageSlots; ++slot) {
        const char* path = setup.imagePaths[slot];
        if (path[0] == '\0') {
            loaded[slot] = false;
            continue;
        }
        // The setup's path may fill its array: copy it terminated before it is used.
        char terminated[kImagePathSize];
        SafeCopy(terminated, path, kImagePathSize);
        loaded[slot] = LoadImageSlot(slots[slot], terminated);
        imageLoaded = imageLoaded || loaded[slot];
    }
    if (!imageLoaded) {
        return false;
    }
    kind = setup.kind;
    twoImage = setup.twoImage != 0;
    switch (kind) {
    case ControlKind::Switch:
        return IsSwitchValid(setup.switchPositions);
    case ControlKind::Button:
        return IsButtonValid();
    case ControlKind::Knob:
        return IsKnobValid();
    case ControlKind::RotaryKnob:
        return IsRotaryKnobValid();
    case ControlKind::Light:
        return IsLightValid();
    case ControlKind::Lever:
        return IsLeverValid();
    case ControlKind::Cover:
        return IsCoverValid();
    default:
        // The unset kind, the guard (which loads its own images) and unknown kinds.
        SetError("CBaseCockpitControl::Initialise", "Unknown control kind");
        return false;
    }
}

bool CBaseCockpitControl::LoadImageSlot(ImageSlot& slot, const char* path)
{
    char reason[sizeof(firstFailedReason)];
    if (!slot.Load(path, reason, sizeof(reason))) {
        // Named as the file opened: '/' for the ini file's backslashes, the case found on disk.
        char opened[kImagePathSize];
        if (!plat::ResolvePath(path, opened, sizeof(opened))) {
            SafeCopy(opened, path, sizeof(opened));
        }
        SetError(kLoadFunction, opened, reason);
        if (!failed) {
            SafeCopy(firstFailedFile, opened, sizeof(firstFailedFile));
            SafeCopy(firstFailedReason, reason, sizeof(firstFailedReason));
            failed = true;
        }
        return false;
    }
    bitmapWidth = slot.GetWidth();
    bitmapHeight = slot.GetHeight();
    rect = {x, y, AddPixels(x, bitmapWidth), AddPixels(y, bitmapHeight)};
    return true;
}

bool CBaseCockpitControl::IsSwitchValid(int32_t positions)
{
    bool valid = false;
    switch (positions) {
    case 1:
    case 3:
    case 5:
    case 6:
        valid = loaded[0] && loaded[1] && loaded[2];
        break;
    case 2:
    case 4:
        valid = loaded[0] && loaded[1];
        break;
    default:
        break;
    }
    if (!valid) {
        if (failed) {
            SetError("CBaseCockpitControl::IsSwitchValid \n", firstFailedFile, firstFailedReason);
        } else {
            SetErrorText("CBaseCockpitControl::IsSwitchValid ... Invalid switch");
        }
    }
    return valid;
}

bool CBaseCockpitControl::IsButtonValid()
{
    const int32_t needed = twoImage ? 4 : kImageSlots;
    for (int32_t slot = 0; slot < needed; ++slot) {
        if (!loaded[slot]) {
            SetError("CBaseCockpitControl::Initialise ... No image was loaded from file :", firstFailedFile,
                     firstFailedReason);
            return false;
        }
    }
    return true;
}

bool CBaseCockpitControl::IsCoverValid()
{
    SetErrorText("CBaseCockpitControl::IsCoverValid ... No image was loaded ");
    return loaded[0] && loaded[1];
}

bool CBaseCockpitControl::IsKnobValid()
{
    SetErrorText(kNoImageText);
    return !failed;
}

bool CBaseCockpitControl::IsRotaryKnobValid()
{
    SetErrorText(kNoImageText);
    return true;
}

bool CBaseCockpitControl::IsLightValid()
{
    SetErrorText(kNoImageText);
    return imageLoaded;
}

bool CBaseCockpitControl::IsLeverValid()
{
    SetErrorText(kNoImageText);
    return !loaded[7];
}

void CBaseCockpitControl::SetScale(double value)
{
    scale = Limit(0.1, value, 5.0);
}

int32_t CBaseCockpitControl::Scale(int32_t value) const
{
    return plat::SaturateToInt(value * scale);
}

void CBaseCockpitControl::GetSize(PanelRect& out) const
{
    out = {0, 0, SubtractPixels(rect.right, rect.left), SubtractPixels(rect.bottom, rect.top)};
}

void CBaseCockpitControl::GetRect(PanelRect& out) const
{
    out = rect;
}

void CBaseCockpitControl::GetLocalPointer(PanelPoint& out, const CockpitMouseEvent*)
{
    screenPosition.GetPointer(lastPointer);
    screenPosition.GetLocalPointer(out);
    if (g_pointerWatch != nullptr) {
        g_pointerWatch->PointerRead(*this, out);
    }
}

void CBaseCockpitControl::SetPointerWatch(ControlPointerWatch* watch)
{
    g_pointerWatch = watch;
}

bool CBaseCockpitControl::IsInside(int32_t px, int32_t py) const
{
    return IsStrictlyInside(rect, px, py);
}

bool CBaseCockpitControl::IsInsideLocal(int32_t px, int32_t py, int32_t) const
{
    PanelRect size;
    GetSize(size);
    return IsStrictlyInside(size, px, py);
}

void CBaseCockpitControl::SelectImage(bool second)
{
    imageIndex = second ? 1 : 0;
}

void CBaseCockpitControl::SetOutline(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    outlineRect = {left, top, right, bottom};
    outline = true;
}

// A drawing aid: after 500 calls the control shows its second image.
void CBaseCockpitControl::CountFrames(int32_t, int32_t)
{
    if (callCounter < INT32_MAX) {
        ++callCounter;
    }
    imageIndex = callCounter > 500 ? 1 : 0;
}

bool CBaseCockpitControl::IsSlotLoaded(int32_t slot) const
{
    return IsSlotNumber(slot) && loaded[slot];
}

const ImageSlot& CBaseCockpitControl::GetSlot(int32_t slot) const
{
    return slots[IsSlotNumber(slot) ? slot : 0];
}

void CBaseCockpitControl::SetSlotLoaded(int32_t slot, bool isLoaded)
{
    if (IsSlotNumber(slot)) {
        loaded[slot] = isLoaded;
        imageLoaded = imageLoaded || isLoaded;
    }
}

bool CBaseCockpitControl::HandleGuardClick(const CockpitMouseEvent* event, bool& armed, const PanelRect& hit,
                                           bool edgesIncluded)
{
    if (event == nullptr) {
        return false;
    }
    const int32_t code = MouseCode(*event);
    if (code == kMouseReleased) {
        armed = true;
        return false;
    }
    if (code != kMouseRightDown) {
        return false;
    }
    PanelPoint local;
    GetLocalPointer(local, event);
    const bool onGuard = edgesIncluded ? IsInsideOrOnEdge(hit, local.x, local.y) : IsStrictlyInside(hit, local.x, local.y);
    if (!onGuard || !armed) {
        return false;
    }
    guardState = guardState == kGuardClosed ? kGuardOpen : kGuardClosed;
    armed = false;
    return true;
}

// ---- drawing -------------------------------------------------------------------------------

// The kind draws are called directly, not virtually: an override of DrawSwitch, DrawKnob or
// DrawButton changes only explicit virtual calls of it (a button's DrawButton runs Draw).
void CBaseCockpitControl::Draw(plat::Dc& dc)
{
    switch (kind) {
    case ControlKind::Switch:
        CBaseCockpitControl::DrawSwitch(dc);
        break;
    case ControlKind::Button:
        CBaseCockpitControl::DrawButton(dc);
        break;
    case ControlKind::Knob:
        CBaseCockpitControl::DrawKnob(dc);
        break;
    case ControlKind::Light:
        DrawLight(dc);
        break;
    case ControlKind::Lever:
        DrawLever(dc);
        break;
    case ControlKind::Guard:
        DrawGuard(dc);
        break;
    case ControlKind::Cover:
        DrawCover(dc);
        break;
    default:
        break;
    }
}

void CBaseCockpitControl::DrawSwitch(plat::Dc& dc)
{
    if (imageIndex >= 0 && imageIndex <= 2) {
        DrawSlot(dc, imageIndex);
    }
    if (outline) {
        dc.Rectangle(Grown({lastPointer.x, lastPointer.y, lastPointer.x, lastPointer.y}, 4));
    }
}

void CBaseCockpitControl::DrawButton(plat::Dc& dc)
{
    if (imageIndex < 0 || imageIndex > 7 || (twoImage && imageIndex > 3)) {
        return;
    }
    DrawSlot(dc, imageIndex);
    if (outline) {
        dc.Rectangle(Grown(rect, 4));
    }
}

void CBaseCockpitControl::DrawKnob(plat::Dc& dc)
{
    if (IsSlotNumber(imageIndex)) {
        DrawSlot(dc, imageIndex);
    }
    if (outline) {
        dc.Rectangle(outlineRect);
    }
}

void CBaseCockpitControl::DrawLever(plat::Dc& dc)
{
    CBaseCockpitControl::DrawKnob(dc);
}

void CBaseCockpitControl::DrawLight(plat::Dc& dc)
{
    DrawSlot(dc, imageIndex == 0 ? 0 : 1);
}

void CBaseCockpitControl::DrawCover(plat::Dc& dc)
{
    DrawSlot(dc, imageIndex == 1 ? 1 : 0);
}

// Closed: the six frame pieces. Open: the open piece at point 7 on the first draw after a closed
// draw, at point 6 on later ones.
void CBaseCockpitControl::DrawGuard(plat::Dc& dc)
{
    if (guardState == kGuardNotShown) {
        return;
    }
    if (guardState == kGuardClosed) {
        static constexpr int32_t kClosedSlotAtPoint[6] = {2, 3, 0, 1, 4, 5};
        for (int32_t point = 0; point < 6; ++point) {
            DrawSlotAt(dc, kClosedSlotAtPoint[point], guardPoints[point].x, guardPoints[point].y);
        }
        guardToggle = true;
        return;
    }
    if (guardToggle) {
        DrawSlotAt(dc, 7, guardPoints[7].x, guardPoints[7].y);
        guardToggle = false;
    } else {
        DrawSlotAt(dc, 6, guardPoints[6].x, guardPoints[6].y);
    }
}

void CBaseCockpitControl::DrawSlotAt(plat::Dc& dc, int32_t slot, int32_t atX, int32_t atY) const
{
    if (IsSlotLoaded(slot)) {
        slots[slot].Draw(dc, atX, atY);
    }
}
