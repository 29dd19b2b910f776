#include "base/files/QX_Remember.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% Remember QX3110:01 QX_Remember.h $Revision: 1.2 $",
    "%Z% Remember QX3110:02 QX_Remember.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// Integer steps wrap at 32 bits instead of overflowing.
int32_t WrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
} // namespace

QX_Remember::QX_Remember()
    : mode(kFlagMode), currentFlag(false), previousFlag(false), currentValue(-1), previousValue(-1)
{
}

void QX_Remember::RegisterRevision()
{
    g_revisions.Register();
}

void QX_Remember::SetState(bool state)
{
    mode = kFlagMode;
    currentFlag = state;
}

bool QX_Remember::SetStateFrom(QX_Remember other)
{
    currentFlag = other.currentFlag;
    return currentFlag;
}

void QX_Remember::SetValue(int32_t value)
{
    mode = kIntegerMode;
    currentValue = value;
}

void QX_Remember::SetValue(uint32_t value)
{
    SetValue(static_cast<int32_t>(value));
}

void QX_Remember::Increment()
{
    Add(1);
}

void QX_Remember::Add(int32_t amount)
{
    SetValue(WrappingAdd(currentValue, amount));
}

bool QX_Remember::HasChanged() const
{
    return mode == kFlagMode ? currentFlag != previousFlag : currentValue != previousValue;
}

bool QX_Remember::IsNonZero() const
{
    return mode == kFlagMode ? currentFlag : currentValue != 0;
}

void QX_Remember::Accept()
{
    if (mode == kFlagMode) {
        previousFlag = currentFlag;
    } else {
        previousValue = currentValue;
    }
}

bool QX_Remember::HasChangedAndAccept()
{
    const bool changed = HasChanged();
    Accept();
    return changed;
}

bool QX_Remember::CheckEdge(bool wantNonZero, bool accept)
{
    const bool edge = HasChanged() && IsNonZero() == wantNonZero;
    if (accept) {
        Accept();
    }
    return edge;
}

bool QX_Remember::IsRisingEdge()
{
    return CheckEdge(true, true);
}

bool QX_Remember::IsFallingEdge()
{
    return CheckEdge(false, true);
}

bool QX_Remember::CheckRisingEdge(bool accept)
{
    return CheckEdge(true, accept);
}

bool QX_Remember::CheckFallingEdge(bool accept)
{
    return CheckEdge(false, accept);
}

void QX_Remember::GetEdges(bool& rising, bool& falling)
{
    if (mode != kFlagMode) {
        rising = false;
        falling = false;
        return;
    }
    rising = currentFlag && !previousFlag;
    falling = previousFlag && !currentFlag;
    Accept();
}

int32_t QX_Remember::GetChange() const
{
    if (mode == kFlagMode) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(currentValue) - static_cast<uint32_t>(previousValue));
}

bool QX_Remember::IsTrue() const
{
    return mode == kFlagMode ? currentFlag : true;
}

bool QX_Remember::IsFalse() const
{
    return mode == kFlagMode ? !currentFlag : false;
}
