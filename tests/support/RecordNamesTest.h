#pragma once
// Shared-record names no other test process uses: each fixture sets its own PLANDOR_SHM_SUFFIX
// (inherited by child processes) and removes whatever records are left under it at the end.
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/TrnShmSpace.h"
#include "platform/SharedMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

class RecordNamesTest : public ::testing::Test {
protected:
    RecordNamesTest()
    {
        static int serial = 0;
        suffix = "_t" + std::to_string(getpid()) + "_" + std::to_string(++serial);
        setenv(plat::kSharedMemorySuffixVariable, suffix.c_str(), 1);
    }
    ~RecordNamesTest() override
    {
        plat::SharedMemory cleaner;
        cleaner.Remove(GenericName().c_str());
        cleaner.Remove(TerrainName().c_str());
        unsetenv(plat::kSharedMemorySuffixVariable);
    }

    std::string GenericName() const { return kGenericSimRecordName + suffix; }
    std::string TerrainName() const { return kTrnRecordName + suffix; }

    static bool Exists(const std::string& name)
    {
        plat::SharedMemory probe;
        return probe.Open(name.c_str(), 0) || !probe.FoundNothing();
    }

    // Makes an object of size bytes the way a foreign host might, mapped for the test to fill.
    static uint8_t* MakeObject(plat::SharedMemory& memory, const std::string& name, uint32_t size)
    {
        if (!memory.Create(name.c_str(), size) || !memory.Open(name.c_str(), size) || !memory.Map(size)) {
            ADD_FAILURE() << name << ": " << memory.ErrorText();
            return nullptr;
        }
        return memory.Address();
    }

    std::string suffix;
};
