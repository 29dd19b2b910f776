#include "ecam/items/AirframeCond.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% AirframeCond QX-P-0001-03 AirframeCond.cpp $Revision: 1.1 $",
    "%Z% AirframeCond QX-P-0001-03 AirframeCond.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("AirframeCond", kRevisions);

struct Percent {
    double X;
    double Y;
};
struct ValuePlace {
    double X;
    double Y;
    bool Centred;
};
struct ZoneLayout {
    int32_t Zones;
    Percent Top[2];
    Percent Bottom[2];
    int32_t SeparatorCount;
    Percent Separators[AirframeCond::kMaxSeparators][2];
    const char* Names[AirframeCond::kMaxZones];
    Percent Legends[AirframeCond::kMaxZones];
    ValuePlace Values[AirframeCond::kMaxZones];
};

// The tail follows the end of the top and bottom lines.
const ZoneLayout kFourZones{4,
                            {{17, 8}, {95, 8}},
                            {{8, 90}, {95, 90}},
                            3,
                            {{{22, 8}, {22, 90}}, {{35, 65}, {35, 90}}, {{72, 65}, {72, 90}}},
                            {"CKPT", "FWD", "MID", "AFT"},
                            {{10, 25}, {25, 25}, {50, 25}, {80, 25}},
                            {{10, 45, false}, {23.5, 45, false}, {0, 45, true}, {75, 45, false}}};
const ZoneLayout kThreeZones{3,
                             {{20, 8}, {85, 8}},
                             {{8, 90}, {85, 90}},
                             2,
                             {{{30, 8}, {30, 90}}, {{60, 30}, {60, 90}}, {}},
                             {"CKPT", "FWD", "AFT", nullptr},
                             {{10, 40}, {40, 40}, {70, 40}, {}},
                             {{18, 40, false}, {48, 40, false}, {78, 40, false}, {}}};
constexpr ZoneTailCut kTailCut{2, 30, 5};

plat::Point At(const BaseDisplayItem& item, Percent p)
{
    plat::Point out;
    item.ItemPercentToPoint(p.X, p.Y, out);
    return out;
}

void SetUpZoneSet(const BaseDisplayItem& item, AirframeCond::ZoneSet& set, const ZoneLayout& layout)
{
    set.Zones = layout.Zones;
    set.TopFrom = At(item, layout.Top[0]);
    set.TopTo = At(item, layout.Top[1]);
    set.BottomFrom = At(item, layout.Bottom[0]);
    set.BottomTo = At(item, layout.Bottom[1]);
    set.SeparatorCount = layout.SeparatorCount;
    for (int i = 0; i < layout.SeparatorCount; ++i) {
        set.Separators[i][0] = At(item, layout.Separators[i][0]);
        set.Separators[i][1] = At(item, layout.Separators[i][1]);
    }
    set.Tail = MakeZoneTail(item, set.TopTo, set.BottomTo, kTailCut);
    set.Nose = MakeZoneNoseArc(item, At(item, Percent{9, 40}), At(item, Percent{9, 90}));
    // The cockpit roof: the upper left part of an ellipse, the rest cut away by two fills.
    const plat::Point e = At(item, Percent{8, 9});
    const int32_t x15 = At(item, Percent{15, 45}).x;
    const int32_t right = e.x + item.ScaleValue(150) + item.ScaleValue(5);
    const int32_t bottom = e.y + item.ScaleValue(100) + item.ScaleValue(5);
    set.Ellipse = plat::Rect{e.x, e.y, e.x + item.ScaleValue(150), e.y + item.ScaleValue(100)};
    set.EllipseFills[0] = plat::Rect{x15 + item.ScaleValue(5), e.y + item.ScaleValue(2), right, bottom};
    set.EllipseFills[1] = plat::Rect{x15 - item.ScaleValue(60), e.y + item.ScaleValue(49), right, bottom};
    for (int i = 0; i < layout.Zones; ++i) {
        PlacePart(set.Legends[i], item, 5, 5, layout.Legends[i].X, layout.Legends[i].Y);
        set.Legends[i].SetText(layout.Names[i], SdTextStyle{1, 0, 0, 0});
        const ValuePlace& v = layout.Values[i];
        PlacePart(set.Values[i], item, 10, 10, v.X, v.Y, v.Centred);
    }
}
} // namespace

AirframeCond::AirframeCond() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void AirframeCond::SetUpPositions()
{
    CalculateRectangle(Box);
    SetUpZoneSet(*this, Four, kFourZones);
    SetUpZoneSet(*this, Three, kThreeZones);
}

void AirframeCond::DrawSet(ZoneSet& set, const float* temperatures)
{
    DrawZoneLine(*this, set.TopFrom, set.TopTo);
    DrawZoneLine(*this, set.BottomFrom, set.BottomTo);
    DrawZoneTail(*this, set.Tail);
    DrawZoneNoseArc(*this, set.Nose);
    Surface->DrawEllipse(&set.Ellipse, ThinLineWidth, EcamWhite);
    Surface->FillRectangle(&set.EllipseFills[0], EcamBlack);
    Surface->FillRectangle(&set.EllipseFills[1], EcamBlack);
    for (int i = 0; i < set.SeparatorCount; ++i) {
        DrawZoneLine(*this, set.Separators[i][0], set.Separators[i][1]);
    }
    for (int i = 0; i < set.Zones; ++i) {
        set.Legends[i].Draw(EcamWhite);
    }
    for (int i = 0; i < set.Zones; ++i) {
        set.Values[i].DrawNormalValue(temperatures[i]);
    }
}

void AirframeCond::Draw(const float* temperatures)
{
    if (Surface != nullptr && temperatures != nullptr) {
        DrawSet(Four, temperatures);
    }
}

void AirframeCond::DrawThreeZones(float cockpit, float forward, float aft)
{
    const float temperatures[] = {cockpit, forward, aft};
    if (Surface != nullptr) {
        DrawSet(Three, temperatures);
    }
}
