#pragma once
// A painter over an image in memory instead of a window (benchmarks, tests): stretches into a
// bitmap of the given size, which the caller reads afterwards.
#include "platform/WindowPainter.h"

#include <memory>
#include <vector>

namespace plat {

class MemoryWindowPainter final : public WindowPainter {
public:
    explicit MemoryWindowPainter(Bitmap& target);
    ~MemoryWindowPainter() override;
    bool StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox) override;
    // From now on only these boxes are painted, as a window paints only the part it was told had
    // changed; until the first call, the whole bitmap.
    void PaintOnly(const std::vector<Rect>& boxes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace plat
