#pragma once
// The main dialog with its window, clock and event pump faked: a fixed 1005 x 743 window at the
// screen's top-left corner without a frame, a fake clock that the pump moves on by a millisecond
// on every idle turn of the real-time loop (where the test's script runs), records under names of
// this test alone, and a working folder holding a Plandor.ini and a small cockpit picture.
#include "base/startup/ViewInitialise.h"
#include "panels/CScreenPosition.h"
#include "platform/FakeClock.h"
#include "platform/qt/BitmapFile.h"
#include "shell/CA330_OvhdDlg.h"
#include "support/BuildPaths.h"
#include "support/RecordNamesTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class FakeWindow final : public plat::MainWindow {
public:
    struct Box {
        std::string caption;
        std::string text;
        plat::MessageIcon icon;
    };

    int32_t DoModal(plat::MainWindowHandler& handler) override
    {
        handler.OnInitDialog();
        return result;
    }
    void EndDialog(int32_t value) override
    {
        ended = true;
        result = value;
    }
    void SetTitle(const char* text) override { title = text; }
    plat::Rect GetWindowRect() const override { return windowRect; }
    plat::Rect GetClientRect() const override { return plat::Rect{0, 0, windowRect.right, windowRect.bottom}; }
    plat::Rect GetMarkerRect() const override { return plat::Rect{0, 0, 12, 20}; }
    int32_t GetFrameBorderWidth() const override { return 0; }
    int32_t GetBorderHeight() const override { return 1; }
    plat::ShowState GetShowState() const override { return showState; }
    bool HasKeyboardFocus() const override { return focus; }
    bool IsKeyDown(plat::Key key) const override { return keys[static_cast<int>(key)]; }
    void InvalidateRect(const plat::Rect& box) override
    {
        ++invalidations;
        lastInvalidated = box;
        invalidated.push_back(box);
    }
    void ShowMessageBox(const char* caption, const char* text, plat::MessageIcon icon) override
    {
        boxes.push_back(Box{caption, text, icon});
    }

    plat::Rect windowRect{0, 0, 1005, 743};
    plat::ShowState showState = plat::ShowState::Normal;
    bool focus = true;
    bool keys[plat::kKeyCount] = {};
    int invalidations = 0;
    plat::Rect lastInvalidated;
    // Every box invalidated, in order.
    std::vector<plat::Rect> invalidated;
    std::vector<Box> boxes;
    std::string title;
    bool ended = false;
    int32_t result = 0;
};

// Every idle turn of the loop moves the fake clock on by a millisecond and runs the script.
class ScriptedPump final : public plat::EventPump {
public:
    explicit ScriptedPump(plat::FakeClock& clock) : clock(clock) {}
    bool DispatchPendingEvents() override
    {
        clock.Advance(1000000);
        if (onTurn) {
            onTurn();
        }
        return false;
    }
    plat::FakeClock& clock;
    std::function<void()> onTurn;
};

class ShellTest : public RecordNamesTest {
protected:
    static constexpr int32_t kPictureWidth = 600;
    static constexpr int32_t kPictureHeight = 2600;
    // The size of the real cockpit picture, for the tests that scroll sideways.
    static constexpr int32_t kCockpitWidth = 2730;
    static constexpr int32_t kCockpitHeight = 3960;

    ShellTest() : pump(clock)
    {
        ViewInitialise::SetPause(0);
        CScreenPosition::ResetShared();
        char here[4096];
        previousFolder = getcwd(here, sizeof(here)) != nullptr ? here : "/";
        EXPECT_EQ(chdir(folder.Root().c_str()), 0);
    }
    ~ShellTest() override
    {
        dialog.reset();
        ViewInitialise::Reset();
        CScreenPosition::ResetShared();
        EXPECT_EQ(chdir(previousFolder.c_str()), 0);
    }

    // The files searched on request are the sample ones, so that a start-up names none of them
    // (without them, the ini file has none of their entries).
    void WriteIni(const std::string& picture = "Cockpit.bmp", bool searched = true)
    {
        std::string entries;
        for (const char* file : {"sid.dat", "star.dat", "mapp.dat", "Airways.dat", "AirwaysIntercept.dat"}) {
            std::filesystem::copy_file(std::string(buildpaths::SourceFolder()) + "/assets/navdata/" + file,
                                       folder.Path(file), std::filesystem::copy_options::overwrite_existing);
        }
        if (searched) {
            entries = "SID = sid.dat\nSTAR = star.dat\nMAPP = mapp.dat\nAirways = Airways.dat\n"
                      "AirwaysIntercept = AirwaysIntercept.dat\n";
        }
        folder.Write("Plandor.ini", "[DIRECTORY_PATHS]\nCockpitPanelBitMaps = Bitmaps\nNavData = navdata\n"
                                    "[FILES]\nMainPicture = " + picture + "\nRunways = runways.dat\n"
                                    "Airports = airports.dat\nFixData = fixes.dat\n" + entries);
    }

    // The picture: grey, with one black column every 100 pixels and one white row every 100.
    void WritePicture(int32_t width = kPictureWidth, int32_t height = kPictureHeight)
    {
        plat::Bitmap picture;
        ASSERT_TRUE(picture.Create(width, height, 0x808080));
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                if (x % 100 == 0) {
                    picture.SetPixel(x, y, 0x000000);
                } else if (y % 100 == 0) {
                    picture.SetPixel(x, y, 0xFFFFFF);
                }
            }
        }
        char error[256];
        ASSERT_TRUE(plat::SaveBitmapFile(picture, folder.Path("Cockpit.bmp").c_str(), error, sizeof(error))) << error;
    }

    void WriteDefaults(int32_t width = kPictureWidth, int32_t height = kPictureHeight)
    {
        WriteIni();
        WritePicture(width, height);
    }

    CA330_OvhdDlg& Start()
    {
        services.window = &window;
        services.clock = &clock;
        services.pump = &pump;
        dialog = std::make_unique<CA330_OvhdDlg>(services);
        dialog->DoModal();
        return *dialog;
    }

    // Left click at a client point; the frames it starts run until the script closes the window.
    void Click(int32_t x = 300, int32_t y = 300)
    {
        dialog->OnLeftButtonDown(plat::Point{x, y});
        dialog->OnLeftButtonUp(plat::Point{x, y});
    }

    // Runs the script once per frame (after each frame's work) and closes the window after the
    // last frame.
    void RunFrames(uint32_t frames, const std::function<void(uint32_t)>& everyFrame = {})
    {
        uint32_t seen = 0;
        pump.onTurn = [this, frames, everyFrame, seen]() mutable {
            const uint32_t now = dialog->GetFrameCounter();
            if (now == seen) {
                return;
            }
            seen = now;
            if (everyFrame) {
                everyFrame(now);
            }
            if (now >= frames) {
                dialog->OnClose();
            }
        };
        Click();
        pump.onTurn = nullptr;
    }

    TempFolder folder;
    std::string previousFolder;
    FakeWindow window;
    plat::FakeClock clock;
    ScriptedPump pump;
    ShellServices services;
    std::unique_ptr<CA330_OvhdDlg> dialog;
};
