// The condition checks of the Type II messages: which check runs on which step in which phase, the
// thresholds at their boundaries, and the cases where both sides share one definition table.
#include "MessagesKit.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

using Arrange = std::function<void(RoutePageInterface&, CMessages&)>;

// Searches every slot by id, not by text, because the text in a definition can be rewritten at run
// time, as the new cruise altitude message shows.
bool IsQueued(const CMessages& m, MessageDefinitionIndex index)
{
    const int32_t id = MessageDefinition(index).Id;
    for (int i = 0; i < CMessages::kQueueSize; ++i) {
        if (m.GetQueueEntry(i).Id == id) {
            return true;
        }
    }
    return false;
}

class MessageConditions : public MessagesKit {
protected:
    // The condition step of the frame on which the message was first queued within two cycles,
    // or -1.
    int32_t StepQueued(MessageDefinitionIndex index)
    {
        // Returning on the very frame that queued the message matters: one more DoMessages would
        // move the step on. A result of -1 means that two full cycles passed without it.
        for (int frame = 0; frame < 2 * CMessages::kConditionSteps; ++frame) {
            left.DoMessages();
            if (IsQueued(left, index)) {
                return left.GetConditionStep();
            }
        }
        return -1;
    }
    // Queued within one whole cycle.
    bool QueuedInOneCycle(MessageDefinitionIndex index)
    {
        // Looks at the queue only after the cycle has ended, so a message added and removed again
        // within the cycle counts as not queued.
        RunCycle(left);
        return IsQueued(left, index);
    }
    void Phase(uint32_t phase) { record->HostInputs.FlightPhase = phase; }
};

TEST_F(MessageConditions, EachCheckRunsOnItsStepInItsPhases)
{
    struct Case {
        const char* name;
        uint32_t phase;
        Arrange setup;
        MessageDefinitionIndex message;
        int32_t step;  // -1: never
    };
    // 100,000 lies well inside the distance window, which runs from 1000 to about 333,289, so the
    // phase alone decides these cases.
    const Arrange destination = [](RoutePageInterface& r, CMessages&) { r.RouteDistance = 100000.0; };
    const Arrange discontinuity = [](RoutePageInterface& r, CMessages&) {
        // The 10 s are below the 30 s limit, leaving the phase as the deciding input.
        r.NextIsDiscontinuity = 1;
        r.TimeToTo = 10.0;
    };
    const Arrange grossWeight = [](RoutePageInterface& r, CMessages&) {
        // The two weights differ by 10,000, beyond the 7000 that the check tolerates.
        r.GrossWeight = 70000.0;
        r.HostInputs.HostGrossWeight = 60000.0;
    };
    const Case cases[] = {
        {"destination in cruise", 4, destination, kMsgEnterDestData, 0},
        {"destination in climb", 3, destination, kMsgEnterDestData, -1},
        {"destination in descent", 5, destination, kMsgEnterDestData, -1},
        {"position", 1, [](RoutePageInterface& r, CMessages&) { r.HostInputs.GroundSpeed = 3.0f; }, kMsgPositionInvalid, 0},
        {"discontinuity in climb", 3, discontinuity, kMsgLatDiscont, 1},
        {"discontinuity in go-around", 7, discontinuity, kMsgLatDiscont, 1},
        {"discontinuity on take-off", 2, discontinuity, kMsgLatDiscont, -1},
        {"alignment", 1, [](RoutePageInterface& r, CMessages&) { r.HostInputs.Irs[1].Aligning = 1; }, kMsgAlignIrs, 1},
        {"hold speed", 1, [](RoutePageInterface&, CMessages& m) {
             // The position in the array selects the message: entry 1 asks for the hold speed
             // message, entry 0 for more drag in a later case.
             const uint8_t requests[5] = {0, 1, 0, 0, 0};
             m.SetSpeedRequests(requests);
         }, kMsgSetHoldSpeed, 2},
        {"gross weight in cruise", 4, grossWeight, kMsgCheckGw, 3},
        {"gross weight in preflight", 1, grossWeight, kMsgCheckGw, -1},
        {"gross weight when done", 8, grossWeight, kMsgCheckGw, -1},
        {"gross weight with predictions", 4, [&](RoutePageInterface& r, CMessages& m) {
             // Uses the same weight difference that queues the message in cruise, so what
             // suppresses it here is the completed predictions.
             grossWeight(r, m);
             r.PredictionsComplete = 1;
         }, kMsgCheckGw, -1},
        {"weights", 2, [](RoutePageInterface& r, CMessages&) {
             // Fuel flow is above the 1.5 that already enables the check. Block fuel is supplied,
             // so the zero-fuel weight is the missing value that triggers the message.
             r.HostInputs.TotalFuelFlow = 2.0f;
             r.BlockFuelKg = 20000.0;
         }, kMsgInitialiseWeights, 3},
        {"weights in preflight", 1, [](RoutePageInterface& r, CMessages&) { r.HostInputs.TotalFuelFlow = 2.0f; },
         kMsgInitialiseWeights, -1},
        {"cruise altitude", 4, [](RoutePageInterface& r, CMessages&) { r.CruiseAltitude = 10668.0; }, kMsgNewCruiseAltitude, 5},
        {"cruise altitude when done", 8, [](RoutePageInterface& r, CMessages&) { r.CruiseAltitude = 10668.0; },
         kMsgNewCruiseAltitude, -1},
        {"step deleted", 4, [](RoutePageInterface& r, CMessages&) { r.StepDeleted = 1; }, kMsgStepDeleted, 5},
        {"irs reset", 3, [](RoutePageInterface& r, CMessages&) {
             CityPairEntered(r) = 1;
             r.HostInputs.Irs[0].PositionValid = 1;
             r.HostInputs.Irs[1].PositionValid = 1;
         }, kMsgResetIrs, 6},
        {"page 12", 1, [](RoutePageInterface& r, CMessages&) { r.DisplayedPageId[0] = 12; }, kMsgSelectSystem, 6},
        {"more drag", 5, [](RoutePageInterface&, CMessages& m) {
             const uint8_t requests[5] = {1, 0, 0, 0, 0};
             m.SetSpeedRequests(requests);
         }, kMsgMoreDrag, 6},
        {"program pin", 1, [](RoutePageInterface&, CMessages& m) { m.SetProgramPinFlag(); }, kMsgProgramPin, 7},
        {"speed limit", 3, [](RoutePageInterface& r, CMessages&) {
             // The limit speed plus the margin of about 5.14 is 133.7, which the airspeed of 140
             // exceeds, and the aircraft is 2048 m below the limit altitude. Both conditions are
             // needed.
             r.ClimbSpeedLimitSpeed = 128.6;
             r.ClimbSpeedLimitAltitude = 3048.0;
             r.HostInputs.AircraftAltitude = 1000.0f;
             r.HostInputs.CalibratedAirspeed = 140.0f;
         }, kMsgSpeedLimit, 7},
        {"format error", 1, [](RoutePageInterface& r, CMessages&) { r.TypeOneRequests[0].TypeOneFormatError = 1; },
         kMsgFormatError, 1},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not per table row. Calling it here gives each
        // case a fresh start; otherwise messages and remembered values of the previous case would
        // decide the result. Phase and inputs are therefore written after it.
        SetUp();
        Phase(c.phase);
        c.setup(*record, left);
        EXPECT_EQ(StepQueued(c.message), c.step) << c.name;
    }
}

TEST_F(MessageConditions, EmptyChecksQueueNothingInAnyPhase)
{
    for (uint32_t phase = 0; phase <= 9; ++phase) {
        SetUp();
        Phase(phase);
        RunCycle(left);
        // The second cycle catches a check that would act on something remembered from the first.
        RunCycle(left);
        EXPECT_EQ(left.GetQueueCount(), 0) << phase;
    }
}

TEST_F(MessageConditions, ThresholdsAtTheirBoundaries)
{
    struct Case {
        const char* name;
        uint32_t phase;
        Arrange setup;
        MessageDefinitionIndex message;
        bool queued;
    };
    // The comparison is strict: 2.0 is still accepted as standing still and 2.01 is not.
    const auto groundSpeed = [](float v) {
        return Arrange([v](RoutePageInterface& r, CMessages&) { r.HostInputs.GroundSpeed = v; });
    };
    // The sign doesn't matter, as the cases go beyond 7000 in both directions. A difference of
    // exactly 7000 is still accepted.
    const auto grossWeight = [](double difference) {
        return Arrange([difference](RoutePageInterface& r, CMessages&) {
            r.HostInputs.HostGrossWeight = 60000.0;
            r.GrossWeight = 60000.0 + difference;
        });
    };
    // Both ends of the window belong to it: 1000 and 333288.744309 queue the message, 999 and
    // 333289 don't.
    const auto distance = [](double d) { return Arrange([d](RoutePageInterface& r, CMessages&) { r.RouteDistance = d; }); };
    // The aircraft has to be clearly below the limit altitude: 45.75 m is enough and 45.6 m is
    // not. The airspeed is tested separately, with the aircraft 500 m below.
    const auto climbLimit = [](float belowLimit, float cas) {
        return Arrange([belowLimit, cas](RoutePageInterface& r, CMessages&) {
            r.ClimbSpeedLimitSpeed = 128.0;
            r.ClimbSpeedLimitAltitude = 3000.0;
            r.HostInputs.AircraftAltitude = 3000.0f - belowLimit;
            r.HostInputs.CalibratedAirspeed = cas;
        });
    };
    // Exactly 30 s is already too far away; the message needs less.
    const auto timeToTo = [](double t) {
        return Arrange([t](RoutePageInterface& r, CMessages&) {
            r.NextIsDiscontinuity = 1;
            r.TimeToTo = t;
        });
    };
    // Either weight below 100 counts as missing, so each case keeps the other one valid. The fuel
    // flow sits exactly on its threshold of 1.5, which is enough to enable the check.
    const auto weights = [](double zfw, double block) {
        return Arrange([zfw, block](RoutePageInterface& r, CMessages&) {
            r.HostInputs.TotalFuelFlow = 1.5f;
            r.ZeroFuelWeightKg = zfw;
            r.BlockFuelKg = block;
        });
    };
    // Level 390 stands for 39,000 ft, and the check allows 10 ft more: 39,010 * 0.3048 = 11890.248
    // m is still accepted, 0.01 m higher is not. Without a maximum level the check stays quiet
    // even at 20,000 m.
    const auto maxLevel = [](double cruise) {
        return Arrange([cruise](RoutePageInterface& r, CMessages&) {
            r.RecMaxFl = 390;
            r.CruiseAltitude = cruise;
        });
    };
    // The sum, about 133.1445, is rounded to float because the airspeed input is a float; the
    // equal case then lands on the boundary. The 0.01 added in the next case is far larger than
    // the float spacing there, about 0.000015.
    const float limitSpeed = static_cast<float>(128.0 + 5.144456333854638);
    const Case cases[] = {
        {"ground speed 2.0", 1, groundSpeed(2.0f), kMsgPositionInvalid, false},
        {"ground speed 2.01", 1, groundSpeed(2.01f), kMsgPositionInvalid, true},
        {"weight difference 7000", 4, grossWeight(7000.0), kMsgCheckGw, false},
        {"weight difference 7000.01", 4, grossWeight(7000.01), kMsgCheckGw, true},
        {"weight difference -7000.01", 4, grossWeight(-7000.01), kMsgCheckGw, true},
        {"route distance 999", 4, distance(999.0), kMsgEnterDestData, false},
        {"route distance 1000", 4, distance(1000.0), kMsgEnterDestData, true},
        {"route distance 180 NM", 4, distance(333288.744309), kMsgEnterDestData, true},
        {"route distance 333289", 4, distance(333289.0), kMsgEnterDestData, false},
        {"45.75 m below the limit, fast", 3, climbLimit(45.75f, 150.0f), kMsgSpeedLimit, true},
        {"45.6 m below the limit, fast", 3, climbLimit(45.6f, 150.0f), kMsgSpeedLimit, false},
        {"at the limit speed + 10 kt", 3, climbLimit(500.0f, limitSpeed), kMsgSpeedLimit, false},
        {"above the limit speed + 10 kt", 3, climbLimit(500.0f, limitSpeed + 0.01f), kMsgSpeedLimit, true},
        {"descent limit outside climb", 4, climbLimit(500.0f, 150.0f), kMsgSpeedLimit, false},
        {"time to TO 29.9", 3, timeToTo(29.9), kMsgLatDiscont, true},
        {"time to TO 30", 3, timeToTo(30.0), kMsgLatDiscont, false},
        {"zero-fuel weight 99", 2, weights(99.0, 20000.0), kMsgInitialiseWeights, true},
        {"zero-fuel weight 100", 2, weights(100.0, 20000.0), kMsgInitialiseWeights, false},
        {"block fuel 99", 5, weights(40000.0, 99.0), kMsgInitialiseWeights, true},
        {"block fuel 100", 5, weights(40000.0, 100.0), kMsgInitialiseWeights, false},
        {"weights missing when done", 8, weights(0.0, 0.0), kMsgInitialiseWeights, false},
        {"cruise at the maximum level", 4, maxLevel(39010.0 * 0.3048), kMsgCruiseAboveMax, false},
        {"cruise above the maximum level", 4, maxLevel(39010.0 * 0.3048 + 0.01), kMsgCruiseAboveMax, true},
        {"no maximum level", 4, [](RoutePageInterface& r, CMessages&) { r.CruiseAltitude = 20000.0; }, kMsgCruiseAboveMax,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        Phase(c.phase);
        c.setup(*record, left);
        EXPECT_EQ(QueuedInOneCycle(c.message), c.queued) << c.name;
    }
}

TEST_F(MessageConditions, BothSidesShareTheDelayOfAPositionMessage)
{
    record->HostInputs.GroundSpeed = 3.0f;
    // Queuing on the left starts the delay in the shared definition. Each check on the right then
    // takes one from it, so nine checks stay silent and the tenth queues the message.
    RunCycle(left);
    ASSERT_TRUE(IsQueued(left, kMsgPositionInvalid));
    for (int check = 1; check <= 9; ++check) {
        RunCycle(right);
        EXPECT_FALSE(IsQueued(right, kMsgPositionInvalid)) << check;
    }
    RunCycle(right);
    EXPECT_TRUE(IsQueued(right, kMsgPositionInvalid));
    EXPECT_EQ(Scratchpad(1), "A/C POSITION INVALID");
}

TEST_F(MessageConditions, ClrInhibitsSomeMessagesForTheRunAndNotOthers)
{
    record->HostInputs.GroundSpeed = 3.0f;
    RunToStep(left, 0);
    ASSERT_EQ(QueueText(left, 0), "A/C POSITION INVALID");
    left.SendClrPressedNow();
    // Thirty cycles are well past the ten checks that a delay would last, so it is the inhibition
    // that keeps the message away.
    for (int cycle = 0; cycle < 30; ++cycle) {
        RunCycle(left);
        EXPECT_FALSE(IsQueued(left, kMsgPositionInvalid));
    }

    const uint8_t drag[5] = {1, 0, 0, 0, 0};
    left.SetSpeedRequests(drag);
    RunToStep(left, 6);
    ASSERT_TRUE(IsQueued(left, kMsgMoreDrag));
    left.SendClrPressedNow();
    EXPECT_FALSE(IsQueued(left, kMsgMoreDrag));
    // Stops one step short of the check for this message, so that the single DoMessages below runs
    // step 6. The message returns without a new SetSpeedRequests call, which shows that CLR
    // removes the message but not the request.
    RunToStep(left, 5);
    EXPECT_FALSE(IsQueued(left, kMsgMoreDrag));
    left.DoMessages();
    EXPECT_TRUE(IsQueued(left, kMsgMoreDrag)) << "back on the next step-6 check";
}

TEST_F(MessageConditions, CruiseAltitudeChangedOnTheGroundIsFormattedAndRememberedButNotQueued)
{
    // In phase 0 the check still runs: it writes the level into the shared text and stores the
    // altitude, and just the queuing is left out. That is why the unchanged altitude raises
    // nothing in cruise afterwards.
    Phase(0);
    record->CruiseAltitude = 10668.0;
    HeapSimRecord::SetText(record->CruiseFlField.Text, "FL350");
    RunCycle(left);
    EXPECT_STREQ(MessageDefinition(kMsgNewCruiseAltitude).Text, "NEW CRZ ALT FL350");
    EXPECT_EQ(left.GetQueueCount(), 0);
    Phase(4);
    RunCycle(left);
    EXPECT_EQ(left.GetQueueCount(), 0) << "the altitude was remembered";
    record->CruiseAltitude = 11278.0;
    // Filling the whole field leaves no terminating null. The text must still end at 25
    // characters: the 12 of "NEW CRZ ALT " and 13 nines.
    std::memset(record->CruiseFlField.Text, '9', sizeof(record->CruiseFlField.Text));
    RunCycle(left);
    ASSERT_TRUE(IsQueued(left, kMsgNewCruiseAltitude));
    EXPECT_EQ(std::string(MessageDefinition(kMsgNewCruiseAltitude).Text).size(), 25u);
}

TEST_F(MessageConditions, FullQueueLosesThePage12MessageUntilThePageIsEnteredAgain)
{
    // These five messages fill the queue, so the one for page 12 finds no slot.
    for (const MessageDefinitionIndex index : {kMsgFormatError, kMsgEntryOutOfRange, kMsgNotAllowed, kMsgSetHoldSpeed,
                                               kMsgSetManagedSpeed}) {
        left.AddMessage(MessageDefinition(index));
    }
    record->DisplayedPageId[0] = 12;
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgSelectSystem));
    // CLR frees a slot, but the change to page 12 was used up while the queue was full, and merely
    // staying on the page doesn't add the message again.
    left.SendClrPressedNow();
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgSelectSystem)) << "still on the page: no new rising edge";
    record->DisplayedPageId[0] = 3;
    // A cycle has to run off the page, or the check would never see the page change and the return
    // to 12 would be no new edge.
    RunCycle(left);
    record->DisplayedPageId[0] = 12;
    RunCycle(left);
    EXPECT_TRUE(IsQueued(left, kMsgSelectSystem));
    record->DisplayedPageId[0] = 3;
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgSelectSystem)) << "removed off the page";
}

TEST_F(MessageConditions, IrsResetOnlyAfterAClimbPhase)
{
    record->HostInputs.Irs[0].PositionValid = 1;
    record->HostInputs.Irs[1].PositionValid = 1;
    // The city pair is entered in cruise with no climb seen before, so valid positions on both
    // units are not enough.
    Phase(4);
    CityPairEntered(*record) = 1;
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgResetIrs));

    CityPairEntered(*record) = 0;
    Phase(3);
    // This cycle lets the check see the climb phase. It is remembered into cruise, where entering
    // the pair again now queues the message.
    RunCycle(left);
    Phase(4);
    CityPairEntered(*record) = 1;
    RunCycle(left);
    EXPECT_TRUE(IsQueued(left, kMsgResetIrs));
}

TEST_F(MessageConditions, StepDeletedIsQueuedAndItsFlagCleared)
{
    record->StepDeleted = 1;
    RunCycle(left);
    EXPECT_TRUE(IsQueued(left, kMsgStepDeleted));
    // The check writes back to the record: it consumes the flag, so one deletion is reported once.
    EXPECT_EQ(record->StepDeleted, 0);
}

TEST_F(MessageConditions, LateralDiscontinuityIsQueuedOnceUntilTheDiscontinuityGoes)
{
    Phase(4);
    record->NextIsDiscontinuity = 1;
    record->TimeToTo = 10.0;
    RunCycle(left);
    ASSERT_TRUE(IsQueued(left, kMsgLatDiscont));
    left.SendClrPressedNow();
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgLatDiscont)) << "once";
    // The delay still stands at its full 10, so the lasting discontinuity didn't even try to add
    // the message again.
    EXPECT_EQ(MessageDefinition(kMsgLatDiscont).DelayCount, 10);

    // The next discontinuity adds once more; the delay of 10 keeps it out of the queue.
    record->NextIsDiscontinuity = 0;
    // Without a cycle in between, the check would not notice that the discontinuity had gone and
    // would treat the next one as the same.
    RunCycle(left);
    record->NextIsDiscontinuity = 1;
    RunCycle(left);
    // The second cycle proves the single attempt: had both cycles added the message, the delay
    // would be 8 and not 9.
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgLatDiscont));
    EXPECT_EQ(MessageDefinition(kMsgLatDiscont).DelayCount, 9);
}

TEST_F(MessageConditions, SpeedLimitIsAddedAtCounterZeroAndHundredOnly)
{
    Phase(3);
    record->ClimbSpeedLimitSpeed = 128.0;
    record->ClimbSpeedLimitAltitude = 3000.0;
    record->HostInputs.AircraftAltitude = 1000.0f;
    record->HostInputs.CalibratedAirspeed = 150.0f;
    RunCycle(left);
    ASSERT_TRUE(IsQueued(left, kMsgSpeedLimit));
    EXPECT_EQ(MessageDefinition(kMsgSpeedLimit).DelayCount, 10);
    left.SendClrPressedNow();
    // If each check added the message, the delay of 10 would be spent at the tenth check and the
    // message would be back. Over 120 checks there is one attempt, at counter 100, which takes the
    // delay from 10 to 9.
    for (int check = 1; check <= 120; ++check) {
        RunCycle(left);
        EXPECT_FALSE(IsQueued(left, kMsgSpeedLimit)) << check;
    }
    EXPECT_EQ(MessageDefinition(kMsgSpeedLimit).DelayCount, 9) << "counter 100 took one from the delay";

    // 120 is below the limit speed itself, so the condition no longer holds and the message stays
    // out.
    record->HostInputs.CalibratedAirspeed = 120.0f;
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgSpeedLimit));
}

TEST_F(MessageConditions, WeightsMessageLeavesWhenTheWeightsAreEntered)
{
    Phase(2);
    record->HostInputs.TotalFuelFlow = 2.0f;
    RunCycle(left);
    ASSERT_TRUE(IsQueued(left, kMsgInitialiseWeights));
    // Both weights are entered while the fuel flow stays at 2.0, so the message leaves because of
    // the weights and not because the check was switched off.
    record->ZeroFuelWeightKg = 40000.0;
    record->BlockFuelKg = 20000.0;
    RunCycle(left);
    EXPECT_FALSE(IsQueued(left, kMsgInitialiseWeights));
}

} // namespace
