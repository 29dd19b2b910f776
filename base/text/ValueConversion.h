#pragma once
// Number conversions of ini values, independent of the C locale (a Qt program sets it from the
// environment, and ini files always write a decimal point). Both read from the start of the text
// and stop at the first character that does not belong to the number, as the C library's atoi
// and atof do, but they skip no leading blanks.
#include <cstdint>
#include <string>

// Leading sign and digits; 0 when there are none. Beyond the 32-bit range the result saturates.
int32_t ValueToInt32(const char* text);

// A decimal floating number at the start of the text: 0 when there is none, infinity when it is
// too large, 0 when too small.
double ValueToDouble(const char* text);

// What is wrong with the number text for a field of low to high (the range of the type it is read
// into, or the value's own): "what TEXT outside low to high" (or "what TEXT is not a finite number"
// for the whole range of a double), text cut to 40 characters; empty when ValueToDouble of it lies
// within them (so a value that is not finite never does).
std::string ValueRangeFault(const char* what, const char* text, double low, double high);
