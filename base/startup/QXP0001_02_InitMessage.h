#pragma once
// The start-up message writer of one numbered slot (1 to 40) of the shared record: a place, a
// text, a message counter and a new-message flag in InitMessages, and a line of three short texts
// in InitShortTexts. Slot 0 exists in both arrays and is never written; an object built for a slot
// outside 1 to 40, or over a null record, writes nothing.
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

class QXP0001_02_InitMessage : public QX_ErrorReport {
public:
    static constexpr int32_t kFirstSlot = 1;
    static constexpr int32_t kLastSlot = 40;

    QXP0001_02_InitMessage(GenericSimSharedMemory* record, int32_t slot);
    ~QXP0001_02_InitMessage();

    // Counter + 1, place (99 characters) and text (511), new-message flag 1.
    void Post(const char* place, const char* text);
    // As Post, with the new-message flag given.
    void PostWithFlag(const char* place, const char* text, uint32_t flag);
    // The slot's short texts: 27, 23 and 23 characters.
    void PostStatus(const char* a, const char* b, const char* c);

    bool IsValid() const { return valid != 0; }

    static void RegisterRevision();

private:
    int32_t slot;
    GenericSimSharedMemory* sharedRecord;
    uint8_t valid;
};
