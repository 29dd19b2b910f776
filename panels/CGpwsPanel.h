#pragma once
// The A320 overhead GPWS panel: five latching lit buttons. The host's reset request puts the two
// system buttons in and the three inhibit buttons out.
#include "panels/CButtonRowPanel.h"

class CGpwsPanel : public CButtonRowPanel {
public:
    static constexpr int32_t kButtonCount = 5;

    CGpwsPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    // Buttons 0 and 1 in, 2 to 4 out.
    void ResetToDefault() override;

private:
    CButtonClass row[kButtonCount];
};
