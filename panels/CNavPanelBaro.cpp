// The EFIS control panel's barometric reference: the hPa and inHg knobs, STD and the display.
#include "panels/CNavPanel.h"

#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
// inHg per hPa as the panel has always used it: not the inverse of kHpaPerInHg.
constexpr double kInHgPerHpa = 0.000295287 * 100.0;
} // namespace

void CNavPanel::SetStd()
{
    hPa = kStdHpa;
    unitInHg = 0;
    hPaKnob.SetValue(kStdHpa);
    stdOn = 1;
}

void CNavPanel::SetBaro(int32_t setting)
{
    hPa = setting;
    unitInHg = 0;
    hPaKnob.SetValue(setting);
    stdOn = 0;
}

int32_t CNavPanel::StepBaro(const CockpitMouseEvent* event)
{
    RotaryKnobClass& knob = ActiveKnob();
    knob.Update(event);
    bool pulled = false;
    bool pushed = false;
    if (knob.CheckPushPull(event, pulled, pushed) && pulled) {
        SetStd();
    }
    if (unitInHg != 0) {
        inHg = inHgKnob.GetValue();
        // Truncated like the panel always did: 29.91 inHg is 1012 hPa.
        hPaKnob.SetValue(static_cast<int32_t>(inHg / 100.0 * kHpaPerInHg));
        hPa = hPaKnob.GetValue();
    } else {
        hPa = hPaKnob.GetValue();
        inHgKnob.SetValue(static_cast<int32_t>(hPa * 100.0 * kInHgPerHpa));
    }
    if (event != nullptr) {
        const int32_t code = MouseCode(*event);
        // One switch per right press: it needs a release before the next.
        if (code == kMouseRightDown && previousCode == kMouseReleased && knob.IsOnKnob(event)) {
            unitInHg = unitInHg != 0 ? 0 : 1;
        }
        previousCode = code;
    }
    outputs->UnitInHg = unitInHg;
    return hPa;
}

void CNavPanel::ShowBaro(plat::Dc& dc)
{
    if (inputs->BaroDark != 0) {
        baroDisplay.SetDisplayPadded("    ", dc);
        baroLight.Draw(dc);
        return;
    }
    if (IsLocked()) {
        // The host's text need not be terminated: four characters at most.
        const size_t length = strnlen(outputs->BaroText, kDisplayCells);
        memcpy(displayText, outputs->BaroText, length);
        displayText[length] = '\0';
        baroDisplay.SetDisplayPadded(displayText, dc);
        return;
    }
    if (LampTest()) {
        SafeCopy(displayText, "88888", sizeof(displayText));
    } else if (stdOn != 0) {
        SafeCopy(displayText, " Std", sizeof(displayText));
    } else if (hPa >= 2) {
        SafeSprintf(displayText, sizeof(displayText), "%04d", unitInHg != 0 ? inHg : hPa);
    } else {
        SafeCopy(displayText, "    ", sizeof(displayText));
    }
    baroDisplay.SetDisplayPadded(displayText, dc);
    baroLight.Draw(dc);
    SafeCopy(outputs->BaroText, displayText, sizeof(outputs->BaroText));
}
