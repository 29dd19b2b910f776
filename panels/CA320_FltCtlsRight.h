#pragma once
// The right part of the A320 overhead flight controls panel: four latching lit buttons. The host's
// reset request holds every button in.
#include "panels/CButtonRowPanel.h"

class CA320_FltCtlsRight : public CButtonRowPanel {
public:
    static constexpr int32_t kButtonCount = 4;

    CA320_FltCtlsRight();

    bool Initialise(const char* path, int32_t y, int32_t x);

private:
    CButtonClass row[kButtonCount];
};
