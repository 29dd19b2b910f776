#pragma once
// The standby attitude indicator: an attitude indicator in its sphere's standby form with a fixed
// black aircraft symbol and the red flag mark.
#include "app/BaseDisplay.h"
#include "app/StandbyHead.h"
#include "pfd/Adi.h"

#include <cstdint>

class StndbyAtt : public StandbyHead {
public:
    StndbyAtt();
    ~StndbyAtt() override;

    void Initialise(const SideDisplayContext* context) override;
    // Pitch clamped to -15..32 and roll to -70..70; nothing while inhibited or before Initialise.
    void Draw(const StandbyDataBlock* block) override;
    // The unit's strings, then the attitude indicator's.
    void RegisterRevision();
    void SetInhibited(bool inhibited) { Inhibited = inhibited; }

    // The attitude indicator at 19 % of the page, 10 % in from the area's corner.
    void PlaceAdi(const SideDisplayContext& context);

    const Adi& GetAdi() const { return Indicator; }
    plat::Rect GetSquare() const { return Square; }
    plat::Point GetCentre() const { return plat::Point{Cx, Cy}; }

private:
    bool Inhibited = false;
    bool Initialised = false;
    Adi Indicator;
    plat::Rect Square{};
    int32_t Cx = 0;
    int32_t Cy = 0;
    plat::Point Symbol[6]{};
    LineRecord FlagMark{};
};
