#pragma once
// The built-in table of ILS approaches whose localiser is not aligned with the runway, each with
// its own frequency, course, glide slope and localiser position. The RADIO NAV page looks an
// entered ILS up here; ids above 99 999 name these approaches.
#include <cstdint>

struct OffsetIlsPoint {
    double Longitude; // degrees
    double Latitude;  // degrees
    double Altitude;  // metres
};

// The approach data handed out by GetApproach.
struct OffsetIlsApproachData {
    char AirportIdentifier[5];
    char RunwayDesignator[4];
    char IlsIdentifier[5];
    double Spare;
    double Frequency;       // MHz
    double Course;          // degrees
    double GlideSlope;      // degrees
    double LocaliserLatitude;
    double LocaliserLongitude;
    double Elevation;       // metres
};

struct OffsetIlsApproach {
    int32_t Id;        // 100001 .. 100004
    int32_t StateWord; // 0
    OffsetIlsApproachData Data;
    OffsetIlsPoint PointA;
    OffsetIlsPoint PointB;
    OffsetIlsPoint PointC;
};

struct OffsetIlsNames {
    char AirportIdentifier[5];
    char RunwayDesignator[4];
    char IlsIdentifier[5];
};

class OffsetIls {
public:
    static constexpr int32_t kEntryCount = 4;
    static constexpr int32_t kRefusedState = 2;

    OffsetIls();
    ~OffsetIls() = default;

    static void RegisterRevision();

    // The first entry whose ILS identifier (blanks ignored) matches and whose localiser lies less
    // than 100 km from the position; its id, or -1.
    int32_t FindByIdent(double latitude, double longitude, const char* ilsIdentifier) const;
    // The same with the frequency within 0.001 MHz.
    int32_t FindByFrequency(double latitude, double longitude, double megahertz) const;
    int32_t FindByNames(const OffsetIlsNames& names) const;
    // Metres from the position to the localiser of entry 0..3; 1 000 000 for another entry number.
    double DistanceTo(int32_t entry, double latitude, double longitude) const;
    bool SelectApproach(int32_t id);
    bool GetApproach(int32_t id, OffsetIlsApproachData* data);
    void GetCurrentEntry(OffsetIlsApproach* copy) const;
    int32_t GetSelectionState() const { return selectionState; }

private:
    void FillTable();
    template <typename Test>
    int32_t FindNear(double latitude, double longitude, Test test) const;

    OffsetIlsApproach current;
    OffsetIlsApproach entries[kEntryCount];
    int32_t selectionState;
};
