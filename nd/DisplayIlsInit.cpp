#include "nd/DisplayIls.h"

#include "nd/NdPageSteps.h"

void DisplayIls::Initialise(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Surface = context.Surface;
    SharedMemory = context.SharedMemory;
    NdPageSteps::PlaceRoseItems(context, Deviation, Rose, Station);
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetCentreY();
    RoseRadius = Rose.GetRosePixelRadius();
    GlideSlope.SetScale(-0.8, 0.8, 4);
    ItemPlacement scale = NdPageSteps::PagePlacement(context, 5, 70, 95, 15);
    scale.Option2 = 1;
    GlideSlope.SetPlacement(scale);
    Map.SetSharedMemory(context.SharedMemory);
    Map.Initialise(context);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
}
