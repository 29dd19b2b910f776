// The standard lines many MCDU pages share: prompts, headers, flight level, characteristic
// speeds, the weight and CG values of INIT B and FUEL PRED, and the flight-plan lines of the
// arrival, departure and lateral revision pages.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "navdata/CRunwayManager.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {

constexpr int32_t kPromptRow = 5;
constexpr uint8_t kLarge = 1;

} // namespace

bool CMcduBasePage::ShowStandardLine(const char* text, int32_t row, int32_t column, uint8_t colour)
{
    return SendText(Item(text, colour, kLarge, row, column));
}

bool CMcduBasePage::ShowReturnPrompt()
{
    return ShowStandardLine("<RETURN", kPromptRow, 0, McduColourCode::White);
}

bool CMcduBasePage::ShowReturnInsert()
{
    return ShowStandardLine("<RETURN          INSERT*", kPromptRow, 0, McduColourCode::White);
}

bool CMcduBasePage::ShowEraseInsert()
{
    return ShowStandardLine("<-ERASE          INSERT*", kPromptRow, 0, McduColourCode::Amber);
}

bool CMcduBasePage::ShowReturnAndInsert()
{
    const bool back = ShowStandardLine("<RETURN", kPromptRow, 0, McduColourCode::White);
    return ShowStandardLine("INSERT*", kPromptRow, 17, McduColourCode::Amber) && back;
}

bool CMcduBasePage::ShowInsertPrompt()
{
    entryEnabled[12] = 1;
    return ShowStandardLine("INSERT*", kPromptRow, 17, McduColourCode::Amber);
}

bool CMcduBasePage::ShowErasePrompt()
{
    entryEnabled[6] = 1;
    McduTextItem item = Item("", McduColourCode::Amber, kLarge, kPromptRow, 0);
    return SendFormatted(item, "%cERASE", '{');
}

bool CMcduBasePage::ShowFixInfoPrompt()
{
    if (secondaryPlan != 0) {
        return false;
    }
    return ShowStandardLine("FIX INFO>", 0, 15, McduColourCode::White);
}

bool CMcduBasePage::ShowDestHeader(int32_t row)
{
    return SendText(Item("DEST    TIME  DIST  EFOB", McduColourCode::White, 0, row, 0, 1));
}

bool CMcduBasePage::ShowEnableAltn()
{
    if (record == nullptr || record->AlternateInserted == 0) {
        return false;
    }
    const bool label = SendText(Item("ENABLE", McduColourCode::Cyan, 0, 3, 1, 1));
    McduTextItem item = Item("", McduColourCode::Cyan, kLarge, 3, 0);
    return SendFormatted(item, "%cALTN", '{') && label;
}

bool CMcduBasePage::ShowFlightLevel(int32_t row, int32_t column, double altitude)
{
    McduTextItem item = Item("", McduColourCode::Green, kLarge, row, column);
    FormatFlightLevel(item.Text, sizeof(item.Text), altitude);
    return SendText(item);
}

bool CMcduBasePage::ShowCharacteristicSpeed(int32_t set, int32_t which, int32_t row)
{
    if (record == nullptr || set < 0 || set > 2) {
        return false;
    }
    const double knots = record->CharacteristicSpeeds[set][which] * kMsToKnots;
    McduTextItem item = Item("   ", McduColourCode::Green, kLarge, row, 9);
    // No speed yet, or one its three digits cannot hold: the field stays blank.
    if (!(knots >= 1.0 && knots < 999.5)) {
        return SendText(item);
    }
    return SendFormatted(item, "%3d", plat::SaturateToInt(knots));
}

bool CMcduBasePage::ShowFSpeed(int32_t set)
{
    return ShowCharacteristicSpeed(set, 0, 0);
}

bool CMcduBasePage::ShowSSpeed(int32_t set)
{
    return ShowCharacteristicSpeed(set, 1, 1);
}

bool CMcduBasePage::ShowGreenDotSpeed(int32_t set)
{
    return ShowCharacteristicSpeed(set, 2, 2);
}

// ---- Weights and CG ----

void CMcduBasePage::ShowWeightOrCg(int32_t row, int32_t column, uint8_t colour, uint8_t large, bool entered,
                                   double value, const char* prefix, int32_t width, const char* secondaryText,
                                   const char* boxes)
{
    if (entered) {
        char figure[kTextSize];
        FitFigure(figure, sizeof(figure), value, width);
        McduTextItem item = Item("", colour, large, row, column);
        SendFormatted(item, "%s%s", prefix, figure);
    } else if (secondaryPlan != 0) {
        SendText(Item(secondaryText, McduColourCode::Cyan, kLarge, row, column));
    } else {
        SendText(Item(boxes, McduColourCode::Amber, kLarge, row, column));
    }
}

void CMcduBasePage::ShowZfwCg(int32_t row, int32_t column)
{
    if (record != nullptr) {
        ShowWeightOrCg(row, column, McduColourCode::Cyan, kLarge, CgEntered(*record) != 0, ZfwCg(*record), "", 4,
                       "[  ]", "@@.@");
    }
}

void CMcduBasePage::ShowZfw(int32_t row, int32_t column)
{
    if (record != nullptr) {
        ShowWeightOrCg(row, column, McduColourCode::Cyan, kLarge, WeightsEntered(*record) != 0,
                       Zfw(*record) * WeightUnitFactor(), "", 5, "[   ]", "@@@.@");
    }
}

void CMcduBasePage::ShowGwCg(int32_t row, int32_t column, uint8_t colour)
{
    if (record != nullptr) {
        ShowWeightOrCg(row, column, colour, record->GrossWeightCgLarge != 0 ? 1 : 0, CgEntered(*record) != 0,
                       record->GrossWeightCg, "/", 5, "/[  ]", "/@@.@");
    }
}

void CMcduBasePage::ShowGw(int32_t row, int32_t column, uint8_t colour)
{
    if (record != nullptr) {
        ShowWeightOrCg(row, column, colour, record->GrossWeightLarge != 0 ? 1 : 0, WeightsEntered(*record) != 0,
                       record->GrossWeight / 1000.0 * WeightUnitFactor(), "", 5, "[   ]", "@@@.@");
    }
}

// ---- Flight-plan lines ----

const char* CMcduBasePage::ShowApproachLine(const RunwayRecord& runway, const char* tunedName, int32_t row)
{
    char designator[sizeof(runway.Designator)];
    char ilsIdent[sizeof(runway.IlsIdentifier)];
    SafeCopy(designator, runway.Designator, sizeof(designator));
    SafeCopy(ilsIdent, runway.IlsIdentifier, sizeof(ilsIdent));
    const bool hasIls = runway.IlsFrequency > 1.0;
    if (hasIls) {
        SafeSprintf(approachName, sizeof(approachName), "ILS%s", designator);
    } else if (std::strcmp(ilsIdent, "RNV") == 0) {
        SafeSprintf(approachName, sizeof(approachName), "RNV%s", designator);
    } else {
        SafeSprintf(approachName, sizeof(approachName), "%s", designator);
    }
    const bool tuned = tunedName != nullptr && IsEqualIgnoringSpaces(approachName, tunedName);
    const uint8_t colour = tuned ? McduColourCode::Green : McduColourCode::Cyan;
    McduTextItem item = Item("", colour, kLarge, row, 0);
    SendFormatted(item, "%c%-6s", '{', approachName);
    item.Column = 8;
    SendFormatted(item, "% 5dm", plat::SaturateToInt(runway.Length));
    McduTextItem label = Item("", McduColourCode::Cyan, 0, row + 1, 3, 1);
    SendFormatted(label, "%03d", plat::SaturateToInt(runway.Course));
    if (hasIls) {
        label.Column = 9;
        label.Large = kLarge;
        SendFormatted(label, "%4s/%6.2f", ilsIdent, runway.IlsFrequency);
    }
    return approachName;
}

void CMcduBasePage::ShowLlCrossing(int32_t row)
{
    if (record == nullptr) {
        return;
    }
    McduTextItem item = Item("", McduColourCode::Cyan, kLarge, row, 9);
    if (record->XingStep != 0) {
        char start[sizeof(record->XingStartText)];
        SafeCopy(start, record->XingStartText, sizeof(start));
        SendFormatted(item, "%s%c/", start, '^');
        item.Column = 15;
        SendFormatted(item, "%02d%c/", record->XingStep, '^');
        item.Column = 19;
        SendFormatted(item, "%02d  ", record->XingCount);
    } else {
        item.Column = 8;
        SendFormatted(item, "[   ]%c/[ ]%c/[ ]", '^', '^');
    }
}

void CMcduBasePage::ShowAltnIdent(int32_t show, const char* ident)
{
    const int32_t length = ident == nullptr ? 0 : static_cast<int32_t>(strnlen(ident, kTextSize));
    if (length < 4) {
        SendText(Item("[    ]", McduColourCode::Cyan, kLarge, 3, 18));
    } else if (show > 0) {
        SendText(Item(ident, McduColourCode::Green, kLarge, 3, 18));
    }
}

void CMcduBasePage::ShowAltnOrBrackets(int32_t row, const char* ident)
{
    const int32_t length = ident == nullptr ? 0 : static_cast<int32_t>(strnlen(ident, kTextSize));
    if (length >= 4) {
        SendText(Item(ident, McduColourCode::Green, kLarge, row, 23 - length));
    } else {
        SendText(Item("[     ]", McduColourCode::Cyan, kLarge, row, 17));
    }
}
