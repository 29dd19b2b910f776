#pragma once
// The display window of the area queries: box {maximum latitude, minimum latitude, minimum
// longitude, maximum longitude}, degrees. A position on an edge (or NaN) is outside.

namespace navdata {

inline bool IsInsideBox(const double box[4], double latitude, double longitude)
{
    return box[1] < latitude && latitude < box[0] && box[2] < longitude && longitude < box[3];
}

} // namespace navdata
