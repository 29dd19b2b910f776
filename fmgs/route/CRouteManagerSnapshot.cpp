// One flight plan's block of the flight-management snapshot file: the crew entries of the data
// record as key = value lines, the MCDU entry counters, then the plan waypoint by waypoint and the
// end waypoint. The computer writes the section lines around the two blocks.
//
// One table gives each key, as it is written (the blanks and tabs before " = " are part of the
// format; the reader compares names without them), and the record field it carries; save and
// restore walk the same table. Keys the record has no obvious field for:
//   FROM      the city-pair text of INIT A (CityPairField)
//   CG, ZFW, BLOCK the INIT B entries (percent MAC, tonnes); CG_NOW, GW_NOW the current values
//   FUEL_B    PlannedBlockFuel, the block fuel the fuel planning proposed
//   EOF       DestinationEfob; the fuel on board is copied into WeightsEchoFob after it
//   ILS_T_IND, ILS_L_IND, ILS_M_IND the tuned ILS's departure, arrival and tuned runway ids;
//   ILS_R_* the same fields of the selected approach's ILS (ApproachTuningRequest)
//   APPR_TYPE_S TakeOffApproachType; APPR_TYPE_U ApproachKind (the approach type in use)
//   APPR_RNWY, APPR_VIA, APPR_STAR the arrival's procedure names 0, 1, 2 (Entered = made)
//   DEPART_RNWY, _STAR, _SID, _TRANS departure selection entries 0 (runway), 1 (spare), 2, 3;
//   ARIVAL_RNWY, _VIA, _STAR, _TRANS arrival entries 0, 1, 2, 3; ARIVAL_SID, which the arrival
//   table has no entry for, the third table's SID entry
//   GA_EOACC, GA_THRRED, GA_ACCALT one go-around altitude each
//   wind P and E flags the entry's Valid and Entered bytes
#include "fmgs/route/CRouteManager.h"

#include "base/files/Ini_File_Reader.h"
#include "base/files/SettingsFileClass.h"
#include "base/text/FixedText.h"
#include "base/text/TextFunctions.h"
#include "base/text/ValueConversion.h"
#include "fmgs/records/McduEntryCounters.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// The kind picks the text format in WriteKey, the parser in ReadKey and the range tested in
// SnapshotFault, so a new kind needs a branch in all three switches.
enum class KeyKind { Text, Real, Integer, Short, Flag };

// Declared without a definition on purpose: a table entry whose field has a type with no
// specialisation below fails to compile instead of being saved in a wrong format.
template <typename T>
struct KindOf;
template <size_t N>
struct KindOf<char[N]> {
    static constexpr KeyKind Value = KeyKind::Text;
};
template <>
struct KindOf<double> {
    static constexpr KeyKind Value = KeyKind::Real;
};
template <>
struct KindOf<int32_t> {
    static constexpr KeyKind Value = KeyKind::Integer;
};
// A value above 2147483647 appears in the file as a negative number: 4294967295 is written as -1,
// and reading -1 back gives the same 32 bits.
template <>
struct KindOf<uint32_t> {
    static constexpr KeyKind Value = KeyKind::Integer;  // written and read as its i32 bit pattern
};
template <>
struct KindOf<uint16_t> {
    static constexpr KeyKind Value = KeyKind::Short;
};
// A byte field is treated as a yes/no value. WriteKey reduces it to zero or non-zero, so a byte
// holding 2 would come back as 1; a byte that carries more than a flag must not go into the tables
// through this kind.
template <>
struct KindOf<uint8_t> {
    static constexpr KeyKind Value = KeyKind::Flag;
};

// Describes a field without its type, so that fields of different types fit in one table. The code
// that uses an entry goes back to the type through Kind, which is why Kind must agree with the
// field.
struct SnapshotKey {
    const char* Name;  // as written before " = "
    KeyKind Kind;
    // Bytes from the start of RoutePageInterface; WriteKey and ReadKey add it to the record's
    // address.
    size_t Offset;
    // Width in bytes, used for text fields only: it bounds the read when saving and the copy when
    // restoring. The other kinds take their width from the type they are read as.
    size_t Size;
};

// The kind, offset and size of a record field, the kind checked against the field's type.
#define SNAPSHOT_FIELD(member)                                                                       \
    KindOf<std::remove_cvref_t<decltype(std::declval<RoutePageInterface&>().member)>>::Value, offsetof(RoutePageInterface, member), \
        sizeof(std::declval<RoutePageInterface&>().member)

// Up to the wind counts.
constexpr SnapshotKey kEntryKeys[] = {
    {"ORIG    ", SNAPSHOT_FIELD(OriginIdent)},
    {"DEST    ", SNAPSHOT_FIELD(DestinationIdent)},
    {"CRZ_ALT ", SNAPSHOT_FIELD(CruiseAltitude)},
    {"COST_IDX", SNAPSHOT_FIELD(CostIndexEntry.Value)},
    {"FROM    ", SNAPSHOT_FIELD(CityPairField.Text)},
    {"FLVL\t", SNAPSHOT_FIELD(CruiseFlField.Text)},
    {"FLNBR   ", SNAPSHOT_FIELD(FlightNumberField.Text)},
    {"CG\t    ", SNAPSHOT_FIELD(ZfwCgEntry.RealValue)},
    {"ZFW  \t", SNAPSHOT_FIELD(ZfwEntry.RealValue)},
    {"BLOCK  \t", SNAPSHOT_FIELD(BlockFuelEntry.RealValue)},
    {"CG_NOW \t", SNAPSHOT_FIELD(GrossWeightCg)},
    {"FUEL_NOW", SNAPSHOT_FIELD(FuelOnBoard)},
    {"GW_NOW \t", SNAPSHOT_FIELD(GrossWeight)},
    {"FUEL_T \t", SNAPSHOT_FIELD(TripFuel)},
    {"FUEL_R \t", SNAPSHOT_FIELD(RouteReserveFuel)},
    {"FUEL_X \t", SNAPSHOT_FIELD(ExtraFuelRecord.Fuel)},
    {"FUEL_A \t", SNAPSHOT_FIELD(AlternateFuelRecord.Fuel)},
    {"FUEL_F \t", SNAPSHOT_FIELD(FinalFuelRecord.Fuel)},
    {"FUEL_B \t", SNAPSHOT_FIELD(PlannedBlockFuel)},
    {"EOF  \t", SNAPSHOT_FIELD(DestinationEfob)},
    {"WND_CLB ", SNAPSHOT_FIELD(WindCount[0])},
    {"WND_CRZ ", SNAPSHOT_FIELD(WindCount[1])},
    {"WND_DES ", SNAPSHOT_FIELD(WindCount[2])},
};

// After the wind entries, up to the entry counters.
constexpr SnapshotKey kApproachKeys[] = {
    {"QNH_TEXT", SNAPSHOT_FIELD(QnhText)},
    {"QNH_VAL ", SNAPSHOT_FIELD(Qnh)},
    {"APP_TEMP", SNAPSHOT_FIELD(ApproachTemp)},
    {"LND_WND_D", SNAPSHOT_FIELD(LandingWindDirection)},
    {"LND_WND_S", SNAPSHOT_FIELD(LandingWindSpeed)},
    {"MDA     ", SNAPSHOT_FIELD(Mda)},
    {"DH      ", SNAPSHOT_FIELD(Dh)},
    {"CONFIG_3 ", SNAPSHOT_FIELD(Config3)},
    {"TEMP_SET", SNAPSHOT_FIELD(ApproachTempEntered)},
    {"MAG_WND_SET", SNAPSHOT_FIELD(MagWindEntered)},
    {"QNH_SET", SNAPSHOT_FIELD(QnhEntered)},
    {"VLS_APP  ", SNAPSHOT_FIELD(Vls)},
    {"VAP_APP  ", SNAPSHOT_FIELD(Vapp)},
    {"V1", SNAPSHOT_FIELD(V1)},
    {"V2", SNAPSHOT_FIELD(V2)},
    {"VR", SNAPSHOT_FIELD(Vr)},
    {"FLEX", SNAPSHOT_FIELD(FlexTemp)},
    {"EOACC", SNAPSHOT_FIELD(TakeOffEngOutAccAltitude)},
    {"THRRED", SNAPSHOT_FIELD(TakeOffThrRedAltitude)},
    {"ACCALT", SNAPSHOT_FIELD(TakeOffAccAltitude)},
    {"V1F", SNAPSHOT_FIELD(V1Entered)},
    {"V2F", SNAPSHOT_FIELD(V2Entered)},
    {"VRF", SNAPSHOT_FIELD(VrEntered)},
    {"FLEXF", SNAPSHOT_FIELD(FlexTempEntered)},
    {"EOACCF", SNAPSHOT_FIELD(TakeOffEngOutAccEntered)},
    {"THRREDF", SNAPSHOT_FIELD(TakeOffThrRedEntered)},
    {"ACCALTF", SNAPSHOT_FIELD(TakeOffAccEntered)},
    {"ILS_T_IND", SNAPSHOT_FIELD(Ils.DepartureIlsRunway)},
    {"ILS_L_IND", SNAPSHOT_FIELD(Ils.ArrivalIlsRunway)},
    {"ILS_M_IND", SNAPSHOT_FIELD(Ils.IlsRunwayId)},
    {"ILS_CRS  ", SNAPSHOT_FIELD(Ils.IlsCourse)},
    {"ILS_FREQ ", SNAPSHOT_FIELD(Ils.IlsFrequency)},
    {"ILS_ID   ", SNAPSHOT_FIELD(Ils.IlsIdent)},
    {"ILS_SET", SNAPSHOT_FIELD(Ils.IlsTuned)},
    {"ILS_MAN", SNAPSHOT_FIELD(Ils.IlsManual)},
    {"ILS_R_IND", SNAPSHOT_FIELD(ApproachTuningRequest.IlsRunwayId)},
    {"ILS_R_CRS ", SNAPSHOT_FIELD(ApproachTuningRequest.IlsCourse)},
    {"ILS_R_FREQ ", SNAPSHOT_FIELD(ApproachTuningRequest.IlsFrequency)},
    {"ILS_R_ID   ", SNAPSHOT_FIELD(ApproachTuningRequest.IlsIdent)},
    {"ILS_R_SET", SNAPSHOT_FIELD(ApproachTuningRequest.IlsTuned)},
    {"ILS_R_MAN", SNAPSHOT_FIELD(ApproachTuningRequest.IlsManual)},
    {"APPR_TYPE_S", SNAPSHOT_FIELD(TakeOffApproachType)},
    {"APPR_TYPE_U", SNAPSHOT_FIELD(ApproachKind)},
    {"APPR_STAR", SNAPSHOT_FIELD(ArrivalProcedureNames[2].Text)},
    {"APPR_VIA", SNAPSHOT_FIELD(ArrivalProcedureNames[1].Text)},
    {"APPR_RNWY", SNAPSHOT_FIELD(ArrivalProcedureNames[0].Text)},
    {"GA_EOACC", SNAPSHOT_FIELD(GoAroundEngOutAccAltitude)},
    {"GA_THRRED", SNAPSHOT_FIELD(GoAroundThrRedAltitude)},
    {"GA_ACCALT", SNAPSHOT_FIELD(GoAroundAccAltitude)},
    {"DEPART_RNWY", SNAPSHOT_FIELD(DepartureSelection[0].Name)},
    {"DEPART_STAR", SNAPSHOT_FIELD(DepartureSelection[1].Name)},
    {"DEPART_SID", SNAPSHOT_FIELD(DepartureSelection[2].Name)},
    {"DEPART_TRANS", SNAPSHOT_FIELD(DepartureSelection[3].Name)},
    {"DEPART_EXIST", SNAPSHOT_FIELD(DepartureInserted.Inserted)},
    {"ARIVAL_RNWY", SNAPSHOT_FIELD(ArrivalSelection[0].Name)},
    {"ARIVAL_STAR", SNAPSHOT_FIELD(ArrivalSelection[2].Name)},
    {"ARIVAL_SID", SNAPSHOT_FIELD(ThirdSelection[2].Name)},
    {"ARIVAL_VIA", SNAPSHOT_FIELD(ArrivalSelection[1].Name)},
    {"ARIVAL_TRANS", SNAPSHOT_FIELD(ArrivalSelection[3].Name)},
    {"ARIVAL_EXIST", SNAPSHOT_FIELD(ArrivalInserted.Inserted)},
};

#undef SNAPSHOT_FIELD

// The MCDU entry counters by key, with the counter kind each carries.
struct CounterKey {
    // Padded as it is written; the readers pass it through ItemName first.
    const char* Name;
    int32_t Kind;
};
// The kinds are not consecutive, so RestoreSnapshot translates them to array places before it
// hands the counters back.
constexpr CounterKey kCounterKeys[] = {
    {"LL_INDEX   ", 0}, {"PBD_INDEX  ", 1}, {"PD_INDEX   ", 4}, {"PDX_INDEX  ", 5}};

// The position in this array is the phase index into WindLists, so the order must stay climb,
// cruise, descent. The count keys WND_CLB, WND_CRZ and WND_DES do not clash with the entries,
// whose items go on with a digit and a letter.
constexpr const char* kWindListNames[] = {"WND_CLB", "WND_CRZ", "WND_DES"};
constexpr int32_t kSavedWinds = 4;   // entries 0..3 of each list are saved
// The two limits bound what ValidWindEntry accepts. They are wider than what ForEachSavedWind
// visits: phase 3 and index 4 pass the test but are not produced by the loop.
constexpr int32_t kWindListLimit = 4;
constexpr int32_t kWindIndexLimit = 5;
// Includes the terminator, so an item name can have at most 39 characters.
constexpr int32_t kKeySize = 40;
constexpr int32_t kLineSize = SettingsFileClass::kLineSize;

// The item a reader looks for: the written name without its blanks and tabs.
struct ItemName {
    // Blanks and tabs are dropped wherever they stand, not just at the end: "BLOCK", two blanks
    // and a tab become "BLOCK". The loop stops one short of the buffer, and Text starts zeroed, so
    // the result is terminated without a further step.
    explicit ItemName(const char* written)
    {
        int32_t used = 0;
        for (const char* c = written; *c != '\0' && used < kKeySize - 1; ++c) {
            if (*c != ' ' && *c != '\t') {
                Text[used++] = *c;
            }
        }
    }
    char Text[kKeySize]{};
};

void WriteValueLine(SettingsFileClass& file, const char* name, const char* value)
{
    char line[kLineSize];
    SafeSprintf(line, kLineSize, "%s = %s\n", name, value);
    file.WriteToSettingsFile(line);
}

// The record is addressed as raw bytes here; copying the bytes into a typed local avoids reading
// the field through a pointer of another type. T must be as wide as the field, which the kind in
// the table ensures.
template <typename T>
T FieldValue(const unsigned char* field)
{
    T value;
    std::memcpy(&value, field, sizeof(value));
    return value;
}

void WriteKey(SettingsFileClass& file, const SnapshotKey& key, const RoutePageInterface& record)
{
    const auto* field = reinterpret_cast<const unsigned char*>(&record) + key.Offset;
    char value[kLineSize];
    switch (key.Kind) {
    case KeyKind::Text:
        // The length is measured within the field's width, so a text that fills its field to the
        // last byte without a terminator is not read past its end.
        SafeSprintf(value, kLineSize, "%.*s", static_cast<int>(strnlen(reinterpret_cast<const char*>(field), key.Size)),
                    reinterpret_cast<const char*>(field));
        break;
    case KeyKind::Real: SafeCopy(value, FixedText(FieldValue<double>(field)).c_str(), kLineSize); break;
    case KeyKind::Integer: SafeSprintf(value, kLineSize, "%d", FieldValue<int32_t>(field)); break;
    case KeyKind::Short: SafeSprintf(value, kLineSize, "%d", static_cast<int>(FieldValue<uint16_t>(field))); break;
    case KeyKind::Flag:
        // The file's own bool writer takes the padded name directly, so this branch returns before
        // the common WriteValueLine; falling through would use a value buffer that was not filled.
        file.WriteBoolEntry(key.Name, *field != 0);
        return;
    }
    WriteValueLine(file, key.Name, value);
}

// The value of the item into the field when the item is there.
template <typename T>
void ReadInto(Ini_File_Reader& reader, const char* section, const char* item, unsigned char* field)
{
    // The item is parsed into a typed local and copied only on success, so a missing item leaves
    // the bytes in the record as they were.
    T value{};
    if (reader.LookForValue(section, item, value)) {
        std::memcpy(field, &value, sizeof(value));
    }
}

// A missing key leaves the field; a text longer than its field is cut to the field's width minus
// one and terminated; a flag reads 1 or 0.
void ReadKey(Ini_File_Reader& reader, const char* section, const SnapshotKey& key, RoutePageInterface& record)
{
    auto* field = reinterpret_cast<unsigned char*>(&record) + key.Offset;
    const ItemName item(key.Name);
    switch (key.Kind) {
    case KeyKind::Text: {
        // The buffer takes the longest value the reader can deliver; the cut to the field's own
        // width happens in the copy afterwards.
        char text[Ini_File_Reader::kValueSize];
        if (reader.LookForValue(section, item.Text, text)) {
            SafeCopy(reinterpret_cast<char*>(field), text, static_cast<int32_t>(key.Size));
        }
        break;
    }
    case KeyKind::Real: ReadInto<double>(reader, section, item.Text, field); break;
    case KeyKind::Integer: ReadInto<int32_t>(reader, section, item.Text, field); break;
    case KeyKind::Short: ReadInto<uint16_t>(reader, section, item.Text, field); break;
    case KeyKind::Flag:
        // ReadInto copies sizeof(bool) bytes into a one-byte field. With a wider bool the copy
        // would run over into the next field of the record.
        static_assert(sizeof(bool) == sizeof(uint8_t), "a flag is one byte, 0 or 1");
        ReadInto<bool>(reader, section, item.Text, field);
        break;
    }
}

// The table order is the order of the lines in the file.
template <size_t N>
void WriteKeys(SettingsFileClass& file, const SnapshotKey (&keys)[N], const RoutePageInterface& record)
{
    for (const SnapshotKey& key : keys) {
        WriteKey(file, key, record);
    }
}

// Each item is looked up by name, so moving a table entry changes where its line is written but
// not which line is read for it.
template <size_t N>
void ReadKeys(Ini_File_Reader& reader, const char* section, const SnapshotKey (&keys)[N], RoutePageInterface& record)
{
    for (const SnapshotKey& key : keys) {
        ReadKey(reader, section, key, record);
    }
}

bool ValidWindEntry(int32_t phase, int32_t index)
{
    return phase >= 0 && phase < kWindListLimit && index >= 0 && index < kWindIndexLimit;
}

// "<prefix><suffix>", bounded.
struct WindKey {
    // For example "WND_CRZ2" and "S" give "WND_CRZ2S", the speed of the third cruise wind.
    WindKey(const char* prefix, const char* suffix) { SafeSprintf(Text, kKeySize, "%s%s", prefix, suffix); }
    char Text[kKeySize]{};
};

// Saving, restoring and checking all go through this loop, which keeps their item names the same.
// It makes 3 x 4 = 12 visits, from WND_CLB0 to WND_DES3. The prefix lives in a buffer local to one
// pass, so a visitor must not keep the pointer.
template <typename Visit>
void ForEachSavedWind(Visit visit)
{
    for (int32_t phase = 0; phase < static_cast<int32_t>(std::size(kWindListNames)); ++phase) {
        for (int32_t index = 0; index < kSavedWinds; ++index) {
            char prefix[kKeySize];
            SafeSprintf(prefix, kKeySize, "%s%d", kWindListNames[phase], index);
            visit(prefix, phase, index);
        }
    }
}

// This only raises a flag. When the condition is false the flag keeps its earlier value, so a flag
// that was already 1 stays 1.
void SetEnteredWhen(uint8_t& flag, bool condition)
{
    if (condition) {
        flag = 1;
    }
}

} // namespace

// Writes four lines for an entry (D, S, F, T) and up to two more for its flags. An entry that was
// never filled in is written too, with whatever values it holds.
void CRouteManager::SaveWindEntry(SettingsFileClass* file, const char* prefix, int32_t phase, int32_t index)
{
    if (file == nullptr || prefix == nullptr || FmcRecord == nullptr || !ValidWindEntry(phase, index)) {
        return;
    }
    const WindEntry& wind = FmcRecord->WindLists[phase][index];
    WriteValueLine(*file, WindKey(prefix, "D").Text, FixedText(wind.WindToDirection).c_str());
    WriteValueLine(*file, WindKey(prefix, "S").Text, FixedText(wind.Speed).c_str());
    WriteValueLine(*file, WindKey(prefix, "F").Text, FixedText(wind.Altitude).c_str());
    // One byte longer than the field and zeroed, because the line is written with %s: an
    // AltitudeText that uses its full width has no terminator of its own.
    char text[sizeof(wind.AltitudeText) + 1]{};
    std::memcpy(text, wind.AltitudeText, strnlen(wind.AltitudeText, sizeof(wind.AltitudeText)));
    WriteValueLine(*file, WindKey(prefix, "T").Text, text);
    // The flag lines are written only when the flag is set; a clear flag shows as an absent line,
    // not as FALSE.
    if (wind.Valid != 0) {
        WriteValueLine(*file, WindKey(prefix, "P").Text, "TRUE");
    }
    if (wind.Entered != 0) {
        WriteValueLine(*file, WindKey(prefix, "E").Text, "TRUE");
    }
}

// The numbers are read straight into the entry, so an item that is missing leaves the value the
// entry already had. The item names must match those of SaveWindEntry letter for letter.
void CRouteManager::RestoreWindEntry(Ini_File_Reader& reader, const char* section, const char* prefix, int32_t phase,
                                     int32_t index)
{
    if (prefix == nullptr || FmcRecord == nullptr || !ValidWindEntry(phase, index)) {
        return;
    }
    WindEntry& wind = FmcRecord->WindLists[phase][index];
    reader.LookForValue(section, WindKey(prefix, "D").Text, wind.WindToDirection);
    reader.LookForValue(section, WindKey(prefix, "S").Text, wind.Speed);
    reader.LookForValue(section, WindKey(prefix, "F").Text, wind.Altitude);
    char text[Ini_File_Reader::kValueSize];
    if (reader.LookForValue(section, WindKey(prefix, "T").Text, text)) {
        SafeCopy(wind.AltitudeText, text, sizeof(wind.AltitudeText));
    }
    // One local serves both flags. It is used only after a successful look-up, so the value read
    // for E cannot leak into Valid when the P line is absent.
    bool flag = false;
    if (reader.LookForValue(section, WindKey(prefix, "E").Text, flag)) {
        wind.Entered = flag ? 1 : 0;
    }
    if (reader.LookForValue(section, WindKey(prefix, "P").Text, flag)) {
        wind.Valid = flag ? 1 : 0;
    }
}

// The four groups of keys and the waypoints are written in the order in which RestoreSnapshot
// reads them. With no file or no record nothing is written at all.
void CRouteManager::SaveSnapshot(SettingsFileClass* file)
{
    if (file == nullptr || FmcRecord == nullptr) {
        return;
    }
    WriteKeys(*file, kEntryKeys, *FmcRecord);
    ForEachSavedWind([&](const char* prefix, int32_t phase, int32_t index) { SaveWindEntry(file, prefix, phase, index); });
    WriteKeys(*file, kApproachKeys, *FmcRecord);
    for (const CounterKey& counter : kCounterKeys) {
        // The longest int32_t, -2147483648, takes 11 characters and a terminator, so 16 bytes are
        // enough.
        char value[16];
        SafeSprintf(value, sizeof(value), "%d", McduEntryCounter(counter.Kind));
        WriteValueLine(*file, counter.Name, value);
    }
    // Taken once and used for both the WPTS line and the loop, so the number in the file agrees
    // with the waypoints written after it.
    const int32_t count = GetWayPointCount();
    char line[kLineSize];
    SafeSprintf(line, kLineSize, "\nWPTS\t = %d\n\n", count);
    file->WriteToSettingsFile(line);
    for (int32_t slot = 0; slot < count; ++slot) {
        Slots[slot]->StoreWaypoint(slot, file);
    }
    EndWayPoint.StoreEndWaypoint(file);
}

// Fills the record first, then rebuilds the plan from its lines, then derives what depends on the
// whole plan. Values go directly into the live record and nothing is rolled back; SnapshotFault is
// the way to examine a file without changing anything.
void CRouteManager::RestoreSnapshot(SettingsFileClass* file, const char* section)
{
    if (file == nullptr || section == nullptr || FmcRecord == nullptr) {
        return;
    }
    Ini_File_Reader reader;
    // The file is opened again by name for reading. If that fails, the record and the plan are
    // still untouched at this point.
    if (!reader.OpenFile(file->GetFileName())) {
        Log.Log("CRouteManager::RestoreSnapshot->%s", reader.GetErrorText());
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    ReadKeys(reader, section, kEntryKeys, r);
    // No later key writes a field these read.
    SetEnteredWhen(r.CityPairField.Entered, r.OriginIdent[0] != '\0');
    // The tables have no key for these Entered flags, so each is derived from its value. A cruise
    // altitude of 10.0 or less, or a zero in the entries below, does not count as an entry and
    // leaves the flag alone.
    SetEnteredWhen(r.CruiseFlField.Entered, r.CruiseAltitude > 10.0);
    SetEnteredWhen(r.CostIndexEntry.Entered, r.CostIndexEntry.Value > 0);
    SetEnteredWhen(r.ZfwCgEntry.Entered, r.ZfwCgEntry.RealValue > 0.0);
    SetEnteredWhen(r.ZfwEntry.Entered, r.ZfwEntry.RealValue > 0.0);
    SetEnteredWhen(r.BlockFuelEntry.Entered, r.BlockFuelEntry.RealValue > 0.0);
    // Has to follow the entry keys, since FUEL_NOW among them fills FuelOnBoard.
    r.WeightsEchoFob = r.FuelOnBoard;

    ForEachSavedWind([&](const char* prefix, int32_t phase, int32_t index) {
        RestoreWindEntry(reader, section, prefix, phase, index);
    });
    ReadKeys(reader, section, kApproachKeys, r);
    for (int32_t i = 0; i < 3; ++i) {  // APPR_RNWY, APPR_VIA, APPR_STAR
        SetEnteredWhen(r.ArrivalProcedureNames[i].Entered, r.ArrivalProcedureNames[i].Text[0] != '\0');
    }

    // Kinds 0 LL, 1 PBD, 3 (no key: 0), 4 PD, 5 PDX; a missing counter gives 0.
    int32_t saved[kMcduEntryCounters] = {};
    for (const CounterKey& counter : kCounterKeys) {
        int32_t value = 0;
        reader.LookForValue(section, ItemName(counter.Name).Text, value);
        // The array has no place for kind 2, so kinds above it move down by one: kind 4 goes to
        // place 3 and kind 5 to place 4. Place 2 belongs to kind 3 and keeps its 0.
        const int32_t place = counter.Kind < 2 ? counter.Kind : counter.Kind - 1;
        saved[place] = value;
    }
    McduSetEntryCounters(saved);
    r.CoRouteState = 1;

    // Stays 0 when the WPTS line is missing, in which case no waypoint line is read; a negative
    // number has the same effect.
    int32_t count = 0;
    reader.LookForValue(section, "WPTS", count);
    if (count > kMaxWayPoints) {
        Log.Log("CRouteManager::RestoreSnapshot->WPTS %d above the %d slots: the lines beyond are ignored", count,
                kMaxWayPoints);
        count = kMaxWayPoints;
    }
    for (int32_t index = 0; index < count; ++index) {
        RestoreSnapshotWayPoint(index, reader, section);
    }
    // A hold's fix comes after the hold in the plan, so it is found once every line is in.
    for (int32_t slot = 0; slot < GetWayPointCount(); ++slot) {
        CWayPoint* const point = Slots[slot];
        if (point != nullptr && IsHoldKind(point->GetType())) {
            AssociateHoldFix(point, point->GetHoldText());
        }
    }

    char value[Ini_File_Reader::kValueSize];
    // Without an ENDWPT line the end waypoint stays as it was.
    if (reader.LookForValue(section, "ENDWPT", value)) {
        EndWayPoint.RestoreWaypoint(value);
    }
    RecalculateRoute();
    InsertTemporaryFlightPlan();
    // Finds the alternate by waypoint kind, so the waypoints must already be in the plan.
    RestoreAlternateSelection();
}

// Goes through the items a restore would read and returns the first fault as text, changing
// neither record nor plan. An empty result means no fault was found, but it is also the answer for
// a null argument or a file that cannot be opened.
std::string CRouteManager::SnapshotFault(SettingsFileClass* file, const char* section)
{
    if (file == nullptr || section == nullptr) {
        return {};
    }
    Ini_File_Reader reader;
    if (!reader.OpenFile(file->GetFileName())) {
        return {};
    }
    char text[Ini_File_Reader::kValueSize];
    std::string fault;
    // The fault of the item's number, when the item is there; named with its section and item.
    const auto check = [&](const char* item, const char* what, double low, double high) {
        // The first fault wins: once one is stored, later calls do nothing. A missing item is not
        // a fault, as the restore simply leaves its field.
        if (fault.empty() && reader.LookForValue(section, item, text)) {
            const std::string found = ValueRangeFault(what, text, low, high);
            if (!found.empty()) {
                fault = std::string("[") + section + "] " + item + ": " + found;
            }
        }
    };
    // The lower bound of a real is written as minus this value, because min() of a double is the
    // smallest positive normal number and not the most negative one, unlike min() of an integer.
    constexpr double kRealHigh = std::numeric_limits<double>::max();
    constexpr double kIntegerLow = std::numeric_limits<int32_t>::min();
    constexpr double kIntegerHigh = std::numeric_limits<int32_t>::max();
    const auto checkKeys = [&](const auto& keys) {
        for (const SnapshotKey& key : keys) {
            const ItemName item(key.Name);
            switch (key.Kind) {
            case KeyKind::Real: check(item.Text, "value", -kRealHigh, kRealHigh); break;
            case KeyKind::Integer: check(item.Text, "value", kIntegerLow, kIntegerHigh); break;
            case KeyKind::Short: check(item.Text, "value", 0, std::numeric_limits<uint16_t>::max()); break;
            // Text needs no range, since ReadKey cuts it to its field, and flags are not checked
            // here.
            case KeyKind::Text:
            case KeyKind::Flag: break;
            }
        }
    };
    checkKeys(kEntryKeys);
    checkKeys(kApproachKeys);
    ForEachSavedWind([&](const char* prefix, int32_t, int32_t) {
        check(WindKey(prefix, "D").Text, "wind direction", 0.0, 360.0);
        check(WindKey(prefix, "S").Text, "wind speed", -kRealHigh, kRealHigh);
        check(WindKey(prefix, "F").Text, "wind altitude", -kRealHigh, kRealHigh);
    });
    for (const CounterKey& counter : kCounterKeys) {
        check(ItemName(counter.Name).Text, "counter", kIntegerLow, kIntegerHigh);
    }
    // A negative count is a fault. A count that is too high is not, because RestoreSnapshot caps
    // it at kMaxWayPoints and logs that.
    check("WPTS", "waypoint count", 0, kIntegerHigh);
    int32_t count = 0;
    reader.LookForValue(section, "WPTS", count);
    // The lines a restore reads: a waypoint's, its hold's, the end waypoint's.
    const auto checkLine = [&](const char* item, bool hold) {
        if (fault.empty() && reader.LookForValue(section, item, text)) {
            const std::string found = CWayPoint::SnapshotLineFault(text, hold);
            if (!found.empty()) {
                fault = std::string("[") + section + "] " + item + ": " + found;
            }
        }
    };
    char key[kKeySize];
    // Stops at the same cap as the restore, so a bad line beyond the last slot is not reported. A
    // fault found earlier, in WPTS for instance, skips the loop.
    for (int32_t index = 0; fault.empty() && index < std::min(count, kMaxWayPoints); ++index) {
        SafeSprintf(key, kKeySize, "WAYPOINT%0d", index);
        checkLine(key, false);
        // A HOLD line is checked whenever it is present, while the restore reads it only if the
        // waypoint of that index is a hold.
        SafeSprintf(key, kKeySize, "HOLD%0d", index);
        checkLine(key, true);
    }
    checkLine("ENDWPT", false);
    return fault;
}

// Inserts one waypoint and, for a hold, its HOLD line. When the line is missing or the insertion
// returns a negative number, the index is passed over and its hold line is not looked up.
void CRouteManager::RestoreSnapshotWayPoint(int32_t index, Ini_File_Reader& reader, const char* section)
{
    char key[kKeySize];
    // The 0 in %0d has no width to go with it and pads nothing: index 7 gives WAYPOINT7.
    // SnapshotFault builds the same names, so the two must change together.
    SafeSprintf(key, kKeySize, "WAYPOINT%0d", index);
    char value[Ini_File_Reader::kValueSize];
    if (!reader.LookForValue(section, key, value)) {
        return;
    }
    if (InsertRestoredWayPoint(index, value) < 0) {
        return;
    }
    CWayPoint* const point = GetWayPoint(index);
    if (point == nullptr || !IsHoldKind(point->GetType())) {
        return;
    }
    SafeSprintf(key, kKeySize, "HOLD%0d", index);
    if (!reader.LookForValue(section, key, value)) {
        return;
    }
    char fixName[kLabelSize]{};
    if (point->RestoreHold(value, fixName, kLabelSize)) {
        // Only waypoints inserted so far can match here; RestoreSnapshot searches again after the
        // last line.
        AssociateHoldFix(point, fixName);
    }
}

// The link is kept in the fix: it receives the hold's unique id, and at most one waypoint is
// marked per call. Points after the hold are tried first, then those before it, nearest first.
// With the hold in slot 5 and the name in slots 3 and 8, slot 8 is chosen; with the name only in
// slot 3, slot 3 is.
void CRouteManager::AssociateHoldFix(CWayPoint* hold, const char* fixName)
{
    if (hold == nullptr || fixName == nullptr || fixName[0] == '\0') {
        return;
    }
    const int32_t count = GetWayPointCount();
    int32_t holdSlot = 0;
    // If the hold is not in the plan, this ends at count: the forward search then has nothing to
    // visit and the backward one covers the whole plan.
    while (holdSlot < count && Slots[holdSlot] != hold) {
        ++holdSlot;
    }
    // The hold itself is excluded, as it could carry the same name as its fix and would otherwise
    // be linked to itself. The comparison is exact, including case.
    auto matches = [&](int32_t slot) {
        return Slots[slot] != nullptr && Slots[slot] != hold && std::strcmp(Slots[slot]->GetName(), fixName) == 0;
    };
    for (int32_t slot = holdSlot + 1; slot < count; ++slot) {
        if (matches(slot)) {
            Slots[slot]->SetHoldId(hold->GetUniqueId());
            return;
        }
    }
    for (int32_t slot = holdSlot - 1; slot >= 0; --slot) {
        if (matches(slot)) {
            Slots[slot]->SetHoldId(hold->GetUniqueId());
            return;
        }
    }
}

// The tables have no key for the chosen alternate, so its record fields are rebuilt from the
// alternate waypoint in the plan. FmcRecord is used without a test; RestoreSnapshot has checked it
// before the call.
void CRouteManager::RestoreAlternateSelection()
{
    const int32_t count = GetWayPointCount();
    const int32_t origin = FindSlotOfKinds({ALTN_ORIGIN_WAYPOINT}, 0, false, -1);
    const int32_t end = FindSlotOfKinds({END_OF_ALTN_RTE_WPT}, 0, false, -1);
    // A plan that has the alternate's origin but no end marker for that part gets one, based on
    // the last slot: slot 9 in a plan of 10.
    if (origin >= 0 && end < 0 && count > 0) {
        AddAltnEndOf(count - 1);
    }
    const int32_t alternate = FindSlotOfKinds({ALTERNATE_WAYPOINT}, 0, false, -1);
    if (alternate < 0) {
        return;
    }
    const char* const ident = Slots[alternate]->GetName();
    // Index 0 is the first real airport: found means 0 or higher.
    const int32_t airport = AirportDatabase.SearchAirportIdent(ident);
    // The record keeps the index in 16 signed bits; without this test an index of 40000 would be
    // stored as -25536.
    if (airport < 0 || airport > INT16_MAX) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    r.AlternateAirportIndex = static_cast<int16_t>(airport);
    SafeCopy(r.RequestedAlternate, ident, sizeof(r.RequestedAlternate));
    SafeCopy(r.AlternateIdent, ident, sizeof(r.AlternateIdent));
    r.AlternateInserted = 1;
    r.AlternateStatus = 2;
    r.AlternateSavedIndex = 0;
    r.AlternateSelected = 0;
    r.AlternateCount = 0;
    r.AlternateTempIndex = 0;
    r.AlternateTime = 0;
    r.AlternateFuel = 0.0;
}
