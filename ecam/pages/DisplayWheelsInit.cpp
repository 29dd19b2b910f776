#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayWheels.h"
#include "ecam/pages/PagePlacement.h"

void DisplayWheels::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
    SpoilerRow.SetNumberOfSpoilers(kSpoilers);
    SpoilerRow.SetPlacement(PagePlacement::Of(context, 90, 15, 6.5, 7));
    PlaceWheels(context);
    PlaceGears(context);
    PlaceDoors(context);
    PlaceTexts(context);
}

void DisplayWheels::PlaceWheels(const DisplayContext& context)
{
    const double kColumns[4] = {8, 32, 58, 82};
    for (int n = 0; n < kMainWheels; ++n) {
        Wheels[n].SetPlacement(PagePlacement::Of(context, 10, 15, kColumns[n % 4], n < 4 ? 55 : 71));
        Wheels[n].SetWheelNumber(n + 1);
    }
    Wheels[kMainWheels].SetPlacement(PagePlacement::Of(context, 10, 15, 36.5, 24));
    Wheels[kMainWheels + 1].SetPlacement(PagePlacement::Of(context, 10, 15, 53.5, 24));
    Wheels[kMainWheels].SetWheelNumber(-1);
    Wheels[kMainWheels + 1].SetWheelNumber(-1);
    const double kUnitsAt[kUnits][2] = {{22, 56}, {72, 56}, {22, 72}, {72, 72}, {47, 24}};
    for (int u = 0; u < kUnits; ++u) {
        Units[u].SetPlacement(PagePlacement::Of(context, 6, 13, kUnitsAt[u][0], kUnitsAt[u][1]));
    }
}

// The alternate shape is set after placement, so the gear items keep their normal geometry.
void DisplayWheels::PlaceGears(const DisplayContext& context)
{
    const double kGearAt[kGears][2] = {{42, 24}, {51, 24}, {17, 45}, {26, 45}, {67, 45}, {76, 45}};
    for (int g = 0; g < kGears; ++g) {
        Gears[g].SetPlacement(PagePlacement::Of(context, 7, 7, kGearAt[g][0], kGearAt[g][1]));
        Gears[g].SetSide(g % 2);
    }
    Gears[0].SetAlternateShape();
    Gears[1].SetAlternateShape();
}

// The doors take their sides and shapes before placement, which reads them.
void DisplayWheels::PlaceDoors(const DisplayContext& context)
{
    const struct {
        double width, x, y;
        bool alternate;
    } kDoorSetUps[kDoors] = {
        {8, 42.0 - 8.0 / 3.0, 21, true},
        {8, (51.0 + 7.0) - 8.0 + 8.0 / 3.0, 21, true},
        {25, 17.0 - 25.0 / 10.0, 42, false},
        {25, (76.0 + 7.0) - 25.0 + 25.0 / 10.0, 42, false},
    };
    for (int d = 0; d < kDoors; ++d) {
        Doors[d].SetSide(d % 2);
        if (kDoorSetUps[d].alternate) {
            Doors[d].SetAlternateShape();
        }
        Doors[d].SetPlacement(PagePlacement::Of(context, kDoorSetUps[d].width, 2, kDoorSetUps[d].x, kDoorSetUps[d].y));
    }
}

void DisplayWheels::PlaceTexts(const DisplayContext& context)
{
    const struct {
        const char* text;
        double x, y;
    } kTextSetUps[kTexts] = {
        {"NORM BRK", 50, 60}, {"NW STRG", 75, 25},      {"ANTI SKID", 50, 65},
        {"AUTO BRAKE", 50, 70}, {"XXXXX", 50, 75}, {"L/G CTL", 25, 25},
    };
    for (int t = 0; t < kTexts; ++t) {
        Texts[t].SetPlacement(PagePlacement::Of(context, 10, 5, kTextSetUps[t].x, kTextSetUps[t].y));
        Texts[t].SetText(kTextSetUps[t].text, 160);
    }
}
