#include "navdata/OffsetIls.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "navdata/NavDataText.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3410:01 OffsetIls.cpp $Revision: 1.2 $",
    "%Z% NavData QX3410:02 Offsetils.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr double kSearchRadius = 100000.0;  // metres
constexpr double kNoDistance = 1000000.0;   // metres
constexpr double kOffsetIlsFrequencyTolerance = 0.001; // MHz
constexpr int32_t kFirstSelectable = 100001;
constexpr int32_t kLastSelectable = 100003;

OffsetIlsApproach MakeEntry(int32_t id, const char* airport, const char* runway, const char* ils,
                            double megahertz, double course, double glideSlope, double latitude,
                            double longitude, double elevation, OffsetIlsPoint a, OffsetIlsPoint b,
                            OffsetIlsPoint c)
{
    OffsetIlsApproach entry{};
    entry.Id = id;
    SafeCopy(entry.Data.AirportIdentifier, airport, sizeof(entry.Data.AirportIdentifier));
    SafeCopy(entry.Data.RunwayDesignator, runway, sizeof(entry.Data.RunwayDesignator));
    SafeCopy(entry.Data.IlsIdentifier, ils, sizeof(entry.Data.IlsIdentifier));
    entry.Data.Frequency = megahertz;
    entry.Data.Course = course;
    entry.Data.GlideSlope = glideSlope;
    entry.Data.LocaliserLatitude = latitude;
    entry.Data.LocaliserLongitude = longitude;
    entry.Data.Elevation = elevation;
    entry.PointA = a;
    entry.PointB = b;
    entry.PointC = c;
    return entry;
}
} // namespace

OffsetIls::OffsetIls() : current{}, entries{}, selectionState(0)
{
    FillTable();
}

void OffsetIls::RegisterRevision()
{
    g_revisions.Register();
}

void OffsetIls::FillTable()
{
    const OffsetIlsPoint tokyo{139.810022, 35.628088, 10.0};
    const OffsetIlsPoint innsbruck26{11.356786, 47.26158, 579.1};
    const OffsetIlsPoint innsbruck26B{11.340747, 47.258589, 579.1};
    const OffsetIlsPoint innsbruck08{11.32544, 47.258914, 579.1};
    const OffsetIlsPoint innsbruck08B{11.602355, 47.314843, 579.1};
    const OffsetIlsPoint test{11.459134403747, 42.272629855955, 0.0};
    entries[0] = MakeEntry(100001, "RJTT", "22", "IKL", 110.1, 270.0, 3.0, 35.567299, 139.776882, 6.4, tokyo,
                           tokyo, tokyo);
    entries[1] = MakeEntry(100002, "LOWI", "26", "IOEV", 111.1, 256.0, 3.77, 47.26158, 11.356786, 579.1,
                           innsbruck26, innsbruck26B, innsbruck26);
    entries[2] = MakeEntry(100003, "LOWI", "08", "IOEJ", 109.7, 69.0, 3.77, 47.258914, 11.32544, 579.1,
                           innsbruck08, innsbruck08B, innsbruck08B);
    entries[3] = MakeEntry(100004, "XXXX", "08", "IOEJ", 109.7, 61.0, 0.0, 42.272629855955, 11.459134403747, 0.0,
                           test, test, test);
}

double OffsetIls::DistanceTo(int32_t entry, double latitude, double longitude) const
{
    if (entry < 0 || entry >= kEntryCount) {
        return kNoDistance;
    }
    const GeoPosition from{longitude, latitude, 0.0};
    const GeoPosition localiser{entries[entry].Data.LocaliserLongitude, entries[entry].Data.LocaliserLatitude, 0.0};
    return GreatCircleDistance(from, localiser);
}

template <typename Test>
int32_t OffsetIls::FindNear(double latitude, double longitude, Test test) const
{
    for (int32_t i = 0; i < kEntryCount; ++i) {
        if (test(entries[i].Data) && DistanceTo(i, latitude, longitude) < kSearchRadius) {
            return entries[i].Id;
        }
    }
    return -1;
}

int32_t OffsetIls::FindByIdent(double latitude, double longitude, const char* ilsIdentifier) const
{
    return FindNear(latitude, longitude, [ilsIdentifier](const OffsetIlsApproachData& data) {
        return IsEqualIgnoringSpaces(data.IlsIdentifier, ilsIdentifier);
    });
}

int32_t OffsetIls::FindByFrequency(double latitude, double longitude, double megahertz) const
{
    return FindNear(latitude, longitude, [megahertz](const OffsetIlsApproachData& data) {
        return std::fabs(megahertz - data.Frequency) < kOffsetIlsFrequencyTolerance;
    });
}

int32_t OffsetIls::FindByNames(const OffsetIlsNames& names) const
{
    // The caller's fields need not be terminated.
    OffsetIlsNames key{};
    SafeCopy(key.AirportIdentifier, names.AirportIdentifier, sizeof(key.AirportIdentifier));
    SafeCopy(key.RunwayDesignator, names.RunwayDesignator, sizeof(key.RunwayDesignator));
    SafeCopy(key.IlsIdentifier, names.IlsIdentifier, sizeof(key.IlsIdentifier));
    for (const OffsetIlsApproach& entry : entries) {
        if (IsEqualIgnoringSpaces(entry.Data.AirportIdentifier, key.AirportIdentifier) &&
            IsEqualIgnoringSpaces(entry.Data.RunwayDesignator, key.RunwayDesignator) &&
            IsEqualIgnoringSpaces(entry.Data.IlsIdentifier, key.IlsIdentifier)) {
            return entry.Id;
        }
    }
    return -1;
}

bool OffsetIls::SelectApproach(int32_t id)
{
    if (id < kFirstSelectable || id > kLastSelectable) {
        selectionState = kRefusedState;
        return false;
    }
    current = entries[id - kFirstSelectable];
    selectionState = current.StateWord;
    return true;
}

bool OffsetIls::GetApproach(int32_t id, OffsetIlsApproachData* data)
{
    if (!SelectApproach(id)) {
        return false;
    }
    if (data != nullptr) {
        *data = current.Data;
    }
    return true;
}

void OffsetIls::GetCurrentEntry(OffsetIlsApproach* copy) const
{
    if (copy != nullptr) {
        *copy = current;
    }
}
