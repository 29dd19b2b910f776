#pragma once
// What the four stored data pages of the DATA index (WAYPOINT, NAVAID, RUNWAY, ROUTE) share: the
// ident typed on LSK 1L (and 1R on ROUTE) is stored by the base's generic key handling into a
// text field of the data record, a lookup copies what the navigation databases hold for it into
// the data record, and the display reads the data record. The pages are left through the page
// keys only: their Update returns the id it was given.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

struct NavAidRecord;

class StoredDataPage : public CMcduBasePage {
public:
    static constexpr int32_t kMaxResults = 4;

    StoredDataPage(const char* sourceIdent, const char* headerIdent, const int32_t (&types)[kLskCount]);

    // The result kind of a navigation record's type: NDB, ILS, VOR, RNW, FIX or "?".
    static const char* KindText(int32_t type);

protected:
    // Key 1 (and key 7 when right is set) at the page's text fields; every other key without a
    // field or target.
    void PointKeysAt(FmgsTextField* left, FmgsTextField* right);
    // InitLsk on the first cycle only.
    void InitialiseKeysOnce();
    // The ident field in green on data line 0 (the boxes while it is empty) and, once an ident is
    // entered, "LAT/LONG" on label line latLongRow. True when an ident is entered.
    bool ShowIdent(FmgsTextField& field, const char* boxes, int32_t latLongRow);
    // The position on data line row.
    void ShowLatLong(int32_t row, double latitude, double longitude);
    // "NOT IN DATA BASE" and the field no longer entered.
    void RefuseIdent(FmgsTextField& field);
    // The namesakes of the field's ident in the waypoint database into ids and results (name,
    // kind and position; with the frequency, elevation and range for a station); the number
    // found. An unknown name is refused and gives 0.
    int32_t LookUpNamesakes(FmgsTextField& field, int32_t (&ids)[kMaxResults],
                            StoredDataResult (&results)[kMaxResults], bool station);
    // The generic key handling in the first cycle of a press; true when a key was taken.
    bool TakeKey(int32_t key, int32_t pageId);
    // The cycle of RUNWAY, WAYPOINT and NAVAID: the keys once, title, labels, ShowData, the
    // lookup, the scratchpad and the key. True when a key was taken.
    bool RunCycle(int32_t key, const char* scratchpadText, int32_t pageId, const char* title,
                  const char (&labels)[kLskCount][kTextSize]);
    // Each cycle while the page's field is entered.
    virtual void LookUp() {}

    uint8_t keyReleased{1};
};
