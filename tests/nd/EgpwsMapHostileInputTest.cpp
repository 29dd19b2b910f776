// The terrain picture's inputs given values that are no altitude or speed: NaN, both infinities,
// +-1e30 and, for the ground speed, -50 m/s, on the ARC and ROSE NAV maps at every range of the
// range selector. No terrain can be told from such a value, so no cell is classified: the
// picture keeps its mask and texts and shows no terrain, as without a terrain record. (A NaN
// altitude was taken as 0 m, which pinned every band at its 131 m floor and drew the hills
// below a real aircraft as terrain close above it.)
#include "EgpwsMapFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {

struct HostileInput {
    const char* Name;
    float EgpwsInputRecord::*Field;
    bool CanBeNegative;
};

const HostileInput kInputs[] = {
    {"Altitude", &EgpwsInputRecord::Altitude, true},
    {"ReferenceAltitude", &EgpwsInputRecord::ReferenceAltitude, true},
    {"GroundSpeed", &EgpwsInputRecord::GroundSpeed, false},
};

// Frames enough for a whole scan pass to be published at every range (a coarse pass takes 8).
constexpr int kFramesToPublish = 12;

struct MapAndInput {
    bool Arc;
    HostileInput Input;
};

class EgpwsMapHostileInput : public EgpwsMapFixture, public ::testing::WithParamInterface<MapAndInput> {};

TEST_P(EgpwsMapHostileInput, ClassifiesNoCellFromAValueThatIsNoNumber)
{
    const bool arc = GetParam().Arc;
    const HostileInput& input = GetParam().Input;
    std::vector<float> values = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    if (!input.CanBeNegative) {
        values.push_back(-50.0f);
    }
    for (const uint32_t range : {10u, 20u, 40u, 80u, 160u, 320u}) {
        const std::string where = std::string(input.Name) + " at " + std::to_string(range) + " NM";
        Prepare(arc);
        SetRange(range);
        Frames(kFramesToPublish);
        ASSERT_GT(PublishedTotal(), 0) << where << ": the terrain with good inputs";
        for (const float value : values) {
            Prepare(arc);
            SetRange(range);
            Input().*input.Field = value;
            Frames(kFramesToPublish);
            EXPECT_EQ(PublishedTotal(), 0) << where << " = " << value;
        }
    }
}

std::vector<MapAndInput> EveryMapAndInput()
{
    std::vector<MapAndInput> out;
    for (const bool arc : {true, false}) {
        for (const HostileInput& input : kInputs) {
            out.push_back({arc, input});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Maps, EgpwsMapHostileInput, ::testing::ValuesIn(EveryMapAndInput()),
                         [](const ::testing::TestParamInfo<MapAndInput>& info) {
                             return std::string(info.param.Arc ? "Arc" : "RoseNav") + info.param.Input.Name;
                         });

} // namespace
