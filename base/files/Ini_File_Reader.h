#pragma once
// Values of files made of section lines and item lines:
//
//   [FILES] any other words
//     Main Picture =  C:\Cockpit\Main Panel.bmp
//
// A section line is any line that holds "[" key "]" (case-sensitive; the first one wins). Under
// it, an item line is a line with "=": its name is the text before the first "=" with every blank
// and tab removed, compared case-sensitively. The search for the item ends after the first line
// that holds "[", once that line has itself been examined as an item line. There is no comment
// syntax. Each lookup starts from the top of the file, so lookups come in any order: the file is
// read once into an index and read again when its size or times have changed since (a file above
// the index's bounds fails every lookup with its own error text).
#include "base/text/QX_ErrorReport.h"
#include "base/files/CIniFileIndex.h"
#include "base/files/SettingsFileClass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class Ini_File_Reader : public QX_ErrorReport {
public:
    static constexpr int32_t kValueSize = 1024;

    Ini_File_Reader();
    ~Ini_File_Reader();
    Ini_File_Reader(const Ini_File_Reader&) = delete;
    Ini_File_Reader& operator=(const Ini_File_Reader&) = delete;

    // Opens the file for reading; false with the open error (or the empty-name error).
    bool OpenFile(const char* fileName);
    bool OpenFile(const std::string& fileName);

    // True when the last lookup found the file beyond the index's bounds.
    bool IsTooLarge() const { return index.IsTooLarge(); }

    // Each answers true when the item was found and writes its result only then; otherwise the
    // error text names the missing key or item and the file.
    //
    // Text: the value with its inner and trailing blanks (tabs as blanks), leading blanks skipped.
    template <size_t N>
    bool LookForValue(const char* key, const char* item, char (&result)[N])
    {
        static_assert(N >= kValueSize, "a value fills up to 1024 bytes");
        return CopyValue(key, item, result, false);
    }
    // Compact text: every blank removed. The flag has no effect; it selects this form.
    template <size_t N>
    bool LookForValue(const char* key, const char* item, char (&result)[N], bool compact)
    {
        static_assert(N >= kValueSize, "a value fills up to 1024 bytes");
        static_cast<void>(compact);
        return CopyValue(key, item, result, true);
    }
    // Decimal conversion of the leading sign and digits of the compact value, 0 when there are
    // none; values beyond the 32-bit range saturate.
    bool LookForValue(const char* key, const char* item, int32_t& result);
    // As the i32 form, taken as 32 bits: "-1" gives 4294967295.
    bool LookForValue(const char* key, const char* item, unsigned long& result);
    // As the i32 form, kept in 16 bits: 70000 gives 4464.
    bool LookForValue(const char* key, const char* item, uint16_t& result);
    bool LookForValue(const char* key, const char* item, float& result);
    bool LookForValue(const char* key, const char* item, double& result);
    // True when the compact value holds "true", "TRUE" or "True", or a "1" anywhere.
    bool LookForValue(const char* key, const char* item, bool& result);

    // True when a line under the section, without its blanks and newline, is exactly the item.
    bool LookForItem(const char* key, const char* item);

    static void RegisterRevision();

private:
    int32_t FindSection(const char* key);
    bool FindLine(const char* key, const char* item, bool word);
    const char* FindValue(const char* key, const char* item, bool compact);
    bool CopyValue(const char* key, const char* item, char* result, bool compact);
    template <typename T, typename Conversion>
    bool ConvertValue(const char* key, const char* item, T& result, Conversion convert);
    void SetItemError(const char* item);

    std::string fileName;
    char value[kValueSize];
    char line[kValueSize];
    std::string currentKey;
    std::unique_ptr<SettingsFileClass> file;
    CIniFileIndex index;
};
