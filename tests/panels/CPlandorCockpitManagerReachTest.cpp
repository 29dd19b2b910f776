// Every control of every panel at type 13 takes the clicks on its own hit rectangle: each pixel
// of it, clicked through the program's cockpit manager, comes to that control, which sees the
// pointer at that pixel, and to no other control whose hit rectangle holds the pixel. A control
// is known by its mouse handling: the pointer watch sees every control that reads the pointer.
//
// A pixel gets the three clicks controls act on, in turn, until its control reads the pointer:
// the left press (most kinds read the pointer of every click), the right press (guards and
// covers read no other) and the double click (the stabiliser scales read no other). Two controls
// that read the pointer of one click at one pixel are seen while the one that reads fewer kinds
// is clicked. A held rotary knob reads the pointer at every second message only, so a pixel its
// control did not read gets a second message. Where two controls share pixels on purpose, the
// table below says why.
#include "FullCockpitFixture.h"

#include "panels/CPlandorCockpitManager.h"
#include "panels/ControlPointerWatch.h"
#include "panels/PanelLayout.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t kClicks[] = {kMouseLeftDown, kMouseRightDown, kMouseDoubleClick};

// Controls of a panel whose hit rectangles overlap on purpose: the kinds of the two, either way round.
struct OnPurpose {
    const char* panel;
    int32_t kind;
    int32_t otherKind;
    const char* reason;
};

constexpr const char* kGuardReason = "a guard over its push button: the guard takes the right presses, the "
                                     "button the left ones and only while the guard is open";
constexpr const char* kCoverReason = "a cover over its push button: the cover takes the right presses, the "
                                     "button the left ones";
constexpr OnPurpose kOnPurpose[] = {
    {"AIR CONDITIONING", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"ANTI ICE", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"CALLS", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"ELECTRICAL", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"EVACUATION", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"FIRE", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"HYDRAULICS", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"MAN ENG START", ControlKind::Guard, ControlKind::Button, kGuardReason},
    {"CARGO SMOKE", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"ECAM CONTROL", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"EMER ELEC PWR", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"HYDRAULICS", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"OXYGEN", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"RMP CAPT", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"RMP F/O", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"RMP 3", ControlKind::Cover, ControlKind::Button, kCoverReason},
    {"RMP CAPT", ControlKind::Cover, ControlKind::Cover, "the NAV cover's closed and open pictures, one cover"},
    {"RMP F/O", ControlKind::Cover, ControlKind::Cover, "the NAV cover's closed and open pictures, one cover"},
    {"RMP 3", ControlKind::Cover, ControlKind::Cover, "the NAV cover's closed and open pictures, one cover"},
    {"CARGO HEAT", ControlKind::Button, ControlKind::Button,
     "button 1 lies under button 3, 3 pixels to its left, is never drawn and takes the same clicks"},
};

struct PointerRead {
    const CBaseCockpitControl* control;
    PanelPoint local;
};

class PointerReads : public ControlPointerWatch {
public:
    void PointerRead(const CBaseCockpitControl& control, const PanelPoint& local) override
    {
        reads.push_back({&control, local});
    }
    std::vector<::PointerRead> reads;
};

// The pixels of a hit rectangle: its right and bottom edges are the next pixels'.
bool HitsAt(const CBaseCockpitControl& control, int32_t x, int32_t y)
{
    PanelRect rect;
    control.GetHitRect(rect);
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

std::string Describe(const char* panel, const CBaseCockpitControl& control)
{
    PanelRect rect;
    control.GetHitRect(rect);
    std::ostringstream text;
    text << panel << " control of kind " << control.GetKind() << " at (" << rect.left << ", " << rect.top << ") .. ("
         << rect.right - 1 << ", " << rect.bottom - 1 << ")";
    return text.str();
}

class CPlandorCockpitManagerReachTest : public FullCockpitFixture<CPlandorCockpitManager> {
protected:
    void SetUp() override
    {
        FullCockpitFixture<CPlandorCockpitManager>::SetUp();
        CBaseCockpitControl::SetPointerWatch(&watch);
    }
    void TearDown() override { CBaseCockpitControl::SetPointerWatch(nullptr); }

    // The frames in between let the next kind of click reach the panels at once.
    void BeginClicks(uint32_t type)
    {
        mouse.type = kMouseReleased;
        Frames(2);
        mouse.type = type;
        Frames(2);
    }
    // The controls that read the pointer of a message at (x, y); a control first seen here is
    // listed as one of the panel that took the message.
    const std::vector<PointerRead>& Message(int32_t x, int32_t y)
    {
        watch.reads.clear();
        manager->OnMouseEvent(CockpitMouseEvent{mouse.type, x, y});
        waited += manager->GetPendingCount() > 0 ? 1 : 0;
        const int32_t place = manager->FindPanelAt(CockpitMouseEvent{mouse.type, x, y});
        for (const PointerRead& read : watch.reads) {
            if (owners.emplace(read.control, place >= 0 ? kPanelLayout[place].name : "no").second) {
                controls.push_back(read.control);
            }
        }
        return watch.reads;
    }
    // The controls of each panel that read the pointer of each click at the panel's centre.
    void ListControls()
    {
        for (const uint32_t click : kClicks) {
            BeginClicks(click);
            for (const PanelLayoutSpec& place : kPanelLayout) {
                if (place.name[0] != '\0') {
                    Message(place.x + place.width / 2, place.y + place.height / 2);
                    Message(place.x + place.width / 2, place.y + place.height / 2);
                }
            }
        }
    }
    std::string Describe(const CBaseCockpitControl& control) { return ::Describe(owners[&control], control); }
    // The entry of the table that allows the two to share pixels, or nullptr.
    const OnPurpose* Allowed(const CBaseCockpitControl& control, const CBaseCockpitControl& other)
    {
        for (const OnPurpose& entry : kOnPurpose) {
            const bool kinds = (entry.kind == control.GetKind() && entry.otherKind == other.GetKind()) ||
                               (entry.kind == other.GetKind() && entry.otherKind == control.GetKind());
            if (kinds && std::string(entry.panel) == owners[&control] && owners[&control] == owners[&other]) {
                return &entry;
            }
        }
        return nullptr;
    }

    PointerReads watch;
    std::unordered_map<const CBaseCockpitControl*, const char*> owners;
    int64_t waited = 0; // messages that waited for a frame instead of reaching the panels at once
    std::vector<const CBaseCockpitControl*> controls; // in the order first seen
};

} // namespace

TEST_F(CPlandorCockpitManagerReachTest, EveryPixelOfEveryControlComesToThatControl)
{
    ListControls();
    ASSERT_FALSE(controls.empty());
    int64_t pixels = 0;
    std::set<const OnPurpose*> used;
    // A control seen first while another is clicked (as a button under a guard the clicks opened)
    // joins the list and is checked in its turn.
    for (size_t next = 0; next < controls.size(); ++next) {
        const CBaseCockpitControl& control = *controls[next];
        PanelRect rect;
        control.GetHitRect(rect);
        const int32_t width = rect.right - rect.left;
        std::vector<bool> reached(static_cast<size_t>(width * (rect.bottom - rect.top)), false);
        std::set<const CBaseCockpitControl*> others;
        // Each kind of click at the pixels the kinds before it did not reach.
        for (const uint32_t click : kClicks) {
            BeginClicks(click);
            for (int32_t y = rect.top; y < rect.bottom; ++y) {
                for (int32_t x = rect.left; x < rect.right; ++x) {
                    auto pixel = reached.begin() + (y - rect.top) * width + (x - rect.left);
                    // A second message when the control did not read the first one's pointer.
                    for (int32_t repeat = 0; repeat < 2 && !*pixel; ++repeat) {
                        for (const PointerRead& read : Message(x, y)) {
                            // The control sees the pointer where the click was.
                            if (read.control == &control) {
                                *pixel = read.local.x == x - rect.left && read.local.y == y - rect.top;
                            } else if (HitsAt(*read.control, x, y)) {
                                others.insert(read.control);
                            }
                        }
                    }
                }
            }
        }
        pixels += static_cast<int64_t>(reached.size());
        const auto lost = std::count(reached.begin(), reached.end(), false);
        EXPECT_EQ(lost, 0) << Describe(control) << ": " << lost << " of its " << reached.size()
                           << " pixels do not reach it";
        for (const CBaseCockpitControl* other : others) {
            if (const OnPurpose* entry = Allowed(control, *other)) {
                used.insert(entry);
            } else {
                ADD_FAILURE() << Describe(control) << " shares pixels with " << Describe(*other);
            }
        }
    }
    EXPECT_EQ(waited, 0);
    for (const OnPurpose& entry : kOnPurpose) {
        EXPECT_EQ(used.count(&entry), 1U) << "no overlap left for " << entry.panel << ": " << entry.reason;
    }
    std::printf("%zu controls, %lld pixels\n", controls.size(), static_cast<long long>(pixels));
}
