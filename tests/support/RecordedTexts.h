#pragma once
// The texts a recording surface holds, in the order drawn.
#include "platform/RecordingDc.h"

#include <string>
#include <vector>

inline std::vector<std::string> RecordedTexts(const plat::RecordingDc& dc)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::TextOut) {
            out.emplace_back(dc.At(i).text);
        }
    }
    return out;
}
