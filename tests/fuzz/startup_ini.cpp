// Arbitrary bytes as the program ini file and as the options file, read into a heap record with
// every entry fatal, then with none, in every mode.
#include "FuzzFolder.h"
#include "base/startup/CIniRead.h"
#include "base/startup/ViewInitialise.h"
#include "tests/support/HeapRecord.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::Instance().Write("Input.ini", "", data, size);
    ViewInitialise::SetPause(0);
    HeapSimRecord record;
    for (const int32_t mode : {CIniRead::kModeNoRate, CIniRead::kModeRateOnly, CIniRead::kModeAll}) {
        CIniRead reader(record.Get(), path);
        reader.SetProgramFolder("/opt/plandor/bin");
        reader.ReadIniFile(mode == CIniRead::kModeAll ? 0xFFFF : 0, 2, mode);
        char warning[600];
        reader.GetLastWarning(warning, sizeof(warning));
    }
    CIniRead options(record.Get(), path);
    options.ReadOptionFile();
    ViewInitialise::Reset();
    return 0;
}
