// Runway file lines (','-separated, ten fields), and the runway look-ups over a parsed record.
#include "navdata/CRunwayManager.h"
#include "tests/fuzz/NavDataLine.h"

// Parses one runway line and, if it is accepted, checks its three text fields and then runs the
// reciprocal and pair look-ups.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NavDataLine line(data, size);
    RunwayRecord record{};
    if (CRunwayManager::ParseRunwayLine(line.Text(), &record)) {
        NavDataLine::CheckTerminated(record.AirportIdentifier);
        NavDataLine::CheckTerminated(record.Designator);
        NavDataLine::CheckTerminated(record.IlsIdentifier);
        // No runway file is loaded into this manager, and the look-up results are ignored: the
        // calls only have to return.
        CRunwayManager runways;
        RunwayRecord reciprocal{};
        runways.GetReciprocalRunway(&record, &reciprocal);
        RunwayPair pair{};
        NavDataLine key(data, size);
        runways.GetRunwayPair(key.Text(), &pair);
    }
    return 0;
}
