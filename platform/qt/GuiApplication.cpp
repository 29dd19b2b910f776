#include "platform/qt/GuiApplication.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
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

// The program's name for the no-display message: the last part of argv[0].
const char* g_programName = "program";

[[noreturn]] void ExitWithoutDisplay(const char* why)
{
    fprintf(stderr,
            "%s: cannot open a display: %s -- run it on a desktop, under xvfb-run, or with "
            "QT_QPA_PLATFORM=offscreen (no window).\n",
            g_programName, why);
    fflush(stderr);
    _exit(GuiApplication::kNoDisplayStatus);
}

// Qt ends the process with abort when its platform cannot start; that fatal message becomes the
// program's own plain one and its exit status instead.
void OnQtMessageWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        ExitWithoutDisplay(message.trimmed().toLocal8Bit().constData());
    }
    fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The platform the Qt application is about to start: "-platform NAME" on the command line, else
// QT_QPA_PLATFORM, else empty (the desktop default).
const char* RequestedPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], "-platform") == 0) {
            return argv[i + 1];
        }
    }
    const char* setting = std::getenv("QT_QPA_PLATFORM");
    return setting != nullptr ? setting : "";
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Before the Qt application: a desktop platform without any display to reach ends the program
// with a message; Qt's own fatal start-up failures do the same while the application starts.
struct DisplayCheck {
    DisplayCheck(int argc, char** argv)
    {
        if (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') {
            const char* slash = strrchr(argv[0], '/');
            g_programName = slash != nullptr ? slash + 1 : argv[0];
        }
        const char* platform = RequestedPlatform(argc, argv);
        const bool desktop = platform[0] == '\0' || strncmp(platform, "xcb", 3) == 0;
        if (desktop && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            ExitWithoutDisplay("DISPLAY is not set");
        }
        previous = qInstallMessageHandler(OnQtMessageWhileStarting);
    }
    // Called once the application stands.
    void Done() { qInstallMessageHandler(previous); }

    QtMessageHandler previous = nullptr;
};

} // namespace

struct GuiApplication::Impl {
    Impl(int& argc, char** argv) : displayCheck(argc, argv), app(argc, argv) { displayCheck.Done(); }
    DisplayCheck displayCheck;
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
