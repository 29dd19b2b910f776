#pragma once
// The progress dialog as a Qt dialog (a GuiApplication must exist). Laid out as a 576 x 132
// dialog-unit template in an 8-point font: 1.5 pixels per horizontal and 1.625 per vertical unit.
#include "platform/ProgressDialog.h"

#include <memory>

namespace plat {

std::unique_ptr<ProgressDialog> CreateQtProgressDialog(const ProgressDialogTemplate& layout);

} // namespace plat
