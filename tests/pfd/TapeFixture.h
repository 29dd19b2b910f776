#pragma once
// A recording surface at the PFD scale and helpers that pick records out of it.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "platform/RecordingDc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

class TapeFixture : public ::testing::Test {
protected:
    TapeFixture()
    {
        BaseDisplay::ResetRotatedFonts();
        display.SetDC(&dc);
    }
    ~TapeFixture() override
    {
        BaseDisplay::ResetRotatedFonts();
        BitmapResources::Reset();
    }

    // The texts drawn, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut) {
                texts.emplace_back(dc.At(i).text);
            }
        }
        return texts;
    }
    // The first TextOut of the text; null when there is none.
    const plat::DcRecord* FindText(const char* text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && strcmp(dc.At(i).text, text) == 0) {
                return &dc.At(i);
            }
        }
        return nullptr;
    }
    bool HasText(const char* text) const { return FindText(text) != nullptr; }
    // Records of a kind in a colour (the pen's for lines and outlines, the brush's for fills, the
    // text colour for texts).
    std::vector<plat::DcRecord> Of(plat::DcOp op, plat::Colour colour) const
    {
        std::vector<plat::DcRecord> found;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op != op) {
                continue;
            }
            const plat::Colour c = op == plat::DcOp::FillRect || op == plat::DcOp::Polygon ? r.brush.colour
                                   : op == plat::DcOp::TextOut                            ? r.textColour
                                                                                          : r.pen.colour;
            if (c == colour) {
                found.push_back(r);
            }
        }
        return found;
    }

    plat::RecordingDc dc{370, 370};
    BaseDisplay display;
};
