/*
 * Checks a bus object that reads and writes signals in an image inside the simulator record. A
 * signal has three source slots, each with a used flag, the number of the LRI that owns it and
 * eight value bytes. A source counts in a read when its slot is used and its LRI is marked valid,
 * so a test claims the slot with SetSource, marks the LRI valid and then writes the value. Refused
 * calls leave a message in GetErrorText, and the tests often check that the image stayed zero as
 * well.
 */
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/QXP0001_02_ArincBus.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A zeroed heap record with a bus object over one of its images.
class ArincBusTest : public ::testing::Test {
protected:
    // Images are stored from index 0 but buses are numbered from 1, so bus 0 has no image of its
    // own and must not be passed here.
    ArincBusImage& Image(int bus) { return record->aircraftState.ArincBus[bus - 1]; }

    // Makes lri a valid, used source of signal in slot with value.
    void Feed(QXP0001_02_ArincBus& bus, int signal, int slot, int lri, double value)
    {
        // The slot has to be claimed first, because SetSignalAndSourceValid refuses a slot that
        // belongs to another LRI.
        ASSERT_TRUE(bus.SetSource(signal, slot, lri)) << bus.GetErrorText();
        bus.SetLriValid(1, lri);
        ASSERT_TRUE(bus.SetSignalAndSourceValid(signal, &value, ARINC_DOUBLE, lri, slot, 1)) << bus.GetErrorText();
    }

    bool ImageIsUntouched(int bus)
    {
        static const ArincBusImage zero{};
        // Comparing the whole image catches a stray write to any slot, not just to the one under
        // test.
        return memcmp(&Image(bus), &zero, sizeof(zero)) == 0;
    }

    // The test framework builds a new fixture for each test, so every test starts from a fresh
    // record.
    HeapSimRecord record;
};

TEST_F(ArincBusTest, NumericSignalIsTheMeanOfItsValidSources)
{
    QXP0001_02_ArincBus bus(1, &Image(1));
    const int pitch = 21;
    Feed(bus, pitch, 0, 3, 10.0);
    Feed(bus, pitch, 2, 5, 20.0);
    double value = -1.0;
    EXPECT_TRUE(bus.GetSignal(pitch, &value, ARINC_DOUBLE));
    EXPECT_DOUBLE_EQ(value, 15.0);

    // With LRI 5 invalid its slot drops out of the mean although its value is still stored: (10 +
    // 20) / 2 becomes 10.
    bus.SetLriValid(0, 5);
    EXPECT_TRUE(bus.GetSignal(pitch, &value, ARINC_DOUBLE));
    EXPECT_DOUBLE_EQ(value, 10.0);

    // Invalidating the other source leaves nothing to read.
    EXPECT_TRUE(bus.SetSourceValid(pitch, 0, 3, 0));
    EXPECT_FALSE(bus.GetSignal(pitch, &value, ARINC_DOUBLE));
    // A failed read sets the output to 0 and does not leave the previous 10 in place.
    EXPECT_DOUBLE_EQ(value, 0.0);

    // Offsets in the record: signal 21, slot 2 of bus 1.
    const uint8_t* bytes = record.Bytes();
    // Signals lie 48 bytes apart, three slots of 16 bytes each, so the slot begins at 42680 + 80 +
    // 1008 + 32 = 43800. Within it the used flag is at 0, the LRI number at 4 and the value at 8.
    const size_t slot = 42680 + 80 + 48 * 21 + 16 * 2;
    EXPECT_EQ(bytes[slot], 1);  // Used
    int32_t lri = 0;
    memcpy(&lri, bytes + slot + 4, sizeof(lri));
    EXPECT_EQ(lri, 5);
    double stored = 0;
    memcpy(&stored, bytes + slot + 8, sizeof(stored));
    EXPECT_DOUBLE_EQ(stored, 20.0);
}

TEST_F(ArincBusTest, IntegerAndDiscreteReadsTakeTheFirstValidSource)
{
    QXP0001_02_ArincBus bus(3, &Image(3));
    const int flapSetting = 55;
    ASSERT_TRUE(bus.SetSource(flapSetting, 1, 9));
    bus.SetLriValid(1, 9);
    const int32_t three = 3;
    ASSERT_TRUE(bus.SetSignalAndSourceValid(flapSetting, &three, ARINC_INT, 9, 1, 1));
    int32_t got = 0;
    EXPECT_TRUE(bus.GetSignal(flapSetting, &got, ARINC_INT));
    EXPECT_EQ(got, 3);

    // The LRI itself stays valid; clearing its source in slot 1 is enough to leave the signal
    // without a reading.
    bus.SetLriSourceValid(1, 9, 0);
    got = 7;
    EXPECT_FALSE(bus.GetSignal(flapSetting, &got, ARINC_INT));
    EXPECT_EQ(got, 0);

    // Another type leaves the output alone.
    got = 7;
    // The call returns true even though no source is valid any more, so with an unknown type the
    // return value does not mean that the output was filled.
    EXPECT_TRUE(bus.GetSignal(flapSetting, &got, 9));
    EXPECT_EQ(got, 7);
}

TEST_F(ArincBusTest, DiscreteIsWrittenAtItsBytePosition)
{
    QXP0001_02_ArincBus bus(4, &Image(4));
    const int fccDiscrete = 38;
    ASSERT_TRUE(bus.SetSource(fccDiscrete, 1, 2));
    // The arguments are signal, position, value, LRI and slot. The reading calls take the same
    // order without the value.
    EXPECT_TRUE(bus.SetDescrete(fccDiscrete, 7, 1, 2, 1));
    EXPECT_EQ(Image(4).Signal[fccDiscrete].Source[1].Value[7], 1);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&Image(4).Signal[fccDiscrete].Source[1]);
    // The value bytes begin 8 bytes into the slot, so position 7 is byte 15, the last one.
    EXPECT_EQ(bytes[15], 1);
    EXPECT_EQ(bus.GetDescrete(fccDiscrete, 7, 2, 1), 1);
    EXPECT_EQ(bus.GetDescrete(fccDiscrete, 6, 2, 1), 0);

    // A slot has eight value bytes, so positions run from 0 to 7 and 8 is the first one refused.
    EXPECT_FALSE(bus.SetDescreteSignal(fccDiscrete, 8, 1, 2, 1));
    EXPECT_STREQ(bus.GetErrorText(), "QXP0001_02_ArincBus::SetDescreteSignal\nLogical Position > 7\n>8<");
    EXPECT_FALSE(bus.SetDescreteSignal(fccDiscrete, -1, 1, 2, 1));
    EXPECT_STREQ(bus.GetErrorText(), "QXP0001_02_ArincBus::SetDescreteSignal\nLogical Position < 0\n>-1<");
    EXPECT_EQ(bus.GetDescreteSignal(fccDiscrete, 8, 2, 1), 0);
    EXPECT_STREQ(bus.GetErrorText(), "QXP0001_02_ArincBus::GetDescreteSignal\nLogical Position > 7\n>8<");

    const int elevator = 31;
    // The slot is still zero and so belongs to LRI 0, which leaves the signal's type as the reason
    // for the refusal.
    EXPECT_FALSE(bus.SetDescreteSignal(elevator, 0, 1, 0, 0));
    EXPECT_STREQ(bus.GetErrorText(), "QXP0001_02_ArincBus::SetDescreteSignal\nSignal not of type ARINC_BOOL");
    EXPECT_EQ(bus.GetDescreteSignal(elevator, 0, 0, 0), 0);
    // Another LRI's slot is not written.
    EXPECT_FALSE(bus.SetDescreteSignal(fccDiscrete, 0, 1, 4, 1));
    EXPECT_EQ(Image(4).Signal[fccDiscrete].Source[1].Value[0], 0);
}

TEST_F(ArincBusTest, SignalTablesAsBuilt)
{
    for (int number = 0; number < 5; ++number) {
        // Bus 0 borrows the image of bus 1, since Image(0) would index before the array.
        QXP0001_02_ArincBus bus(number, &Image(number == 0 ? 1 : number));
        EXPECT_TRUE(bus.IsSignalOnThisBus(0)) << "bus " << number;
        EXPECT_FALSE(bus.IsSignalOnThisBus(77)) << "bus " << number;
    }
    QXP0001_02_ArincBus bus(1, &Image(1));
    EXPECT_FALSE(bus.IsSignalOnThisBus(60));
    EXPECT_STREQ(bus.GetErrorText(), "QXP0001_02_ArincBus::IsSignalOnThisBus\nSignal not on this bus\n>60<");
    EXPECT_TRUE(bus.IsSignalOnThisBus(13)); // listed although undefined

    struct Definition {
        int signal;
        int type;
        const char* name;
    };
    // Type and name do not depend on the bus: signal 60 is not on bus 1 and still has both.
    // Numbers outside the table give ARINC_NONE and an empty name.
    const Definition definitions[] = {
        {51, ARINC_DOUBLE, "Flap L"},    {101, ARINC_BOOL, "FMU 270"},       {119, ARINC_DOUBLE, "Wieght"},
        {0, ARINC_BOOL, "ADC_270_VALID"}, {55, ARINC_INT, "FLAP_SETTING_SIGNAL"}, {60, ARINC_DOUBLE, "N1 %"},
        {80, ARINC_DOUBLE, "FMS::CRS"},  {77, ARINC_DOUBLE, "FMS_TGT_SPD"},  {13, ARINC_NONE, ""},
        {126, ARINC_NONE, ""},           {127, ARINC_NONE, ""},              {-1, ARINC_NONE, ""},
    };
    for (const Definition& d : definitions) {
        EXPECT_EQ(bus.GetSignalType(d.signal), d.type) << d.signal;
        EXPECT_STREQ(bus.GetSignalName(d.signal), d.name) << d.signal;
    }
}

TEST_F(ArincBusTest, BusNumberIsLimited)
{
    // A number outside 0 to 4 is brought to the nearer end instead of being refused.
    EXPECT_EQ(QXP0001_02_ArincBus(7, &Image(1)).GetBusNumber(), 4);
    EXPECT_EQ(QXP0001_02_ArincBus(-1, &Image(1)).GetBusNumber(), 0);
    EXPECT_EQ(QXP0001_02_ArincBus(2, &Image(2)).GetBusNumber(), 2);
}

TEST_F(ArincBusTest, SourceAndLriNumbersAreChecked)
{
    QXP0001_02_ArincBus bus(1, &Image(1));
    struct Case {
        int signal;
        int slot;
        int lri;
        const char* error;
    };
    // The message holds the method, the reason and the offending number between > and <. In each
    // case just one argument is out of range, so the expected text is unambiguous.
    const Case cases[] = {
        {127, 0, 5, "QXP0001_02_ArincBus::SetSource\nSignal > MAX_BUS_SYMBOLS\n>127<"},
        {-1, 0, 5, "QXP0001_02_ArincBus::SetSource\nSignal < 0\n>-1<"},
        {20, 0, 77, "QXP0001_02_ArincBus::SetSource\nLri > MAX_LRI_ON_BUS\n>77<"},
        {20, 0, -1, "QXP0001_02_ArincBus::SetSource\nLri < 0\n>-1<"},
        {20, 3, 5, "QXP0001_02_ArincBus::SetSource\nSource slot outside 0 to 2\n>3<"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(bus.SetSource(c.signal, c.slot, c.lri));
        EXPECT_STREQ(bus.GetErrorText(), c.error);
    }
    EXPECT_TRUE(ImageIsUntouched(1));

    EXPECT_FALSE(bus.IsLriValid(77));
    EXPECT_FALSE(bus.IsLriValid(-1));
    // SetLriValid returns nothing, so the unchanged image is the evidence that these numbers were
    // ignored.
    bus.SetLriValid(1, 77);
    bus.SetLriValid(1, -1);
    EXPECT_TRUE(ImageIsUntouched(1));
    EXPECT_FALSE(bus.IsLriSourceOf(77, 20, 0));
    EXPECT_TRUE(bus.IsLriSourceOf(0, 20, 0)); // a zeroed slot belongs to LRI 0

    // GetSourceSlot hands out the empty slot unless the LRI is valid and owns the slot.
    ASSERT_TRUE(bus.SetSource(20, 1, 6));
    // LRI 6 owns the slot but is not yet marked valid, so the caller gets the empty slot, whose
    // used flag is 0.
    EXPECT_EQ(bus.GetSourceSlot(6, 20, 1)->Used, 0);
    EXPECT_NE(bus.GetSourceSlot(6, 20, 1), &Image(1).Signal[20].Source[1]);
    bus.SetLriValid(1, 6);
    // The address is compared because the caller gets the slot in the record itself, not a copy.
    EXPECT_EQ(bus.GetSourceSlot(6, 20, 1), &Image(1).Signal[20].Source[1]);
    EXPECT_NE(bus.GetSourceSlot(6, 20, 3), &Image(1).Signal[20].Source[1]);
    EXPECT_NE(bus.GetSourceSlot(5, 20, 1), &Image(1).Signal[20].Source[1]);
}

TEST_F(ArincBusTest, SlotsOutsideTheImageAreRefused)
{
    QXP0001_02_ArincBus bus(1, &Image(1));
    const double value = 1.0;
    const char slotError[] = "Source slot outside 0 to 2";
    for (int slot : {-1, 3, 1000000}) {
        // LRI 0 owns every slot of a zeroed image, so ownership cannot be what makes these calls
        // fail; the slot number must be.
        EXPECT_FALSE(bus.SetSignal(21, &value, ARINC_DOUBLE, 0, slot));
        // Just the reason is searched for, since the text starts with the name of the method that
        // reported it, which may be an inner one.
        EXPECT_NE(std::string(bus.GetErrorText()).find(slotError), std::string::npos) << slot;
        EXPECT_FALSE(bus.SetSourceValid(21, slot, 0, 1));
        EXPECT_FALSE(bus.IsSourcedBy(21, slot, 0));
        EXPECT_FALSE(bus.IsLriSourceOf(0, 21, slot));
        EXPECT_FALSE(bus.SetDescrete(30, 0, 1, 0, slot));
        EXPECT_EQ(bus.GetDescrete(30, 0, 0, slot), 0);
        bus.SetLriSourceValid(slot, 0, 1);
        EXPECT_NE(std::string(bus.GetErrorText()).find(slotError), std::string::npos) << slot;
    }
    EXPECT_FALSE(bus.IsSourcedBy(127, 0, 0));
    EXPECT_FALSE(bus.IsLriSourceOf(0, -5, 0));
    EXPECT_TRUE(ImageIsUntouched(1));
}

TEST_F(ArincBusTest, SetSignalWritesEvenWhenTheSlotBelongsToAnotherLri)
{
    QXP0001_02_ArincBus bus(1, &Image(1));
    ASSERT_TRUE(bus.SetSource(22, 0, 4));
    const double roll = 12.5;
    // LRI 9 does not own the slot, yet the value is written and the call returns true. The
    // ownership message is left behind all the same, so an error text alone does not prove that a
    // call failed.
    EXPECT_TRUE(bus.SetSignal(22, &roll, ARINC_DOUBLE, 9, 0));
    EXPECT_STREQ(bus.GetErrorText(), "QXP0001_02_ArincBus::IsSourcedBy\nSignal not sourced by this Lri\n>22<");
    double stored = 0;
    memcpy(&stored, Image(1).Signal[22].Source[0].Value, sizeof(stored));
    EXPECT_DOUBLE_EQ(stored, 12.5);
    // Unlike SetSignal, the combined call insists on ownership and leaves the slot unused.
    EXPECT_FALSE(bus.SetSignalAndSourceValid(22, &roll, ARINC_DOUBLE, 9, 0, 1));
    EXPECT_EQ(Image(1).Signal[22].Source[0].Used, 0);
    // Not on this bus: nothing written.
    EXPECT_FALSE(bus.SetSignal(60, &roll, ARINC_DOUBLE, 0, 0));
    // In 12.5 the low bytes are zero and the top byte, stored last on a little-endian machine, is
    // not. Byte 7 would therefore show a write that byte 0 would hide.
    EXPECT_EQ(Image(1).Signal[60].Source[0].Value[7], 0);
}

TEST_F(ArincBusTest, LriOutOfRangeInTheRecordCountsAsInvalid)
{
    QXP0001_02_ArincBus bus(1, &Image(1));
    Feed(bus, 40, 0, 2, 1000.0);
    // The host leaves used slots with LRI numbers beyond the table.
    for (int lri : {77, -1, 1 << 30}) {
        ArincSourceSlot& slot = Image(1).Signal[40].Source[1];
        slot.Used = 1;
        slot.Lri = lri;
        // These bytes read as a double very close to 0, so counting the slot would pull the mean
        // from 1000 down to about 500.
        memcpy(slot.Value, &lri, sizeof(lri));
        double altitude = 0;
        EXPECT_TRUE(bus.GetSignal(40, &altitude, ARINC_DOUBLE));
        EXPECT_DOUBLE_EQ(altitude, 1000.0) << lri;
        // The used flag in the record is 1, so a 0 here shows that the empty slot was returned.
        EXPECT_EQ(bus.GetSourceSlot(lri, 40, 1)->Used, 0);
    }
}

TEST_F(ArincBusTest, MissingImageOrOutputIsRefused)
{
    // A bus object can be built without an image; each call then has to refuse or do nothing.
    QXP0001_02_ArincBus bus(1, nullptr);
    double value = 0;
    EXPECT_FALSE(bus.GetSignal(21, &value, ARINC_DOUBLE));
    EXPECT_FALSE(bus.SetSignal(21, &value, ARINC_DOUBLE, 0, 0));
    EXPECT_FALSE(bus.SetSource(21, 0, 0));
    EXPECT_FALSE(bus.IsLriValid(0));
    // These two return nothing, so the check is simply that they come back without touching the
    // null image.
    bus.SetLriValid(1, 0);
    bus.SetLriSourceValid(0, 0, 1);
    EXPECT_EQ(bus.GetSourceSlot(0, 21, 0)->Used, 0);
    EXPECT_EQ(bus.GetDescrete(30, 0, 0, 0), 0);

    // Here the image exists and the value pointer is null, which must be refused before anything
    // is written.
    QXP0001_02_ArincBus real(1, &Image(1));
    EXPECT_FALSE(real.GetSignal(21, nullptr, ARINC_DOUBLE));
    EXPECT_FALSE(real.SetSignal(21, nullptr, ARINC_DOUBLE, 0, 0));
    EXPECT_TRUE(ImageIsUntouched(1));
}

} // namespace
