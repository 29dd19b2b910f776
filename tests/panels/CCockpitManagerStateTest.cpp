// The cockpit-state file on the whole cockpit: the saved text, a save loaded into a cockpit in
// other states, the defaults of a file without entries, the baro rule and the failures.
#include "FullCockpitFixture.h"

#include "base/files/SettingsFileClass.h"

#include <cmath>
#include <fstream>
#include <sstream>

#ifdef PLANDOR_GENERATED_BITMAPS
namespace {

// The flag groups of the file: first byte and count.
struct Group {
    // An offset in bytes from the start of the shared memory. A group covers first to first +
    // count - 1, so {130166, 5} ends at 130170.
    uint32_t first;
    int32_t count;
};
// Those the panels keep through their next update ...
constexpr Group kKeptGroups[] = {
    {130166, 5}, {129955, 11}, {129971, 18}, {130088, 3}, {130091, 4}, {130155, 8},
    {130175, 7}, {130118, 11}, {130151, 4},  {130031, 3}, {130343, 1}, {130344, 8},
    {130560, 5}, {130555, 1},  {130568, 2},
};
// ... and the EFIS control panels' buttons, which their next update writes from their own states.
constexpr Group kNavGroups[] = {{130432, 7}, {130468, 7}};

// Read and written as a 32-bit number holding the code in decimal, so 4521 is stored as the value
// 4521.
constexpr uint32_t kCCockpitManagerStateTestSquawk = 131012;
constexpr uint32_t kLeftStdText = 130423;
constexpr uint32_t kLeftBaro = 130428;
constexpr uint32_t kRightStdText = 130459;
constexpr uint32_t kCCockpitManagerStateTestLeftFd = 130437;

// Binary mode keeps line endings as they are, so the comparison is exact to the byte. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tests put the cockpit in a known state through shared memory or the panels, save or load a file
// in a temporary folder, and compare bytes. Panels hold states of their own and write them out
// when they update, so whether a check comes before or after UpdateAll decides what it proves:
// before, what loading wrote; after, what the panels took up.
class CCockpitManagerStateTest : public FullCockpitFixture<> {
protected:
    std::string Save(const std::string& name = "cockpit.state")
    {
        const std::string path = files.Path(name);
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        EXPECT_TRUE(file.IsOpen());
        manager->SaveCockpitState(&file);
        // Closed before the path is handed out, so that a reader finds the whole text.
        file.CloseSettingsFile();
        return path;
    }
    // Joins the groups in table order into 91 bytes. Tests index into the result, so inserting or
    // resizing a group shifts those positions; the array size in the parameter also has to follow
    // the table.
    std::vector<uint8_t> GroupBytes(const Group (&groups)[15]) const
    {
        std::vector<uint8_t> bytes;
        for (const Group& group : groups) {
            const std::vector<uint8_t> part = BytesAt(group.first, group.count);
            bytes.insert(bytes.end(), part.begin(), part.end());
        }
        return bytes;
    }
    std::vector<uint8_t> NavBytes() const
    {
        std::vector<uint8_t> bytes = BytesAt(kNavGroups[0].first, kNavGroups[0].count);
        const std::vector<uint8_t> right = BytesAt(kNavGroups[1].first, kNavGroups[1].count);
        bytes.insert(bytes.end(), right.begin(), right.end());
        return bytes;
    }
    FcuState Fcu() const
    {
        // Starts from zeros so that two results can be compared byte by byte.
        FcuState state = {};
        manager->GetFcuPanel().GetState(&state);
        return state;
    }
    // Every panel's update with the pointer away from all of them.
    void UpdateAll() { manager->UpdateAllPanels(); }

    TempFolder files;
};

TEST_F(CCockpitManagerStateTest, SavesTheKnownCockpitInTheFileForm)
{
    // Every byte of the file's groups cleared, then one set in each, so the text is known.
    for (const Group& group : kKeptGroups) {
        // No update runs between here and the save, since the panels would then write their own
        // states over these bytes.
        memset(heap.Bytes() + group.first, 0, static_cast<size_t>(group.count));
    }
    for (const Group& group : kNavGroups) {
        memset(heap.Bytes() + group.first, 0, static_cast<size_t>(group.count));
    }
    // One byte for each of the 17 groups, often the last one (129988 is 129971 + 17), so a group
    // saved too short or shifted changes the text.
    for (const uint32_t set : {130166u, 129965u, 129988u, 130090u, 130094u, 130162u, 130181u, 130128u, 130154u,
                               130033u, 130343u, 130351u, 130432u, 130474u, 130562u, 130555u, 130569u}) {
        heap.Bytes()[set] = 1;
    }
    // A blank on the left and an S on the right put one side on a baro value and the other on STD,
    // so the file covers both forms.
    heap.Bytes()[kLeftStdText] = ' ';
    heap.Poke<float>(kLeftBaro, 1012.5f);
    heap.Bytes()[kRightStdText] = 'S';
    // These values, like 1012.5 above, are exact in binary, so no rounding can creep into the
    // text.
    heap->aircraftState.FlapsPosition = 15.5f;
    heap->aircraftState.SlatsPosition = 18.25f;
    // Filled by position, so the order of the fields in FcuState matters here.
    FcuState fcu = {250, 90, 12000, 12000, 0, 0, 1, 0};
    manager->GetFcuPanel().SetState(&fcu);
    heap.Poke<uint32_t>(kCCockpitManagerStateTestSquawk, 1234);

    const std::string saved = ReadWhole(Save());
    EXPECT_EQ(saved, ReadWhole(std::string(buildpaths::SourceFolder()) + "/tests/panels/data/KnownCockpit.state"));
    // Pins the start of the text, so two empty strings cannot pass as equal.
    EXPECT_EQ(saved.rfind("[COCKPIT]\nHYD0 = TRUE\nHYD1 = FALSE\n", 0), 0u);
}

TEST_F(CCockpitManagerStateTest, ASavedCockpitLoadsIntoOneInOtherStates)
{
    // The first cockpit: every flag byte of the file turned over, taken up by the panels, and
    // kept where their next update keeps it; its own FCU and squawk.
    for (const Group& group : kKeptGroups) {
        for (int32_t index = 0; index < group.count; ++index) {
            uint8_t& byte = heap.Bytes()[group.first + static_cast<uint32_t>(index)];
            // Any non-zero byte becomes 0 and zero becomes 1, so every flag differs from the start
            // state.
            byte = byte != 0 ? 0 : 1;
        }
    }
    // The light-switch panel's buttons 0 and 1 out: the reset below puts them in.
    heap.Bytes()[130031] = 0;
    heap.Bytes()[130032] = 0;
    // Each panel has to read the turned bytes now; otherwise its next update would write its old
    // state back over them.
    manager->GetElectricalPanel().RefreshFromSharedMemory();
    manager->GetAdiruPanel().RefreshFromSharedMemory();
    manager->GetHydPanel().RefreshFromSharedMemory();
    manager->GetFltCtlsRight().RefreshFromSharedMemory();
    manager->GetFltCtlsLeft().RefreshFromSharedMemory();
    manager->GetFuelPanel().RefreshFromSharedMemory();
    manager->GetAirPanel().RefreshFromSharedMemory();
    manager->GetFirePanel().RefreshFromSharedMemory();
    manager->GetManEngPanel().RefreshFromSharedMemory();
    manager->GetLtSwPanel().RefreshFromSharedMemory();
    manager->GetLndGearPanel().RefreshFromSharedMemory();
    manager->GetFlapPanel().RefreshFromSharedMemory();
    manager->GetParkBrakePanel().RefreshFromSharedMemory();
    manager->GetEngStartPanel().RefreshFromSharedMemory();
    manager->SetFcuValues(250, 90, 12000, 0);
    manager->GetTcasPanel().SetSquawk(4521);
    // The squawk was given to the panel and reaches shared memory through an update, which the
    // assertion below confirms.
    UpdateAll();
    UpdateAll();
    // Taken after the updates, so the reference holds what the panels really kept.
    const std::vector<uint8_t> first = GroupBytes(kKeptGroups);
    const std::vector<uint8_t> firstNav = NavBytes();
    const FcuState firstFcu = Fcu();
    ASSERT_EQ(heap.At<uint32_t>(kCCockpitManagerStateTestSquawk), 4521u);
    const std::string path = Save();

    // The other cockpit: the plain reset's states.
    manager->ResetCockpit();
    Frames(101);
    UpdateAll();
    // Makes sure the reset cockpit differs from the saved one; otherwise the comparisons after
    // loading would prove nothing.
    ASSERT_NE(GroupBytes(kKeptGroups), first);
    // The nine groups before the light switches hold 5 + 11 + 18 + 3 + 4 + 8 + 7 + 11 + 4 = 71
    // bytes, so 130031 and 130032 sit at positions 71 and 72.
    ASSERT_NE(BytesAt(130031, 2), std::vector<uint8_t>(first.begin() + 71, first.begin() + 73));
    ASSERT_NE(Fcu().Speed, firstFcu.Speed);

    manager->LoadCockpitState(path.c_str());
    // Read before any update, so this checks the bytes that loading itself wrote.
    std::vector<uint8_t> loaded = GroupBytes(kKeptGroups);
    EXPECT_EQ(loaded, first);
    EXPECT_EQ(NavBytes(), firstNav);
    EXPECT_EQ(Fcu().Speed, 250u);
    EXPECT_EQ(Fcu().Heading, 90u);
    EXPECT_EQ(Fcu().Altitude, firstFcu.Altitude);
    EXPECT_EQ(Fcu().Altitude100, firstFcu.Altitude100);
    // A panel that had missed the loaded state would write its old one back here, and the
    // comparison below would fail.
    UpdateAll();
    EXPECT_EQ(heap.At<uint32_t>(kCCockpitManagerStateTestSquawk), 4521u);
    // The light-switch bytes among them.
    EXPECT_EQ(GroupBytes(kKeptGroups), first);
    EXPECT_EQ(BytesAt(130031, 3), std::vector<uint8_t>(first.begin() + 71, first.begin() + 74));
}

TEST_F(CCockpitManagerStateTest, AFileWithOnlyTheSquawkKeepsThePanels)
{
    manager->SetFcuValues(250, 90, 12000, 0);
    UpdateAll();
    const std::vector<uint8_t> before = GroupBytes(kKeptGroups);
    const FcuState fcu = Fcu();
    // The tab before the equals sign checks that the key is still recognised.
    manager->LoadCockpitState(files.Write("atc.state", "[ATC]\nSQUAWK\t= 7000\n").c_str());
    EXPECT_EQ(GroupBytes(kKeptGroups), before);
    // Unlike the flags, the flap and slat positions are expected at -20 after loading a file
    // without entries for them.
    EXPECT_EQ(heap->aircraftState.FlapsPosition, -20.0f);
    EXPECT_EQ(heap->aircraftState.SlatsPosition, -20.0f);
    const FcuState after = Fcu();
    // Compares the whole structure, so a field added later is covered too.
    EXPECT_EQ(memcmp(&fcu, &after, sizeof(fcu)), 0);
    UpdateAll();
    EXPECT_EQ(heap.At<uint32_t>(kCCockpitManagerStateTestSquawk), 7000u);
}

TEST_F(CCockpitManagerStateTest, AMissingSquawkLoadsAs2020)
{
    // The file lacks even the section, and the squawk still becomes 2020 instead of keeping its
    // previous value.
    manager->LoadCockpitState(files.Write("empty.state", "[COCKPIT]\n").c_str());
    UpdateAll();
    EXPECT_EQ(heap.At<uint32_t>(kCCockpitManagerStateTestSquawk), 2020u);
}

TEST_F(CCockpitManagerStateTest, TheBaroValueChoosesStdOrHpa)
{
    struct Case {
        const char* value;
        bool std;
        float hPa; // the panel's f32 after its update, when not STD
    };
    // Fractions are dropped: 1012.9 gives 1012. Large values count as hundredths of inches of
    // mercury: 2992 is the standard 29.92, and 3000 is about 1015.9 hPa, cut to 1015. A value that
    // is not a number ends at 750, and a huge one at 1100.
    const Case cases[] = {
        {"1013.25", true, 0.0f}, {"1012.9", false, 1012.0f}, {"2992.0", true, 0.0f}, {"3000.0", false, 1015.0f},
        {"nan", false, 750.0f},  {"1e300", false, 1100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // No case expects 1000, so a value left over from the case before cannot pass for a loaded
        // one.
        manager->GetNavPanel(0).SetBaro(1000);
        UpdateAll();
        manager->LoadCockpitState(files.Write("baro.state", std::string("[COCKPIT]\nNAV_L_BARO  = ") + c.value + "\n").c_str());
        // STD is known right after loading, but the number in shared memory is only written by the
        // update that follows.
        EXPECT_EQ(manager->GetNavPanel(0).IsStd(), c.std);
        UpdateAll();
        if (!c.std) {
            EXPECT_EQ(heap.At<float>(kLeftBaro), c.hPa);
        }
    }
}

TEST_F(CCockpitManagerStateTest, AFlagHoldingTheDigitOneReadsTrue)
{
    // Cleared first, so each 1 found below must come from the file.
    memset(heap.Bytes() + 130166, 0, 5);
    manager->LoadCockpitState(
        files.Write("flags.state", "[COCKPIT]\nHYD0 = 21\nHYD1 = 10\nHYD2 = True\nHYD3 = FALSE\nHYD4 = yes\n").c_str());
    // A 1 anywhere in the value is enough, so 21 and 10 count as set, as does True in mixed case;
    // yes does not.
    EXPECT_EQ(BytesAt(130166, 5), (std::vector<uint8_t>{1, 1, 1, 0, 0}));
}

TEST_F(CCockpitManagerStateTest, NullArgumentsAndAnUnreadableFileChangeNothing)
{
    // Lets the panels write their states first, so that the last update in this test has nothing
    // new to write.
    UpdateAll();
    const std::vector<uint8_t> before(heap.Bytes(), heap.Bytes() + sizeof(GenericSimSharedMemory));
    const auto unchanged = [&] {
        return memcmp(before.data(), heap.Bytes(), sizeof(GenericSimSharedMemory)) == 0;
    };
    manager->SaveCockpitState(nullptr);
    EXPECT_TRUE(unchanged());
    manager->LoadCockpitState(nullptr);
    EXPECT_TRUE(unchanged());
    // Path only forms the name and no file is written there, so opening it fails.
    manager->LoadCockpitState(files.Path("missing.state").c_str());
    EXPECT_TRUE(unchanged());
    EXPECT_NE(std::string(manager->GetErrorText()), "");
    // Shows that the panels' own states were left alone too, since a changed one would now reach
    // shared memory.
    UpdateAll();
    EXPECT_TRUE(unchanged());
}

} // namespace
#endif
