#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Press.h"
#include "ecam/pages/PagePlacement.h"

void A320_Press::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceDeltaP(context);
    PlaceCabinVs(context);
    PlaceCabinAltitude(context);
    Outline.SetA320Layout();
    PlacePressureOutline(context);
    // One valve, forward; its location label is never drawn here.
    OutflowValves[0].SetPlacement(PagePlacement::Of(context, 15, 15, 63, 60));
    OutflowValves[0].SetLocation(0);
    PlaceLandingElevation(context);
    PlacePacks(context);
}
