#include "ShellFixture.h"
#include "app/BitmapResources.h"

#include "navdata/NavDataBaseOf.h"
#include "navdata/CAirportManager.h"
#include "platform/SharedMemory.h"
#include "platform/qt/QtMainWindow.h"
#include "tools/SyntheticNavData.h"
#include "platform/qt/MemoryWindowPainter.h"

#include <array>
#include <cstring>
#include <functional>
#include <filesystem>

namespace {

// A database that answers as the test says and notes the path it was given.
class FakeDataBase final : public NavDataBase {
public:
    FakeDataBase(std::vector<std::string>& loads, const char* name, bool succeeds)
        : loads(loads), name(name), succeeds(succeeds)
    {
    }
    bool Load(const char* path) override
    {
        loads.push_back(name + std::string(":") + path);
        return succeeds;
    }
    const char* GetErrorText() override { return "CNavAidManager::ReadDataBase\nno such runway file"; }
    int32_t GetNumberKept() override { return kept; }
    int32_t GetNumberDropped() override { return dropped; }

    std::vector<std::string>& loads;
    std::string name;
    bool succeeds;
    int32_t kept = 10;
    int32_t dropped = 0;
};

// The four databases in load order, each noting its load; the runway one fails when asked to.
struct FakeDataBases {
    explicit FakeDataBases(bool runwaysLoad = true) : runways(loads, "runway", runwaysLoad) {}
    void InstallIn(ShellServices& services)
    {
        NavDataBase* bases[4] = {&runways, &airports, &fixes, &navaids};
        std::copy(bases, bases + 4, services.dataBases);
    }

    std::vector<std::string> loads;
    FakeDataBase runways;
    FakeDataBase airports{loads, "airport", true};
    FakeDataBase fixes{loads, "fix", true};
    FakeDataBase navaids{loads, "navaid", true};
};

// A cockpit manager that notes what the dialog asks of it.
class FakeCockpitManager final : public CockpitManagerInterface {
public:
    void SetSharedRecord(GenericSimSharedMemory* r) override { sharedRecord = r; }
    void ClearMcduCopyFlag() override { calls += "clear "; }
    bool Initialise(const char* path) override
    {
        calls += std::string("init:") + path + " ";
        return initialises;
    }
    const char* GetErrorText() override { return "CParkBrakePanel::Initialise --> Incorrect aircraft fit"; }
    void SetUpMcduDisplays(GenericSimSharedMemory* r, BaseDisplay* surface) override
    {
        calls += "mcdu ";
        mcduRecord = r;
        mcduSurface = surface;
    }
    void SetPanelsLocked(bool locked) override { calls += locked ? "lock " : "unlock "; }
    void Update(int32_t left, int32_t top, int32_t right, int32_t bottom, CockpitMouseEvent* e) override
    {
        ++updates;
        view = plat::Rect{left, top, right, bottom};
        event = e;
    }
    void RefreshAllPanels() override { ++refreshes; }
    void Draw(plat::Dc* dc) override
    {
        ++draws;
        if (drawing && dc != nullptr) {
            drawing(*dc);
        }
    }
    void OnMouseEvent(const CockpitMouseEvent& point) override
    {
        routed.push_back(point);
        PanelPoint pointer;
        CScreenPosition().GetPointer(pointer);
        pointers.push_back(pointer);
    }

    GenericSimSharedMemory* sharedRecord = nullptr;
    GenericSimSharedMemory* mcduRecord = nullptr;
    BaseDisplay* mcduSurface = nullptr;
    bool initialises = true;
    std::string calls;
    int updates = 0;
    int refreshes = 0;
    int draws = 0;
    // What each draw paints into the memory image, when set.
    std::function<void(plat::Dc&)> drawing;
    plat::Rect view;
    CockpitMouseEvent* event = nullptr;
    std::vector<CockpitMouseEvent> routed;
    // Where the controls saw the pointer at each routed message.
    std::vector<PanelPoint> pointers;
};

class DialogTest : public ShellTest {};

TEST_F(DialogTest, StartsWithTitleBannerAndViewAtItsStart)
{
    WriteDefaults();
    CA330_OvhdDlg& dlg = Start();
    ASSERT_FALSE(dlg.IsInitFailed()) << dlg.GetStatusText();
    EXPECT_STREQ(dlg.GetStatusText(), " *** Initialisation Ok ***");
    EXPECT_EQ(window.title, "QX-P-0026 v1.1 [ QX_P_0001_02_genericSim.h $Revision: 5.5.5 ]");
    EXPECT_TRUE(window.boxes.empty());
    GenericSimSharedMemory* record = dlg.GetSharedRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->control.BannerPercent, 70);
    EXPECT_EQ(record->control.BannerDone, 1);
    EXPECT_EQ(record->control.BannerError, 0);
    EXPECT_STREQ(record->control.BannerItemText, "QX-P-0026 v1.1");
    EXPECT_EQ(dlg.GetPicture().Width(), kPictureWidth);
    EXPECT_EQ(dlg.GetPicture().Height(), kPictureHeight);
    EXPECT_EQ(dlg.GetOriginX(), 14);
    EXPECT_EQ(dlg.GetOriginY(), 3);
    EXPECT_EQ(dlg.GetScrollX(), 0);
    EXPECT_EQ(dlg.GetScrollY(), 1600);
    EXPECT_EQ(dlg.GetFrameCounter(), 0u);
    EXPECT_TRUE(dlg.HasRealTimeLoop());
    // The displays run the panels' A320-family fit.
    EXPECT_TRUE(dlg.GetDisplayManager().IsA320Layout());
}

TEST_F(DialogTest, RecordOfAnotherVersionFailsCleanlyAndClicksStartNothing)
{
    WriteDefaults();
    plat::SharedMemory host;
    uint8_t* bytes = MakeObject(host, GenericName(), GenericSimSharedMemory::kSize);
    ASSERT_NE(bytes, nullptr);
    strcpy(reinterpret_cast<char*>(bytes), " QX_P_0001_02_genericSim.h $Revision: 4.0.0");

    CA330_OvhdDlg& dlg = Start();
    EXPECT_TRUE(dlg.IsInitFailed());
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].caption, "CA330_OvhdDlg::InitialiseDialog");
    EXPECT_EQ(window.boxes[0].text, dlg.GetStatusText());
    EXPECT_NE(window.boxes[0].text.find("Version Mismatch"), std::string::npos) << window.boxes[0].text;
    EXPECT_EQ(dlg.GetSharedRecord(), nullptr);
    // No banner was started: its block is as the host left it.
    const auto* control = reinterpret_cast<const ControlBlock*>(bytes);
    EXPECT_EQ(control->BannerPercent, 0);
    EXPECT_EQ(control->BannerItemText[0], '\0');

    dlg.OnLeftButtonDown(plat::Point{300, 300});
    EXPECT_EQ(dlg.GetFrameCounter(), 0u);
    EXPECT_EQ(window.boxes.size(), 1u);
}

TEST_F(DialogTest, MissingIniFailsOnThePictureWithAnEmptyPathLine)
{
    WritePicture();
    CA330_OvhdDlg& dlg = Start();
    EXPECT_TRUE(dlg.IsInitFailed());
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].caption, "THE_CLASS_DEF::UpdateDisplay");
    EXPECT_EQ(window.boxes[0].text.rfind("THE_CLASS_DEF::LoadPicture\n\n", 0), 0u) << window.boxes[0].text;
    EXPECT_EQ(window.boxes[0].text, dlg.GetStatusText());
    GenericSimSharedMemory* record = dlg.GetSharedRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->control.BannerMessageText, "Unable tp load main picture");
    EXPECT_EQ(record->control.BannerError, 1);
    EXPECT_EQ(record->control.BannerDone, 0);
    EXPECT_EQ(record->control.BannerPercent, 20);
    EXPECT_FALSE(dlg.HasRealTimeLoop());
}

// A missing picture is said as such on standard error (the ini file that names it is sound); a
// folder in its place as a folder.
TEST_F(DialogTest, MissingOrUnreadablePictureFailsStartUp)
{
    WriteIni("Missing.bmp");
    testing::internal::CaptureStderr();
    CA330_OvhdDlg& missing = Start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(missing.IsInitFailed());
    EXPECT_STREQ(missing.GetSharedRecord()->control.BannerMessageText, "Unable tp load main picture");
    EXPECT_NE(said.find("Plandor: the cockpit picture Missing.bmp that Plandor.ini in " + folder.Root() +
                        " names (FILES MainPicture) is missing\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("cannot be used"), std::string::npos) << said;
    dialog.reset();

    // A file that exists but is no bitmap: the path is on the second line.
    window.boxes.clear();
    WriteIni("Broken.bmp");
    folder.Write("Broken.bmp", "not a bitmap");
    CA330_OvhdDlg& broken = Start();
    EXPECT_TRUE(broken.IsInitFailed());
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text.rfind("THE_CLASS_DEF::LoadPicture\nBroken.bmp\n", 0), 0u) << window.boxes[0].text;
    EXPECT_EQ(broken.GetSharedRecord()->control.BannerError, 1);
    dialog.reset();

    window.boxes.clear();
    WriteIni("Folder.bmp");
    std::filesystem::create_directory(folder.Path("Folder.bmp"));
    CA330_OvhdDlg& inFolder = Start();
    EXPECT_TRUE(inFolder.IsInitFailed());
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text,
              "THE_CLASS_DEF::LoadPicture\nFolder.bmp\nUnable to load bitmap Folder.bmp: it is a folder, not a file");
}

// Each bitmap resource the heads load that is missing, damaged, of another size or a folder is
// named on standard error with what is wrong; start-up goes on.
TEST_F(DialogTest, EveryBitmapResourceThatCannotBeUsedIsNamed)
{
    WriteDefaults();
    TempFolder resources;
    std::filesystem::copy(buildpaths::GeneratedBitmaps(), resources.Root(),
                          std::filesystem::copy_options::overwrite_existing);
    int32_t count = 0;
    const BitmapResources::Entry* const entries = BitmapResources::Entries(count);
    ASSERT_EQ(count, 13);
    std::vector<std::string> expected;
    for (int32_t i = 0; i < count; ++i) {
        const BitmapResources::Entry& entry = entries[i];
        const std::string path = resources.Path(entry.file);
        const std::string named = "Bitmap resource " + std::to_string(entry.id) + " (" + path + ") ";
        std::filesystem::remove(path);
        switch (i % 4) {
        case 0:
            expected.push_back(named + "not loaded: Unable to load bitmap " + path + ": File not found");
            break;
        case 1:
            resources.Write(entry.file, "BM not a bitmap");
            expected.push_back(named + "not loaded: Unable to load bitmap " + path);
            break;
        case 2: {
            plat::Bitmap small;
            ASSERT_TRUE(small.Create(4, 4, 0));
            char error[256];
            ASSERT_TRUE(plat::SaveBitmapFile(small, path.c_str(), error, sizeof(error))) << error;
            expected.push_back(named + "not usable: 4 x 4 instead of " + std::to_string(entry.width) + " x " +
                               std::to_string(entry.height));
            break;
        }
        default:
            std::filesystem::create_directory(path);
            expected.push_back(named + "not loaded: Unable to load bitmap " + path + ": it is a folder, not a file");
            break;
        }
    }
    BitmapResources::SetFolder(resources.Root().c_str());
    testing::internal::CaptureStderr();
    CA330_OvhdDlg& dlg = Start();
    const std::string said = testing::internal::GetCapturedStderr();
    BitmapResources::Reset();
    EXPECT_FALSE(dlg.IsInitFailed());
    for (const std::string& line : expected) {
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
    }
}

TEST_F(DialogTest, DatabasesLoadInOrderFromTheRecordsPaths)
{
    WriteDefaults();
    FakeDataBases fakes;
    fakes.InstallIn(services);
    CA330_OvhdDlg& dlg = Start();
    ASSERT_FALSE(dlg.IsInitFailed());
    EXPECT_EQ(fakes.loads, (std::vector<std::string>{"runway:runways.dat", "airport:airports.dat", "fix:fixes.dat",
                                               "navaid:navdata"}));
    EXPECT_EQ(dlg.GetSharedRecord()->control.BannerDone, 1);
    EXPECT_TRUE(window.boxes.empty());
}

TEST_F(DialogTest, FailingRunwayLoadWarnsAndLoadsNothingElse)
{
    WriteDefaults();
    FakeDataBases fakes(false);
    fakes.InstallIn(services);
    CA330_OvhdDlg& dlg = Start();
    EXPECT_FALSE(dlg.IsInitFailed());
    EXPECT_EQ(fakes.loads, (std::vector<std::string>{"runway:runways.dat"}));
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].caption, "InitialiseRunwayDataBase");
    EXPECT_EQ(window.boxes[0].text, "CNavAidManager::ReadDataBase\nno such runway file");
    EXPECT_EQ(window.boxes[0].icon, plat::MessageIcon::Warning);
    const ControlBlock& control = dlg.GetSharedRecord()->control;
    EXPECT_STREQ(control.BannerMessageText, "Unable to load Nav Data");
    EXPECT_EQ(control.BannerWarning, 1);
    EXPECT_EQ(control.BannerDone, 0);
}

// An ini file that names none of the files the pages search later (procedures, airways,
// intercepts) warns on the banner as one that names a missing file does, each file named.
TEST_F(DialogTest, AnIniWithoutTheSearchedFilesWarnsAsForAMissingOne)
{
    WriteIni("Cockpit.bmp", false);
    WritePicture();
    FakeDataBases fakes;
    fakes.InstallIn(services);
    testing::internal::CaptureStderr();
    CA330_OvhdDlg& dlg = Start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(dlg.IsInitFailed());
    const ControlBlock& control = dlg.GetSharedRecord()->control;
    EXPECT_STREQ(control.BannerMessageText, "Unable to load Nav Data");
    EXPECT_EQ(control.BannerWarning, 1);
    EXPECT_EQ(control.BannerDone, 0);
    const struct {
        const char* caption;
        const char* text;
    } expected[] = {
        {"CheckSidFile", "the SID file (none named) cannot be read: the ini file has no entry FILES SID"},
        {"CheckStarFile", "the STAR file (none named) cannot be read: the ini file has no entry FILES STAR"},
        {"CheckMappFile", "the missed-approach file (none named) cannot be read: the ini file has no entry FILES MAPP"},
        {"CheckAirwaysFile", "the airways file (none named) cannot be read: the ini file has no entry FILES Airways"},
        {"CheckAirwaysInterceptFile",
         "the airways-intercept file (none named) cannot be read: the ini file has no entry FILES AirwaysIntercept"},
    };
    ASSERT_EQ(window.boxes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(window.boxes[i].caption, expected[i].caption);
        EXPECT_EQ(window.boxes[i].text, expected[i].text);
        EXPECT_NE(said.find(std::string("Plandor: ") + expected[i].text + "\n"), std::string::npos) << said;
    }
}

TEST_F(DialogTest, AirportFileLargerThanTheTableWarnsAndStartUpGoesOn)
{
    WriteDefaults();
    CAirportManager::ClearTable();
    ASSERT_TRUE(synthetic::WriteAirportsAndRunways(folder.Root(), CAirportManager::kCapacity + 5));
    std::filesystem::rename(folder.Path("Airports.dat"), folder.Path("airports.dat"));
    NavDataBaseOf<CAirportManager, &CAirportManager::ReadDataBase, &CAirportManager::GetNumberOfAirports> airports;
    services.dataBases[1] = &airports;
    CA330_OvhdDlg& dlg = Start();
    CAirportManager::ClearTable();

    ASSERT_FALSE(dlg.IsInitFailed());
    EXPECT_TRUE(window.boxes.empty());
    const char* const expected = "Airports: 20000 kept, 5 dropped: table full";
    const ControlBlock& control = dlg.GetSharedRecord()->control;
    EXPECT_STREQ(control.BannerMessageText, expected);
    EXPECT_EQ(control.BannerWarning, 1);
    EXPECT_EQ(control.BannerDone, 0);
    EXPECT_EQ(control.BannerError, 0);
    const StartUpProgressRecord& progress = dlg.GetSharedRecord()->startUp.StartUpRecord;
    EXPECT_STREQ(progress.StepText, "InitialiseAirportDataBase");
    EXPECT_STREQ(progress.MessageText, expected);
    // The cockpit runs on what was kept.
    RunFrames(25);
    EXPECT_EQ(dlg.GetFrameCounter(), 25u);
}

TEST_F(DialogTest, EveryFullTableIsNamedOnTheBannerAndTheOthersLoad)
{
    WriteDefaults();
    FakeDataBases fakes;
    fakes.runways.kept = 40000;
    fakes.runways.dropped = 3;
    fakes.navaids.kept = 15000;
    fakes.navaids.dropped = 1;
    fakes.InstallIn(services);
    CA330_OvhdDlg& dlg = Start();
    ASSERT_FALSE(dlg.IsInitFailed());
    EXPECT_EQ(fakes.loads.size(), 4u);
    const ControlBlock& control = dlg.GetSharedRecord()->control;
    EXPECT_STREQ(control.BannerMessageText,
                 "Runways: 40000 kept, 3 dropped: table full\nNavaids: 15000 kept, 1 dropped: table full");
    EXPECT_EQ(control.BannerWarning, 1);
    EXPECT_EQ(control.BannerDone, 0);
    // Each full table was one progress message; the last one stays on show.
    const StartUpProgressRecord& progress = dlg.GetSharedRecord()->startUp.StartUpRecord;
    EXPECT_STREQ(progress.StepText, "InitialiseNavDataBase");
    EXPECT_STREQ(progress.MessageText, "Navaids: 15000 kept, 1 dropped: table full");
}

TEST_F(DialogTest, CockpitManagerIsSetUpAndItsFailureStopsStartUp)
{
    WriteDefaults();
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    ASSERT_FALSE(dlg.IsInitFailed());
    EXPECT_EQ(cockpit.sharedRecord, dlg.GetSharedRecord());
    EXPECT_EQ(cockpit.calls, "init:Bitmaps mcdu unlock ") << "the MCDU copy flag stays set";
    EXPECT_EQ(cockpit.mcduRecord, cockpit.sharedRecord);
    EXPECT_NE(cockpit.mcduSurface, nullptr);
    dialog.reset();

    cockpit.initialises = false;
    cockpit.calls.clear();
    CA330_OvhdDlg& failed = Start();
    EXPECT_TRUE(failed.IsInitFailed());
    EXPECT_EQ(cockpit.calls, "init:Bitmaps ") << "no screen set up";
    EXPECT_STREQ(failed.GetStatusText(), "CParkBrakePanel::Initialise --> Incorrect aircraft fit");
    EXPECT_STREQ(failed.GetSharedRecord()->control.BannerMessageText, "CParkBrakePanel::Initialise --> Incorrect aircraft fit");
    EXPECT_EQ(failed.GetSharedRecord()->control.BannerError, 1);
}

TEST_F(DialogTest, FirstLeftClickStartsFramesAndTheFirstFrameWritesOne)
{
    WriteDefaults();
    CA330_OvhdDlg& dlg = Start();
    ASSERT_FALSE(dlg.IsInitFailed());
    dlg.OnRightButtonDown(plat::Point{300, 300});
    dlg.OnMouseMove(plat::Point{310, 300});
    EXPECT_EQ(dlg.GetFrameCounter(), 0u);

    GenericSimSharedMemory* record = dlg.GetSharedRecord();
    std::vector<uint32_t> written;
    RunFrames(30, [&](uint32_t) { written.push_back(record->control.FrameCounter); });
    ASSERT_GE(written.size(), 30u);
    EXPECT_EQ(written[0], 1u);
    EXPECT_EQ(written[29], 30u);
    EXPECT_EQ(dlg.GetFrameCounter(), 30u);
    // The loop was deleted when its run returned; both records were detached and removed.
    EXPECT_FALSE(dlg.HasRealTimeLoop());
    EXPECT_EQ(dlg.GetSharedRecord(), nullptr);
    EXPECT_FALSE(Exists(GenericName()));
    EXPECT_FALSE(Exists(TerrainName()));
    EXPECT_TRUE(window.ended);
}

// The window is told to copy the whole picture area when the view may have changed (the first
// frame, the window measured on frame 20, a scroll), and otherwise only the tiles of the picture a
// frame changed within the view: a box drawn again as it stood, or drawn out of the view, needs
// nothing.
TEST_F(DialogTest, FramesInvalidateTheWholeViewWhenItChangesAndOtherwiseWhatTheyChanged)
{
    WriteDefaults(kCockpitWidth, kCockpitHeight);
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    plat::Colour colour = 0x0000FF;
    plat::Rect box{100, 1700, 110, 1710};
    cockpit.drawing = [&](plat::Dc& dc) { dc.FillRect(box, plat::Brush::Solid(colour)); };
    std::vector<std::vector<plat::Rect>> perFrame(40);
    size_t seen = 0;
    RunFrames(36, [&](uint32_t frame) {
        perFrame[frame].assign(window.invalidated.begin() + static_cast<long>(seen), window.invalidated.end());
        seen = window.invalidated.size();
        if (frame == 24) {
            colour = 0x00FF00;
        } else if (frame == 26) {
            box = plat::Rect{100, 1000, 110, 1010}; // above the view
        } else if (frame == 28) {
            window.keys[static_cast<int>(plat::Key::Right)] = true;
        } else if (frame == 29) {
            window.keys[static_cast<int>(plat::Key::Right)] = false;
        }
    });
    auto corners = [](const std::vector<plat::Rect>& boxes) {
        std::vector<std::array<int32_t, 4>> list;
        for (const plat::Rect& r : boxes) {
            list.push_back({r.left, r.top, r.right, r.bottom});
        }
        return list;
    };
    using Corners = std::vector<std::array<int32_t, 4>>;
    // Until the window is first measured (frame 20) the picture area ends at (0, 0).
    EXPECT_EQ(corners(perFrame[1]), (Corners{{14, 3, 0, 0}}));
    for (uint32_t frame = 2; frame < 20; ++frame) {
        EXPECT_TRUE(perFrame[frame].empty()) << "frame " << frame;
    }
    EXPECT_EQ(corners(perFrame[20]), (Corners{{14, 3, 1005, 743}}));
    EXPECT_TRUE(perFrame[21].empty());
    // The new colour: the box's tile, picture (96, 1696)-(128, 1728), in client co-ordinates.
    EXPECT_EQ(corners(perFrame[25]), (Corners{{96 + 14, 96 + 3, 128 + 14, 128 + 3}}));
    EXPECT_TRUE(perFrame[26].empty());
    EXPECT_TRUE(perFrame[27].empty());
    // The scroll of frame 29, and none on the frames after it.
    EXPECT_EQ(corners(perFrame[29]), (Corners{{14, 3, 1005, 743}}));
    EXPECT_TRUE(perFrame[31].empty());
    EXPECT_EQ(dlg.GetScrollX(), 20);
}

// Once the frames run, a paint copies what the frames drew and draws nothing itself; a frame that
// could not draw (paint inhibited) has the next drawn frame copy the whole view again.
TEST_F(DialogTest, FramesDrawTheCockpitAndThePaintOnlyCopiesIt)
{
    WriteDefaults();
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    int drawsAt25 = 0;
    int paintDraws = -1;
    size_t before = 0;
    std::vector<plat::Rect> afterInhibit;
    RunFrames(30, [&](uint32_t frame) {
        if (frame == 25) {
            drawsAt25 = cockpit.draws;
            plat::Bitmap screen;
            ASSERT_TRUE(screen.Create(1005, 743));
            plat::MemoryWindowPainter painter(screen);
            dlg.OnPaint(painter);
            paintDraws = cockpit.draws - drawsAt25;
            dlg.GetSharedRecord()->control.PaintInhibit = 1;
        } else if (frame == 27) {
            dlg.GetSharedRecord()->control.PaintInhibit = 0;
            before = window.invalidated.size();
        } else if (frame == 28) {
            afterInhibit.assign(window.invalidated.begin() + static_cast<long>(before), window.invalidated.end());
        }
    });
    EXPECT_EQ(drawsAt25, 25);
    EXPECT_EQ(paintDraws, 0);
    EXPECT_EQ(cockpit.draws, 25 + 3); // frames 26 and 27 were inhibited
    ASSERT_EQ(afterInhibit.size(), 1u);
    EXPECT_EQ(afterInhibit[0].right, 1005);
    EXPECT_EQ(afterInhibit[0].bottom, 743);
}

TEST_F(DialogTest, ArrowKeysScrollFromFrame20WithKeyboardFocusOnly)
{
    WriteDefaults(kCockpitWidth, kCockpitHeight);
    CA330_OvhdDlg& dlg = Start();
    window.keys[static_cast<int>(plat::Key::Right)] = true;
    int32_t xAt19 = -1;
    int32_t xAt25 = -1;
    bool skipping = false;
    RunFrames(30, [&](uint32_t frame) {
        if (frame == 19) {
            xAt19 = dlg.GetScrollX();
        }
        if (frame == 25) {
            xAt25 = dlg.GetScrollX();
            skipping = dlg.IsSkippingDisplays();
            window.focus = false;
        }
    });
    EXPECT_EQ(xAt19, 0);
    EXPECT_EQ(xAt25, 6 * 20);
    EXPECT_TRUE(skipping);
    EXPECT_EQ(dlg.GetScrollX(), 6 * 20);
    EXPECT_EQ(dlg.GetScrollY(), 1600);
}

TEST_F(DialogTest, LeftAndRightTogetherScrollRight)
{
    WriteDefaults(kCockpitWidth, kCockpitHeight);
    CA330_OvhdDlg& dlg = Start();
    window.keys[static_cast<int>(plat::Key::Left)] = true;
    window.keys[static_cast<int>(plat::Key::Right)] = true;
    RunFrames(22);
    EXPECT_EQ(dlg.GetScrollX(), 3 * 20);
}

// Holds Right, Down, Left and Up in turn for 200 frames each (more than either axis needs) and
// notes where the view stopped.
TEST_F(DialogTest, WholePictureIsReachableInAnOrdinaryWindow)
{
    WriteDefaults(kCockpitWidth, kCockpitHeight);
    window.windowRect = plat::Rect{0, 0, 1000, 743};
    CA330_OvhdDlg& dlg = Start();
    const plat::Key order[4] = {plat::Key::Right, plat::Key::Down, plat::Key::Left, plat::Key::Up};
    int32_t ends[4] = {-1, -1, -1, -1};
    window.keys[static_cast<int>(order[0])] = true;
    RunFrames(20 + 4 * 200, [&](uint32_t frame) {
        if (frame < 20 || (frame - 20) % 200 != 199) {
            return;
        }
        const uint32_t phase = (frame - 20) / 200;
        ends[phase] = phase % 2 == 0 ? dlg.GetScrollX() : dlg.GetScrollY();
        window.keys[static_cast<int>(order[phase])] = false;
        if (phase < 3) {
            window.keys[static_cast<int>(order[phase + 1])] = true;
        }
    });
    // The view is the window less the picture area's origin (14, 3): 986 x 740.
    EXPECT_EQ(ends[0], kCockpitWidth - 986);
    EXPECT_EQ(ends[1], kCockpitHeight - 740);
    EXPECT_EQ(ends[2], 0);
    EXPECT_EQ(ends[3], 0);
}

TEST_F(DialogTest, WindowLargerThanThePicturePinsTheViewAtTheTopLeft)
{
    WriteDefaults();
    window.windowRect = plat::Rect{0, 0, kPictureWidth + 100, kPictureHeight + 100};
    CA330_OvhdDlg& dlg = Start();
    window.keys[static_cast<int>(plat::Key::Right)] = true;
    int32_t xAt30 = -1;
    RunFrames(40, [&](uint32_t frame) {
        if (frame == 30) {
            xAt30 = dlg.GetScrollX();
            window.keys[static_cast<int>(plat::Key::Right)] = false;
            window.keys[static_cast<int>(plat::Key::Down)] = true;
        }
    });
    EXPECT_EQ(xAt30, 0);
    EXPECT_EQ(dlg.GetScrollX(), 0);
    EXPECT_EQ(dlg.GetScrollY(), 0);
}

TEST_F(DialogTest, NothingScrollsWhileMinimised)
{
    WriteDefaults(kCockpitWidth, kCockpitHeight);
    CA330_OvhdDlg& dlg = Start();
    window.keys[static_cast<int>(plat::Key::Right)] = true;
    window.showState = plat::ShowState::Minimised;
    RunFrames(30);
    EXPECT_EQ(dlg.GetScrollX(), 0);
}

TEST_F(DialogTest, CloseBeforeFramesDeletesTheLoopAtOnce)
{
    WriteDefaults();
    CA330_OvhdDlg& dlg = Start();
    dlg.OnClose();
    EXPECT_FALSE(dlg.HasRealTimeLoop());
    EXPECT_EQ(dlg.GetSharedRecord(), nullptr);
    EXPECT_FALSE(Exists(GenericName()));
    EXPECT_TRUE(window.ended);
    // A second close does no second teardown, and mouse messages reach nothing.
    dlg.OnClose();
    dlg.OnLeftButtonDown(plat::Point{300, 300});
    EXPECT_EQ(dlg.GetFrameCounter(), 0u);
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text, "RT Loop Object is NULL");
    EXPECT_EQ(window.boxes[0].icon, plat::MessageIcon::Stop);
}

TEST_F(DialogTest, MouseMessagesReachTheCockpitManagerInPicturePixels)
{
    WriteDefaults();
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    dlg.OnRightButtonDown(plat::Point{114, 103});
    ASSERT_EQ(cockpit.routed.size(), 1u);
    EXPECT_EQ(cockpit.routed[0].x, 100);
    EXPECT_EQ(cockpit.routed[0].y, 1700);
    EXPECT_EQ(dlg.GetMouseEvent().type, 2u);
    EXPECT_EQ(dlg.GetMouseEvent().x, 100);
    dlg.OnRightButtonUp(plat::Point{114, 103});
    EXPECT_EQ(dlg.GetMouseEvent().type, 0u);
    // A double click stands for the second press of two quick clicks: it is routed with its own
    // type and point, and the release after it as well.
    dlg.OnLeftButtonDoubleClick(plat::Point{50, 50});
    EXPECT_EQ(dlg.GetMouseEvent().type, 5u);
    ASSERT_EQ(cockpit.routed.size(), 3u);
    EXPECT_EQ(cockpit.routed[2].x, 36);
    EXPECT_EQ(cockpit.routed[2].y, 1647);
    dlg.OnLeftButtonUp(plat::Point{50, 50});
    EXPECT_EQ(dlg.GetMouseEvent().type, 0u);
    EXPECT_EQ(cockpit.routed.size(), 4u);
    // The wheel sets the record and is not routed.
    dlg.OnMouseWheel(120, plat::Point{50, 50});
    EXPECT_EQ(dlg.GetMouseEvent().type, 4u);
    dlg.OnMouseWheel(-120, plat::Point{50, 50});
    EXPECT_EQ(dlg.GetMouseEvent().type, 3u);
    EXPECT_EQ(cockpit.routed.size(), 4u);
    // A pending wheel request makes moves count for nothing.
    dlg.OnMouseMove(plat::Point{60, 60});
    EXPECT_EQ(cockpit.routed.size(), 4u);
    EXPECT_EQ(dlg.GetMouseEvent().type, 3u);

    dlg.OnClose();
    dlg.OnRightButtonDown(plat::Point{114, 103});
    EXPECT_EQ(cockpit.routed.size(), 4u);
}

// A move and a click between two frames: the controls see the pointer at the click, not where it
// stood at the last frame.
TEST_F(DialogTest, TheControlsSeeThePointerOfEachMouseMessage)
{
    WriteDefaults(kCockpitWidth, kCockpitHeight);
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    RunFrames(25, [&](uint32_t frame) {
        if (frame != 22) {
            return;
        }
        // The release of the click that started the frames, so that the move drags nothing.
        dlg.OnLeftButtonUp(plat::Point{214, 303});
        cockpit.routed.clear();
        cockpit.pointers.clear();
        dlg.OnMouseMove(plat::Point{214, 303});
        dlg.OnLeftButtonDown(plat::Point{214, 303});
        dlg.OnLeftButtonUp(plat::Point{214, 303});
        dlg.OnLeftButtonDown(plat::Point{514, 103});
        dlg.OnLeftButtonUp(plat::Point{514, 103});
        ASSERT_EQ(cockpit.pointers.size(), 5u);
        for (size_t at = 0; at < 5; ++at) {
            EXPECT_EQ(cockpit.pointers[at].x, cockpit.routed[at].x) << at;
            EXPECT_EQ(cockpit.pointers[at].y, cockpit.routed[at].y) << at;
        }
        EXPECT_EQ(cockpit.routed[1].type, 1u);
        EXPECT_EQ(cockpit.routed[2].type, 0u);
        EXPECT_EQ(cockpit.routed[3].x, 500);
        EXPECT_EQ(cockpit.routed[3].y, 1700);
    });
}

TEST_F(DialogTest, FailedStartUpRoutesNoMouse)
{
    WritePicture();
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    ASSERT_TRUE(dlg.IsInitFailed());
    dlg.OnRightButtonDown(plat::Point{114, 103});
    dlg.OnLeftButtonDown(plat::Point{114, 103});
    EXPECT_TRUE(cockpit.routed.empty());
}

TEST_F(DialogTest, DragScrollsThePictureWithThePointerAndEndsNearTheEdge)
{
    WriteDefaults();
    CA330_OvhdDlg& dlg = Start();
    dlg.OnMouseMove(plat::Point{400, 400});
    bool done = false;
    pump.onTurn = [&] {
        if (dlg.GetFrameCounter() == 1 && !done) {
            done = true;
            dlg.OnMouseMove(plat::Point{350, 380});
            EXPECT_EQ(dlg.GetScrollX(), 50);
            EXPECT_EQ(dlg.GetScrollY(), 1620);
            EXPECT_EQ(dlg.GetMouseEvent().type, 1u);
            dlg.OnMouseMove(plat::Point{20, 380}); // x 6 in the picture area: the drag ends
            EXPECT_EQ(dlg.GetScrollX(), 380);
            EXPECT_EQ(dlg.GetMouseEvent().type, 0u);
            dlg.OnClose();
        }
    };
    dlg.OnLeftButtonDown(plat::Point{400, 400});
    pump.onTurn = nullptr;
    EXPECT_TRUE(done);
}

// The view trace: the first frame's position, then one line per change by key or drag.
TEST_F(DialogTest, ViewTraceWritesTheFirstFrameAndEveryScrollChange)
{
    WriteDefaults();
    FILE* trace = tmpfile();
    ASSERT_NE(trace, nullptr);
    services.viewTrace = trace;
    CA330_OvhdDlg& dlg = Start();
    window.keys[static_cast<int>(plat::Key::Down)] = true;
    RunFrames(30, [&](uint32_t frame) {
        if (frame == 22) {
            window.keys[static_cast<int>(plat::Key::Down)] = false;
        }
        if (frame == 25) {
            dlg.OnLeftButtonUp(plat::Point{300, 300}); // the click that started the frames
            dlg.OnMouseMove(plat::Point{400, 400});
            dlg.OnLeftButtonDown(plat::Point{400, 400});
            dlg.OnMouseMove(plat::Point{400, 390});
            dlg.OnLeftButtonUp(plat::Point{400, 390});
        }
    });
    std::string lines;
    rewind(trace);
    for (int c = fgetc(trace); c != EOF; c = fgetc(trace)) {
        lines += static_cast<char>(c);
    }
    fclose(trace);
    EXPECT_EQ(lines, "view 0 1600\nview 0 1620\nview 0 1640\nview 0 1660\nview 0 1670\n");
}

TEST_F(DialogTest, PageRequestLastsUntilCycleCountEleven)
{
    WriteDefaults();
    CA330_OvhdDlg& dlg = Start();
    window.keys[static_cast<int>(plat::Key::PageDown)] = true;
    uint32_t typeAt20 = 0;
    uint32_t typeAt29 = 0;
    RunFrames(30, [&](uint32_t frame) {
        if (frame == 20) {
            typeAt20 = dlg.GetMouseEvent().type;
            window.keys[static_cast<int>(plat::Key::PageDown)] = false;
        }
        if (frame == 29) {
            typeAt29 = dlg.GetMouseEvent().type;
        }
    });
    EXPECT_EQ(typeAt20, 4u);
    EXPECT_EQ(typeAt29, 4u);
    EXPECT_EQ(dlg.GetMouseEvent().type, 0u); // cleared on frame 30, cycle count 11
}

TEST_F(DialogTest, FramesHandTheViewToTheCockpitManagerAndRefreshOnTheHostsRequest)
{
    WriteDefaults();
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    GenericSimSharedMemory* record = dlg.GetSharedRecord();
    RunFrames(40, [&](uint32_t frame) {
        if (frame == 30) {
            record->control.PanelRefreshRequest = 1;
        }
    });
    EXPECT_EQ(cockpit.updates, 21);
    EXPECT_EQ(cockpit.refreshes, 1);
    EXPECT_EQ(cockpit.event, &dlg.GetMouseEvent());
    EXPECT_EQ(cockpit.view.left, 0);
    EXPECT_EQ(cockpit.view.top, 1600);
    EXPECT_EQ(cockpit.view.right, 1005 - 14);
    EXPECT_EQ(cockpit.view.bottom, 1600 + 743 - 3);
}

TEST_F(DialogTest, PaintCopiesTheViewOfThePictureUnlessInhibited)
{
    WriteDefaults();
    FakeCockpitManager cockpit;
    services.cockpitManager = &cockpit;
    CA330_OvhdDlg& dlg = Start();
    plat::Bitmap screen;
    ASSERT_TRUE(screen.Create(1005, 743, 0x123456));
    {
        plat::MemoryWindowPainter painter(screen);
        dlg.OnPaint(painter);
    }
    EXPECT_EQ(cockpit.draws, 1);
    // Picture (0, 1600) lands at the picture area's origin (14, 3): a black column, a white row.
    EXPECT_EQ(screen.GetPixel(14, 10), 0x000000u);
    EXPECT_EQ(screen.GetPixel(20, 3), 0xFFFFFFu);
    EXPECT_EQ(screen.GetPixel(20, 10), 0x808080u);
    // Beyond the picture's right edge the window keeps what it had.
    EXPECT_EQ(screen.GetPixel(14 + kPictureWidth + 5, 10), 0x123456u);
    EXPECT_EQ(screen.GetPixel(5, 10), 0x123456u);

    dlg.GetSharedRecord()->control.PaintInhibit = 1;
    ASSERT_TRUE(screen.Create(1005, 743, 0x123456));
    {
        plat::MemoryWindowPainter painter(screen);
        dlg.OnPaint(painter);
    }
    EXPECT_EQ(cockpit.draws, 1);
    EXPECT_EQ(screen.GetPixel(20, 10), 0x123456u);
}

} // namespace
