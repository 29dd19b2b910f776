#include "base/numerics/Lfi.h"

#include "base/text/CRevisionGroup.h"

#include <algorithm>

namespace {
const char* const kRevisions[] = {
    "%Z% Lfi QX2032:01 lfi.cpp $Revision: 1.4 $",
    "%Z% Lfi QX2032:02 lfi.h $Revision: 1.3 $",
    "%Z% Lfi QX2032:03 lfi_types.h $Revision: 1.2 $",
    "%Z% Lfi QX2032:04 lfi_fcns.cpp $Revision: 1.3 $",
};
CRevisionGroup g_revisions("Lfi Class ", kRevisions);
} // namespace

void Lfi::RegisterRevision()
{
    g_revisions.Register();
}

Lfi::Lfi()
{
    RegisterRevision();
}

bool Lfi::IsUsable(const LfiArray* array)
{
    return array != nullptr && array->Values != nullptr && array->Count > 0;
}

int Lfi::BracketSearch(const LfiArray* axis, double v)
{
    int i = 0;
    while (i < axis->Count && axis->Values[i] < v) {
        ++i;
    }
    return i;
}

double Lfi::FindInterval(const LfiArray* axis, double v, int which)
{
    int index = 0;
    double fraction = 0.0;
    position = kLfiBelow;
    if (IsUsable(axis)) {
        const int n = axis->Count;
        const double* b = axis->Values;
        const int i = BracketSearch(axis, v);
        if (i == n) {
            position = kLfiAbove;
            index = n - 1;
            fraction = 1.0;
        } else if (i > 0) {
            // b[i-1] < v <= b[i], so the divisor is never 0 and a run of equal break points is
            // passed over.
            position = kLfiInside;
            index = i;
            fraction = (v - b[i - 1]) / (b[i] - b[i - 1]);
        }
    }
    if (which == kXAxis) {
        xIndex = index;
        xFraction = fraction;
    } else if (which == kYAxis) {
        yIndex = index;
        yFraction = fraction;
    }
    return fraction;
}

double Lfi::GetFraction(int which) const
{
    if (which == kXAxis) {
        return xFraction;
    }
    return which == kYAxis ? yFraction : 1.0;
}

double Lfi::Interpolate1D(const LfiArray* data, int i, double f)
{
    i = std::clamp(i, 0, data->Count - 1);
    c00 = data->Values[std::max(i - 1, 0)];
    c10 = data->Values[i];
    return c00 + (c10 - c00) * f;
}

double Lfi::Interpolate2D(const LfiArray* data, int nx, int i, int j, double fx, double fy)
{
    i = std::clamp(i, 0, nx - 1);
    j = std::clamp(j, 0, data->Count / nx - 1);
    const int i0 = std::max(i - 1, 0);
    const int j0 = std::max(j - 1, 0);
    const double* v = data->Values;
    c00 = v[i0 + nx * j0];
    c10 = v[i + nx * j0];
    c01 = v[i0 + nx * j];
    c11 = v[i + nx * j];
    r0 = c00 + (c10 - c00) * fx;
    r1 = c01 + (c11 - c01) * fx;
    return r0 + (r1 - r0) * fy;
}

double Lfi::Lookup1D(const LfiArray* axis, const LfiArray* data, double x)
{
    if (!IsUsable(axis) || !IsUsable(data) || data->Count < axis->Count) {
        return 0.0;
    }
    const double f = FindInterval(axis, x, kXAxis);
    return Interpolate1D(data, xIndex, f);
}

double Lfi::Lookup2D(const LfiArray* xAxis, const LfiArray* data, const LfiArray* yAxis, double x, double y)
{
    if (!IsUsable(xAxis) || !IsUsable(yAxis) || !IsUsable(data) ||
        data->Count / xAxis->Count < yAxis->Count) {
        return 0.0;
    }
    const double fx = FindInterval(xAxis, x, kXAxis);
    const double fy = FindInterval(yAxis, y, kYAxis);
    return Interpolate2D(data, xAxis->Count, xIndex, yIndex, fx, fy);
}

double Lfi::Lookup1D(const LfiArray* data, double, const LfiInterval& interval)
{
    if (!IsUsable(data)) {
        return 0.0;
    }
    return Interpolate1D(data, interval.XIndex, interval.XFraction);
}

double Lfi::Lookup2D(const LfiArray* xAxis, const LfiArray* data, const LfiArray*, double, double,
                     const LfiInterval& interval)
{
    if (!IsUsable(xAxis) || !IsUsable(data) || data->Count < xAxis->Count) {
        return 0.0;
    }
    return Interpolate2D(data, xAxis->Count, interval.XIndex, interval.YIndex, interval.XFraction,
                         interval.YFraction);
}
