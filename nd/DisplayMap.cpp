#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"

DisplayMap::DisplayMap() = default;

DisplayMap::~DisplayMap() = default;

void DisplayMap::SetClipBox(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int32_t margin = static_cast<int32_t>((static_cast<int64_t>(right) - left) * 5 / 100);
    ClipBox = plat::Rect{left + margin, top + margin, right - margin, bottom - margin};
}

bool DisplayMap::IsPointInClipBox(int32_t x, int32_t y) const
{
    if (ClipSwitch == 0) {
        return true;
    }
    return x >= ClipBox.left && x <= ClipBox.right && y >= ClipBox.top && y <= ClipBox.bottom;
}

bool DisplayMap::IsLineInClipBox(const LineRecord& line) const
{
    return IsPointInClipBox(line.X1, line.Y1) && IsPointInClipBox(line.X2, line.Y2);
}
