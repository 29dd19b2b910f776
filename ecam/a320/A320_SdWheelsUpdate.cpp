#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_SdWheels.h"

namespace {
plat::Colour GreenOrAmber(uint8_t flag)
{
    return flag != 0 ? EcamGreen : EcamAmber;
}
} // namespace

void A320_SdWheels::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdA320WheelView& wheel = PageData->A320Wheel;
    Title.DrawTitle("WHEEL", true);
    uint32_t states[kSpoilers];
    for (int i = 0; i < kSpoilers; ++i) {
        states[i] = SpoilerState(wheel.Spoilers[i]);
    }
    SpoilerRow.Draw(states);
    Doors[NoseLeftDoor].Draw(wheel.NoseLeftDoor);
    Doors[NoseRightDoor].Draw(wheel.NoseRightDoor);
    Doors[LeftMainDoor].Draw(wheel.LeftMainDoor);
    Doors[RightMainDoor].Draw(wheel.RightMainDoor);
    UnitItems[0].DrawA320();
    UnitItems[1].DrawA320();
    DrawGear(wheel);
    DrawWheels(wheel);
    DrawMiddleColumn(wheel);
}

// The word at +132 is both the right main door's state and the left main gear's position.
void A320_SdWheels::DrawGear(const SdA320WheelView& wheel)
{
    const int32_t positions[3] = {wheel.NoseGear, wheel.LeftMainGear, wheel.RightMainGear};
    for (int g = 0; g < 3; ++g) {
        Gears[2 * g].Draw(positions[g], wheel.GearChannel1Valid != 0);
        Gears[2 * g + 1].DrawHatched(positions[g], wheel.GearChannel2Valid != 0);
    }
}

void A320_SdWheels::DrawWheels(const SdA320WheelView& wheel)
{
    for (int r = 0; r < kBrakes; ++r) {
        const WheelBrakeRecord& brake = wheel.Brakes[r];
        const int w = WheelOfRecord(r);
        MainWheels[w].DrawA320(brake);
        if (brake.UpperArc != 0) {
            // NaN is not at most 300: amber.
            Arcs[w].DrawArc(brake.BrakeTemperature <= kHotBrake ? EcamGreen : EcamAmber, true);
        }
    }
    NoseWheels[0].DrawArc(EcamWhite, false);
    NoseWheels[1].DrawArc(EcamWhite, false);
}

void A320_SdWheels::DrawMiddleColumn(const SdA320WheelView& wheel)
{
    if (wheel.GearControlFault != 0) {
        Texts[LgCtlText].DrawText("L/G CTL", EcamAmber);
    }
    const char* const kModes[3] = {"LO", "MED", "MAX"};
    if (wheel.AutoBrakeMode < 3) {
        Texts[AutoBrkModeText].DrawText(kModes[wheel.AutoBrakeMode], EcamGreen);
    } else if (wheel.AutoBrakeMode == 3) {
        Texts[AutoBrkText].DrawText("AUTO BRK", EcamAmber);
    }
    if (wheel.SteeringAvailable == 0 || wheel.SteeringYellow == 0) {
        SteeringLetter.DrawStoredLetter(wheel.SteeringYellow != 0);
        Texts[SteeringText].DrawText("N/W STEERING", EcamAmber);
    }
    DrawAntiSkid(wheel);
    DrawNormalBrakes(wheel);
    DrawAutoBrake(wheel);
    DrawAlternateBrakes(wheel);
}

void A320_SdWheels::DrawAntiSkid(const SdA320WheelView& wheel)
{
    const bool k = !(wheel.BrakeFlagA != 0 && wheel.BrakeFlagB != 0 && wheel.AltnBrakeAvailable != 0);
    if (wheel.AntiSkidOn == 0) {
        Texts[AntiSkidText].DrawText("ANTI SKID", EcamAmber);
        Texts[BscuText].DrawText(BscuNumber(wheel.Bscu1, wheel.Bscu2), EcamAmber);
    } else if (k) {
        Texts[AntiSkidText].DrawText("ANTI SKID", EcamGreen);
    }
}

// Shown amber without flag A or the green supply, green with both unless flag B and the
// alternate brakes are both set too; the "G" boxed whenever it shows.
void A320_SdWheels::DrawNormalBrakes(const SdA320WheelView& wheel)
{
    plat::Colour colour = EcamAmber;
    if (wheel.BrakeFlagA != 0 && wheel.NormBrakeGreen != 0) {
        if (wheel.BrakeFlagB != 0 && wheel.AltnBrakeAvailable != 0) {
            return;
        }
        colour = EcamGreen;
    }
    Texts[NormBrkText].DrawText("NORM BRK", colour);
    const plat::Colour g = GreenOrAmber(wheel.NormBrakeGreen);
    Texts[GLetter].DrawBoxed(g, 1, g);
}

// State 3 (decelerating) sets the counter to 20; after it AUTO BRK flashes with the flash phase
// while the counter runs down. Mode 3 drew it amber before: a green draw here shows over it.
void A320_SdWheels::DrawAutoBrake(const SdA320WheelView& wheel)
{
    if (wheel.BrakeFlagB == 0) {
        Texts[AutoBrkText].DrawText("AUTO BRK", EcamAmber);
        return;
    }
    const uint32_t state = wheel.AutoBrakeState;
    if (state == 5 || state == 1) {
        Texts[AutoBrkText].DrawText("AUTO BRK", EcamGreen);
        FlashCounter = 0;
    } else if (state == 3) {
        Texts[AutoBrkText].DrawText("AUTO BRK", EcamGreen);
        FlashCounter = kFlashFrames;
    } else if (FlashCounter >= 1) {
        --FlashCounter;
        if (SharedRecord->control.FlashPhase != 0) {
            Texts[AutoBrkText].DrawText("AUTO BRK", EcamGreen);
        }
    } else {
        FlashCounter = 0;
    }
}

void A320_SdWheels::DrawAlternateBrakes(const SdA320WheelView& wheel)
{
    const bool normal = wheel.BrakeFlagA != 0 && wheel.NormBrakeGreen != 0 && wheel.BrakeFlagB != 0;
    if (wheel.AltnBrakeShown == 0 && normal) {
        return;
    }
    Texts[AltnBrkText].DrawText("ALTN BRK", GreenOrAmber(wheel.AltnBrakeAvailable));
    const plat::Colour y = GreenOrAmber(wheel.AltnBrakeYellow);
    Texts[YLetter].DrawBoxed(y, 1, y);
    if (wheel.AccuLowPressure != 0 && wheel.AltnBrakeYellow == 0) {
        Texts[AccuPrText].DrawText("ACCU PRESS", EcamAmber);
    } else if (wheel.AltnBrakeYellow != 0) {
        Texts[AccuPrText].DrawText("ACCU PR", EcamGreen);
        DrawArrow(AccuPrArrow);
    } else {
        Texts[AccuOnlyText].DrawText("   ACCU ONLY", EcamGreen);
        DrawArrow(AccuOnlyArrow);
    }
}

void A320_SdWheels::DrawArrow(const LineRecord (&arrow)[kArrowLines])
{
    for (const LineRecord& line : arrow) {
        Surface->DrawLine(&line, 1, EcamGreen);
    }
}
