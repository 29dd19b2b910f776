#pragma once
// The anchor points of the texts the E/WD engine block draws itself, in pixels, computed once at
// initialisation from the 800-unit page.
#include "platform/Dc.h"

struct EwdTextPoints {
    plat::Point N1LimitText;
    plat::Point N1LimitValue;
    plat::Point N1Percent;
    plat::Point N1FlexValue;
    plat::Point N1FlexUnits;
    plat::Point EprLimitText;
    plat::Point EprLimitValue;
    plat::Point EprPercent;
    plat::Point EprFlexValue;
    plat::Point EprFlexUnits;
    plat::Rect N1ModeFrame;
    plat::Rect N1ModeBlank;
    plat::Point N1ModeText;
    plat::Point FobLabel;
    plat::Point FobValue;
    plat::Point FobUnits;
    plat::Point Idle;
    plat::Point AlphaFloor;
};
