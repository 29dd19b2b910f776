#pragma once
// Reader and writer of one ARINC 429 bus image in the shared record. Every signal has up to three
// source slots; a reader takes a signal from the slots that are used and whose LRI is valid, and a
// numeric signal is the mean of those. Which signals exist, their types and names, and which
// signals belong to which bus are process-wide tables built by the first object.
//
// The image is shared with the host and other computers, so every index that comes from a caller
// or from the record (signal, source slot, LRI) is range-checked before it touches memory.
#include "base/record/ArincBusImage.h"
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

inline constexpr int ARINC_DOUBLE = 1;  // numeric, a double
inline constexpr int ARINC_INT = 2;     // integer, an int32
inline constexpr int ARINC_BOOL = 3;    // eight discretes
inline constexpr int ARINC_NONE = 4;    // signal not defined

class QXP0001_02_ArincBus : public QX_ErrorReport {
public:
    static constexpr int kBusCount = 5;          // bus numbers 0 to 4
    static constexpr int kSignalNameSize = 41;   // names of up to 40 characters
    static constexpr int kDiscretePositions = 8;

    // bus is limited to 0 to 4; image may be null, which makes every operation refuse.
    QXP0001_02_ArincBus(int bus, ArincBusImage* image);
    ~QXP0001_02_ArincBus();

    // Once per process: registers the revisions and builds the definition tables.
    static void RegisterRevision();

    bool IsSignalOnThisBus(int signal);
    bool IsSourcedBy(int signal, int slot, int lri);
    bool SetSource(int signal, int slot, int lri);
    bool SetSourceValid(int signal, int slot, int lri, uint8_t used);
    // For every signal whose given slot belongs to lri: Used = used. No bus-list check.
    void SetLriSourceValid(int slot, int lri, uint8_t used);
    bool IsLriValid(int lri);
    void SetLriValid(uint8_t valid, int lri);
    bool IsLriSourceOf(int lri, int signal, int slot);
    // The slot when lri is valid and owns it; otherwise an empty slot (Used 0).
    const ArincSourceSlot* GetSourceSlot(int lri, int signal, int slot);

    // type 1: out is a double, the mean of the valid sources; 2: an int32, 3: a uint8_t, each
    // from the first valid source. Returns the valid flag; false when the signal is not on this
    // bus; another type leaves out alone and returns true.
    bool GetSignal(int signal, void* out, int type);
    // Writes the slot's value (type as above). True once the signal is on this bus and the slot
    // exists, even when the slot does not belong to lri (that error stays in the report).
    bool SetSignal(int signal, const void* value, int type, int lri, int slot);
    bool SetSignalAndSourceValid(int signal, const void* value, int type, int lri, int slot, uint8_t used);

    bool SetDescrete(int signal, int position, uint8_t value, int lri, int slot);
    bool SetDescreteSignal(int signal, int position, uint8_t value, int lri, int slot);
    uint8_t GetDescrete(int signal, int position, int lri, int slot);
    uint8_t GetDescreteSignal(int signal, int position, int lri, int slot);

    int GetSignalType(int signal) const;
    const char* GetSignalName(int signal) const;
    int GetBusNumber() const { return busNumber; }

private:
    // The slot, or null with an error text for a missing image, a signal outside 0 to 126 or a
    // slot outside 0 to 2.
    ArincSourceSlot* Slot(const char* function, int signal, int slot);
    // A slot that feeds the signal now: used, and its LRI in range and valid.
    bool IsLive(const ArincSourceSlot& slot) const;
    const ArincSourceSlot* FirstLiveSource(int signal);
    bool CheckPosition(const char* function, int position);
    // value in 0 to count - 1; otherwise false with the text below or above and the value.
    bool CheckIndex(const char* function, int value, int count, const char* below, const char* above);

    ArincSourceSlot emptySlot;
    ArincBusImage* image;
    int busNumber;
    uint8_t valid;
};
