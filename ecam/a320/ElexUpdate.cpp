#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/HostValue.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "ecam/a320/Elex.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
plat::Colour ElexUpdateGreenOrAmber(uint8_t flag)
{
    return flag != 0 ? EcamGreen : EcamAmber;
}

constexpr unsigned kTop = 1;
constexpr unsigned kRight = 2;
constexpr unsigned kBottom = 4;
} // namespace

void Elex::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdA320ElecView& elec = PageData->A320Elec;
    Title.DrawTitles("ELEC", "");
    for (int b = 0; b < 2; ++b) {
        const ElecBatteryRecord& bat = elec.Batteries[b];
        Batteries[b].DrawA320(bat.Volts, bat.VoltsStatus, bat.Amps, bat.AmpsStatus);
    }
    if ((elec.DcConnections & kBat1Line) != 0) {
        DrawBatteryLine(Bat1Line, elec.Batteries[0].Amps, true);
    }
    if ((elec.DcConnections & kBat2Line) != 0) {
        DrawBatteryLine(Bat2Line, elec.Batteries[1].Amps, false);
    }
    DrawEmergencyGenerator(elec);
    const int32_t mode = elec.EssTr.VoltsStatus;
    DrawEssTr(elec, mode);
    DrawConnections(elec, mode);
    DrawBuses(elec);
    if (elec.DcEssShed != 0) {
        DrawText(TextAnchors[DcEssShed], "SHED", EcamAmber, TextFont160);
    }
    if (elec.AcEssShed != 0) {
        DrawText(TextAnchors[AcEssShed], "SHED", EcamAmber, TextFont160);
    }
    if (elec.LandRecovery != 0) {
        DrawText(TextAnchors[LandRecovery], "LND RCVRY", EcamGreen, TextFont160);
    }
    for (int t = 0; t < 2; ++t) {
        Trs[t].Draw(elec.Trs[t].Volts, elec.Trs[t].VoltsStatus, elec.Trs[t].Amps, elec.Trs[t].AmpsStatus, EcamAmber);
    }
    DrawGenerator(Gen1, elec.Generators[Gen1], elec.Idg[0].NumberNormal != 0);
    DrawGenerator(Gen2, elec.Generators[Gen2], elec.Idg[1].NumberNormal != 0);
    ApuTriangle.Draw(elec.ApuGenOnLine != 0 ? EcamGreen : EcamWhite);
    if (elec.ApuGenTitleShown != 0) {
        Generators[ApuGen].DrawTitle(EcamWhite);
    }
    if (elec.ApuGenOnLine != 0) {
        DrawGenerator(ApuGen, elec.Generators[ApuGen], false);
    }
    DrawIdg(0, elec.Idg[0]);
    DrawIdg(1, elec.Idg[1]);
    if (elec.ExtAvailable[0] != 0 || elec.ExtAvailable[1] != 0) {
        DrawFixedValues(Ext);
    }
    if (elec.GalleyShed != 0) {
        DrawText(TextAnchors[Galley], "GALLEY", EcamWhite, TextFont213);
        DrawText(TextAnchors[GalleyShed], "SHED", EcamWhite, TextFont213);
    }
}

// Charging (amps below 0): green, with a green arrow at the battery beyond 1 A. Discharging: green
// up to 1 A, beyond it amber with an amber arrow at the bus.
void Elex::DrawBatteryLine(Line line, float amps, bool batteryAtLeft)
{
    SystemLine& l = Lines[line];
    const bool beyond = !(std::fabs(amps) <= kArrowCurrent);
    if (amps < 0.0f) {
        if (!beyond) {
            l.Draw(EcamGreen);
        } else if (batteryAtLeft) {
            l.DrawArrowLeft(EcamGreen);
        } else {
            l.DrawArrowRight(EcamGreen);
        }
    } else if (!beyond) {
        l.Draw(EcamGreen);
    } else if (batteryAtLeft) {
        l.DrawArrowRight(EcamAmber);
    } else {
        l.DrawArrowLeft(EcamAmber);
    }
}

void Elex::DrawEmergencyGenerator(const SdA320ElecView& elec)
{
    if (elec.EmerGenOnLine != 0) {
        DrawFixedValues(EmerGen);
        Surface->FillRectangle(&EmerNotch, EcamBlack);
        DrawEdges(EmerNotch, EmerGen.GetThinLineWidth(), kTop | kRight);
        EmerTriangle.Draw(EcamGreen);
    } else if (elec.EmerGenRunning != 0) {
        EmerGen.DrawTextAtTitle("EMER GEN", EcamWhite);
        EmerTriangle.Draw(EcamWhite);
    }
}

// Mode 1: not in use, the title alone. Any other: the box, amber below 1 and framed amber at 4.
void Elex::DrawEssTr(const SdA320ElecView& elec, int32_t mode)
{
    if (mode == kEssTrNotUsed) {
        EssTr.DrawTitle(EcamWhite);
        EssTrTriangle.Draw(EcamWhite);
        return;
    }
    EssTr.Draw(elec.EssTr.Volts, mode, elec.EssTr.Amps, elec.EssTr.AmpsStatus, EcamAmber);
    Surface->FillRectangle(&EssTrConnector, EcamBlack);
    DrawEdges(EssTrConnector, EssTr.GetThinLineWidth(), kTop | kRight | kBottom);
    EssTrTriangle.Draw(EcamGreen);
}

void Elex::DrawConnections(const SdA320ElecView& elec, int32_t mode)
{
    const uint16_t ac = elec.AcConnections;
    const uint16_t dc = elec.DcConnections;
    const auto line = [this](Line l) { Lines[l].Draw(EcamGreen); };
    const auto bits = [this](Line l, uint16_t word, uint16_t bit) { Lines[l].DrawIfFlags(EcamGreen, word, bit); };
    bits(Ac1Gen1, ac, kGen1ToAc1);
    bits(Ac2Gen2, ac, kGen2ToAc2);
    Lines[Ac1Tr1].DrawIf(EcamGreen, elec.Ac1Powered != 0);
    Lines[Ac2Tr2].DrawIf(EcamGreen, elec.Ac2Powered != 0);
    bits(Ac1AcEss, ac, kAc1ToAcEss);
    bits(Ac2AcEss, ac, kAc2ToAcEss);
    const bool tie = (ac & kExtApuTie) != 0;
    if ((ac & kExtToAc1) != 0 && tie) {
        line(TieLeft);
        line(TieMiddle);
        line(RiseAc1);
        line(ExtRise);
    }
    if ((ac & kExtToAc2) != 0 && tie) {
        line(TieRight);
        line(RiseAc2);
        line(ExtRise);
    }
    if ((ac & kApuGen) != 0) {
        if (tie && (ac & kGen1ToAc1) == 0) {
            line(TieLeft);
            line(RiseAc1);
        }
        if (tie && (ac & kGen2ToAc2) == 0) {
            line(TieMiddle);
            line(TieRight);
            line(RiseAc2);
        }
        line(ApuRise);
    }
    if (elec.EmerGenRunning != 0 && elec.EmerGenOnLine != 0) {
        line(EmerFeed);
        line(EmerAcEss);
    }
    if (mode == kEssTrNormal && elec.AcEssPowered != 0 && (elec.Ac1Powered != 0 || elec.Ac2Powered != 0)) {
        line(AcEssEssTr);
    }
    if ((ac & kGen2SideToAc1) != 0) {
        line(Tie);
        line(RiseAc1);
        line(LinkGen2);
    }
    if ((ac & kGen1SideToAc2) != 0) {
        line(Tie);
        line(RiseAc2);
        line(LinkGen1);
    }
    bits(Dc1Tr1, dc, kTr1ToDc1);
    bits(Dc2Tr2, dc, kTr2ToDc2);
    if ((dc & kDcBatToDc1) != 0) {
        line(DcBatDrop1);
        line(DcBatFeed1);
    }
    bits(Dc1DcEss, dc, kDc1ToDcEss);
    if ((dc & kDcBatToDc2) != 0) {
        line(DcBatDrop2);
        line(DcBatFeed2);
    }
    if (mode == kEssTrNormal) {
        line(EssTrToTriangle);
    }
}

void Elex::DrawBuses(const SdA320ElecView& elec)
{
    Buses[Dc1].Draw(elec.Dc1Powered != 0);
    Buses[Dc2].Draw(elec.Dc2Powered != 0);
    Buses[DcEss].Draw(elec.DcEssPowered != 0);
    Buses[DcBat].DrawWithFailure(elec.DcBatPowered != 0, DcBatFailed(elec));
    Buses[Ac1].Draw(elec.Ac1Powered != 0);
    Buses[Ac2].Draw(elec.Ac2Powered != 0);
    Buses[AcEss].Draw(elec.AcEssPowered != 0);
}

// "OFF" with the generator's digit (GEN 1 and GEN 2 only) while its off byte is set; otherwise
// load, voltage and frequency, each green or amber by its own byte.
void Elex::DrawGenerator(GeneratorId g, const ElecGeneratorRecord& record, bool digitOk)
{
    if (record.GeneratorOff != 0) {
        Generators[g].DrawOffNumbered(digitOk, g);
        return;
    }
    GeneratorValues values;
    values.Rows[0] = SystemBoxRow{HostValue::NonNegative(record.Load), ElexUpdateGreenOrAmber(record.LoadNormal)};
    values.Rows[1] = SystemBoxRow{HostValue::NonNegative(record.Voltage), ElexUpdateGreenOrAmber(record.VoltageNormal)};
    values.Rows[2] =
        SystemBoxRow{HostValue::NonNegative(record.Frequency), ElexUpdateGreenOrAmber(record.FrequencyNormal)};
    values.FrameColour = EcamWhite;
    values.TitleColour = record.GeneratorNormal != 0 ? EcamWhite : EcamAmber;
    Generators[g].Draw(values);
}

void Elex::DrawIdg(int side, const IdgRecord& idg)
{
    const plat::Point* a = IdgAnchors[side];
    DrawText(a[IdgLabel], "IDG", IdgLabelWhite(idg) ? EcamWhite : EcamAmber, TextCentred);
    const float t = idg.OilTemperature;
    char temperature[kIdgTemperatureSize];
    const bool shown = BaseDisplay::WholeReadoutText(t, IdgRecord::kLowestShown, IdgRecord::kHighestShown, temperature,
                                                     kIdgTemperatureSize);
    const plat::Colour colour = shown && t < kIdgHot ? EcamGreen : EcamAmber;
    const bool pulse = t > kIdgPulse && t < kIdgHot && SharedRecord->control.FlashPhase != 0;
    TextRecord record{a[IdgTemperature].x, a[IdgTemperature].y, temperature, EcamBlack, colour, TextCentred, EcamWhite};
    Surface->DrawTextRecordLowered(&record, pulse);
    DrawText(a[IdgNumber], side == 0 ? "1" : "2", idg.NumberNormal != 0 ? EcamWhite : EcamAmber, 0);
    DrawText(a[IdgUnit], Surface->CelsiusMarker, EcamCyan, 0);
    DrawText(a[IdgRiseText], "RISE", EcamWhite, TextFont160);
    char rise[kIdgRiseSize];
    const bool riseShown = BaseDisplay::WholeReadoutText(idg.TemperatureRise, IdgRecord::kLowestShown,
                                                         IdgRecord::kHighestShown, rise, kIdgRiseSize);
    DrawText(a[IdgRise], rise, riseShown && idg.TemperatureRise < kIdgHighRise ? EcamGreen : EcamAmber, TextFont160);
    if (const char* status = IdgStatusText(idg); status != nullptr) {
        DrawText(a[IdgStatus], status, EcamAmber, TextFont160);
    }
}

// The EXT and EMER GEN boxes show fixed values: 115 V and 400 Hz, both green.
void Elex::DrawFixedValues(SystemBox& box)
{
    SystemBoxValues values;
    values.Rows[0] = SystemBoxRow{115.0, EcamGreen};
    values.Rows[1] = SystemBoxRow{400.0, EcamGreen};
    box.DrawValues(EcamWhite, values);
}

void Elex::DrawEdges(const plat::Rect& r, int32_t width, unsigned edges)
{
    if ((edges & kTop) != 0) {
        const LineRecord top{r.left, r.top, r.right, r.top};
        Surface->DrawLine(&top, width, EcamWhite);
    }
    if ((edges & kRight) != 0) {
        const LineRecord right{r.right, r.top, r.right, r.bottom};
        Surface->DrawLine(&right, width, EcamWhite);
    }
    if ((edges & kBottom) != 0) {
        const LineRecord bottom{r.left, r.bottom, r.right, r.bottom};
        Surface->DrawLine(&bottom, width, EcamWhite);
    }
}

void Elex::DrawText(plat::Point at, const char* text, plat::Colour colour, uint16_t flags)
{
    const TextRecord record{at.x, at.y, text, EcamBlack, colour, flags, EcamWhite};
    Surface->DrawTextRecord(&record);
}
