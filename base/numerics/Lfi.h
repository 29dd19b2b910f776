#pragma once
// Linear function interpolation: the arithmetic under Table. Axes list their break points in
// ascending order; outside an axis the value at its nearest end holds.

// An axis or a data array: constant data owned by the table's creator, outliving the table.
struct LfiArray {
    const double* Values;
    int Count;
};

// A caller-prepared search result for the look-ups that skip the search.
struct LfiInterval {
    double XFraction;
    double YFraction;
    int XIndex;
    int YIndex;
};

// Where the last searched value lay on its axis.
enum LfiPosition : int { kLfiBelow = 0, kLfiAbove = 1, kLfiInside = 2 };

class Lfi {
public:
    // Axis selectors of FindInterval and GetFraction.
    static constexpr int kXAxis = 0;
    static constexpr int kYAxis = 2;

    Lfi();
    Lfi(const Lfi&) = delete;
    Lfi& operator=(const Lfi&) = delete;

    static void RegisterRevision();

    // A missing or empty axis or data array, or data shorter than the axes need, gives 0.
    double Lookup1D(const LfiArray* axis, const LfiArray* data, double x);
    // Data of a two-dimensional table: x varies fastest, element i + (x count) j.
    double Lookup2D(const LfiArray* xAxis, const LfiArray* data, const LfiArray* yAxis, double x, double y);
    // The same with index and fraction taken from the record (x and y unused); indices outside
    // the data are brought to its nearest end.
    double Lookup1D(const LfiArray* data, double x, const LfiInterval& interval);
    double Lookup2D(const LfiArray* xAxis, const LfiArray* data, const LfiArray* yAxis, double x, double y,
                    const LfiInterval& interval);

    // Search and fraction on one axis; the index is kept as the x index (which 0) or the y index
    // (which 2). Returns the fraction.
    double FindInterval(const LfiArray* axis, double v, int which);
    // The stored x fraction for 0, y fraction for 2, otherwise 1.
    double GetFraction(int which) const;

    LfiPosition GetPosition() const { return position; }
    int GetXIndex() const { return xIndex; }
    int GetYIndex() const { return yIndex; }

private:
    static bool IsUsable(const LfiArray* array);
    // The first index whose break point is at or above v, or the count when there is none.
    static int BracketSearch(const LfiArray* axis, double v);
    double Interpolate1D(const LfiArray* data, int i, double f);
    double Interpolate2D(const LfiArray* data, int nx, int i, int j, double fx, double fy);

    LfiPosition position = kLfiBelow;
    int xIndex = 0;
    int yIndex = 0;
    double xFraction = 0.0;
    double yFraction = 0.0;
    // Corner values of the last look-up; a one-dimensional look-up uses c00 and c10.
    double c00 = 0.0;
    double c10 = 0.0;
    double c01 = 0.0;
    double c11 = 0.0;
    // Values interpolated along x at the low and the high y break point.
    double r0 = 0.0;
    double r1 = 0.0;
};
