#include "nd/DisplayIls.h"

#include "nd/NdPageSteps.h"

void DisplayIls::Initialise(const SideDisplayContext& context)
{
    InitialiseRose(context);
    GlideSlope.SetScale(-0.8, 0.8, 4);
    ItemPlacement scale = NdPageSteps::PagePlacement(context, 5, 70, 95, 15);
    scale.Option2 = 1;
    GlideSlope.SetPlacement(scale);
}
