#include "fmgs/route/MessageDefinitions.h"

#include "base/text/TextFunctions.h"

#include <cstddef>

namespace {
constexpr uint32_t kWhite = 0;
constexpr uint32_t kAmber = 1;

struct Row {
    const char* text;
    uint32_t colour;
    int32_t id;
    int16_t delay;
    uint8_t inhibitAfterClr;
};

// Texts as the crew knows them, spellings included; "NO INTERSECTION FOUND" and "STEP DELETED"
// share 1015 and no message has 1005.
constexpr Row kRows[kMessageDefinitionCount] = {
    {"A/C POSITION INVALID", kAmber, 1001, 10, 1},
    {"ALIGN IRS", kAmber, 1002, 10, 1},
    {"CABIN RATE EXCEEDED", kWhite, 1003, 10, 0},
    {"CHECK GW", kAmber, 1004, 100, 0},
    {"CHECK TAKEOFF DATA", kWhite, 1006, 10, 0},
    {"UNKOWN PROGRAM PIN", kWhite, 1007, 10, 0},
    {"SELECT DESIRED SYSTEM", kWhite, 1008, 0, 0},
    {"NEW CRZ ALT\t", kWhite, 1009, 0, 0},
    {"CRZ FL ABOVE MAX FL", kWhite, 1010, 30, 0},
    {"ENTER DEST DATA", kAmber, 1011, 10, 1},
    {"SPD LIM EXCEEDED", kAmber, 1012, 10, 0},
    {"LAT DISCONT AHEAD", kAmber, 1013, 10, 0},
    {"INITIALIZE WEIGHTS", kAmber, 1014, 100, 0},
    {"NO INTERSECTION FOUND", kWhite, 1015, 100, 0},
    {"STEP DELETED", kWhite, 1015, 100, 0},
    {"RESET IRS TO NAV", kAmber, 1016, 100, 1},
    {"FORMAT ERROR", kWhite, 1017, 0, 0},
    {"ENTRY OUT OF RANGE", kWhite, 1018, 0, 0},
    {"NOT ALLOWED", kWhite, 1019, 0, 0},
    {"XXX XXX XXX", kWhite, 1020, 0, 0},
    {"MORE DRAG", kWhite, 1021, 0, 0},
    {"SET HOLD SPD", kWhite, 1022, 0, 0},
    {"SET MNGD SPD", kWhite, 1023, 0, 0},
    {"SET GREEEN DOT SPD", kWhite, 1024, 0, 0},
    {"TIME TO EXIT", kAmber, 1025, 0, 0},
};

MessageEntry g_definitions[kMessageDefinitionCount];
bool g_filled = false;

void Fill()
{
    for (size_t i = 0; i < kMessageDefinitionCount; ++i) {
        MessageEntry& entry = g_definitions[i];
        entry = MessageEntry{};
        entry.InhibitAfterClr = kRows[i].inhibitAfterClr;
        entry.Delay = kRows[i].delay;
        SafeCopy(entry.Text, kRows[i].text, sizeof(entry.Text));
        entry.Colour = kRows[i].colour;
        entry.Id = kRows[i].id;
        entry.Definition = &entry;
    }
    g_filled = true;
}
} // namespace

MessageEntry* MessageDefinitions()
{
    if (!g_filled) {
        Fill();
    }
    return g_definitions;
}

MessageEntry& MessageDefinition(MessageDefinitionIndex index)
{
    return MessageDefinitions()[index];
}

void ResetMessageDefinitions()
{
    Fill();
}
