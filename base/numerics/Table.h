#pragma once
// A curve or map of numbers over constant arrays (scale laws, limit lines, characteristic speeds,
// performance tables), answered by linear or bilinear interpolation with the end values held
// outside the axes. The arrays and their descriptors belong to the creator and must outlive the
// table.
#include "base/numerics/Lfi.h"

#include <memory>

class Table {
public:
    // Two-dimensional: data element i + (x count) j belongs to x break point i and y break point j.
    Table(const LfiArray* xAxis, const LfiArray* yAxis, const LfiArray* data);
    // One-dimensional.
    Table(const LfiArray* axis, const LfiArray* data);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    static void RegisterRevision();

    double Lookup2D(double x, double y);
    double Lookup1D(double x);

private:
    std::unique_ptr<Lfi> lfi;
    const LfiArray* xAxis;
    const LfiArray* data;
    const LfiArray* yAxis; // null for a one-dimensional table
};
