/*
 * Checks the route-page record and its companion blocks at byte level as well as by field. The
 * clearing tests start from memory filled with 0xFF, so that a byte left untouched shows up. The
 * host-block test copies a patterned stretch of the shared record into HostInputs and reads it
 * back by name, which ties the struct's layout to the shared record's offsets. The accessor test
 * compares addresses, so it proves that an accessor refers to the member itself and not to a copy.
 */
#include "fmgs/records/FmgsRecords.h"

#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The record is large (250 actual-waypoint records), so tests keep it on the heap.
std::unique_ptr<RoutePageInterface> FilledRecord(uint8_t byte)
{
    // make_unique already zeroes or constructs the record; the memset then overwrites all of it,
    // padding included, with the byte asked for. The cast to void* marks the raw write over a
    // class object as intended.
    auto record = std::make_unique<RoutePageInterface>();
    memset(static_cast<void*>(record.get()), byte, sizeof(RoutePageInterface));
    return record;
}

// Looks at the object's raw bytes, so padding counts too. It stops at the first non-zero byte and
// reports its offset, which can be matched to a member with offsetof.
template <typename T>
bool AllBytesZero(const T& object)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&object);
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (bytes[i] != 0) {
            ADD_FAILURE() << "byte " << i << " is " << int(bytes[i]);
            return false;
        }
    }
    return true;
}

// Each field that ClearFmgsRecord leaves non-zero is checked and then set to 0, so that at the end
// the whole record must be zero. A new field with a non-zero cleared value has to be added to one
// of the lists below, or the final check fails at its offset.
TEST(FmgsRecordsTest, ClearLeavesZeroExceptAccelerationAltitudesAndNoneIndices)
{
    auto record = FilledRecord(0xFF);
    RoutePageInterface& r = *record;
    ClearFmgsRecord(r);

    EXPECT_EQ(r.CityPairField.Entered, 0);
    EXPECT_EQ(r.FlightNumberField.Text[0], '\0');
    EXPECT_EQ(BlockFuelEntered(r), 0);
    EXPECT_EQ(r.DepartureProcedureNames[0].Entered, 0);

    double* const altitudes[] = {&r.GoAroundThrRedAltitude, &r.GoAroundAccAltitude, &r.GoAroundEngOutAccAltitude,
                                 &r.TakeOffThrRedAltitude,  &r.TakeOffAccAltitude,  &r.TakeOffEngOutAccAltitude};
    for (double* altitude : altitudes) {
        // 457.2 m is 1500 ft (1500 * 0.3048).
        EXPECT_DOUBLE_EQ(*altitude, 457.2);
        *altitude = 0;
    }
    // Pointers into the record, so that one loop can both check and zero the indices. The loops
    // below add those held in arrays and nested groups.
    std::vector<int32_t*> indices = {&r.OriginAirportIndex,
                                     &r.DestinationAirportIndex,
                                     &r.NewDestinationAirportIndex,
                                     &r.AltnSelAirportId,
                                     &r.AlternateSave.Entry.AirportIndex,
                                     &r.AlternateTemp.AirportIndex,
                                     &r.FixInfo[0].RefId,
                                     &r.FixInfo[1].RefId};
    for (AlternateEntry& entry : r.AlternateList) {
        indices.push_back(&entry.AirportIndex);
    }
    for (IlsGroup* ils : {&r.Ils, &r.ApproachTuningRequest}) {
        indices.insert(indices.end(), {&ils->IlsRunwayId, &ils->DepartureIlsRunway, &ils->ArrivalIlsRunway});
    }
    for (NavRadioSlot* radio : {&r.VorRadio[0], &r.VorRadio[1], &r.AdfRadio[0], &r.AdfRadio[1]}) {
        indices.push_back(&radio->NavaidId);
    }
    for (int32_t& runway : r.ArrivalRunwayIndex) {
        indices.push_back(&runway);
    }
    for (int32_t* index : indices) {
        EXPECT_EQ(*index, -1);
        *index = 0;
    }
    EXPECT_EQ(r.AlternateAirportIndex, -1);
    r.AlternateAirportIndex = 0;

    // Holds only because the altitudes and indices were zeroed above. What remains is what the
    // clear itself must have set to zero.
    EXPECT_TRUE(AllBytesZero(r));
}

TEST(FmgsRecordsTest, ClearRoutePerfZeroesEveryByte)
{
    RoutePerfInterface block;
    memset(static_cast<void*>(&block), 0xFF, sizeof(block));
    ClearRoutePerf(block);
    EXPECT_TRUE(AllBytesZero(block));
}

TEST(FmgsRecordsTest, ApproachTuningRequestCopiedOverTheIlsGroupMakesEveryIlsFieldEqual)
{
    auto record = FilledRecord(0);
    RoutePageInterface& r = *record;
    // The braces fill the group in member order, the same order in which the checks below read it.
    // Both groups are of type IlsGroup, so one plain assignment copies the whole request.
    r.ApproachTuningRequest = {100042, 1, 1, "IKLO", 110.55, 7, 12, 263};
    r.Ils = r.ApproachTuningRequest;
    EXPECT_EQ(r.Ils.IlsRunwayId, 100042);
    EXPECT_EQ(r.Ils.IlsTuned, 1);
    EXPECT_EQ(r.Ils.IlsManual, 1);
    EXPECT_STREQ(r.Ils.IlsIdent, "IKLO");
    EXPECT_DOUBLE_EQ(r.Ils.IlsFrequency, 110.55);
    EXPECT_EQ(r.Ils.DepartureIlsRunway, 7);
    EXPECT_EQ(r.Ils.ArrivalIlsRunway, 12);
    EXPECT_EQ(r.Ils.IlsCourse, 263);
}

TEST(FmgsRecordsTest, HostBlockCopiedFromTheSharedRecordReadsThroughTheNamedFields)
{
    HeapSimRecord heap;
    // The block starts kFirstByte into the shared record, at offset 73352 as the subtraction
    // further down shows.
    uint8_t* block = heap.Bytes() + FmgsHostInputs::kFirstByte;
    for (uint32_t i = 0; i < FmgsHostInputs::kSize; ++i) {
        // The factor 7 is odd, so any 256 neighbouring bytes all differ and a field read from a
        // slightly wrong offset gives a wrong value.
        block[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    // These offsets count from the start of the shared record, not of the block: 73592 is byte 240
    // of the block. The values must be written after the pattern, which would otherwise overwrite
    // them.
    heap.Poke<uint16_t>(73592, 370);
    heap.Poke<uint8_t>(73544, 1);
    heap.Poke<uint32_t>(73416, 4);
    heap.Poke<double>(73384, 51.4775);

    auto record = FilledRecord(0);
    memcpy(&record->HostInputs, block, FmgsHostInputs::kSize);

    const FmgsHostInputs& in = record->HostInputs;
    EXPECT_EQ(in.CruiseFlNumber, 370);
    EXPECT_EQ(in.Irs[1].PositionValid, 1);
    EXPECT_EQ(in.FlightPhase, 4u);
    EXPECT_DOUBLE_EQ(in.AircraftLatitude, 51.4775);
    // 3 is the pattern's value for i = 0 (0 * 7 + 3); one byte further on it would be 10.
    EXPECT_EQ(in.TrueReference, 3);
    // Byte 272 of the block holds 272 * 7 + 3 = 1907, which the cast to uint8_t reduces to 115.
    EXPECT_EQ(in.RadioSideHidden[1], static_cast<uint8_t>((73624 - 73352) * 7 + 3));
    // The shared record's own FmgsIn member must cover the same bytes, so the raw offsets and the
    // struct agree.
    EXPECT_EQ(memcmp(&heap.Get()->cockpit.FmgsIn, &in, sizeof(in)), 0);
}

// Each accessor names the member of an entry field that it stands for.
TEST(FmgsRecordsTest, AccessorsReachTheEntryFieldMembersTheyName)
{
    auto record = FilledRecord(0);
    RoutePageInterface& r = *record;
    // Calls made through this const reference pick the const overloads of the accessors.
    const RoutePageInterface& c = r;
    // Addresses are held as const void* so that flags, numbers and text arrays of different types
    // fit in one table.
    struct Case {
        const char* name;
        const void* accessor;
        const void* member;
    };
    const Case cases[] = {
        {"CityPairEntered", &CityPairEntered(r), &r.CityPairField.Entered},
        {"FlightNumber", &FlightNumber(r), &r.FlightNumberField.Text},
        {"CostIndexEntered", &CostIndexEntered(r), &r.CostIndexEntry.Entered},
        {"CostIndex", &CostIndex(r), &r.CostIndexEntry.Value},
        {"PositionValid", &PositionValid(r), &r.LatitudeField.Entered},
        {"PositionUpdateLatitude", &PositionUpdateLatitude(r), &r.LatitudeField.RealValue},
        {"PositionReference", &PositionReference(r), &r.LongitudeField.Entered},
        {"PositionUpdateLongitude", &PositionUpdateLongitude(r), &r.LongitudeField.RealValue},
        {"TropoEntered", &TropoEntered(r), &r.TropoEntry.Entered},
        {"TropoLarge", &TropoLarge(r), &r.TropoEntry.Large},
        {"Tropopause", &Tropopause(r), &r.TropoEntry.Value},
        {"CruiseFlEntered", &CruiseFlEntered(r), &r.CruiseFlField.Entered},
        {"CruiseFlText", &CruiseFlText(r), &r.CruiseFlField.Text},
        {"CruiseTempEntered", &CruiseTempEntered(r), &r.CruiseTempEntry.Entered},
        {"CruiseTempLarge", &CruiseTempLarge(r), &r.CruiseTempEntry.Large},
        {"CruiseTempValue", &CruiseTempValue(r), &r.CruiseTempEntry.Value},
        {"TaxiFuelFieldEntered", &TaxiFuelFieldEntered(r), &r.TaxiFuelEntry.Entered},
        {"TaxiFuelField", &TaxiFuelField(r), &r.TaxiFuelEntry.RealValue},
        {"WeightsEntered", &WeightsEntered(r), &r.ZfwEntry.Entered},
        {"Zfw", &Zfw(r), &r.ZfwEntry.RealValue},
        {"CgEntered", &CgEntered(r), &r.ZfwCgEntry.Entered},
        {"ZfwCg", &ZfwCg(r), &r.ZfwCgEntry.RealValue},
        {"BlockFuelEntered", &BlockFuelEntered(r), &r.BlockFuelEntry.Entered},
        {"BlockFuel", &BlockFuel(r), &r.BlockFuelEntry.RealValue},
        {"TripWindEntered", &TripWindEntered(r), &r.TripWindEntry.Entered},
        {"TripWind", &TripWind(r), &r.TripWindEntry.RealValue},
        {"DirToEntered", &DirToEntered(r), &r.DirToField.Entered},
        {"DirToText", &DirToText(r), &r.DirToField.Text},
        {"EngOutAccFieldEntered", &EngOutAccFieldEntered(r), &r.EngOutAccField.Entered},
        {"EngOutAccFieldValue", &EngOutAccFieldValue(r), &r.EngOutAccField.Value},
        {"TakeOffRunwayIdent", &TakeOffRunwayIdent(r), &r.DepartureProcedureNames[0].Text},
        {"ApproachName", &ApproachName(r), &r.ArrivalSelection[0].Name},
        {"ClimbWindListEntered", &ClimbWindListEntered(r), &r.WindLists[0][0].Valid},
        {"CruiseWindListEntered", &CruiseWindListEntered(r), &r.WindLists[1][0].Valid},
        {"DescentWindListEntered", &DescentWindListEntered(r), &r.WindLists[2][0].Valid},
        {"HistoryWindList", &HistoryWindList(r), &r.WindLists[3]},
        {"BlockFuel (const)", &BlockFuel(c), &c.BlockFuelEntry.RealValue},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.accessor, test.member) << test.name;
    }

    // Written through either form, read through the other.
    BlockFuel(r) = 12.5;
    EXPECT_DOUBLE_EQ(r.BlockFuelEntry.RealValue, 12.5);
    r.CityPairField.Entered = 1;
    EXPECT_EQ(CityPairEntered(c), 1);
    // Checked at compile time: a const record must not be writable through an accessor. The
    // reference is stripped first because is_const is always false for a reference type.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(Zfw(c))>>);
}

} // namespace
