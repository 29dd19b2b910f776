#include "shell/ViewTrace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the trace wrote into a scratch stream.
std::string Written(FILE* stream)
{
    std::string text;
    rewind(stream);
    for (int c = fgetc(stream); c != EOF; c = fgetc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(ViewTrace, WritesTheFirstPositionAndEveryChangeOnly)
{
    FILE* stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    ViewTrace trace(stream);
    trace.Report(0, 1600);
    trace.Report(0, 1600);
    trace.Report(20, 1600);
    trace.Report(20, -3);
    trace.Report(20, -3);
    EXPECT_EQ(Written(stream), "view 0 1600\nview 20 1600\nview 20 -3\n");
    fclose(stream);
}

TEST(ViewTrace, WithoutAStreamWritesNothing)
{
    ViewTrace trace(nullptr);
    trace.Report(1, 2); // must not touch any stream
}

} // namespace
