/*
 * Runs a modal main window on a Qt widget. DoModal attaches the handler, lets it initialise, shows
 * the widget and spins a local event loop until EndDialog stores a result and stops it. Meanwhile
 * the widget passes mouse, wheel, paint and close events to the handler, while key events only
 * update a table that IsKeyDown reads. Painting goes through a PaintTarget, which records what the
 * handler covered so that the remainder can be filled with the background.
 */
#include "platform/qt/QtMainWindow.h"

#include "platform/Bitmap.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtStretch.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace plat {
namespace {

// SM_CYBORDER of a classic desktop: a thin border is one pixel.
constexpr int32_t kThinBorderHeight = 1;

// Fractions are cut towards zero: 12.7 becomes 12.
Point ToPoint(const QPointF& position)
{
    return Point{static_cast<int32_t>(position.x()), static_cast<int32_t>(position.y())};
}

Rect ToRect(const QRect& box)
{
    // Rect's right and bottom lie one past the last pixel, whereas QRect::right() is the last
    // pixel itself: left 10 and width 5 give 15 here, not 14.
    return Rect{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}

// Keys the program asks about; -1 for any other key.
int KeyIndex(int qtKey)
{
    // The result indexes keysDown without a further upper check, so a key added here needs a value
    // below kKeyCount.
    switch (qtKey) {
    case Qt::Key_Left: return static_cast<int>(Key::Left);
    case Qt::Key_Up: return static_cast<int>(Key::Up);
    case Qt::Key_Right: return static_cast<int>(Key::Right);
    case Qt::Key_Down: return static_cast<int>(Key::Down);
    case Qt::Key_PageUp: return static_cast<int>(Key::PageUp);
    case Qt::Key_PageDown: return static_cast<int>(Key::PageDown);
    case Qt::Key_Home: return static_cast<int>(Key::Home);
    default: return -1;
    }
}

// Copies only into the part of the window being painted; keeps what it covered, so that the rest
// can be given the plain background.
class PaintTarget final : public WindowPainter {
public:
    // Both arguments are kept by reference and must outlive this object.
    PaintTarget(QPainter& painter, const QRegion& region) : painter(painter), region(region) {}
    bool StretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceBox) override
    {
        QRect covered;
        if (!QtStretch(painter, destination, source, sourceBox, &region, &covered)) {
            return false;
        }
        // The copy may reach beyond the region being painted; only the part inside counts as
        // painted. A failed copy adds nothing, so its area gets the background.
        painted += QRegion(covered) & region;
        return true;
    }
    const QRegion& Painted() const { return painted; }

private:
    QPainter& painter;
    const QRegion& region;
    QRegion painted;
};

class Widget final : public QWidget {
public:
    explicit Widget(const MainWindowTemplate& layout) : marker(layout.marker)
    {
        setWindowTitle(QString::fromLocal8Bit(layout.caption != nullptr ? layout.caption : ""));
        resize(layout.clientWidth, layout.clientHeight);
        // Without tracking, Qt reports moves only while a button is held.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // The handler paints every pixel it owns; the paint gives what it leaves the plain
        // background (filling the whole window first would write every pixel twice).
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Not owned, and set only while DoModal runs; the mouse, paint and close handlers test it for
    // null.
    MainWindowHandler* handler = nullptr;
    // Points at a local of DoModal, and is null before the loop exists and after it has ended.
    QEventLoop* loop = nullptr;
    int32_t result = 0;
    // In client co-ordinates; GetMarkerRect maps it to the screen.
    Rect marker;
    bool keysDown[kKeyCount] = {};

    void ReleaseKeys()
    {
        for (bool& key : keysDown) {
            key = false;
        }
    }

private:
    // A left or right button event goes to the handler's method for that button; others are ignored.
    using ButtonMethod = void (MainWindowHandler::*)(Point);
    void DispatchButton(const QMouseEvent* event, ButtonMethod left, ButtonMethod right)
    {
        if (handler == nullptr) {
            return;
        }
        if (event->button() == Qt::LeftButton) {
            (handler->*left)(ToPoint(event->position()));
        } else if (event->button() == Qt::RightButton) {
            (handler->*right)(ToPoint(event->position()));
        }
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        DispatchButton(event, &MainWindowHandler::OnLeftButtonDown, &MainWindowHandler::OnRightButtonDown);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        DispatchButton(event, &MainWindowHandler::OnLeftButtonUp, &MainWindowHandler::OnRightButtonUp);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt sends the second press of a double click here instead of to mousePressEvent, so the
        // handler gets no button-down call for it.
        DispatchButton(event, &MainWindowHandler::OnLeftButtonDoubleClick,
                       &MainWindowHandler::OnRightButtonDoubleClick);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (handler != nullptr) {
            handler->OnMouseMove(ToPoint(event->position()));
        }
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (handler != nullptr) {
            const QPoint angle = event->angleDelta();
            // A purely horizontal turn is passed on as if vertical: (0, 120) gives 120 and (-120,
            // 0) gives -120.
            handler->OnMouseWheel(angle.y() != 0 ? angle.y() : angle.x(), ToPoint(event->position()));
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (handler == nullptr) {
            // Qt does not erase an opaque widget before painting, so the background has to be
            // filled even without a handler.
            QPainter(this).fillRect(event->rect(), palette().window());
            return;
        }
        QPainter painter(this);
        PaintTarget target(painter, event->region());
        handler->OnPaint(target);
        // If the region is 100 by 100 and the handler covered its top 80 rows, the bottom 20 rows
        // are left to fill.
        const QRegion rest = event->region() - target.Painted();
        for (const QRect& box : rest) {
            painter.fillRect(box, palette().window());
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The window goes only through EndDialog, which the handler calls when it agrees.
        event->ignore();
        if (handler != nullptr) {
            handler->OnClose();
        } else {
            hide();
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int index = KeyIndex(event->key());
        if (index >= 0 && !event->isAutoRepeat()) {
            keysDown[index] = true;
        }
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        const int index = KeyIndex(event->key());
        // A held key can produce repeated release and press pairs; skipping them keeps it down
        // until it is really let go.
        if (index >= 0 && !event->isAutoRepeat()) {
            keysDown[index] = false;
        }
    }

    // Once focus is gone the release goes to another window, and the key would otherwise stay down
    // in the table.
    void focusOutEvent(QFocusEvent*) override { ReleaseKeys(); }
};

class QtMainWindow final : public MainWindow {
public:
    explicit QtMainWindow(const MainWindowTemplate& layout) : widget(layout) {}

    int32_t DoModal(MainWindowHandler& handler) override
    {
        widget.handler = &handler;
        widget.result = 0;
        handler.OnInitDialog();
        // A close signal that came while the window was not yet shown (start-up, a message box)
        // found nothing to close: the window closes now, as the signal asked.
        if (!ended && GuiApplication::IsCloseRequested()) {
            // If the handler agrees and calls EndDialog, ended is set and the loop below is
            // skipped.
            handler.OnClose();
        }
        QEventLoop loop;
        widget.loop = &loop;
        widget.move(0, 0);
        widget.show();
        widget.activateWindow();
        widget.setFocus();
        // EndDialog may already have been called, from OnInitDialog for instance. An exit before
        // exec has no effect, so without this test the loop would start with nothing left to stop
        // it.
        if (!ended) {
            loop.exec();
        }
        // The loop dies with this call, so EndDialog must not find it afterwards.
        widget.loop = nullptr;
        widget.hide();
        widget.handler = nullptr;
        return widget.result;
    }

    void EndDialog(int32_t result) override
    {
        widget.result = result;
        ended = true;
        if (widget.loop != nullptr) {
            // exit only asks the loop to stop: the handler code that called EndDialog still runs
            // to its end before DoModal returns.
            widget.loop->exit(result);
        }
        widget.hide();
    }

    void SetTitle(const char* text) override { widget.setWindowTitle(QString::fromLocal8Bit(text != nullptr ? text : "")); }
    Rect GetWindowRect() const override { return ToRect(widget.frameGeometry()); }
    Rect GetClientRect() const override { return Rect{0, 0, widget.width(), widget.height()}; }

    Rect GetMarkerRect() const override
    {
        // With the client area at (300, 200) on the screen, a marker of {10, 20, 110, 70} becomes
        // {310, 220, 410, 270}.
        const QPoint topLeft = widget.mapToGlobal(QPoint(widget.marker.left, widget.marker.top));
        return Rect{topLeft.x(), topLeft.y(), topLeft.x() + widget.marker.right - widget.marker.left,
                    topLeft.y() + widget.marker.bottom - widget.marker.top};
    }

    int32_t GetFrameBorderWidth() const override
    {
        // The frame adds a border on both sides: 816 outside and 800 inside give 8.
        const int32_t frame = (widget.frameGeometry().width() - widget.width()) / 2;
        return frame > 0 ? frame : 0;
    }

    int32_t GetBorderHeight() const override { return kThinBorderHeight; }

    ShowState GetShowState() const override
    {
        // Tested first because Qt counts a minimised window as visible.
        if (widget.isMinimized()) {
            return ShowState::Minimised;
        }
        return widget.isVisible() ? ShowState::Normal : ShowState::Hidden;
    }

    // True when any window of the application has the focus, not just this one.
    bool HasKeyboardFocus() const override { return QGuiApplication::focusWindow() != nullptr; }

    bool IsKeyDown(Key key) const override
    {
        const int index = static_cast<int>(key);
        return index >= 0 && index < kKeyCount && widget.keysDown[index];
    }

    void InvalidateRect(const Rect& box) override
    {
        // Only schedules a paint; Qt merges the boxes and calls paintEvent later from the event
        // loop.
        widget.update(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    }

    void ShowMessageBox(const char* caption, const char* text, MessageIcon icon) override
    {
        // The qualifier is needed: the bare name would find this method instead of the free
        // function.
        plat::ShowMessageBox(caption, text, icon);
    }

private:
    Widget widget;
    // Remembers an EndDialog that came before the loop was running.
    bool ended = false;
};

} // namespace

std::unique_ptr<MainWindow> CreateQtMainWindow(const MainWindowTemplate& layout)
{
    // The caller owns the window, which stays hidden until DoModal; Qt needs a QApplication before
    // any widget is made.
    return std::make_unique<QtMainWindow>(layout);
}

} // namespace plat
