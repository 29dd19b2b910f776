#pragma once
// How the cockpit manager calls a panel of a given class through one row of its panel table:
// the panels' Initialise, Update and Draw are their own operations, not virtual ones, so each
// class gets one set of calls made from its members.
#include "panels/CBasePanel.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

namespace plat {
class Dc;
}

struct PanelCalls {
    // side: the extra argument of the panels that take one (the light-switch panel's is the
    // aircraft type), -1 for the others, which do not receive it.
    bool (*initialise)(CBasePanel& panel, const char* path, int32_t y, int32_t x, int32_t side);
    void (*update)(CBasePanel& panel, const CockpitMouseEvent* event);
    void (*draw)(CBasePanel& panel, plat::Dc* dc);
    // The radio management and audio control panels' side, set before their aircraft type.
    void (*setSide)(CBasePanel& panel, int32_t side);
};

template <class Panel>
struct PanelCallsOf {
    static bool Initialise(CBasePanel& panel, const char* path, int32_t y, int32_t x, int32_t side)
    {
        Panel& own = static_cast<Panel&>(panel);
        if constexpr (requires { own.Initialise(path, y, x, side); }) {
            return own.Initialise(path, y, x, side);
        } else {
            return own.Initialise(path, y, x);
        }
    }
    static void Update(CBasePanel& panel, const CockpitMouseEvent* event) { static_cast<Panel&>(panel).Update(event); }
    static void Draw(CBasePanel& panel, plat::Dc* dc) { static_cast<Panel&>(panel).Draw(dc); }
    static void SetSide(CBasePanel& panel, int32_t side)
    {
        Panel& own = static_cast<Panel&>(panel);
        if constexpr (requires { own.SetSide(side); }) {
            own.SetSide(side);
        }
    }
    static constexpr PanelCalls kCalls = {&Initialise, &Update, &Draw, &SetSide};
};
