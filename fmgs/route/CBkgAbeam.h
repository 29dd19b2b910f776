#pragma once
// The FIX INFO abeam search of one sub-page: leg by leg from slot 0, the foot of the perpendicular
// from the reference fix onto the leg; the first one within the leg and less than 500 km from the
// leg's start is the answer.
#include "fmgs/route/CBkgTask.h"

class CBkgAbeam : public CBkgTask {
public:
    static constexpr double kNoDistance = 500001.0;  // m, the distance of an invalid point
    static constexpr double kMaxDistance = 500000.0; // m, a point must be nearer than this

    CBkgAbeam();

    // For an active task and a sub-page of 0 or 1: the sub-page's abeam state word, then Run.
    void Tick(int32_t page);
    int32_t GetPage() const { return Page; }

    void OnStart() override;
    void OnWorking() override;

private:
    // The message between the two banner lines, then the failed state.
    void Fail(const char* message);

    int32_t Page{};
};
