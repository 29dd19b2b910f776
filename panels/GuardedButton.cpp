/*
 * Places the pieces of a guard around a push button, loads their pictures and lets the mouse open
 * and close it. InitialiseGuard derives the points and rectangles from the geometry, so a new
 * geometry takes effect only at the next InitialiseGuard. The Update with lamps works the guard
 * first and then hands its state to the inner button, which gets mouse events only after the
 * two-definition Initialise.
 */
#include "panels/GuardedButton.h"

#include <cstring>

namespace {
const char* const kSourceIdent = "%Z% QX-P-0001-03-2109 GuardedButton.h $Revision: 1.2 $";
const char* const kHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-02-1200 GuardedButton.h $Revision: 1.1 $";

constexpr GuardGeometry kDefaultGeometry = {{0, 0, 32, 0, -1, -2, 2, 33, 18, 2, 0, 17, 0, 0, 0, 0}, {1, 1}};

const char* const kGuardFiles[kImageSlots] = {
    "\\top.bmp", "\\bottom.bmp", "\\left.bmp", "\\right.bmp",
    "\\vertical.bmp", "\\horizontal.bmp", "\\opentop.bmp", "\\openbot.bmp",
};
// Pieces are loaded left, right, top, bottom, vertical, horizontal, opentop, openbot.
constexpr int32_t kLoadOrder[kImageSlots] = {2, 3, 0, 1, 4, 5, 6, 7};
} // namespace

GuardedButton::GuardedButton() : GuardedButton(kSourceIdent, kHeaderIdent) {}

GuardedButton::GuardedButton(const char* sourceIdentification, const char* headerIdentification)
    : CBaseCockpitControl(sourceIdentification, headerIdentification),
      geometry(kDefaultGeometry),
      hitRect{0, 0, 0, 0},
      armed(false),
      id(0),
      buttonInitialised(false)
{
    memset(guardPaths, 0, sizeof(guardPaths));
    // guardState and kind are inherited, so they are assigned here and not in the initialiser
    // list.
    guardState = kGuardClosed;
    kind = ControlKind::Guard;
}

void GuardedButton::SetGeometry(const GuardGeometry& newGeometry)
{
    geometry = newGeometry;
}

void GuardedButton::SetDefaultGeometry()
{
    geometry = kDefaultGeometry;
}

bool GuardedButton::InitialiseGuard(const ControlDefinition& definition)
{
    // Cleared so that initialising the guard alone leaves the inner button without events; the
    // two-definition Initialise sets it again afterwards.
    buttonInitialised = false;
    const PanelPoint corner = TakePlacement(definition);
    x = corner.x;
    y = corner.y;

    const int32_t* d = geometry.offsets;
    // With the default geometry and a corner of (100, 200), point 0 is (100, 200), point 1 (132,
    // 200), point 2 (99, 198) and point 3 (102, 233).
    guardPoints[0] = {AddPixels(x, d[0]), AddPixels(y, d[1])};
    guardPoints[1] = {AddPixels(x, d[2]), AddPixels(y, d[3])};
    guardPoints[2] = {AddPixels(x, d[4]), AddPixels(y, d[5])};
    guardPoints[3] = {AddPixels(x, d[6]), AddPixels(y, d[7])};
    guardPoints[4] = {AddPixels(x, d[8]), AddPixels(y, d[9])};
    guardPoints[5] = {SubtractPixels(x, d[10]), AddPixels(y, d[11])};
    guardPoints[6] = {AddPixels(guardPoints[2].x, d[12]), AddPixels(guardPoints[2].y, d[13])};
    guardPoints[7] = {AddPixels(guardPoints[6].x, d[14]), AddPixels(guardPoints[6].y, d[15])};

    // The left and right edges come from points 0 and 1, the top and bottom from points 2 and 3.
    // The example gives 100, 198, 132, 233 and a hitRect of 0, 0, 32, 35.
    guardRect = {guardPoints[0].x, guardPoints[2].y, guardPoints[1].x, guardPoints[3].y};
    hitRect = {0, 0, SubtractPixels(guardPoints[1].x, guardPoints[0].x),
               SubtractPixels(guardPoints[3].y, guardPoints[2].y)};

    // Each piece's loaded flag follows its real load, so a missing piece is skipped when drawn.
    for (const int32_t slot : kLoadOrder) {
        BuildImagePath(guardPaths[slot], definition.folder, "\\", definition.imageSet, kGuardFiles[slot]);
        SetSlotLoaded(slot, guardPaths[slot][0] != '\0' && LoadImageSlot(slots[slot], guardPaths[slot]));
    }
    // The position moves to the top-left corner of guardRect, the point hitRect is measured from.
    SetPosition(guardPoints[0].x, guardPoints[2].y);
    id = definition.id;
    return true;
}

bool GuardedButton::Initialise(const ControlDefinition (&guardThenButton)[2])
{
    const bool guard = InitialiseGuard(guardThenButton[0]);
    const bool inner = button.Initialise(guardThenButton[1]);
    // Must follow InitialiseGuard, which clears the flag.
    buttonInitialised = true;
    return guard && inner;
}

void GuardedButton::GetHitRect(PanelRect& out) const
{
    out = guardRect;
}

void GuardedButton::HandleGuardMouse(const CockpitMouseEvent* event)
{
    HandleGuardClick(event, armed, hitRect, true);
}

void GuardedButton::Update(const CockpitMouseEvent* event, bool topLamp, bool bottomLamp, bool lampTest)
{
    if (event == nullptr) {
        button.Update(nullptr, topLamp, bottomLamp, lampTest);
        return;
    }
    HandleGuardMouse(event);
    if (buttonInitialised) {
        // Read after the guard has handled the event, so the button already follows a guard opened
        // or closed by this same event.
        button.SetDisabled(IsGuardClosed());
        button.Update(event, topLamp, bottomLamp, lampTest);
    }
}

void GuardedButton::SetButtonState(bool pressed)
{
    if (buttonInitialised) {
        button.SetState(pressed);
    }
}

void GuardedButton::Draw(plat::Dc& dc)
{
    // The button goes first so that the guard pieces lie over it.
    button.DrawButton(dc);
    DrawGuard(dc);
}
