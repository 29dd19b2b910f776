#pragma once
// Typed setters over the ECAM blocks of a record: the E/WD engine block, the two message blocks
// and their lines, the SD control block with the units' power, on and valid bits and the page
// views of the page-data block. Each value setter writes its status as normal.
#include "base/record/GenericSimSharedMemory.h"

#include <cstdint>

class EcamSetters {
public:
    // Unit bits of the display blocks.
    static constexpr uint8_t kEwdUnit = 0x10;
    static constexpr uint8_t kSdUnit = 0x20;

    explicit EcamSetters(GenericSimSharedMemory& record) : r(record) {}

    // Power, valid and on bits of the units in both ECAM blocks (the display manager reads the
    // E/WD unit's in the SD control block, and the E/WD its selection bit in its own block).
    EcamSetters& UnitsOn(bool ewd, bool sd);

    // E/WD: the engine mode (0 EPR with N3, 1 N1, 2 EPR with N2) and one engine's values.
    EcamSetters& EngineMode(uint32_t mode);
    EcamSetters& Engine(int engine, float n1, float egt, float n2, float fuelFlow);
    EcamSetters& EngineLimits(int engine, float n1Limit, float egtAmber, float egtRed);
    EcamSetters& ThrustLimit(const char* text, float value);
    EcamSetters& FuelOnBoard(float kg);
    EcamSetters& FlapSlat(uint8_t config, float flap, float slat);

    // Memo area: column 0 (left) or 1, slot 0..7; the text cut to 23 characters.
    EcamSetters& MemoLine(int column, int slot, const char* text, uint8_t attributes, uint32_t colourCode);
    EcamSetters& Reminders(bool overflow, bool status, bool advisory);
    EcamSetters& FlashPhase(uint8_t phase);

    // SD: the page number and the permanent lower area.
    EcamSetters& SdPage(uint32_t number);
    EcamSetters& LowerArea(float sat, float tat, float grossWeightKg, float cg, uint8_t hours, uint8_t minutes);

    // The APU page's view.
    EcamSetters& ApuGauges(float n1, float egt, float egtLimit);
    EcamSetters& ApuBleed(bool valveOpen, float pressurePa, int32_t status);
    EcamSetters& ApuGenerator(bool active, bool switchOn, bool onLine, float load, float volts, float hertz);
    EcamSetters& ApuWarnings(bool fuelLowPressure, bool lowOilLevel, bool flapOpen);

    // The C/B page's view: entry 0..9 (others ignored), texts cut to their fields.
    EcamSetters& CbEntry(int entry, const char* name, const char* reference);

    // The DOORS page's view: door 0..11 (others ignored).
    EcamSetters& Door(int door, bool open, bool slideArmed);
    EcamSetters& DoorsCabinVs(double metresPerSecond, bool hidden);
    EcamSetters& CrewOxygen(float pressurePa, int32_t status, bool cornerMark);

    // The CRUISE page's view: engine 0 or 1; statuses all 0 until CruiseStatus.
    EcamSetters& CruiseEngine(int engine, float fuelUsedKg, float oilQuarts, float vibN1, float vibN2, float vibN3);
    // Engine 0 or 1: the statuses of its oil and N1 vibration.
    EcamSetters& CruiseStatus(int engine, int32_t oilStatus, int32_t vibN1Status);
    EcamSetters& CruiseCabin(float altitudeM, float vsMps, float deltaPPa, float landingElevationM, bool manual);
    EcamSetters& CruiseTemperatures(const float (&degrees)[SdCruiseView::kCabinTemperatures]);
    EcamSetters& CruiseModes(bool threeSpool, uint32_t arrowMode);

    // The CAB PRESS page's view.
    EcamSetters& CabPressGauges(float deltaPPa, float vsMps, float altitudeM, float landingElevationM, bool manual);
    EcamSetters& CabPressValves(uint32_t automatic, float forwardOpening, float aftOpening, bool pack1, bool pack2);
    EcamSetters& CabPressSystems(bool sys1Active, bool sys1Fault, bool sys2Active, bool sys2Fault);

    // The BLEED page's view: side 0 or 1 (others ignored).
    EcamSetters& BleedEngine(int side, bool available, int32_t bleedValveCode, int32_t hpValveCode);
    EcamSetters& BleedBox(int side, float temperature, float pressurePa, bool temperatureNormal, bool pressureNormal);
    EcamSetters& BleedPack(int side, int32_t flowValveCode, const float (&words)[4]);
    EcamSetters& BleedPressures(float leftManifoldPa, float rightManifoldPa, float packOutletPa);
    EcamSetters& BleedCentre(bool apuShown, int32_t apuCode, int32_t crossBleedCode, bool groundShown, int32_t ramAirCode);
    EcamSetters& BleedAntiIce(bool side1, bool side2);

    // The COND page's view: zone 0..6 (others ignored).
    EcamSetters& CondCabin(const float (&degrees)[SdCondView::kCabinTemperatures]);
    EcamSetters& CondZone(int zone, float degrees, float needle);
    EcamSetters& CondCargo(float forwardDegrees, float bulkDegrees, float forwardDuct, float forwardNeedle, float bulkDuct,
                           float bulkNeedle);
    EcamSetters& CondSupply(bool manifold1, bool manifold2, bool hotAir1, bool hotAir2, bool coldAir);
    EcamSetters& CondValves(int32_t hotAir1Code, int32_t hotAir2Code, int32_t crossCode, bool coldOpen, bool coldDiagonal);

    // The F/CTL page's view (both forms): a surface by its view field, the letters as written by
    // the host ('B', 'G', 'Y'; lower case for an unpressurised system).
    EcamSetters& FltCtlsSurface(SdFltCtlsSurface& surface, float position, const char (&letters)[3], bool okA, bool okB,
                                int32_t state);
    EcamSetters& FltCtlsSecondAileron(int side, float position, const char (&letters)[3]);
    EcamSetters& FltCtlsTrim(float pitchTrim, const char (&letters)[3], int32_t state);
    EcamSetters& FltCtlsRudder(float position, float limit, float trim, const char (&letters)[4], bool ok);
    EcamSetters& FltCtlsComputers(const bool (&ok)[SdFltCtlsView::kComputers]);
    EcamSetters& FltCtlsScalesOk(bool leftElevator, bool rightElevator, bool leftAileron, bool rightAileron);
    // Spoiler 0..11 (others ignored).
    EcamSetters& FltCtlsSpoiler(int index, bool deflected, bool available);
    EcamSetters& FltCtlsSpeedBrake(const char (&letters)[4]);

private:
    static int Side(int index) { return index == 0 ? 0 : 1; }
    static int Slot(int slot) { return slot >= 0 && slot < EcamMessageBlock::kLineSlots ? slot : 0; }

    GenericSimSharedMemory& r;
};
