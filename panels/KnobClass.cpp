/*
 * Turns clicks on the outer cells of a knob's picture into one of eight positions. Initialise
 * loads a picture for each enabled position and, if that succeeds, cuts the picture area into
 * zones. HandleMouse and SetPosition then write imageIndex, which is both the position and the
 * number of the picture shown, and both ignore positions that are not enabled.
 */
#include "panels/KnobClass.h"

#include "platform/Dc.h"

#include <cstring>

namespace {
const char* const kKnobClassSourceIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2104 KnobClass.cpp $Revision: 1.3 $";
const char* const kKnobClassHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2104 BaseDisplay.h $Revision: 1.3 $";

struct KnobPosition {
    const char* file;
    int32_t row;
    int32_t column;
};
// Indexed by position, clockwise from the top; row and column count from 0 at the top left. The
// centre cell (1, 1) has no position.
constexpr KnobPosition kPositions[8] = {
    {"\\Knob000.bmp", 0, 1}, {"\\Knob045.bmp", 0, 2}, {"\\Knob090.bmp", 1, 2}, {"\\Knob135.bmp", 2, 2},
    {"\\Knob180.bmp", 2, 1}, {"\\Knob225.bmp", 2, 0}, {"\\Knob270.bmp", 1, 0}, {"\\Knob315.bmp", 0, 0},
};
} // namespace

KnobClass::KnobClass()
    : CBaseCockpitControl(kKnobClassSourceIdent, kKnobClassHeaderIdent),
      verticalMargin(0),
      horizontalMargin(0),
      initialised(false),
      sizeRect{0, 0, 0, 0},
      zones{}
{
    memset(enabled, 0, sizeof(enabled));
}

bool KnobClass::IsEnabled(int32_t position) const
{
    return position >= 0 && position < 8 && enabled[position] != 0;
}

bool KnobClass::InitialiseWithMargins(const KnobDefinition& definition)
{
    // The margins are stored first because BuildZones, run inside Initialise, reads them. A plain
    // Initialise keeps the margins already held.
    verticalMargin = definition.verticalMargin;
    horizontalMargin = definition.horizontalMargin;
    return Initialise(definition);
}

bool KnobClass::Initialise(const KnobDefinition& definition)
{
    // Copied before the loop because IsEnabled reads this member.
    memcpy(enabled, definition.enabled, sizeof(enabled));
    ControlSetup setup = MakeControlSetup(ControlKind::Knob);
    for (int32_t position = 0; position < 8; ++position) {
        if (IsEnabled(position)) {
            BuildImagePath(setup.imagePaths[position], definition.folder, "\\", definition.imageSet,
                           kPositions[position].file);
        }
    }
    TakePlacement(definition, setup);
    initialised = CBaseCockpitControl::Initialise(setup);
    // After a failed load the zones keep their former values.
    if (initialised) {
        GetSize(sizeRect);
        BuildZones();
    }
    return initialised;
}

void KnobClass::BuildZones()
{
    // Whole-number division drops the remainder: a width of 100 gives cells 33 wide, and the third
    // column ends at 99.
    const int32_t cellWidth = sizeRect.right / 3;
    const int32_t cellHeight = sizeRect.bottom / 3;
    for (int32_t position = 0; position < 8; ++position) {
        const KnobPosition& cell = kPositions[position];
        PanelRect& zone = zones[position];
        zone.left = cell.column * cellWidth;
        zone.top = cell.row * cellHeight;
        zone.right = zone.left + cellWidth;
        zone.bottom = zone.top + cellHeight;
        // Only edges on the rim of the grid move, so neighbouring cells do not overlap with
        // positive margins. In a 100 x 100 picture position 2 spans 66 to 99 across and 33 to 66
        // down; a horizontal margin of 10 moves its right edge to 109.
        if (cell.row == 0) {
            zone.top = SubtractPixels(zone.top, verticalMargin);
        }
        if (cell.row == 2) {
            zone.bottom = AddPixels(zone.bottom, verticalMargin);
        }
        if (cell.column == 2) {
            zone.right = AddPixels(zone.right, horizontalMargin);
        }
        if (cell.column == 0) {
            zone.left = SubtractPixels(zone.left, horizontalMargin);
        }
    }
}

void KnobClass::HandleMouse(const CockpitMouseEvent* event)
{
    if (event == nullptr || MouseCode(*event) == kMouseReleased) {
        return;
    }
    PanelPoint local;
    GetLocalPointer(local, event);
    for (int32_t position = 0; position < 8; ++position) {
        // The zones are relative to the knob, hence the local pointer. The test is strict, so a
        // point on an edge shared by two cells, such as x = 33 with cells 33 wide, selects
        // neither.
        if (IsEnabled(position) && IsInZone(zones[position], local.x, local.y)) {
            imageIndex = position;
            return;
        }
    }
}

void KnobClass::SetPosition(int32_t position)
{
    if (IsEnabled(position)) {
        imageIndex = position;
    }
}

void KnobClass::GetZone(PanelRect& out, int32_t position) const
{
    // For a number out of range the caller's rectangle stays as it was.
    if (position >= 0 && position < 8) {
        out = zones[position];
    }
}

bool KnobClass::IsInZone(const PanelRect& zone, int32_t px, int32_t py)
{
    return IsStrictlyInside(zone, px, py);
}

void KnobClass::DrawZone(plat::Dc& dc, int32_t position)
{
    if (position < 0 || position >= 8) {
        return;
    }
    // Zones are stored relative to the knob, so its position is added for drawing.
    dc.Rectangle(OffsetRect(zones[position], x, y));
}

void KnobClass::DrawEnabledZones(plat::Dc& dc)
{
    for (int32_t position = 0; position < 8; ++position) {
        if (IsEnabled(position)) {
            DrawZone(dc, position);
        }
    }
}

void KnobClass::DrawAllZones(plat::Dc& dc)
{
    for (int32_t position = 0; position < 8; ++position) {
        DrawZone(dc, position);
    }
}
