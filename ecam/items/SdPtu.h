#pragma once
// The power-transfer-unit symbol between two hydraulic columns: three triangles, their connecting
// lines, an arc and the legend "PTU".
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

class SdPtu : public BaseDisplayItem {
public:
    // The base's default identification ("--", item id -1).
    SdPtu() = default;
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // 1 green, idle; 2 green, transferring right; 3 green, transferring left; any other amber.
    void Draw(int32_t state);

    const LineRecord& GetLine(int index) const { return Lines[index]; }
    const plat::Rect& GetArcRect() const { return ArcRect; }
    const SystemTriangle& GetTriangle(int index) const { return Triangles[index]; }
    plat::Point GetTextPoint() const { return TextPoint; }

private:
    enum LineIndex { LineA, LineB, LineC, LineD, kLines };

    plat::Point TextPoint;
    SystemTriangle Triangles[3];
    LineRecord Lines[kLines];
    plat::Rect ArcRect;
    plat::Point ArcStart;
    plat::Point ArcEnd;
    plat::Rect Item;
};
