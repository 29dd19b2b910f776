#pragma once
// The left part of the A320 overhead flight controls panel: three latching lit buttons. The host's
// reset request holds every button in.
#include "panels/CButtonRowPanel.h"

class CA320_FltCtlsLeft : public CButtonRowPanel {
public:
    static constexpr int32_t kButtonCount = 3;

    CA320_FltCtlsLeft();

    bool Initialise(const char* path, int32_t y, int32_t x);

private:
    CButtonClass row[kButtonCount];
};
