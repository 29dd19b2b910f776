/*
 * Pins the byte layout of the shared memory record, so that a member added, resized or moved ahead
 * of these inputs fails here.
 */
#include "base/record/FmgsHostInputs.h"

#include "base/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(FmgsHostInputsTest, TheCockpitBlockHoldsTheInputBlockAtItsRecordOffset)
{
    EXPECT_EQ(offsetof(GenericSimSharedMemory, cockpit.FmgsIn), FmgsHostInputs::kFirstByte);
    EXPECT_EQ(offsetof(GenericSimSharedMemory, cockpit.FmgsIn.RadioSideHidden[1]), 73624u);
    EXPECT_EQ(sizeof(GenericSimSharedMemory), 132464u);
}

} // namespace
