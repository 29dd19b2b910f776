#pragma once
// The banner's state between polls and the 50 ms poll over it: texts, bar position and colour by
// state, and the count of polls after a clean finish after which the banner closes. Plain data and
// functions, so the whole behaviour is tested without a window.
#include <cstdint>

struct GenericSimSharedMemory;

struct StartBannerState {
    // Item label: "Loading --> " and the item text.
    static constexpr int kItemTextSize = 64;
    // The message list grows by one line per new message; beyond this it is cut.
    static constexpr int kMessageTextSize = 16384;
    static constexpr int kConnectionTextSize = 1024;
    static constexpr int kPreviousMessageSize = 1024;

    char itemText[kItemTextSize];
    char messageText[kMessageTextSize];
    uint8_t itemShown;
    uint8_t previousDone;
    uint8_t previousError;
    uint8_t previousWarning;
    int32_t finishedTicks;
    double ramp;
    char connectionText[kConnectionTextSize];
    char previousMessage[kPreviousMessageSize];
    uint8_t connected;
    int32_t percent;
    int32_t barPosition;   // 0..100
    uint32_t barColour;    // COLORREF 0x00BBGGRR
    uint8_t closeRequested;
};

// Bar colours (COLORREF).
constexpr uint32_t kBannerLoadingColour = 0xCC00CC;
constexpr uint32_t kBannerErrorColour = 0x0000FF;
constexpr uint32_t kBannerWarningColour = 0x0096FA;
constexpr uint32_t kBannerDoneColour = 0x00FF00;

// Polls after a clean finish before the banner closes: it closes on the next one, 2.5 s after.
constexpr int32_t kBannerFinishedTicks = 50;
// Bar advance per poll while loading goes on, so the bar moves even when the percent does not.
constexpr double kBannerRampStep = 0.03;

// The state as the dialog opens: empty texts, start colour, no edges seen; the connection text is
// kept. The banner leaves the record's flags and percent alone: the main program clears them before
// it starts the banner, and a banner that opens late must still see "done".
void OpenStartBanner(StartBannerState& state, bool connected);

// One poll of the record's banner fields (null, or not connected: the not-connected text). Returns
// true when the banner is to close now.
bool PollStartBanner(StartBannerState& state, const GenericSimSharedMemory* record);
