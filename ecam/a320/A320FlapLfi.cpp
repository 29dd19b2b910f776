// The four angle tables of the A320-family flap/slat indicator: percent of travel to the symbol
// and track angles of each surface, in degrees. Linear; the end values hold outside the axes.
#include "ecam/a320/A320Flap.h"

#include "base/numerics/Table.h"

namespace {
constexpr double kFlapAxis[] = {0, 30, 40, 50, 60, 90, 100};
constexpr double kFlapSymbol[] = {-93, -108, -136, -150, -170, -175, -175};
constexpr double kFlapTrack[] = {179, 147, 125, 110, 98, 87, 88};
constexpr double kSlatAxis[] = {0, 40, 50, 60, 70, 80, 100};
constexpr double kSlatSymbol[] = {93, 95, 100, 105, 110, 130, 145};
constexpr double kSlatTrack[] = {-179, -160, -155, -150, -148, -128, -108};
const LfiArray kFlapAxisArray{kFlapAxis, 7};
const LfiArray kFlapSymbolArray{kFlapSymbol, 7};
const LfiArray kFlapTrackArray{kFlapTrack, 7};
const LfiArray kSlatAxisArray{kSlatAxis, 7};
const LfiArray kSlatSymbolArray{kSlatSymbol, 7};
const LfiArray kSlatTrackArray{kSlatTrack, 7};
} // namespace

void A320Flap::CreateTables()
{
    FlapSymbolTable = std::make_unique<Table>(&kFlapAxisArray, &kFlapSymbolArray);
    FlapTrackTable = std::make_unique<Table>(&kFlapAxisArray, &kFlapTrackArray);
    SlatSymbolTable = std::make_unique<Table>(&kSlatAxisArray, &kSlatSymbolArray);
    SlatTrackTable = std::make_unique<Table>(&kSlatAxisArray, &kSlatTrackArray);
}

double A320Flap::FlapSymbolAngle(double percent) { return FlapSymbolTable->Lookup1D(percent); }
double A320Flap::FlapTrackAngle(double percent) { return FlapTrackTable->Lookup1D(percent); }
double A320Flap::SlatSymbolAngle(double percent) { return SlatSymbolTable->Lookup1D(percent); }
double A320Flap::SlatTrackAngle(double percent) { return SlatTrackTable->Lookup1D(percent); }
