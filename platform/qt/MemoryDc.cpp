#include "platform/qt/MemoryDc.h"

#include "platform/qt/QtDc.h"

namespace plat {

std::unique_ptr<Dc> CreateMemoryDc(Bitmap& target) { return std::make_unique<QtDc>(target); }

} // namespace plat
