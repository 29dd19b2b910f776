/*
 * Looks up values by section key and item name and converts them to the caller's type. The
 * LookForValue forms go through CopyValue or ConvertValue to FindValue, FindLine and FindSection,
 * which brings the index up to date before it searches. The line and value buffers and currentKey
 * belong to the object and are overwritten by later lookups, so values are copied out or converted
 * before the call returns. OpenFile has to succeed first; without an open file a lookup fails with
 * the missing-key text.
 */
#include "base/files/Ini_File_Reader.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "base/text/ValueConversion.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% IniFileReader QX3107:01 Ini_File_Reader.h $Revision: 1.3 $",
    "%Z% IniFileReader QX3107:02 Ini_File_Reader.cpp $Revision: 1.5 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

const char kLookForValue[] = "Ini_File_Reader::LookForValue\n";

// The key is used up to 1021 characters, so that "[" key "]" fits a 1023-character line.
constexpr size_t kMaxKeyLength = 1021;

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// Out-of-range values become infinity rather than an undefined narrowing.
float ValueToFloat(const char* text)
{
    const double result = ValueToDouble(text);
    // A result of 1e39 is above FLT_MAX (about 3.4e38) and becomes infinity. Infinity and NaN skip
    // this branch because a float can hold them.
    if (std::isfinite(result) && std::fabs(result) > FLT_MAX) {
        return result < 0.0 ? -HUGE_VALF : HUGE_VALF;
    }
    return static_cast<float>(result);
}

bool ValueToBool(const char* text)
{
    // By this rule "10" reads as true, while "yes" and "on" read as false.
    return strstr(text, "true") != nullptr || strstr(text, "TRUE") != nullptr || strstr(text, "True") != nullptr ||
           strchr(text, '1') != nullptr;
}
} // namespace

Ini_File_Reader::Ini_File_Reader()
{
    memset(value, 0, sizeof(value));
    memset(line, 0, sizeof(line));
}

Ini_File_Reader::~Ini_File_Reader() = default;

void Ini_File_Reader::RegisterRevision()
{
    g_revisions.Register();
}

bool Ini_File_Reader::OpenFile(const char* name)
{
    fileName = OrEmpty(name);
    if (fileName.empty()) {
        SetError("Ini_File_Reader::OpenFile", "Ini_File_Reader::OpenFile - File Name Given was NULL");
        return false;
    }
    file = std::make_unique<SettingsFileClass>(fileName, SettingsFileClass::kRead);
    // A fresh index forces a Build on the first lookup. With the old one kept, a new file of equal
    // size and times would pass as current and answer with the previous file's lines.
    index = CIniFileIndex();
    if (!file->IsOpen()) {
        SetErrorText(file->GetErrorText());
        return false;
    }
    return true;
}

bool Ini_File_Reader::OpenFile(const std::string& name)
{
    return OpenFile(name.c_str());
}

// The bracket position of the first section line of the key, -1 with the key error.
int32_t Ini_File_Reader::FindSection(const char* key)
{
    currentKey = OrEmpty(key);
    // A failed open leaves file set but not open, so both are tested. Either case ends in the
    // missing-key error below.
    if (file != nullptr && file->IsOpen()) {
        if (!index.IsCurrent(*file)) {
            index.Build(*file);
        }
        if (index.IsTooLarge()) {
            SetErrorText(kLookForValue + std::string("File is larger than ") +
                         std::to_string(CIniFileIndex::kMaxBytes) + " bytes or " +
                         std::to_string(CIniFileIndex::kMaxLines) + " lines\n" + "in file \n" + fileName);
            return -1;
        }
        // The 3 extra bytes hold the two brackets and the terminator: 1021 + 3 = 1024. A longer
        // key is searched by its first 1021 characters, while the error text shows it whole.
        char section[kMaxKeyLength + 3];
        SafeSprintf(section, sizeof(section), "[%.*s]", static_cast<int>(kMaxKeyLength), currentKey.c_str());
        const int32_t found = index.FindBracketLine(section);
        if (found >= 0) {
            return found;
        }
    }
    SetErrorText(kLookForValue + std::string("Did not find Key [") + currentKey + "]" + "\n" + "in file \n" +
                 fileName);
    return -1;
}

// Needs currentKey as FindSection stored it in the same lookup, and an item that is not null; the
// callers pass theirs through OrEmpty first.
void Ini_File_Reader::SetItemError(const char* item)
{
    SetErrorText(kLookForValue + std::string("Did not find Item <") + item + "> under Key [" + currentKey + "]" +
                 "\n" + "in file \n" + fileName);
}

// The first line under the key's section, up to the first line that holds "[", whose name before
// "=" is the item (or, for a word, whose whole text without blanks is the item), into the line
// buffer cut at its newline with tabs as blanks; false with the key or item error.
bool Ini_File_Reader::FindLine(const char* key, const char* item, bool word)
{
    const int32_t section = FindSection(key);
    if (section < 0) {
        return false;
    }
    // The index holds names without blanks and the item is compared as given, so the line "Main
    // Picture = x" is found by "MainPicture" and not by "Main Picture".
    const int32_t found = word ? index.FindWord(section, item) : index.FindItem(section, item);
    if (found < 0) {
        SetItemError(item);
        return false;
    }
    SafeCopy(line, index.Line(found), sizeof(line));
    CutAtNewLine(line);
    TabsToSpaces(line);
    return true;
}

// The value of the item under the key, in the value buffer; null when either is missing.
const char* Ini_File_Reader::FindValue(const char* key, const char* item, bool compact)
{
    item = OrEmpty(item);
    if (!FindLine(key, item, false)) {
        return nullptr;
    }
    // FindItem returns only lines that hold "=", so strchr cannot give null here. The first "="
    // splits the line: "Path = a=b" gives "a=b".
    SafeCopy(value, SkipLeadingSpaces(strchr(line, '=') + 1), sizeof(value));
    if (compact) {
        RemoveSpaces(value);
    }
    return value;
}

bool Ini_File_Reader::CopyValue(const char* key, const char* item, char* result, bool compact)
{
    const char* found = FindValue(key, item, compact);
    if (found == nullptr) {
        return false;
    }
    // Writes all kValueSize bytes of result, zero-filled after the text. The array forms in the
    // header assert that much room.
    SafeCopy(result, found, kValueSize);
    return true;
}

template <typename T, typename Conversion>
bool Ini_File_Reader::ConvertValue(const char* key, const char* item, T& result, Conversion convert)
{
    // The compact form drops inner blanks too, so "1 200" is converted as 1200.
    const char* found = FindValue(key, item, true);
    if (found == nullptr) {
        return false;
    }
    result = convert(found);
    return true;
}

bool Ini_File_Reader::LookForValue(const char* key, const char* item, int32_t& result)
{
    return ConvertValue(key, item, result, ValueToInt32);
}

bool Ini_File_Reader::LookForValue(const char* key, const char* item, unsigned long& result)
{
    return ConvertValue(key, item, result, [](const char* text) -> unsigned long {
        // The step through uint32_t matters where unsigned long has 64 bits: a direct cast would
        // extend the sign and turn -1 into 18446744073709551615.
        return static_cast<uint32_t>(ValueToInt32(text));
    });
}

bool Ini_File_Reader::LookForValue(const char* key, const char* item, uint16_t& result)
{
    return ConvertValue(key, item, result, [](const char* text) { return static_cast<uint16_t>(ValueToInt32(text)); });
}

bool Ini_File_Reader::LookForValue(const char* key, const char* item, float& result)
{
    return ConvertValue(key, item, result, ValueToFloat);
}

bool Ini_File_Reader::LookForValue(const char* key, const char* item, double& result)
{
    return ConvertValue(key, item, result, ValueToDouble);
}

bool Ini_File_Reader::LookForValue(const char* key, const char* item, bool& result)
{
    return ConvertValue(key, item, result, ValueToBool);
}

bool Ini_File_Reader::LookForItem(const char* key, const char* item)
{
    // The stored words have no blanks, so an item that contains one is not found.
    return FindLine(key, OrEmpty(item), true);
}
