#pragma once
// The edge-centre points of a placed item as values, for the pages' derived anchors.
#include "app/BaseDisplayItem.h"

inline plat::Point TopCentreOf(const BaseDisplayItem& item)
{
    plat::Point p;
    item.GetTopCentre(p);
    return p;
}

inline plat::Point BottomCentreOf(const BaseDisplayItem& item)
{
    plat::Point p;
    item.GetBottomCentre(p);
    return p;
}

inline plat::Point LeftCentreOf(const BaseDisplayItem& item)
{
    plat::Point p;
    item.GetLeftCentre(p);
    return p;
}

inline plat::Point RightCentreOf(const BaseDisplayItem& item)
{
    plat::Point p;
    item.GetRightCentre(p);
    return p;
}
