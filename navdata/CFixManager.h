#pragma once
// The fix (named waypoint) database of the whole process: up to 290 000 fixes read once from the
// fix data file in file order (north to south), with latitude bands that let the navigation
// display scan only the part of the table near its window. Every CFixManager object sees the
// same table.
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

struct FixRecord {
    char Identifier[16]; // at most 9 characters
    double Latitude;     // degrees, north positive
    double Longitude;    // degrees, east positive
};

// What a fix line gave: a fix, a line counted as rejected, or a line passed over uncounted.
enum class FixLineResult { Accepted, Rejected, Ignored };

class CFixManager : public QX_ErrorReport {
public:
    static constexpr int32_t kCapacity = 290000;
    static constexpr int32_t kMaxFound = 10;
    static constexpr int32_t kMaxNameLength = 10;
    static constexpr int32_t kLineSize = 256;

    CFixManager();
    ~CFixManager();
    CFixManager(const CFixManager&) = delete;
    CFixManager& operator=(const CFixManager&) = delete;

    static void RegisterRevision();

    bool ReadFixDataBase(const char* path);
    bool ReadFixFile(const char* path);
    // The blank-separated variant of the fix file; lines named after a position (51N20) are left out.
    bool ReadFixFileBlank(const char* path);
    static bool IsLatLongName(const char* text);
    // One line of each variant (changed in place); the record is filled when accepted.
    static FixLineResult ParseFixLine(char* line, FixRecord* record);
    static FixLineResult ParseFixLineBlank(char* line, FixRecord* record);
    int32_t ReadHeaderComments(const char* path, char* buffer, int32_t maximumLines, int32_t lineLength);

    int32_t GetNumberOfFixes() const;
    int32_t GetCapacity() const { return kCapacity; }
    int32_t GetNumberOfRejectedLines() const { return rejectedCount; }
    // Fix lines left out because the table was full.
    static int32_t GetNumberOfDroppedLines();
    static bool IsTableFull();
    static bool IsLoaded();

    bool GetFix(int32_t index, FixRecord* copy) const;
    // Box {maximum latitude, minimum latitude, minimum longitude, maximum longitude}, degrees.
    bool IsFixInArea(const double box[4], int32_t index, FixRecord* copy) const;
    // The display scans from GetBandStart(northern latitude) while the index is below
    // GetBandEnd(southern latitude).
    int32_t GetBandStart(double latitude) const;
    int32_t GetBandEnd(double latitude) const;
    static void SetLatitudeBands();

    // Substring search; the first ten matches are noted, the last one becomes the current index.
    bool SearchFix(const char* text);
    bool GetFixByName(const char* text, FixRecord* copy);
    int32_t FindFixIndex(const char* text);
    int32_t GetFoundCount() const { return foundCount; }
    int32_t GetFoundIndex(int32_t n) const { return n >= 0 && n < kMaxFound ? found[n] : -1; }
    // Exact search: out[0..n-1] get the matching indices in table order, -1 in unused places.
    bool FindFixes(const char* name, int32_t out[], int32_t n) const;

    void CopyTable(void* destination, int64_t byteCount) const;
    static void ClearTable();

private:
    using LineParser = FixLineResult (*)(char*, FixRecord*);
    bool ReadWith(const char* path, LineParser parser);

    int32_t rejectedCount;
    int32_t currentIndex;
    int32_t found[kMaxFound];
    int32_t foundCount;
};
