// The page manager's cycle: the key record, the key-press and page-key latches, the dispatch, the
// scratchpad message and the take-over of an FCU altitude change as the cruise flight level.
#include "fmgs/mcdu/manager/CMcduManagement.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"

#include <cmath>
#include <cstring>

namespace {

constexpr const char* kUpdateMcdu = "CMcduManagement::UpdateMcdu";
constexpr const char* kCheckCrzFlightLevel = "CMcduManagement::CheckCrzFlightLevel";
constexpr uint32_t kInvalidSideId = 1;
constexpr uint32_t kNotInitialisedId = 2;

constexpr uint32_t kLastKeyCode = McduKeyCode::SlewRight;
constexpr double kFcuMoveMetres = 10.0;
// Within 200 NM of the destination a lower FCU altitude is a descent, not a new cruise level.
constexpr double kNearDestinationMetres = 370320.82701;

} // namespace

void CMcduManagement::ReadKeyRecord(const McduKeyRecord& keys, char (&text)[CMcduBasePage::kTextSize])
{
    // The panel's text has no terminator guarantee: at most 24 characters are taken.
    std::memset(text, 0, sizeof(text));
    std::memcpy(text, keys.ScratchPad, strnlen(keys.ScratchPad, sizeof(text) - 1));
    static_assert(sizeof(dataRecord->ScratchpadCopy) == sizeof(text));
    std::memcpy(dataRecord->ScratchpadCopy, text, sizeof(text));
}

void CMcduManagement::UpdateMcdu()
{
    if (side != 0 && side != 1) {
        // A centre manager has no key record, screen block or per-side flags to work on.
        if (!errorReport.HasBeenReported(kInvalidSideId)) {
            errorReport.SetErrorValue(kUpdateMcdu, "Invalid Side", side);
            basePage.LogText(errorReport.GetErrorText());
        }
        return;
    }
    McduKeyRecord* const keys = keyRecords[side];
    if (notInitialised != 0 || keys == nullptr || dataRecord == nullptr) {
        errorReport.SetErrorOnce(kUpdateMcdu, "Not initialised or no key record", kNotInitialisedId);
        return;
    }

    // Each press reaches the page once, in its first cycle. A code outside the key
    // tables is no key for the page, but still holds the latch until it is released.
    const uint32_t rawKey = keys->KeyCode;
    char text[CMcduBasePage::kTextSize];
    ReadKeyRecord(*keys, text);
    uint32_t key = 0;
    if (keyReleased != 0) {
        key = rawKey > kLastKeyCode ? 0 : rawKey;
        keyReleased = 0;
    }
    if (rawKey == 0) {
        keyReleased = 1;
    }

    // Every page answers CLR on an empty scratch pad with "CLR"; a line key then deletes what the
    // page allows to be deleted, and the other pages refuse the entry.
    dataRecord->ClearMessageWanted[side] = 1;

    // The page on the screen takes the key and the scratch pad and names the page that follows.
    const uint32_t oldPage = currentPage;
    dataRecord->ChooserArrowFlag[side] = 0;
    DispatchPage(static_cast<int32_t>(key), text);
    currentPage = PageKeyResult(keys->PageKeyCode);
    // The key of the page on the screen opens it afresh: a list goes back to its top.
    if (newPageKey != 0 && currentPage == static_cast<uint32_t>(dataRecord->DisplayedPageId[side])) {
        basePage.ResetScroll();
    }

    // The scratch pad message, the page-change flag and the scroll arrows go to the screen.
    ShowMessage(*keys);
    pageChanged = currentPage != oldPage ? 1 : 0;
    if (pageChanged != 0) {
        previousPage = oldPage;
    }
    sharedRecord->cockpit.McduScreen[side].ScrollArrows = dataRecord->ChooserArrowFlag[side];

    // In cruise, an FCU altitude held away from the cruise level becomes the PROG page's level.
    CheckCrzFlightLevel();
}

uint32_t CMcduManagement::PageKeyResult(uint32_t pageKey)
{
    uint32_t p = pageKey;
    powerLatch.SetState(dataRecord->FmgcAvailable[side] != 0);
    if (powerLatch.IsFallingEdge()) {
        p = McduPageKeyCode::McduMenu;
    } else if (dataRecord->FmgcAvailable[0] == 0 && dataRecord->FmgcAvailable[1] == 0) {
        // Without a computer only the MCDU MENU key works.
        lastPageKey = p;
        return p == McduPageKeyCode::McduMenu ? McduPageId::McduMenuPage : currentPage;
    }
    newPageKey = p != lastPageKey ? p : 0;
    lastPageKey = p;
    if (newPageKey >= 1 && newPageKey <= McduPageKeyCode::Last) {
        return McduPageKeyCode::kOpensPage[newPageKey];
    }
    return currentPage;
}

void CMcduManagement::ShowMessage(const McduKeyRecord& keys)
{
    McduScreenBlock& screen = sharedRecord->cockpit.McduScreen[side];
    FmgsMessageRecord& message = dataRecord->MessageRecord[side];
    if (message.NewMessage != 0) {
        static_assert(sizeof(screen.Message) == sizeof(message.Text));
        std::memset(screen.Message, 0, sizeof(screen.Message));
        std::memcpy(screen.Message, message.Text, strnlen(message.Text, sizeof(message.Text) - 1));
        screen.MessageColour = message.Colour;
        message.NewMessage = 0;
    }
    if (keys.MessageAck != 0) {
        std::memset(screen.Message, 0, sizeof(screen.Message));
    }
}

void CMcduManagement::CheckCrzFlightLevel()
{
    if (crzFlCheckOff != 0 || dataRecord == nullptr) {
        return;
    }
    const RoutePageInterface& r = *dataRecord;
    if (r.HostInputs.FlightPhase != FmgsPhase::Cruise) {
        crzFlCountDown = kCrzFlCountDown;
        return;
    }
    const double f = r.HostInputs.CruiseFlNumber * 100.0 * CMcduBasePage::kFeetToMetres;
    if (std::fabs(f - fcuAltitude) > kFcuMoveMetres) {
        crzFlCountDown = kCrzFlCountDown;
        crzFlPending = 1;
    }
    fcuAltitude = f;
    // The count-down stops at 0: a cruise without changes must not wrap it.
    if (crzFlCountDown > 0) {
        --crzFlCountDown;
    }
    if (crzFlCountDown >= 1 || crzFlPending == 0) {
        return;
    }
    const bool below = f < r.CruiseAltitude;
    const bool nearDescent = r.DistanceToDestination < kNearDestinationMetres ||
                             (routeManager != nullptr && routeManager->IsToWayPointTopOfDescent());
    if (below && nearDescent) {
        return;
    }
    errorReport.SetError(kCheckCrzFlightLevel, "Changed PROG FLT LVL to FCU Value");
    progressPage.EnterFcuFlightLevel(r.HostInputs.CruiseFlNumber);
    crzFlPending = 0;
}
