#include "fcc/StabCLaw.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 StabCLaw.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 StabCLaw.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("StabCLaw ", kRevisions);

constexpr int32_t kTrimmingUp = 0;
constexpr int32_t kWaiting = 1;
constexpr int32_t kTrimmingDown = 2;
constexpr double kBuildUpRate = 2.0;     // per second
constexpr double kTrimTime = 10.0;       // s
constexpr double kOtherThreshold = 10.0;
constexpr double kBuildUpLimit = 15.0;
} // namespace

StabCLaw::StabCLaw()
{
    RegisterRevision();
    Initialise();
}

void StabCLaw::RegisterRevision()
{
    g_revisions.Register();
}

void StabCLaw::Initialise()
{
    state = kWaiting;
    direction = 0.0;
    buildUp = 0.0;
    stopFlag = 1;
    upperBuildUpLimit = 1.0;
    lowerBuildUpLimit = -1.0;
    upperOutput = -0.1;
    lowerOutput = 0.1;
    timer = 0.0;
}

void StabCLaw::Reset()
{
    state = kWaiting;
    timer = 0.0;
    buildUp = 0.0;
    direction = 0.0;
    output = 0.0;
    stopFlag = 1;
}

bool StabCLaw::IsTimerAbove90() const
{
    return true;
}

double StabCLaw::Update(bool rateSelector, double x, double dt, double y)
{
    entryThreshold = rateSelector ? 1.0 : 1.2;
    exitThreshold = rateSelector ? 0.8 : 1.0;
    const double inhibitLevel = rateSelector ? 10.0 : 15.0;

    if (state == kWaiting) {
        threshold = entryThreshold;
        if (std::fabs(x) > threshold) {
            direction = x <= 0.0 ? -kBuildUpRate : kBuildUpRate;
            stopFlag = 0;
        }
        timer = 0.0;
    } else if (state == kTrimmingUp || state == kTrimmingDown) {
        threshold = exitThreshold;
        if (std::fabs(x) < threshold) {
            direction = 0.0;
            stopFlag = 1;
            timer = 0.0;
        }
        timer += dt;
        if (timer > kTrimTime) {
            direction = 0.0;
            stopFlag = 1;
            timer = 0.0;
        }
    } else {
        threshold = kOtherThreshold;
    }

    const bool inhibited = std::fabs(y) > inhibitLevel;

    if (stopFlag) {
        buildUp = 0.0;
        state = kWaiting;
        output = 0.0;
    } else if (state == kWaiting) {
        buildUp += dt * direction;
    }

    if (buildUp > upperBuildUpLimit) {
        output = inhibited ? 0.0 : upperOutput;
        state = kTrimmingUp;
    } else if (buildUp < lowerBuildUpLimit) {
        output = inhibited ? 0.0 : lowerOutput;
        state = kTrimmingDown;
    }

    buildUp = Limit(-kBuildUpLimit, buildUp, kBuildUpLimit);
    return output;
}
