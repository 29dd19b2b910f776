#include "fmgs/route/CRouteManager.h"

namespace {
constexpr int32_t kLastTaskCount = 16;
constexpr int32_t kFirstRadialCount = 2;
constexpr int32_t kLastRadialCount = 7;
constexpr int32_t kTemporaryFlagCount = 8;
constexpr int32_t kRadialsPerPage = 3;
} // namespace

void CRouteManager::InitialiseBackgroundTasks()
{
    for (CBkgAbeam& task : AbeamTasks) {
        task.Activate(FmcRecord, this);
    }
    for (CBkgRadial& task : RadialTasks) {
        task.Activate(FmcRecord, this);
    }
}

// One search step per call, round the 17 counts: each search moves on once every 17 route cycles.
void CRouteManager::RunBackgroundTasks()
{
    ++TaskCounter;
    if (TaskCounter > kLastTaskCount) {
        TaskCounter = 0;
    }
    if (TaskCounter == kTemporaryFlagCount) {
        UpdateTemporaryFlag();
    }
    // After a reset the searches keep the record of the last initialisation: none runs until the
    // manager has its records again.
    if (FmcRecord == nullptr) {
        return;
    }
    if (TaskCounter < kFirstRadialCount) {
        AbeamTasks[TaskCounter].Tick(TaskCounter);
    } else if (TaskCounter <= kLastRadialCount) {
        const int32_t index = TaskCounter - kFirstRadialCount;
        RadialTasks[index].Tick(index / kRadialsPerPage, index % kRadialsPerPage);
    }
}
