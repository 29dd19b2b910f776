#pragma once
// Message queues on heap records: the shared record, one flight plan's data record and the two
// MCDU sides' queues, with the process-wide table and flag put back before each case.
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CMessages.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MessagesKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
        ClearFmgsRecord(*record);
        ASSERT_TRUE(left.InitialiseMcduManager(shared.Get(), record.get(), 0)) << left.GetErrorText();
        ASSERT_TRUE(right.InitialiseMcduManager(shared.Get(), record.get(), 1)) << right.GetErrorText();
    }
    void TearDown() override
    {
        ResetMessageDefinitions();
        CMessages::ResetType1Showing();
    }

    std::string Scratchpad(int side) const
    {
        const FmgsMessageRecord& line = record->MessageRecord[side];
        return std::string(line.Text, strnlen(line.Text, sizeof(line.Text)));
    }
    uint32_t ScratchpadColour(int side) const { return record->MessageRecord[side].Colour; }

    std::string QueueText(const CMessages& m, int index) const
    {
        const MessageEntry& e = m.GetQueueEntry(index);
        return std::string(e.Text, strnlen(e.Text, sizeof(e.Text)));
    }

    // Frames of one side until its condition step has run the given step (the cycle starts at 1).
    void RunToStep(CMessages& m, int32_t step)
    {
        do {
            m.DoMessages();
        } while (m.GetConditionStep() != step);
    }
    // One whole cycle of nine frames.
    void RunCycle(CMessages& m)
    {
        for (int i = 0; i < CMessages::kConditionSteps; ++i) {
            m.DoMessages();
        }
    }

    HeapSimRecord shared;
    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    CMessages left;
    CMessages right;
};
