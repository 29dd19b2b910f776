// The DUPLICATE NAMES page: the candidate list in distance order, its scrolling, the screen and
// the line-select keys.
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"

#include "base/numerics/GreatCircle.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "navdata/CWayPointManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kShownRows = 6;
constexpr int32_t kChoiceRows = 5;
constexpr int32_t kReturnKey = 6;

} // namespace

CChooseNavAidPage::CChooseNavAidPage()
    : CMcduBasePage("%Z% McduPages QX5230:01 ChooseNavAidPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5230:02 ChooseNavAidPage.h $Revision: 1.1 $")
{
}

void CChooseNavAidPage::SetReferencePosition(double latitude, double longitude)
{
    referenceLatitude = latitude;
    referenceLongitude = longitude;
    referenceValid = latitude > -90.0 ? 1 : 0;
    listBuilt = 0;
}

void CChooseNavAidPage::BuildList(const CWayPointManager* navAids, const int32_t (&candidates)[kCandidates])
{
    for (int32_t i = 0; i < kCandidates; ++i) {
        // Navaid 0 is a real record: an empty entry holds the id -1.
        entries[i] = CandidateEntry{-1, -1, {}, 0.0};
        entries[i].Record.Latitude = kNoLatitude;
        sortedEntries[i] = entries[i];
    }
    int32_t count = 0;
    const GeoPosition reference{referenceLongitude, referenceLatitude, 0.0};
    for (const int32_t id : candidates) {
        CandidateEntry& entry = entries[count];
        if (navAids == nullptr || !navAids->GetById(id, &entry.Record)) {
            entry.Record = NavAidRecord{};
            entry.Record.Latitude = kNoLatitude;
            continue;
        }
        entry.Id = id;
        entry.Rank = -1;
        entry.Distance = GreatCircleDistance(reference, GeoPosition{entry.Record.Longitude, entry.Record.Latitude, 0.0});
        ++count;
    }
    for (int32_t rank = 0; rank < count; ++rank) {
        int32_t best = -1;
        for (int32_t i = 0; i < count; ++i) {
            const CandidateEntry& entry = entries[i];
            if (entry.Rank == -1 && entry.Distance < kFarthest && (best < 0 || entry.Distance < entries[best].Distance)) {
                best = i;
            }
        }
        if (best >= 0) {
            entries[best].Rank = rank;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        if (entries[i].Rank >= 0) {
            sortedEntries[entries[i].Rank] = entries[i];
        }
    }
    scrollIndex = 0;
    listBuilt = 1;
}

int32_t CChooseNavAidPage::LastIndex(const int32_t (&candidates)[kCandidates])
{
    for (int32_t i = kCandidates - 1; i >= 0; --i) {
        if (candidates[i] != -1) {
            return i;
        }
    }
    return kCandidates;
}

const CandidateEntry* CChooseNavAidPage::RowCandidate(int32_t row) const
{
    const int32_t index = row >= 0 && row < kCandidates ? rowEntry[row] : kCandidates;
    // The scroll reaches LastIndex - 4, so the lower rows can point past the table: empty rows.
    if (index < 0 || index >= kCandidates || sortedEntries[index].Record.Latitude < -90.0) {
        return nullptr;
    }
    return &sortedEntries[index];
}

int32_t CChooseNavAidPage::Update(int32_t key, const CWayPointManager* navAids,
                                  const int32_t (&candidates)[kCandidates])
{
    if (listBuilt == 0) {
        BuildList(navAids, candidates);
    }
    const int32_t last = LastIndex(candidates);
    if (key == kSlewDown) {
        ++scrollIndex;
    } else if (key == kSlewUp) {
        --scrollIndex;
    }
    scrollIndex = std::max(std::min(scrollIndex, last - 4), 0);
    for (int32_t row = 0; row < kCandidates; ++row) {
        rowEntry[row] = scrollIndex + row;
    }
    if (last > 4 && record != nullptr && (side == 0 || side == 1)) {
        record->ChooserArrowFlag[side] = 1;
    }
    ShowPage();
    if (key >= 1 && key <= kChoiceRows) {
        const CandidateEntry* const entry = RowCandidate(key - 1);
        return entry != nullptr ? entry->Id : kNoChoice;
    }
    if (key == kReturnKey) {
        LogText("CChooseNavAidPage::Update->Selection Canceled");
        return kCancelled;
    }
    return kNoChoice;
}

void CChooseNavAidPage::ShowPage()
{
    SendTitle(Item("DUPLICATE NAMES", McduColourCode::White, 0, 0, 0));
    static const char kBlank[kTextSize] = "                        ";
    char blanks[kLskCount][kTextSize];
    for (auto& line : blanks) {
        std::memcpy(line, kBlank, sizeof(line));
    }
    SendLabels(blanks, McduColourCode::White);
    const char* const header = referenceValid != 0 ? "     NM  LAT/LONG  FREQ" : "         LAT/LONG  FREQ";
    SendText(Item(header, McduColourCode::White, 0, 0, 0, 1));
    for (int32_t row = 0; row < kShownRows; ++row) {
        if (const CandidateEntry* const entry = RowCandidate(row)) {
            ShowCandidate(row, *entry);
        }
    }
    SendText(Item("<RETURN               ", McduColourCode::White, 1, kShownRows - 1, 0));
}

void CChooseNavAidPage::ShowCandidate(int32_t row, const CandidateEntry& entry)
{
    const NavAidRecord& r = entry.Record;
    char ident[sizeof(r.Name)]{};
    if (r.Type == CWayPointManager::kFixType) {
        std::memcpy(ident, r.Name, strnlen(r.Name, sizeof(r.Name) - 1));
    } else {
        std::memcpy(ident, r.Identifier, strnlen(r.Identifier, sizeof(r.Identifier) - 1));
    }
    SendText(Item(ident, McduColourCode::Cyan, 1, row, 0));
    char degrees[kLatLongTextSize]{};
    FormatLatLongDegrees(degrees, r.Latitude, 0);
    McduTextItem item = Item("", McduColourCode::Green, 1, row, 8);
    SendFormatted(item, "%s/", degrees);
    FormatLatLongDegrees(degrees, r.Longitude, 1);
    item.Column = 12;
    SendFormatted(item, "%s", degrees);
    if (r.Frequency > 0) {
        item.Column = 18;
        SendFormatted(item, "%5.2f", r.Frequency / 100.0);
    }
    if (referenceValid != 0) {
        McduTextItem distance = Item("", McduColourCode::Green, 0, row, 0, 1);
        SendFormatted(distance, "%5.0f", entry.Distance * kMetresToNm);
    }
}
