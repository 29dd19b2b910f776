// CMS MENUE and what every CMS page shares: title, key handling, item lines and the cycle end.
#include "fmgs/mcdu/menu/CmsPage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"

#include <cstring>

namespace {

constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {
    // 1L, 1R, 2L, 2R, ... 6L, 6R
    CMcduBasePage::FieldGoToPage, 0, CMcduBasePage::FieldGoToPage, 0, CMcduBasePage::FieldGoToPage, 0,
    CMcduBasePage::FieldGoToPage, 0, 0, 0, 0, 0,
};
// Index 10 is 6L, because this table runs left and right in turn. The page tables below run by key
// code instead, where 6L is 6.
constexpr int32_t kValueFieldTypes[CMcduBasePage::kLskCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CMcduBasePage::FieldGoToPage, 0,
};
// The page of each key (0 none).
constexpr int32_t kMenuPages[CMcduBasePage::kLskCount + 1] = {
    0, static_cast<int32_t>(McduPageId::CCmsFltPage), static_cast<int32_t>(McduPageId::CCmsFmgsPage),
    static_cast<int32_t>(McduPageId::CmsWaypointPage), static_cast<int32_t>(McduPageId::CmsMassPage),
};
// 6L of the value pages.
constexpr int32_t kValuePages[CMcduBasePage::kLskCount + 1] = {0, 0, 0, 0, 0, 0, static_cast<int32_t>(McduPageId::CmsPage)};

// The lines come in pairs for each key row, the upper line first and the prompt line second, so
// the prompt of 1L is entry 1 and that of 4L is entry 7.
const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "<FLT STATE              ", "                        ", "<FMGS STATE             ",
    "                        ", "<WAYPOINTS IN FLT PLAN  ", "                        ", "<MASS VALUES            ",
    "                        ", "                        ", "                        ", "                        ",
};

} // namespace

const char CmsPage::kReturnLabels[kLskCount][kTextSize] = {
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "<RETURN                 ",
};

CmsPage::CmsPage()
    : CMcduBasePage("%Z% McduPages QX5248:01 CmsPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

// The unnamed parameter carries no data; its type alone selects this constructor, which loads the
// field types of a value page.
CmsPage::CmsPage(ValuePage)
    : CMcduBasePage("%Z% McduPages QX5249:01 CmsValuePages.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kValueFieldTypes, sizeof(fieldTypes));
}

void CmsPage::ShowCmsTitle(const char* title)
{
    SendTitle(Item(title, McduColourCode::White, 1, 0, 0));
}

void CmsPage::ShowTitle()
{
    ShowCmsTitle("CMS MENUE");
}

void CmsPage::ShowLabels()
{
    SendLabels(kLabels, McduColourCode::White);
}

void CmsPage::ShowItem(int32_t row, const char* label, const char* value, int32_t column)
{
    // A negative row is the window's answer for an item scrolled out of sight. Dropping it here
    // lets the pages send their whole list each cycle.
    if (row < 0) {
        return;
    }
    SendText(Item(label, McduColourCode::Cyan, 0, row, 0));
    SendText(Item(value, McduColourCode::Green, 1, row, column));
}

// Returns the page to show next, which is currentId unless a key leads elsewhere. The caller's
// table is indexed by key code with 0 for no page: key 4 on the menu gives the mass page, key 6 on
// a value page gives the menu.
int32_t CmsPage::HandleCmsKey(int32_t key, int32_t currentId, const int32_t (&pages)[kLskCount + 1])
{
    int32_t next = currentId;
    // The range check also protects the index into pages, since slew codes such as 13 and 14 lie
    // beyond its end. Key 0 passes, but pages[0] is 0 in both tables, so it cannot change the
    // page.
    if (pressLatch != 0 && key >= 0 && key <= kLskCount) {
        const int32_t type = HandleLsk(key, McduFieldRef{});
        if ((type == FieldGoToPage || type == FieldGoToPageAlways) && pages[key] != 0) {
            next = pages[key];
        }
    }
    // A held key acts once: for the keys 0, 4, 4, 0 only the first 4 finds the latch set. Any key
    // other than 0 clears it, slew keys included.
    pressLatch = key == 0 ? 1 : 0;
    return next;
}

// Value pages call this last, after drawing, and return its result from their Update.
int32_t CmsPage::FinishValuePage(int32_t key, const char* entry, int32_t currentId)
{
    SetScratchPad(entry);
    const int32_t next = HandleCmsKey(key, currentId, kValuePages);
    // The arrow flags are indexed by side, so a side other than 0 or 1 must not reach the array.
    if (record != nullptr && (side == 0 || side == 1)) {
        record->ChooserArrowFlag[side] = 1;
    }
    return next;
}

int32_t CmsPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    ShowTitle();
    ShowLabels();
    // The qualified name bypasses virtual dispatch, so the base class's drawing runs here even for
    // an object whose class overrides ShowData.
    CMcduBasePage::ShowData();
    DoCalculations();
    SetScratchPad(entry);
    return HandleCmsKey(key, currentId, kMenuPages);
}
