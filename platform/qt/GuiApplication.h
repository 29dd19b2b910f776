#pragma once
// The Qt application object of a windowed program: one per process, created first in main and
// living until the program ends. A terminate, interrupt or hang-up signal closes every window as
// the user would, so the program ends through its normal shutdown (a record it attached to is
// detached) instead of dying with the signal. The request outlives the windows open when it came:
// a message box then shows no more, and a main window that opens later closes at once.
//
// Without a display to open (a desktop platform with neither DISPLAY nor WAYLAND_DISPLAY set, or a
// platform that Qt cannot start) the constructor ends the program at once with a message on
// standard error and exit status kNoDisplayStatus, before anything is attached.
#include <memory>

namespace plat {

class GuiApplication {
public:
    static constexpr int kNoDisplayStatus = 2;

    GuiApplication(int& argc, char** argv);
    ~GuiApplication();
    GuiApplication(const GuiApplication&) = delete;
    GuiApplication& operator=(const GuiApplication&) = delete;

    // True on the offscreen or minimal platform, or with PLANDOR_HEADLESS set to anything but 0:
    // no one can answer a message box there.
    static bool IsHeadless();

    // True once a terminate, interrupt or hang-up signal has come; it stays true.
    static bool IsCloseRequested();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace plat
