#pragma once
// A device context that paints into a bitmap in memory (the Qt context, behind a plain interface
// for code that must not see Qt). A bitmap made again while the context lives is followed.
#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include <memory>

namespace plat {

std::unique_ptr<Dc> CreateMemoryDc(Bitmap& target);

} // namespace plat
