#include "ecam/items/SdCross.h"

void SdCross::SetUpPositions()
{
    plat::Point top;
    plat::Point bottom;
    plat::Point left;
    plat::Point right;
    GetTopCentre(top);
    GetBottomCentre(bottom);
    GetLeftCentre(left);
    GetRightCentre(right);
    Vertical = LineRecord{top.x, top.y, bottom.x, bottom.y};
    Horizontal = LineRecord{left.x, left.y, right.x, right.y};
}

void SdCross::Draw()
{
    if (Surface == nullptr) {
        return;
    }
    DrawRedOutline();
    Surface->DrawLine(&Vertical, ThinLineWidth, EcamRed);
    Surface->DrawLine(&Horizontal, ThinLineWidth, EcamRed);
}
