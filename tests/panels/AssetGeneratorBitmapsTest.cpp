// Every bitmap the panels name, loaded through the controls from the generated tree: none may be
// missing, and each must have the size the generator's table promises.
#include "ControlFixture.h"

#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/GuardedButton.h"
#include "panels/GuardedCover.h"
#include "panels/KnobClass.h"
#include "panels/Lever.h"
#include "panels/LightClass.h"
#include "panels/RotaryKnobClass.h"
#include "panels/SwitchClass.h"
#include "tools/ControlBitmapTable.h"
#include "support/BuildPaths.h"

#include <cstring>
#include <string>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
const char* const kRoot = buildpaths::GeneratedBitmaps();

// The names as the panels write them.
const char* const kButtonSets[] = {
    "Buttons\\AcpAtt", "Buttons\\AcpCall", "Buttons\\AcpMech", "Buttons\\AcpVolume", "Buttons\\Adirs0",
    "Buttons\\Adirs1", "Buttons\\Adirs2", "Buttons\\Adirs3", "Buttons\\Adirs4", "Buttons\\Adirs5",
    "Buttons\\Adirs6", "Buttons\\Adirs7", "Buttons\\Adirs8", "Buttons\\Adirs9", "Buttons\\AdirsClr",
    "Buttons\\AdirsEnt", "Buttons\\Am", "Buttons\\Aprt", "Buttons\\Atc0", "Buttons\\Atc1", "Buttons\\Atc2",
    "Buttons\\Atc3", "Buttons\\Atc4", "Buttons\\Atc5", "Buttons\\Atc6", "Buttons\\Atc7", "Buttons\\AtcClr",
    "Buttons\\AutoP1", "Buttons\\AutoP2", "Buttons\\AutoT", "Buttons\\AvailOn", "Buttons\\CallBtn",
    "Buttons\\Cstr", "Buttons\\DecelOn", "Buttons\\DotsOff", "Buttons\\DotsOffAmber", "Buttons\\DotsOn",
    "Buttons\\DotsOnBlue", "Buttons\\DotsOnGreen", "Buttons\\DotsTrue", "Buttons\\DuKnob", "Buttons\\EcamAll",
    "Buttons\\EcamApu", "Buttons\\EcamBleed", "Buttons\\EcamClr", "Buttons\\EcamCond", "Buttons\\EcamDoor",
    "Buttons\\EcamElec", "Buttons\\EcamEmer", "Buttons\\EcamEng", "Buttons\\EcamFctl", "Buttons\\EcamFuel",
    "Buttons\\EcamHyd", "Buttons\\EcamPress", "Buttons\\EcamRcl", "Buttons\\EcamSts", "Buttons\\EcamTo",
    "Buttons\\EcamWheel", "Buttons\\EvacOn", "Buttons\\FaultAlign", "Buttons\\FaultAltn",
    "Buttons\\FaultDots", "Buttons\\FaultMan", "Buttons\\FaultOff", "Buttons\\FaultOn",
    "Buttons\\FaultOnBlue", "Buttons\\FaultOnR", "Buttons\\FaultOvrd", "Buttons\\FaultOvrdW",
    "Buttons\\FaultRed", "Buttons\\FcuAlt", "Buttons\\FcuApp", "Buttons\\FcuButton", "Buttons\\FcuExped",
    "Buttons\\FcuLoc", "Buttons\\Fd", "Buttons\\FireButton", "Buttons\\FireFault", "Buttons\\FireTestPb",
    "Buttons\\GpwsGs", "Buttons\\GreenAvail", "Buttons\\Hf1", "Buttons\\Hf2", "Buttons\\HotOn",
    "Buttons\\LndgGear", "Buttons\\Ls", "Buttons\\Lsk", "Buttons\\MasterCaut", "Buttons\\MasterWarn",
    "Buttons\\McduAprt", "Buttons\\McduBlank", "Buttons\\McduClr", "Buttons\\McduData", "Buttons\\McduDir",
    "Buttons\\McduDown", "Buttons\\McduFPlan", "Buttons\\McduFuel", "Buttons\\McduInit", "Buttons\\McduLeft",
    "Buttons\\McduMenu", "Buttons\\McduMinus", "Buttons\\McduOvfy", "Buttons\\McduPerf", "Buttons\\McduPlus",
    "Buttons\\McduPoint", "Buttons\\McduProg", "Buttons\\McduRadNav", "Buttons\\McduRight",
    "Buttons\\McduSec", "Buttons\\McduSlash", "Buttons\\McduUp", "Buttons\\Ndb", "Buttons\\OpenOn",
    "Buttons\\ResetButton", "Buttons\\RmpAdf", "Buttons\\RmpBfo", "Buttons\\RmpIls", "Buttons\\RmpMls",
    "Buttons\\RmpNav", "Buttons\\RmpSel", "Buttons\\RmpVor", "Buttons\\RmpXfr", "Buttons\\SideStickA",
    "Buttons\\SideStickB", "Buttons\\SmokeDisch", "Buttons\\SmokeDots", "Buttons\\SmokeOff",
    "Buttons\\SpdBrk", "Buttons\\Squib", "Buttons\\SysOnDots", "Buttons\\Vhf1", "Buttons\\Vhf2",
    "Buttons\\Vhf3", "Buttons\\VorD", "Buttons\\Wpt",
};
const char* const kLightSets[] = {
    "A320ThrL\\Cl", "A320ThrL\\Idle", "A320ThrL\\Mct", "A320ThrL\\Rev", "A320ThrL\\To", "A320ThrR\\Cl",
    "A320ThrR\\Idle", "A320ThrR\\Mct", "A320ThrR\\Rev", "A320ThrR\\To", "Blanks\\Fcu", "Lights\\A320StabIndL",
    "Lights\\A320StabIndR", "Lights\\A320StabTrim", "Lights\\AdruOnBat", "Lights\\AtcLight", "Lights\\AtcOff",
    "Lights\\AtcSys", "Lights\\AutoLand", "Lights\\Baro", "Lights\\BrkPrs", "Lights\\BrkPrs2",
    "Lights\\CargoHeatAft", "Lights\\CargoHeatFwd", "Lights\\FcuAlt", "Lights\\FcuDot", "Lights\\FcuLat",
    "Lights\\FcuSpd", "Lights\\FuelMaskL", "Lights\\FuelMaskR", "Lights\\HdgTrk", "Lights\\JoyStick",
    "Lights\\MachPoint", "Lights\\McduBotLeft", "Lights\\McduBotRight", "Lights\\McduTopLeft",
    "Lights\\McduTopRight", "Lights\\N1Mode", "Lights\\StabTrim", "Lights\\StabTrimIndL",
    "Lights\\StabTrimIndR", "Lights\\StndbyAtt", "Lights\\UpDown", "Lights\\VsFpa",
};
const char* const kCoverSets[] = {
    "Guards\\RedPlate", "Guards\\BlackPlate", "Guards\\EmerCancel", "Guards\\StbyNav", "Guards\\StbyNavOn",
};
const char* const kGuardSets[] = {
    "Guards\\StandardBlack", "Guards\\StandardRed", "Guards\\FireGuard",
};
const char* const kKnobSets[] = {
    "Knobs\\A320NavDisplayKnob", "Knobs\\BlankKnob", "Knobs\\BlankRoundKnob", "Knobs\\ColdHot",
    "Knobs\\DmcSw", "Knobs\\EcamSw", "Knobs\\EfisDmcL", "Knobs\\EfisDmcR", "Knobs\\FmKnob",
    "Knobs\\LndElevKnob", "Knobs\\NavDisplayKnob", "Knobs\\PackLoHi", "Knobs\\RangeKnob", "Knobs\\RudderKnob",
    "Knobs\\StarterKnob", "Knobs\\SwPanel", "Knobs\\SwPanel2", "Knobs\\Tcas1", "Knobs\\Tcas2",
    "Knobs\\XBleed",
};
const char* const kRotaryKnobFiles[] = {
    "AltKnob.bmp", "AltKnob100.bmp", "AltKnobPull.bmp", "AltKnobPush.bmp", "AltPush100.bmp", "BaroKnob.bmp",
    "BaroKnobHg.bmp", "BaroKnobPull.bmp", "CageIn.bmp", "CageOut.bmp", "HdgKnob.bmp", "HdgKnobPull.bmp",
    "HdgKnobPush.bmp", "RmpKnob.bmp", "SpdKnob.bmp", "SpdKnobPull.bmp", "SpdKnobPush.bmp", "VsKnob.bmp",
    "VsKnobPull.bmp", "VsKnobPush.bmp",
};
const char* const kSwitchFiles[] = {
    "A320StabL.bmp", "A320StabR.bmp", "AsCenter.bmp", "AsDown.bmp", "AsUp.bmp", "EngStartSw1Dn.bmp",
    "EngStartSw1Up.bmp", "EngStartSw2Dn.bmp", "EngStartSw2Up.bmp", "EvacSwDn.bmp", "EvacSwUp.bmp",
    "GearHandleDown.bmp", "GearHandleUp.bmp", "LgExtendDn.bmp", "LgExtendUp.bmp", "LightAAuto.bmp",
    "LightAOff.bmp", "LightAOn.bmp", "LightBDn.bmp", "LightBUp.bmp", "OnOffDn.bmp", "OnOffMid.bmp",
    "OnOffUp.bmp", "PBkOff.bmp", "PBkOn.bmp", "RmpOff.bmp", "RmpOn.bmp", "RoundSwDwn.bmp", "RoundSwMid.bmp",
    "RoundSwUp.bmp", "StabLeft.bmp", "StabRight.bmp", "SwitchAdf.bmp", "SwitchNoVorAdf.bmp", "SwitchVOR.bmp",
};
const char* const kLeverFiles[] = {
    "FlapHandle\\Flap1.bmp", "FlapHandle\\Flap2.bmp", "FlapHandle\\Flap3.bmp", "FlapHandle\\FlapFull.bmp",
    "FlapHandle\\FlapUp.bmp", "SpdBrake\\Full.bmp", "SpdBrake\\Gnd.bmp", "SpdBrake\\Half.bmp",
    "SpdBrake\\Qtr.bmp", "SpdBrake\\Ret.bmp", "SpdBrake\\Tqrt.bmp",
};

class GeneratedBitmapsTest : public ControlFixture {
protected:
    // The loaded slot has the size of the file in the generator's table.
    static void ExpectSize(const std::string& relative, const ImageSlot& slot)
    {
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_TRUE(FindBitmapFile(relative.c_str(), width, height)) << relative << " is not in the size table";
        EXPECT_TRUE(slot.IsLoaded()) << relative;
        EXPECT_EQ(slot.GetWidth(), width) << relative;
        EXPECT_EQ(slot.GetHeight(), height) << relative;
    }
    static ControlDefinition Definition(const char* set, bool onOff = false)
    {
        return {0, kRoot, set, 0, 0, 0, 0, 0, onOff, 1.0};
    }
    static void CheckButtonSet(const std::string& set)
    {
        CButtonClass twoLamp;
        ASSERT_TRUE(twoLamp.Initialise(Definition(set.c_str()))) << twoLamp.GetFullError();
        CButtonClass onOff;
        ASSERT_TRUE(onOff.Initialise(Definition(set.c_str(), true))) << onOff.GetFullError();
        for (int32_t slot = 0; slot < 8; ++slot) {
            ExpectSize(set + kButtonFiles[slot], twoLamp.GetSlot(slot));
        }
        for (int32_t slot = 0; slot < 4; ++slot) {
            ExpectSize(set + kButtonFiles[8 + slot], onOff.GetSlot(slot));
        }
    }
};

TEST_F(GeneratedBitmapsTest, Buttons)
{
    for (const char* set : kButtonSets) {
        CheckButtonSet(set);
    }
    // The MCDU keyboard: "Buttons\Mcdu" followed by the letter or digit.
    for (char c = 'A'; c <= 'Z'; ++c) {
        CheckButtonSet(std::string("Buttons\\Mcdu") + c);
    }
    for (char c = '0'; c <= '9'; ++c) {
        CheckButtonSet(std::string("Buttons\\Mcdu") + c);
    }
}

TEST_F(GeneratedBitmapsTest, LightsCoversAndGuards)
{
    for (const char* set : kLightSets) {
        LightClass light;
        ASSERT_TRUE(light.Initialise(Definition(set))) << light.GetFullError();
        ExpectSize(std::string(set) + "\\On.bmp", light.GetSlot(0));
        ExpectSize(std::string(set) + "\\Off.bmp", light.GetSlot(1));
    }
    for (const char* set : kCoverSets) {
        GuardedCover cover;
        ASSERT_TRUE(cover.Initialise(Definition(set))) << set;
        ExpectSize(std::string(set) + "\\Up.bmp", cover.GetSlot(0));
        ExpectSize(std::string(set) + "\\Down.bmp", cover.GetSlot(1));
    }
    for (const char* set : kGuardSets) {
        GuardedButton guard;
        ASSERT_TRUE(guard.InitialiseGuard(Definition(set)));
        for (int32_t slot = 0; slot < 8; ++slot) {
            EXPECT_TRUE(guard.IsSlotLoaded(slot)) << set << kGuardFiles[slot];
            ExpectSize(std::string(set) + kGuardFiles[slot], guard.GetSlot(slot));
        }
    }
}

TEST_F(GeneratedBitmapsTest, Knobs)
{
    for (const char* set : kKnobSets) {
        KnobDefinition definition = {};
        memset(definition.enabled, 1, sizeof(definition.enabled));
        definition.folder = kRoot;
        definition.imageSet = set;
        definition.scale = 1.0;
        KnobClass knob;
        ASSERT_TRUE(knob.Initialise(definition)) << set;
        for (int32_t slot = 0; slot < 8; ++slot) {
            ExpectSize(std::string(set) + kKnobFiles[slot], knob.GetSlot(slot));
        }
    }
    for (const char* file : kRotaryKnobFiles) {
        RotaryKnobClass knob;
        ASSERT_TRUE(knob.Initialise({kRoot, {file, file, file}, 0, 0, 0, 0, 1, 10, 0, 0, 1.0})) << file;
        ExpectSize(std::string("RotaryKnobs\\") + file, knob.GetSlot(0));
    }
}

TEST_F(GeneratedBitmapsTest, SwitchesAndLevers)
{
    for (const char* file : kSwitchFiles) {
        SwitchImageRecord record = {kRoot, kSwitchVertical3, {}, 0, 0, 0, 0, 1.0};
        for (auto& image : record.images) {
            strcpy(image, file);
        }
        SwitchClass sw;
        ASSERT_TRUE(sw.InitialiseImages(record)) << sw.GetFullError();
        ExpectSize(std::string("Switches\\") + file, sw.GetSlot(0));
    }
    for (const char* file : kLeverFiles) {
        LeverDefinition definition = {};
        definition.folder = kRoot;
        definition.scale = 1.0;
        definition.positions[0].enabled = 1;
        strcpy(definition.positions[0].image, file);
        Lever lever;
        ASSERT_TRUE(lever.Initialise(definition)) << file;
        ExpectSize(std::string("Levers\\") + file, lever.GetSlot(0));
    }
}

TEST_F(GeneratedBitmapsTest, DigitGlyphsHaveOneWidth)
{
    CPanelDisplay display;
    ASSERT_TRUE(display.Initialise({16, kRoot, 0, 0, 0, 0, 1.0})) << display.GetFullError();
    const GlyphTable& table = GetGlyphTable();
    for (int32_t entry = 0; entry < kGlyphEntries; ++entry) {
        const char* file = GetGlyphFile(entry);
        if (file != nullptr) {
            ExpectSize(file + 1, table.entries[entry].image);
            EXPECT_EQ(table.entries[entry].image.GetWidth(), table.entries[0].image.GetWidth()) << file;
        }
    }
}
#endif

} // namespace
