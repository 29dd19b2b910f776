#pragma once
// The slat and flap position indicator of the A320-family engine/warning display: a grey wing root,
// the slat symbol moving down-left and the flap symbol down-right along curved tracks, white
// detent squares, blue target symbols while the surfaces travel, the track drawn behind each
// symbol, the titles "S", "FLAP" and "F", and the configuration or lock text. Percent of travel
// maps to the track and symbol angles through four tables (A320Lfi.cpp).
#include "app/BaseDisplayItem.h"
#include "ecam/a320/A320FlapRecord.h"

#include <cstdint>
#include <memory>

class Table;

class A320Flap : public BaseDisplayItem {
public:
    static constexpr int kDetents = 4;

    A320Flap();
    ~A320Flap() override;

    using BaseDisplayItem::Draw;
    void RegisterRevision() override;
    // Type 11: flap full scale 25 degrees with detents 10, 14, 21, 25; any other type the default
    // 40 degrees with 10, 15, 20, 40. The slat scale is the same for both. Before placement.
    void SetScaleForAircraft(int32_t type);
    void SetUpPositions() override;
    void Update(const A320FlapRecord& record);

    // Percent of travel to degrees; the table ends hold outside the axis (A320Lfi.cpp).
    double FlapSymbolAngle(double percent);
    double FlapTrackAngle(double percent);
    double SlatSymbolAngle(double percent);
    double SlatTrackAngle(double percent);
    double FlapPercent(double angle) const { return angle / FlapFullScale * 100.0; }
    double SlatPercent(double angle) const { return angle / SlatFullScale * 100.0; }

    plat::Point GetFlapPivot() const { return FlapPivot; }
    plat::Point GetSlatPivot() const { return SlatPivot; }
    int32_t GetRadius() const { return FlapRadius; }
    int32_t GetSymbolSize() const { return SymbolSize; }
    double GetFlapDetent(int index) const { return FlapDetents[Detent(index)]; }
    double GetSlatDetent(int index) const { return SlatDetents[Detent(index)]; }
    const plat::Rect& GetFlapSquare(int index) const { return FlapSquares[Detent(index)]; }
    const plat::Rect& GetSlatSquare(int index) const { return SlatSquares[Detent(index)]; }
    // The track point of a flap (or slat) percentage.
    plat::Point FlapTrackPoint(double percent);
    plat::Point SlatTrackPoint(double percent);
    double GetPreviousFlapAngle() const { return PreviousFlapAngle; }
    double GetPreviousSlatAngle() const { return PreviousSlatAngle; }

private:
    struct Symbol {
        plat::Point Track;
        plat::Point P1;
        plat::Point P2;
    };
    // The track segments between the retracted symbol and the detent squares' corners.
    struct Segment {
        plat::Point From;
        plat::Point To;
    };
    static int Detent(int index) { return index < 0 ? 0 : (index >= kDetents ? kDetents - 1 : index); }
    void CreateTables();
    void SetDefaultScale();
    static plat::Point TrackPoint(plat::Point pivot, int32_t radius, double degrees);
    // The symbol at the track angle, its edges at the symbol angle and that angle + spread.
    Symbol SymbolAt(plat::Point pivot, int32_t radius, double track, double symbol, double spread);
    Symbol FlapSymbolAt(double angle);
    Symbol SlatSymbolAt(double angle);
    void DrawSymbol(const Symbol& symbol, plat::Colour colour);
    void DrawWingRoot();
    void DrawDetents();
    void DrawTracks(plat::Colour flapColour, plat::Colour slatColour);
    void DrawTrack(const Segment* segments, int passed, plat::Point retracted, plat::Point tip, plat::Colour colour);
    void DrawTexts(const A320FlapRecord& record);
    void DrawLine(plat::Point from, plat::Point to, plat::Colour colour);
    // The tip's y for the passed-square test: above the first square at 5 degrees or less.
    static int32_t TipY(const Symbol& symbol, double angle, const plat::Rect& firstSquare);

    double FlapFullScale = 40.0;
    double SlatFullScale = 27.0;
    plat::Point SlatPivot;
    plat::Point FlapPivot;
    int32_t FlapRadius = 0;
    int32_t SlatRadius = 0;
    int32_t SymbolSize = 0;
    double FlapDetents[kDetents] = {};
    double SlatDetents[kDetents] = {};
    Symbol FlapRetracted{};
    Symbol SlatRetracted{};
    plat::Point FlapTip;
    plat::Point SlatTip;
    int32_t FlapTipY = 0;
    int32_t SlatTipY = 0;
    plat::Rect FlapSquares[kDetents];
    plat::Rect SlatSquares[kDetents];
    Segment FlapSegments[3]{};
    Segment SlatSegments[2]{};
    plat::Point FlapTitle;
    plat::Point ConfigPoint;
    plat::Point SlatLetter;
    plat::Point FlapLetter;
    double PreviousFlapAngle = 0.0;
    double PreviousSlatAngle = 0.0;
    std::unique_ptr<Table> FlapSymbolTable;
    std::unique_ptr<Table> FlapTrackTable;
    std::unique_ptr<Table> SlatSymbolTable;
    std::unique_ptr<Table> SlatTrackTable;
};
