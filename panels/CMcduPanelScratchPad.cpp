// The scratch pad of the MCDU panel, the screen copy and the message take-over with its
// acknowledge.
#include "panels/CMcduPanel.h"

#include <cstring>

namespace {
constexpr int32_t kAckTurns = 5;
constexpr int32_t kKeyRecordPadLength = kMcduTextSize - 1; // 24 characters reach the key record

// Whether the bounded text is "CLR" once its blanks are left out.
bool IsClearText(const char* text, size_t length)
{
    static const char kClear[] = "CLR";
    size_t matched = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == ' ') {
            continue;
        }
        if (matched == 3 || text[i] != kClear[matched]) {
            return false;
        }
        ++matched;
    }
    return matched == 3;
}
} // namespace

// The computer's text leaves the scratch pad, the pilot's entry under it comes back, and the
// computer counts the text as cleared (as CLR on a message), so that its queue shows the next.
void CMcduPanel::DismissComputerText()
{
    log.Log("----------------------- %d Message dismissed %s", turnCounter, scratchPad);
    RestoreEntry();
    SendClearPressed();
}

bool CMcduPanel::ShowsMessage() const
{
    return computerTextShown && !IsClearText(scratchPad, strlen(scratchPad));
}

void CMcduPanel::RestoreEntry()
{
    memcpy(scratchPad, entryUnderText, sizeof(scratchPad));
    entryUnderText[0] = '\0';
    scratchPadHasText = scratchPad[0] != '\0';
    computerTextShown = false;
    messageShown = false;
    if (keyRecord != nullptr) {
        CopyScratchPadToKeys();
    }
}

void CMcduPanel::CopyScratchPadToKeys()
{
    const size_t length = strnlen(scratchPad, kKeyRecordPadLength);
    memcpy(keyRecord->ScratchPad, scratchPad, length);
    keyRecord->ScratchPad[length] = '\0';
}

void CMcduPanel::AddScratchPadCharacter(char c)
{
    if (!typingArmed) {
        return;
    }
    const size_t length = strlen(scratchPad);
    if (length < static_cast<size_t>(kScratchPadLength)) {
        scratchPad[length] = c;
        scratchPad[length + 1] = '\0';
    }
    CopyScratchPadToKeys();
}

void CMcduPanel::RemoveScratchPadCharacrter()
{
    charRemoved = false;
    const size_t length = strlen(scratchPad);
    if (length == 0) {
        return;
    }
    scratchPad[length - 1] = '\0';
    charRemoved = true;
    log.Log("----------------------- %d RemoveScratchPadCharacrter -->Spad is now %s", turnCounter, scratchPad);
}

void CMcduPanel::ClearScratchPad()
{
    scratchPad[0] = '\0';
    entryUnderText[0] = '\0';
    scratchPadHasText = false;
    computerTextShown = false;
}

void CMcduPanel::CopyScreen()
{
    if (locked || screenBlock == nullptr) {
        return;
    }
    ProcessLargeLines(false);
    ProcessSmallLines(false);
}

void CMcduPanel::ProcessLargeLines(bool draw)
{
    if (!draw) {
        memcpy(reinterpret_cast<uint8_t*>(&screenCopy) + kMcduCopyPart1Offset,
               reinterpret_cast<const uint8_t*>(screenBlock) + kMcduCopyPart1Offset, kMcduCopyPart1Size);
    } else if (!hideLargeRows) {
        DrawLargeLines();
        if (!hideTitle) {
            DrawTitle();
        }
    }
}

void CMcduPanel::ProcessSmallLines(bool draw)
{
    if (!draw) {
        memcpy(reinterpret_cast<uint8_t*>(&screenCopy) + kMcduCopyPart2Offset,
               reinterpret_cast<const uint8_t*>(screenBlock) + kMcduCopyPart2Offset, kMcduCopyPart2Size);
        TakeScratchPadMessage();
    } else if (!hideSmallRows) {
        DrawSmallLines();
        if (!skipTakeOver) {
            TakeScratchPadMessage();
        }
    }
}

void CMcduPanel::TakeScratchPadMessage()
{
    char* field = screenCopy.Message;
    // A bounded local copy: the field need not be terminated, and both steps read it.
    char message[kMcduTextSize + 1];
    const size_t length = strnlen(field, kMcduTextSize);
    memcpy(message, field, length);
    message[length] = '\0';
    if (length == 0) {
        return;
    }
    const uint32_t colour = screenCopy.MessageColour;
    // Emptied in the copy too, so the next drawing does not take it again.
    field[0] = '\0';
    scratchPadHasText = true;
    messageColour = colour;
    if (message[0] == '@') {
        // Takes the computer's text away: the pilot's entry under it comes back.
        if (ShowsComputerText()) {
            RestoreEntry();
        }
        messageShown = false;
    } else {
        // A text that follows another keeps the entry the first one covered.
        if (!ShowsComputerText()) {
            memcpy(entryUnderText, scratchPad, sizeof(entryUnderText));
        }
        computerTextShown = true;
        messageShown = !IsClearText(message, length);
        memcpy(scratchPad, message, length + 1);
    }
    AcknowledgeMessage();
}

void CMcduPanel::AcknowledgeMessage()
{
    if (!locked && screenBlock != nullptr) {
        screenBlock->Message[0] = '\0';
    }
    UpdateMessageAck(true);
}

void CMcduPanel::UpdateMessageAck(bool newMessage)
{
    if (keyRecord == nullptr) {
        return;
    }
    if (newMessage && !locked) {
        keyRecord->MessageAck = 1;
        ackCount = kAckTurns;
    }
    --ackCount;
    if (ackCount < 0) {
        keyRecord->MessageAck = 0;
        ackCount = -1;
    }
}

void CMcduPanel::RecoverScratchPad()
{
    log.Log("----------------------- %d Clear Miss Write %s Cntr = %d", turnCounter, scratchPad, clrHoldCounter);
    messageShown = false;
    clrWasPressed = true;
    SwitchLightsOff();
}
