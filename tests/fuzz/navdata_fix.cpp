// Fix file lines in both variants ('|'-separated and blank-separated).
#include "navdata/CFixManager.h"
#include "tests/fuzz/NavDataLine.h"

// Gives the same bytes to both fix parsers, each through its own NavDataLine. They share one
// record, whose identifier is checked only after a result of Accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FixRecord record{};
    NavDataLine line(data, size);
    if (CFixManager::ParseFixLine(line.Text(), &record) == FixLineResult::Accepted) {
        NavDataLine::CheckTerminated(record.Identifier);
    }
    NavDataLine blank(data, size);
    if (CFixManager::ParseFixLineBlank(blank.Text(), &record) == FixLineResult::Accepted) {
        NavDataLine::CheckTerminated(record.Identifier);
    }
    return 0;
}
