/*
 * Builds a fixed-size modal progress dialog from Qt widgets and ties it to a
 * ProgressDialogHandler. The constructor lays out the texts, a drawn notice picture and the bar;
 * DoModal then lends the handler to the window for one run, in which timer ticks reach it while
 * the setters change what is shown. The run ends through done(), with the caller's result from
 * EndDialog or with -1 when the user closes the window.
 */
#include "platform/qt/QtProgressDialog.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimerEvent>

namespace plat {
namespace {

// Pixels from dialog units: 576 x 1.5 = 864 wide, and 132 x 1.625 = 214.5, rounded up to 215,
// high.
constexpr int kWidth = 864;
constexpr int kHeight = 215;
constexpr int kPictureWidth = 834;
constexpr int kPictureHeight = 47;
constexpr int kIconSize = 32;
constexpr int kNoticeRgb = 0xCC0000;
constexpr int kIconRgb = 0xCC00CC;

// Red sits in the low byte and blue in the third, so 0x00CC8000 gives red 0, green 128, blue 204.
QColor FromColorRef(uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Decodes the text in the system's local 8-bit encoding; null becomes an empty string.
QString FromText(const char* text)
{
    return QString::fromLocal8Bit(text != nullptr ? text : "");
}

QPixmap DrawNotice(const char* const lines[2])
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(kNoticeRgb >> 16, 0, 0));
    // Integer division gives 23, so the two lines take rows 1 to 23 and 23 to 45 of the 47.
    const int half = kPictureHeight / 2;
    painter.drawText(QRect(0, 1, kPictureWidth, half), Qt::AlignCenter, FromText(lines[0]));
    painter.drawText(QRect(0, half, kPictureWidth, half), Qt::AlignCenter, FromText(lines[1]));
    return QPixmap::fromImage(image);
}

QIcon DrawIcon()
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor((kIconRgb >> 16) & 0xFF, (kIconRgb >> 8) & 0xFF, kIconRgb & 0xFF));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(1, 1, kIconSize - 2, kIconSize - 2), 6, 6);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kIconSize, kIconSize), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(QPixmap::fromImage(image));
}

class Dialog final : public QDialog {
public:
    // Set only while DoModal runs; a tick that arrives with it null is dropped.
    ProgressDialogHandler* handler = nullptr;

protected:
    void timerEvent(QTimerEvent*) override
    {
        if (handler != nullptr) {
            handler->OnTimer();
        }
    }
    // Closing by the user (close button, Escape) ends the dialog with -1.
    void reject() override { done(-1); }
};

class QtProgressDialog final : public ProgressDialog {
public:
    explicit QtProgressDialog(const ProgressDialogTemplate& layout)
    {
        dialog.setWindowTitle(FromText(layout.caption));
        dialog.setWindowIcon(DrawIcon());
        dialog.setFixedSize(kWidth, kHeight);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        dialog.setFont(font);

        item.setGeometry(20, 3, 428, 15);
        item.setText(FromText(layout.initialItemText));
        picture.setGeometry(18, 23, kPictureWidth, kPictureHeight);
        picture.setPixmap(DrawNotice(layout.noticeLines));
        bar.setGeometry(18, 72, kPictureWidth, 13);
        bar.setRange(0, 100);
        bar.setValue(0);
        bar.setTextVisible(false);
        // Fusion draws the bar in the palette's highlight colour on every platform style.
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")); fusion != nullptr) {
            // setStyle does not take ownership, so the dialog, as parent, deletes the style, and
            // does so after the bar is gone.
            fusion->setParent(&dialog);
            bar.setStyle(fusion);
        }
        message.setGeometry(18, 91, kPictureWidth, 106);
        message.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        message.setWordWrap(true);
        message.setText(FromText(layout.initialMessageText));
    }

    int32_t DoModal(ProgressDialogHandler& handler) override
    {
        // Set before OnInitDialog so that a timer started there finds its handler once exec runs
        // the event loop. It is cleared only after OnDestroy, because the handler may not outlive
        // this call.
        dialog.handler = &handler;
        handler.OnInitDialog();
        const int32_t result = dialog.exec();
        handler.OnDestroy();
        dialog.handler = nullptr;
        return result;
    }

    void EndDialog(int32_t result) override { dialog.done(result); }

    bool StartTimer(int32_t milliseconds) override
    {
        // Dropping the earlier timer first keeps at most one running, so timerId is enough to stop
        // it.
        StopTimer();
        timerId = dialog.startTimer(milliseconds);
        return timerId != 0;
    }

    void StopTimer() override
    {
        if (timerId != 0) {
            dialog.killTimer(timerId);
            timerId = 0;
        }
    }

    void SetTitle(const char* text) override { dialog.setWindowTitle(FromText(text)); }
    void SetItemText(const char* text) override { item.setText(FromText(text)); }
    void SetMessageText(const char* text) override { message.setText(FromText(text)); }
    // QProgressBar ignores a value outside its range, so the clamp is what moves the bar to an
    // end: 130 shows as 100, -5 as 0.
    void SetBarPosition(int32_t position) override { bar.setValue(position < 0 ? 0 : position > 100 ? 100 : position); }

    void SetBarColour(uint32_t colour) override
    {
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Highlight, FromColorRef(colour));
        bar.setPalette(palette);
    }

private:
    // Must stay the first member: members are destroyed in reverse order, so the child widgets
    // detach themselves before the dialog, which would otherwise delete them as its children.
    Dialog dialog;
    QLabel item{&dialog};
    QLabel picture{&dialog};
    QProgressBar bar{&dialog};
    QLabel message{&dialog};
    int timerId = 0;
};

} // namespace

std::unique_ptr<ProgressDialog> CreateQtProgressDialog(const ProgressDialogTemplate& layout)
{
    return std::make_unique<QtProgressDialog>(layout);
}

} // namespace plat
