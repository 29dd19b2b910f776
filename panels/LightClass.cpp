/*
 * Shows a lamp as a lit or an unlit picture. Initialise loads the pictures, and each Update passes
 * through SetLight, which sets the lamp state and the picture together.
 */
#include "panels/LightClass.h"

namespace {
const char* const kLightClassSourceIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2105 LightClass.cpp $Revision: 1.2 $";
const char* const kLightClassHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2105 BaseDisplay.h $Revision: 1.1 $";
} // namespace

LightClass::LightClass() : CButtonClass(kLightClassSourceIdent, kLightClassHeaderIdent) {}

bool LightClass::Initialise(const ControlDefinition& definition)
{
    ControlSetup setup = MakeControlSetup(ControlKind::Light);
    for (int32_t slot = 0; slot < 4; ++slot) {
        // Even slots get the lit picture and odd slots the unlit one, so slots 2 and 3 repeat 0
        // and 1.
        BuildImagePath(setup.imagePaths[slot], definition.folder, "\\", definition.imageSet,
                       slot % 2 == 0 ? "\\On.bmp" : "\\Off.bmp");
    }
    TakePlacement(definition, setup);
    SetModes(true, true);
    setup.twoImage = 1;
    const bool result = CBaseCockpitControl::Initialise(setup);
    SetId(definition.id);
    return result;
}

void LightClass::SetLight(bool lamp, bool lampTest)
{
    const bool lit = lamp || lampTest;
    SetLampState(lit ? kLampTop : kLampNone);
    imageIndex = lit ? 0 : 1;
}

void LightClass::Update(bool powered, bool lamp, bool lampTest)
{
    // Power gates the lamp only: without power a set lamp stays dark, but the lamp test still
    // lights it.
    SetLight(powered ? lamp : false, lampTest);
}

void LightClass::DrawIfVisible(bool visible, plat::Dc& dc)
{
    if (visible) {
        Draw(dc);
    }
}

void LightClass::DrawAt(plat::Dc& dc, int32_t atX, int32_t atY)
{
    // Slot 0 holds the lit picture.
    DrawSlotAt(dc, 0, atX, atY);
}
