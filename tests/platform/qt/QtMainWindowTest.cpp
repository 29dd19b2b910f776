/*
 * Drives a real main window through its modal loop and compares what its handler receives with the
 * Qt events sent to it. Each test creates a window, gives the Handler a pointer to it and a
 * script, then calls DoModal; the script runs from a timer, sends events straight to the widget
 * and closes it, which ends the dialog with result 3. Values read inside the script are kept in
 * locals and checked after DoModal returns. The last test needs no window and paints from one
 * bitmap into another.
 */
#include "platform/qt/MemoryWindowPainter.h"
#include "platform/qt/QtMainWindow.h"

#include "platform/Bitmap.h"
#include "platform/qt/GuiApplication.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The title is what TheWindow searches for, and the geometry test expects the 300 x 200 client
// area and the 12 x 20 marker back.
const plat::MainWindowTemplate kLayout = {"Main", 300, 200, plat::Rect{0, 0, 12, 20}};

// Writes every message it gets as a short word; runs the test's script once the window shows.
class Handler final : public plat::MainWindowHandler {
public:
    void OnInitDialog() override
    {
        events += "init ";
        // A zero timer fires only once control is back in an event loop, so the script starts
        // after OnInitDialog has returned. The script must be set before DoModal, as calling an
        // empty std::function throws.
        QTimer::singleShot(0, [this] { script(); });
    }
    void OnLeftButtonDown(plat::Point p) override { Note("ld", p); }
    void OnLeftButtonUp(plat::Point p) override { Note("lu", p); }
    void OnLeftButtonDoubleClick(plat::Point p) override { Note("ldbl", p); }
    void OnRightButtonDown(plat::Point p) override { Note("rd", p); }
    void OnRightButtonUp(plat::Point p) override { Note("ru", p); }
    void OnRightButtonDoubleClick(plat::Point p) override { Note("rdbl", p); }
    void OnMouseMove(plat::Point p) override { Note("move", p); }
    void OnMouseWheel(int32_t delta, plat::Point) override { events += "wheel" + std::to_string(delta) + " "; }
    void OnPaint(plat::WindowPainter& painter) override
    {
        ++paints;
        // Without a picture a paint is only counted. With one, the source box starts five columns
        // left of the bitmap, so the painter has to clip it.
        if (picture != nullptr) {
            stretched = painter.StretchBlt(plat::Rect{10, 10, 30, 30}, *picture, plat::Rect{-5, 0, 15, 20});
        }
    }
    void OnClose() override
    {
        events += "close ";
        // DoModal returns this 3, which tells a close that went through the handler from another
        // ending. The window pointer must be set before the dialog runs.
        window->EndDialog(3);
    }

    void Note(const char* what, plat::Point p)
    {
        events += std::string(what) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
    }

    plat::MainWindow* window = nullptr;
    std::function<void()> script;
    std::string events;
    int paints = 0;
    // Not owned: the bitmap has to outlive DoModal, since any paint may read it.
    const plat::Bitmap* picture = nullptr;
    bool stretched = false;
};

// Finds the widget behind the MainWindow by its title, since the tests send their events to the
// widget itself. Both titles count because one test renames its window before looking it up; with
// no match the result is null.
QWidget* TheWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QLatin1String("Main") || widget->windowTitle() == QLatin1String("Renamed")) {
            return widget;
        }
    }
    return nullptr;
}

class MainWindowTest : public ::testing::Test {};

void Mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    // The second button argument is the state after the event: a release leaves no button held,
    // while a press still holds its own.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and the handler has
    // noted it by the next line of the script.
    QApplication::sendEvent(widget, &event);
}

void Wheel(QWidget* widget, int delta)
{
    // The delta goes into the vertical angle, where 120 is one notch of a common wheel and a
    // negative value turns towards the user; the pixel delta stays empty.
    QWheelEvent event({5, 5}, widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void Key(QWidget* widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(MainWindowTest, MapsMouseMessagesWithClientPoints)
{
    const auto window = plat::CreateQtMainWindow(kLayout);
    Handler handler;
    handler.window = window.get();
    handler.script = [&] {
        QWidget* widget = TheWindow();
        ASSERT_NE(widget, nullptr);
        Mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, {40, 50});
        Mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {40, 50});
        Mouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, {41, 51});
        Mouse(widget, QEvent::MouseButtonPress, Qt::RightButton, {7, 8});
        Mouse(widget, QEvent::MouseButtonRelease, Qt::RightButton, {7, 8});
        Mouse(widget, QEvent::MouseButtonDblClick, Qt::RightButton, {7, 8});
        Mouse(widget, QEvent::MouseMove, Qt::NoButton, {100, 20});
        Wheel(widget, 120);
        Wheel(widget, -240);
        widget->close();
    };
    EXPECT_EQ(window->DoModal(handler), 3);
    // The words stand in the order of sending. The second click of a pair shows up as a double
    // click alone, with no extra press, and the wheel deltas keep size and sign.
    EXPECT_EQ(handler.events, "init ld(40,50) lu(40,50) ldbl(41,51) rd(7,8) ru(7,8) rdbl(7,8) move(100,20) "
                              "wheel120 wheel-240 close ");
    EXPECT_EQ(window->GetShowState(), plat::ShowState::Hidden);
}

// A terminate signal that comes before the window shows (during start-up, or while a message box
// is open) closes the window as soon as it opens. The request lasts for the whole process, so the
// test runs in a child of its own.
TEST_F(MainWindowTest, CloseSignalBeforeTheWindowShowsClosesItAtOnce)
{
    // This style runs the test program afresh for the child instead of going on in a forked copy,
    // so the child sets up its own Qt state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child leaves with 0 only if no close was requested before the signal, one was requested
    // after it, and the dialog still opened and closed in order with result 3. Its _Exit calls
    // skip destructors and exit handlers, so nothing at shutdown can change the code.
    EXPECT_EXIT(
        {
            const auto window = plat::CreateQtMainWindow(kLayout);
            Handler handler;
            handler.window = window.get();
            handler.script = [] {};
            // A window left open ends the child with a failure.
            QTimer::singleShot(2000, [] { std::_Exit(2); });
            const bool before = plat::GuiApplication::IsCloseRequested();
            raise(SIGTERM);
            // An event loop before the window shows (a message box's) sees the signal first and
            // finds no main window to close.
            QApplication::processEvents();
            const bool requested = plat::GuiApplication::IsCloseRequested();
            const int32_t result = window->DoModal(handler);
            std::_Exit(!before && requested && result == 3 && handler.events == "init close " ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(MainWindowTest, KeepsKeysDownWithoutAutoRepeatAndReleasesThemOnFocusLoss)
{
    const auto window = plat::CreateQtMainWindow(kLayout);
    Handler handler;
    handler.window = window.get();
    // Each flag starts at the opposite of its expected value, so a script that stops early fails
    // the checks below.
    bool downAfterPress = false;
    bool downAfterRelease = true;
    bool downAfterRepeatRelease = false;
    bool downAfterFocusLoss = true;
    handler.script = [&] {
        QWidget* widget = TheWindow();
        ASSERT_NE(widget, nullptr);
        Key(widget, QEvent::KeyPress, Qt::Key_Right);
        downAfterPress = window->IsKeyDown(plat::Key::Right);
        Key(widget, QEvent::KeyRelease, Qt::Key_Right);
        downAfterRelease = window->IsKeyDown(plat::Key::Right);
        // Auto-repeat sends release and press pairs while the key stays down.
        Key(widget, QEvent::KeyPress, Qt::Key_PageDown);
        // Marked as auto-repeat, this release does not mean the key came up, so PageDown must
        // still count as down.
        Key(widget, QEvent::KeyRelease, Qt::Key_PageDown, true);
        downAfterRepeatRelease = window->IsKeyDown(plat::Key::PageDown);
        // After a focus loss the real release would go to another window, so the key would stay
        // down for good unless the window lets go of it here.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(widget, &focusOut);
        downAfterFocusLoss = window->IsKeyDown(plat::Key::PageDown);
        widget->close();
    };
    window->DoModal(handler);
    EXPECT_TRUE(downAfterPress);
    EXPECT_FALSE(downAfterRelease);
    EXPECT_TRUE(downAfterRepeatRelease);
    EXPECT_FALSE(downAfterFocusLoss);
    EXPECT_FALSE(window->IsKeyDown(plat::Key::Home));
}

TEST_F(MainWindowTest, TitleGeometryAndInvalidation)
{
    const auto window = plat::CreateQtMainWindow(kLayout);
    Handler handler;
    handler.window = window.get();
    plat::Rect client;
    plat::Rect marker;
    plat::Rect outer;
    int paintsBefore = 0;
    int paintsAfter = 0;
    handler.script = [&] {
        window->SetTitle("Renamed");
        client = window->GetClientRect();
        marker = window->GetMarkerRect();
        outer = window->GetWindowRect();
        QWidget* widget = TheWindow();
        ASSERT_NE(widget, nullptr);
        paintsBefore = handler.paints;
        window->InvalidateRect(plat::Rect{0, 0, 50, 50});
        // Invalidating only asks for a repaint; the paint arrives when events are processed, so
        // the count is read after this call.
        QApplication::processEvents();
        paintsAfter = handler.paints;
        widget->close();
    };
    window->DoModal(handler);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(marker.right - marker.left, 12);
    EXPECT_EQ(marker.bottom - marker.top, 20);
    // The frame may add nothing on some platforms, so the outer width is only bounded from below,
    // as is the border width.
    EXPECT_GE(outer.right - outer.left, 300);
    EXPECT_GT(paintsAfter, paintsBefore);
    EXPECT_GE(window->GetFrameBorderWidth(), 0);
    EXPECT_EQ(window->GetBorderHeight(), 1);
}

TEST_F(MainWindowTest, PaintStretchesTheBitmapPartThatExists)
{
    const auto window = plat::CreateQtMainWindow(kLayout);
    Handler handler;
    handler.window = window.get();
    plat::Bitmap picture;
    ASSERT_TRUE(picture.Create(10, 20, plat::Rgb(255, 0, 0)));
    handler.picture = &picture;
    QImage shown;
    handler.script = [&] {
        QWidget* widget = TheWindow();
        ASSERT_NE(widget, nullptr);
        // Grabbing renders the widget at once through its paint handler, so the image holds what
        // OnPaint drew.
        shown = widget->grab().toImage();
        widget->close();
    };
    window->DoModal(handler);
    EXPECT_TRUE(handler.stretched);
    ASSERT_FALSE(shown.isNull());
    // Source x -5..15 onto 10..30: the bitmap's 10 columns land on x 15..24.
    EXPECT_EQ(shown.pixelColor(16, 12), QColor(255, 0, 0));
    // The last column and row that the bitmap reaches: source column 9 lands on 15 + 9 = 24, and
    // source row 19 on 10 + 19 = 29.
    EXPECT_EQ(shown.pixelColor(24, 29), QColor(255, 0, 0));
    // Columns 12 and 26 match source columns -3 and 11, which the bitmap does not have, so they
    // must not turn red.
    EXPECT_NE(shown.pixelColor(12, 12), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(26, 12), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, MemoryPainterStretchesIntoABitmapAndRefusesEmptyBoxes)
{
    plat::Bitmap target;
    ASSERT_TRUE(target.Create(8, 8, 0x000000));
    plat::Bitmap source;
    ASSERT_TRUE(source.Create(4, 4, plat::Rgb(0, 0, 255)));
    {
        // The painter lives only in this block, so it is destroyed before the target's pixels are
        // read.
        plat::MemoryWindowPainter painter(target);
        EXPECT_TRUE(painter.StretchBlt(plat::Rect{2, 2, 6, 6}, source, plat::Rect{0, 0, 4, 4}));
        // Left and right are both 2, so the box has no width and the call must fail, as it must
        // for the bitmap below that was never created.
        EXPECT_FALSE(painter.StretchBlt(plat::Rect{2, 2, 2, 6}, source, plat::Rect{0, 0, 4, 4}));
        plat::Bitmap empty;
        EXPECT_FALSE(painter.StretchBlt(plat::Rect{0, 0, 4, 4}, empty, plat::Rect{0, 0, 4, 4}));
        // Wholly outside the bitmap: nothing to copy, not an error.
        EXPECT_TRUE(painter.StretchBlt(plat::Rect{0, 0, 4, 4}, source, plat::Rect{10, 10, 14, 14}));
    }
    EXPECT_EQ(target.GetPixel(2, 2), plat::Rgb(0, 0, 255));
    // Right and bottom are exclusive: the box from 2 to 6 paints pixels 2 to 5 and leaves 6 black.
    // Pixel (0, 0) lies in the box of the two later calls and stays black because neither of them
    // draws.
    EXPECT_EQ(target.GetPixel(5, 5), plat::Rgb(0, 0, 255));
    EXPECT_EQ(target.GetPixel(6, 6), 0x000000u);
    EXPECT_EQ(target.GetPixel(0, 0), 0x000000u);
}
