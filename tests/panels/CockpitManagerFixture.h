#pragma once
// The cockpit-manager tests' fixture: the manager over the heap record with the ADIRS, MCDU and
// data-screen panels on fixture bitmaps, and small test panels for the places no panel of this
// build fills. Each test panel writes what is done to it into one shared log ("u7" update, "d7" draw, "r7" refresh, "i7"
// Initialise, "t7" aircraft type, "s7:1" side) and draws one pixel whose colour is its index.
#include "PanelRecordFixture.h"

#include "panels/CPlandorCockpitManager.h"
#include "platform/RecordingDc.h"

#include <memory>
#include <string>
#include <vector>

class TestPanel : public CBasePanel {
public:
    TestPanel(int32_t placeIndex, std::string& sharedLog)
        : CBasePanel("%Z% TestPanel QX-T TestPanel.cpp $Revision: 1.1 $", "%Z% TestPanel QX-T TestPanel.h $Revision: 1.1 $"),
          index(placeIndex),
          log(sharedLog)
    {
    }

    bool Initialise(const char*, int32_t y, int32_t x, int32_t side)
    {
        Note("i");
        givenSide = side;
        originX = x;
        originY = y;
        if (GetSharedRecord() == nullptr || fails) {
            SetErrorText("CTestPanel" + std::to_string(index) + "::Initialise --> failed");
            return false;
        }
        initialised = true;
        return true;
    }
    void Update(const CockpitMouseEvent*)
    {
        if (locked) {
            RefreshFromSharedMemory();
            return;
        }
        Note("u");
    }
    void Draw(plat::Dc* dc)
    {
        Note("d");
        dc->SetPixel(index, 0, static_cast<plat::Colour>(index));
    }
    void RefreshFromSharedMemory() override { Note("r"); }
    void SetAircraftType(int32_t type) override
    {
        CBasePanel::SetAircraftType(type);
        Note("t");
    }
    void SetSide(int32_t side)
    {
        std::string detail = ":";
        detail += std::to_string(side);
        Note("s", detail);
    }

    int32_t index;
    int32_t givenSide = -2;
    bool fails = false;

private:
    void Note(const char* what, const std::string& detail = "")
    {
        log += what;
        log += std::to_string(index);
        log += detail;
        log += ' ';
    }
    std::string& log;
};

class CockpitManagerFixture : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteAdiruBitmaps();
        WriteMcduBitmaps();
        WritePedestalBitmaps();
        WriteFcuBitmaps();
        WriteSwitchPanelBitmaps();
        WriteRmpBitmaps();
        WriteNavPanelBitmaps();
        WritePedestalControlBitmaps();
        WriteOverheadBitmaps();
    }

    // The bitmaps of the EFIS switching, ATC/TCAS, pitch trim, thrust lever and ventilation panels.
    void WritePedestalControlBitmaps()
    {
        WriteSetsWhere(
            [](const BitmapSet& set) {
                static const char* const kPrefixes[] = {"Knobs\\SwPanel", "Knobs\\FmKnob", "Knobs\\Tcas", "Buttons\\Atc",
                                                        "Lights\\Atc",    "Lights\\StabTrim", "Lights\\A320Stab", "A320Thr",
                                                        "StabLeft",       "StabRight",     "A320StabL",     "A320StabR",
                                                        "Buttons\\SmokeDots", "Buttons\\FaultOvrd", "Buttons\\FaultOff"};
                bool wanted = set.kind == BitmapKind::Glyph;
                for (const char* prefix : kPrefixes) {
                    wanted = wanted || strncmp(set.name, prefix, strlen(prefix)) == 0;
                }
                return wanted;
            },
            nullptr);
    }

    // The bitmaps of the lever, parking brake, rudder trim, landing gear and oxygen panels.
    void WritePedestalBitmaps()
    {
        WriteBitmapSets({"FlapHandle\\FlapUp.bmp", "FlapHandle\\Flap1.bmp", "FlapHandle\\Flap2.bmp",
                         "FlapHandle\\Flap3.bmp", "FlapHandle\\FlapFull.bmp", "SpdBrake\\Gnd.bmp", "SpdBrake\\Ret.bmp",
                         "SpdBrake\\Qtr.bmp", "SpdBrake\\Half.bmp", "SpdBrake\\Tqrt.bmp", "SpdBrake\\Full.bmp",
                         "Buttons\\SpdBrk", "PBkOff.bmp", "PBkOn.bmp", "LgExtendUp.bmp", "LgExtendDn.bmp",
                         "Knobs\\RudderKnob", "Buttons\\ResetButton", "GearHandleUp.bmp", "GearHandleDown.bmp",
                         "AsUp.bmp", "AsCenter.bmp", "AsDown.bmp", "Buttons\\LndgGear", "Buttons\\DecelOn",
                         "Buttons\\DotsOnGreen", "Buttons\\HotOn", "Lights\\UpDown", "Lights\\BrkPrs",
                         "Lights\\BrkPrs2", "Buttons\\DotsOnBlue", "Buttons\\CallBtn", "Buttons\\SysOnDots",
                         "Buttons\\DotsOff", "Guards\\RedPlate"});
    }

    // The bitmaps of the audio control, clock, EFIS/DMC, engine start, manual start, glareshield and
    // light switch panels.
    void WriteSwitchPanelBitmaps()
    {
        WriteBitmapSets({"Buttons\\AcpCall", "Buttons\\AcpMech", "Buttons\\AcpAtt", "Buttons\\AcpVolume",
                         "Buttons\\DotsTrue", "RmpKnob.bmp", "CageIn.bmp", "CageOut.bmp", "Lights\\StndbyAtt",
                         "Knobs\\DmcSw", "Knobs\\EcamSw", "Buttons\\DuKnob", "Buttons\\GpwsGs", "Knobs\\EfisDmcL",
                         "Knobs\\EfisDmcR", "EngStartSw1Up.bmp", "EngStartSw1Dn.bmp", "EngStartSw2Up.bmp",
                         "EngStartSw2Dn.bmp", "Knobs\\StarterKnob", "Buttons\\FireFault", "Guards\\StandardBlack",
                         "Lights\\N1Mode", "Buttons\\SideStickA", "Buttons\\SideStickB", "Buttons\\MasterWarn",
                         "Buttons\\MasterCaut", "Buttons\\FcuButton", "Lights\\AutoLand", "Lights\\JoyStick",
                         "LightAOn.bmp", "LightAAuto.bmp", "LightAOff.bmp", "OnOffUp.bmp", "OnOffMid.bmp", "OnOffDn.bmp",
                         "LightBUp.bmp", "LightBDn.bmp", "RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp",
                         "Buttons\\FaultOnR", "Buttons\\GreenAvail", "Buttons\\DotsOffAmber"});
    }

    // Test panels in every place that can hold one and has none.
    void FillEmptyPlaces()
    {
        for (int32_t index = 0; index < kPanelCount; ++index) {
            auto panel = std::make_unique<TestPanel>(index, log);
            if (manager.AttachPanel(index, *panel, PanelCallsOf<TestPanel>::kCalls)) {
                panels.push_back(std::move(panel));
            }
        }
    }
    TestPanel* PanelAt(int32_t index)
    {
        for (auto& panel : panels) {
            if (panel->index == index) {
                return panel.get();
            }
        }
        return nullptr;
    }
    void Initialise()
    {
        manager.SetSharedRecord(record.get());
        ASSERT_TRUE(manager.Initialise(Folder())) << manager.GetErrorText();
    }
    void Frame(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        manager.Update(left, top, right, bottom, &mouse);
    }
    // The log without the entries of places that a real panel of this build fills ("u10 d2 s37:0"
    // name places 10, 2 and 37); a place holds a test panel only where no real one sits.
    std::string OnlyTestPlaces(const std::string& expected)
    {
        std::string kept;
        size_t start = 0;
        while (start < expected.size()) {
            size_t end = expected.find(' ', start);
            end = end == std::string::npos ? expected.size() : end;
            const std::string token = expected.substr(start, end - start);
            const size_t digits = token.find_first_of("0123456789");
            const bool placed = digits != std::string::npos && digits == 1;
            if (!placed || PanelAt(std::stoi(token.substr(digits))) != nullptr) {
                kept += token + " ";
            }
            start = end + 1;
        }
        return kept;
    }
    // The log since the last call.
    std::string TakeLog()
    {
        std::string taken = log;
        log.clear();
        return taken;
    }
    static CockpitMouseEvent Point(int32_t x, int32_t y) { return {0, x, y}; }

    std::string log;
    CPlandorCockpitManager manager;
    std::vector<std::unique_ptr<TestPanel>> panels;
    CockpitMouseEvent mouse = {0, 0, 0};
};
