#pragma once
// A panel's picture for golden-image checks without a window system: the bitmap copies that a
// panel's Draw recorded on a RecordingDc, laid one after the other into a bitmap of the panel's
// rectangle, as the cockpit picture would take them.
#include "platform/Bitmap.h"
#include "platform/RecordingDc.h"

#include <cstdint>

class PanelPicture {
public:
    PanelPicture(int32_t panelLeft, int32_t panelTop, int32_t width, int32_t height) : left(panelLeft), top(panelTop)
    {
        picture.Create(width, height, 0x303030);
    }

    // Every BitBlt of the recording, clipped to the picture.
    void Take(const plat::RecordingDc& dc)
    {
        for (int32_t index = 0; index < dc.Count(); ++index) {
            const plat::DcRecord& record = dc.At(index);
            if (record.op != plat::DcOp::BitBlt || record.bitmap == nullptr) {
                continue;
            }
            const plat::Bitmap& source = *record.bitmap;
            for (int32_t y = record.box.top; y < record.box.bottom; ++y) {
                for (int32_t x = record.box.left; x < record.box.right; ++x) {
                    const int32_t sx = record.source.left + x - record.box.left;
                    const int32_t sy = record.source.top + y - record.box.top;
                    const int32_t px = x - left;
                    const int32_t py = y - top;
                    if (sx >= 0 && sy >= 0 && sx < source.Width() && sy < source.Height() && px >= 0 && py >= 0 &&
                        px < picture.Width() && py < picture.Height()) {
                        picture.Pixels()[py * picture.Width() + px] = source.Pixels()[sy * source.Width() + sx];
                    }
                }
            }
        }
    }
    const plat::Bitmap& Picture() const { return picture; }

private:
    int32_t left;
    int32_t top;
    plat::Bitmap picture;
};
