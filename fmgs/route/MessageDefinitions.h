#pragma once
// The 25 Type II message definitions of the MCDU scratchpad, one process-wide table shared by both
// MCDU sides: CLR inhibits and delay counts set on one side hold for the other. The queue of a
// CMessages keeps entries of the same layout, each pointing back at the definition it came from.
#include <cstdint>

struct MessageEntry {
    uint8_t Inhibit;          // while set the message is not queued
    uint8_t InhibitAfterClr;  // copied into Inhibit when the message is removed with CLR
    int16_t Delay;            // adds needed before the message can be queued again
    int16_t DelayCount;       // counts down at each add
    char Text[26];
    uint32_t Colour;          // scratchpad colour code
    int32_t Id;               // -1 marks a free queue entry
    MessageEntry* Definition;
};

// Definition indices.
enum MessageDefinitionIndex : int32_t {
    kMsgPositionInvalid = 0,
    kMsgAlignIrs,
    kMsgCabinRate,
    kMsgCheckGw,
    kMsgCheckTakeOff,
    kMsgProgramPin,
    kMsgSelectSystem,
    kMsgNewCruiseAltitude,
    kMsgCruiseAboveMax,
    kMsgEnterDestData,
    kMsgSpeedLimit,
    kMsgLatDiscont,
    kMsgInitialiseWeights,
    kMsgNoIntersection,
    kMsgStepDeleted,
    kMsgResetIrs,
    kMsgFormatError,
    kMsgEntryOutOfRange,
    kMsgNotAllowed,
    kMsgPageMessage,
    kMsgMoreDrag,
    kMsgSetHoldSpeed,
    kMsgSetManagedSpeed,
    kMsgSetGreenDotSpeed,
    kMsgTimeToExit,
    kMessageDefinitionCount
};

// The writable table (kMessageDefinitionCount entries).
MessageEntry* MessageDefinitions();
MessageEntry& MessageDefinition(MessageDefinitionIndex index);
// Puts the table back to its start contents (every inhibit clear, every delay count 0, the texts of
// the run-time definitions restored); tests call it between cases.
void ResetMessageDefinitions();
