#pragma once
// The bus-bar name of the ELEC pages: a short text on a dark grey bar, green when the bus is
// powered, amber when not, or an amber "XX" when its data are failed. It is never placed through
// the base's placement: its set-up stores the text's top-left corner, and the edge points follow
// the text so that diagram lines attach to it.
#include "app/BaseDisplayItem.h"

#include <cstdint>

class BaseDisplay;

// Set-up names are char[32] fields and need no terminator.
constexpr int32_t kElexBusSetUpName = 32;

struct ElexBusPercent {
    char Name[kElexBusSetUpName] = {};
    double X = 0.0; // percent of the 800-unit page
    double Y = 0.0;
    uint8_t Centred = 0; // X is the centre of the text
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    BaseDisplay* Surface = nullptr;
};

struct ElexBusPixels {
    char Name[kElexBusSetUpName] = {};
    int32_t CentreX = 0;
    int32_t Y = 0;
    BaseDisplay* Surface = nullptr;
};

class ElexBus : public BaseDisplayItem {
public:
    static constexpr int32_t kNameSize = 30;
    static constexpr int32_t kFont = 213;

    ElexBus();
    using BaseDisplayItem::Draw;

    // A centred name is centred by the width of the whole set-up name; at most 29 characters are
    // kept.
    void InitialiseByPercent(const ElexBusPercent& setUp);
    void InitialiseCentred(const ElexBusPixels& setUp);
    void Draw(bool powered);
    void DrawWithFailure(bool powered, bool failed);
    void DrawInColour(plat::Colour colour);
    // A placement aid: a red line from the top-centre point 20 pixels up.
    void DrawTopMarker();

    void GetTopCentre(plat::Point& out) const override;
    void GetBottomCentre(plat::Point& out) const override;
    void GetLeftCentre(plat::Point& out) const override;
    void GetRightCentre(plat::Point& out) const override;

    const char* GetName() const { return Name; }
    plat::Point GetTextPoint() const { return TextPoint; }

private:
    int32_t NameWidth() const;
    int32_t NameHeight() const;
    void DrawTextIn(const char* text, plat::Colour colour);

    char Name[kNameSize];
    plat::Point TextPoint;
};
