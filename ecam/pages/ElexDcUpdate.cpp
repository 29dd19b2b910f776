#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "ecam/pages/ElexDc.h"
#include "ecam/pages/PageText.h"

void ElexDc::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdElecDcView& dc = PageData->ElecDc;
    Title.DrawTitles("ELEC", "DC");
    for (int b = 0; b < kBatteries; ++b) {
        const ElecBatteryRecord& r = dc.Units[SdElecDcView::Bat1 + b];
        Batteries[b].DrawOrOff(r.Volts, r.VoltsStatus, r.Amps, r.AmpsStatus);
    }
    DrawLines(dc);
    Buses[Dc1].Draw(dc.Dc1Powered != 0);
    Buses[Dc2].Draw(dc.Dc2Powered != 0);
    Buses[DcEss].Draw(dc.DcEssPowered != 0);
    Buses[DcBat].Draw(dc.DcBatPowered != 0);
    Buses[DcApu].Draw(dc.DcApuPowered != 0);
    if (dc.DcEssShed != 0) {
        PageText::Draw(Surface, ShedPoint, "SHED", EcamAmber, TextFont160);
    }
    if (dc.LandRecovery != 0) {
        PageText::Draw(Surface, LandRecoveryPoint, "LND RCVRY", EcamGreen, TextFont160);
    }
    DrawTrBox(Tr1, dc.Units[SdElecDcView::Tr1]);
    DrawTrBox(Tr2, dc.Units[SdElecDcView::Tr2]);
    DrawTrBox(EssTr, dc.Units[SdElecDcView::EssTr]);
    DrawTrBox(ApuTr, dc.Units[SdElecDcView::ApuTr]);
    const plat::Colour ac1 = dc.Ac1Powered != 0 ? EcamWhite : EcamAmber;
    const plat::Colour ac2 = dc.Ac2Powered != 0 ? EcamWhite : EcamAmber;
    SupplyTriangles[Tr1].DrawWithLabelColour(ac1, ac1);
    SupplyTriangles[EssTr].DrawWithLabelColour(ac1, ac1);
    SupplyTriangles[Tr2].DrawWithLabelColour(ac2, ac2);
    SupplyTriangles[ApuTr].DrawWithLabelColour(ac2, ac2);
    if (dc.DcEssPowered != 0) {
        const bool inverterOnly = dc.Ac1Powered == 0 && dc.Ac2Powered == 0 && dc.StatInvOn != 0;
        StatInvTriangle.Draw(inverterOnly ? EcamGreen : EcamWhite);
    }
}

// A line drawn twice keeps the look of its later drawing.
void ElexDc::DrawLines(const SdElecDcView& dc)
{
    const uint16_t w = dc.Connections;
    Lines[DcEssToEssTr].DrawIfFlags(EcamGreen, w, 0x0040);
    if ((w & 0x0001) != 0) {
        Lines[DcBatToDc1Drop].Draw(EcamGreen);
        Lines[DcBatToDc1Feed].Draw(EcamGreen);
    }
    if ((w & 0x0002) != 0) {
        Lines[DcBatToDc2Drop].Draw(EcamGreen);
        Lines[DcBatToDc2Feed].Draw(EcamGreen);
    }
    const struct {
        Line line;
        uint16_t bit;
    } kSingles[] = {
        {DcBatToDcEss, 0x0004}, {Bat2ToDcBat, 0x0010},  {Dc1ToTr1, 0x0020},      {DcEssToEssTr, 0x0040},
        {Dc2ToTr2, 0x0200},     {ApuTrToDcApu, 0x0800}, {ApuBatToDcApu, 0x0400},
    };
    for (const auto& s : kSingles) {
        Lines[s.line].DrawIfFlags(EcamGreen, w, s.bit);
    }
    if ((w & 0x0008) != 0) {
        Lines[Bat1ToDcBat].DrawArrowUp(EcamAmber);
    }
    if (dc.BatCharging[0] != 0) {
        Lines[Bat1ToDcBat].DrawArrowDown(EcamGreen);
    }
    if ((w & 0x0010) != 0) {
        Lines[Bat2ToDcBat].DrawArrowUp(EcamAmber);
    }
    if (dc.BatCharging[1] != 0) {
        Lines[Bat2ToDcBat].DrawArrowDown(EcamGreen);
    }
    if ((w & 0x0080) != 0) {
        Lines[Bat1Lower].DrawArrowDown(EcamAmber);
    }
    if ((w & 0x0100) != 0) {
        Lines[Bat2Lower].DrawArrowDown(EcamAmber);
    }
}

void ElexDc::DrawTrBox(Tr tr, const ElecBatteryRecord& record)
{
    TrBoxes[tr].Draw(record.Volts, record.VoltsStatus, record.Amps, record.AmpsStatus, EcamAmber);
}
