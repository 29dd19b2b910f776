#pragma once
// The FIX INFO radial search of one radial of one sub-page: leg by leg from slot 0, a search point
// walks each leg in 5000 m steps and the first point on the radial (or its reciprocal) and less
// than 500 km from the fix is the crossing. Legs that start 750 km or more from the fix are
// skipped without walking.
#include "base/numerics/GeoPosition.h"
#include "fmgs/route/CBkgTask.h"

class CBkgRadial : public CBkgTask {
public:
    static constexpr double kStepLength = 5000.0;    // m walked per working step
    static constexpr double kFarLeg = 750000.0;      // m, a leg starting this far is skipped
    static constexpr double kNoDistance = 500001.0;  // m, the distance of an invalid point
    static constexpr double kMaxDistance = 500000.0; // m
    static constexpr double kMaxLegLength = 500000.0;
    static constexpr double kRadialWindow = 4.0;     // degrees either side, exclusive

    CBkgRadial();

    // For an active task, a sub-page of 0 or 1 and a radial of 0..2: that radial's state word,
    // then Run.
    void Tick(int32_t page, int32_t radial);

    void OnStart() override;
    void OnWorking() override;

    // The bearing lies within the window of the radial; the difference is taken round the circle,
    // so 359.5 is 1.5 degrees off radial 001.
    static bool IsOnRadial(double bearing, double radial);

    int32_t GetPage() const { return Page; }
    int32_t GetRadial() const { return Radial; }
    GeoPoint GetSearchPoint() const { return SearchPoint; }
    double GetLegLength() const { return LegLength; }
    double GetLegCourse() const { return LegCourse; }
    double GetWalked() const { return Walked; }
    double GetRadialBearing() const { return RadialBearing; }

private:
    // The search point and leg values from the waypoint in slot Step; failed for an empty slot
    // or leg values out of range (or not finite).
    void StartLeg();
    // 5000 m on along the leg; at the leg's end the next leg starts, or the search fails.
    void StepAlongLeg();
    // The crossing test at the search point.
    void TestSearchPoint();
    int32_t& StateWord() const;

    int32_t Page{};
    int32_t Radial{};
    GeoPoint SearchPoint{};
    GeoPoint RefPoint{};
    double LegLength{};
    double LegCourse{};
    double Walked{};
    double RadialBearing{};
};
