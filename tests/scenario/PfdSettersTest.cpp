#include "scenario/PfdSetters.h"
#include "scenario/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(PfdSetters, WriteHostUnitsAtTheSidesOffsets)
{
    ScenarioRecord record;
    PfdSetters(record.Pfd(1)).Airspeed(194.384).Altitude(3280.839895).Heading(273).SelectedAltitude(6000, true);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(record.Get());
    float airspeed = 0.0f;
    memcpy(&airspeed, bytes + 68164 + 40, sizeof(airspeed));
    EXPECT_FLOAT_EQ(airspeed, 100.0f);
    float altitude = 0.0f;
    memcpy(&altitude, bytes + 68164 + 48, sizeof(altitude));
    EXPECT_FLOAT_EQ(altitude, 1000.0f);
    EXPECT_EQ(record.Pfd(1).SelectedAltitude, 60);
    EXPECT_EQ(record.Pfd(1).SelectedAltitudeManaged, 1);
    // Side 0 untouched; an unknown side is side 0.
    EXPECT_EQ(record.Pfd(0).Airspeed, 0.0f);
    EXPECT_EQ(&record.Pfd(7), &record.Pfd(0));
}

TEST(PfdSetters, BaroReferenceKeepsItsFieldTerminated)
{
    ScenarioRecord record;
    PfdSetters(record.Pfd(0)).BaroReference("29.92");
    EXPECT_EQ(std::string(record.Pfd(0).BaroReferenceText, 5), std::string("29.9\0", 5));
    PfdSetters(record.Pfd(0)).BaroReference("STD");
    EXPECT_STREQ(record.Pfd(0).BaroReferenceText, "STD");
}

TEST(PfdSetters, IlsCourseSelectsTheCourseOnTheHeadingTape)
{
    ScenarioRecord record;
    record.Pfd(0).LocaliserStatus = 5;
    PfdSetters(record.Pfd(0)).IlsCourse(273);
    EXPECT_EQ(record.Pfd(0).IlsStation.IlsCourse, 273);
    EXPECT_EQ(record.Pfd(0).ApproachDeviationMode, 1);
    EXPECT_EQ(record.Pfd(0).LocaliserStatus, 0u);
}

} // namespace
