#pragma once
// The flap and slat position indication of the A330 engine/warning display: a wing outline
// between two slanted tracks, the slat symbol running down the left track and the flap symbol down
// the right one, white dots at the fixed positions, blue symbols at the selected positions while
// the surfaces travel, the configuration text and the "S"/"F" letters with their lock and relief
// legends. A lock shown in one frame turns the surface amber, and removes its blue symbol, in the
// next.
#include "app/BaseDisplayItem.h"
#include "ecam/items/EngineGaugeRecords.h"

#include <cstdint>

class FlapSlatDisplay : public BaseDisplayItem {
public:
    FlapSlatDisplay();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void Draw(const FlapSlatRecord& record);

    // The track percentage of an angle: 100 x (a / 32)^4, not clamped (32 degrees at 100 %).
    static double FlapPercent(double angle);
    static double SlatPercent(double angle) { return FlapPercent(angle); }
    // The track points: percentage 0 at the root, 100 at the lower end, beyond it on the same line.
    plat::Point SlatTrackPoint(double percent) const;
    plat::Point FlapTrackPoint(double percent) const;

    // The symbols and the lines from the roots at a percentage; the end moves off the track from
    // 5 %, the symbol beyond 5 %.
    void DrawSlatSymbol(double percent, plat::Colour colour);
    void DrawFlapSymbol(double percent, plat::Colour colour);
    void DrawSlatLine(double percent, plat::Colour colour);
    void DrawFlapLine(double percent, plat::Colour colour);

    plat::Point GetSlatRoot() const { return SlatRoot; }
    plat::Point GetSlatLower() const { return SlatLower; }
    plat::Point GetFlapRoot() const { return FlapRoot; }
    plat::Point GetFlapLower() const { return FlapLower; }
    plat::Point GetSlatCorner() const { return SlatCorner; }
    plat::Point GetFlapCorner() const { return FlapCorner; }
    int32_t GetSymbolDepth() const { return Depth; }
    bool IsFlapUnlocked() const { return FlapUnlocked; }
    bool IsSlatUnlocked() const { return SlatUnlocked; }

private:
    struct Track {
        plat::Point Root;
        int32_t Dx = 0; // root minus lower end, pixels
        int32_t Dy = 0; // lower end minus root
    };

    static plat::Point PointOn(const Track& track, double percent);
    void Stroke(plat::Point from, plat::Point to, plat::Colour colour);
    void DrawWing(plat::Colour colour);
    void DrawDots();
    void DrawConfiguration();
    void SlatText(bool drawn);
    void FlapText(bool drawn);
    void DrawLegend(plat::Point at, const char* text, plat::Colour colour, bool drawn);

    FlapSlatRecord Current{};
    plat::Point ConfigPoint;
    plat::Point FlapPoint;
    plat::Point SlatPoint;
    int32_t FontId = 0; // never assigned: font 0, which selects font 213
    int32_t Depth = 0;
    plat::Point SlatTransit;
    plat::Point FlapTransit;
    int32_t SlatDotX[2] = {};
    int32_t FlapDotX[2] = {};
    int32_t DotY[2] = {};
    plat::Point SlatLower;
    plat::Point SlatRoot;
    plat::Point FlapLower;
    plat::Point FlapRoot;
    Track SlatTrack;
    Track FlapTrack;
    plat::Point SlatCorner;
    plat::Point FlapCorner;
    plat::Point SlatReference;
    plat::Point FlapReference;
    plat::Colour FlapColour = 0;
    plat::Colour SlatColour = 0;
    bool FirstDraw = true;
    // Set at construction so that the first frame draws no amber symbols.
    bool FlapUnlocked = true;
    bool SlatUnlocked = true;
};
