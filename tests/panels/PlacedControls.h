#pragma once
// The rectangles of a panel's controls, for the check that no two of them overlap and that all
// lie inside the panel's place.
#include "panels/CPanelDisplay.h"
#include "panels/PanelGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class PlacedControls {
public:
    template <class Control>
    void Add(const std::string& name, const Control& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        placed.emplace_back(name, rect);
    }
    // A display's cells at the generated glyph size (15 x 24).
    void AddCells(const std::string& name, const CPanelDisplay& display)
    {
        placed.emplace_back(name, Cells(display));
    }
    static PanelRect Cells(const CPanelDisplay& display)
    {
        const PanelPoint first = display.GetSegment(0)->GetPosition();
        const PanelPoint last = display.GetSegment(display.GetCount() - 1)->GetPosition();
        return {first.x, first.y, last.x + 15, last.y + 24};
    }
    // Edges that touch do not overlap.
    void ExpectApartAndInside(const PanelRect& panel, const std::string& what) const
    {
        for (size_t a = 0; a < placed.size(); ++a) {
            const PanelRect& rect = placed[a].second;
            EXPECT_TRUE(rect.left >= panel.left && rect.top >= panel.top && rect.right <= panel.right &&
                        rect.bottom <= panel.bottom)
                << what << ": " << placed[a].first << " outside the panel";
            for (size_t b = a + 1; b < placed.size(); ++b) {
                const PanelRect& other = placed[b].second;
                EXPECT_FALSE(rect.left < other.right && other.left < rect.right && rect.top < other.bottom &&
                             other.top < rect.bottom)
                    << what << ": " << placed[a].first << " and " << placed[b].first;
            }
        }
    }

private:
    std::vector<std::pair<std::string, PanelRect>> placed;
};
