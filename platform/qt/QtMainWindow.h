#pragma once
// The main window on Qt (a GuiApplication must exist): a plain widget that turns Qt's mouse, wheel,
// key, focus, paint and close events into the MainWindowHandler calls and answers the geometry,
// key and focus questions of MainWindow.
#include "platform/MainWindow.h"

#include <memory>

namespace plat {

std::unique_ptr<MainWindow> CreateQtMainWindow(const MainWindowTemplate& layout);

} // namespace plat
