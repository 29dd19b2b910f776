#include "ecam/items/SdPtu.h"

namespace {
struct PtuState {
    int32_t Shapes[3];
    bool AllLines; // a and d as well as b and c
    plat::Colour Colour;
    plat::Colour TextColour;
};

constexpr PtuState kIdle{{SystemTriangle::OutlineLeft, SystemTriangle::OutlineLeft, SystemTriangle::OutlineRight},
                         false, EcamGreen, EcamWhite};
constexpr PtuState kRight{{SystemTriangle::FilledRight, SystemTriangle::FilledRight, SystemTriangle::FilledRight},
                          true, EcamGreen, EcamWhite};
constexpr PtuState kLeft{{SystemTriangle::FilledLeft, SystemTriangle::FilledLeft, SystemTriangle::FilledLeft}, true,
                         EcamGreen, EcamWhite};
constexpr PtuState kFault{{SystemTriangle::OutlineLeft, SystemTriangle::OutlineLeft, SystemTriangle::OutlineRight},
                          false, EcamAmber, EcamAmber};

constexpr double kTriangleX[3] = {19.0, 62.0, 84.0};
constexpr int32_t kSdPtuTextFont = 213;
} // namespace

void SdPtu::SetUpPositions()
{
    Item = Rect;
    const int32_t W = Item.right - Item.left;
    const int32_t half = W / 2;
    const int32_t step = W / 20;
    for (int i = 0; i < 3; ++i) {
        ItemAreaPlacement p;
        p.Area = Item;
        p.WidthPercent = 6;
        p.HeightPercent = 100;
        p.XPercent = kTriangleX[i];
        p.YPercent = 0;
        p.Scale = Scale;
        p.OriginX = Item.left;
        p.OriginY = Item.top;
        p.Surface = Surface;
        Triangles[i].SetPlacementInArea(p);
    }
    plat::Point firstLeft;
    plat::Point firstRight;
    plat::Point secondLeft;
    plat::Point thirdRight;
    Triangles[0].GetLeftCentre(firstLeft);
    Triangles[0].GetRightCentre(firstRight);
    Triangles[1].GetLeftCentre(secondLeft);
    Triangles[2].GetRightCentre(thirdRight);
    ArcRect = plat::Rect{Item.left + half - step, Item.top, Item.left + half + step, Item.bottom};
    const int32_t y0 = thirdRight.y;
    ArcStart = plat::Point{ArcRect.left, y0};
    ArcEnd = plat::Point{ArcRect.right, y0};
    Lines[LineA] = LineRecord{firstLeft.x, firstLeft.y, Item.left, firstLeft.y};
    Lines[LineB] = LineRecord{firstRight.x, firstRight.y, ArcRect.left, firstRight.y};
    Lines[LineC] = LineRecord{ArcRect.right, firstLeft.y, secondLeft.x, secondLeft.y};
    Lines[LineD] = LineRecord{thirdRight.x, thirdRight.y, Item.right, thirdRight.y};
    TextPoint = plat::Point{secondLeft.x + ScaleValue(50), y0 - ScaleValue(15)};
}

void SdPtu::Draw(int32_t state)
{
    if (Surface == nullptr) {
        return;
    }
    const PtuState* s = &kFault;
    switch (state) {
    case 1: s = &kIdle; break;
    case 2: s = &kRight; break;
    case 3: s = &kLeft; break;
    default: break;
    }
    for (int i = 0; i < 3; ++i) {
        Triangles[i].SetType(s->Shapes[i]);
        Triangles[i].Draw(s->Colour);
    }
    for (int i = LineA; i < kLines; ++i) {
        if (s->AllLines || i == LineB || i == LineC) {
            Surface->DrawLine(&Lines[i], ThinLineWidth, s->Colour);
        }
    }
    Surface->DrawArc(&ArcRect, &ArcStart, &ArcEnd, ThinLineWidth, s->Colour);
    Surface->DrawTextAt(TextPoint.x, TextPoint.y, "PTU", EcamBlack, s->TextColour, kSdPtuTextFont);
}
