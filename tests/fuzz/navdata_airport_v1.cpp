// Airport file format 1 ('|'-separated, exactly six fields).
#include "navdata/CAirportManager.h"
#include "tests/fuzz/NavDataLine.h"

// Parses the input as one format 1 line and, only if it is accepted, checks that both text fields
// are terminated.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NavDataLine line(data, size);
    AirportRecord record{};
    if (CAirportManager::ParseAirportLineV1(line.Text(), &record)) {
        NavDataLine::CheckTerminated(record.Identifier);
        NavDataLine::CheckTerminated(record.Name);
    }
    return 0;
}
