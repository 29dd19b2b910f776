#pragma once
// The start-up progress writer: step texts, messages and message-box requests in the start-up
// record of GenericSimSharedMemory, which the host polls while the front end starts. Every
// instance writes through one process-wide pointer to that record (none: every write does
// nothing). Each write is complete before a pause (100 ms unless set otherwise), so a reader that
// polls every 50 ms sees each state at least twice; the counters are raised between the text
// writes, so a reader that sees a new count may see the old text for one poll.
#include "base/text/QX_ErrorReport.h"
#include "base/record/StartUpBlock.h"

#include <cstdint>
#include <string>

namespace plat {
class Clock;
}

class ViewInitialise : public QX_ErrorReport {
public:
    static constexpr int32_t kDefaultPauseMilliseconds = 100;
    // StartUpProgressRecord.State values.
    static constexpr uint32_t kShowMessageBox = 2;
    static constexpr uint32_t kShowTexts = 3;

    ViewInitialise();
    // Registers the class once per process, then points every instance at the record.
    explicit ViewInitialise(StartUpProgressRecord* record);
    ~ViewInitialise();

    // The process-wide record; null detaches every instance.
    static void SetRecord(StartUpProgressRecord* record);
    static StartUpProgressRecord* GetRecord();

    // Settings of the pause after each write: its length (0: none) and the clock that sleeps.
    static void SetPause(int32_t milliseconds);
    static void SetClock(plat::Clock* clock);
    // No record, the 100 ms pause on the monotonic clock (tests).
    static void Reset();

    // Step text, message counter + 1, message text; pause. The message-box fields stay.
    void ShowProgress(const char* step, const char* message);
    // Message counter + 1, step text emptied, message text; pause.
    void ShowMessage(const char* message);
    // Message-box counter + 1; the three texts; state 2; pause.
    void ShowMessageBox(const char* title, const char* detail, const char* remedy);
    // The host reads the texts by position: a at 576, c at 1088, b at 1600 (d at 2112); state 3;
    // pause. The message-box counter stays.
    void ShowTexts(const char* a, const char* b, const char* c);
    void ShowTexts(const char* a, const char* b, const char* c, const char* d);
    void ShowTexts(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    // State only; no pause.
    void SetState(uint32_t value);

    // Starts the viewer program "Startscope" from the program's own folder; false with the reason.
    bool StartViewer();

private:
    static void Pause();
};
