// The radio management panel's standby navigation (sides 0 and 1): VOR, ILS and ADF frequencies
// and the VOR and ILS courses, entered in two stages (frequency, then course) that the transfer
// button steps through.
#include "panels/CA330_Rmp.h"

#include "base/text/TextFunctions.h"

#include <limits>

namespace {
// By accumulator: VOR and ILS in hundredths of MHz, courses in degrees, ADF in tenths of kHz.
constexpr AccumulatorSetup kNavDefaults[CA330_Rmp::kNavAccumulators] = {
    {11795, 10800, 5, 11255, 0.0f, 100.0}, {360, 0, 1, 121, 0.0f, 1.0}, {11195, 10810, 5, 11050, 0.0f, 100.0},
    {360, 0, 1, 167, 0.0f, 1.0},           {5350, 1900, 1, 2075, 0.0f, 10.0},
};

constexpr int32_t kFrequencyFine = 5;
constexpr int32_t kFrequencyCoarse = 100;
constexpr int32_t kAdfCoarse = 10;
constexpr int32_t kCourseStageCount = 10;
constexpr int32_t kNoRequest = -1;
constexpr int32_t kVorInput = 6;
constexpr int32_t kAdfInput = 8;
constexpr int32_t kIlsInput = 10;
} // namespace

void CA330_Rmp::LoadNavDefaults()
{
    for (int32_t which = 0; which < kNavAccumulators; ++which) {
        nav[which].Set(kNavDefaults[which]);
    }
    nav[kVorCourse].SetWrap();
    nav[kIlsCourse].SetWrap();
}

void CA330_Rmp::TuneNav()
{
    if (mode == kModeVor || mode == kModeIls) {
        const bool vor = mode == kModeVor;
        if (navStage == 0) {
            CAccumulator& frequency = nav[vor ? kVorFrequency : kIlsFrequency];
            frequency.SetStep(fine != 0 ? kFrequencyFine : kFrequencyCoarse);
            frequency.Accumulate(knob, event);
        } else {
            CAccumulator& course = nav[vor ? kVorCourse : kIlsCourse];
            course.SetStep(1);
            course.AccumulateWrap(knob, event);
        }
    } else if (mode == kModeAdf) {
        nav[kAdfFrequency].SetStep(fine != 0 ? 1 : kAdfCoarse);
        nav[kAdfFrequency].Accumulate(knob, event);
    }
    outputs->VorCourse = static_cast<uint32_t>(nav[kVorCourse].GetValue());
    outputs->IlsCourse = static_cast<uint32_t>(nav[kIlsCourse].GetValue());
    navTransferLatch.SetState(buttons[kXfr].GetState());
    if (!navTransferLatch.IsRisingEdge()) {
        // The counter is read back from the record: it stops at the lowest value instead of
        // overflowing.
        if (outputs->TransferCounter > std::numeric_limits<int32_t>::min()) {
            --outputs->TransferCounter;
        }
        return;
    }
    if (mode == kModeVor) {
        outputs->VorRequest = nav[kVorFrequency].GetValue();
    } else if (mode == kModeIls) {
        outputs->IlsRequest = nav[kIlsFrequency].GetValue();
    } else if (mode == kModeAdf) {
        outputs->AdfRequest = nav[kAdfFrequency].GetValue();
    }
    if (navStage == 0) {
        navStage = 1;
        outputs->TransferCounter = kCourseStageCount;
    } else {
        navStage = 0;
    }
    outputs->NavTransferMode = static_cast<uint32_t>(mode);
}

void CA330_Rmp::ResetNavStandby()
{
    outputs->VorRequest = kNoRequest;
    outputs->AdfRequest = kNoRequest;
    outputs->IlsRequest = kNoRequest;
    // Side 2 loads input 8 (side 0's ADF) as its VOR and input 10 (the ILS) as its ADF; it never
    // shows navigation.
    nav[kAdfFrequency].LoadActive(inputs->ActiveFrequency[kAdfInput + side]);
    nav[kVorFrequency].LoadActive(inputs->ActiveFrequency[kVorInput + side]);
    nav[kIlsFrequency].LoadActive(inputs->ActiveFrequency[kIlsInput]);
    navStage = 0;
}

void CA330_Rmp::ShowNavStandby(plat::Dc& dc)
{
    if (side >= 2) {
        return;
    }
    switch (mode) {
    case kModeVor:
    case kModeIls: {
        const bool vor = mode == kModeVor;
        if (navStage == 0) {
            SafeSprintf(standbyText, sizeof(standbyText), "%7.3f", nav[vor ? kVorFrequency : kIlsFrequency].GetScaled());
        } else {
            SafeSprintf(standbyText, sizeof(standbyText), " C- %03d", nav[vor ? kVorCourse : kIlsCourse].GetValue());
        }
        break;
    }
    case kModeMls:
        SafeCopy(standbyText, "-----", sizeof(standbyText));
        break;
    case kModeAdf:
        SafeSprintf(standbyText, sizeof(standbyText), "  %5.1f", nav[kAdfFrequency].GetScaled());
        break;
    default:
        return;
    }
    standbyDisplay.SetDisplayPadded(standbyText, dc);
}
