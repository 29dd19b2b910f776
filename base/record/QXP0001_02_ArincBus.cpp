/*
 * Moves signal values between a caller and the source slots of a shared bus image, with fixed
 * tables deciding which signals a bus carries. Writers first give a slot its LRI with SetSource,
 * then store a value and mark the slot used; the LRI's own valid byte is set separately. GetSignal
 * counts a slot when both marks are set and leaves the rest out. Refusals go through the inherited
 * error report with the name of the refusing function. The tables are shared by all objects, while
 * the image pointer, the bus number and the last valid flag belong to each object.
 */
#include "base/record/QXP0001_02_ArincBus.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"

#include <cstring>
#include <iterator>

namespace {

const char* const kRevisions[] = {
    "%Z% QX-P-0001-02 QX-P-0001-02-7007 ArincBus.cpp $Revision: 1.12 $ ",
    "%Z% QX-P-0001-02 QX-P-0001-02-7007:02 ArincBus.h $Revision: 1.4 $",
};
CRevisionGroup g_revisions("QX-P-00001-02_ArincBus", kRevisions);

// Members of each bus, in list order, duplicates as the lists were drawn up. Unlisted entries of a
// bus list stay 0, so signal 0 belongs to every bus.
const int kBus1[] = {21, 22, 20, 24, 25, 26, 27, 28, 30, 40, 41, 42, 43, 44, 45,
                     46, 43, 50, 47, 116, 23, 48, 17, 18, 19, 29, 16, 15, 14, 13};
// A listed signal needs no definition: 50 is on bus 1 without one, so its type stays ARINC_NONE,
// yet GetSignal still reads it with the type the caller passes.
const int kBus2[] = {80, 81, 76, 78, 79, 87};
const int kBus3[] = {91, 101, 60, 61, 63, 62, 51, 52, 53, 54, 118, 55, 56, 64, 65, 66, 67, 68, 69,
                     92, 93, 92, 92, 94, 95, 97, 98, 99, 100, 102, 103, 119, 120, 70, 71, 72, 73, 74};
// Membership is not exclusive: signals 51 and 52 are on bus 3 as well.
const int kBus4[] = {31, 32, 33, 34, 51, 52, 38, 35, 36};

// Ties a list to its bus number. The count is stored because the pointer no longer carries the
// array's length.
struct BusList {
    int bus;
    const int* members;
    int count;
};
const BusList kBusLists[] = {
    {1, kBus1, static_cast<int>(std::size(kBus1))},
    {2, kBus2, static_cast<int>(std::size(kBus2))},
    {3, kBus3, static_cast<int>(std::size(kBus3))},
    {4, kBus4, static_cast<int>(std::size(kBus4))},
};

// One row of the definition table. The signal number is used directly as an index into the tables,
// so it must stay below kArincSignalCount.
struct SignalDefinition {
    int signal;
    int type;
    const char* name;
};
// Names as the avionics modules know them, spelling included.
const SignalDefinition kDefinitions[] = {
    // Inertial.
    {16, ARINC_DOUBLE, "VERT_ACCEL_SIGNAL"}, {21, ARINC_DOUBLE, "PITCH_SIGNAL"},
    {22, ARINC_DOUBLE, "ROLL_SIGNAL"}, {20, ARINC_DOUBLE, "YAW_SIGNAL"},
    {24, ARINC_DOUBLE, "PITCH_RATE_SIGNAL"}, {25, ARINC_DOUBLE, "ROLL_RATE_SIGNAL"},
    {26, ARINC_DOUBLE, "YAW_RATE_SIGNAL"}, {27, ARINC_DOUBLE, "LONG_ACCEL_SIGNAL"},
    {28, ARINC_DOUBLE, "LAT_ACCEL_SIGNAL"}, {29, ARINC_DOUBLE, "TRACK_SIGNAL"},
    {30, ARINC_BOOL, "IRU_DESCRETE_271"},
    // Flight controls.
    {31, ARINC_DOUBLE, "ELEVATOR_SURFACE_SIGNAL"}, {32, ARINC_DOUBLE, "AILERON_SURFACE_SIGNAL"},
    {33, ARINC_DOUBLE, "RUDDER_SURFACE_SIGNAL"}, {34, ARINC_DOUBLE, "STAB_POSITION_SIGNAL"},
    {55, ARINC_INT, "FLAP_SETTING_SIGNAL"}, {38, ARINC_BOOL, "FCC_DESCRETE_270"},
    {23, ARINC_DOUBLE, "Ground Speed"}, {17, ARINC_DOUBLE, "Latitude"}, {18, ARINC_DOUBLE, "Longitude"},
    {35, ARINC_DOUBLE, "AP Pitch Sync"}, {36, ARINC_DOUBLE, "AP Roll Sync"},
    // Air data.
    {40, ARINC_DOUBLE, "ALTITUDE_SIGNAL"}, {41, ARINC_DOUBLE, "ALTITUDE_STD_SIGNAL"},
    {42, ARINC_DOUBLE, "BARO_SET_SIGNAL"}, {43, ARINC_DOUBLE, "MACH_SIGNAL"},
    {44, ARINC_DOUBLE, "VCAS_SIGNAL"}, {45, ARINC_DOUBLE, "TAT_SIGNAL"}, {46, ARINC_DOUBLE, "OAT_SIGNAL"},
    {47, ARINC_DOUBLE, "ALT_RATE_SIGNAL"}, {0, ARINC_BOOL, "ADC_270_VALID"}, {48, ARINC_DOUBLE, "VTAS_SIGNAL"},
    // Fuel and radio altitude.
    {91, ARINC_DOUBLE, "TOTAL_FUEL_QUANTITY"}, {116, ARINC_DOUBLE, "Radio Altitude"},
    // Engines.
    {60, ARINC_DOUBLE, "N1 %"}, {61, ARINC_DOUBLE, "N2 %"}, {62, ARINC_DOUBLE, "EGT"},
    {63, ARINC_DOUBLE, "Fuel Flow"}, {64, ARINC_DOUBLE, "Fuel Used kg"}, {65, ARINC_DOUBLE, "Vib N1"},
    {66, ARINC_DOUBLE, "Vib N2"}, {67, ARINC_DOUBLE, "Oil Temperature C"}, {68, ARINC_DOUBLE, "Oil Pressure Pa"},
    {69, ARINC_DOUBLE, "Oil Qty Ltrs"}, {70, ARINC_DOUBLE, "N1 Predict"},
    // Flaps and slats.
    {51, ARINC_DOUBLE, "Flap L"}, {52, ARINC_DOUBLE, "Flap R"}, {53, ARINC_DOUBLE, "Slat L"},
    {54, ARINC_DOUBLE, "Slat R"},
    // Landing gear, tanks, fuel management.
    {56, ARINC_BOOL, "LG_DESCRETE_272"}, {92, ARINC_DOUBLE, "Qty Out L"}, {93, ARINC_DOUBLE, "Qty Mid L"},
    {94, ARINC_DOUBLE, "Qty Inner L"}, {98, ARINC_DOUBLE, "Qty Out R"}, {99, ARINC_DOUBLE, "Qty Mid R"},
    {100, ARINC_DOUBLE, "Qty Inner R"}, {95, ARINC_DOUBLE, "Qty center"}, {97, ARINC_DOUBLE, "Qty Tail"},
    {101, ARINC_BOOL, "FMU 270"}, {102, ARINC_BOOL, "FMU 271"}, {103, ARINC_BOOL, "FMU 272"},
    {119, ARINC_DOUBLE, "Wieght"}, {120, ARINC_DOUBLE, "Cg"},
    // Flight management.
    {80, ARINC_DOUBLE, "FMS::CRS"}, {81, ARINC_DOUBLE, "FMS::DEV"}, {76, ARINC_DOUBLE, "FMS_TGT_ALT"},
    {78, ARINC_DOUBLE, "FMS_TGT_HDG"}, {77, ARINC_DOUBLE, "FMS_TGT_SPD"}, {79, ARINC_DOUBLE, "FMS_TGT_VS"},
    {87, ARINC_BOOL, "FMC_270_DISCRETE"},
};

// The process-wide tables, built once and never changed afterwards.
struct Definitions {
    // Indexed by bus number, then by place in the list, not by signal. Bus 0 has no list, so its
    // row is all zeros and signal 0 is its one member.
    int busMembers[QXP0001_02_ArincBus::kBusCount][kArincSignalCount];
    int type[kArincSignalCount];
    char name[kArincSignalCount][QXP0001_02_ArincBus::kSignalNameSize];
};
Definitions g_definitions;

// Fills the tables in two passes: first every entry gets a neutral value, then the listed ones are
// overwritten. The list contents are not range-checked here, so a new bus, member count or signal
// number must fit the array sizes.
void BuildDefinitions()
{
    Definitions& d = g_definitions;
    memset(d.busMembers, 0, sizeof(d.busMembers));
    for (const BusList& list : kBusLists) {
        for (int i = 0; i < list.count; ++i) {
            d.busMembers[list.bus][i] = list.members[i];
        }
    }
    // Signals without a definition keep this state, which is what GetSignalType and GetSignalName
    // hand out for them.
    for (int s = 0; s < kArincSignalCount; ++s) {
        d.type[s] = ARINC_NONE;
        d.name[s][0] = '\0';
    }
    for (const SignalDefinition& def : kDefinitions) {
        d.type[def.signal] = def.type;
        SafeCopy(d.name[def.signal], def.name, QXP0001_02_ArincBus::kSignalNameSize);
    }
}

bool IsSignal(int signal)
{
    return signal >= 0 && signal < kArincSignalCount;
}

bool IsLri(int lri)
{
    return lri >= 0 && lri < kArincLriCount;
}

} // namespace

void QXP0001_02_ArincBus::RegisterRevision()
{
    // Later objects stop here, so the tables are not cleared and refilled while earlier objects
    // are using them.
    if (g_revisions.IsRegistered()) {
        return;
    }
    g_revisions.Register();
    BuildDefinitions();
}

QXP0001_02_ArincBus::QXP0001_02_ArincBus(int bus, ArincBusImage* busImage)
    : emptySlot{}, image(busImage), busNumber(Limit(0, bus, kBusCount - 1)), valid(0)
{
    // The membership checks and type lookups read the tables, so they must be built before any
    // other method runs.
    RegisterRevision();
    emptySlot.Used = 0;
}

QXP0001_02_ArincBus::~QXP0001_02_ArincBus() = default;

// The common gate to a slot: image, signal and slot number are checked in that order, and the
// first failure is reported. The caller passes its own name so that the report points to the
// operation that was refused.
ArincSourceSlot* QXP0001_02_ArincBus::Slot(const char* function, int signal, int slot)
{
    if (image == nullptr) {
        SetError(function, "No bus image");
        return nullptr;
    }
    const char* const slotError = "Source slot outside 0 to 2";
    if (!CheckIndex(function, signal, kArincSignalCount, "Signal < 0", "Signal > MAX_BUS_SYMBOLS") ||
        !CheckIndex(function, slot, kArincSourcesPerSignal, slotError, slotError)) {
        return nullptr;
    }
    return &image->Signal[signal].Source[slot];
}

// The LRI number comes from the shared record, so it is range-checked before it indexes LriValid.
// The image must not be null; GetSignal checks that before its loops.
bool QXP0001_02_ArincBus::IsLive(const ArincSourceSlot& slot) const
{
    return slot.Used != 0 && IsLri(slot.Lri) && image->LriValid[slot.Lri] != 0;
}

// Searches the whole row, zeros included, so duplicates in a list do no harm. A true result also
// proves the signal is a valid index, since the listed numbers all lie in range; GetSignal relies
// on this when it indexes the image.
bool QXP0001_02_ArincBus::IsSignalOnThisBus(int signal)
{
    for (int member : g_definitions.busMembers[busNumber]) {
        if (member == signal) {
            return true;
        }
    }
    SetErrorValue("QXP0001_02_ArincBus::IsSignalOnThisBus", "Signal not on this bus", signal);
    return false;
}

bool QXP0001_02_ArincBus::IsSourcedBy(int signal, int slot, int lri)
{
    const ArincSourceSlot* source = Slot("QXP0001_02_ArincBus::IsSourcedBy", signal, slot);
    if (source == nullptr) {
        return false;
    }
    if (source->Lri == lri) {
        return true;
    }
    SetErrorValue("QXP0001_02_ArincBus::IsSourcedBy", "Signal not sourced by this Lri", signal);
    return false;
}

// Changes the owner and leaves Used and the value as they were. Membership of this bus is not
// checked.
bool QXP0001_02_ArincBus::SetSource(int signal, int slot, int lri)
{
    const char* const function = "QXP0001_02_ArincBus::SetSource";
    if (!CheckIndex(function, signal, kArincSignalCount, "Signal < 0", "Signal > MAX_BUS_SYMBOLS") ||
        !CheckIndex(function, lri, kArincLriCount, "Lri < 0", "Lri > MAX_LRI_ON_BUS")) {
        return false;
    }
    ArincSourceSlot* source = Slot(function, signal, slot);
    if (source == nullptr) {
        return false;
    }
    source->Lri = lri;
    return true;
}

// Sets Used when the signal is on this bus and the slot already belongs to lri, so SetSource has
// to come first.
bool QXP0001_02_ArincBus::SetSourceValid(int signal, int slot, int lri, uint8_t used)
{
    if (!IsSignalOnThisBus(signal) || !IsSourcedBy(signal, slot, lri)) {
        return false;
    }
    // Direct indexing is possible because IsSourcedBy went through Slot, which checked the image,
    // the signal and the slot number.
    image->Signal[signal].Source[slot].Used = used;
    return true;
}

void QXP0001_02_ArincBus::SetLriSourceValid(int slot, int lri, uint8_t used)
{
    for (int signal = 0; signal < kArincSignalCount; ++signal) {
        ArincSourceSlot* source = Slot("QXP0001_02_ArincBus::SetLriSourceValid", signal, slot);
        // The loop's signals are in range, so a failure means a missing image or a bad slot
        // number. It shows at signal 0, before anything is written, and is reported once instead
        // of for every signal.
        if (source == nullptr) {
            return;
        }
        if (source->Lri == lri) {
            source->Used = used;
        }
    }
}

bool QXP0001_02_ArincBus::IsLriValid(int lri)
{
    return image != nullptr && IsLri(lri) && image->LriValid[lri] != 0;
}

void QXP0001_02_ArincBus::SetLriValid(uint8_t validByte, int lri)
{
    if (image != nullptr && IsLri(lri)) {
        image->LriValid[lri] = validByte;
    }
}

bool QXP0001_02_ArincBus::IsLriSourceOf(int lri, int signal, int slot)
{
    // The range check comes first because a slot in the record could itself hold an out-of-range
    // number: with -1 on both sides the comparison alone would match.
    return IsLri(lri) && IsSourcedBy(signal, slot, lri);
}

// The result is never null and a refusal writes no error text. It points either into the shared
// image, where the contents can change later, or at this object's emptySlot, so it must not
// outlive either.
const ArincSourceSlot* QXP0001_02_ArincBus::GetSourceSlot(int lri, int signal, int slot)
{
    if (!IsLriValid(lri) || !IsSignal(signal) || slot < 0 || slot >= kArincSourcesPerSignal) {
        return &emptySlot;
    }
    const ArincSourceSlot& source = image->Signal[signal].Source[slot];
    return source.Lri == lri ? &source : &emptySlot;
}

// Slot order is the priority: with slots 1 and 2 live and slot 0 not, slot 1 is returned. Null
// means no source is live.
const ArincSourceSlot* QXP0001_02_ArincBus::FirstLiveSource(int signal)
{
    for (const ArincSourceSlot& source : image->Signal[signal].Source) {
        if (IsLive(source)) {
            return &source;
        }
    }
    return nullptr;
}

// Refusals up to the bus check leave both out and the valid flag untouched. After that, a known
// type always writes out, with 0 when no source is live, so the return value is what tells a real
// 0 from a missing signal.
bool QXP0001_02_ArincBus::GetSignal(int signal, void* out, int type)
{
    if (image == nullptr || out == nullptr) {
        SetError("QXP0001_02_ArincBus::GetSignal", image == nullptr ? "No bus image" : "No place for the value");
        return false;
    }
    if (!IsSignalOnThisBus(signal)) {
        return false;
    }
    if (type == ARINC_DOUBLE) {
        double sum = 0.0;
        int count = 0;
        // With live slots holding 10.0 and 20.0 and a third unused, the sum is 30.0, the count 2
        // and the mean 15.0.
        for (const ArincSourceSlot& source : image->Signal[signal].Source) {
            if (IsLive(source)) {
                double value = 0.0;
                memcpy(&value, source.Value, sizeof(value));
                sum += value;
                ++count;
            }
        }
        // The zero count is caught here because 0.0 / 0 would give a NaN.
        const double mean = count == 0 ? 0.0 : sum / count;
        memcpy(out, &mean, sizeof(mean));
        valid = count == 0 ? 0 : 1;
        return valid != 0;
    }
    if (type != ARINC_INT && type != ARINC_BOOL) {
        return true;
    }
    const ArincSourceSlot* source = FirstLiveSource(signal);
    valid = source == nullptr ? 0 : 1;
    if (type == ARINC_INT) {
        int32_t value = 0;
        if (source != nullptr) {
            memcpy(&value, source->Value, sizeof(value));
        }
        memcpy(out, &value, sizeof(value));
    } else {
        const uint8_t value = source == nullptr ? 0 : source->Value[0];
        memcpy(out, &value, sizeof(value));
    }
    return valid != 0;
}

// Stores the value alone; Used and Lri stay as they are, so a value in an unused slot does not
// reach GetSignal. An unknown type stores nothing and still returns true.
bool QXP0001_02_ArincBus::SetSignal(int signal, const void* value, int type, int lri, int slot)
{
    if (value == nullptr) {
        SetError("QXP0001_02_ArincBus::SetSignal", "No value given");
        return false;
    }
    if (!IsSignalOnThisBus(signal)) {
        return false;
    }
    ArincSourceSlot* source = Slot("QXP0001_02_ArincBus::SetSignal", signal, slot);
    if (source == nullptr) {
        return false;
    }
    // A slot of another LRI is written all the same; the mismatch stays in the error report.
    IsSourcedBy(signal, slot, lri);
    if (type == ARINC_DOUBLE) {
        memcpy(source->Value, value, sizeof(double));
    } else if (type == ARINC_INT) {
        memcpy(source->Value, value, sizeof(int32_t));
    } else if (type == ARINC_BOOL) {
        memcpy(source->Value, value, sizeof(uint8_t));
    }
    return true;
}

bool QXP0001_02_ArincBus::SetSignalAndSourceValid(int signal, const void* value, int type, int lri, int slot,
                                                  uint8_t used)
{
    // The value goes in before the Used mark, so a slot that was unused is not marked before it
    // holds the new value. If the slot belongs to LRI 3 and lri is 5, the value is stored, Used
    // stays unchanged and the result is false.
    const bool set = SetSignal(signal, value, type, lri, slot);
    const bool sourced = SetSourceValid(signal, slot, lri, used);
    return set && sourced;
}

// The limit itself is already too high: with count 3, the values 0 to 2 pass and 3 gets the text
// above.
bool QXP0001_02_ArincBus::CheckIndex(const char* function, int value, int count, const char* below,
                                     const char* above)
{
    if (value < 0) {
        SetErrorValue(function, below, value);
        return false;
    }
    if (value >= count) {
        SetErrorValue(function, above, value);
        return false;
    }
    return true;
}

bool QXP0001_02_ArincBus::CheckPosition(const char* function, int position)
{
    return CheckIndex(function, position, kDiscretePositions, "Logical Position < 0", "Logical Position > 7");
}

// Adds the bus check that SetDescreteSignal leaves out.
bool QXP0001_02_ArincBus::SetDescrete(int signal, int position, uint8_t value, int lri, int slot)
{
    return IsSignalOnThisBus(signal) && SetDescreteSignal(signal, position, value, lri, slot);
}

bool QXP0001_02_ArincBus::SetDescreteSignal(int signal, int position, uint8_t value, int lri, int slot)
{
    const char* const function = "QXP0001_02_ArincBus::SetDescreteSignal";
    if (!IsSourcedBy(signal, slot, lri) || !CheckPosition(function, position)) {
        return false;
    }
    // The eight positions are single bytes of Value, the same bytes that hold a double or an int32
    // in other signals, so a write to a signal of another type would damage its number.
    if (GetSignalType(signal) != ARINC_BOOL) {
        SetError(function, "Signal not of type ARINC_BOOL");
        return false;
    }
    image->Signal[signal].Source[slot].Value[position] = value;
    return true;
}

uint8_t QXP0001_02_ArincBus::GetDescrete(int signal, int position, int lri, int slot)
{
    return IsSignalOnThisBus(signal) ? GetDescreteSignal(signal, position, lri, slot) : 0;
}

// Reads the named slot without looking at Used or the LRI's valid byte, unlike GetSignal. A
// refusal also gives 0, so the result alone does not tell it from a discrete that is 0.
uint8_t QXP0001_02_ArincBus::GetDescreteSignal(int signal, int position, int lri, int slot)
{
    if (!IsSourcedBy(signal, slot, lri) || !CheckPosition("QXP0001_02_ArincBus::GetDescreteSignal", position)) {
        return 0;
    }
    if (GetSignalType(signal) != ARINC_BOOL) {
        return 0;
    }
    return image->Signal[signal].Source[slot].Value[position];
}

int QXP0001_02_ArincBus::GetSignalType(int signal) const
{
    return IsSignal(signal) ? g_definitions.type[signal] : ARINC_NONE;
}

const char* QXP0001_02_ArincBus::GetSignalName(int signal) const
{
    return IsSignal(signal) ? g_definitions.name[signal] : "";
}
