#include "pfd/A330Vs.h"

#include <cstdint>

namespace {
// The tables' arrays are constant data that outlive every table made over them.
constexpr double kA330VsFeetPerMinute[] = {0, 500, 1000, 1500, 2000, 3000};
constexpr double kA330VsPercent[] = {0, 40, 55, 75, 90, 100};
constexpr LfiArray kA330VsAxis{kA330VsFeetPerMinute, 6};
constexpr LfiArray kA330VsData{kA330VsPercent, 6};

constexpr A320Vs::Graduation kA330VsGraduations[] = {
    {2000, nullptr},  {1500, nullptr},  {1000, nullptr},  {500, nullptr},
    {-500, nullptr}, {-1000, nullptr}, {-1500, nullptr}, {-2000, nullptr},
};
} // namespace

A330Vs::A330Vs() = default;

// The table is the base's: it releases it once.
A330Vs::~A330Vs() = default;

void A330Vs::CreateTable() { MakeTable(&kA330VsAxis, &kA330VsData); }

void A330Vs::SetUpLimits()
{
    ScaleLimit = 3000.0;
    NeedleEnd = ScaleValue(5);
    MaskStart = ScaleValue(8);
    MarkFrom = ScaleValue(2);
    MarkTo = ScaleValue(7);
}

void A330Vs::SetUpGraduations() { PlaceGraduations(kA330VsGraduations, static_cast<int32_t>(std::size(kA330VsGraduations))); }
