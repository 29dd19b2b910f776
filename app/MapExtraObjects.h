#pragma once
// The map base item that keeps the extra map objects shared by all maps.
#include <cstdint>

class MapExtraObjects {
public:
    virtual ~MapExtraObjects() = default;
    // The extra-object bytes of the ND common block (index at +16, 48-byte record at +20).
    virtual void ReceiveExtraObject(const uint8_t* object) = 0;
};
