#include "nd/DisplayArch.h"

#include "nd/NdPageSteps.h"

void DisplayArch::Initialise(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Map.SetSharedRecord(context.SharedRecord);
    Map.SetTerrainRecord(context.Terrain);
    Map.Initialise(context);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    Rose.SetArcMode();
    Rose.SetPlacement(NdPageSteps::PagePlacement(context, 100, 100, 0, 0));
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetYAt90Percent();
    RoseRadius = Rose.Get75PercentHeight();
    Map.SetArcMode();
}
