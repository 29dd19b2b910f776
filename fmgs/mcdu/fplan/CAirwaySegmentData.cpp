// The airway segment lookup of the LAT REV page at a waypoint.
#include "fmgs/mcdu/fplan/CAirwaySegmentData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstring>

namespace {

// The name terminated within its field, then without spaces.
void Tidy(char (&name)[CAirwaySegmentData::kNameSize])
{
    name[CAirwaySegmentData::kNameSize - 1] = '\0';
    RemoveSpaces(name);
}

} // namespace

bool CAirwaySegmentData::GetAirwaysData(const GenericSimSharedMemory* shared, CMcduBasePage& page)
{
    PointCount = 0;
    Tidy(AirwayName);
    Tidy(FirstPoint);
    Tidy(SecondPoint);
    if (shared == nullptr) {
        page.LogText("CAirwaySegmentData::GetAirwaysData->Shared Memory is NULL");
        return false;
    }
    // The host writes the file name: it is read within its field.
    char path[sizeof(shared->control.AirwaysFile) + 1]{};
    std::memcpy(path, shared->control.AirwaysFile, strnlen(shared->control.AirwaysFile, sizeof(path) - 1));
    const AirwaySegmentRequest request{path, AirwayName, FirstPoint, SecondPoint};
    if (!reader.ReadAirwayBetween(request)) {
        page.LogText(reader.GetErrorText());
        return false;
    }
    PointCount = reader.GetSegmentPoints(&Points, false);
    SafeCopy(ResultAirwayName, reader.GetAirwayName(), kNameSize);
    return true;
}
