// Airway-intercept lines of both layouts: the input's first byte picks version 1 or 2 (with and
// without a position), the rest are the lines after the version line.
#include "navdata/CAirwaysInterceptManager.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const uint8_t mode = data[0] % 3;
    const std::string path = FuzzFolder::Instance().Write("intercepts.dat", mode == 0 ? "Version=1\n" : "Version=2\n",
                                                          data + 1, size - 1);
    CAirwaysInterceptManager intercepts;
    if (mode == 2) {
        intercepts.SetPosition(51.0, 1.0);
    }
    for (const int32_t region : {2, 11}) {
        FixRecord crossing{};
        const InterceptRequest request{path.c_str(), "UL9", "UN14", region, &crossing};
        if (intercepts.FindIntercepts(&request)) {
            FuzzFolder::Require(strlen(crossing.Identifier) <= 9);
        }
        FuzzFolder::Require(intercepts.GetNumberOfCandidates() <= CAirwaysInterceptManager::kMaxCandidates);
    }
    return 0;
}
