// The information table: the lines of each information code in slots 0..4 (the information mask
// refers to them); codes 4 and 10 also clear slots 5..11, which the section never reads.
#include "ecam/pages/DisplayStatus.h"
#include "ecam/pages/StatusTableLine.h"

#include <iterator>

namespace {
constexpr uint32_t C = 3, G = 4;
constexpr int32_t kMasked = 3;

const StatusTableLine kInformation[] = {
    {2, 0, "TEST STATUS INFO L1", G, 0, 0},
    {2, 1, "TEST STATUS INFO L2", C, 0, 0},
    {3, 0, "PACK 1 AT FIXED TEMP", G, 0, 0},
    {3, 1, "PACK 2 AT FIXED TEMP", G, 0, 0},
    {3, 2, "PACK 3 AT FIXED TEMP", G, 0, 0},
    {3, 3, "PACKS  AT FIXED TEMP", G, 0, 0},
    {4, 0, "CTR TK FEED: MAN ONLY", G, 0, 0},
    {4, 1, "INCREASED FUEL COMPSUMP", G, 0, 0},
    {4, 5, "", G, 0, 0},
    {4, 6, "", G, 0, 0},
    {4, 7, "", G, 0, 0},
    {4, 8, "", G, 0, 0},
    {4, 9, "", G, 0, 0},
    {4, 10, "", G, 0, 0},
    {4, 11, "", G, 0, 0},
    {7, 0, "L/G CONTROL NOT AVAIL", G, 0, 0},
    {7, 1, "ENG 1 APPR IDLE ONLY", G, 0, 0},
    {7, 2, "ENG 2 APPR IDLE ONLY", G, 0, 0},
    {8, 0, "CAB ZONE AT FIXED TEMP", G, 0, 0},
    {8, 1, "PACKS AT FIXED TEMP   ", G, 0, 0},
    {8, 2, "SLATS / FLAPS SLOW    ", G, 0, 0},
    {9, 0, "SLATS / FLAPS SLOW", G, 0, 0},
    {10, 0, "ONE PACK ONLY IF WAI ON", G, 0, 0},
    {10, 5, "", G, 0, 0},
    {10, 6, "", G, 0, 0},
    {10, 7, "", G, 0, 0},
    {10, 8, "", G, 0, 0},
    {10, 9, "", G, 0, 0},
    {10, 10, "", G, 0, 0},
    {10, 11, "", G, 0, 0},
    {11, 0, "SLATS SLOW", G, 0, 0},
    {12, 0, "FLAPS SLOW", G, 0, 0},
    {13, 0, "ALTN Y BRK WITH A/SKID", G, 0, 0},
    {13, 1, "SLATS / FLAPS SLOW", G, 0, 0},
    {14, 0, "ALTN LAW : PROT LOST", G, 0, 0},
    {14, 1, "WHEN L/G DN:DIRECT LAW", G, 0, 0},
    {15, 0, "DIR LAW : PROT LOST", G, 0, 0},
    {15, 1, "USE MANUAL STAB", G, 0, 0},
    {16, 0, "ALTN LAW : PROT LOST", G, 0, 0},
    {16, 1, "WHEN L/G DN:DIRECT LAW ", G, 0, 0},
    {16, 2, "FUEL CONSUMPT INCRSD", C, 0, 0},
    {16, 3, "FLAPS SLOW", G, 0, 0},
    {17, 0, "SLATS / FLAPS SLOW", G, 0, 0},
    {18, 0, "FLAPS SLOW", G, 0, 0},
    {19, 0, "BRK Y ACCUM PR ONLY", G, 0, 0},
    {19, 1, "SLATS SLOW", G, 0, 0},
    {21, 0, "SLATS / FLAPS SLOW", G, 0, 0},
};
} // namespace

void DisplayStatus::FillInformation(int32_t code)
{
    InformationMask = 0;
    if (FillFromTable(kInformation, std::size(kInformation), code) && code == kMasked) {
        InformationMask = 1;
    }
}
