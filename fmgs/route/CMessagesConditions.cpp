// The condition checks of the Type II messages: one step of the nine-step cycle per frame, then the
// entry-error flags and the page message on every frame.
#include "fmgs/route/CMessages.h"

#include "base/text/TextFunctions.h"
#include "fmgs/records/FmgsRecords.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kMovingGroundSpeed = 2.0;                // m/s
constexpr double kGrossWeightDifference = 7000.0;         // kg
constexpr double kMinWeight = 100.0;                      // kg
constexpr double kFuelFlowing = 1.0;
constexpr double kDestinationDataFrom = 1000.0;           // m
constexpr double kDestinationDataTo = 333288.744309;      // m, 180 NM
constexpr double kSpeedLimitMargin = 5.144456333854638;   // m/s, 10 kt
constexpr double kSpeedLimitBelow = 45.72;                // m, 150 ft
constexpr double kLatDiscontinuityTime = 30.0;            // s
constexpr int32_t kSpeedLimitRepeat = 100;
constexpr int32_t kIrsPage = 2;
constexpr int32_t kSelectSystemPage = 12;
constexpr int32_t kAlignPage = 46;

// The member pointer picks which status byte to test, so one loop serves both the position and the
// alignment check.
bool AnyIrs(const FmgsHostInputs& in, uint8_t FmgsIrsRecord::*byte)
{
    for (const FmgsIrsRecord& irs : in.Irs) {
        if (irs.*byte != 0) {
            return true;
        }
    }
    return false;
}
} // namespace

// Meant to be called on each visit of a check, not just on a change: repeated true calls are what
// run down the delay in AddMessage. As a step comes round once in nine frames, a Delay of 3 takes
// three visits, about 18 frames after the first.
void CMessages::AddOrRemove(bool condition, MessageDefinitionIndex index)
{
    if (condition) {
        AddMessage(MessageDefinition(index));
    } else {
        RemoveMessage(MessageDefinition(index));
    }
}

// Gives -1 for the centre side, which matches none of the page numbers tested here.
int32_t CMessages::CurrentPage() const
{
    return HasSideBlocks() ? Record->DisplayedPageId[Side] : -1;
}

// Spreads the checks over nine frames. Record is used without a test, so DoMessages must have
// confirmed initialisation first.
void CMessages::CheckConditions()
{
    // Advances before the switch, so the first frame after initialisation runs step 1 and step 0
    // comes on the ninth. From 8 the sum 9 exceeds 8 and wraps to 0; step 8 itself has no check.
    ConditionStep = ConditionStep + 1 > kConditionSteps - 1 ? 0 : ConditionStep + 1;
    const uint32_t phase = Record->HostInputs.FlightPhase;
    if (phase == FmgsPhase::Climb) {
        ++ClimbCounter;
    }
    const bool destinationChecked = phase == FmgsPhase::Cruise;
    // The ranges depend on the numeric order of the FmgsPhase values. A check held back by its
    // phase neither raises nor removes its message, so one already queued stays.
    const bool discontinuityChecked = phase >= FmgsPhase::Climb && phase <= FmgsPhase::GoAround;
    const bool emptyChecksRun = phase >= FmgsPhase::Descent && phase <= FmgsPhase::GoAround;

    switch (ConditionStep) {
    case 0:
        if (destinationChecked) {
            CheckDestinationData();
        }
        CheckPosition();
        break;
    case 1:
        if (discontinuityChecked) {
            CheckLateralDiscontinuity();
        }
        CheckAlignment();
        break;
    case 2:
        if (emptyChecksRun) {
            CheckCabinRate();
        }
        CheckHoldSpeed();
        break;
    case 3:
        CheckGrossWeight();
        CheckWeights();
        break;
    case 4:
        if (emptyChecksRun) {
            CheckTakeOffData();
        }
        break;
    case 5:
        CheckCruiseAltitude();
        CheckStepDeleted();
        break;
    case 6:
        CheckIrsReset();
        CheckPage12();
        CheckMoreDrag();
        break;
    case 7:
        CheckProgramPin();
        CheckSpeedLimit();
        break;
    default:
        break;
    }
    // These two run on every frame, so an answer to a key press does not wait for its turn in the
    // cycle.
    CheckEntryErrors();
    CheckPageMessage();
}

// One IRS with a valid position is enough to remove the message, and so is a ground speed of 2 m/s
// or less.
void CMessages::CheckPosition()
{
    const FmgsHostInputs& in = Record->HostInputs;
    AddOrRemove(in.GroundSpeed > kMovingGroundSpeed && !AnyIrs(in, &FmgsIrsRecord::PositionValid), kMsgPositionInvalid);
}

// The message is held back, and removed if queued, while this side displays page 2 or 46.
void CMessages::CheckAlignment()
{
    const int32_t page = CurrentPage();
    AddOrRemove(AnyIrs(Record->HostInputs, &FmgsIrsRecord::Aligning) && page != kIrsPage && page != kAlignPage,
                kMsgAlignIrs);
}

// The cabin-rate and take-off-data conditions are not defined by this system.
void CMessages::CheckCabinRate() {}

void CMessages::CheckTakeOffData() {}

// Compares the record's gross weight with the host's. 60,000 kg against 68,000 kg differs by 8,000
// and raises the message; against 66,000 kg it is removed. In the skipped phases, or once
// predictions are complete, the queue is left as it is.
void CMessages::CheckGrossWeight()
{
    const uint32_t phase = Record->HostInputs.FlightPhase;
    if (phase == FmgsPhase::Preflight || phase == FmgsPhase::Done || Record->PredictionsComplete != 0) {
        return;
    }
    const double difference = std::fabs(Record->GrossWeight - Record->HostInputs.HostGrossWeight);
    AddOrRemove(difference > kGrossWeightDifference, kMsgCheckGw);
}

void CMessages::CheckProgramPin()
{
    AddOrRemove(ProgramPinFlag != 0, kMsgProgramPin);
}

// Raises the message once on arrival at the page, so a CLR is not undone while the page stays up,
// and removes it after leaving.
void CMessages::CheckPage12()
{
    const bool onPage = CurrentPage() == kSelectSystemPage;
    Page12Latch.SetState(onPage);
    if (Page12Latch.IsRisingEdge()) {
        MessageEntry& definition = MessageDefinition(kMsgSelectSystem);
        // The edge gives only one call, so the countdown is bypassed: -1 drops to -2, which
        // AddMessage treats as expired.
        definition.DelayCount = -1;
        AddMessage(definition);
    }
    if (!onPage) {
        RemoveMessage(MessageDefinition(kMsgSelectSystem));
    }
}

// Works on a change of value only; the exact comparison is against a stored copy of the same
// field.
void CMessages::CheckCruiseAltitude()
{
    const double cruise = Record->CruiseAltitude;
    if (cruise == RememberedCruiseAltitude) {
        return;
    }
    const uint32_t phase = Record->HostInputs.FlightPhase;
    const bool queued = phase != FmgsPhase::Unknown && phase != FmgsPhase::Done;
    // One byte longer than the field and zero-filled, so the copied level ends in a terminator
    // even when the field is full.
    char level[sizeof(Record->CruiseFlField.Text) + 1]{};
    std::memcpy(level, CruiseFlText(*Record), sizeof(Record->CruiseFlField.Text));
    MessageEntry& newAltitude = MessageDefinition(kMsgNewCruiseAltitude);
    // Rewrites the definition's text; an entry already in the queue holds its own copy and keeps
    // the old level.
    SafeSprintf(newAltitude.Text, sizeof(newAltitude.Text), "NEW CRZ ALT %s", level);
    if (queued) {
        AddMessage(newAltitude);
    }
    const int32_t maxLevel = Record->RecMaxFl;
    // The level is in hundreds of feet and cruise in metres, with 10 ft of tolerance. For level
    // 350 the limit is 35,010 ft or 10,671.048 m: 10,668 m (35,000 ft) passes and 10,972.8 m
    // (36,000 ft) raises the message. A level of 0 switches the test off.
    if (maxLevel != 0 && cruise > (maxLevel * 100.0 + 10.0) * 0.3048 && queued) {
        AddMessage(MessageDefinition(kMsgCruiseAboveMax));
    }
    // Stored even in phases where nothing was queued, so the same altitude is not announced later.
    RememberedCruiseAltitude = cruise;
}

// Both ends of the distance band count as inside. At 200,000 m without destination data the
// message is raised; at 500,000 m, or once data is entered, it is removed.
void CMessages::CheckDestinationData()
{
    const double distance = Record->RouteDistance;
    AddOrRemove(distance >= kDestinationDataFrom && distance <= kDestinationDataTo &&
                    Record->ApproachDestinationDataEntered == 0,
                kMsgEnterDestData);
}

// Phases other than climb use the descent limits.
void CMessages::CheckSpeedLimit()
{
    const FmgsHostInputs& in = Record->HostInputs;
    const bool climb = in.FlightPhase == FmgsPhase::Climb;
    const double limitSpeed = climb ? Record->ClimbSpeedLimitSpeed : Record->DescentSpeedLimitSpeed;
    const double limitAltitude = climb ? Record->ClimbSpeedLimitAltitude : Record->DescentSpeedLimitAltitude;
    // Acts only from 150 ft below the limit altitude downwards: for 3,048 m that is 3,002.28 m.
    // Higher up, both the queue and the counter stay as they are.
    if (!(in.AircraftAltitude <= limitAltitude - kSpeedLimitBelow)) {
        return;
    }
    MessageEntry& definition = MessageDefinition(kMsgSpeedLimit);
    if (in.CalibratedAirspeed <= limitSpeed + kSpeedLimitMargin) {
        RemoveMessage(definition);
        SpeedLimitCounter = 0;
        return;
    }
    // Raised on the first visit with excess speed and once more 100 visits later, about 900
    // frames, in case it was cleared meanwhile. Slowing down resets the counter and allows a new
    // first warning.
    if (SpeedLimitCounter == 0 || SpeedLimitCounter == kSpeedLimitRepeat) {
        AddMessage(definition);
    }
    // Stops at the top, since overflow of a signed integer is undefined.
    if (SpeedLimitCounter < INT32_MAX) {
        ++SpeedLimitCounter;
    }
}

// The flag allows one attempt per discontinuity, so a message taken away by CLR does not come back
// until the discontinuity has gone and another follows.
void CMessages::CheckLateralDiscontinuity()
{
    MessageEntry& definition = MessageDefinition(kMsgLatDiscont);
    if (Record->NextIsDiscontinuity == 0) {
        RemoveMessage(definition);
        LatDiscontinuityFlag = 0;
        return;
    }
    if (LatDiscontinuityFlag == 0 && Record->TimeToTo < kLatDiscontinuityTime) {
        AddMessage(definition);
        LatDiscontinuityFlag = 1;
    }
}

// The latch is fed on every visit, before the weights are looked at, so it follows the fuel flow
// even when no message is due. The message is added only on the rising edge, but removed on any
// visit where the weights are present or the phase is out of range.
void CMessages::CheckWeights()
{
    FuelFlowLatch.SetState(Record->HostInputs.TotalFuelFlow > kFuelFlowing);
    const bool rising = FuelFlowLatch.IsRisingEdge();
    const uint32_t phase = Record->HostInputs.FlightPhase;
    const bool missing = phase >= FmgsPhase::TakeOff && phase <= FmgsPhase::GoAround &&
                         (Record->ZeroFuelWeightKg < kMinWeight || Record->BlockFuelKg < kMinWeight);
    MessageEntry& definition = MessageDefinition(kMsgInitialiseWeights);
    if (missing) {
        if (rising) {
            AddMessage(definition);
        }
    } else if (IsQueued(definition)) {
        RemoveMessage(definition);
    }
}

void CMessages::CheckStepDeleted()
{
    if (Record->StepDeleted != 0) {
        AddMessage(MessageDefinition(kMsgStepDeleted));
        // Consumes the request, so one deleted step leads to one AddMessage call.
        Record->StepDeleted = 0;
    }
}

void CMessages::CheckIrsReset()
{
    CityPairLatch.SetState(CityPairEntered(*Record) != 0);
    if (!CityPairLatch.IsRisingEdge()) {
        return;
    }
    const FmgsHostInputs& in = Record->HostInputs;
    // Needs both of the first two units valid and at least one climb frame counted since the last
    // Reset.
    if (in.Irs[0].PositionValid != 0 && in.Irs[1].PositionValid != 0 && ClimbCounter > 0) {
        AddMessage(MessageDefinition(kMsgResetIrs));
    }
}

// Asks again on each visit while the request byte is set. Nothing here removes the message when
// the byte drops; it leaves the queue through CLR.
void CMessages::CheckMoreDrag()
{
    if (SpeedRequests[0] != 0) {
        AddMessage(MessageDefinition(kMsgMoreDrag));
    }
}

void CMessages::CheckHoldSpeed()
{
    if (SpeedRequests[1] != 0) {
        AddMessage(MessageDefinition(kMsgSetHoldSpeed));
    }
}

void CMessages::CheckEntryErrors()
{
    if (!HasSideBlocks()) {
        return;
    }
    TypeOneRequestBlock& flags = Record->TypeOneRequests[Side];
    struct Flag {
        uint8_t* flag;
        MessageDefinitionIndex index;
    };
    // Order matters when several flags are set: each goes in at the head, so the last one listed
    // ends up in front.
    const Flag kFlags[] = {{&flags.TypeOneFormatError, kMsgFormatError},
                           {&flags.TypeOneOutOfRange, kMsgEntryOutOfRange},
                           {&flags.TypeOneNotAllowed, kMsgNotAllowed}};
    for (const Flag& f : kFlags) {
        if (*f.flag != 0) {
            // An entry's error answers the key just pressed: shown at once, ahead of those waiting.
            AddMessage(MessageDefinition(f.index), true);
            *f.flag = 0;
        }
    }
}

// Runs after the entry errors, so a page text queued in the same frame stands ahead of them.
void CMessages::CheckPageMessage()
{
    if (!HasSideBlocks()) {
        return;
    }
    TypeOneRequestBlock& flags = Record->TypeOneRequests[Side];
    if (flags.TypeOnePending == 0) {
        return;
    }
    MessageEntry& definition = MessageDefinition(kMsgPageMessage);
    // Zeroed first, so no tail of a longer earlier text remains behind a shorter one.
    std::memset(definition.Text, 0, sizeof(definition.Text));
    std::memcpy(definition.Text, flags.TypeOnePendingText, sizeof(flags.TypeOnePendingText));
    AddMessage(definition, true);
    flags.TypeOnePending = 0;
}

// Called from SetMessage, whose HasSideBlocks test makes the Side index valid; there is none here.
// The message joins the end of the queue, unlike the entry errors.
void CMessages::CheckTimeToExit()
{
    TypeOneRequestBlock& flags = Record->TypeOneRequests[Side];
    if (flags.TypeOneTimeToExit != 0) {
        AddMessage(MessageDefinition(kMsgTimeToExit));
        flags.TypeOneTimeToExit = 0;
    }
}
