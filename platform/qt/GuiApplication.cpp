#include "platform/qt/GuiApplication.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace plat {
namespace {

// Write end of the signal pipe; the handler only writes one byte to it.
volatile sig_atomic_t g_signalFd = -1;

void OnCloseSignal(int)
{
    const int fd = g_signalFd;
    if (fd >= 0) {
        const char byte = 1;
        const int saved = errno;
        [[maybe_unused]] const ssize_t ignored = write(fd, &byte, 1);
        errno = saved;
    }
}

constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

struct GuiApplication::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
    int pipeFds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
};

GuiApplication::GuiApplication(int& argc, char** argv) : impl(std::make_unique<Impl>(argc, argv))
{
    if (pipe2(impl->pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    impl->notifier = std::make_unique<QSocketNotifier>(impl->pipeFds[0], QSocketNotifier::Read);
    QObject::connect(impl->notifier.get(), &QSocketNotifier::activated, [fd = impl->pipeFds[0]] {
        char drain[16];
        while (read(fd, drain, sizeof(drain)) > 0) {
        }
        QApplication::closeAllWindows();
    });
    g_signalFd = impl->pipeFds[1];
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kCloseSignals) {
        sigaction(signal, &action, nullptr);
    }
}

GuiApplication::~GuiApplication()
{
    if (impl->pipeFds[0] >= 0) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (int signal : kCloseSignals) {
            sigaction(signal, &action, nullptr);
        }
        g_signalFd = -1;
        impl->notifier.reset();
        close(impl->pipeFds[0]);
        close(impl->pipeFds[1]);
    }
}

bool GuiApplication::IsHeadless()
{
    const char* setting = std::getenv("PLANDOR_HEADLESS");
    if (setting != nullptr && setting[0] != '\0' && strcmp(setting, "0") != 0) {
        return true;
    }
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace plat
