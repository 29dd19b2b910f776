/*
 * Shows a cover as one of two pictures and swaps them when a click changes the guard state.
 * Initialise loads both and leaves the cover closed; after that HandleMouse keeps the selected
 * picture in step with guardState.
 */
#include "panels/GuardedCover.h"

namespace {
const char* const kGuardedCoverSourceIdent = "%Z% QX-P-0001-03-2109 GuardedCover.h $Revision: 1.1 $";
const char* const kGuardedCoverHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-02-1200 GuardedCover.h $Revision: 1.1 $";
} // namespace

GuardedCover::GuardedCover() : GuardedCover(kGuardedCoverSourceIdent, kGuardedCoverHeaderIdent) {}

GuardedCover::GuardedCover(const char* sourceIdentification, const char* headerIdentification)
    : CBaseCockpitControl(sourceIdentification, headerIdentification), armed(false)
{
}

bool GuardedCover::Initialise(const ControlDefinition& definition)
{
    ControlSetup setup = MakeControlSetup(ControlKind::Cover);
    BuildImagePath(setup.imagePaths[0], definition.folder, "\\", definition.imageSet, "\\Up.bmp");
    BuildImagePath(setup.imagePaths[1], definition.folder, "\\", definition.imageSet, "\\Down.bmp");
    setup.twoImage = 1;
    TakePlacement(definition, setup);
    const bool result = CBaseCockpitControl::Initialise(setup);
    // True selects the closed picture, as in HandleMouse. This and the state below are set even
    // when loading failed, so the two agree.
    SelectImage(true);
    guardState = kGuardClosed;
    return result;
}

void GuardedCover::HandleMouse(const CockpitMouseEvent* event)
{
    PanelRect size;
    GetSize(size);
    // The picture is selected anew only when the click handler returns true.
    if (HandleGuardClick(event, armed, size, false)) {
        SelectImage(guardState == kGuardClosed);
    }
}

void GuardedCover::Draw(plat::Dc& dc)
{
    CBaseCockpitControl::Draw(dc);
}
