#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayFltCtls.h"
#include "ecam/pages/PagePlacement.h"

namespace {
// x, y, width, height in page percent.
struct Box {
    double x, y, w, h;
};

constexpr double kLetterWidth = 6;
constexpr double kLetterHeight = 3;
// The letter boxes, in LetterBox order.
constexpr struct {
    double x, y;
} kLetterPlaces[DisplayFltCtls::kLetterBoxes] = {
    {47, 2},  {60, 45}, {47, 65},                     // speed brake, pitch trim, rudder
    {7, 46},  {18, 46}, {75, 46}, {86, 46},           // A330 ailerons
    {20, 70}, {76, 70},                               // A330 elevators
    {6, 40},  {87, 40}, {18, 65}, {79, 65},           // A320 ailerons and elevators
};
constexpr int kFirstA320Letters = DisplayFltCtls::A320LeftAileron;

constexpr Box kScaleBoxes[DisplayFltCtls::kScales] = {{12, 28, 4, 22}, {80, 28, 4, 22}, {25, 55, 4, 22}, {70, 55, 4, 22}};

constexpr struct {
    Box box;
    const char* text;
} kLegendTexts[DisplayFltCtls::kLegends] = {
    {{5, 33, 5, 4}, "AIL"},
    {{86, 33, 5, 4}, "AIL"},
    {{15, 60, 9, 4}, "ELEV"},
    {{76, 60, 9, 4}, "ELEV"},
    {{50.0 - 15.0 / 2.0 - 0.5, 20, 15, 4}, "SPD BRK"},
    {{35, 45, 25, 4}, "PITCH TRIM"},
};

constexpr double kComputerWidth = 15;
constexpr double kComputerHeight = 5;
// In Computer order: PRIM 1-3 and SEC 1-2 of the A330, ELAC 1-2 and SEC 1-3 of the A320.
constexpr struct {
    double x, y;
} kComputerPlaces[DisplayFltCtls::kComputers] = {
    {20, 25}, {25, 26.5}, {30, 28}, {55, 25}, {60, 26.5}, {25, 25}, {30, 26.5}, {50, 25}, {55, 26.5}, {60, 28},
};

constexpr double kAnchorSize = 2;
constexpr struct {
    double x, y;
} kAnchorPlaces[DisplayFltCtls::kAnchors] = {
    {3, 22}, {92, 22}, {45, 15}, {48.5, 15}, {3, 13.5}, {92, 13.5}, {40, 4}, {55, 4},
};
// The A320 wing lines' offsets from the anchor points, in page units.
constexpr int32_t kLowerOuterAcross = 80;
constexpr int32_t kLowerOuterDown = 10;
constexpr int32_t kLowerLeftInnerBack = 60;
constexpr int32_t kLowerRightInnerOn = 70;
constexpr int32_t kLowerInnerDown = 20;
constexpr int32_t kUpperInnerOut = 5;
constexpr int32_t kDirectionDrop = 8;

constexpr SdTextStyle kLegendStyle{1, 0, 0, 0};
} // namespace

void DisplayFltCtls::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceA330Spoilers(context);
    PlaceScales(context);
    PlaceLetterBoxes(context, 0, kFirstA320Letters);
    PlaceWingLines(context);
    PlaceLegends(context);
    PlaceComputers(context, Prim1, Elac1);
    PlacePitchTrimValue(context);
    PlaceTailAndRudder(context);
    PlaceComputers(context, Elac1, kComputers);
    PlaceA320Spoilers(context);
    PlaceLetterBoxes(context, kFirstA320Letters, kLetterBoxes);
}

void DisplayFltCtls::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 5, 2, 0));
}

void DisplayFltCtls::PlaceA330Spoilers(const DisplayContext& context)
{
    A330SpoilerRow.SetPlacement(PagePlacement::Of(context, 90, 15, 5, 6));
}

void DisplayFltCtls::PlaceScales(const DisplayContext& context)
{
    for (int s = 0; s < kScales; ++s) {
        Scales[s].SetPlacement(PagePlacement::Of(context, kScaleBoxes[s].w, kScaleBoxes[s].h, kScaleBoxes[s].x, kScaleBoxes[s].y));
    }
    Scales[LeftElevator].HideScaleMarks();
}

void DisplayFltCtls::PlaceLetterBoxes(const DisplayContext& context, int first, int last)
{
    for (int b = first; b < last; ++b) {
        Letters[b].SetPlacement(PagePlacement::Of(context, kLetterWidth, kLetterHeight, kLetterPlaces[b].x, kLetterPlaces[b].y));
    }
}

void DisplayFltCtls::PlaceWingLines(const DisplayContext& context)
{
    for (int k = 0; k < kAnchors; ++k) {
        Anchors[k].SetPlacement(PagePlacement::Of(context, kAnchorSize, kAnchorSize, kAnchorPlaces[k].x, kAnchorPlaces[k].y));
    }
    TickLength = Anchors[0].GetPixelHeight();
    plat::Point lowerLeftOuter, lowerRightOuter, lowerLeftInner, lowerRightInner;
    plat::Point upperLeftOuter, upperRightOuter, upperLeftInner, upperRightInner;
    Anchors[0].GetLeftCentre(lowerLeftOuter);
    Anchors[1].GetRightCentre(lowerRightOuter);
    Anchors[2].GetRightCentre(lowerLeftInner);
    Anchors[3].GetLeftCentre(lowerRightInner);
    Anchors[4].GetLeftCentre(upperLeftOuter);
    Anchors[5].GetRightCentre(upperRightOuter);
    Anchors[6].GetBottomCentre(upperLeftInner);
    Anchors[7].GetBottomCentre(upperRightInner);
    const auto line = [](plat::Point from, plat::Point to) { return LineRecord{from.x, from.y, to.x, to.y}; };
    A330Wing[LowerLeft] = line(lowerLeftOuter, lowerLeftInner);
    A330Wing[LowerRight] = line(lowerRightOuter, lowerRightInner);
    A330Wing[UpperLeft] = line(upperLeftOuter, upperLeftInner);
    A330Wing[UpperRight] = line(upperRightOuter, upperRightInner);

    const SdText& units = Anchors[0];
    const auto u = [&units](int32_t n) { return units.ScaleValue(n); };
    A320Wing[LowerLeft] = LineRecord{lowerLeftOuter.x + u(kLowerOuterAcross), lowerLeftOuter.y + u(kLowerOuterDown),
                                     lowerLeftInner.x - u(kLowerLeftInnerBack), lowerLeftInner.y + u(kLowerInnerDown)};
    A320Wing[LowerRight] = LineRecord{lowerRightOuter.x - u(kLowerOuterAcross), lowerRightOuter.y + u(kLowerOuterDown),
                                      lowerRightInner.x + u(kLowerRightInnerOn), lowerRightInner.y + u(kLowerInnerDown)};
    A320Wing[UpperLeft] = LineRecord{upperLeftOuter.x, upperLeftOuter.y, upperLeftInner.x - u(kUpperInnerOut), upperLeftInner.y};
    A320Wing[UpperRight] =
        LineRecord{upperRightOuter.x, upperRightOuter.y, upperRightInner.x + u(kUpperInnerOut), upperRightInner.y};
}

void DisplayFltCtls::PlaceLegends(const DisplayContext& context)
{
    for (int l = 0; l < kLegends; ++l) {
        const Box& b = kLegendTexts[l].box;
        Legends[l].SetText(kLegendTexts[l].text, kLegendStyle);
        Legends[l].SetPlacement(PagePlacement::Of(context, b.w, b.h, b.x, b.y));
    }
    for (int k = 0; k < kLabelPoints; ++k) {
        Legends[k].GetTopCentre(LabelPoints[k]);
        LabelPoints[k].y -= Legends[k].GetPixelHeight();
    }
}

void DisplayFltCtls::PlaceComputers(const DisplayContext& context, int first, int last)
{
    for (int c = first; c < last; ++c) {
        Computers[c].SetPlacement(
            PagePlacement::Of(context, kComputerWidth, kComputerHeight, kComputerPlaces[c].x, kComputerPlaces[c].y));
    }
}

void DisplayFltCtls::PlacePitchTrimValue(const DisplayContext& context)
{
    PitchTrimValue.SetPlacement(PagePlacement::Of(context, 15, 5, 38, 51));
    PitchTrimValue.SetFormat(SdValueStyle{0, 1, 1, 0});
    const plat::Rect& r = PitchTrimValue.GetRect();
    DirectionPoint = plat::Point{r.right, r.top};
    DirectionDrop = PitchTrimValue.ScaleValue(kDirectionDrop);
}

void DisplayFltCtls::PlaceTailAndRudder(const DisplayContext& context)
{
    Tail.SetPlacement(PagePlacement::Of(context, 35, 8, 50.0 - 35.0 / 2.0, 54));
    Rudder.SetPlacement(PagePlacement::Of(context, 30, 13, 35, 71));
}

void DisplayFltCtls::PlaceA320Spoilers(const DisplayContext& context)
{
    A320SpoilerRow.SetNumberOfSpoilers(kA320Spoilers);
    A320SpoilerRow.ShowNumbers();
    A320SpoilerRow.SetPlacement(PagePlacement::Of(context, 90, 15, 5, 8));
}
