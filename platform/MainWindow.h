#pragma once
// The main program's window: one top-level window for the whole run that carries the cockpit
// picture. Its owner receives the window's messages through a MainWindowHandler and asks the window
// for its geometry, its keys and its focus through MainWindow. Co-ordinates are pixels: client
// co-ordinates from the top-left of the inner area, screen co-ordinates from the top-left of the
// screen.
#include "platform/Dc.h"
#include "platform/MainWindowHandler.h"
#include "platform/qt/MessageBox.h"

#include <cstdint>

namespace plat {

// The keys the program asks about while it scrolls.
enum class Key : uint8_t { Left, Up, Right, Down, PageUp, PageDown, Home };
constexpr int kKeyCount = 7;

enum class ShowState : uint8_t { Normal, Hidden, Minimised };

// The fixed parts of the window.
struct MainWindowTemplate {
    const char* caption;
    // Size of the inner area.
    int32_t clientWidth;
    int32_t clientHeight;
    // An empty marker control, client co-ordinates; the owner reads where it lies on the screen.
    Rect marker;
};

class MainWindow {
public:
    virtual ~MainWindow() = default;
    // Tells the handler OnInitDialog, shows the window at the screen's top-left corner and
    // dispatches its messages until EndDialog; returns the EndDialog result. A handler may itself
    // dispatch messages (EventPump) from inside a message it handles.
    virtual int32_t DoModal(MainWindowHandler& handler) = 0;
    virtual void EndDialog(int32_t result) = 0;

    virtual void SetTitle(const char* text) = 0;
    // Outer rectangle with the frame, screen co-ordinates.
    virtual Rect GetWindowRect() const = 0;
    // The inner area: (0, 0, width, height).
    virtual Rect GetClientRect() const = 0;
    // The marker control, screen co-ordinates.
    virtual Rect GetMarkerRect() const = 0;
    // Width of the sizing frame on each side, and height of a thin border (pixels).
    virtual int32_t GetFrameBorderWidth() const = 0;
    virtual int32_t GetBorderHeight() const = 0;
    virtual ShowState GetShowState() const = 0;
    // True while a window of this program has the keyboard focus.
    virtual bool HasKeyboardFocus() const = 0;
    // Held down now: kept from press and release events, auto-repeat ignored, all released when
    // the program loses the keyboard focus.
    virtual bool IsKeyDown(Key key) const = 0;
    // Marks a client rectangle for repainting, without erasing the background.
    virtual void InvalidateRect(const Rect& box) = 0;
    // Modal, with an OK button; headless it is written to standard error and returns at once.
    virtual void ShowMessageBox(const char* caption, const char* text, MessageIcon icon) = 0;
};

} // namespace plat
