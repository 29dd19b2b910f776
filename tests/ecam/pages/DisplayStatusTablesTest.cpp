// The STATUS page's three text tables, written back as text from the page's slots for every code
// and compared with the rows of the tables: code, slot, colour (R A C G W), attribute (I indent,
// U underline, - none) and the exact text, blanks and tabs included.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayStatus.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kLimitations[] = {
    "2 0 G - TEST STATUS LIMIT L1",
    "2 1 C - TEST STATUS LIMIT L2",
    "2 2 R - TEST STATUS LIMIT L3",
    "2 3 W - TEST STATUS LIMIT L4",
    "4 0 C - SPD BRAKE... DO NOT USE",
    "4 1 C - MAX SPD  ... 330/.82",
    "5 0 C - GEN 1 ... KEEP ON",
    "6 0 C - GEN 2 ... KEEP ON",
    "7 0 G - ENG 1 APPR IDLE ONLY",
    "8 0 G - ENG 2 APPR IDLE ONLY",
    "9 0 G - ENG 1 APPR IDLE ONLY",
    "9 1 G - ENG 2 APPR IDLE ONLY",
    "12 0 A U MAN.CAB.PRESS.CTL",
    "12 1 W - TGT V/S: ",
    "12 2 C I CLIMB 500 FT/MIN",
    "12 3 C I DESC  300 FT/MIN",
    "13 0 W - WHEN PACK OVHT OUT:",
    "13 1 W - PACK 1 ... ON",
    "14 0 W - WHEN PACK OVHT OUT:",
    "14 1 W - PACK 2 ... ON",
    "15 0 G - ONE PACK ONLY IF WAI ON",
    "16 0 C - MAX SPD  ... 305/.82",
    "16 1 W I IF TRIM LKD >8 UP: ",
    "16 2 C - MAX SPD  ... 180 KTS",
    "16 3 C - MANEUVER WITH CARE",
    "17 0 C - MAX SPEED ... 320/.77",
    "17 1 C - MANEUVER WITH CARE",
    "18 0 C - MAX SPEED ... 320/.77",
    "18 1 C - MANEUVER WITH CARE",
    "18 2 C I SPD BRAKE... DO NOT USE",
    "19 0 C - MAX SPEED ... 320/.77",
    "19 1 C - MAX BRK PR... 1000PSI",
    "19 2 C - MANEUVER WITH CARE",
    "21 0 C - MAX FL ... 100/MEA",
    "22 0 G - MAX SPD  ... 240 KTS",
    "23 0 G - MAX SPD  ... 230 KTS",
    "24 0 G - MAX SPD  ... 215 KTS",
    "25 0 G - MAX SPD  ... 200 KTS",
    "26 0 G - MAX SPD  ... 196 KTS",
    "27 0 G - MAX SPD  ... 188 KTS",
    "28 0 G - MAX SPD  ... 185 KTS",
    "29 0 G - MAX SPD  ... 182 KTS",
    "30 0 G - MAX SPD  ... 177 KTS",
    "31 0 G - CTR TK FUEL UNUSABLE",
    "33 0 C - MIN RAT SPD  ...140 KTS",
    "33 1 C - MAX SPD  ... 320 KTS",
    "33 2 C - MAX BRK PRS ...1000 PSI",
    "33 3 C - FUEL GRVTY FEED",
    "33 4 C - AVOID NEGATIVE G FACTOR",
};
const char* const kProcedures[] = {
    "1 4 G -  NORMAL ",
    "2 0 G - TEST STATUS PROC L1",
    "2 1 C - TEST STATUS PROC L2",
    "2 2 R - TEST STATUS PROC L3",
    "2 3 W U TEST STATUS PROC L4",
    "2 4 W - TEST STATUS PROC L5",
    "2 5 C I TEST STATUS PROC L6",
    "2 6 W - TEST STATUS ... L7",
    "2 7 C - TEST STATUS PROC L8",
    "4 0 C - APP SPD VREF+10\t     ",
    "4 1 C - LDG DIST PROC ... APPLY",
    "5 0 A - ~9HYD G LO PR",
    "5 1 W I IF GREEN OVHT OUT :",
    "5 2 C I GREEN ENG1 PUMP ... ON",
    "5 3 C I GREEN ENG2 PUMP ... ON",
    "5 4 W I IF HYD NOT RECOVERED :",
    "5 5 W I L/G GRAVITY EXT ... DN",
    "5 6 W - MAX SPEED ... 200KTS",
    "5 7 W - LDG DIST PROC ... APPLY",
    "6 0 A - ~9HYD G LO PR",
    "6 1 W I IF GREEN OVHT OUT :",
    "6 2 C I GREEN ENG1 PUMP ... ON",
    "6 3 C I PTU... AUTO",
    "6 4 W I IF HYD NOT RECOVERED :",
    "6 5 W I L/G GRAVITY EXT ... DN",
    "6 6 W - MAX SPEED ... 200KTS",
    "6 7 W - LDG DIST PROC ... APPLY",
    "7 0 A - ~9HYD B LO PR ",
    "7 1 C - LDG DIST PROC ... APPLY",
    "9 0 A - ~9HYD Y LO PR",
    "9 1 C - LDG DIST PROC ... APPLY",
    "10 0 A - ~9HYD Y LO PR ",
    "10 1 W I IF YELLOW OVHT OUT :",
    "10 2 C I YELLOW ENG2 PUMP ... ON",
    "10 3 C I PTU ... AUTO",
    "10 5 W - LDG DIST PROC ... APPLY",
    "11 0 A - ~9 HYD B OVHT",
    "11 1 W I IF BLUE OVHT OUT",
    "11 2 C - BLUE ELEC PUMP ... AUTO",
    "11 3 C - LDG DIST PROC ... APPLY",
    "12 0 A - ~9 HYD G OVHT",
    "12 1 W I IF GREEN OVHT OUT",
    "12 2 C - GREEN ENG 1 PUMP ... ON",
    "12 3 C - PTU ... AUTO",
    "12 4 W I IF HYD NOT RECOVERED",
    "12 5 C - L/G...GRVTY EXTND",
    "12 6 C - LDG DIST PROC ... APPLY",
    "13 0 A - ~9HYD Y OVHT",
    "13 1 W I IF YELLOW OVHT OUT",
    "13 2 C - YELLOW ENG 2 PUMP... ON",
    "13 3 C - PTU ... AUTO",
    "13 4 C - LDG DIST PROC ... APPLY",
    "14 0 A - ~9HYD G LO PR",
    "14 1 C - L/G...GRVTY EXT",
    "14 2 C - LDG DIST PROC ... APPLY",
    "15 0 R - ~9 ELEC EMER CNFG",
    "15 1 W I FOR SLAT EXTENSION:",
    "15 2 C - LAND RECOVERY ... ON",
    "15 3 W I FOR GO AROUND :",
    "15 4 C - S/F JAM PROC ...APPLY",
    "15 5 C - FOR LDG ... USE FLAP 3",
    "15 6 W I L/G GRAVITY EXT ... DN",
    "15 7 W - MAX SPEED ... 200KTS",
    "15 8 W - LDG DIST PROC ... APPLY",
    "15 9 W I WHEN L/G DN",
    "15 10 C - MAN PITCH TRIM ... USE",
    "16 0 A - ~9APU",
    "16 1 W - ~9 FOR APU START : ",
    "16 2 C I APU BAT ... ON",
    "17 0 W - A/C FL      CAN ALT TGT",
    "17 2 C -  410          8000 ",
    "17 3 C -  350          6500 ",
    "17 4 C -  300          5000 ",
    "17 5 C -  250          2500 ",
    "17 6 C - <200             0 ",
    "17 7 W I DURING FINAL APP ",
    "17 8 C - MAN V/S CTL ... UP ",
    "18 0 C I L/G...GRVTY EXTN",
    "19 0 W U ~9 ",
    "19 1 C I GPWS FLAP MODE ... OFF",
    "19 2 G - FLAPS SLOW",
    "20 0 C - CTR TK FUEL UNUSABLE",
    "20 1 C - APU BAT START NOT AVAIL",
    "20 2 C - MAX BRK PR...1000PSI",
    "20 3 C - LDG DIST PROC ... APPLY",
    "20 4 C - MIN RAT SPEED...140KT",
    "21 0 W U IF PERFORMANCE PERMITS",
    "21 1 C I -X BLEED...OPEN",
    "22 0 W U ~9 ",
    "22 1 C I FOR LANDING...FLAP 3",
    "22 2 C I CTR TK PUMPS...OFF",
    "22 3 C I GPWS LDG FLAP 3...ON",
    "22 4 C I GPWS FLAP MODE...OFF",
    "22 6 C - APPR SPD ... VREF+25",
    "22 7 C - APPR SPD ... VREF+10",
    "22 8 C - LDG DIST PROC ... APPLY",
    "23 0 C I GPWS FLAP MODE ... OFF",
    "23 1 W I FOR GO AROUND",
    "23 2 C - S/F JAMMED PROC APPLY",
    "23 3 W I FOR LANDING",
    "23 4 C - USE FLAP 2",
    "23 6 C I LDG DIST PROC ... APPLY",
    "24 0 W - A/C FL      CAN ALT TGT",
    "24 2 C -  390          8000 ",
    "24 3 C -  350          6500 ",
    "24 4 C -  300          5000 ",
    "24 5 C -  250          2500 ",
    "24 6 C - <200             0 ",
    "24 7 W I DURING FINAL APP ",
    "24 8 C - MAN V/S CTL ... UP ",
    "25 0 W U IF PERFORMANCE PERMITS",
    "25 1 C I -X BLEED...OPEN",
    "25 2 W - IF NO ENG 2 DMAGE",
    "25 3 G - CONSIDER ENG 2 RELIGHT",
    "25 4 G - ONE PACK ONLY IF WAI ON",
    "26 0 W U IF PERFORMANCE PERMITS",
    "26 1 C I -X BLEED...OPEN",
    "26 2 W - IF NO ENG 1 DMAGE",
    "26 3 G - CONSIDER ENG 1 RELIGHT",
    "26 4 G - ONE PACK ONLY IF WAI ON",
    "27 0 R - ~9DUAL HYD LO PR",
    "27 1 C - GPWS FLAP MODE ... OFF",
    "27 2 C I FOR LDG ... USE FLAP 2",
    "27 3 W I FOR LDG GRAVITY EXT :",
    "27 4 C - MAX SPEED ... 200KTS",
    "27 5 C - L/G GRAVITY EXT ... DN",
    "27 6 W I WHEN L/G DOWN/LOCKED:",
    "27 7 C - L/G ... DOWN",
    "27 8 C - APPP SPD ...VLS + 10KTS",
    "27 9 C - LDG DIST PROC ... APPLY",
    "28 0 C - MAX SPEED ... 320/.77",
    "28 1 C - MANEUVER WITH CARE",
    "28 2 C I SPD BRK ...DO NOT USE",
    "28 3 C I A/THR ...OFF",
    "28 4 C I FOR LDG ...USE FLAP 3",
    "28 5 C - GPWS LDG FLAP 3 ...ON",
    "28 6 W - WHEN SPD 200 KTS:",
    "28 7 C I L/G...GRVTY EXTND",
    "28 8 C - APPP SPD...VREF + 25KTS",
    "28 9 C - LDG DIST PROC ... APPLY",
    "29 0 R - ~9DUAL HYD LO PR",
    "29 1 W I IF YELLOW OVHT OUT :",
    "29 2 C I YELLOW ENG2 PUMP ... ON",
    "29 3 C - LDG DIST PROC ... APPLY",
    "30 0 R - ~9DUAL HYD LO PR",
    "30 1 W I IF GREEN OVHT OUT :",
    "30 2 C I GREEN ENG1 PUMP ... ON",
    "30 3 C I A/THR ...OFF",
    "30 4 C I FOR LDG ...USE FLAP 3",
    "30 5 C I GPWS LDG FLAP 3 ...ON",
    "30 6 C I L/G...GRVTY EXTND",
    "30 7 C - APPP SPD...VREF + 25KTS",
    "30 8 C - LDG DIST PROC ... APPLY",
    "31 0 R - ~9DUAL HYD LO PR",
    "31 1 C - GREEN ENG\t1 PUMP ...ON",
    "31 2 C - YELLOW ENG 2 PUMP ...ON",
    "31 3 C - PTU ...AUTO",
    "31 4 W I IF HYD NOT RECOVERED:",
    "31 5 C I FOR LDG ...USE FLAP 3",
    "31 6 C I GPWS FLAP MODE ...OFF",
    "31 7 W - WHEN CONF 3 AND VAPP",
    "31 8 C I L/G...GRVTY EXTND",
    "31 9 C - APPP SPD...VREF + 25KTS",
    "31 10 C - LDG DIST PROC ... APPLY",
    "33 0 C I -FOR LDG...USE FLAP 3",
    "33 2 C I APP SPD:VREF+10",
    "33 3 C I LDG DIST PROC ...APPLY",
};
const char* const kInformation[] = {
    "2 0 G - TEST STATUS INFO L1",
    "2 1 C - TEST STATUS INFO L2",
    "3 0 G - PACK 1 AT FIXED TEMP",
    "3 1 G - PACK 2 AT FIXED TEMP",
    "3 2 G - PACK 3 AT FIXED TEMP",
    "3 3 G - PACKS  AT FIXED TEMP",
    "4 0 G - CTR TK FEED: MAN ONLY",
    "4 1 G - INCREASED FUEL COMPSUMP",
    "7 0 G - L/G CONTROL NOT AVAIL",
    "7 1 G - ENG 1 APPR IDLE ONLY",
    "7 2 G - ENG 2 APPR IDLE ONLY",
    "8 0 G - CAB ZONE AT FIXED TEMP",
    "8 1 G - PACKS AT FIXED TEMP   ",
    "8 2 G - SLATS / FLAPS SLOW    ",
    "9 0 G - SLATS / FLAPS SLOW",
    "10 0 G - ONE PACK ONLY IF WAI ON",
    "11 0 G - SLATS SLOW",
    "12 0 G - FLAPS SLOW",
    "13 0 G - ALTN Y BRK WITH A/SKID",
    "13 1 G - SLATS / FLAPS SLOW",
    "14 0 G - ALTN LAW : PROT LOST",
    "14 1 G - WHEN L/G DN:DIRECT LAW",
    "15 0 G - DIR LAW : PROT LOST",
    "15 1 G - USE MANUAL STAB",
    "16 0 G - ALTN LAW : PROT LOST",
    "16 1 G - WHEN L/G DN:DIRECT LAW ",
    "16 2 C - FUEL CONSUMPT INCRSD",
    "16 3 G - FLAPS SLOW",
    "17 0 G - SLATS / FLAPS SLOW",
    "18 0 G - FLAPS SLOW",
    "19 0 G - BRK Y ACCUM PR ONLY",
    "19 1 G - SLATS SLOW",
    "21 0 G - SLATS / FLAPS SLOW",
};

class DisplayStatusTablesTest : public EcamContextFixture {
protected:
    DisplayStatusTablesTest() { page.Initialise(context); }

    // Every slot that holds more than blanks, for every code from -1 to 34.
    std::vector<std::string> WrittenBack(void (DisplayStatus::*fill)(int32_t))
    {
        std::vector<std::string> rows;
        for (int32_t code = -1; code <= 34; ++code) {
            page.ClearSlots();
            (page.*fill)(code);
            for (int k = 0; k < DisplayStatus::kSlots; ++k) {
                const EcamLineRecord& slot = page.GetSlot(k);
                const std::string text(slot.Text, strnlen(slot.Text, sizeof(slot.Text)));
                if (text.find_first_not_of(' ') == std::string::npos) {
                    continue;
                }
                const char colour = "?RACGW"[slot.ColourCode <= 5 ? slot.ColourCode : 0];
                const char attribute = slot.Attributes == EcamLineRecord::kIndent      ? 'I'
                                       : slot.Attributes == EcamLineRecord::kUnderline ? 'U'
                                       : slot.Attributes == 0                          ? '-'
                                                                                       : '?';
                rows.push_back(std::to_string(code) + " " + std::to_string(k) + " " + colour + " " + attribute + " " +
                               text);
            }
        }
        return rows;
    }
    // No slot written at all.
    bool WritesNothing(void (DisplayStatus::*fill)(int32_t), int32_t code)
    {
        page.ClearSlots();
        (page.*fill)(code);
        for (int k = 0; k < DisplayStatus::kSlots; ++k) {
            const EcamLineRecord& slot = page.GetSlot(k);
            if (slot.Text[0] != '\0' || slot.ColourCode != 0 || slot.Attributes != 0) {
                return false;
            }
        }
        return true;
    }

    DisplayStatus page;
};

TEST_F(DisplayStatusTablesTest, TheLimitationTable)
{
    EXPECT_EQ(WrittenBack(&DisplayStatus::FillLimitations),
              std::vector<std::string>(std::begin(kLimitations), std::end(kLimitations)));
    for (int32_t code : {0, 1, 3, 10, 11, 20, 32, -1, 34}) {
        EXPECT_TRUE(WritesNothing(&DisplayStatus::FillLimitations, code)) << code;
    }
}

TEST_F(DisplayStatusTablesTest, TheProcedureTableAndItsFlags)
{
    EXPECT_EQ(WrittenBack(&DisplayStatus::FillProcedure),
              std::vector<std::string>(std::begin(kProcedures), std::end(kProcedures)));
    for (int32_t code : {0, 8, 32, -1, 34}) {
        EXPECT_TRUE(WritesNothing(&DisplayStatus::FillProcedure, code)) << code;
    }
    const std::vector<int32_t> appProc = {5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 19, 22, 27, 29, 30, 31};
    const std::vector<int32_t> masked = {22, 29, 30, 31};
    for (int32_t code = -1; code <= 34; ++code) {
        DisplayStatus fresh;
        fresh.FillProcedure(code);
        EXPECT_EQ(fresh.HasAppProc(), std::find(appProc.begin(), appProc.end(), code) != appProc.end()) << code;
        EXPECT_EQ(fresh.HasProcedureMask(), std::find(masked.begin(), masked.end(), code) != masked.end()) << code;
    }
}

TEST_F(DisplayStatusTablesTest, TheInformationTableAndItsMaskFlag)
{
    EXPECT_EQ(WrittenBack(&DisplayStatus::FillInformation),
              std::vector<std::string>(std::begin(kInformation), std::end(kInformation)));
    for (int32_t code : {0, 1, 5, 6, 20, -1, 34}) {
        EXPECT_TRUE(WritesNothing(&DisplayStatus::FillInformation, code)) << code;
    }
    page.FillInformation(3);
    EXPECT_TRUE(page.HasInformationMask());
    page.FillInformation(2);
    EXPECT_FALSE(page.HasInformationMask());
    page.FillInformation(3);
    page.FillInformation(99);
    EXPECT_FALSE(page.HasInformationMask());
}

} // namespace
