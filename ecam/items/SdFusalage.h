#pragma once
// The side view of the fuselage on the CRUISE pages with the zone temperatures: the A330 form with
// four zones and two values below the cabin floor, the A320 form with three zones. Two black lines
// just below the cabin floor break the separators that cross it.
#include "app/BaseDisplayItem.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SdText.h"
#include "ecam/items/ZoneOutlineParts.h"

#include <cstdint>

struct SdZoneValue {
    float Value = 0.0f;
    int32_t Status = 0;
};
static_assert(sizeof(SdZoneValue) == 8);

class SdFusalage : public BaseDisplayItem {
public:
    static constexpr int kValueCount = 7;

    SdFusalage();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // Six values: CKPT, FWD, MID, AFT, lower left, lower right. Nothing without them.
    void Draw(const SdZoneValue* values);
    // Reads the pairs at words 0-1, 2-3 and 6-7 (CKPT, FWD, AFT).
    void DrawA320(const SdZoneValue* values);

    struct Line {
        plat::Point From;
        plat::Point To;
    };
    const ZoneTail& GetA330Tail() const { return Tail330; }

private:
    struct Form;

    void DrawForm(const Form& form, const SdZoneValue* values);

    SdText Cockpit;
    SdText Forward;
    SdText Middle;
    SdText Aft;
    SdText AftA320;
    DisplaySdValue Values[kValueCount];
    plat::Rect Box;
    Line Lines330[7];  // top, floor, two lower floors, three separators
    Line Lines320[4];  // top, floor, two separators
    Line GapLines[2];
    ZoneTail Tail330;
    ZoneTail Tail320;
    ZoneNoseArc Nose;
};
