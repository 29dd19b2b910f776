#pragma once
// The A320 overhead recorder panel: the latching ground-control button and two momentary call
// buttons, lit only under the lamp test. The host's reset request puts all three in; a call
// button then stays in only while the pointer rests on it.
#include "panels/CButtonRowPanel.h"

class CA320_RcdrPanel : public CButtonRowPanel {
public:
    static constexpr int32_t kButtonCount = 3;

    CA320_RcdrPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);

private:
    CButtonClass row[kButtonCount];
};
