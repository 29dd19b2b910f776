#pragma once
// A recording surface at full scale, a zeroed shared record and the map base's process-wide
// tables emptied before and after each test.
#include "app/BaseDisplay.h"
#include "nd/BaseHsi.h"
#include "platform/RecordingDc.h"
#include "support/HeapRecord.h"
#include "support/RecordedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class NdFixture : public ::testing::Test {
protected:
    NdFixture()
    {
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
        display.SetDC(&dc);
        display.SetScale(1.0);
        dc.Clear();
    }
    ~NdFixture() override
    {
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
    }

    // The n-th record of a kind.
    const plat::DcRecord& Nth(plat::DcOp op, int n = 0) const
    {
        int index = dc.Find(op);
        for (int i = 0; i < n && index >= 0; ++i) {
            index = dc.Find(op, index + 1);
        }
        EXPECT_GE(index, 0) << "no record " << n << " of the kind";
        return dc.At(index < 0 ? 0 : index);
    }
    // The pen colour the drawing library draws a palette colour with (blue has the cyan pens).
    plat::Colour PenColourOf(plat::Colour colour)
    {
        display.SelectPen(0, 1, colour);
        return dc.GetPen().colour;
    }
    // The texts drawn, in order.
    std::vector<std::string> Texts() const { return RecordedTexts(dc); }
    // The text colour of the first text drawn with that content; 0xFFFFFFFF when none.
    plat::Colour ColourOfText(const std::string& text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && text == dc.At(i).text) {
                return dc.At(i).textColour;
            }
        }
        return 0xFFFFFFFF;
    }
    const plat::DcRecord* FirstText(const std::string& text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && text == dc.At(i).text) {
                return &dc.At(i);
            }
        }
        return nullptr;
    }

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
    // The lines drawn with the pen of a palette colour.
    int32_t CountLinesIn(plat::Colour colour)
    {
        const plat::Colour pen = PenColourOf(colour);
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            n += dc.At(i).op == plat::DcOp::LineTo && dc.At(i).pen.colour == pen ? 1 : 0;
        }
        return n;
    }

    plat::RecordingDc dc;
    BaseDisplay display;
    HeapSimRecord record;
};
