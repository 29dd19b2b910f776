#pragma once
// The main window on Qt (a GuiApplication must exist): a plain widget that turns Qt's mouse, wheel,
// key, focus, paint and close events into the MainWindowHandler calls and answers the geometry,
// key and focus questions of MainWindow.
#include "platform/MainWindow.h"

#include <memory>

namespace plat {

std::unique_ptr<MainWindow> CreateQtMainWindow(const MainWindowTemplate& layout);

// A painter over an image in memory instead of a window (benchmarks, tests): stretches into a
// bitmap of the given size, which the caller reads afterwards.
class MemoryWindowPainter final : public WindowPainter {
public:
    explicit MemoryWindowPainter(Bitmap& target);
    ~MemoryWindowPainter() override;
    bool StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace plat
