// A test program for the test of the suite runner (tests/SuiteRunsTest.py): its tests pass, and
// on SUITE_PROBE's request one of them skips, ends the process early, leaves a file in the working
// folder or fails. A plain, a value-parameterised suite of more than 16 tests (run in parts) and a
// typed one, so that every shape of test name is run by its full name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Asked(const char* what)
{
    const char* const asked = std::getenv("SUITE_PROBE");
    return asked != nullptr && std::strcmp(asked, what) == 0;
}

TEST(Probe, Passes) {}

TEST(Probe, SkipsWhenAsked)
{
    if (Asked("skip")) {
        GTEST_SKIP() << "asked to skip";
    }
}

TEST(Probe, EndsTheProcessWhenAsked)
{
    if (Asked("exit")) {
        std::exit(0);
    }
}

TEST(Probe, LeavesAFileWhenAsked)
{
    if (Asked("write")) {
        std::FILE* file = std::fopen("stray.txt", "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
}

TEST(Probe, FailsWhenAsked)
{
    EXPECT_FALSE(Asked("fail"));
}

class ProbeValues : public ::testing::TestWithParam<int> {};

TEST_P(ProbeValues, Each)
{
    EXPECT_GE(GetParam(), 0);
}

INSTANTIATE_TEST_SUITE_P(Range, ProbeValues, ::testing::Range(0, 18));

template <typename T>
class ProbeTypes : public ::testing::Test {};

using Types = ::testing::Types<int, double>;
TYPED_TEST_SUITE(ProbeTypes, Types);

TYPED_TEST(ProbeTypes, Each)
{
    EXPECT_EQ(TypeParam(0), TypeParam());
}

} // namespace
