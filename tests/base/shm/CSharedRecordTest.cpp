#include "base/text/ConfigControl.h"
#include "base/shm/QX_P_0001_02_Shm.h"
#include "base/shm/CTrnShm.h"

#include "support/RecordNamesTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uint32_t kGenericCounter = offsetof(GenericSimSharedMemory, block5.AttachCount);
constexpr uint32_t kTerrainCounter = offsetof(TrnShmSpace, AttachCount);
constexpr uint32_t kBlockPointers = offsetof(GenericSimSharedMemory, control.BlockPointers);

const char kGenericMismatch[] =
    "QX_P_0001_02_Shm::QX_P_0001_02_Shm\nShared Memory Version Mismatch\nPlease rebuild software";

uint32_t U32At(const uint8_t* view, uint32_t offset)
{
    uint32_t value = 0;
    memcpy(&value, view + offset, sizeof(value));
    return value;
}

void PutU32(uint8_t* view, uint32_t offset, uint32_t value)
{
    memcpy(view + offset, &value, sizeof(value));
}

// The byte a host wrote at offset i in the fill tests.
uint8_t Pattern(uint32_t i)
{
    return static_cast<uint8_t>(i * 31 + 7);
}

void ExpectOnlyHeader(const uint8_t* view, uint32_t size, const char* version, uint32_t counterOffset,
                      uint32_t skipFrom, uint32_t skipTo)
{
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view), strlen(version)), version);
    for (uint32_t i = strlen(version); i < 64; ++i) {
        ASSERT_EQ(view[i], 0) << "version field byte " << i;
    }
    EXPECT_EQ(U32At(view, counterOffset), 1u);
    for (uint32_t i = 64; i < size; ++i) {
        if ((i >= skipFrom && i < skipTo) || (i >= counterOffset && i < counterOffset + 4)) {
            continue;
        }
        ASSERT_EQ(view[i], 0) << "byte " << i;
    }
}

int WaitFor(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A host process that keeps its view of a record until the test lets it go: Ready waits until the
// child has done its part, Release ends it and returns its exit status.
struct LiveHost {
    LiveHost()
    {
        if (pipe(ready) != 0 || pipe(release) != 0) {
            ready[0] = -1;
        }
    }
    // In the child: tells the test it is ready, waits to be let go, exits.
    [[noreturn]] void Hold()
    {
        char byte = 1;
        [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
        [[maybe_unused]] const ssize_t read = ::read(release[0], &byte, 1);
        _exit(0);
    }
    bool Ready()
    {
        char byte = 0;
        return ready[0] >= 0 && read(ready[0], &byte, 1) == 1;
    }
    int Release(pid_t child)
    {
        char byte = 1;
        [[maybe_unused]] const ssize_t written = write(release[1], &byte, 1);
        return WaitFor(child);
    }
    int ready[2] = {-1, -1};
    int release[2] = {-1, -1};
};

using SharedRecordTest = RecordNamesTest;

TEST_F(SharedRecordTest, FreshRecordHoldsVersionCounterAndBlockPointersOnly)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    ASSERT_NE(shm.GetSharedRecord(), nullptr);
    EXPECT_STREQ(shm.GetName(), GenericName().c_str());
    const uint8_t* view = shm.GetSharedMemoryPtr();
    ExpectOnlyHeader(view, GenericSimSharedMemory::kSize, kGenericSimVersionText, kGenericCounter, kBlockPointers,
                     kBlockPointers + 40);
    EXPECT_EQ(shm.GetAttachCount(), 1u);

    // Low 32 bits of each block's address in this view; slot 8 stays 0.
    const uint32_t* slots = shm.GetSharedRecord()->control.BlockPointers;
    const uint32_t base = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(view));
    const uint32_t firstBytes[10] = {0, 30088, 67384, 76448, 104784, 109464, 119128, 122256, 0, 1096};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(slots[i], i == kBlockPointerUnused ? 0u : base + firstBytes[i]) << "slot " << i;
    }
}

TEST_F(SharedRecordTest, CounterFollowsAttachAndDetachAndTheLastDetachRemovesTheRecord)
{
    auto first = std::make_unique<QX_P_0001_02_Shm>();
    ASSERT_TRUE(first->IsConnected()) << first->GetErrorString();
    GenericSimSharedMemory* record = first->GetSharedRecord();
    record->control.FrameCounter = 77;
    {
        QX_P_0001_02_Shm second;
        ASSERT_TRUE(second.IsConnected()) << second.GetErrorString();
        EXPECT_EQ(record->block5.AttachCount, 2u);
        EXPECT_EQ(second.GetSharedRecord()->control.FrameCounter, 77u); // the same record, not a new one
    }
    EXPECT_EQ(record->block5.AttachCount, 1u);
    EXPECT_TRUE(Exists(GenericName()));

    first.reset();
    EXPECT_FALSE(Exists(GenericName()));

    QX_P_0001_02_Shm next;
    ASSERT_TRUE(next.IsConnected());
    EXPECT_EQ(next.GetSharedRecord()->block5.AttachCount, 1u);
    EXPECT_EQ(next.GetSharedRecord()->control.FrameCounter, 0u); // created afresh
}

TEST_F(SharedRecordTest, CounterBelowOneStillEndsTheRecord)
{
    auto shm = std::make_unique<QX_P_0001_02_Shm>();
    ASSERT_TRUE(shm->IsConnected());
    shm->GetSharedRecord()->block5.AttachCount = 0xFFFFFFFFu; // -1 as a signed count
    shm.reset();
    EXPECT_FALSE(Exists(GenericName()));
}

TEST_F(SharedRecordTest, RecordOfAnotherVersionIsLeftAlone)
{
    std::string suffixed = kGenericSimVersionText;
    suffixed += "X";
    struct Case {
        std::string stored;
        bool matches;
        std::string shown; // the stored text as standard error shows it
    };
    const Case cases[] = {
        {suffixed, false, suffixed},
        {" QX_P_0001_02_genericSim.h $Revision: 5.5.4", false, " QX_P_0001_02_genericSim.h $Revision: 5.5.4"},
        // 64 characters without a zero byte: the whole field.
        {std::string(64, 'A'), false, std::string(64, 'A')},
        // A record created and zeroed.
        {"", false, ""},
        {"\x07host\xff\\", false, "\\x07host\\xFF\\x5C"},
        // Only the text up to the first zero byte counts.
        {std::string(kGenericSimVersionText) + std::string(1, '\0') + "junk", true, ""},
    };
    for (const Case& c : cases) {
        plat::SharedMemory host;
        uint8_t* view = MakeObject(host, GenericName(), GenericSimSharedMemory::kSize);
        ASSERT_NE(view, nullptr);
        memcpy(view, c.stored.data(), std::min<size_t>(c.stored.size(), 64));
        PutU32(view, kGenericCounter, 5);
        view[5000] = 0x42;
        {
            testing::internal::CaptureStderr();
            QX_P_0001_02_Shm shm;
            const std::string said = testing::internal::GetCapturedStderr();
            // Beside the box, the found and the expected text in one plain line.
            if (c.matches) {
                EXPECT_EQ(said.find("version text"), std::string::npos) << said;
            } else {
                EXPECT_NE(said.find("version text is \"" + c.shown + "\""), std::string::npos) << said;
                EXPECT_NE(said.find("expects \"" + std::string(kGenericSimVersionText) + "\""), std::string::npos) << said;
            }
            EXPECT_EQ(shm.IsConnected(), c.matches) << c.stored;
            EXPECT_EQ(shm.CheckVersion(), c.matches);
            EXPECT_EQ(U32At(view, kGenericCounter), c.matches ? 6u : 5u);
            if (!c.matches) {
                EXPECT_STREQ(shm.GetErrorString(), kGenericMismatch);
                EXPECT_EQ(shm.GetSharedRecord(), reinterpret_cast<GenericSimSharedMemory*>(shm.GetSharedMemoryPtr()));
            }
        }
        EXPECT_EQ(U32At(view, kGenericCounter), 5u);
        EXPECT_EQ(memcmp(view, c.stored.data(), std::min<size_t>(c.stored.size(), 64)), 0);
        EXPECT_EQ(view[5000], 0x42);
        EXPECT_TRUE(Exists(GenericName()));
        host.Remove(GenericName().c_str());
    }
}

TEST_F(SharedRecordTest, RecordCreatedAndFilledByAnotherProcessKeepsEveryByte)
{
    LiveHost live;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A host that attaches first, fills the record and is still running (never detaches).
        auto* host = new QX_P_0001_02_Shm;
        uint8_t* view = host->GetSharedMemoryPtr();
        if (!host->IsConnected() || view == nullptr) {
            _exit(1);
        }
        for (uint32_t i = 64; i < GenericSimSharedMemory::kSize; ++i) {
            if (i < kGenericCounter || i >= kGenericCounter + 4) {
                view[i] = Pattern(i);
            }
        }
        live.Hold();
    }
    ASSERT_TRUE(live.Ready());

    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    const uint8_t* view = shm.GetSharedMemoryPtr();
    EXPECT_EQ(U32At(view, kGenericCounter), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(view), kGenericSimVersionText);
    for (uint32_t i = 64; i < GenericSimSharedMemory::kSize; ++i) {
        if (i < kGenericCounter || i >= kGenericCounter + 4) {
            ASSERT_EQ(view[i], Pattern(i)) << "byte " << i;
        }
    }
    EXPECT_EQ(shm.GetStaleCount(), 0u);
    EXPECT_EQ(live.Release(child), 0);
}

TEST_F(SharedRecordTest, ACountLeftByProgramsThatEndedWithoutDetachingStartsAfresh)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Two programs that attach and end without detaching, as a crash leaves them.
        new QX_P_0001_02_Shm;
        auto* second = new QX_P_0001_02_Shm;
        _exit(second->IsConnected() && second->GetAttachCount() == 2 ? 0 : 1);
    }
    ASSERT_EQ(WaitFor(child), 0);
    {
        QX_P_0001_02_Shm shm;
        ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
        EXPECT_EQ(shm.GetStaleCount(), 2u);
        EXPECT_EQ(shm.GetAttachCount(), 1u);
        // A second view in this process is a live one: it counts in.
        QX_P_0001_02_Shm again;
        EXPECT_EQ(again.GetStaleCount(), 0u);
        EXPECT_EQ(again.GetAttachCount(), 2u);
    }
    // The last one out removed it.
    QX_P_0001_02_Shm fresh;
    EXPECT_EQ(fresh.GetAttachCount(), 1u);
    EXPECT_EQ(fresh.GetStaleCount(), 0u);
}

// A host of another user: this program may not look into its views, so its count is never taken
// for a stale one (taken over, the last detach would remove the record under the live host).
TEST_F(SharedRecordTest, ACountAHostOfAnotherUserMayHoldIsKept)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "a host of another user needs a test run as root";
    }
    LiveHost live;
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) {
        auto* shm = new QX_P_0001_02_Shm;
        // Open to every user, so that the program below can attach as another one.
        if (!shm->IsConnected() || chmod(("/dev/shm/" + std::string(shm->GetName())).c_str(), 0666) != 0) {
            _exit(1);
        }
        live.Hold();
    }
    ASSERT_TRUE(live.Ready());
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            _exit(2);
        }
        {
            QX_P_0001_02_Shm shm;
            char text[1024] = "";
            if (!shm.IsConnected() || shm.GetStaleCount() != 0 || shm.GetUncheckedCount() != 1 ||
                shm.GetAttachCount() != 2 || !shm.DescribeCount(text, sizeof(text)) ||
                strstr(text, "the count is kept") == nullptr) {
                _exit(3);
            }
        }
        // Detached: the host's count and its record remain.
        plat::SharedMemory probe;
        const std::string name = GenericName();
        if (!probe.Open(name.c_str(), GenericSimSharedMemory::kSize) || !probe.Map(GenericSimSharedMemory::kSize) ||
            U32At(probe.Address(), kGenericCounter) != 1) {
            _exit(4);
        }
        _exit(0);
    }
    EXPECT_EQ(WaitFor(other), 0);
    EXPECT_EQ(live.Release(host), 0);
}

TEST_F(SharedRecordTest, TerrainRecordMadeByAForeignHostIsJoined)
{
    LiveHost live;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A host of its own making: creates the object, writes the version text, counts itself in.
        plat::SharedMemory memory;
        const std::string name = TerrainName();
        if (!memory.Create(name.c_str(), TrnShmSpace::kSize) || !memory.Open(name.c_str(), TrnShmSpace::kSize) ||
            !memory.Map(TrnShmSpace::kSize)) {
            _exit(1);
        }
        uint8_t* view = memory.Address();
        for (uint32_t i = 64; i < TrnShmSpace::kSize; ++i) {
            view[i] = Pattern(i);
        }
        memcpy(view, kTrnVersionText, strlen(kTrnVersionText));
        PutU32(view, kTerrainCounter, 1);
        live.Hold();
    }
    ASSERT_TRUE(live.Ready());

    CTrnShm shm;
    ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
    const uint8_t* view = shm.GetSharedMemoryPtr();
    EXPECT_EQ(shm.GetRecord()->AttachCount, 2u);
    for (uint32_t i = 64; i < TrnShmSpace::kSize; ++i) {
        if (i < kTerrainCounter || i >= kTerrainCounter + 4) {
            ASSERT_EQ(view[i], Pattern(i)) << "byte " << i;
        }
    }
    EXPECT_EQ(live.Release(child), 0);
}

TEST_F(SharedRecordTest, FreshTerrainRecordAndItsMismatchText)
{
    {
        CTrnShm shm;
        ASSERT_TRUE(shm.IsConnected()) << shm.GetErrorString();
        ExpectOnlyHeader(shm.GetSharedMemoryPtr(), TrnShmSpace::kSize, kTrnVersionText, kTerrainCounter, 0, 0);
        shm.GetSharedMemoryPtr()[10] = 'Z'; // now of another version
        CTrnShm other;
        EXPECT_FALSE(other.IsConnected());
        EXPECT_STREQ(other.GetErrorString(),
                     "CTrnShm::CTrnShm\nShared Memory Version Mismatch\nPlease rebuild software");
        EXPECT_EQ(shm.GetRecord()->AttachCount, 1u);
    }
    EXPECT_FALSE(Exists(TerrainName()));
}

TEST_F(SharedRecordTest, ObjectShorterThanTheRecordIsRefusedAndKept)
{
    plat::SharedMemory host;
    ASSERT_NE(MakeObject(host, GenericName(), 1000), nullptr);
    QX_P_0001_02_Shm shm;
    EXPECT_FALSE(shm.IsConnected());
    const std::string error = shm.GetErrorString();
    EXPECT_EQ(error.rfind("QX_P_0001_02_Shm::QX_P_0001_02_Shm\n", 0), 0u) << error;
    EXPECT_NE(error.find("holds 1000 bytes, fewer than the 132464"), std::string::npos) << error;
    EXPECT_EQ(shm.GetSharedMemoryPtr(), nullptr);
    plat::SharedMemory check;
    EXPECT_TRUE(check.Open(GenericName().c_str(), 1000)); // neither removed nor resized
    EXPECT_FALSE(check.Open(GenericName().c_str(), 1001));
}

TEST_F(SharedRecordTest, SuffixTooLongForTheNameFieldIsRefused)
{
    const std::string longSuffix(21, 'q'); // 22 + 21 characters: one too many
    setenv(plat::kSharedMemorySuffixVariable, longSuffix.c_str(), 1);
    {
        QX_P_0001_02_Shm shm;
        EXPECT_FALSE(shm.IsConnected());
        EXPECT_EQ(shm.GetSharedMemoryPtr(), nullptr);
        const std::string error = shm.GetErrorString();
        EXPECT_EQ(error.rfind("QX_P_0001_02_Shm::QX_P_0001_02_Shm\n", 0), 0u) << error;
        EXPECT_NE(error.find("PLANDOR_SHM_SUFFIX"), std::string::npos) << error;
    }
    // Neither the whole name nor a cut one was created.
    EXPECT_FALSE(Exists(kGenericSimRecordName + longSuffix.substr(0, 20)));

    setenv(plat::kSharedMemorySuffixVariable, std::string(32, 'q').c_str(), 1);
    CTrnShm terrain;
    EXPECT_FALSE(terrain.IsConnected());
    EXPECT_EQ(std::string(terrain.GetErrorString()).rfind("CTrnShm::CTrnShm\n", 0), 0u);
}

TEST_F(SharedRecordTest, ClearMemoryOfNothingIsFalseAndWritesNothing)
{
    QX_P_0001_02_Shm shm;
    ASSERT_TRUE(shm.IsConnected());
    uint8_t* view = shm.GetSharedMemoryPtr();
    view[100] = 0x11;
    EXPECT_FALSE(shm.ClearMemory(0));
    EXPECT_FALSE(shm.ClearMemory(GenericSimSharedMemory::kSize + 1));
    EXPECT_EQ(view[100], 0x11);
    EXPECT_STREQ(reinterpret_cast<const char*>(view), kGenericSimVersionText);
    EXPECT_TRUE(shm.ClearMemory(101));
    EXPECT_EQ(view[100], 0);
    EXPECT_EQ(view[0], 0);
}

// The configuration report written while make() runs.
template <typename Make>
std::string ReportWhile(const std::string& path, Make make)
{
    EXPECT_TRUE(OpenConfigReport(path.c_str()));
    make();
    CloseConfigReport();
    std::stringstream report;
    report << std::ifstream(path).rdbuf();
    return report.str();
}

TEST_F(SharedRecordTest, OnlyTheSimulationRecordRegistersItsRevisions)
{
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    const std::string terrain = ReportWhile(path, [] { CTrnShm shm; });
    EXPECT_NE(terrain.find("BaseSharedMemory.cpp"), std::string::npos) << terrain;
    EXPECT_EQ(terrain.find("QX_P_0001_02_Shm"), std::string::npos) << terrain;
    const std::string simulation = ReportWhile(path, [] { QX_P_0001_02_Shm shm; });
    EXPECT_NE(simulation.find("QX_P_0001_02_Shm.cpp"), std::string::npos) << simulation;
    EXPECT_NE(simulation.find("QX_P_0001_02_Shm.h"), std::string::npos) << simulation;
    ResetRevisionRegistry();
}

TEST(RecordVersionText, DerivedFromTheSourceIdentification)
{
    EXPECT_STREQ(kGenericSimVersionText, " QX_P_0001_02_genericSim.h $Revision: 5.5.5");
    EXPECT_EQ(strlen(kGenericSimVersionText), 43u);
    EXPECT_STREQ(kGenericSimRevisionText, "$Revision: 5.5.5");
    EXPECT_STREQ(kTrnVersionText, " TrnInterfaceShm.h $Revision: 1.1.0");
    EXPECT_STREQ(kTrnRevisionText, "$Revision: 1.1.0");
    EXPECT_STREQ(QX_P_0001_02_Shm::GetVersionString(), kGenericSimVersionText);
    // Without the part code the version text is the part code; without ".h $Re" the revision
    // text is ".h $Re".
    EXPECT_STREQ(VersionTextOf("%Z% X QX2 F.h $Revision: 1", "QX1010"), "QX1010");
    EXPECT_STREQ(RevisionTextOf("%Z% X QX2 F.cpp $Revision: 1"), ".h $Re");
}

} // namespace
