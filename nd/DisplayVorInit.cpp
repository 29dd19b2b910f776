#include "nd/DisplayVor.h"

void DisplayVor::Initialise(const SideDisplayContext& context)
{
    InitialiseRose(context);
}
