// The texts the engine block draws itself: the thrust-limit boxes with FLEX, fuel on board, IDLE
// and ALPHA FLOOR.
#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "app/EcamColours.h"
#include "base/text/TextFunctions.h"
#include "ecam/items/EngineDisplay.h"
#include "ecam/items/EngineGaugeValues.h"
#include "ecam/items/EngineItemText.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
// Room for any "%d" of an i32, and for "%5.1f" or "%5.3f" cut short.
constexpr int32_t kNumberTextSize = 16;
} // namespace

void EngineDisplay::DrawLimitText(const EwdDataBlock& block, plat::Point at)
{
    // The host need not terminate the text: it ends at the field's end at the latest.
    char text[EwdDataBlock::kThrustLimitTextSize + 1] = {};
    for (int i = 0; i < EwdDataBlock::kThrustLimitTextSize && block.EwdThrustLimitText[i] != '\0'; ++i) {
        text[i] = block.EwdThrustLimitText[i];
    }
    DrawEngineText(Surface, at, text, TextCentred | TextFont213, EcamCyan);
}

void EngineDisplay::DrawFlex(const EwdDataBlock& block, plat::Point value, plat::Point units)
{
    // A FLEX temperature that is no number or no temperature is not shown.
    const double flex = block.EwdFlexTemperature;
    if (!HostValue::InRange(flex, -99.0, 99.0)) {
        return;
    }
    char text[kNumberTextSize];
    SafeSprintf(text, sizeof(text), "%d", static_cast<int32_t>(flex));
    DrawEngineText(Surface, value, text, TextCentred | TextFont213, EcamGreen);
    DrawEngineText(Surface, units, Surface->CelsiusMarker, TextFont160, EcamCyan);
}

void EngineDisplay::DrawN1LimitBox(const EwdDataBlock& block)
{
    // A limit its box cannot show is left out as one the host marks invalid.
    if (block.EwdThrustLimitInvalid != 0 || !IsDrawableN1(block.EwdThrustLimitValue)) {
        return;
    }
    DrawLimitText(block, Points.N1LimitText);
    DrawEngineValue(Surface, Points.N1LimitValue, block.EwdThrustLimitValue, 0,
                    TextCentred | TextFont213 | ValueTenths);
    DrawEngineText(Surface, Points.N1Percent, "%", TextFont160, EcamCyan);
    if (block.EwdFlexShown != 0) {
        DrawFlex(block, Points.N1FlexValue, Points.N1FlexUnits);
    }
}

void EngineDisplay::DrawEprLimitBox(const EwdDataBlock& block)
{
    const bool n1Mode = block.EwdN1Mode != 0;
    if (n1Mode) {
        Surface->DrawRectangle(&Points.N1ModeFrame, 1, EcamWhite);
        Surface->FillRectangle(&Points.N1ModeBlank, EcamBlack);
        DrawEngineText(Surface, Points.N1ModeText, "N1 MODE", TextCentred | TextFont160, EcamWhite);
    }
    if (block.EwdThrustLimitInvalid != 0 || !IsDrawableThrustLimit(block.EwdThrustLimitValue, n1Mode)) {
        return;
    }
    DrawLimitText(block, Points.EprLimitText);
    if (block.EwdFlexShown != 0) {
        DrawFlex(block, Points.EprFlexValue, Points.EprFlexUnits);
    }
    char text[kNumberTextSize];
    SafeSprintf(text, sizeof(text), n1Mode ? "%5.1f" : "%5.3f", static_cast<double>(block.EwdThrustLimitValue));
    DrawEngineText(Surface, Points.EprLimitValue, text, TextCentred | TextFont213, EcamGreen);
    if (n1Mode) {
        DrawEngineText(Surface, Points.EprPercent, "%", TextFont160, EcamCyan);
    }
}

void EngineDisplay::DrawFuelOnBoard(const EwdDataBlock& block)
{
    DrawEngineText(Surface, Points.FobLabel, "FOB :", TextFont213, EcamWhite);
    DrawEngineValue(Surface, Points.FobValue, block.EwdFuelOnBoard.Value, block.EwdFuelOnBoard.Status, TextFont213);
    DrawEngineText(Surface, Points.FobUnits, "kg", TextFont160, EcamCyan);
}

void EngineDisplay::DrawIdle(const EwdDataBlock& block)
{
    const uint32_t frame = GetFrameCount();
    if (block.EwdIdle == 0) {
        IdleFlash.Restart(frame);
        return;
    }
    if (IdleFlash.IsFlashing(frame) && GetIdleFlashPhase() != 0) {
        return;
    }
    DrawEngineText(Surface, Points.Idle, "IDLE", TextCentred | TextFont160, EcamGreen);
}

void EngineDisplay::DrawAlphaFloor(const EwdDataBlock& block)
{
    if (block.EwdAlphaFloor != 0) {
        DrawEngineText(Surface, Points.AlphaFloor, "ALPHA FLOOR", TextFont160, EcamAmber);
    }
}
