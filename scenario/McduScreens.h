#pragma once
// A full MCDU screen for the screen's golden picture and benchmark: the title, six large and six
// small rows of 24 cells with the colour codes 4 to 28 taking turns (code 0 is magenta too, but a
// cell whose attribute is 0 is empty), both fonts in the large rows, every symbol character among
// them, the scroll arrows and an amber message.
#include "base/record/McduRecords.h"

void WriteFullMcduScreen(McduScreenBlock& screen);
