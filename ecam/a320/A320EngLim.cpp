/*
 * Draws the thrust limit: its mode text, its value as N1 percent or EPR, the FLEX temperature and
 * the N1 MODE box. SetUpPositions derives the drawing points from the item's placement and scale,
 * and must have run before Update draws at them. Update then picks the EPR or N1 form by engine
 * type and lets the block's status decide between values, XX marks and nothing.
 */
#include "ecam/a320/A320EngLim.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "ecam/items/EngineGaugeValues.h"
#include "ecam/items/EngineItemText.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320EngLim QX-P-0001-03-9104 A320EngLim.cpp $Revision: 1.2 $",
    "%Z% A320EngLim QX-P-0001-03-9104 A320EngLim.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320EngLim", kRevisions);

// Room for any "%d" of an i32, and for "%5.1f" or "%5.3f" cut short.
constexpr int32_t kNumberTextSize = 16;
// This status replaces the whole item with XX marks. Another nonzero status blanks the limit in
// the N1 form, but in the EPR form gives XX with the mode text in amber.
constexpr uint32_t kFailedStatus = 4;
} // namespace

A320EngLim::A320EngLim() : BaseDisplayItem(kRevisions[0], kRevisions[1]) {}

void A320EngLim::RegisterRevision() { g_revisions.Register(); }

bool A320EngLim::IsEprForm(uint32_t engineType)
{
    // Types 1, 3, 5 and those above 6 take the N1 form.
    return engineType == 0 || engineType == 2 || engineType == 4 || engineType == 6;
}

int32_t A320EngLim::Units(int32_t n) const { return plat::SaturateToInt(n * Scale); }

void A320EngLim::SetUpPositions()
{
    ItemPercentToPoint(45, 50, Value);
    ItemPercentToPoint(10, 50, Mode);
    ItemPercentToPoint(77, 50, Flex);
    ItemPercentToPoint(90, 55, FlexUnits);
    // The offsets from here on count from Value, so it has to be computed first.
    Percent = plat::Point{Value.x + Units(33), Value.y + Units(5)};
    N1ModeFrame = plat::Rect{Value.x - Units(50), Value.y - Units(50), Value.x + Units(52), Value.y + Units(50)};
    // Reaches past the frame on both sides (52 against 50 on the left, 57 against 52 on the right)
    // but only from 20 above to 30 below, so filling it cuts a gap into the frame's side lines.
    N1ModeCover = plat::Rect{Value.x - Units(52), Value.y - Units(20), Value.x + Units(57), Value.y + Units(30)};
    N1ModeText = plat::Point{Value.x, Value.y - Units(47)};
}

void A320EngLim::Update(const EwdDataBlock* block)
{
    if (block == nullptr || Surface == nullptr) {
        return;
    }
    EprForm = IsEprForm(block->EwdEngineMode) ? 1 : 0;
    if (block->EwdThrustLimitInvalid == kFailedStatus) {
        DrawEngineText(Surface, Mode, " XX     XX ", TextCentred | TextFont213, EcamAmber);
        return;
    }
    const bool n1Mode = block->EwdN1Mode != 0;
    const bool flex = !n1Mode && block->EwdFlexShown != 0;
    if (n1Mode) {
        // Comes before the limit is drawn, because the black cover lies over the value's position
        // and would wipe it.
        DrawN1ModeBox();
    } else if (flex) {
        DrawFlex(*block);
    }
    // The EPR form ends here, so it shows no FLEX while N1 MODE is on.
    if (EprForm != 0) {
        DrawEprLimit(*block);
        return;
    }
    // The N1 form has no XX for a bad value: mode text, value and percent sign are all left out,
    // while a FLEX drawn above remains.
    if (block->EwdThrustLimitInvalid != 0 || !IsDrawableN1(block->EwdThrustLimitValue)) {
        return;
    }
    DrawN1Limit(*block);
    // FLEX once: the step before drew it already unless N1 MODE is shown.
    if (n1Mode && block->EwdFlexShown != 0) {
        DrawFlex(*block);
    }
}

void A320EngLim::DrawModeText(const EwdDataBlock& block, plat::Colour colour)
{
    // The host need not terminate the text: it ends at the field's end at the latest.
    char text[EwdDataBlock::kThrustLimitTextSize + 1] = {};
    // The buffer is zero-filled and one longer than the field, so even a completely filled field
    // ends in a null.
    for (int i = 0; i < EwdDataBlock::kThrustLimitTextSize && block.EwdThrustLimitText[i] != '\0'; ++i) {
        text[i] = block.EwdThrustLimitText[i];
    }
    DrawEngineText(Surface, Mode, text, TextCentred | TextFont213, colour);
}

void A320EngLim::DrawN1ModeBox()
{
    Surface->DrawRectangle(&N1ModeFrame, 1, EcamWhite);
    Surface->FillRectangle(&N1ModeCover, EcamBlack);
    DrawEngineText(Surface, N1ModeText, "N1 MODE", TextCentred | TextFont160, EcamWhite);
}

void A320EngLim::DrawFlex(const EwdDataBlock& block)
{
    // A FLEX temperature that is no number or no temperature is not shown.
    const double flex = block.EwdFlexTemperature;
    if (!HostValue::InRange(flex, -99.0, 99.0)) {
        return;
    }
    char text[kNumberTextSize];
    // The range check above keeps this cast defined. It cuts toward zero: 54.9 shows as 54 and
    // -0.5 as 0.
    SafeSprintf(text, sizeof(text), "%d", static_cast<int32_t>(flex));
    DrawEngineText(Surface, Flex, text, TextCentred | TextFont213, EcamGreen);
    // The degree-Celsius glyph text: a degree mark and "C".
    DrawEngineText(Surface, FlexUnits, Surface->CelsiusMarker, TextFont160, EcamCyan);
}

void A320EngLim::DrawN1Limit(const EwdDataBlock& block)
{
    DrawModeText(block, EcamCyan);
    DrawEngineValue(Surface, Value, block.EwdThrustLimitValue, 0, TextCentred | TextFont213 | ValueTenths);
    DrawEngineText(Surface, Percent, "%", TextFont160, EcamCyan);
}

void A320EngLim::DrawEprLimit(const EwdDataBlock& block)
{
    // A limit its box cannot show is as good as one the host marks invalid.
    const bool n1Mode = block.EwdN1Mode != 0;
    // The same field holds a percentage in N1 MODE and an EPR otherwise, so the test needs the
    // mode to know which range applies.
    const bool failed = block.EwdThrustLimitInvalid != 0 ||
                        !IsDrawableThrustLimit(block.EwdThrustLimitValueEpr, n1Mode);
    DrawModeText(block, failed ? EcamAmber : EcamCyan);
    if (failed) {
        DrawEngineText(Surface, Value, " XX ", TextCentred | TextFont213, EcamAmber);
        return;
    }
    char text[kNumberTextSize];
    // The mode also sets the decimals: 85.2 percent prints as " 85.2", an EPR of 1.4 as "1.400".
    SafeSprintf(text, sizeof(text), n1Mode ? "%5.1f" : "%5.3f", static_cast<double>(block.EwdThrustLimitValueEpr));
    DrawEngineText(Surface, Value, text, TextCentred | TextFont213, EcamGreen);
    if (n1Mode) {
        DrawEngineText(Surface, Percent, "%", TextFont160, EcamCyan);
    }
}
