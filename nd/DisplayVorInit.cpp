#include "nd/DisplayVor.h"

#include "nd/NdPageSteps.h"

void DisplayVor::Initialise(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Surface = context.Surface;
    SharedMemory = context.SharedMemory;
    NdPageSteps::PlaceRoseItems(context, Deviation, Rose, Station);
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetCentreY();
    RoseRadius = Rose.GetRosePixelRadius();
    Map.SetSharedMemory(context.SharedMemory);
    Map.Initialise(context);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
}
