#include "banner/StartBannerPoll.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {

const char kItemPrefix[] = "Loading --> ";

// One poll's copy of the banner fields. The main program writes them at any time without a lock;
// a copy taken once gives every step of the poll the same values, and the texts are read no
// further than their fields and terminated here.
struct BannerFields {
    char itemText[sizeof(ControlBlock::BannerItemText) + 1];
    char messageText[sizeof(ControlBlock::BannerMessageText) + 1];
    uint8_t done;
    uint8_t warning;
    uint8_t error;
    int32_t percent;
};

void ReadBannerFields(const ControlBlock& block, BannerFields& fields)
{
    memcpy(fields.itemText, block.BannerItemText, sizeof(block.BannerItemText));
    fields.itemText[sizeof(block.BannerItemText)] = '\0';
    memcpy(fields.messageText, block.BannerMessageText, sizeof(block.BannerMessageText));
    fields.messageText[sizeof(block.BannerMessageText)] = '\0';
    fields.done = block.BannerDone;
    fields.warning = block.BannerWarning;
    fields.error = block.BannerError;
    fields.percent = block.BannerPercent;
}

// Appends text to the message list, cut at the list's size.
void AppendMessage(StartBannerState& state, const char* text)
{
    const size_t used = strnlen(state.messageText, sizeof(state.messageText));
    if (used + 1 < sizeof(state.messageText)) {
        SafeCopy(state.messageText + used, text, static_cast<int32_t>(sizeof(state.messageText) - used));
    }
}

void ShowNotConnected(StartBannerState& state)
{
    SafeSprintf(state.messageText, sizeof(state.messageText), "%s%s%s%s", state.connectionText,
                "\nUnable to communicate with simulation\nPlease close",
                "\n--- Only effects this initialization viewer,", " the actual program will run as normal ---");
}

void ApplyStateColours(StartBannerState& state, const BannerFields& fields)
{
    const bool errorEdge = fields.error != 0 && state.previousError == 0;
    const bool warningEdge = fields.warning != 0 && state.previousWarning == 0;
    const bool doneEdge = fields.done != 0 && state.previousDone == 0;
    if (errorEdge) {
        state.barColour = kBannerErrorColour;
        SafeCopy(state.messageText, fields.messageText, sizeof(state.messageText));
    } else if (warningEdge) {
        // A warning after an error changes nothing: the error stays on show.
        if (fields.error == 0) {
            state.barColour = kBannerWarningColour;
            SafeCopy(state.messageText, fields.messageText, sizeof(state.messageText));
        }
    } else if (doneEdge && fields.error == 0 && fields.warning == 0) {
        state.barColour = kBannerDoneColour;
    }
}

} // namespace

void OpenStartBanner(StartBannerState& state, bool connected)
{
    char connectionText[StartBannerState::kConnectionTextSize];
    memcpy(connectionText, state.connectionText, sizeof(connectionText));
    state = StartBannerState{};
    memcpy(state.connectionText, connectionText, sizeof(connectionText));
    state.connectionText[sizeof(state.connectionText) - 1] = '\0';
    state.connected = connected ? 1 : 0;
    state.barColour = kBannerLoadingColour;
}

bool PollStartBanner(StartBannerState& state, const GenericSimSharedMemory* record)
{
    if (state.connected == 0 || record == nullptr) {
        ShowNotConnected(state);
        return false;
    }
    BannerFields fields;
    ReadBannerFields(record->control, fields);
    if (state.previousError == 0 && state.previousWarning == 0) {
        state.ramp += kBannerRampStep;
    }
    if (state.itemShown == 0) {
        SafeSprintf(state.itemText, sizeof(state.itemText), "%s%s", kItemPrefix, fields.itemText);
        state.itemShown = 1;
    }
    // Blanks do not make a message new; the same text again after another one does.
    if (!IsEqualIgnoringSpaces(fields.messageText, state.previousMessage)) {
        AppendMessage(state, fields.messageText);
        AppendMessage(state, "\n");
    }
    SafeCopy(state.previousMessage, fields.messageText, sizeof(state.previousMessage));

    state.percent = Limit(0, fields.percent, 100);
    state.barPosition = Limit(0, state.percent + Limit(0, plat::SaturateToInt(state.ramp), 100), 100);

    ApplyStateColours(state, fields);
    state.previousDone = fields.done;
    state.previousError = fields.error;
    state.previousWarning = fields.warning;

    if (fields.done != 0 && fields.error == 0 && fields.warning == 0) {
        if (state.finishedTicks <= kBannerFinishedTicks) {
            ++state.finishedTicks;
        }
        if (state.finishedTicks > kBannerFinishedTicks) {
            state.closeRequested = 1;
        }
    }
    return state.closeRequested != 0;
}
