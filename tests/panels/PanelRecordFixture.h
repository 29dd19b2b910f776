#pragma once
// The fixture of the panel and cockpit-manager tests: a zeroed shared record on the heap given to
// every panel, and the ADIRS panel's bitmaps in the control fixture's folder at the sizes of the
// generated set (one file can be left out), and the MCDU, data-screen and FCU sets the same way.
#include "ControlFixture.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/KnobClass.h"
#include "panels/PanelLayout.h"
#include "platform/RecordingDc.h"
#include "tools/ControlBitmapTable.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

class PanelRecordFixture : public ControlFixture {
protected:
    PanelRecordFixture() : record(std::make_unique<GenericSimSharedMemory>()) { CBasePanel::SetSharedRecord(record.get()); }

    // The bitmap sets the ADIRS panel loads, and every digit glyph.
    void WriteAdiruBitmaps(const char* skip = nullptr)
    {
        WriteBitmapSets({"Buttons\\FaultOff", "Buttons\\FaultAlign", "Buttons\\Adirs0",   "Buttons\\Adirs1",
                         "Buttons\\Adirs2",   "Buttons\\Adirs3",     "Buttons\\Adirs4",   "Buttons\\Adirs5",
                         "Buttons\\Adirs6",   "Buttons\\Adirs7",     "Buttons\\Adirs8",   "Buttons\\Adirs9",
                         "Buttons\\AdirsEnt", "Buttons\\AdirsClr",   "Lights\\AdruOnBat", "Knobs\\BlankKnob",
                         "Knobs\\BlankRoundKnob"},
                        skip);
    }

    // The sets the MCDU panels and the data-screen panel load.
    void WriteMcduBitmaps(const char* skip = nullptr)
    {
        WriteSetsWhere(
            [](const BitmapSet& set) {
                return strncmp(set.name, "Buttons\\Mcdu", 12) == 0 || strcmp(set.name, "Buttons\\Lsk") == 0 ||
                       strncmp(set.name, "Lights\\Mcdu", 11) == 0;
            },
            skip);
    }

    // Every set the FCU loads (knobs, buttons, lights, blank picture), and every digit glyph.
    void WriteFcuBitmaps(const char* skip = nullptr)
    {
        WriteSetsWhere(
            [](const BitmapSet& set) {
                static const char* const kNames[] = {
                    "Buttons\\AutoP1",  "Buttons\\AutoP2",  "Buttons\\AutoT",    "Buttons\\FcuLoc",   "Buttons\\FcuApp",
                    "Buttons\\FcuAlt",  "Buttons\\FcuExped", "Buttons\\FcuButton", "Lights\\FcuSpd",   "Lights\\HdgTrk",
                    "Lights\\VsFpa",    "Lights\\FcuAlt",   "Lights\\FcuLat",    "Lights\\FcuDot",    "Lights\\MachPoint",
                    "Blanks\\Fcu"};
                bool wanted = set.kind == BitmapKind::Glyph;
                for (const char* name : kNames) {
                    wanted = wanted || strcmp(set.name, name) == 0;
                }
                const bool knob = set.kind == BitmapKind::RotaryKnob &&
                                  (strncmp(set.name, "Spd", 3) == 0 || strncmp(set.name, "Hdg", 3) == 0 ||
                                   strncmp(set.name, "Alt", 3) == 0 || strncmp(set.name, "Vs", 2) == 0);
                return wanted || knob;
            },
            skip);
    }

    // The sets the radio management panels load.
    void WriteRmpBitmaps(const char* skip = nullptr)
    {
        WriteBitmapSets({"Buttons\\Vhf1", "Buttons\\Vhf2", "Buttons\\Vhf3", "Buttons\\Hf1", "Buttons\\Hf2",
                         "Buttons\\Am", "Buttons\\RmpSel", "Buttons\\RmpNav", "Buttons\\RmpVor", "Buttons\\RmpIls",
                         "Buttons\\RmpMls", "Buttons\\RmpAdf", "Buttons\\RmpBfo", "Buttons\\RmpXfr", "RmpOn.bmp",
                         "RmpOff.bmp", "RmpKnob.bmp", "Guards\\StbyNav", "Guards\\StbyNavOn"},
                        skip);
    }

    // The sets the EFIS control panels load in both fits.
    void WriteNavPanelBitmaps(const char* skip = nullptr)
    {
        WriteBitmapSets({"Buttons\\Cstr", "Buttons\\Wpt", "Buttons\\VorD", "Buttons\\Ndb", "Buttons\\Aprt",
                         "Buttons\\Fd", "Buttons\\Ls", "Knobs\\RangeKnob", "Knobs\\NavDisplayKnob",
                         "Knobs\\A320NavDisplayKnob", "SwitchAdf.bmp", "SwitchNoVorAdf.bmp", "SwitchVOR.bmp",
                         "BaroKnob.bmp", "BaroKnobHg.bmp", "BaroKnobPull.bmp", "Lights\\Baro"},
                        skip);
    }

    // The sets the ECAM control panel loads.
    void WriteEcamCntlBitmaps(const char* skip = nullptr)
    {
        WriteBitmapSets({"Buttons\\EcamTo", "Buttons\\EcamEmer", "Buttons\\EcamEng", "Buttons\\EcamBleed",
                         "Buttons\\EcamPress", "Buttons\\EcamElec", "Buttons\\EcamHyd", "Buttons\\EcamFuel",
                         "Buttons\\EcamApu", "Buttons\\EcamCond", "Buttons\\EcamDoor", "Buttons\\EcamWheel",
                         "Buttons\\EcamFctl", "Buttons\\EcamAll", "Buttons\\EcamClr", "Buttons\\EcamSts",
                         "Buttons\\EcamRcl", "Buttons\\DuKnob", "Guards\\EmerCancel"},
                        skip);
    }

    // The sets the overhead panels of the A320 family and the emergency power panel load (and the
    // ECAM control panel's).
    void WriteOverheadBitmaps(const char* skip = nullptr)
    {
        WriteEcamCntlBitmaps(skip);
        WriteBitmapSets({"Buttons\\FaultOff", "Buttons\\FaultOnBlue", "Knobs\\PackLoHi", "Knobs\\ColdHot",
                         "Knobs\\XBleed", "Guards\\StandardBlack", "Buttons\\DotsOnBlue", "Buttons\\FaultMan",
                         "Buttons\\DotsOn", "Knobs\\LndElevKnob", "RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp",
                         "Buttons\\FaultOn", "Buttons\\CallBtn", "Buttons\\SmokeDisch", "Guards\\RedPlate",
                         "Lights\\CargoHeatAft", "Lights\\CargoHeatFwd", "Buttons\\FaultAltn", "Buttons\\DotsOff",
                         "Buttons\\FaultDots", "Buttons\\AvailOn", "Guards\\StandardRed", "Buttons\\EvacOn",
                         "EvacSwUp.bmp", "EvacSwDn.bmp", "Buttons\\FireButton", "Buttons\\Squib",
                         "Buttons\\FireTestPb", "Guards\\FireGuard", "Buttons\\OpenOn", "Lights\\FuelMaskL",
                         "Lights\\FuelMaskR", "Buttons\\FaultRed", "Guards\\BlackPlate", "Buttons\\SmokeOff"},
                        skip);
    }

    // The files of the generated sets named (a set's name in the size table), and every digit
    // glyph; the file of the relative path skip is left out.
    void WriteBitmapSets(std::initializer_list<const char*> sets, const char* skip = nullptr)
    {
        WriteSetsWhere(
            [&sets](const BitmapSet& set) {
                bool wanted = set.kind == BitmapKind::Glyph;
                for (const char* name : sets) {
                    wanted = wanted || strcmp(set.name, name) == 0;
                }
                return wanted;
            },
            skip);
    }

    // Every file of each set the filter wants, at the generated sizes, but the one to skip.
    template <class Filter>
    void WriteSetsWhere(Filter wanted, const char* skip)
    {
        for (int32_t index = 0; index < GetBitmapSetCount(); ++index) {
            const BitmapSet& set = GetBitmapSet(index);
            if (!wanted(set)) {
                continue;
            }
            BitmapFile files[kMostFilesPerSet];
            const int32_t count = ListBitmapFiles(set, files);
            for (int32_t i = 0; i < count; ++i) {
                std::string relative = files[i].path;
                if (skip != nullptr && relative == skip) {
                    continue;
                }
                for (char& c : relative) {
                    c = c == '\\' ? '/' : c;
                }
                WriteBitmap(relative, files[i].width, files[i].height);
            }
        }
    }

    struct ByteRange {
        uint32_t first; // both ends included
        uint32_t last;
    };

    // Random bytes in the whole record, then a run of updates with random events around the
    // panel's origin and draws; the offsets that changed outside the ranges given.
    template <class Panel>
    std::vector<uint32_t> HostileRun(Panel& panel, std::initializer_list<ByteRange> written, uint32_t seed = 18)
    {
        std::mt19937 random(seed);
        uint8_t* bytes = Bytes();
        for (uint32_t offset = 0; offset < sizeof(GenericSimSharedMemory); ++offset) {
            bytes[offset] = static_cast<uint8_t>(random());
        }
        std::vector<uint8_t> before(bytes, bytes + sizeof(GenericSimSharedMemory));
        const PanelPoint origin = panel.GetOrigin();
        plat::RecordingDc dc(3000, 5000);
        for (int32_t update = 0; update < 1000; ++update) {
            PointAt(origin.x + static_cast<int32_t>(random() % 360) - 30, origin.y + static_cast<int32_t>(random() % 560) - 30);
            const CockpitMouseEvent event = {static_cast<uint32_t>(random() % 6), 0, 0};
            panel.Update(random() % 8 == 0 ? nullptr : &event);
            if (update % 7 == 0) {
                panel.RefreshFromSharedMemory();
            }
            if (update % 10 == 0) {
                dc.Clear();
                panel.Draw(&dc);
            }
        }
        std::vector<uint32_t> changed;
        for (uint32_t offset = 0; offset < sizeof(GenericSimSharedMemory); ++offset) {
            bool allowed = false;
            for (const ByteRange& range : written) {
                allowed = allowed || (offset >= range.first && offset <= range.last);
            }
            if (!allowed && bytes[offset] != before[offset]) {
                changed.push_back(offset);
            }
        }
        return changed;
    }

    // A panel initialised at its place's origin, then one update without a click.
    template <class Panel>
    void StartAtPlace(Panel& panel, int32_t place)
    {
        ASSERT_TRUE(panel.Initialise(Folder(), kPanelLayout[place].y, kPanelLayout[place].x)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }
    // A click at the centre of a control.
    template <class Panel>
    static void ClickOn(Panel& panel, const CBaseCockpitControl& control)
    {
        PointAtControl(control);
        Click(panel);
    }
    // The bytes first .. last as digits.
    std::string Digits(uint32_t first, uint32_t last)
    {
        std::string digits;
        for (uint32_t offset = first; offset <= last; ++offset) {
            digits += static_cast<char>('0' + Bytes()[offset]);
        }
        return digits;
    }

    // Takes one written bitmap away again (relative path with '/').
    void RemoveBitmap(const std::string& relative) { std::remove((folder.Root() + "/" + relative).c_str()); }

    // The characters a readout of cells shows in a recorded drawing: glyphs blitted into its
    // cells mapped back to the digit or blank they show, and text drawn into a cell; '?' for a
    // cell nothing was drawn into.
    static std::string ShownInCells(const plat::RecordingDc& dc, int32_t left, int32_t top, int32_t cells)
    {
        int32_t cellWidth = 0;
        int32_t cellHeight = 0;
        FindBitmapFile("DigitalDisplay\\zero.bmp", cellWidth, cellHeight);
        std::string shown(static_cast<size_t>(cells), '?');
        const auto put = [&](int32_t x, char c) {
            const int32_t cell = cellWidth > 0 ? (x - left) / cellWidth : -1;
            if (x >= left && cell < cells) {
                shown[static_cast<size_t>(cell)] = c;
            }
        };
        for (int32_t index = 0; index < dc.Count(); ++index) {
            const plat::DcRecord& op = dc.At(index);
            if (op.op == plat::DcOp::TextOut && op.from.y > top && op.from.y < top + cellHeight) {
                put(op.from.x, op.text[0]);
            }
            if (op.op != plat::DcOp::BitBlt || op.box.top != top) {
                continue;
            }
            for (const char c : std::string("0123456789 ")) {
                if (op.bitmap == &GetGlyphTable().entries[GetGlyphEntry(c)].image.GetBitmap()) {
                    put(op.box.left, c);
                }
            }
        }
        return shown;
    }

    // The pointer at the centre column of a control, the fraction of its height down (a half: its
    // centre; a quarter: the middle of its upper half).
    static void PointAtControl(const CBaseCockpitControl& control, double down = 0.5)
    {
        PanelRect rect;
        control.GetRect(rect);
        PointAt((rect.left + rect.right) / 2, rect.top + static_cast<int32_t>((rect.bottom - rect.top) * down));
    }

    // The pointer at the centre of a selector knob's zone for the position.
    static void PointAtZone(const KnobClass& knob, int32_t position)
    {
        PanelRect rect;
        knob.GetRect(rect);
        PanelRect zone;
        knob.GetZone(zone, position);
        PointAt(rect.left + (zone.left + zone.right) / 2, rect.top + (zone.top + zone.bottom) / 2);
    }

    // One update of a panel with an event of the code, the pointer where it is; a click is a
    // press and a release.
    template <class Panel>
    static void UpdateWith(Panel& panel, int32_t code)
    {
        const CockpitMouseEvent event = Event(code);
        panel.Update(&event);
    }
    template <class Panel>
    static void Click(Panel& panel)
    {
        UpdateWith(panel, kMouseLeftDown);
        UpdateWith(panel, kMouseReleased);
    }
    // A right press: a release first arms a guard, then the right button.
    template <class Panel>
    static void RightPress(Panel& panel)
    {
        UpdateWith(panel, kMouseReleased);
        UpdateWith(panel, kMouseRightDown);
    }

    // The rectangles of the controls given, none overlapping another; edges may touch.
    static void ExpectNoOverlap(const std::vector<PanelRect>& rects)
    {
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const PanelRect& a = rects[i];
                const PanelRect& b = rects[j];
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
                    << "controls " << i << " and " << j << " overlap";
            }
        }
    }
    // Every rectangle inside the place's rectangle in the cockpit picture.
    static void ExpectInsidePlace(const std::vector<PanelRect>& rects, int32_t place)
    {
        const PanelLayoutSpec& spec = kPanelLayout[place];
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(rects[i].left >= spec.x && rects[i].top >= spec.y && rects[i].right <= spec.x + spec.width &&
                        rects[i].bottom <= spec.y + spec.height)
                << "control " << i << " lies outside place " << place;
        }
    }
    static PanelRect RectOf(const CBaseCockpitControl& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        return rect;
    }

    // A value of the record at an absolute offset, and one written there.
    template <class T>
    T At(uint32_t offset)
    {
        T value;
        memcpy(&value, Bytes() + offset, sizeof(value));
        return value;
    }
    template <class T>
    void Put(uint32_t offset, T value)
    {
        memcpy(Bytes() + offset, &value, sizeof(value));
    }

    AdiruPanelInputsBlock& AdiruInputs() { return record->a320Cockpit.AdiruPanelInputsA320; }
    AdiruPanelOutputsBlock& AdiruOutputs() { return record->a320Cockpit.AdiruPanelOutputsA320; }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(record.get()); }

    std::unique_ptr<GenericSimSharedMemory> record;
};
