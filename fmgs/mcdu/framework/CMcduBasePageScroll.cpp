// The MCDU page base's list scrolling. The scroll state is process-wide and kept per side, so
// every page of a side shares it; a page that starts a list resets it. A page of a side other than
// 0 and 1 has no scroll state: its steps return the index unchanged and write nothing.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "platform/Saturate.h"

McduScrollState* CMcduBasePage::ScrollState() const
{
    return side == 0 || side == 1 ? &McduGlobals().Scroll[side] : nullptr;
}

void CMcduBasePage::RaiseSlewArrows() const
{
    if (McduScreenBlock* screen = ScreenBlock()) {
        screen->ScrollArrows = 1;
    }
}

void CMcduBasePage::SetUpScroll(int32_t key, int32_t lower, int32_t length, int32_t shown)
{
    McduScrollState* state = ScrollState();
    if (state == nullptr) {
        return;
    }
    const int32_t positions = plat::SaturatingSubtract(length, shown);
    ScrollWindow& window = state->Window;
    window.LowerBound = lower;
    window.Positions = positions;
    window.FirstVisible = positions > 0 ? StepScrollIndex(key, lower, positions) : 0;
    for (int32_t i = 0; i < kScrollLines; ++i) {
        window.Visible[i] = plat::SaturatingAdd(window.FirstVisible, i);
    }
}

int32_t CMcduBasePage::StepScrollIndex(int32_t key, int32_t lower, int32_t upper)
{
    McduScrollState* state = ScrollState();
    if (state == nullptr) {
        return lower;
    }
    RaiseSlewArrows();
    if (key == kSlewDown && state->ScrollIndex < upper) {
        ++state->ScrollIndex;
    } else if (key == kSlewUp && state->ScrollIndex > lower) {
        --state->ScrollIndex;
    }
    return state->ScrollIndex;
}

int32_t CMcduBasePage::ScrollWithWrap(int32_t key, int32_t lower, int32_t upper)
{
    McduScrollState* state = ScrollState();
    if (state == nullptr) {
        return lower;
    }
    RaiseSlewArrows();
    if (key == kSlewDown) {
        state->ScrollIndex = state->ScrollIndex >= upper ? lower : state->ScrollIndex + 1;
    } else if (key == kSlewUp) {
        state->ScrollIndex = state->ScrollIndex <= lower ? upper : state->ScrollIndex - 1;
    }
    return state->ScrollIndex;
}

void CMcduBasePage::ResetScroll()
{
    McduScrollState* state = ScrollState();
    if (state == nullptr) {
        return;
    }
    if (McduScreenBlock* screen = ScreenBlock()) {
        screen->ScrollArrows = 0;
    }
    state->ScrollIndex = 0;
    state->Window.LowerBound = 0;
    state->Window.Positions = 0;
    if (record != nullptr) {
        record->ChooserArrowFlag[side] = 0;
    }
}

void CMcduBasePage::SetScrollIndex(int32_t index)
{
    if (McduScrollState* state = ScrollState()) {
        state->ScrollIndex = index;
    }
}
