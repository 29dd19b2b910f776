#pragma once
// The scale constants a tape is given by its derived class (Tape::SetScale).

#include <cstdint>

struct TapeScale {
    double Range = 0.0;          // values shown over the tape's length
    double MajorStep = 0.0;      // value between labelled ticks
    double MinorStep = 0.0;      // value between small ticks
    double LabelFloor = 0.0;     // a label at or below this value is not drawn
    double FirstTickFloor = 0.0; // the lone tick at the first labelled value needs at least this
    double HalfRange = 0.0;      // written by the tape: Range / 2
    double MajorTickPercent = 0.0; // of the tape's width (vertical) or height (horizontal)
    double MinorTickPercent = 0.0;
    double Reserved = 0.0;       // not read
    int32_t LabelDigits = 0;     // 1, 3, 4, 5, 6 choose the label format; others give "----"
};
