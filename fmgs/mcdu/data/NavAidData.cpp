/*
 * Looks up a typed navaid ident and shows its namesakes one at a time. The ident and the results
 * lie in the data record, while the page keeps the number found and the index shown. LookUp fills
 * the results, StepShown moves the index, and ShowData draws the entry it points at. Update leaves
 * the common work of a cycle to RunCycle and deals with the index only when that returns true.
 */
#include "fmgs/mcdu/data/NavAidData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/records/McduPageIds.h"
#include "platform/Saturate.h"

namespace {

constexpr int32_t kNavAidDataFieldTypes[CMcduBasePage::kLskCount] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const char kNavAidDataLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " IDENT                  ", "                        ",
    " CLASS                  ", "                        ",
    "                        ", "                        ",
    " FREQ                   ", "                        ",
    " ELEV                   ", "                        ",
    " FIG OF MERIT           ", "                        ",
};

constexpr int32_t kIndexColumn = 20;

} // namespace

NavAidData::NavAidData()
    : StoredDataPage("%Z% McduPages QX5286:01 NavAidData.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5286:02 NavAidData.h $Revision: 1.1 $", kNavAidDataFieldTypes)
{
}

void NavAidData::InitLsk()
{
    // Without a record the keys are given no field, so no address is formed from a null pointer.
    PointKeysAt(record != nullptr ? &record->NavaidIdentField : nullptr, nullptr);
}

void NavAidData::ShowData()
{
    if (record == nullptr || !ShowIdent(record->NavaidIdentField, "@@@@", 2)) {
        return;
    }
    // Without a result there is nothing to show, and no index.
    if (shownIndex < 0 || shownIndex >= foundCount || shownIndex >= kMaxResults) {
        return;
    }
    const StoredDataResult& shown = record->NavaidResults[shownIndex];
    // One item serves all the single-value lines; only its Row changes between the calls.
    McduTextItem line = Item("", McduColourCode::Green, 1, 1, 0);
    SendFormatted(line, "%s", shown.KindText);
    ShowLatLong(2, shown.Latitude, shown.Longitude);
    line.Row = 3;
    SendFormatted(line, "%6.2f", shown.Frequency);
    line.Row = 4;
    SendFormatted(line, "% 5d", plat::SaturateToInt(shown.Elevation));
    line.Row = 5;
    SendFormatted(line, "% 4d nm", plat::SaturateToInt(shown.Range));
    // A single result needs no index. With several, the second of four reads 2/4, counting from 1.
    if (foundCount >= 2) {
        char index[kTextSize]{};
        SafeSprintf(index, sizeof(index), "%d/%d", shownIndex + 1, foundCount);
        AddToTitle(Item(index, McduColourCode::White, 0, 0, kIndexColumn));
    }
}

void NavAidData::StepShown(int32_t key)
{
    if (key == static_cast<int32_t>(McduKeyCode::SlewLeft)) {
        // Both directions wrap: with three results, left from 0 goes to 2 and right from 2 goes to
        // 0.
        shownIndex = shownIndex - 1 < 0 ? foundCount - 1 : shownIndex - 1;
    } else if (key == static_cast<int32_t>(McduKeyCode::SlewRight)) {
        shownIndex = shownIndex + 1 > foundCount - 1 ? 0 : shownIndex + 1;
    }
    // With nothing found, left gives -1, which is brought back to 0 here.
    if (shownIndex < 0) {
        shownIndex = 0;
    }
}

void NavAidData::LookUp()
{
    if (record->NavaidIdentField.Entered != 0) {
        // The call fills foundIds and the record's results and returns how many there are. Without
        // an entered ident the earlier count stays.
        foundCount = LookUpNamesakes(record->NavaidIdentField, foundIds, record->NavaidResults, true);
    }
}

int32_t NavAidData::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (RunCycle(key, scratchpadText, pageId, "NAVAID", kNavAidDataLabels)) {
        if (key == static_cast<int32_t>(McduKeyCode::LskL1)) {
            // A new ident starts at its first result.
            shownIndex = 0;
        }
        StepShown(key);
    }
    // The page number comes back unchanged in every case: no key handled here opens another page.
    return pageId;
}
