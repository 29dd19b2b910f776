// Golden pictures of the PFD unit in the scenario's named states.
#include "PfdPicture.h"

#include "scenario/PfdStates.h"
#include "support/GoldenImage.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PfdGolden : public ::testing::TestWithParam<PfdState> {
protected:
    ~PfdGolden() override { BitmapResources::Reset(); }
};

TEST_P(PfdGolden, MatchesTheStoredPicture)
{
    ScenarioRecord record;
    WritePfdState(record, 0, GetParam());
    PfdPicture pfd(record.Get());
    // Enough frames for every draw-counting timer to settle.
    for (int i = 0; i < 320; ++i) {
        pfd.Draw(*record.Get(), 0);
    }
    EXPECT_TRUE(golden::MatchesGolden(pfd.Picture(), std::string(buildpaths::SourceFolder()) + "/tests/pfd/golden",
                                      std::string(PfdStateName(GetParam())) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(States, PfdGolden,
                         ::testing::Values(PfdState::TakeOffRoll, PfdState::Climb, PfdState::IlsApproach),
                         [](const ::testing::TestParamInfo<PfdState>& info) { return PfdStateName(info.param); });

} // namespace
