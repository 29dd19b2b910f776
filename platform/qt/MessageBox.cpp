#include "platform/qt/MessageBox.h"

#include "platform/qt/GuiApplication.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace plat {

void ShowMessageBox(const char* caption, const char* text, MessageIcon icon)
{
    const char* shownCaption = caption != nullptr ? caption : "";
    const char* shownText = text != nullptr ? text : "";
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr || GuiApplication::IsHeadless() ||
        GuiApplication::IsCloseRequested()) {
        fprintf(stderr, "[message box] %s: %s\n", shownCaption, shownText);
        fflush(stderr);
        return;
    }
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    if (icon == MessageIcon::Warning) {
        qtIcon = QMessageBox::Warning;
    } else if (icon == MessageIcon::Stop) {
        qtIcon = QMessageBox::Critical;
    }
    QMessageBox box(qtIcon, QString::fromLocal8Bit(shownCaption), QString::fromLocal8Bit(shownText), QMessageBox::Ok);
    box.exec();
}

} // namespace plat
