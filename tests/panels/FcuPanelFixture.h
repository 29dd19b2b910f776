#pragma once
// The fixture of the FCU tests: the FCU's bitmap sets at their generated sizes in the control
// fixture's folder, a started panel on the heap record at the cockpit manager's place, the
// pointer on a knob or button, and a screen of the glyphs the windows drew: each blit of a glyph
// in a recording is kept per cell, as the cockpit picture keeps what was drawn.
#include "PanelRecordFixture.h"

#include "panels/CFcuPanel.h"
#include "panels/GlyphTable.h"
#include "platform/RecordingDc.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

class FcuPanelFixture : public PanelRecordFixture {
protected:
    static constexpr int32_t kOriginX = 976;
    static constexpr int32_t kOriginY = 1595;

    void SetUp() override { WriteFcuBitmaps(); }

    void Start(int32_t type = 13)
    {
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kOriginY, kOriginX)) << panel.GetErrorText();
    }

    FcuInputsBlock& In() { return panel.IsA320Layout() ? record->a320Cockpit.FcuInputsA320 : record->cockpit.FcuInputs; }
    FcuOutputsBlock& Out()
    {
        return panel.IsA320Layout() ? record->a320Cockpit.FcuOutputsA320 : record->cockpit.FcuOutputs;
    }
    uint32_t& Time() { return record->control.TimeCounter; }

    // The pointer on the right (up) or left (down) half of a knob, or on a button's middle.
    void PointAtKnob(CFcuPanel::Knob knob, bool up)
    {
        PanelRect rect;
        panel.GetKnob(knob).GetRect(rect);
        const int32_t quarter = (rect.right - rect.left) / 4;
        PointAt(up ? rect.right - quarter : rect.left + quarter, (rect.top + rect.bottom) / 2);
    }
    void PointAtButton(CFcuPanel::Button button)
    {
        PanelRect rect;
        panel.GetButton(button).GetRect(rect);
        PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    // A press and release of the button.
    void Click(CFcuPanel::Button button)
    {
        PointAtButton(button);
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
        PointAt(0, 0);
    }

    // One draw into a fresh recording; the glyphs it blitted join the screen.
    void Draw()
    {
        dc.Clear();
        panel.Draw(&dc);
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& op = dc.At(i);
            for (int32_t entry = 0; entry < kGlyphEntries; ++entry) {
                if (op.op == plat::DcOp::BitBlt && op.bitmap == &GetGlyphTable().entries[entry].image.GetBitmap()) {
                    screen[{op.box.left, op.box.top}] = GlyphCharacter(entry);
                }
            }
        }
    }
    // What the window shows on the screen, cell by cell ('?' for a cell never drawn).
    std::string Shown(CFcuPanel::Window window)
    {
        const CPanelDisplay& display = panel.GetDisplay(window);
        std::string text;
        for (int32_t cell = 0; cell < display.GetCount(); ++cell) {
            const PanelPoint at = display.GetSegment(cell)->GetPosition();
            const auto found = screen.find({at.x, at.y});
            text += found == screen.end() ? '?' : found->second;
        }
        return text;
    }
    std::string Text(CFcuPanel::Window window) const { return panel.GetWindowText(window); }
    static std::string OutputText(const char (&field)[kFcuWindowTextSize]) { return std::string(field, kFcuWindowTextSize); }

    static char GlyphCharacter(int32_t entry)
    {
        if (entry >= 0 && entry <= 9) {
            return static_cast<char>('0' + entry);
        }
        switch (entry) {
        case 13:
            return '-';
        case 14:
            return ' ';
        case 15:
            return 'o';
        case 16:
            return '+';
        case 17:
            return '.';
        case 38:
            return '@';
        default:
            return '#';
        }
    }

    CFcuPanel panel;
    CockpitMouseEvent mouse = {0, 0, 0};
    plat::RecordingDc dc{3000, 4000};
    std::map<std::pair<int32_t, int32_t>, char> screen;
};
