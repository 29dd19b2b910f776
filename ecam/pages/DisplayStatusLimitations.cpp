// The limitation table: up to five lines in slots 0..4 for each code the host sends.
#include "ecam/pages/DisplayStatus.h"
#include "ecam/pages/StatusTableLine.h"

#include <iterator>

namespace {
constexpr uint32_t R = 1, A = 2, C = 3, G = 4, W = 5;
constexpr uint8_t I = EcamLineRecord::kIndent, U = EcamLineRecord::kUnderline;

const StatusTableLine kLimitations[] = {
    {2, 0, "TEST STATUS LIMIT L1", G, 0, 0},
    {2, 1, "TEST STATUS LIMIT L2", C, 0, 0},
    {2, 2, "TEST STATUS LIMIT L3", R, 0, 0},
    {2, 3, "TEST STATUS LIMIT L4", W, 0, 0},
    {4, 0, "SPD BRAKE... DO NOT USE", C, 0, 0},
    {4, 1, "MAX SPD  ... 330/.82", C, 0, 0},
    {5, 0, "GEN 1 ... KEEP ON", C, 0, 0},
    {6, 0, "GEN 2 ... KEEP ON", C, 0, 0},
    {7, 0, "ENG 1 APPR IDLE ONLY", G, 0, 0},
    {8, 0, "ENG 2 APPR IDLE ONLY", G, 0, 0},
    {9, 0, "ENG 1 APPR IDLE ONLY", G, 0, 0},
    {9, 1, "ENG 2 APPR IDLE ONLY", G, 0, 0},
    {12, 0, "MAN.CAB.PRESS.CTL", A, U, 0},
    {12, 1, "TGT V/S: ", W, 0, 0},
    {12, 2, "CLIMB 500 FT/MIN", C, I, 0},
    {12, 3, "DESC  300 FT/MIN", C, I, 0},
    {13, 0, "WHEN PACK OVHT OUT:", W, 0, 0},
    {13, 1, "PACK 1 ... ON", W, 0, 0},
    {14, 0, "WHEN PACK OVHT OUT:", W, 0, 0},
    {14, 1, "PACK 2 ... ON", W, 0, 0},
    {15, 0, "ONE PACK ONLY IF WAI ON", G, 0, 0},
    {15, 1, " ", G, 0, 0},
    {15, 2, " ", G, 0, 0},
    {15, 3, " ", G, 0, 0},
    {15, 4, " ", G, 0, 0},
    {16, 0, "MAX SPD  ... 305/.82", C, 0, 0},
    {16, 1, "IF TRIM LKD >8 UP: ", W, I, 0},
    {16, 2, "MAX SPD  ... 180 KTS", C, 0, 0},
    {16, 3, "MANEUVER WITH CARE", C, 0, 0},
    {17, 0, "MAX SPEED ... 320/.77", C, 0, 0},
    {17, 1, "MANEUVER WITH CARE", C, 0, 0},
    {18, 0, "MAX SPEED ... 320/.77", C, 0, 0},
    {18, 1, "MANEUVER WITH CARE", C, 0, 0},
    {18, 2, "SPD BRAKE... DO NOT USE", C, I, 0},
    {19, 0, "MAX SPEED ... 320/.77", C, 0, 0},
    {19, 1, "MAX BRK PR... 1000PSI", C, 0, 0},
    {19, 2, "MANEUVER WITH CARE", C, 0, 0},
    {21, 0, "MAX FL ... 100/MEA", C, 0, 0},
    {22, 0, "MAX SPD  ... 240 KTS", G, 0, 0},
    {23, 0, "MAX SPD  ... %d KTS", G, 0, 230},
    {24, 0, "MAX SPD  ... %d KTS", G, 0, 215},
    {25, 0, "MAX SPD  ... %d KTS", G, 0, 200},
    {26, 0, "MAX SPD  ... 196 KTS", G, 0, 0},
    {27, 0, "MAX SPD  ... 188 KTS", G, 0, 0},
    {28, 0, "MAX SPD  ... %d KTS", G, 0, 185},
    {29, 0, "MAX SPD  ... 182 KTS", G, 0, 0},
    {30, 0, "MAX SPD  ... %d KTS", G, 0, 177},
    {31, 0, "CTR TK FUEL UNUSABLE", G, 0, 0},
    {33, 0, "MIN RAT SPD  ...140 KTS", C, 0, 0},
    {33, 1, "MAX SPD  ... 320 KTS", C, 0, 0},
    {33, 2, "MAX BRK PRS ...1000 PSI", C, 0, 0},
    {33, 3, "FUEL GRVTY FEED", C, 0, 0},
    {33, 4, "AVOID NEGATIVE G FACTOR", C, 0, 0},
};
} // namespace

void DisplayStatus::FillLimitations(int32_t code) { FillFromTable(kLimitations, std::size(kLimitations), code); }
