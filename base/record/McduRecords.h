#pragma once
// The two records each MCDU side exchanges with the flight-management side: the 700-byte screen
// block the flight-management side writes and the panel draws, and the 88-byte key record the
// panel writes from the keyboard. Both are plain bytes sampled without a lock: codes are levels
// and each reader acts on changes.
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int32_t kMcduSides = 2;
constexpr int32_t kMcduColumns = 25;      // cells per row; column 24 is never shown
constexpr int32_t kMcduShownColumns = 24;
constexpr int32_t kMcduRows = 6;          // large rows and small rows each
constexpr int32_t kMcduTextSize = 25;     // message and scratch-pad fields, with the terminator

// A character cell: the character (ASCII) then its attribute.
struct McduCell {
    uint8_t Character;
    uint8_t Attribute;
};
static_assert(sizeof(McduCell) == 2);

// Attribute bits of a cell. A cell with attribute 0 is empty. The code sets are namespaces, so
// fmgs/records/McduPageIds.h can add its names to the same sets.
namespace McduAttribute {
inline constexpr uint8_t Empty = 0;       // an empty cell
inline constexpr uint8_t Title = 1;       // set by title writers, ignored by the panel
inline constexpr uint8_t Large = 2;       // in a large row: drawn in the large font
inline constexpr uint8_t ColourMask = 28; // the colour code
}  // namespace McduAttribute

// Colour codes (attribute AND 28); 0 and 28 are magenta.
struct McduColourCode {
    static constexpr uint8_t Green = 4;
    static constexpr uint8_t Yellow = 8;
    static constexpr uint8_t Red = 12;
    static constexpr uint8_t White = 16;
    static constexpr uint8_t Cyan = 20;
    static constexpr uint8_t Amber = 24;
    static constexpr uint8_t Magenta = 28;
};

// Message colour indexes (+396); any other value leaves the message undrawn.
struct McduMessageColour {
    static constexpr uint32_t White = 0;
    static constexpr uint32_t Amber = 1;
    static constexpr uint32_t Red = 2;
    static constexpr uint32_t Cyan = 3;
};

struct McduScreenBlock {
    uint8_t reserved0[8];
    uint32_t LeftLampCode;  // 0 none, 1 top lamp, 2 bottom lamp, 3 both
    uint32_t RightLampCode;
    McduCell Title[kMcduColumns];
    McduCell LargeRows[kMcduRows][kMcduColumns]; // row r beside line-select keys L(r+1) and R(r+1)
    uint8_t reserved366[2];
    uint8_t ScrollArrows;   // non-zero: up/down arrows at the end of the scratch-pad line
    uint8_t Powered;        // zero: the screen stays black
    uint8_t PageUpdate;     // 1 while a page reads or writes a file
    char Message[kMcduTextSize]; // scratch-pad message, emptied by the panel when it takes it
    uint32_t MessageColour; // McduMessageColour
    McduCell SmallRows[kMcduRows][kMcduColumns]; // row r: the label line above large row r
};
static_assert(sizeof(McduScreenBlock) == 700);
static_assert(offsetof(McduScreenBlock, LeftLampCode) == 8);
static_assert(offsetof(McduScreenBlock, RightLampCode) == 12);
static_assert(offsetof(McduScreenBlock, Title) == 16);
static_assert(offsetof(McduScreenBlock, LargeRows) == 66);
static_assert(offsetof(McduScreenBlock, ScrollArrows) == 368);
static_assert(offsetof(McduScreenBlock, Powered) == 369);
static_assert(offsetof(McduScreenBlock, PageUpdate) == 370);
static_assert(offsetof(McduScreenBlock, Message) == 371);
static_assert(offsetof(McduScreenBlock, MessageColour) == 396);
static_assert(offsetof(McduScreenBlock, SmallRows) == 400);
static_assert(std::is_standard_layout_v<McduScreenBlock> && std::is_trivially_copyable_v<McduScreenBlock>);

// The panel's two copy areas: block +8 to +367 and +368 to +699.
constexpr size_t kMcduCopyPart1Offset = 8;
constexpr size_t kMcduCopyPart1Size = 360;
constexpr size_t kMcduCopyPart2Offset = 368;
constexpr size_t kMcduCopyPart2Size = 332;

// Line-select and arrow key codes (+4); 0 none.
namespace McduKeyCode {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t LskL1 = 1;  // L1 to L6: 1 to 6
inline constexpr uint32_t LskL6 = 6;
inline constexpr uint32_t LskR1 = 7;  // R1 to R6: 7 to 12
inline constexpr uint32_t LskR6 = 12;
inline constexpr uint32_t SlewUp = 13;
inline constexpr uint32_t SlewDown = 14;
inline constexpr uint32_t SlewLeft = 15;
inline constexpr uint32_t SlewRight = 16;
}  // namespace McduKeyCode

// Page-key codes (+8); 0 none, also the two blank keys.
namespace McduPageKeyCode {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t Dir = 1;
inline constexpr uint32_t Prog = 2;
inline constexpr uint32_t Perf = 3;
inline constexpr uint32_t Init = 4;
inline constexpr uint32_t FPlan = 5;
inline constexpr uint32_t SecFPlan = 6;
inline constexpr uint32_t RadNav = 7;
inline constexpr uint32_t FuelPred = 8;
inline constexpr uint32_t McduMenu = 9;
inline constexpr uint32_t Airport = 10;
inline constexpr uint32_t Data = 11;
}  // namespace McduPageKeyCode

struct McduKeyRecord {
    uint8_t ClrPressed;   // a CLR press that found text, until the turn after its release
    uint8_t ClrRequest;   // a CLR press on an empty scratch pad, until the turn after its release
    uint8_t MessageAck;   // from a message take-over to the fifth turn after it
    uint8_t reserved3;
    uint32_t KeyCode;     // McduKeyCode, while the key is held
    uint32_t PageKeyCode; // McduPageKeyCode, while the key is held
    char ScratchPad[kMcduTextSize]; // at most 24 characters
    uint8_t reserved37[51]; // never written by the panel
};
static_assert(sizeof(McduKeyRecord) == 88);
static_assert(offsetof(McduKeyRecord, KeyCode) == 4);
static_assert(offsetof(McduKeyRecord, PageKeyCode) == 8);
static_assert(offsetof(McduKeyRecord, ScratchPad) == 12);
static_assert(offsetof(McduKeyRecord, reserved37) == 37);
