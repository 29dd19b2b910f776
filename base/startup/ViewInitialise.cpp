#include "base/startup/ViewInitialise.h"

#include "base/text/CRevisionGroup.h"
#include "base/startup/ProgramStart.h"
#include "base/text/TextFunctions.h"
#include "platform/MonotonicClock.h"

namespace {
const char* const kRevisions[] = {
    "%Z% ViewInitialise QX2141 ViewInitialise.cpp $Revision: 1.5 $ ",
    "%Z% ViewInitialise QX2141 ViewInitialise.h $Revision: 1.3 $ ",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// The process-wide progress state: the record every instance writes to and the pause after a
// write. Its owner is this file; Reset returns it to the start of a process.
StartUpProgressRecord* g_record = nullptr;
int32_t g_pauseMilliseconds = ViewInitialise::kDefaultPauseMilliseconds;
plat::Clock* g_clock = nullptr;

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}
} // namespace

ViewInitialise::ViewInitialise() = default;

ViewInitialise::ViewInitialise(StartUpProgressRecord* record)
{
    g_revisions.Register();
    SetRecord(record);
}

ViewInitialise::~ViewInitialise() = default;

void ViewInitialise::SetRecord(StartUpProgressRecord* record)
{
    g_record = record;
}

StartUpProgressRecord* ViewInitialise::GetRecord()
{
    return g_record;
}

void ViewInitialise::SetPause(int32_t milliseconds)
{
    g_pauseMilliseconds = milliseconds > 0 ? milliseconds : 0;
}

void ViewInitialise::SetClock(plat::Clock* clock)
{
    g_clock = clock;
}

void ViewInitialise::Reset()
{
    g_record = nullptr;
    g_pauseMilliseconds = kDefaultPauseMilliseconds;
    g_clock = nullptr;
}

void ViewInitialise::Pause()
{
    if (g_pauseMilliseconds > 0) {
        plat::Clock& clock = g_clock != nullptr ? *g_clock : plat::MonotonicClock::Instance();
        clock.Sleep(static_cast<int64_t>(g_pauseMilliseconds) * 1000000);
    }
}

void ViewInitialise::ShowProgress(const char* step, const char* message)
{
    if (g_record == nullptr) {
        return;
    }
    SafeCopy(g_record->StepText, OrEmpty(step), sizeof(g_record->StepText));
    ++g_record->MessageCounter;
    SafeCopy(g_record->MessageText, OrEmpty(message), sizeof(g_record->MessageText));
    Pause();
}

void ViewInitialise::ShowMessage(const char* message)
{
    if (g_record == nullptr) {
        return;
    }
    ++g_record->MessageCounter;
    SafeCopy(g_record->StepText, "", sizeof(g_record->StepText));
    SafeCopy(g_record->MessageText, OrEmpty(message), sizeof(g_record->MessageText));
    Pause();
}

void ViewInitialise::ShowMessageBox(const char* title, const char* detail, const char* remedy)
{
    if (g_record == nullptr) {
        return;
    }
    ++g_record->MessageBoxCounter;
    SafeCopy(g_record->MessageBoxTitle, OrEmpty(title), sizeof(g_record->MessageBoxTitle));
    SafeCopy(g_record->MessageBoxRemedy, OrEmpty(remedy), sizeof(g_record->MessageBoxRemedy));
    SafeCopy(g_record->MessageBoxDetail, OrEmpty(detail), sizeof(g_record->MessageBoxDetail));
    g_record->State = kShowMessageBox;
    Pause();
}

void ViewInitialise::ShowTexts(const char* a, const char* b, const char* c)
{
    ShowTexts(a, b, c, nullptr);
}

void ViewInitialise::ShowTexts(const char* a, const char* b, const char* c, const char* d)
{
    if (g_record == nullptr) {
        return;
    }
    // The host's positions: first, third, second, fourth.
    const char* const inPlace[] = {a, c, b, d};
    for (int i = 0; i < 4; ++i) {
        if (i < 3 || d != nullptr) {
            SafeCopy(g_record->StateTexts[i], OrEmpty(inPlace[i]), sizeof(g_record->StateTexts[i]));
        }
    }
    g_record->State = kShowTexts;
    Pause();
}

void ViewInitialise::ShowTexts(const std::string& a, const std::string& b, const std::string& c, const std::string& d)
{
    ShowTexts(a.c_str(), b.c_str(), c.c_str(), d.c_str());
}

void ViewInitialise::SetState(uint32_t value)
{
    if (g_record != nullptr) {
        g_record->State = value;
    }
}

bool ViewInitialise::StartViewer()
{
    char reason[1024];
    if (!StartOwnProgram(kViewerProgram, reason, sizeof(reason))) {
        SetError("ViewInitialise::StartViewer", reason);
        return false;
    }
    return true;
}
