/*
 * Turns a window's northern and southern latitudes into scan limits by finding the band of each
 * and reading the edge index that bounds it.
 */
#include "navdata/CLatitudeBands.h"

int CLatitudeBands::BandOf(double latitude)
{
    for (int e = 0; e < kEdgeCount; ++e) {
        if (latitude > kEdges[e]) {
            return e;
        }
    }
    return kEdgeCount;
}

int32_t CLatitudeBands::GetStart(double latitude) const
{
    const int band = BandOf(latitude);
    // Latitude 40 is in band 1, so the scan starts at bands[0], just past the entries above 50
    // degrees.
    return band == 0 ? 0 : bands[band - 1];
}

int32_t CLatitudeBands::GetEnd(double latitude) const
{
    const int band = BandOf(latitude);
    return band < kEdgeCount ? bands[band] : entries;
}

int32_t CLatitudeBands::GetEdgeIndex(int e) const
{
    return e >= 0 && e < kEdgeCount ? bands[e] : 0;
}

void CLatitudeBands::Clear()
{
    for (int32_t& band : bands) {
        band = 0;
    }
    entries = 0;
}
