#pragma once
// The flight-plan line formatter of the F-PLN and DIR TO pages: one flight-plan slot per row of
// its side's MCDU screen, the waypoint ident on the data line with its predictions beside it (time
// and speed/altitude, or fuel and wind), and the leg that leaves it (course or track, distance,
// leg label) on the label line below. The F-PLN pages draw all six rows (ShowLines); the DIR TO
// page draws a range of rows and blanks the rows above it (ShowLinesRange). Each draw also keeps
// the side's displayed slot in the route manager and the data record's FplnFirstSlot.
//
// Not a page of the page dispatch: a page holds one by value. It always draws with the active
// plan's colours. A side other than 0 and 1 draws nothing.
#include "fmgs/mcdu/fplan/FlightPlanLine.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

// What the formatter keeps of its page.
struct ShowFlightPlanInit {
    int32_t Side;
    RoutePageInterface* DataRecord;
    CRouteManager* RouteManager;
    GenericSimSharedMemory* SharedRecord;
};

class CShowFlightPlan : public CMcduBasePage {
public:
    static constexpr int32_t kRows = 6;
    static constexpr uint8_t kTimeMode = 0;   // TIME and SPD/ALT columns
    static constexpr uint8_t kEfobMode = 1;   // EFOB and WIND columns

    CShowFlightPlan() = default;

    // False, with the error under "CMcduBasePage::Initialise", for a null shared record, data
    // record or route manager.
    bool Initialise(const ShowFlightPlanInit& init);
    void SetLabelsEnabled(uint8_t enabled) { labelsEnabled = enabled; }
    uint8_t GetLabelsEnabled() const { return labelsEnabled; }

    void ShowLines(const int32_t (&rowSlots)[kRows], uint8_t efobWindMode);
    // Rows first to last; rows above first are blanked. A range outside 0..5 or with first above
    // last draws only the column header.
    void ShowLinesRange(const int32_t (&rowSlots)[kRows], uint8_t efobWindMode, int32_t first, int32_t last);

private:
    bool CanDraw() const;
    void StartDraw(const int32_t (&rowSlots)[kRows], uint8_t efobWindMode);
    void SetDisplaySlot(int32_t slot);
    bool ReadSlot(int32_t slot, waypoint& point);
    void SetUpLine(int32_t row, const waypoint& point);
    void TakeReferences(const waypoint& point);
    bool IsPageShown(int32_t pageId) const;
    void OpeningRow(int32_t row);
    void RangeRow(int32_t row);

    // The lines.
    void ShowByKind(const waypoint& point);
    void ShowToLine(const waypoint& point);
    void ShowWaypointLine(const waypoint& point, bool toLine);
    void ShowFromLine(int32_t row, const waypoint& point);
    void ShowAlternateLine(const waypoint& point);
    void ShowMissedApproachLine(const waypoint& point);
    void ShowMissedApproachHold(const waypoint& point);
    void ShowMissedApproachFix(const waypoint& point);
    void ShowMarker(const char* text);
    uint8_t ComputeLineColour(const waypoint& point);
    uint8_t FieldColour(const waypoint& point) const;

    // The fields.
    void ShowIdent(const waypoint& point, const char* suffix, uint8_t colour);
    void ShowTimeField(const waypoint& point);
    void ShowRtaTime(const waypoint& point, CWayPoint& found);
    void ShowSpeedField(const waypoint& point);
    void ShowAltitudeField(const waypoint& point);
    void ShowWindField(const waypoint& point);
    void ShowCourseField(const waypoint& point);
    void ShowDistanceField(const waypoint& point, uint8_t colour);
    void ShowLeavingLegLabel(const waypoint& point, int32_t labelRow);
    void ShowLegLabel(const waypoint& point, int32_t labelRow, uint8_t colour);

    int32_t rowSlotsShown[kRows]{};
    FlightPlanLine line{};
    double previousAltitude{};  // m
    double previousSpeed{};     // CAS m/s, or a Mach number below 1
    uint8_t efobWindModeShown{kTimeMode};
    uint8_t labelsEnabled{1};
    uint8_t lineColour{};
};
