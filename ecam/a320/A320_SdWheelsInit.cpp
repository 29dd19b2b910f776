#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_SdWheels.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"

void A320_SdWheels::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 6, 3));
    PlaceGear(context);
    PlaceWheels(context);
    SpoilerRow.SetNumberOfSpoilers(kSpoilers);
    SpoilerRow.ShowNumbers();
    SpoilerRow.SetPlacement(PagePlacement::Of(context, 91, 15, 6.5, 70));
    UnitItems[0].SetPlacement(PagePlacement::Of(context, 6, 13, 17, 46));
    UnitItems[1].SetPlacement(PagePlacement::Of(context, 6, 13, 77, 46));
    PlaceTexts(context);
    SetUpArrows();
    FlashCounter = 0;
}

// The nose doors take their alternate shape before placement, which lays it out.
void A320_SdWheels::PlaceGear(const DisplayContext& context)
{
    const double kGearAt[kGears][2] = {{43, 8.6}, {47, 11.4}, {13, 28.6}, {17, 31.4}, {73, 28.6}, {77, 31.4}};
    for (int g = 0; g < kGears; ++g) {
        Gears[g].SetPlacement(PagePlacement::Of(context, 10, 7, kGearAt[g][0], kGearAt[g][1]));
    }
    const struct {
        double width, x, y;
    } kDoorAt[kDoors] = {{8, 36, 5}, {8, 56, 5}, {20, 16, 25}, {20, 64, 25}};
    for (int d = 0; d < kDoors; ++d) {
        Doors[d].SetSide(d % 2);
        if (d == NoseLeftDoor || d == NoseRightDoor) {
            Doors[d].SetAlternateShape();
        }
        Doors[d].SetPlacement(PagePlacement::Of(context, kDoorAt[d].width, 2, kDoorAt[d].x, kDoorAt[d].y));
    }
}

// Each main wheel has a second wheel item 3 % higher whose upper arc marks the hottest brake.
void A320_SdWheels::PlaceWheels(const DisplayContext& context)
{
    const double kWheelX[kBrakes] = {5, 25, 65, 85};
    for (int w = 0; w < kBrakes; ++w) {
        MainWheels[w].SetPlacement(PagePlacement::Of(context, 10, 15, kWheelX[w], 45));
        MainWheels[w].SetWheelNumber(w + 1);
        Arcs[w].SetPlacement(PagePlacement::Of(context, 10, 15, kWheelX[w], 42));
    }
    NoseWheels[0].SetPlacement(PagePlacement::Of(context, 10, 15, 35, 7));
    NoseWheels[1].SetPlacement(PagePlacement::Of(context, 10, 15, 55, 7));
}

void A320_SdWheels::PlaceTexts(const DisplayContext& context)
{
    const struct {
        double width, x, y;
        const char* text;
        int32_t font;
    } kTextAt[kTexts] = {
        {6, 50, 30, "STEERING", 213},  {6, 50, 35, "L/G CTL", 213},
        {6, 50, 40, "ANTI SKID", 213}, {6, 61, 40, "1", 213},
        {6, 50, 45, "NORM BRK", 213},  {0.8, 38, 45, "G", 160},
        {6, 50, 50, "ALTN BRK", 213},  {0.8, 38, 50, "Y", 160},
        {6, 50, 55, "ACCU PR", 160},   {6, 50, 55, "   ACCU ONLY", 160},
        {6, 50, 60, "AUTO BRK", 213},  {6, 50, 65, "MED", 213},
    };
    for (int t = 0; t < kTexts; ++t) {
        Texts[t].SetPlacement(PagePlacement::Of(context, kTextAt[t].width, 3, kTextAt[t].x, kTextAt[t].y));
        Texts[t].SetText(kTextAt[t].text, kTextAt[t].font);
    }
    SteeringLetter.SetPlacement(PagePlacement::Of(context, 6, 3, 35, 30));
    SteeringLetter.SetLetter('Y');
}

// The "ACCU PR" arrow runs down from the "Y" letter and right to the text; the "ACCU ONLY" arrow
// runs from inside that text's left end up to the "ALTN BRK" text.
void A320_SdWheels::SetUpArrows()
{
    const plat::Point y = BottomCentreOf(Texts[YLetter]);
    const int32_t r = LeftCentreOf(Texts[AccuPrText]).y;
    const plat::Point t{Texts[AccuPrText].GetTextLeft() - Units(5), r};
    AccuPrArrow[0] = LineRecord{y.x, y.y, y.x, r};
    AccuPrArrow[1] = LineRecord{y.x, r, t.x, r};
    AccuPrArrow[2] = LineRecord{t.x, t.y, t.x - Units(8), r - Units(5)};
    AccuPrArrow[3] = LineRecord{t.x, t.y, t.x - Units(8), r + Units(5)};
    const int32_t left = Texts[AccuOnlyText].GetTextLeft();
    const plat::Point u{left, BottomCentreOf(Texts[AltnBrkText]).y + Units(3)};
    AccuOnlyArrow[0] = LineRecord{left + Units(10), r, left, r};
    AccuOnlyArrow[1] = LineRecord{left, r, u.x, u.y};
    AccuOnlyArrow[2] = LineRecord{u.x, u.y, u.x - Units(5), u.y + Units(8)};
    AccuOnlyArrow[3] = LineRecord{u.x, u.y, u.x + Units(5), u.y + Units(8)};
}
