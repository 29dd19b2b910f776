// The scratchpad message queues under any record contents: the fuzzer's bytes fill the flight
// plan's data record (host image, flags, texts without terminators, page ids, NaN values), then
// drive a sequence of Type I messages of both forms, CLR presses and frames on the left, right and
// centre queues. Nothing may be written outside a side's own blocks (and the step-deleted flag the
// checks clear), and every queue and scratchpad text stays terminated within its array.
#include "FuzzFolder.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CMessages.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Range {
    size_t from;
    size_t size;
};

bool InAny(size_t at, const std::vector<Range>& ranges)
{
    for (const Range& r : ranges) {
        if (at >= r.from && at < r.from + r.size) {
            return true;
        }
    }
    return false;
}

template <typename T>
Range RangeOf(const RoutePageInterface& record, const T& field)
{
    return Range{static_cast<size_t>(reinterpret_cast<const uint8_t*>(&field) - reinterpret_cast<const uint8_t*>(&record)),
                 sizeof(T)};
}

bool Terminated(const char* text, size_t size)
{
    return std::memchr(text, '\0', size) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto shared = std::make_unique<GenericSimSharedMemory>();
    static auto record = std::make_unique<RoutePageInterface>();
    static std::vector<uint8_t> before(sizeof(RoutePageInterface));

    constexpr size_t kOps = 48;
    const size_t ops = size < kOps ? size : kOps;
    ClearFmgsRecord(*record);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(record.get());
    for (size_t i = ops; i < size && i - ops < sizeof(RoutePageInterface); ++i) {
        bytes[i - ops] = data[i];
    }
    record->HelpTextBuffer = nullptr;
    record->DebugFile = nullptr;

    ResetMessageDefinitions();
    CMessages::ResetType1Showing();
    CMessages sides[3];
    for (int32_t side = 0; side < 3; ++side) {
        FuzzFolder::Require(sides[side].InitialiseMcduManager(shared.get(), record.get(), side));
    }
    std::memcpy(before.data(), record.get(), before.size());
    const std::vector<Range> allowed = {
        RangeOf(*record, record->MessageRecord), RangeOf(*record, record->TypeOneRequests),
        RangeOf(*record, record->StepDeleted)};

    char text[40];
    for (size_t i = 0; i < ops; ++i) {
        const uint8_t op = data[i];
        CMessages& m = sides[(op >> 6) % 3];
        switch (op & 7) {
        case 0:
        case 1:
            m.DoMessages();
            break;
        case 2:
            m.SendClrPressedNow();
            break;
        case 3:
        case 4: {
            // A text of the fuzzer's bytes, without a terminator inside the copied span.
            const size_t from = (i * 7) % (size ? size : 1);
            for (size_t k = 0; k < sizeof(text); ++k) {
                text[k] = size ? static_cast<char>(data[(from + k) % size] | 1) : 'A';
            }
            text[sizeof(text) - 1] = '\0';
            if ((op & 7) == 3) {
                m.SetMessage(text);
            } else {
                m.SetMessage(text, op >> 3);
            }
            break;
        }
        case 5:
            m.SetMessage((op & 8) ? "FORMAT ERROR" : "TIME TO EXIT", op >> 4);
            break;
        case 6: {
            const uint8_t requests[CMessages::kSpeedRequests] = {static_cast<uint8_t>(op & 8), static_cast<uint8_t>(op & 16), 0,
                                                                 0, 0};
            m.SetSpeedRequests(requests);
            break;
        }
        default:
            m.ReSetMessage();
            break;
        }
    }

    const uint8_t* after = reinterpret_cast<const uint8_t*>(record.get());
    for (size_t at = 0; at < before.size(); ++at) {
        FuzzFolder::Require(after[at] == before[at] || InAny(at, allowed));
    }
    for (const FmgsMessageRecord& line : record->MessageRecord) {
        const size_t at = RangeOf(*record, line.Text).from;
        if (std::memcmp(line.Text, before.data() + at, sizeof(line.Text)) != 0) {
            FuzzFolder::Require(Terminated(line.Text, sizeof(line.Text)));
        }
    }
    for (const CMessages& m : sides) {
        FuzzFolder::Require(m.GetQueueCount() >= 0 && m.GetQueueCount() <= CMessages::kQueueSize);
        for (int32_t e = 0; e < CMessages::kQueueSize; ++e) {
            FuzzFolder::Require(Terminated(m.GetQueueEntry(e).Text, sizeof(MessageEntry::Text)));
        }
    }
    for (int i = 0; i < kMessageDefinitionCount; ++i) {
        FuzzFolder::Require(Terminated(MessageDefinitions()[i].Text, sizeof(MessageEntry::Text)));
    }
    return 0;
}
