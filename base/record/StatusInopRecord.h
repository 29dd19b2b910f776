#pragma once
// The right column of the STATUS page (SD page 19) as the host sends it in the page-data block
// (kind word 0): the inoperative systems under "INOP SYS", an optional lead line and the page
// words of the continuation arrow. The page copies the 420 bytes and draws from its copy.
#include <cstddef>
#include <cstdint>

struct StatusInopEntry {
    static constexpr int kTextSize = 20;
    uint32_t Shown; // non-zero: the entry is drawn
    char Text[kTextSize];
};
static_assert(sizeof(StatusInopEntry) == 24);

struct StatusInopRecord {
    static constexpr int kEntries = 16;
    static constexpr int kLeadTextSize = 16;
    // The record ends 16 bytes into the last entry's text field.
    static constexpr int kLastTextSize = 16;
    static constexpr size_t kSize = 420;

    uint16_t Count; // entries 0 .. Count - 1 are considered
    uint8_t reserved2[4];
    uint16_t Page;     // the lead line is drawn only while it is 0
    uint16_t LastPage; // the arrow needs it to differ from Page
    uint8_t reserved10[2];
    uint32_t LeadPresent;
    char LeadText[kLeadTextSize];
    uint32_t LeadColour; // 1 red, 2 amber, any other cyan
    uint8_t reserved36[4];
    StatusInopEntry Entries[kEntries - 1];
    uint32_t LastShown;
    char LastText[kLastTextSize];
};
static_assert(sizeof(StatusInopRecord) == StatusInopRecord::kSize);
static_assert(offsetof(StatusInopRecord, Page) == 6);
static_assert(offsetof(StatusInopRecord, LastPage) == 8);
static_assert(offsetof(StatusInopRecord, LeadPresent) == 12);
static_assert(offsetof(StatusInopRecord, LeadText) == 16);
static_assert(offsetof(StatusInopRecord, LeadColour) == 32);
static_assert(offsetof(StatusInopRecord, Entries) == 40);
static_assert(offsetof(StatusInopRecord, Entries[1].Text) == 68);
static_assert(offsetof(StatusInopRecord, LastShown) == 40 + 24 * 15);
static_assert(offsetof(StatusInopRecord, LastText) == 44 + 24 * 15);
