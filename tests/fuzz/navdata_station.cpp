// VOR and NDB station lines and the AIRAC comment.
#include "navdata/CNavAidManager.h"
#include "tests/fuzz/NavDataLine.h"

#include <cstring>

// Parses the input as a station line, checking the text and latitude range of an accepted record,
// then reads the same bytes as an AIRAC comment and checks the cycle's length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CNavAidManager navaids;
    NavDataLine line(data, size);
    StationFileRecord record{};
    if (CNavAidManager::ParseStationLine(line.Text(), &record) == StationLineResult::Accepted) {
        NavDataLine::CheckTerminated(record.Identifier);
        NavDataLine::CheckTerminated(record.Name);
        FuzzFolder::Require(record.Latitude >= -90.0 && record.Latitude <= 90.0);
    }
    NavDataLine comment(data, size);
    navaids.ReadAiracLine(comment.Text());
    FuzzFolder::Require(strlen(CNavAidManager::GetAiracCycle()) < CNavAidManager::kAiracSize);
    // The manager is static, so its table is emptied before the next input.
    navaids.ClearTable();
    return 0;
}
