// Every control of every panel at type 13 can be reached with the mouse: each pixel a panel draws
// a control on lies inside the panel's place and the manager's own hit test gives that panel. The
// controls are found as the manager draws them: every image a panel blits (a panel that draws a
// control only in some states, as the cargo heat panel its section buttons, shows the ones of
// the start state). CPlandorCockpitManagerReachTest clicks every pixel of every control's hit rectangle.
#include "FullCockpitFixture.h"

#include "panels/PanelLayout.h"
#include "platform/RecordingDc.h"

#include <sstream>

namespace {

std::string Describe(const plat::Rect& box)
{
    std::ostringstream text;
    text << "(" << box.left << ", " << box.top << ") .. (" << box.right - 1 << ", " << box.bottom - 1 << ")";
    return text.str();
}

} // namespace

class CCockpitManagerReachTest : public FullCockpitFixture<> {
protected:
    std::vector<plat::Rect> ImagesOf(int32_t index)
    {
        plat::RecordingDc dc(2730, 3960);
        manager->DrawPanel(index, &dc);
        EXPECT_EQ(dc.Dropped(), 0);
        std::vector<plat::Rect> images;
        for (int32_t at = dc.Find(plat::DcOp::BitBlt); at >= 0; at = dc.Find(plat::DcOp::BitBlt, at + 1)) {
            images.push_back(dc.At(at).box); // right and bottom edges excluded
        }
        return images;
    }
};

TEST_F(CCockpitManagerReachTest, EveryControlPixelHitTestsToItsOwnPanel)
{
    for (const PanelLayoutSpec& place : kPanelLayout) {
        if (place.name[0] == '\0') {
            continue;
        }
        const std::vector<plat::Rect> images = ImagesOf(place.index);
        for (const plat::Rect& box : images) {
            int32_t lost = 0;
            int32_t firstX = 0;
            int32_t firstY = 0;
            int32_t winner = 0;
            for (int32_t y = box.top; y < box.bottom; ++y) {
                for (int32_t x = box.left; x < box.right; ++x) {
                    const int32_t hit = manager->FindPanelAt(CockpitMouseEvent{0, x, y});
                    if (hit != place.index) {
                        if (lost == 0) {
                            firstX = x;
                            firstY = y;
                            winner = hit;
                        }
                        ++lost;
                    }
                }
            }
            EXPECT_EQ(lost, 0) << place.name << " (" << place.index << "): the control drawn at "
                               << Describe(box) << " loses " << lost << " pixels, the first (" << firstX
                               << ", " << firstY << ") to place " << winner;
        }
    }
}

// An empty place never wins a click.
TEST_F(CCockpitManagerReachTest, EmptyPlacesWinNoClick)
{
    for (const PanelLayoutSpec& place : kPanelLayout) {
        for (int32_t y = place.y; y <= place.y + place.height; y += 5) {
            for (int32_t x = place.x; x <= place.x + place.width; x += 5) {
                const int32_t hit = manager->FindPanelAt(CockpitMouseEvent{0, x, y});
                if (hit >= 0) {
                    ASSERT_NE(kPanelLayout[hit].name[0], '\0') << "empty place " << hit << " wins (" << x << ", " << y << ")";
                }
            }
        }
    }
}
