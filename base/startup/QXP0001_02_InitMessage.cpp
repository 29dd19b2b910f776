#include "base/startup/QXP0001_02_InitMessage.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-00001-02 QX-P-0001-02-7013:02 QXP0001_02_InitMessage.cpp $Revision: 1.4 $ ",
    "%Z% QX-P-0001-02 QX-P-0001-02-7013:02:02 InitMessage.h $Revision: 1.3 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}
} // namespace

QXP0001_02_InitMessage::QXP0001_02_InitMessage(GenericSimSharedMemory* record, int32_t slotNumber)
    : slot(slotNumber), sharedRecord(record), valid(slotNumber >= kFirstSlot && slotNumber <= kLastSlot ? 1 : 0)
{
    RegisterRevision();
}

QXP0001_02_InitMessage::~QXP0001_02_InitMessage() = default;

void QXP0001_02_InitMessage::RegisterRevision()
{
    g_revisions.Register();
}

void QXP0001_02_InitMessage::Post(const char* place, const char* text)
{
    PostWithFlag(place, text, 1);
}

void QXP0001_02_InitMessage::PostWithFlag(const char* place, const char* text, uint32_t flag)
{
    if (valid == 0 || sharedRecord == nullptr) {
        return;
    }
    InitMessageRecord& message = sharedRecord->environment.InitMessages[slot];
    ++message.MessageCounter;
    SafeCopy(message.Place, OrEmpty(place), sizeof(message.Place));
    SafeCopy(message.Text, OrEmpty(text), sizeof(message.Text));
    message.NewMessageFlag = flag;
}

void QXP0001_02_InitMessage::PostStatus(const char* a, const char* b, const char* c)
{
    if (valid == 0 || sharedRecord == nullptr) {
        return;
    }
    InitShortText& line = sharedRecord->control.InitShortTexts[slot];
    SafeCopy(line.Text1, OrEmpty(a), sizeof(line.Text1));
    SafeCopy(line.Text2, OrEmpty(b), sizeof(line.Text2));
    SafeCopy(line.Text3, OrEmpty(c), sizeof(line.Text3));
}
