#pragma once
// One navigation database as the start-up loads it: a load from a file (or folder) path that
// answers false with a text. The runway, airport, fix and navaid databases each sit behind one.
#include <cstdint>

class NavDataBase {
public:
    virtual ~NavDataBase() = default;
    // Loads once per process; a loaded database answers true at once.
    virtual bool Load(const char* path) = 0;
    virtual const char* GetErrorText() = 0;
    // The records its table holds, and the records left out because the table was full.
    virtual int32_t GetNumberKept() = 0;
    virtual int32_t GetNumberDropped() = 0;
};
