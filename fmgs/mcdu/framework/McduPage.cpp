// The default page's test pattern.
#include "fmgs/mcdu/framework/McduPage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"

namespace {

// Entry 2r is the label line of row r, entry 2r + 1 its data line. Entry 2 is the pattern as the
// MCDU has always shown it.
const char kPattern[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "0---  above line 1 ----3", "<12345678 LSK 1 6789012>",
    "----  abo9012345e 2 ----", "<XXXXXXXX LSK 2 XXXXXXX>",
    "----  above line 3 -----", "<XXXXXXXX LSK 3 XXXXXXX>",
    "----  above line 4 -----", "<XXXXXXXX LSK 4 XXXXXXX>",
    "----  above line 5 -----", "<XXXXXXXX LSK 5 XXXXXXX>",
    "----  above line 6 -----", "<XXXXXXXX LSK 6 XXXXXXX>",
};

} // namespace

McduPage::McduPage()
    : CMcduBasePage("%Z% McduPages QX5231:01 McduPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

int32_t McduPage::Update(int32_t currentId)
{
    for (int32_t i = 0; i < kLskCount; ++i) {
        SendLabel(i / 2, i % 2 == 0 ? 1 : 0, kPattern[i], McduColourCode::White);
    }
    return currentId;
}
