#pragma once
// The record's named fields for the command-line tools: look-up by name or NAME[i], and the writer
// of one numeric value from its text, shared by recordprobe and fccstep. Each answers null on
// success or the reason it refused.
#include "base/record/RecordFields.h"

#include <span>

// A whole number from text (decimal, or hex with 0x) in lo to hi; the whole text must be used.
bool ParseWholeNumber(const char* text, long long lo, long long hi, long long& value);
// A number from text, "nan" and "inf" included; the whole text must be used.
bool ParseFloating(const char* text, double& value);

const RecordField* FindRecordField(std::span<const RecordField> fields, const char* name);
// NAME[i]: element i of a numeric array field; field is named name.
const char* ResolveRecordElement(std::span<const RecordField> fields, const char* name, RecordField& field);
// Writes one value of the kind at at: a number in the kind's range.
const char* WriteRecordNumber(uint8_t* at, RecordFieldKind kind, const char* text);
