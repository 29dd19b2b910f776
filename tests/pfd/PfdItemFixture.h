#pragma once
// The tape fixture's recording surface at the PFD scale, with the unit's placement of an item.
#include "PfdTapes.h"
#include "TapeFixture.h"

#include "app/BaseDisplayItem.h"

#include <algorithm>
#include <cstdint>

class PfdItemFixture : public TapeFixture {
protected:
    PfdItemFixture() { display.SetScale(PfdTapes::kScale); }

    void Place(BaseDisplayItem& item, double width, double height, double x, double y, bool vertical = false)
    {
        item.SetPlacement(PfdTapes::Placement(display, width, height, x, y, vertical));
        dc.Clear();
    }
    plat::Font FontOf(int32_t id)
    {
        display.SelectFont(id);
        return dc.GetFont();
    }
    // The box around the lines of the colour.
    plat::Rect LineBox(plat::Colour colour) const
    {
        const std::vector<plat::DcRecord> lines = Of(plat::DcOp::LineTo, colour);
        plat::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const plat::DcRecord& r : lines) {
            for (const plat::Point& p : {r.from, r.to}) {
                box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                       std::max(box.bottom, p.y)};
            }
        }
        return box;
    }
    int32_t CountOf(plat::DcOp op, plat::Colour colour) const { return static_cast<int32_t>(Of(op, colour).size()); }
};
