#pragma once
// Liang-Barsky clipping of a segment to a box. The segment is (x0, y0) + t (dx, dy); the interval
// t0..t1 the caller gives (0..1 for the whole segment) is narrowed to the part inside the box;
// false when nothing of it is inside.
#include <algorithm>

namespace plat {

inline bool NarrowSegmentToBox(double x0, double y0, double dx, double dy, double loX, double loY, double hiX,
                               double hiY, double& t0, double& t1)
{
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - loX, hiX - x0, y0 - loY, hiY - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

} // namespace plat
