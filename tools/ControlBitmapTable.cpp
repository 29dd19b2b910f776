/*
 * Expands a fixed table of control picture sets into the bitmap paths and pixel sizes they stand
 * for. Each row carries a kind, a name, a size, a variant and a text that only the glyph rows
 * fill; the kind decides how many files the row yields and how their paths are put together.
 * Callers fetch rows by index, then hand one to ListBitmapFiles, which fills the caller's array
 * through AddFile. FindBitmapFile uses the same expansion the other way round, from a path to a
 * size. The tables are constant, so no call depends on an earlier one.
 */
#include "tools/ControlBitmapTable.h"

#include <cstdio>
#include <cstring>

// Endings for the twelve pictures of a button set. Each starts with a backslash because AddFile
// joins its parts without adding a separator: Buttons\FaultOff plus \TopIn.bmp gives
// Buttons\FaultOff\TopIn.bmp. ListBitmapFiles keeps this order, so an entry's position here is
// also its position in the list it returns. In the first eight, an Out picture sits four places
// after its In partner; the last four are two In pictures followed by two Out pictures.
const char* const kButtonFiles[12] = {
    "\\TopIn.bmp", "\\BotIn.bmp", "\\BothIn.bmp", "\\NoneIn.bmp", "\\TopOut.bmp", "\\BotOut.bmp",
    "\\BothOut.bmp", "\\NoneOut.bmp", "\\OnIn.bmp", "\\OffIn.bmp", "\\OnOut.bmp", "\\OffOut.bmp",
};
// The order must match the columns of kGuardPieces, because ListBitmapFiles uses one index for
// both arrays. Swapping two names here without swapping their sizes there would give each of them
// the other's dimensions, for example a 3 x 34 left piece listed as 37 x 3.
const char* const kGuardFiles[8] = {
    "\\top.bmp", "\\bottom.bmp", "\\left.bmp", "\\right.bmp",
    "\\vertical.bmp", "\\horizontal.bmp", "\\opentop.bmp", "\\openbot.bmp",
};
// The number in each name rises by 45 from 000 to 315, so entry i carries the number i * 45: entry
// 3 is Knob135.bmp. The three digits are part of the file name, so a path must be written with
// Knob045, not Knob45.
const char* const kKnobFiles[8] = {
    "\\Knob000.bmp", "\\Knob045.bmp", "\\Knob090.bmp", "\\Knob135.bmp",
    "\\Knob180.bmp", "\\Knob225.bmp", "\\Knob270.bmp", "\\Knob315.bmp",
};

namespace {
// Sizes follow the tightest spacing of each set on its panels: the overhead push buttons stand
// 45 pixels apart at the closest and sit in a 34 x 34 guard frame, the ADIRS keys 26, the MCDU
// line keys 21 rows apart, the RMP keys 24, the readout cells fill 2 cells in 35 pixels; the
// FCU's two small HDG-TRK and V/S-FPA labels between its windows stand 30 apart.
const BitmapSet kSets[] = {
    {BitmapKind::Button, "Buttons\\FaultOff", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultAlign", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultOnBlue", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultOnR", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultMan", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultAltn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultDots", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultOvrd", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultOvrdW", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FaultRed", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DotsOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DotsOnBlue", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DotsOnGreen", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DotsOff", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DotsOffAmber", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DotsTrue", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SmokeOff", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SmokeDots", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SmokeDisch", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\OpenOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AvailOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\GreenAvail", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\HotOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EvacOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SysOnDots", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FireFault", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DecelOn", 34, 34, 0, nullptr},
    {BitmapKind::Button, "Buttons\\LndgGear", 40, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SpdBrk", 40, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FireButton", 106, 45, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Squib", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FireTestPb", 30, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\ResetButton", 30, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\CallBtn", 30, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\DuKnob", 40, 40, 0, nullptr},
    {BitmapKind::Button, "Buttons\\GpwsGs", 40, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\MasterWarn", 50, 50, 0, nullptr},
    {BitmapKind::Button, "Buttons\\MasterCaut", 50, 50, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SideStickA", 50, 50, 0, nullptr},
    {BitmapKind::Button, "Buttons\\SideStickB", 50, 50, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FcuButton", 24, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AutoP1", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AutoP2", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AutoT", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FcuLoc", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FcuApp", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FcuAlt", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\FcuExped", 44, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Cstr", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Wpt", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\VorD", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Ndb", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Aprt", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Fd", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Ls", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Vhf1", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Vhf2", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Vhf3", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Hf1", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Hf2", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Am", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpSel", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpNav", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpVor", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpIls", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpMls", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpAdf", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpBfo", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\RmpXfr", 32, 20, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AcpCall", 34, 40, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AcpMech", 34, 40, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AcpAtt", 34, 40, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AcpVolume", 34, 30, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamTo", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamEmer", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamEng", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamBleed", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamPress", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamElec", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamHyd", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamFuel", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamApu", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamCond", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamDoor", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamWheel", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamFctl", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamAll", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamClr", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamSts", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\EcamRcl", 40, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs0", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs1", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs2", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs3", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs4", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs5", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs6", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs7", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs8", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Adirs9", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AdirsEnt", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AdirsClr", 24, 22, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc0", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc1", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc2", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc3", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc4", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc5", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc6", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Atc7", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\AtcClr", 26, 28, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Lsk", 24, 18, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduDir", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduProg", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduPerf", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduInit", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduData", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduFPlan", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduRadNav", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduFuel", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduSec", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduBlank", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduMenu", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduAprt", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduLeft", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduUp", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduRight", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduDown", 36, 24, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduA", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduB", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduC", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduD", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduE", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduF", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduG", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduH", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduI", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduJ", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduK", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduL", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduM", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduN", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduO", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduP", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduQ", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduR", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduS", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduT", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduU", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduV", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduW", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduX", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduY", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduZ", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduMinus", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduPlus", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduOvfy", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduClr", 28, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu0", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu1", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu2", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu3", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu4", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu5", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu6", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu7", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu8", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\Mcdu9", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduPoint", 26, 26, 0, nullptr},
    {BitmapKind::Button, "Buttons\\McduSlash", 26, 26, 0, nullptr},
    {BitmapKind::Light, "Lights\\AdruOnBat", 40, 24, 0, nullptr},
    {BitmapKind::Light, "Lights\\CargoHeatAft", 110, 130, 0, nullptr},
    {BitmapKind::Light, "Lights\\CargoHeatFwd", 80, 130, 0, nullptr},
    {BitmapKind::Light, "Lights\\FuelMaskL", 70, 60, 0, nullptr},
    {BitmapKind::Light, "Lights\\FuelMaskR", 70, 60, 0, nullptr},
    {BitmapKind::Light, "Lights\\StndbyAtt", 60, 60, 0, nullptr},
    {BitmapKind::Light, "Lights\\AutoLand", 50, 30, 0, nullptr},
    {BitmapKind::Light, "Lights\\JoyStick", 50, 30, 0, nullptr},
    {BitmapKind::Light, "Lights\\UpDown", 40, 24, 0, nullptr},
    {BitmapKind::Light, "Lights\\BrkPrs", 28, 20, 0, nullptr},
    {BitmapKind::Light, "Lights\\BrkPrs2", 28, 20, 0, nullptr},
    {BitmapKind::Light, "Lights\\N1Mode", 40, 16, 0, nullptr},
    {BitmapKind::Light, "Lights\\Baro", 40, 10, 0, nullptr},
    {BitmapKind::Light, "Lights\\McduTopLeft", 20, 30, 0, nullptr},
    {BitmapKind::Light, "Lights\\McduBotLeft", 20, 30, 0, nullptr},
    {BitmapKind::Light, "Lights\\McduTopRight", 20, 30, 0, nullptr},
    {BitmapKind::Light, "Lights\\McduBotRight", 20, 30, 0, nullptr},
    {BitmapKind::Light, "Lights\\FcuSpd", 40, 12, 0, nullptr},
    {BitmapKind::Light, "Lights\\HdgTrk", 30, 12, 0, nullptr},
    {BitmapKind::Light, "Lights\\VsFpa", 30, 12, 0, nullptr},
    {BitmapKind::Light, "Lights\\FcuAlt", 40, 12, 0, nullptr},
    {BitmapKind::Light, "Lights\\FcuLat", 40, 12, 0, nullptr},
    {BitmapKind::Light, "Lights\\FcuDot", 10, 10, 0, nullptr},
    {BitmapKind::Light, "Lights\\MachPoint", 6, 6, 0, nullptr},
    {BitmapKind::Light, "Lights\\AtcLight", 28, 14, 0, nullptr},
    {BitmapKind::Light, "Lights\\AtcSys", 28, 14, 0, nullptr},
    {BitmapKind::Light, "Lights\\AtcOff", 28, 14, 0, nullptr},
    // The trim scales hold the pointers' whole travel (210 pixels A330, 340 A320). In the A320 fit
    // the left scale and pointer end before the left thrust lever and the right ones before the
    // right trim wheel, since neither panel redraws the other's pictures.
    {BitmapKind::Light, "Lights\\StabTrim", 24, 220, 0, nullptr},
    {BitmapKind::Light, "Lights\\A320StabTrim", 5, 350, 0, nullptr},
    {BitmapKind::Light, "Lights\\StabTrimIndL", 24, 8, 0, nullptr},
    {BitmapKind::Light, "Lights\\StabTrimIndR", 24, 8, 0, nullptr},
    {BitmapKind::Light, "Lights\\A320StabIndL", 4, 8, 0, nullptr},
    {BitmapKind::Light, "Lights\\A320StabIndR", 4, 8, 0, nullptr},
    {BitmapKind::Light, "Blanks\\Fcu", 480, 150, 0, nullptr},
    // Thrust lever pictures: the lever at its detent (variant: the handle's height in percent),
    // lit and unlit alike; under 100 wide, since the right lever stands 100 to the right.
    {BitmapKind::Light, "A320ThrL\\Rev", 90, 420, 97, nullptr},
    {BitmapKind::Light, "A320ThrL\\Idle", 90, 420, 90, nullptr},
    {BitmapKind::Light, "A320ThrL\\Cl", 90, 420, 67, nullptr},
    {BitmapKind::Light, "A320ThrL\\Mct", 90, 420, 38, nullptr},
    {BitmapKind::Light, "A320ThrL\\To", 90, 420, 14, nullptr},
    {BitmapKind::Light, "A320ThrR\\Rev", 90, 420, 97, nullptr},
    {BitmapKind::Light, "A320ThrR\\Idle", 90, 420, 90, nullptr},
    {BitmapKind::Light, "A320ThrR\\Cl", 90, 420, 67, nullptr},
    {BitmapKind::Light, "A320ThrR\\Mct", 90, 420, 38, nullptr},
    {BitmapKind::Light, "A320ThrR\\To", 90, 420, 14, nullptr},
    {BitmapKind::Cover, "Guards\\RedPlate", 40, 50, 0, nullptr},
    {BitmapKind::Cover, "Guards\\BlackPlate", 40, 50, 0, nullptr},
    {BitmapKind::Cover, "Guards\\EmerCancel", 40, 28, 0, nullptr},
    {BitmapKind::Cover, "Guards\\StbyNav", 36, 40, 0, nullptr},
    {BitmapKind::Cover, "Guards\\StbyNavOn", 36, 40, 0, nullptr},
    {BitmapKind::Guard, "Guards\\StandardBlack", 37, 38, kGuardStandard, nullptr},
    {BitmapKind::Guard, "Guards\\StandardRed", 37, 38, kGuardStandard, nullptr},
    {BitmapKind::Guard, "Guards\\FireGuard", 110, 69, kGuardFire, nullptr},
    {BitmapKind::Knob, "Knobs\\BlankKnob", 54, 54, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\BlankRoundKnob", 54, 54, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\PackLoHi", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\ColdHot", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\XBleed", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\LndElevKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\RangeKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\NavDisplayKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\A320NavDisplayKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\StarterKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\DmcSw", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\EcamSw", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\EfisDmcL", 60, 32, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\EfisDmcR", 60, 32, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\SwPanel", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\SwPanel2", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\FmKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\RudderKnob", 60, 60, 0, nullptr},
    {BitmapKind::Knob, "Knobs\\Tcas2", 32, 32, 0, nullptr}, // knob 3 of the TCAS panel ends at its place's bottom
    {BitmapKind::Knob, "Knobs\\Tcas1", 48, 48, 0, nullptr},
    {BitmapKind::RotaryKnob, "SpdKnobPull.bmp", 50, 50, 0, nullptr},
    {BitmapKind::RotaryKnob, "SpdKnobPush.bmp", 50, 50, 1, nullptr},
    {BitmapKind::RotaryKnob, "SpdKnob.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "HdgKnobPull.bmp", 50, 50, 0, nullptr},
    {BitmapKind::RotaryKnob, "HdgKnobPush.bmp", 50, 50, 1, nullptr},
    {BitmapKind::RotaryKnob, "HdgKnob.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "AltKnobPull.bmp", 50, 50, 0, nullptr},
    {BitmapKind::RotaryKnob, "AltKnobPush.bmp", 50, 50, 1, nullptr},
    {BitmapKind::RotaryKnob, "AltKnob.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "AltPush100.bmp", 50, 50, 1, nullptr},
    {BitmapKind::RotaryKnob, "AltKnob100.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "VsKnobPull.bmp", 50, 50, 0, nullptr},
    {BitmapKind::RotaryKnob, "VsKnobPush.bmp", 50, 50, 1, nullptr},
    {BitmapKind::RotaryKnob, "VsKnob.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "RmpKnob.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "BaroKnob.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "BaroKnobHg.bmp", 50, 50, 2, nullptr},
    {BitmapKind::RotaryKnob, "BaroKnobPull.bmp", 50, 50, 0, nullptr},
    {BitmapKind::RotaryKnob, "CageIn.bmp", 40, 40, 2, nullptr},
    {BitmapKind::RotaryKnob, "CageOut.bmp", 40, 40, 2, nullptr},
    {BitmapKind::Switch, "RoundSwUp.bmp", 30, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "RoundSwMid.bmp", 30, 60, kFaceMiddle, nullptr},
    {BitmapKind::Switch, "RoundSwDwn.bmp", 30, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "LightAOn.bmp", 30, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "LightAAuto.bmp", 30, 60, kFaceMiddle, nullptr},
    {BitmapKind::Switch, "LightAOff.bmp", 30, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "LightBUp.bmp", 30, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "LightBDn.bmp", 30, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "OnOffUp.bmp", 30, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "OnOffMid.bmp", 30, 60, kFaceMiddle, nullptr},
    {BitmapKind::Switch, "OnOffDn.bmp", 30, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "AsUp.bmp", 30, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "AsCenter.bmp", 30, 60, kFaceMiddle, nullptr},
    {BitmapKind::Switch, "AsDown.bmp", 30, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "EvacSwUp.bmp", 30, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "EvacSwDn.bmp", 30, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "EngStartSw1Up.bmp", 40, 80, kFaceUp, nullptr},
    {BitmapKind::Switch, "EngStartSw1Dn.bmp", 40, 80, kFaceDown, nullptr},
    {BitmapKind::Switch, "EngStartSw2Up.bmp", 40, 80, kFaceUp, nullptr},
    {BitmapKind::Switch, "EngStartSw2Dn.bmp", 40, 80, kFaceDown, nullptr},
    {BitmapKind::Switch, "GearHandleUp.bmp", 30, 100, kFaceUp, nullptr},
    {BitmapKind::Switch, "GearHandleDown.bmp", 30, 100, kFaceDown, nullptr},
    {BitmapKind::Switch, "PBkOff.bmp", 80, 60, kFaceUp, nullptr},
    {BitmapKind::Switch, "PBkOn.bmp", 80, 60, kFaceDown, nullptr},
    {BitmapKind::Switch, "LgExtendUp.bmp", 40, 40, kFaceUp, nullptr},
    {BitmapKind::Switch, "LgExtendDn.bmp", 40, 40, kFaceDown, nullptr},
    {BitmapKind::Switch, "SwitchAdf.bmp", 60, 30, kFaceLeft, nullptr},
    {BitmapKind::Switch, "SwitchNoVorAdf.bmp", 60, 30, kFaceCentre, nullptr},
    {BitmapKind::Switch, "SwitchVOR.bmp", 60, 30, kFaceRight, nullptr},
    {BitmapKind::Switch, "RmpOn.bmp", 30, 40, kFaceUp, nullptr},
    {BitmapKind::Switch, "RmpOff.bmp", 30, 40, kFaceDown, nullptr},
    {BitmapKind::Switch, "StabLeft.bmp", 40, 90, kFaceWheel, nullptr},
    {BitmapKind::Switch, "StabRight.bmp", 40, 90, kFaceWheel, nullptr},
    {BitmapKind::Switch, "A320StabL.bmp", 60, 150, kFaceWheel, nullptr},
    {BitmapKind::Switch, "A320StabR.bmp", 60, 150, kFaceWheel, nullptr},
    {BitmapKind::Lever, "FlapHandle\\FlapUp.bmp", 80, 200, 14, nullptr},
    {BitmapKind::Lever, "FlapHandle\\Flap1.bmp", 80, 200, 38, nullptr},
    {BitmapKind::Lever, "FlapHandle\\Flap2.bmp", 80, 200, 55, nullptr},
    {BitmapKind::Lever, "FlapHandle\\Flap3.bmp", 80, 200, 67, nullptr},
    {BitmapKind::Lever, "FlapHandle\\FlapFull.bmp", 80, 200, 87, nullptr},
    {BitmapKind::Lever, "SpdBrake\\Gnd.bmp", 80, 200, 7, nullptr},
    {BitmapKind::Lever, "SpdBrake\\Ret.bmp", 80, 200, 26, nullptr},
    {BitmapKind::Lever, "SpdBrake\\Qtr.bmp", 80, 200, 41, nullptr},
    {BitmapKind::Lever, "SpdBrake\\Half.bmp", 80, 200, 56, nullptr},
    {BitmapKind::Lever, "SpdBrake\\Tqrt.bmp", 80, 200, 70, nullptr},
    {BitmapKind::Lever, "SpdBrake\\Full.bmp", 80, 200, 88, nullptr},
    {BitmapKind::Glyph, "zero.bmp", 15, 24, 0, "0"},
    {BitmapKind::Glyph, "one.bmp", 15, 24, 0, "1"},
    {BitmapKind::Glyph, "two.bmp", 15, 24, 0, "2"},
    {BitmapKind::Glyph, "three.bmp", 15, 24, 0, "3"},
    {BitmapKind::Glyph, "four.bmp", 15, 24, 0, "4"},
    {BitmapKind::Glyph, "five.bmp", 15, 24, 0, "5"},
    {BitmapKind::Glyph, "six.bmp", 15, 24, 0, "6"},
    {BitmapKind::Glyph, "seven.bmp", 15, 24, 0, "7"},
    {BitmapKind::Glyph, "eight.bmp", 15, 24, 0, "8"},
    {BitmapKind::Glyph, "nine.bmp", 15, 24, 0, "9"},
    {BitmapKind::Glyph, "s.bmp", 15, 24, 0, "s"},
    {BitmapKind::Glyph, "t.bmp", 15, 24, 0, "t"},
    {BitmapKind::Glyph, "d.bmp", 15, 24, 0, "d"},
    {BitmapKind::Glyph, "dash.bmp", 15, 24, 0, "-"},
    {BitmapKind::Glyph, "blank.bmp", 15, 24, 0, " "},
    {BitmapKind::Glyph, "o.bmp", 15, 24, 0, "o"},
    {BitmapKind::Glyph, "plus.bmp", 15, 24, 0, "+"},
    {BitmapKind::Glyph, "point.bmp", 15, 24, 0, "."},
    {BitmapKind::Glyph, "Q1.bmp", 15, 24, 0, "Q1"},
    {BitmapKind::Glyph, "Q2.bmp", 15, 24, 0, "Q2"},
    {BitmapKind::Glyph, "Q3.bmp", 15, 24, 0, "Q3"},
    {BitmapKind::Glyph, "Q4.bmp", 15, 24, 0, "Q4"},
    {BitmapKind::Glyph, "u.bmp", 15, 24, 0, "u"},
    {BitmapKind::Glyph, "L.bmp", 15, 24, 0, "L"},
    {BitmapKind::Glyph, "R.bmp", 15, 24, 0, "R"},
    {BitmapKind::Glyph, "W.bmp", 15, 24, 0, "W"},
    {BitmapKind::Glyph, "N.bmp", 15, 24, 0, "N"},
    {BitmapKind::Glyph, "E.bmp", 15, 24, 0, "E"},
    {BitmapKind::Glyph, "H.bmp", 15, 24, 0, "H"},
    {BitmapKind::Glyph, "BigT.bmp", 15, 24, 0, "T"},
    {BitmapKind::Glyph, "K.bmp", 15, 24, 0, "K"},
    {BitmapKind::Glyph, "C.bmp", 15, 24, 0, "C"},
    {BitmapKind::Glyph, "G.bmp", 15, 24, 0, "G"},
    {BitmapKind::Glyph, "I.bmp", 15, 24, 0, "I"},
    {BitmapKind::Glyph, "A.bmp", 15, 24, 0, "A"},
    {BitmapKind::Glyph, "P.bmp", 15, 24, 0, "P"},
    {BitmapKind::Glyph, "zeropnt.bmp", 15, 24, 0, "0."},
};

// Guard pieces (width, height) in slot order top, bottom, left, right, vertical, horizontal,
// opentop, openbot, for the two geometries. The standard guard frames a 34 x 34 button from its
// points (0, 0), (32, 0), (-1, -2), (2, 33), (18, 2), (0, 17); the fire guard a 106 x 45 handle
// from (0, -20), (106, -20), (0, -20), (0, 45), (0, 0), (0, 0), open pieces at y -25 and 20.
struct PieceSize {
    // Both fields are pixels and the width comes first, so lying and standing bars differ just in
    // the order of the pair: in the standard guard {34, 2} is the horizontal bar and {2, 31} the
    // vertical one.
    int32_t width;
    int32_t height;
};
// Row 0 is the standard geometry and row 1 the fire geometry, matching the index worked out in
// ListBitmapFiles. The fire sides are 65 high because they run from y -20 to the lower edge of the
// handle at y 45. The 4 pixel bottom piece starts there and ends at y 49, so the whole frame is 69
// high, which is the height given in the FireGuard row of kSets. A change to one of these numbers
// has to be carried through to the others.
constexpr PieceSize kGuardPieces[2][8] = {
    {{37, 3}, {32, 3}, {3, 34}, {3, 34}, {2, 31}, {34, 2}, {37, 8}, {37, 8}},
    {{110, 4}, {110, 4}, {4, 65}, {4, 65}, {4, 45}, {110, 4}, {110, 8}, {110, 8}},
};

// Taken from the array itself, so a row added to kSets or removed from it changes the count
// without further edits. The cast brings the unsigned sizeof result to the signed type of the
// index that GetBitmapSet compares with it, which keeps a negative index from being converted to a
// large unsigned number in that comparison.
constexpr int32_t kSetCount = static_cast<int32_t>(sizeof(kSets) / sizeof(kSets[0]));

// Appends one file to the caller's list and moves count on. On entry count must be below
// kMostFilesPerSet; the callers keep to this by their fixed numbers of calls, the longest list
// being the twelve button pictures. Prefix and file may be empty strings but not null, since all
// three parts are formatted as strings. Taking the array by reference keeps its length in the
// type, so an array of another size does not compile.
void AddFile(BitmapFile (&files)[kMostFilesPerSet], int32_t& count, const char* prefix, const char* name,
             const char* file, int32_t width, int32_t height)
{
    // The parts are joined in the order folder prefix, set name, file ending. A button or guard
    // set has an empty prefix and a real ending, while a switch has a prefix and an empty ending
    // because its name already ends in .bmp. The size limit means a path longer than the field is
    // cut short, and FindBitmapFile would then not match the full path, so new names have to fit
    // the field along with the terminating zero.
    snprintf(files[count].path, sizeof(files[count].path), "%s%s%s", prefix, name, file);
    // The size comes from the arguments and not from a set, because the pieces of one guard differ
    // in size while the files of the other kinds share the size of their row.
    files[count].width = width;
    files[count].height = height;
    // Must come last, since the lines above use count as the index of the entry being filled. It
    // is a reference, so the caller's own counter advances and the next call writes the next slot.
    ++count;
}
} // namespace

// Gives the upper limit for a walk over the table: valid indexes run from 0 to one less than this
// value. The number counts table rows, not files, since one row can expand to as many as twelve
// bitmaps.
int32_t GetBitmapSetCount()
{
    return kSetCount;
}

// Returns a reference into the constant table, so the row stays valid for the whole run and the
// caller has nothing to release. Rows come in table order, which is also the order FindBitmapFile
// searches.
const BitmapSet& GetBitmapSet(int32_t index)
{
    // An index outside the table yields the first row, Buttons\FaultOff, instead of an error. A
    // loop must therefore stop at GetBitmapSetCount, because running past the end does not show up
    // as a failure but repeats that first row. The test for a negative index is needed because the
    // type is signed.
    return kSets[index >= 0 && index < kSetCount ? index : 0];
}

// Fills files from slot 0 and returns how many slots were written: twelve for a button, eight for
// a guard or knob, two for a light or cover and one for the remaining kinds handled here. Slots
// from the returned count onward are left as they were, so a caller must not read them. The
// variant affects the result for guards alone and the text of a glyph is not copied, so code that
// needs either has to keep the set at hand.
int32_t ListBitmapFiles(const BitmapSet& set, BitmapFile (&files)[kMostFilesPerSet])
{
    // Starts at zero on every call, so an array that is used again is overwritten from its first
    // slot and does not grow across sets.
    int32_t count = 0;
    // There is no default branch. A kind without a case would leave count at 0, so the set would
    // list no files and FindBitmapFile would find none of its paths. A new kind therefore needs
    // its case here as well as its rows in kSets.
    switch (set.kind) {
    case BitmapKind::Button:
        // All twelve pictures take the size of the row, so the pressed and released faces of a
        // button cover the same rectangle. Buttons\Lsk, for example, yields twelve files of 24 x
        // 18.
        for (const char* file : kButtonFiles) {
            AddFile(files, count, "", set.name, file, set.width, set.height);
        }
        break;
    // The two states share one size, so either picture fully covers the other when drawn at the
    // same place. The On file comes first, at slot 0, and Off at slot 1. The thrust lever rows go
    // through here too: A320ThrL\Idle becomes A320ThrL\Idle\On.bmp and A320ThrL\Idle\Off.bmp, both
    // 90 x 420.
    case BitmapKind::Light:
        AddFile(files, count, "", set.name, "\\On.bmp", set.width, set.height);
        AddFile(files, count, "", set.name, "\\Off.bmp", set.width, set.height);
        break;
    // Works like a light but with the endings Up and Down, Up being slot 0. Cover names share the
    // Guards folder with the guard sets, so it is the kind, not the folder, that decides whether a
    // row gives these two files or the eight guard pieces.
    case BitmapKind::Cover:
        AddFile(files, count, "", set.name, "\\Up.bmp", set.width, set.height);
        AddFile(files, count, "", set.name, "\\Down.bmp", set.width, set.height);
        break;
    case BitmapKind::Guard:
        // The limit of 8 is the length of kGuardFiles and of each row of kGuardPieces. If a piece
        // is added, both arrays and this limit have to grow together.
        for (int32_t piece = 0; piece < 8; ++piece) {
            // Picks the geometry row: kGuardFire selects row 1 and any other variant the standard
            // row 0. The width and height of the set itself are not used for guards. For
            // Guards\FireGuard and piece 2 this gives 4 x 65 for left.bmp, although the row in
            // kSets says 110 x 69.
            const PieceSize& size = kGuardPieces[set.variant == kGuardFire ? 1 : 0][piece];
            AddFile(files, count, "", set.name, kGuardFiles[piece], size.width, size.height);
        }
        break;
    // One picture for each of the eight angles, all at the size of the row. Knobs\Tcas1 thus gives
    // Knobs\Tcas1\Knob000.bmp to Knobs\Tcas1\Knob315.bmp, each 48 x 48.
    case BitmapKind::Knob:
        for (const char* file : kKnobFiles) {
            AddFile(files, count, "", set.name, file, set.width, set.height);
        }
        break;
    // From here down each row stands for a single file. The name in the table is already a
    // complete file name, so the ending is empty and just the folder is put in front: SpdKnob.bmp
    // becomes RotaryKnobs\SpdKnob.bmp. The folder is kept out of the table, so a row that included
    // it would get it twice.
    case BitmapKind::RotaryKnob:
        AddFile(files, count, "RotaryKnobs\\", set.name, "", set.width, set.height);
        break;
    // The positions of one switch are separate rows, unlike the states of a light, so their sizes
    // have to be kept equal by hand in the table. RoundSwUp.bmp, RoundSwMid.bmp and RoundSwDwn.bmp
    // are each listed as 30 x 60.
    case BitmapKind::Switch:
        AddFile(files, count, "Switches\\", set.name, "", set.width, set.height);
        break;
    // Lever names carry a subfolder of their own, so the path gets two levels:
    // FlapHandle\Flap1.bmp becomes Levers\FlapHandle\Flap1.bmp at 80 x 200.
    case BitmapKind::Lever:
        AddFile(files, count, "Levers\\", set.name, "", set.width, set.height);
        break;
    // The path uses the name and not the text, since a character such as the full stop would make
    // a poor file name. The row with the text "." is listed as DigitalDisplay\point.bmp, 15 x 24.
    case BitmapKind::Glyph:
        AddFile(files, count, "DigitalDisplay\\", set.name, "", set.width, set.height);
        break;
    }
    // The caller must stop at this number, as unused slots carry no end marker.
    return count;
}

// Looks up the size a bitmap should have from its path, by building the path of every file set by
// set until one is equal. For Guards\StandardRed\vertical.bmp it sets width to 2 and height to 31
// and returns true. The path must be a zero-terminated string and not null. Nothing is read from
// disk, so a match says that the table lists the file, not that the file exists.
bool FindBitmapFile(const char* path, int32_t& width, int32_t& height)
{
    // The search is linear and formats paths as it goes, so a lookup costs more the further down
    // the table its row stands, and an unknown path costs a pass over the whole table. Code that
    // needs many sizes at once does better to walk the sets and list each one once.
    for (const BitmapSet& set : kSets) {
        // Room for one set at a time, which is enough because a set is finished with before the
        // next one is expanded. The array is not cleared, so what it holds past count has no
        // meaning.
        BitmapFile files[kMostFilesPerSet];
        const int32_t count = ListBitmapFiles(set, files);
        for (int32_t i = 0; i < count; ++i) {
            // The comparison is exact: upper and lower case, backslashes and the .bmp ending must
            // be spelled as in the table, with the folder prefix that ListBitmapFiles adds.
            // SpdKnob.bmp alone does not match, RotaryKnobs\SpdKnob.bmp does.
            if (strcmp(files[i].path, path) == 0) {
                // The outputs are written on a match alone and before the return, so they hold a
                // valid size exactly when the function returns true. If two rows ever produced the
                // same path, the size of the earlier row would be the one reported.
                width = files[i].width;
                height = files[i].height;
                return true;
            }
        }
    }
    // Reached when no listed path is equal, which includes an empty path, since each path built
    // here contains at least its name. Width and height keep the values the caller gave them, so
    // the caller has to test the result before using them, or set defaults beforehand.
    return false;
}
