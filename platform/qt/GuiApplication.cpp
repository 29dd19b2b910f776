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
// Set by the handler itself, so the request holds even before the event loop sees the pipe.
volatile sig_atomic_t g_closeRequested = 0;

void OnCloseSignal(int)
{
    g_closeRequested = 1;
    const int fd = g_signalFd;
    if (fd >= 0) {
        const char byte = 1;
        const int saved = errno;
        [[maybe_unused]] const ssize_t ignored = write(fd, &byte, 1);
        errno = saved;
    }
}

constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The signal handlers and their pipe, set up before the Qt application so that a signal that
// comes while Qt starts already counts as a close request, and restored after it is gone.
struct SignalPipe {
    SignalPipe()
    {
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            g_signalFd = fds[1];
        }
        Install(OnCloseSignal);
    }
    ~SignalPipe()
    {
        Install(SIG_DFL);
        g_signalFd = -1;
        if (fds[0] >= 0) {
            close(fds[0]);
            close(fds[1]);
        }
    }
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    static void Install(void (*handler)(int))
    {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : kCloseSignals) {
            sigaction(signal, &action, nullptr);
        }
    }

    int fds[2] = {-1, -1};
};

} // namespace

struct GuiApplication::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    SignalPipe signalPipe;
    QApplication app;
    std::unique_ptr<QSocketNotifier> notifier;
};

GuiApplication::GuiApplication(int& argc, char** argv) : impl(std::make_unique<Impl>(argc, argv))
{
    const int readEnd = impl->signalPipe.fds[0];
    if (readEnd < 0) {
        return;
    }
    impl->notifier = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    QObject::connect(impl->notifier.get(), &QSocketNotifier::activated, [readEnd] {
        char drain[16];
        while (read(readEnd, drain, sizeof(drain)) > 0) {
        }
        QApplication::closeAllWindows();
    });
}

GuiApplication::~GuiApplication() = default;

bool GuiApplication::IsCloseRequested() { return g_closeRequested != 0; }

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
