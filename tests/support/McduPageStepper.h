#pragma once
// Steps one MCDU page object of one side as the page manager's dispatch does around it: a page
// being entered (the side's displayed page id differs) starts without scrolling, the previous
// page id is the one displayed before, the displayed id becomes the page's, then the page's Update
// runs with key, scratchpad and id. A key reaches the page only on the first cycle of its press,
// as the key latch of the manager passes it on, so a test writes "press R6, release" as two steps.
// Test support for the page tests; the page manager has its own dispatcher and tests. A step
// empties the side's screen lines first through the page's own ClearScreen, as the dispatcher
// does at the start of every cycle, so that a check sees what the real cycle leaves.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

template <typename Page>
class McduPageStepper {
public:
    McduPageStepper(Page& page, RoutePageInterface& record, int32_t side, uint32_t id)
        : Stepped(page), Record(record), Side(side), Id(id)
    {
    }

    // The id the next steps run the page under (26 or 78 for the two F-PLN pages, for instance).
    void SetId(uint32_t id) { Id = id; }
    uint32_t GetId() const { return Id; }
    // As if the side had shown another page on the last cycle.
    void ComeFrom(uint32_t id) { Record.DisplayedPageId[Side] = static_cast<int32_t>(id); }

    // One cycle with the key held (0: none); the page's next page id.
    uint32_t Step(uint32_t key = 0, const char* scratchpad = "")
    {
        const uint32_t delivered = key != 0 && Held == 0 ? key : 0;
        Held = key != 0 ? 1 : 0;
        Stepped.ClearScreen();
        if (static_cast<uint32_t>(Record.DisplayedPageId[Side]) != Id) {
            Stepped.ResetScroll();
        }
        CMcduBasePage::SetPreviousPageId(Record.DisplayedPageId[Side]);
        Record.DisplayedPageId[Side] = static_cast<int32_t>(Id);
        return static_cast<uint32_t>(Stepped.Update(delivered, scratchpad, Id));
    }
    // A press with the scratchpad and its release with an empty one: the result of the pressed cycle.
    uint32_t Press(uint32_t key, const char* scratchpad = "")
    {
        const uint32_t next = Step(key, scratchpad);
        Step(0, "");
        return next;
    }
    void Idle(int32_t cycles = 1, const char* scratchpad = "")
    {
        for (int32_t i = 0; i < cycles; ++i) {
            Step(0, scratchpad);
        }
    }

private:
    Page& Stepped;
    RoutePageInterface& Record;
    int32_t Side;
    uint32_t Id;
    uint8_t Held{};
};
