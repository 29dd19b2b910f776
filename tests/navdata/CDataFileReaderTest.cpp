/*
 * Checks that CDataFileReader hands back lines without their line ending, cut to the size the
 * caller gives.
 */
#include "navdata/CDataFileReader.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DataFileReader, LinesAreCutToTheCallersSizeAndTheirRestSkipped)
{
    TempFolder folder;
    const std::string medium(400, 'm');
    const std::string huge(3000, 'h');
    const std::string path = folder.Write("lines.dat", medium + "\r\n" + huge + "\nnext\n" + medium + "\n");
    QX_ErrorReport report;
    CDataFileReader reader;
    ASSERT_TRUE(reader.Open(path.c_str(), report));
    char line[1024];
    ASSERT_TRUE(reader.ReadLine(line, sizeof(line)));
    EXPECT_EQ(std::string(line), medium);
    ASSERT_TRUE(reader.ReadLine(line, sizeof(line)));
    // 1023 characters and the terminator fill the buffer. The other 1977 must be skipped, or the
    // next read would return them instead of "next".
    EXPECT_EQ(std::string(line), huge.substr(0, 1023));
    ASSERT_TRUE(reader.ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "next");
    // Without a size the limit is kLineSize, whatever the array could hold.
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(std::string(line), medium.substr(0, CDataFileReader::kLineSize - 1));
    EXPECT_FALSE(reader.ReadLine(line, sizeof(line)));
}

} // namespace
