#pragma once
// Where each cockpit panel lies in the cockpit picture (pixels, both edges of a rectangle
// included), by panel index. The cockpit manager hit-tests and draws by this table; the asset
// generator outlines and names the panels in the generated picture. Entries 1, 16 and 26 have no
// panel. Every control a panel places lies inside its own entry, clear of the entries before it
// in index order (which win a click where two overlap): the EFIS/DMC entries are as wide and as
// tall as their controls, and the flap lever's entry starts below the TCAS panel's.
#include <cstdint>

struct PanelLayoutSpec {
    int32_t index;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    const char* name; // empty for an entry without a panel
};

inline constexpr int kPanelCount = 51;

inline constexpr PanelLayoutSpec kPanelLayout[kPanelCount] = {
    {0, 898, 500, 669, 210, "ELECTRICAL"},
    {1, 0, 0, 200, 300, ""},
    {2, 1484, 1889, 272, 520, "LANDING GEAR"},
    {3, 1079, 2711, 450, 160, "ECAM CONTROL"},
    {4, 641, 1594, 330, 203, "EFIS CONTROL CAPT"},
    {5, 1536, 1594, 330, 203, "EFIS CONTROL F/O"},
    {6, 898, 1077, 669, 170, "LIGHT SWITCHES"},
    {7, 613, 65, 285, 342, "ADIRU"},
    {8, 765, 2584, 314, 500, "MCDU CAPT"},
    {9, 1528, 2586, 315, 500, "MCDU F/O"},
    {10, 1133, 3780, 313, 100, "PARKING BRAKE"},
    {11, 1079, 3377, 450, 320, "ENGINE START"},
    {12, 898, 370, 669, 110, "FUEL"},
    {13, 898, 712, 669, 225, "AIR CONDITIONING"},
    {14, 898, 229, 669, 140, "HYDRAULICS"},
    {15, 898, 97, 669, 134, "FIRE"},
    {16, 613, 250, 285, 156, ""},
    {17, 613, 405, 285, 95, "FLT CTL LEFT"},
    {18, 1079, 2587, 450, 130, "EFIS SWITCHING"},
    {19, 1449, 3596, 340, 313, "FLAPS"},
    {20, 976, 1595, 560, 200, "FCU"},
    {21, 0, 1610, 639, 200, "GLARESHIELD CAPT"},
    {22, 1875, 1597, 850, 200, "GLARESHIELD F/O"},
    {23, 806, 2190, 290, 380, "DATA SCREEN"},
    {24, 809, 3577, 300, 328, "SPEED BRAKE"},
    {25, 813, 1794, 270, 420, "CLOCK"},
    {26, 613, 497, 285, 110, ""},
    {27, 1200, 2920, 210, 460, "THRUST LEVERS"},
    {28, 613, 580, 285, 120, "EMER ELEC PWR"},
    {29, 1567, 920, 285, 70, "VENTILATION"},
    {30, 1567, 832, 287, 87, "CARGO SMOKE"},
    {31, 1080, 2860, 431, 513, "PITCH TRIM"},
    {32, 1567, 990, 292, 90, "MAN ENG START"},
    {33, 1567, 563, 287, 100, "FLT CTL RIGHT"},
    {34, 1567, 663, 292, 170, "CARGO HEAT"},
    {35, 613, 870, 285, 110, "OXYGEN"},
    {36, 1133, 3694, 313, 80, "RUDDER TRIM"},
    {37, 765, 3075, 310, 160, "RMP CAPT"},
    {38, 1533, 3075, 310, 160, "RMP F/O"},
    {39, 1564, 0, 310, 160, "RMP 3"},
    {40, 765, 3228, 310, 175, "ACP CAPT"},
    {41, 1533, 3228, 310, 175, "ACP F/O"},
    {42, 1562, 153, 310, 175, "ACP 3"},
    {43, 0, 2205, 250, 330, "EFIS/DMC CAPT"},
    {44, 2320, 2200, 250, 120, "EFIS/DMC F/O"},
    {45, 613, 700, 285, 95, "GPWS"},
    {46, 613, 975, 285, 80, "CALLS"},
    {47, 613, 508, 285, 85, "EVACUATION"},
    {48, 613, 800, 285, 76, "RECORDER"},
    {49, 898, 950, 669, 130, "ANTI ICE"},
    {50, 1530, 3465, 310, 130, "TCAS"},
};
