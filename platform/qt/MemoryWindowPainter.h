#pragma once
// A painter over an image in memory instead of a window (benchmarks, tests): stretches into a
// bitmap of the given size, which the caller reads afterwards.
#include "platform/WindowPainter.h"

#include <memory>

namespace plat {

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
