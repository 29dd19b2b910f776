/*
 * Fills the E/WD, SD and ECAM message fields of a simulator record with the values of a scenario.
 * Each setter writes directly to the record and returns the object, so calls can be chained, take
 * effect at once, and a later call wins over an earlier one on the same field. The setters for
 * page data neither clear the page-data block nor look at which page is selected, so a scenario
 * that needs a blank page must clear the block first. Flags given as bool are stored as 1 or 0.
 */
#include "scenario/EcamSetters.h"

#include <cstring>

namespace {
// Changes the given bits alike in the power, valid and on bytes and leaves the other bits as they
// were. With bits 0x02, a byte of 0x05 becomes 0x07 when on, and 0x07 becomes 0x05 when off.
void SetBits(DisplayBlockHeader& header, uint8_t bits, bool on)
{
    // The bit operators promote the bytes to int, hence the cast back to uint8_t.
    const auto apply = [&](uint8_t& byte) { byte = static_cast<uint8_t>(on ? byte | bits : byte & ~bits); };
    apply(header.PowerBits);
    apply(header.ValidBits);
    apply(header.OnBits);
}

// Clears the field first so that no tail of a longer earlier text remains, then copies at most
// size - 1 characters, which keeps a final zero. An 8-byte field keeps the first 7 characters of a
// 10-character text. Null counts as an empty text. The size must be at least 1, or size - 1 would
// wrap round.
void CopyText(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    const size_t n = strnlen(text != nullptr ? text : "", size - 1);
    std::memcpy(field, text, n);
}
} // namespace

// Sets both units on each call: false switches a unit off rather than leaving it alone.
EcamSetters& EcamSetters::UnitsOn(bool ewd, bool sd)
{
    // The E/WD block and the SD control block each carry the bits of both units, so both headers
    // are written to keep them in agreement.
    for (DisplayBlockHeader* header : {&r.cockpit.EwdData.Header, &r.cockpit.SdControl.Header}) {
        SetBits(*header, kEwdUnit, ewd);
        SetBits(*header, kSdUnit, sd);
    }
    return *this;
}

EcamSetters& EcamSetters::EngineMode(uint32_t mode)
{
    r.cockpit.EwdData.EwdEngineMode = mode;
    return *this;
}

// Takes four readings and derives the rest from them, all with status 0. A state that needs a
// different N3, EPR or thrust command must write it after this call.
EcamSetters& EcamSetters::Engine(int engine, float n1, float egt, float n2, float fuelFlow)
{
    EwdDataBlock& b = r.cockpit.EwdData;
    const int e = Side(engine);
    b.EwdN1[e] = EwdValue{n1, 0};
    b.EwdEgt[e] = EwdValue{egt, 0};
    b.EwdN2[e] = EwdValue{n2, 0};
    // N3 simply repeats N2.
    b.EwdN3[e] = EwdValue{n2, 0};
    b.EwdFuelFlow[e] = EwdValue{fuelFlow, 0};
    // A made-up linear EPR that follows N1: an n1 of 80 gives 1.0 + 80 / 200 = 1.4.
    b.EwdEpr[e] = EwdValue{1.0f + n1 / 200.0f, 0};
    // The command equals the actual N1, so the engine appears settled at its commanded thrust.
    b.EwdThrustCommand[e] = EwdCommand{n1, 0};
    return *this;
}

EcamSetters& EcamSetters::EngineLimits(int engine, float n1Limit, float egtAmber, float egtRed)
{
    EwdDataBlock& b = r.cockpit.EwdData;
    // The N1 limits are two separate blocks, while the EGT limits below are arrays indexed by
    // side.
    EwdLimitsBlock& limits = Side(engine) == 0 ? b.EwdN1Limits0 : b.EwdN1Limits1;
    limits.MarkShown = 1;
    limits.Limit = n1Limit;
    b.EwdEgtAmberLimit[Side(engine)] = egtAmber;
    b.EwdEgtRedLimit[Side(engine)] = egtRed;
    return *this;
}

EcamSetters& EcamSetters::ThrustLimit(const char* text, float value)
{
    EwdDataBlock& b = r.cockpit.EwdData;
    CopyText(b.EwdThrustLimitText, sizeof(b.EwdThrustLimitText), text);
    b.EwdThrustLimitValue = value;
    // Cleared with each new value, so that an invalid mark from an earlier state does not stay on
    // it.
    b.EwdThrustLimitInvalid = 0;
    return *this;
}

EcamSetters& EcamSetters::FuelOnBoard(float kg)
{
    r.cockpit.EwdData.EwdFuelOnBoard = EwdValue{kg, 0};
    return *this;
}

// Angle and target get the same value, which describes surfaces that have reached their position.
// For surfaces in transit, write a different target after this call.
EcamSetters& EcamSetters::FlapSlat(uint8_t config, float flap, float slat)
{
    EwdDataBlock& b = r.cockpit.EwdData;
    b.EwdFlapSlatConfig = config;
    b.EwdFlapAngle = flap;
    b.EwdFlapTarget = flap;
    b.EwdSlatAngle = slat;
    b.EwdSlatTarget = slat;
    return *this;
}

// Replaces one line and leaves the others. The text is cut to fit its field, and an empty or null
// text blanks the line while its attributes and colour are still written.
EcamSetters& EcamSetters::MemoLine(int column, int slot, const char* text, uint8_t attributes, uint32_t colourCode)
{
    EcamLineRecord& line = r.cockpit.EcamMessages[Side(column)].LineSlot[Slot(slot)];
    CopyText(line.Text, sizeof(line.Text), text);
    line.Attributes = attributes;
    line.ColourCode = colourCode;
    return *this;
}

EcamSetters& EcamSetters::Reminders(bool overflow, bool status, bool advisory)
{
    // The three flags are written in the left message block only. Each call sets all three, so a
    // reminder that should stay must be passed as true again.
    EcamMessageBlock& left = r.cockpit.EcamMessages[0];
    left.Overflow = overflow ? 1 : 0;
    left.StatusReminder = status ? 1 : 0;
    left.Advisory = advisory ? 1 : 0;
    return *this;
}

EcamSetters& EcamSetters::FlashPhase(uint8_t phase)
{
    r.control.FlashPhase = phase;
    return *this;
}

// Changes the page number alone; the data of that page has to be written separately, as
// EcamHostMode::ShowPage does.
EcamSetters& EcamSetters::SdPage(uint32_t number)
{
    r.cockpit.SdControl.Page.SdPageNumber = number;
    return *this;
}

// Each of the four measured values has its status reset to 0, so a status left by an earlier state
// does not apply to the new number. The time has no status here.
EcamSetters& EcamSetters::LowerArea(float sat, float tat, float grossWeightKg, float cg, uint8_t hours,
                                    uint8_t minutes)
{
    SdStandardArea& a = r.cockpit.SdControl.StandardArea;
    a.SdSat = sat;
    a.SdSatStatus = 0;
    a.SdTat = tat;
    a.SdTatStatus = 0;
    a.SdGrossWeight = grossWeightKg;
    a.SdGrossWeightStatus = 0;
    a.SdCg = cg;
    a.SdCgStatus = 0;
    a.SdUtcHours = hours;
    a.SdUtcMinutes = minutes;
    return *this;
}

// Resets the statuses of N1 and EGT along with their values; a state that wants another status
// must set it afterwards.
EcamSetters& EcamSetters::ApuGauges(float n1, float egt, float egtLimit)
{
    SdApuView& apu = r.cockpit.SdPageData.Apu;
    apu.ApuN1 = n1;
    apu.ApuN1Status = 0;
    apu.ApuEgt = egt;
    apu.ApuEgtStatus = 0;
    apu.ApuEgtLimit = egtLimit;
    return *this;
}

// The status comes from the caller here, unlike in ApuGauges, which resets it.
EcamSetters& EcamSetters::ApuBleed(bool valveOpen, float pressurePa, int32_t status)
{
    SdApuView& apu = r.cockpit.SdPageData.Apu;
    apu.BleedValveOpen = valveOpen ? 1 : 0;
    apu.ApuBleedPressure = pressurePa;
    apu.ApuBleedStatus = status;
    return *this;
}

EcamSetters& EcamSetters::ApuGenerator(bool active, bool switchOn, bool onLine, float load, float volts, float hertz)
{
    SdApuView& apu = r.cockpit.SdPageData.Apu;
    apu.GenBoxActive = active ? 1 : 0;
    apu.GenSwitchOn = switchOn ? 1 : 0;
    apu.GenLineFlag = onLine ? 1 : 0;
    apu.GenLoad = load;
    apu.GenVoltage = volts;
    apu.GenFrequency = hertz;
    // Load, voltage and frequency are marked normal whatever their values. An abnormal reading
    // needs its flag cleared after this call.
    apu.LoadNormal = apu.VoltageNormal = apu.FrequencyNormal = 1;
    return *this;
}

EcamSetters& EcamSetters::ApuWarnings(bool fuelLowPressure, bool lowOilLevel, bool flapOpen)
{
    SdApuView& apu = r.cockpit.SdPageData.Apu;
    apu.FuelLowPressure = fuelLowPressure ? 1 : 0;
    apu.LowOilLevel = lowOilLevel ? 1 : 0;
    apu.FlapOpen = flapOpen ? 1 : 0;
    return *this;
}

EcamSetters& EcamSetters::CbEntry(int entry, const char* name, const char* reference)
{
    // An index out of range or a null text leaves the whole entry unchanged; neither text is
    // written without the other.
    if (entry < 0 || entry >= SdCbView::kEntryCount || name == nullptr || reference == nullptr) {
        return *this;
    }
    SdCbEntry& e = r.cockpit.SdPageData.Cb.Entries[entry];
    std::memset(e.Name, 0, sizeof(e.Name));
    std::memset(e.Reference, 0, sizeof(e.Reference));
    // The limit is the full field size, so a text that fills the field has no final zero, unlike
    // one written by CopyText. Code that reads these fields must stop at their size.
    std::memcpy(e.Name, name, strnlen(name, sizeof(e.Name)));
    std::memcpy(e.Reference, reference, strnlen(reference, sizeof(e.Reference)));
    return *this;
}

EcamSetters& EcamSetters::Door(int door, bool open, bool slideArmed)
{
    // The door number is a direct array index from 0 to kDoorCount - 1. Other numbers are ignored,
    // since they would write outside the arrays.
    if (door < 0 || door >= SdDoorsView::kDoorCount) {
        return *this;
    }
    SdDoorsView& doors = r.cockpit.SdPageData.Doors;
    doors.DoorOpen[door] = open ? 1 : 0;
    doors.DoorSlideArmed[door] = slideArmed ? 1 : 0;
    return *this;
}

// The speed is stored even when hidden, so the two arguments are independent.
EcamSetters& EcamSetters::DoorsCabinVs(double metresPerSecond, bool hidden)
{
    SdDoorsView& doors = r.cockpit.SdPageData.Doors;
    doors.CabinVs = metresPerSecond;
    doors.HideCabinVs = hidden ? 1 : 0;
    return *this;
}

EcamSetters& EcamSetters::CrewOxygen(float pressurePa, int32_t status, bool cornerMark)
{
    SdDoorsView& doors = r.cockpit.SdPageData.Doors;
    doors.CrewOxyPressure = pressurePa;
    doors.CrewOxyStatus = status;
    doors.CrewOxyCornerMark = cornerMark ? 1 : 0;
    return *this;
}

// Writes the Value members and leaves each Status alone, so it can be combined with CruiseStatus
// in either order.
EcamSetters& EcamSetters::CruiseEngine(int engine, float fuelUsedKg, float oilQuarts, float vibN1, float vibN2,
                                       float vibN3)
{
    SdCruiseView& c = r.cockpit.SdPageData.Cruise;
    // Each conditional below yields the field itself and not a copy, so the assignment reaches the
    // engine chosen here.
    const bool first = Side(engine) == 0;
    (first ? c.FuelUsed1 : c.FuelUsed2).Value = fuelUsedKg;
    (first ? c.Oil1 : c.Oil2).Value = oilQuarts;
    (first ? c.Vib1N1 : c.Vib2N1).Value = vibN1;
    (first ? c.Vib1N2 : c.Vib2N2).Value = vibN2;
    (first ? c.Vib1N3 : c.Vib2N3).Value = vibN3;
    return *this;
}

// Covers the oil and the N1 vibration only. The statuses of fuel used and of the N2 and N3
// vibrations keep what the record held.
EcamSetters& EcamSetters::CruiseStatus(int engine, int32_t oilStatus, int32_t vibN1Status)
{
    SdCruiseView& c = r.cockpit.SdPageData.Cruise;
    const bool first = Side(engine) == 0;
    (first ? c.Oil1 : c.Oil2).Status = oilStatus;
    (first ? c.Vib1N1 : c.Vib2N1).Status = vibN1Status;
    return *this;
}

EcamSetters& EcamSetters::CruiseCabin(float altitudeM, float vsMps, float deltaPPa, float landingElevationM,
                                      bool manual)
{
    SdCruiseView& c = r.cockpit.SdPageData.Cruise;
    c.CabinAltitude.Value = altitudeM;
    c.CabinVs.Value = vsMps;
    c.CabinDeltaP.Value = deltaPPa;
    c.LandingElevation = landingElevationM;
    c.LandingElevationManual = manual ? 1 : 0;
    return *this;
}

// The reference to an array of fixed size makes the compiler reject a list of another length. It
// also makes sizeof give the size of the whole array; with a pointer parameter it would be that of
// the pointer.
EcamSetters& EcamSetters::CruiseTemperatures(const float (&degrees)[SdCruiseView::kCabinTemperatures])
{
    std::memcpy(r.cockpit.SdPageData.Cruise.CabinTemperature, degrees, sizeof(degrees));
    return *this;
}

EcamSetters& EcamSetters::CruiseModes(bool threeSpool, uint32_t arrowMode)
{
    SdCruiseView& c = r.cockpit.SdPageData.Cruise;
    c.ThreeSpool = threeSpool ? 1 : 0;
    c.VsArrowMode = arrowMode;
    return *this;
}

// Takes Pa, m/s and metres, and leaves the statuses alone. The take-off roll passes 690 Pa, about
// 0.1 PSI, and a landing elevation of 119.5 m, about 392 ft.
EcamSetters& EcamSetters::CabPressGauges(float deltaPPa, float vsMps, float altitudeM, float landingElevationM,
                                         bool manual)
{
    SdCabPressView& p = r.cockpit.SdPageData.CabPress;
    p.CabinDeltaP.Value = deltaPPa;
    p.CabinVs.Value = vsMps;
    p.CabinAltitude.Value = altitudeM;
    p.LandingElevation = landingElevationM;
    p.LandingElevationManual = manual ? 1 : 0;
    return *this;
}

EcamSetters& EcamSetters::CabPressValves(uint32_t automatic, float forwardOpening, float aftOpening, bool pack1,
                                         bool pack2)
{
    SdCabPressView& p = r.cockpit.SdPageData.CabPress;
    p.CabPressMode = automatic;
    p.ForwardOutflowOpening = forwardOpening;
    p.AftOutflowOpening = aftOpening;
    p.Pack1Flow = pack1 ? 1 : 0;
    p.Pack2Flow = pack2 ? 1 : 0;
    // Set to normal on each call, so a fault of the outlet or vent must be written after it.
    p.CabOutletNormal = p.CabVentNormal = 1;
    return *this;
}

// The four flags are independent: a system can be both active and faulty, and nothing here makes
// one system take over from the other.
EcamSetters& EcamSetters::CabPressSystems(bool sys1Active, bool sys1Fault, bool sys2Active, bool sys2Fault)
{
    SdCabPressView& p = r.cockpit.SdPageData.CabPress;
    p.PressSys1Active = sys1Active ? 1 : 0;
    p.PressSys1Fault = sys1Fault ? 1 : 0;
    p.PressSys2Active = sys2Active ? 1 : 0;
    p.PressSys2Fault = sys2Fault ? 1 : 0;
    return *this;
}

// The side is 0 for engine 1 and 1 for engine 2, compared directly and not passed through Side.
// With another number nothing is written. The valve codes are stored unchecked.
EcamSetters& EcamSetters::BleedEngine(int side, bool available, int32_t bleedValveCode, int32_t hpValveCode)
{
    SdBleedView& b = r.cockpit.SdPageData.Bleed;
    if (side == 0) {
        b.Eng1BleedAvailable = available ? 1 : 0;
        b.Eng1BleedValveCode = bleedValveCode;
        b.Eng1HpValveCode = hpValveCode;
    } else if (side == 1) {
        b.Eng2BleedAvailable = available ? 1 : 0;
        b.Eng2BleedValveCode = bleedValveCode;
        b.Eng2HpValveCode = hpValveCode;
    }
    return *this;
}

// The normal flags come from the caller and are not derived from the readings, so a high
// temperature still counts as normal when passed as such.
EcamSetters& EcamSetters::BleedBox(int side, float temperature, float pressurePa, bool temperatureNormal,
                                   bool pressureNormal)
{
    SdBleedView& b = r.cockpit.SdPageData.Bleed;
    if (side == 0 || side == 1) {
        SdBleedBoxRecord& box = side == 0 ? b.Eng1Bleed : b.Eng2Bleed;
        box.Temperature = temperature;
        box.Pressure = pressurePa;
        box.TemperatureNormal = temperatureNormal ? 1 : 0;
        box.PressureNormal = pressureNormal ? 1 : 0;
    }
    return *this;
}

EcamSetters& EcamSetters::BleedPack(int side, int32_t flowValveCode, const float (&words)[4])
{
    SdBleedView& b = r.cockpit.SdPageData.Bleed;
    if (side == 0 || side == 1) {
        (side == 0 ? b.Pack1FlowValveCode : b.Pack2FlowValveCode) = flowValveCode;
        SdPackWords& pack = side == 0 ? b.Pack1 : b.Pack2;
        // The words are copied in the caller's order. They have no names here, so that order must
        // match the one the page reads.
        for (int k = 0; k < 4; ++k) {
            pack.Words[k] = words[k];
        }
    }
    return *this;
}

EcamSetters& EcamSetters::BleedPressures(float leftManifoldPa, float rightManifoldPa, float packOutletPa)
{
    SdBleedView& b = r.cockpit.SdPageData.Bleed;
    b.LeftManifoldPressure = leftManifoldPa;
    b.RightManifoldPressure = rightManifoldPa;
    b.PackOutletPressure = packOutletPa;
    return *this;
}

// The shown flags do not affect the codes: the APU valve code is stored even when the APU bleed is
// not shown.
EcamSetters& EcamSetters::BleedCentre(bool apuShown, int32_t apuCode, int32_t crossBleedCode, bool groundShown,
                                      int32_t ramAirCode)
{
    SdBleedView& b = r.cockpit.SdPageData.Bleed;
    b.ApuBleedShown = apuShown ? 1 : 0;
    b.ApuBleedValveCode = apuCode;
    b.CrossBleedValveCode = crossBleedCode;
    b.GndShown = groundShown ? 1 : 0;
    b.RamAirValveCode = ramAirCode;
    return *this;
}

EcamSetters& EcamSetters::BleedAntiIce(bool side1, bool side2)
{
    SdBleedView& b = r.cockpit.SdPageData.Bleed;
    b.WingAntiIce1 = side1 ? 1 : 0;
    b.WingAntiIce2 = side2 ? 1 : 0;
    return *this;
}

EcamSetters& EcamSetters::CondCabin(const float (&degrees)[SdCondView::kCabinTemperatures])
{
    for (int k = 0; k < SdCondView::kCabinTemperatures; ++k) {
        r.cockpit.SdPageData.Cond.CabinTemps[k] = degrees[k];
    }
    return *this;
}

// The needle is not worked out from the degrees, so the caller must pass two values that agree. A
// zone out of range is ignored.
EcamSetters& EcamSetters::CondZone(int zone, float degrees, float needle)
{
    if (zone >= 0 && zone < SdCondView::kZones) {
        r.cockpit.SdPageData.Cond.Zones[zone] = SdZoneTemperature{degrees, needle};
    }
    return *this;
}

// The two compartment temperatures come first, then a duct value and needle for the forward hold
// and the same pair for the bulk hold. All six are floats, so the compiler will not notice a swap.
EcamSetters& EcamSetters::CondCargo(float forwardDegrees, float bulkDegrees, float forwardDuct, float forwardNeedle,
                                    float bulkDuct, float bulkNeedle)
{
    SdCondView& c = r.cockpit.SdPageData.Cond;
    c.FwdCargoTemp = forwardDegrees;
    c.BulkCargoTemp = bulkDegrees;
    c.FwdCargoValue = forwardDuct;
    c.FwdCargoNeedle = forwardNeedle;
    c.BulkCargoValue = bulkDuct;
    c.BulkCargoNeedle = bulkNeedle;
    return *this;
}

EcamSetters& EcamSetters::CondSupply(bool manifold1, bool manifold2, bool hotAir1, bool hotAir2, bool coldAir)
{
    SdCondView& c = r.cockpit.SdPageData.Cond;
    c.Manifold1Supplied = manifold1 ? 1 : 0;
    c.Manifold2Supplied = manifold2 ? 1 : 0;
    c.HotAir1Normal = hotAir1 ? 1 : 0;
    c.HotAir2Normal = hotAir2 ? 1 : 0;
    c.ColdAirNormal = coldAir ? 1 : 0;
    return *this;
}

// The hot air and cross valves take a position code, but the cold air valve is described by two
// separate flags, which are stored without checking one against the other.
EcamSetters& EcamSetters::CondValves(int32_t hotAir1Code, int32_t hotAir2Code, int32_t crossCode, bool coldOpen,
                                     bool coldDiagonal)
{
    SdCondView& c = r.cockpit.SdPageData.Cond;
    c.HotAirValve1Code = hotAir1Code;
    c.HotAirValve2Code = hotAir2Code;
    c.CrossValveCode = crossCode;
    c.ColdAirValveOpen = coldOpen ? 1 : 0;
    c.ColdAirValveDiagonal = coldDiagonal ? 1 : 0;
    return *this;
}

// Writes to the surface it is handed and not through the record it holds, so the caller must pass
// a surface of the same record. The letters argument takes exactly two characters plus the final
// zero, as in "AB"; the zero is not stored. Each letter has its own ok flag.
EcamSetters& EcamSetters::FltCtlsSurface(SdFltCtlsSurface& surface, float position, const char (&letters)[3], bool okA,
                                         bool okB, int32_t state)
{
    surface.Position = position;
    surface.Letters[0] = static_cast<uint8_t>(letters[0]);
    surface.Letters[1] = static_cast<uint8_t>(letters[1]);
    surface.LetterOk[0] = okA ? 1 : 0;
    surface.LetterOk[1] = okB ? 1 : 0;
    surface.State = state;
    return *this;
}

// The second aileron gets a position and letters only; unlike FltCtlsSurface, this sets no ok
// flags and no state.
EcamSetters& EcamSetters::FltCtlsSecondAileron(int side, float position, const char (&letters)[3])
{
    SdFltCtlsSecondAileron& a = Side(side) == 0 ? r.cockpit.SdPageData.FltCtls.LeftAileron2
                                                 : r.cockpit.SdPageData.FltCtls.RightAileron2;
    a.Position = position;
    a.Letters[0] = static_cast<uint8_t>(letters[0]);
    a.Letters[1] = static_cast<uint8_t>(letters[1]);
    return *this;
}

EcamSetters& EcamSetters::FltCtlsTrim(float pitchTrim, const char (&letters)[3], int32_t state)
{
    SdFltCtlsView& f = r.cockpit.SdPageData.FltCtls;
    f.PitchTrim = pitchTrim;
    f.PitchTrimLetters[0] = static_cast<uint8_t>(letters[0]);
    f.PitchTrimLetters[1] = static_cast<uint8_t>(letters[1]);
    f.PitchTrimState = state;
    return *this;
}

EcamSetters& EcamSetters::FltCtlsRudder(float position, float limit, float trim, const char (&letters)[4], bool ok)
{
    SdFltCtlsView& f = r.cockpit.SdPageData.FltCtls;
    f.RudderPosition = position;
    f.RudderTravelLimit = limit;
    f.RudderTrim = trim;
    // Three letters are stored without the final zero of the argument, and one flag covers all of
    // them.
    for (int k = 0; k < 3; ++k) {
        f.RudderLetters[k] = static_cast<uint8_t>(letters[k]);
    }
    f.RudderOk = ok ? 1 : 0;
    return *this;
}

// The flags go by position, so the list must follow the order of ComputerOk; its length is checked
// by the compiler.
EcamSetters& EcamSetters::FltCtlsComputers(const bool (&ok)[SdFltCtlsView::kComputers])
{
    for (int k = 0; k < SdFltCtlsView::kComputers; ++k) {
        r.cockpit.SdPageData.FltCtls.ComputerOk[k] = ok[k] ? 1 : 0;
    }
    return *this;
}

// The elevators come before the ailerons, left before right. These flags belong to the scales and
// leave the surfaces' own letter flags unchanged.
EcamSetters& EcamSetters::FltCtlsScalesOk(bool leftElevator, bool rightElevator, bool leftAileron, bool rightAileron)
{
    SdFltCtlsView& f = r.cockpit.SdPageData.FltCtls;
    f.LeftElevatorScaleOk = leftElevator ? 1 : 0;
    f.RightElevatorScaleOk = rightElevator ? 1 : 0;
    f.LeftAileronScaleOk = leftAileron ? 1 : 0;
    f.RightAileronScaleOk = rightAileron ? 1 : 0;
    return *this;
}

EcamSetters& EcamSetters::FltCtlsSpoiler(int index, bool deflected, bool available)
{
    if (index >= 0 && index < SdFltCtlsView::kSpoilers) {
        // Replaces both flags of the spoiler together. The conditionals have type int, and braces
        // do not allow narrowing, so each is converted to uint8_t explicitly.
        r.cockpit.SdPageData.FltCtls.Spoilers[index] = SdFltCtlsSpoiler{uint8_t(deflected ? 1 : 0), uint8_t(available ? 1 : 0)};
    }
    return *this;
}

// Takes exactly three characters and stores them without a final zero, so the field must be read
// by its length and not as a C string.
EcamSetters& EcamSetters::FltCtlsSpeedBrake(const char (&letters)[4])
{
    for (int k = 0; k < 3; ++k) {
        r.cockpit.SdPageData.FltCtls.SpeedBrakeLetters[k] = static_cast<uint8_t>(letters[k]);
    }
    return *this;
}
