#pragma once
// An ND page over the recording surface at full scale (the page is the 800 x 800 area at the
// origin), with the helpers the page tests share.
#include "NdFixture.h"

#include "app/DisplayContext.h"
#include "nd/DisplayMap.h"

#include <memory>

template <typename Page>
class PageFixture : public NdFixture {
protected:
    explicit PageFixture(int32_t side = 0) : side(side)
    {
        DisplayMap::ResetFromPoints();
        SideDisplayContext context;
        context.Side = side;
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedMemory = record.Get();
        page->Initialise(context);
    }
    ~PageFixture() override { DisplayMap::ResetFromPoints(); }

    NdDataBlock& Nd() { return record.Get()->cockpit.NdData[side]; }
    NdCommonBlock& Common() { return record.Get()->cockpit.NdCommonData[side]; }

    static bool Same(plat::Point a, plat::Point b) { return a.x == b.x && a.y == b.y; }
    // A line between the two points, either way round.
    bool HasLine(plat::Point from, plat::Point to) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::LineTo &&
                ((Same(r.from, from) && Same(r.to, to)) || (Same(r.from, to) && Same(r.to, from)))) {
                return true;
            }
        }
        return false;
    }
    int32_t IndexOfText(const char* text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && std::string(text) == dc.At(i).text) {
                return i;
            }
        }
        return -1;
    }

    int32_t side;
    std::unique_ptr<Page> page = std::make_unique<Page>();
};
