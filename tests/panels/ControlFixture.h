#pragma once
// The shared fixture of the control tests: a temporary bitmap folder with small bitmaps of known
// size, the pointer placed in picture pixels, and the process-wide state reset between cases.
#include "panels/CBasePanel.h"
#include "panels/CScreenPosition.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GlyphTable.h"
#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

class ControlFixture : public ::testing::Test {
protected:
    ControlFixture() { ResetProcessState(); }
    ~ControlFixture() override { ResetProcessState(); }

    static void ResetProcessState()
    {
        CScreenPosition::ResetShared();
        CBasePanel::SetSharedRecord(nullptr);
        ResetGlyphTable();
    }

    // Writes a bitmap of the size below the folder (relative path with '/'), filled with colour.
    void WriteBitmap(const std::string& relative, int32_t width, int32_t height, plat::Colour colour = 0x808080)
    {
        plat::Bitmap bitmap;
        ASSERT_TRUE(bitmap.Create(width, height, colour));
        const std::string path = folder.Write(relative, "");
        char error[256];
        ASSERT_TRUE(plat::SaveBitmapFile(bitmap, path.c_str(), error, sizeof(error))) << error;
    }

    // The files of one image set, all of one size.
    void WriteSet(const std::string& set, const char* const* files, int count, int32_t width, int32_t height)
    {
        for (int i = 0; i < count; ++i) {
            WriteBitmap(set + "/" + files[i], width, height);
        }
    }

    // The pointer at a picture pixel (the view at the picture's top-left).
    static void PointAt(int32_t x, int32_t y) { CScreenPosition::SetViewOffset(0, 0, x, y); }

    // The pointer at the centre of a control's rectangle.
    template <class Control>
    static void PointAtCentre(const Control& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        PointAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    // The pointer in the middle of a control's right or left half (a rotary knob's two zones).
    template <class Control>
    static void PointAtKnobHalf(const Control& control, bool right)
    {
        PanelRect rect;
        control.GetRect(rect);
        const int32_t quarter = (rect.right - rect.left) / 4;
        PointAt(right ? rect.right - quarter : rect.left + quarter, (rect.top + rect.bottom) / 2);
    }

    static CockpitMouseEvent Event(int32_t code) { return {static_cast<uint32_t>(code), 0, 0}; }

    // One update of the control with an event of the code, the pointer where it is or at a
    // picture pixel.
    template <class Control>
    static void Send(Control& control, int32_t code)
    {
        const CockpitMouseEvent event = Event(code);
        control.Update(&event);
    }
    template <class Control>
    static void SendAt(Control& control, int32_t x, int32_t y, int32_t code)
    {
        PointAt(x, y);
        Send(control, code);
    }

    const char* Folder() const { return folder.Root().c_str(); }

    TempFolder folder;
};
