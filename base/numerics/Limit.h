#pragma once
// Clamp of a value between two bounds. The upper bound is tested first, so with inverted bounds
// Limit(10, 5, 0) is 0 and Limit(10, -1, 0) is 10.

inline double Limit(double lo, double x, double hi)
{
    if (x >= hi) {
        return hi;
    }
    return x < lo ? lo : x;
}

inline float Limit(float lo, float x, float hi)
{
    if (x >= hi) {
        return hi;
    }
    return x < lo ? lo : x;
}

inline double Limit(double lo, float x, double hi) { return Limit(lo, static_cast<double>(x), hi); }
inline double Limit(float lo, double x, double hi) { return Limit(static_cast<double>(lo), x, hi); }

inline int Limit(int lo, int x, int hi)
{
    if (x >= hi) {
        return hi;
    }
    return x < lo ? lo : x;
}
