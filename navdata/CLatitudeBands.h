#pragma once
// Latitude band indices over a table kept in order of descending latitude, so that a display
// scans only the entries near its window: from GetStart(northern latitude) while the index is
// below GetEnd(southern latitude).
#include <cstdint>

class CLatitudeBands {
public:
    static constexpr int kEdgeCount = 7;
    // Band edges in degrees, north to south.
    static constexpr double kEdges[kEdgeCount] = {50.0, 30.0, 10.0, 0.0, -10.0, -30.0, -50.0};

    // For each edge, one past the last index whose latitude lies strictly above the edge (0 when
    // none does). For a table in descending order that is the number of entries above the edge;
    // for a table out of order it still covers every entry above the edge.
    template <typename LatitudeOf>
    void Set(int32_t count, LatitudeOf latitudeOf)
    {
        Clear();
        entries = count;
        for (int32_t i = 0; i < count; ++i) {
            const double latitude = latitudeOf(i);
            for (int e = 0; e < kEdgeCount; ++e) {
                if (latitude > kEdges[e]) {
                    bands[e] = i + 1;
                }
            }
        }
    }

    int32_t GetStart(double latitude) const;
    int32_t GetEnd(double latitude) const;
    // Index value of edge e (0 for 50 degrees .. 6 for -50 degrees); 0 outside.
    int32_t GetEdgeIndex(int e) const;
    void Clear();

private:
    // The band of a latitude: 0 above 50 degrees, ..., 7 at or below -50 degrees (and for NaN).
    static int BandOf(double latitude);

    int32_t bands[kEdgeCount] = {};
    int32_t entries = 0;
};
