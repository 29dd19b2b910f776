/*
 * Moves a lever between up to eight positions by click zone or mouse wheel. Initialise keeps its
 * own copy of the definition, loads the pictures and then builds the zones, which need the picture
 * size. Zones and the pointer are compared in the same coordinates, picture pixels shifted by
 * reference, and the chosen position is held in imageIndex.
 */
#include "panels/Lever.h"

#include "platform/Saturate.h"

#include <cstring>

namespace {
const char* const kLeverSourceIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2108 Lever.cpp $Revision: 1.2 $";
const char* const kLeverHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2108 BaseDisplay.h $Revision: 1.2 $";

// A name shorter than this disables its position.
constexpr size_t kShortestName = 3;

// For example, 25 percent of a length of 80 is 20.
int32_t PercentOf(double percent, int32_t length)
{
    return plat::SaturateToInt(percent / 100.0 * length);
}
} // namespace

Lever::Lever()
    : CBaseCockpitControl(kLeverSourceIdent, kLeverHeaderIdent), reference{0, 0}, id(-1), zones{}, highestWithPicture(0)
{
    memset(&definition, 0, sizeof(definition));
}

bool Lever::Initialise(const LeverDefinition& newDefinition)
{
    // The copy lets the loop below disable entries without touching the caller's definition. The
    // folder is copied as a pointer only.
    definition = newDefinition;
    reference = {AddPixels(definition.originX, definition.xOffset), AddPixels(definition.originY, definition.yOffset)};
    ControlSetup setup = MakeControlSetup(ControlKind::Lever);
    for (int32_t position = 0; position < 8; ++position) {
        LeverPosition& entry = definition.positions[position];
        // Guarantees an end for strlen, even when the caller filled the whole array.
        entry.image[kImagePathSize - 1] = '\0';
        if (strlen(entry.image) < kShortestName) {
            entry.enabled = 0;
        }
        // An empty name gives the folder itself, which does not load and counts as a failed file.
        BuildImagePath(setup.imagePaths[position], definition.folder, "\\Levers\\", entry.image, "");
    }
    TakePlacement(definition, setup);
    if (!CBaseCockpitControl::Initialise(setup)) {
        return false;
    }
    screenPosition.SetOrigin(definition.originX, definition.originY);
    BuildZones();
    return true;
}

void Lever::BuildZones()
{
    const int32_t w = Width();
    const int32_t h = Height();
    highestWithPicture = 0;
    for (int32_t position = 0; position < 8; ++position) {
        const LeverPosition& entry = definition.positions[position];
        if (entry.enabled == 0) {
            // An empty rectangle has no strict inside, so no point can hit a disabled position.
            zones[position] = {0, 0, 0, 0};
            continue;
        }
        // With reference.x 50, a picture 80 wide and a left of 25 percent, the zone starts at 70.
        zones[position] = {AddPixels(reference.x, PercentOf(entry.left, w)),
                           AddPixels(reference.y, PercentOf(entry.top, h)),
                           AddPixels(reference.x, PercentOf(entry.right, w)),
                           AddPixels(reference.y, PercentOf(entry.bottom, h))};
        // Positions run upwards, so the last one stored is the highest; it stays 0 when no enabled
        // position has a picture.
        if (IsSlotLoaded(position)) {
            highestWithPicture = position;
        }
    }
}

void Lever::HandleMouse(const CockpitMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    PanelPoint local;
    GetLocalPointer(local, event);
    // The local pointer counts from the lever's corner; adding reference brings it into the
    // coordinates of the zones.
    const int32_t px = AddPixels(local.x, reference.x);
    const int32_t py = AddPixels(local.y, reference.y);
    const int32_t code = MouseCode(*event);
    if (IsInside(px, py) && (code == kMouseWheelTowards || code == kMouseWheelAway)) {
        // Wheel steps stay within the positions that have a picture.
        if (code == kMouseWheelTowards) {
            // With a highest of 4, a step from 4 stays at 4, and a step from 7, which SetPosition
            // can set, comes back to 4.
            imageIndex = imageIndex + 1 > highestWithPicture ? highestWithPicture : imageIndex + 1;
        } else {
            imageIndex = imageIndex > 0 ? imageIndex - 1 : 0;
        }
        return;
    }
    if (code != kMouseLeftDown) {
        return;
    }
    for (int32_t position = 0; position < 8; ++position) {
        // Where zones overlap, the lowest enabled position wins.
        if (definition.positions[position].enabled != 0 && IsInZone(position, px, py)) {
            imageIndex = position;
            return;
        }
    }
}

void Lever::SetPosition(int32_t position)
{
    if (position >= 0 && position < 8) {
        imageIndex = position;
    }
}

void Lever::GetZone(PanelRect& out, int32_t position) const
{
    if (position >= 0 && position < 8) {
        out = zones[position];
    }
}

bool Lever::IsInZone(int32_t position, int32_t px, int32_t py) const
{
    // Checked here because callers outside the class may pass any number.
    if (position < 0 || position >= 8) {
        return false;
    }
    return IsStrictlyInside(zones[position], px, py);
}
