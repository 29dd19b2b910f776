#pragma once
// An integer entry of the data record that is kept as two members, {u8 entered, i32 value} (V1,
// FLEX, the cost index, ...), seen through the numeric field that the page base's key tables and
// fillers take. A page binds the two members once, loads the field before the base reads or
// writes it and stores it back afterwards; the field's Changed and RealValue stay private to the
// link.
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

struct McduIntegerLink {
    uint8_t* Entered = nullptr;
    int32_t* Value = nullptr;
    FmgsNumericField Field{};

    void Bind(uint8_t* entered, int32_t* value)
    {
        Entered = entered;
        Value = value;
    }
    // The field with the record's values; null while the link is not bound.
    FmgsNumericField* Load()
    {
        if (Entered == nullptr || Value == nullptr) {
            return nullptr;
        }
        Field.Entered = *Entered;
        Field.IntValue = *Value;
        return &Field;
    }
    void Store()
    {
        if (Entered != nullptr && Value != nullptr) {
            *Entered = Field.Entered;
            *Value = Field.IntValue;
        }
    }
};
