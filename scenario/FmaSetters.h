#pragma once
// Typed setters over one side's flight mode annunciator block: cells by column and row (1-based),
// the two spanning texts and the message. Texts are cut to their fields with a terminator.
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class FmaSetters {
public:
    // Attribute bits the host writes.
    static constexpr uint16_t kCentre = 0x0001;
    static constexpr uint16_t kGreen = 0x0010;
    static constexpr uint16_t kWhite = 0x0040;
    static constexpr uint16_t kMagenta = 0x0080;
    static constexpr uint16_t kCyan = 0x0100;
    static constexpr uint16_t kWhiteBox = 0x0200;
    static constexpr uint16_t kJoinedBox = 0x1000;
    static constexpr uint16_t kSplit = 0x8000;

    explicit FmaSetters(FmaBlock& block) : b(block) {}

    FmaSetters& Show(bool shown);
    // Nothing for a column outside 1..5 or a row outside 1..3.
    FmaSetters& Cell(int column, int row, const char* text, uint16_t attributes);
    FmaSetters& FirstSpan(const char* text, uint16_t attributes);
    FmaSetters& SecondSpan(const char* text, uint16_t attributes);
    FmaSetters& Message(const char* text, uint16_t attributes);

private:
    FmaBlock& b;
};
