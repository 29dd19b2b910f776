#include "platform/SharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A name no other test process uses; the object is removed when the test ends.
class SharedMemoryTest : public ::testing::Test {
protected:
    SharedMemoryTest()
    {
        static int serial = 0;
        name = "PlandorShmTest_" + std::to_string(getpid()) + "_" + std::to_string(++serial);
    }
    ~SharedMemoryTest() override { plat::SharedMemory().Remove(name.c_str()); }

    std::string name;
};

TEST_F(SharedMemoryTest, CreatesExclusivelyAZeroedObjectOwnerOnly)
{
    plat::SharedMemory memory;
    ASSERT_TRUE(memory.Create(name.c_str(), 8192)) << memory.ErrorText();
    EXPECT_FALSE(memory.Create(name.c_str(), 8192));
    EXPECT_TRUE(memory.AlreadyExists());

    const auto status = std::filesystem::status("/dev/shm/" + name);
    EXPECT_EQ(status.permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ASSERT_TRUE(memory.Open(name.c_str(), 8192)) << memory.ErrorText();
    ASSERT_TRUE(memory.Map(8192)) << memory.ErrorText();
    const uint8_t* view = memory.Address();
    for (int i = 0; i < 8192; ++i) {
        ASSERT_EQ(view[i], 0) << i;
    }
    memory.Unmap();
    EXPECT_EQ(memory.Address(), nullptr);
}

TEST_F(SharedMemoryTest, MissingObjectIsReportedWithTheSystemText)
{
    plat::SharedMemory memory;
    EXPECT_FALSE(memory.Open(name.c_str(), 16));
    EXPECT_TRUE(memory.FoundNothing());
    EXPECT_STREQ(memory.ErrorText(), strerror(ENOENT));
    EXPECT_FALSE(memory.Map(16)); // nothing opened
    EXPECT_FALSE(memory.Remove(name.c_str()));
    EXPECT_TRUE(memory.FoundNothing());
}

TEST_F(SharedMemoryTest, ObjectShorterThanTheRecordIsRefusedBeforeMapping)
{
    plat::SharedMemory memory;
    ASSERT_TRUE(memory.Create(name.c_str(), 100));
    EXPECT_FALSE(memory.Open(name.c_str(), 4096));
    EXPECT_FALSE(memory.FoundNothing());
    EXPECT_NE(std::string(memory.ErrorText()).find("holds 100 bytes, fewer than the 4096"), std::string::npos)
        << memory.ErrorText();
    EXPECT_EQ(memory.Address(), nullptr);
    // A larger object serves a smaller record.
    EXPECT_TRUE(memory.Open(name.c_str(), 64));
}

TEST_F(SharedMemoryTest, BadNamesAreRefused)
{
    plat::SharedMemory memory;
    EXPECT_FALSE(memory.Create("", 16));
    EXPECT_FALSE(memory.Create("a/b", 16));
    EXPECT_FALSE(memory.Open(nullptr, 16));
    EXPECT_FALSE(memory.Remove(std::string(300, 'x').c_str()));
}

TEST_F(SharedMemoryTest, AnotherProcessSeesWritesAndRemovalEndsTheName)
{
    plat::SharedMemory memory;
    ASSERT_TRUE(memory.Create(name.c_str(), 4096));
    ASSERT_TRUE(memory.Open(name.c_str(), 4096) && memory.Map(4096));
    memory.Address()[1234] = 0x5a;

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        plat::SharedMemory other;
        const bool ok = other.Open(name.c_str(), 4096) && other.Map(4096) && other.Address()[1234] == 0x5a;
        if (ok) {
            other.Address()[4095] = 0xa5;
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(memory.Address()[4095], 0xa5);

    ASSERT_TRUE(memory.Remove(name.c_str()));
    EXPECT_EQ(memory.Address()[1234], 0x5a); // the view outlives the name
    plat::SharedMemory again;
    EXPECT_FALSE(again.Open(name.c_str(), 4096));
    EXPECT_TRUE(again.FoundNothing());
}

struct NameCase {
    const char* record;
    const char* suffix;
    bool fits;
};

TEST(SharedMemoryName, SuffixIsAppendedOrRefusedNeverCut)
{
    const std::string twenty(20, 's');
    const std::string twentyOne(21, 's');
    const NameCase cases[] = {
        {"GenericSimSharedMemory", "", true},
        {"GenericSimSharedMemory", nullptr, true},
        {"GenericSimSharedMemory", twenty.c_str(), true},     // 42 characters: fits
        {"GenericSimSharedMemory", twentyOne.c_str(), false}, // 43: does not
        {"TrnShmSpace", twentyOne.c_str(), true},
        {"TrnShmSpace", "a/b", false},
        {"", "x", false},
    };
    for (const NameCase& c : cases) {
        char out[43];
        char error[256];
        const bool fits = plat::ComposeSharedMemoryName(c.record, c.suffix, out, sizeof(out), error, sizeof(error));
        EXPECT_EQ(fits, c.fits) << c.record << " + " << (c.suffix ? c.suffix : "(none)");
        if (fits) {
            EXPECT_EQ(std::string(out), std::string(c.record) + (c.suffix ? c.suffix : ""));
            EXPECT_STREQ(error, "");
        } else {
            EXPECT_STREQ(out, "");
            EXPECT_STRNE(error, "");
        }
    }
    char out[43];
    char error[256];
    plat::ComposeSharedMemoryName("GenericSimSharedMemory", twentyOne.c_str(), out, sizeof(out), error,
                                  sizeof(error));
    EXPECT_NE(std::string(error).find("PLANDOR_SHM_SUFFIX"), std::string::npos) << error;
    EXPECT_NE(std::string(error).find("43 characters; at most 42"), std::string::npos) << error;
}

TEST(SharedMemoryName, SuffixComesFromTheEnvironment)
{
    setenv(plat::kSharedMemorySuffixVariable, "_env", 1);
    char out[43];
    char error[256];
    EXPECT_TRUE(plat::MakeSharedMemoryName("TrnShmSpace", out, sizeof(out), error, sizeof(error)));
    EXPECT_STREQ(out, "TrnShmSpace_env");
    unsetenv(plat::kSharedMemorySuffixVariable);
    EXPECT_TRUE(plat::MakeSharedMemoryName("TrnShmSpace", out, sizeof(out), error, sizeof(error)));
    EXPECT_STREQ(out, "TrnShmSpace");
}

} // namespace
