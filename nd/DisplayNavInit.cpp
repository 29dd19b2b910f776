#include "nd/DisplayNav.h"

#include "nd/NdPageSteps.h"

void DisplayNav::Initialise(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Map.SetSharedRecord(context.SharedRecord);
    Map.SetTerrainRecord(context.Terrain);
    Map.Initialise(context);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    Rose.SetPlacement(NdPageSteps::PagePlacement(context, 100, 100, 0, 0));
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetCentreY();
    RoseRadius = Rose.GetRosePixelRadius();
}
