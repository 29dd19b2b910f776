#pragma once
// A value latch: remembers a flag or an integer from one frame to the next and tells whether it
// changed since it was last accepted, and whether the change was a rising or a falling edge. The
// caller stores the current value every frame and asks; each change is reported once. Every
// question works on the pair (current, previous) of the mode of the last setter used; the other
// pair keeps its values for when the mode switches back.
#include <cstdint>

class QX_Remember {
public:
    static constexpr uint8_t kFlagMode = 0;
    static constexpr uint8_t kIntegerMode = 1;

    // Flag mode; both flags false, both integers -1.
    QX_Remember();

    void SetState(bool state);
    // Takes the other latch's current flag without changing this latch's mode.
    bool SetStateFrom(QX_Remember other);
    void SetValue(int32_t value);
    // The same for 32-bit words of the shared record; values above 2^31 - 1 wrap to negative.
    void SetValue(uint32_t value);
    void Increment();
    void Add(int32_t amount);

    // Changed: current differs from previous. Non-zero: the flag is true, or the integer is not 0.
    bool HasChanged() const;
    void Accept();
    bool HasChangedAndAccept();
    // Changed and now non-zero (rising) or zero (falling); both always accept.
    bool IsRisingEdge();
    bool IsFallingEdge();
    // The same, accepting only when accept is true.
    bool CheckRisingEdge(bool accept);
    bool CheckFallingEdge(bool accept);
    // Flag mode: the two edges of the flag, then accepts. Integer mode: both false, no accept.
    void GetEdges(bool& rising, bool& falling);

    int32_t GetValue() const { return currentValue; }
    bool GetState() const { return currentFlag; }
    // Integer mode: current - previous (wrapping at 32 bits); flag mode: 0.
    int32_t GetChange() const;
    // Integer mode: always true; flag mode: the current flag.
    bool IsTrue() const;
    // Integer mode: always false; flag mode: not the current flag.
    bool IsFalse() const;

    static void RegisterRevision();

private:
    bool IsNonZero() const;
    bool CheckEdge(bool wantNonZero, bool accept);

    uint8_t mode;
    bool currentFlag;
    bool previousFlag;
    int32_t currentValue;
    int32_t previousValue;
};
