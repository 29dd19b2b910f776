#pragma once
// The host's engine values as the round gauges may draw them. A reading the gauge cannot show
// (no number, an infinity, a negative speed or pressure ratio, or more than its readout holds)
// makes the gauge not available: its " XX " form, no needle. A thrust command, trend, limit or
// transient target that is no drawable number is left out, as its "none" value is.
#include "base/record/DisplayBlocks.h"
#include "ecam/items/EngineGaugeRecords.h"

// An N1 in percent (0 to 199.9: the readout's three digits and a tenth, the first at most 1) or
// an EPR (0 to 9.999: one whole digit and three decimals, "X.XXX") a readout can show.
bool IsDrawableN1(double n1);
bool IsDrawableEpr(double epr);
// A fuel on board in the six digits of its readout.
bool IsDrawableFuelOnBoard(double fuel);
// A thrust limit, in N1 or EPR, as its box can show it.
inline bool IsDrawableThrustLimit(double value, bool n1) { return n1 ? IsDrawableN1(value) : IsDrawableEpr(value); }

// N1 in percent, 0 to 199.9: the readout's three digits and a tenth, the first at most 1.
N1Record DrawableN1(const N1Record& given);
// EPR, 0 to 9.999: the readout's one whole digit and three decimals ("X.XXX").
EprRecord DrawableEpr(const EprRecord& given);

// The block with each N2, N3, EGT, fuel flow and fuel on board its readout cannot show marked not
// available (status 1).
EwdDataBlock DrawableReadings(const EwdDataBlock& given);
