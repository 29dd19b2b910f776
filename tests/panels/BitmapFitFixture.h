#pragma once
// The fixture of the bitmap-fit tests: panels on the generated bitmap tree, the rectangles of
// their controls collected by name, and the check that no two of them overlap.
#include "PanelRecordFixture.h"

#include <string>
#include <vector>

class BitmapFitFixture : public PanelRecordFixture {
protected:
    struct Placed {
        std::string name;
        PanelRect rect;
    };

    static bool Overlap(const PanelRect& a, const PanelRect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    template <class Control>
    void Add(const Control& control, const std::string& name)
    {
        PanelRect rect;
        control.GetRect(rect);
        placed.push_back({name, rect});
    }

    std::vector<Placed> placed;
};
