#pragma once
// The fixture of the panel and cockpit-manager tests: a zeroed shared record on the heap given to
// every panel, and the ADIRS panel's bitmaps in the control fixture's folder at the sizes of the
// generated set (one file can be left out), and the MCDU and data-screen sets the same way.
#include "ControlFixture.h"

#include "base/record/GenericSimSharedMemory.h"
#include "platform/RecordingDc.h"
#include "tools/ControlBitmapTable.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

class PanelRecordFixture : public ControlFixture {
protected:
    PanelRecordFixture() : record(std::make_unique<GenericSimSharedMemory>()) { CBasePanel::SetSharedMemory(record.get()); }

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
