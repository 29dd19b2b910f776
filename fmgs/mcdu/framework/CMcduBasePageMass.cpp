// The MCDU page base's weight, CG and fuel entries. Entries are in the shown unit (tonnes, or
// thousands of pounds when the units option is not kilograms) and come out in tonnes; CG values
// are percent as entered. Limits come from the entry limit table of the aircraft type.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"

#include <cstring>

namespace {

constexpr const char* kNumberHelp = "Expected NN.N as entry";
constexpr const char* kZfwAbove = "%7.2f Beyond Max Weight range of %f";
constexpr const char* kZfwBelow = "%7.2f Below min Weight range of %f";

} // namespace

bool CMcduBasePage::OptUnitsKg() const
{
    return sharedRecord == nullptr || sharedRecord->environment.OptUnitsKg != 0;
}

double CMcduBasePage::ConvertWeightUnit(double weight) const
{
    return OptUnitsKg() ? weight : weight / kPoundsPerKilogram;
}

double CMcduBasePage::ToDisplayWeight(double tonnes) const
{
    return OptUnitsKg() ? tonnes : tonnes * kPoundsPerKilogram;
}

bool CMcduBasePage::CheckWeightRange(double min, double weight, double max)
{
    if (weight > max) {
        FormatHelpText("%f Beyond Max value of %f", ToDisplayWeight(weight), ToDisplayWeight(max));
        SetColourMessage("OUT OF RANGE", 0);
        return false;
    }
    if (weight < min) {
        FormatHelpText("%f below Min value of %f", ToDisplayWeight(weight), ToDisplayWeight(min));
        SetColourMessage("OUT OF RANGE", 0);
        return false;
    }
    return true;
}

bool CMcduBasePage::CheckLimit(double value, double min, double max, const char* aboveFormat,
                               const char* belowFormat, bool weight)
{
    const double shown = weight ? ToDisplayWeight(value) : value;
    if (value > max) {
        FormatHelpText(aboveFormat, shown, weight ? ToDisplayWeight(max) : max);
        SetColourMessage("OUT OF RANGE", 0);
        return false;
    }
    if (value < min) {
        FormatHelpText(belowFormat, shown, weight ? ToDisplayWeight(min) : min);
        SetColourMessage("OUT OF RANGE", 0);
        return false;
    }
    return true;
}

bool CMcduBasePage::ParseWeight(const char* text, double* tonnes, double min, double max, const char* aboveFormat,
                                const char* belowFormat)
{
    const EntryText t(text);
    if (t.Length() == 0 || tonnes == nullptr) {
        return false;
    }
    if (!IsDecimalText(t.Get())) {
        SetHelpText(kNumberHelp);
        SetColourMessage("FORMAT ERROR", 0);
        return false;
    }
    const double value = ConvertWeightUnit(ToDouble(t.Get()));
    if (!CheckLimit(value, min, max, aboveFormat, belowFormat, true)) {
        return false;
    }
    *tonnes = value;
    return true;
}

bool CMcduBasePage::ParseCg(const char* text, double* cg, const char* aboveFormat, const char* belowFormat)
{
    const EntryText t(text);
    if (t.Length() == 0 || cg == nullptr) {
        return false;
    }
    if (!IsDecimalText(t.Get())) {
        SetHelpText(kNumberHelp);
        SetColourMessage("FORMAT ERROR", 0);
        return false;
    }
    const double value = ToDouble(t.Get());
    if (!CheckLimit(value, EntryLimits().MinCg, EntryLimits().MaxCg, aboveFormat, belowFormat, false)) {
        return false;
    }
    *cg = value;
    return true;
}

bool CMcduBasePage::GetZeroFuelWeight(const char* text, double* tonnes)
{
    return ParseWeight(text, tonnes, EntryLimits().MinZfw, EntryLimits().MaxZfw, kZfwAbove, kZfwBelow);
}

bool CMcduBasePage::GetCg(const char* text, double* cg)
{
    return ParseCg(text, cg, "%7.2f Beyond Max Cg range of %f", "%7.2f Below Min Cg range of %f");
}

const char* CMcduBasePage::SecondFieldText(bool second, const char* text)
{
    if (text == nullptr || text[0] == '\0' || !second) {
        return text;
    }
    if (text[0] != '/') {
        SetHelpText("Expected /NN.N as entry");
        SetColourMessage("FORMAT ERROR", 0);
        return nullptr;
    }
    return text + 1;
}

bool CMcduBasePage::GetZfw(bool second, const char* text, double* tonnes)
{
    const EntryText t(text);
    const char* const rest = SecondFieldText(second, t.Get());
    return rest != nullptr && GetZeroFuelWeight(rest, tonnes);
}

bool CMcduBasePage::GetZfwCg(bool second, const char* text, double* cg)
{
    const EntryText t(text);
    const char* const rest = SecondFieldText(second, t.Get());
    return rest != nullptr && GetCg(rest, cg);
}

bool CMcduBasePage::GetWeightAndCg(const char* cgText, const char* weightText, double* cg, double* tonnes)
{
    if (cg == nullptr || tonnes == nullptr) {
        return false;
    }
    if (!IsDecimalText(cgText) || !IsDecimalText(weightText)) {
        SetHelpText(kNumberHelp);
        SetColourMessage("FORMAT ERROR", 0);
        return false;
    }
    double cgValue = 0.0;
    double weight = 0.0;
    if (!ParseCg(cgText, &cgValue, "%7.2f Beyond Max Cg range of %6.2f", "%7.2f below min cg range of %6.2f") ||
        !ParseWeight(weightText, &weight, EntryLimits().MinZfw, EntryLimits().MaxZfw,
                     "%7.2f Beyond Max Weight range of %7.2f", "%7.2f Below Min Weight range of %7.2f")) {
        return false;
    }
    *cg = cgValue;
    *tonnes = weight;
    return true;
}

bool CMcduBasePage::GetZfwAndCg(const char* text, double* cg, double* tonnes)
{
    char before[kTextSize + 1];
    char after[kTextSize + 1];
    if (!GetSlashPart(before, text, sizeof(before), true) || !GetSlashPart(after, text, sizeof(after), false)) {
        return false;
    }
    return GetWeightAndCg(after, before, cg, tonnes);
}

bool CMcduBasePage::GetCgAndZfw(const char* text, double* cg, double* tonnes)
{
    char before[kTextSize + 1];
    char after[kTextSize + 1];
    if (!GetSlashPart(before, text, sizeof(before), true) || !GetSlashPart(after, text, sizeof(after), false)) {
        return false;
    }
    return GetWeightAndCg(before, after, cg, tonnes);
}

bool CMcduBasePage::GetGrossWeightAndCg(const char* text, double* cg, double* tonnes)
{
    char before[kTextSize + 1];
    char after[kTextSize + 1];
    if (!GetSlashPart(before, text, sizeof(before), true) || !GetSlashPart(after + 1, text, sizeof(after) - 1, false)) {
        return false;
    }
    if (!GetGrossWeight(before, tonnes)) {
        return false;
    }
    after[0] = '/';
    return GetSlashCg(after, cg);
}

bool CMcduBasePage::GetGrossWeight(const char* text, double* tonnes)
{
    const EntryText t(text);
    if (t[0] == '/') {
        SetHelpText("Expected NNN.N as entry");
        SetColourMessage("FORMAT ERROR", 0);
        return false;
    }
    return ParseWeight(t.Get(), tonnes, EntryLimits().MinGrossWeight, EntryLimits().MaxGrossWeight, kZfwAbove,
                       kZfwBelow);
}

bool CMcduBasePage::GetSlashCg(const char* text, double* cg)
{
    const EntryText t(text);
    if (t.Length() == 0) {
        return false;
    }
    if (t[0] != '/') {
        SetHelpText("Expected /NNN.N as entry");
        SetColourMessage("FORMAT ERROR", 0);
        return false;
    }
    return ParseCg(t.Get() + 1, cg, "%7.2f Beyond Max Cg range of %7.2f", "%7.3f below min cg range of %7.2f");
}

bool CMcduBasePage::GetTaxiFuel(const char* text, double* tonnes)
{
    return ParseWeight(text, tonnes, EntryLimits().MinTaxi, EntryLimits().MaxTaxi,
                       "%7.2f Beyond Max Taxi value of %7.2f", "%7.2f Below Min Taxi value of %7.2f");
}

bool CMcduBasePage::GetBlockFuel(const char* text, double* tonnes)
{
    return ParseWeight(text, tonnes, EntryLimits().MinFuel, EntryLimits().MaxFuel,
                       "%7.2f Beyond Max Fuel Load of %7.2f", "%7.2f Below Min Fuel Load of %7.2f");
}

bool CMcduBasePage::GetRouteReserve(const char* text, double* value)
{
    const EntryText t(text);
    if (t.Length() == 0 || value == nullptr) {
        return false;
    }
    if (t[0] == '/') {
        const double percent = ToDouble(t.Get() + 1);
        if (!CheckRange(0.0, percent, 15.0)) {
            return false;
        }
        *value = percent;
        return true;
    }
    const double tonnes = ConvertWeightUnit(ToDouble(t.Get()));
    if (!CheckWeightRange(EntryLimits().MinRouteReserve, tonnes, EntryLimits().MaxRouteReserve)) {
        return false;
    }
    *value = tonnes;
    return true;
}
