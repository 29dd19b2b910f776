#include "nd/DisplayArch.h"

void DisplayArch::Initialise(const SideDisplayContext& context)
{
    Base.Initialise(context);
    Map.SetSharedMemory(context.SharedMemory);
    Map.SetTerrainRecord(context.Terrain);
    Map.Initialise(context);
    Map.SetClipBox(context.Left, context.Top, context.Right, context.Bottom);
    Surface = context.Surface;
    SharedMemory = context.SharedMemory;
    Rose.SetArcMode();
    ItemPlacement place;
    place.WidthPercent = 100;
    place.HeightPercent = 100;
    place.Scale = context.Scale;
    place.OriginX = context.Left;
    place.OriginY = context.Top;
    place.Surface = context.Surface;
    Rose.SetPlacement(place);
    CentreX = Rose.GetCentreX();
    CentreY = Rose.GetYAt90Percent();
    RoseRadius = Rose.Get75PercentHeight();
    Map.SetArcMode();
}
