// Airport file format 0 (blank-separated, name after ';'), the list format and the version comment.
#include "navdata/CAirportManager.h"
#include "tests/fuzz/NavDataLine.h"

// Runs the version reader, the format 0 line parser and the list-line parser over the same input.
// Each gets its own NavDataLine, and text fields are checked for a terminator only after a parser
// accepts the line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CAirportManager airports;
    NavDataLine line(data, size);
    airports.ReadVersion(line.Text());
    AirportRecord record{};
    NavDataLine copy(data, size);
    if (CAirportManager::ParseAirportLineV0(copy.Text(), &record)) {
        NavDataLine::CheckTerminated(record.Identifier);
        NavDataLine::CheckTerminated(record.Name);
    }
    NavDataLine list(data, size);
    if (CAirportManager::ParseAirportListLine(list.Text(), &record)) {
        NavDataLine::CheckTerminated(record.Name);
    }
    return 0;
}
