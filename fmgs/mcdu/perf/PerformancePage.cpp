// The PERF key: the PERF page of the flight phase, by page id of the active or secondary plan.
#include "fmgs/mcdu/perf/PerformancePage.h"

#include "fmgs/records/McduPageIds.h"

#include <iterator>

namespace {

struct PhasePages {
    int32_t Active;
    int32_t Secondary;
};

// By FmgsPhase: Unknown, Preflight, TakeOff, Climb, Cruise, Descent, Approach, GoAround, Done.
constexpr PhasePages kPhasePages[] = {
    {McduPageId::TakeOffPage, McduPageId::SecTakeOffPage},   {McduPageId::TakeOffPage, McduPageId::SecTakeOffPage},
    {McduPageId::TakeOffPage, McduPageId::SecTakeOffPage},   {McduPageId::ClimbPage, McduPageId::SecClimbPage},
    {McduPageId::CrzPage, McduPageId::SecCrzPage},           {McduPageId::DesPage, McduPageId::SecDesPage},
    {McduPageId::ApproachPage, McduPageId::SecApproachPage}, {McduPageId::PerfGaPage, McduPageId::SecPerfGaPage},
    {McduPageId::TakeOffPage, McduPageId::SecTakeOffPage},
};
static_assert(std::size(kPhasePages) == FmgsPhase::Done + 1);

} // namespace

PerformancePage::PerformancePage()
    : CMcduBasePage("%Z% McduPages QX5260:01 PerformancePage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5260:02 PerformancePage.h $Revision: 1.1 $")
{}

int32_t PerformancePage::Update(int32_t /*key*/, const char* /*scratchpadText*/, int32_t /*currentId*/)
{
    if (record == nullptr) {
        return McduPageId::TopPage;
    }
    const uint32_t phase = record->HostInputs.FlightPhase;
    if (phase >= std::size(kPhasePages)) {
        return McduPageId::TopPage;
    }
    return secondaryPlan != 0 ? kPhasePages[phase].Secondary : kPhasePages[phase].Active;
}
