// Moving between pages leaves nothing of the page before: from every page id, each line, slew and
// page key that leads to another page shows that page alone. A cell of the second page's first
// screen that the page does not draw again on a blanked screen, and that holds what the first
// page showed there, is a cell left over.
#include "McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <sstream>
#include <vector>

namespace {

using CMcduManagementCleanScreenTest = McduManagementKit;

bool SameCell(const McduDecodedCell& a, const McduDecodedCell& b)
{
    return a.Character == b.Character && a.Colour == b.Colour && a.Large == b.Large;
}

bool IsEmpty(const McduDecodedCell& cell)
{
    return cell.Character == ' ';
}

// The lines of a screen in one order: title, then label and data line of each row.
std::vector<const McduDecodedLine*> Lines(const McduDecodedScreen& screen)
{
    std::vector<const McduDecodedLine*> lines{&screen.Title};
    for (int row = 0; row < kMcduRows; ++row) {
        lines.push_back(&screen.Labels[row]);
        lines.push_back(&screen.Data[row]);
    }
    return lines;
}

// "line:column" of every cell left from `before` on `after`, which `redrawn` leaves empty.
std::string LeftOver(const McduDecodedScreen& before, const McduDecodedScreen& after, const McduDecodedScreen& redrawn)
{
    const std::vector<const McduDecodedLine*> b = Lines(before);
    const std::vector<const McduDecodedLine*> a = Lines(after);
    const std::vector<const McduDecodedLine*> r = Lines(redrawn);
    std::ostringstream cells;
    for (size_t line = 0; line < a.size(); ++line) {
        for (int column = 0; column < kMcduShownColumns; ++column) {
            const McduDecodedCell& shown = a[line]->Cells[column];
            if (!IsEmpty(shown) && IsEmpty(r[line]->Cells[column]) && SameCell(shown, b[line]->Cells[column])) {
                cells << ' ' << line << ':' << column;
            }
        }
    }
    return cells.str();
}

TEST_F(CMcduManagementCleanScreenTest, EveryPageReachedInOneKeyShowsNothingOfThePageBefore)
{
    struct Key {
        uint32_t line;
        uint32_t page;
    };
    std::vector<Key> keys;
    for (uint32_t k = McduKeyCode::LskL1; k <= McduKeyCode::SlewRight; ++k) {
        keys.push_back({k, 0});
    }
    for (uint32_t k = 1; k <= McduPageKeyCode::Last; ++k) {
        keys.push_back({0, k});
    }
    int moves = 0;
    for (uint32_t from = 0; from <= McduPageId::Last; ++from) {
        for (const Key& key : keys) {
            Show(from);
            Idle();
            const McduDecodedScreen before = Screen();
            Cycle(0, key.line, key.page);
            Cycle(0, 0);
            const uint32_t to = mcdu[0]->GetCurrentPageId();
            if (to == from) {
                continue;
            }
            ++moves;
            const McduDecodedScreen after = Screen();
            shared->cockpit.McduScreen[0] = McduScreenBlock{};
            Idle();
            EXPECT_EQ(LeftOver(before, after, Screen()), "")
                << "page " << from << " to page " << to << " by key " << key.line << " / page key " << key.page;
        }
    }
    EXPECT_GT(moves, 100) << "the table moved between pages";
}

} // namespace
