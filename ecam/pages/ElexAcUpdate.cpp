#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/TextFunctions.h"
#include "ecam/pages/ElexAc.h"
#include "ecam/pages/PageText.h"
#include "platform/Saturate.h"

namespace {
// The fixed values of a source box on line.
SystemBoxValues OnLineValues()
{
    SystemBoxValues values;
    values.Rows[0] = SystemBoxRow{115.0, EcamGreen};
    values.Rows[1] = SystemBoxRow{400.0, EcamGreen};
    return values;
}

plat::Colour Normal(uint8_t flag, plat::Colour normal) { return flag != 0 ? normal : EcamAmber; }
} // namespace

void ElexAc::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdElecAcView& ac = PageData->ElecAc;
    Title.DrawTitles("ELEC", "AC");
    DrawGenerator(Gen1, ac.Generators[Gen1]);
    DrawGenerator(Gen2, ac.Generators[Gen2]);
    ApuGenTriangle.Draw(ac.ApuGenOnLine != 0 ? EcamGreen : EcamWhite);
    Generators[ApuGen].DrawTitle(EcamWhite);
    if (ac.ApuGenOnLine != 0) {
        DrawGenerator(ApuGen, ac.Generators[ApuGen]);
    }
    if (ac.ExtShown[0] != 0) {
        DrawExternalPower(ExtA, ac.ExtOnLine[0] != 0);
    }
    if (ac.ExtShown[1] != 0) {
        DrawExternalPower(ExtB, ac.ExtOnLine[1] != 0);
    }
    DrawLines(ac);
    Buses[Ac1].Draw(ac.Ac1Powered != 0);
    Buses[Ac2].Draw(ac.Ac2Powered != 0);
    Buses[AcEss].Draw(ac.AcEssPowered != 0);
    DrawTrTriangles(ac);
    DrawIdg(0, ac.Idg[0]);
    DrawIdg(1, ac.Idg[1]);
    if (ac.CommercialOff != 0) {
        DrawText(CommercialPoint, "COMMERCIAL OFF", EcamWhite, TextFont160 | TextCentred);
    } else if (ac.GalleyPartialShed != 0) {
        DrawText(CommercialPoint, "GALLEY PARTIAL SHED", EcamWhite, TextFont160 | TextCentred);
    }
    DrawStatInv(ac.StatInvOn != 0);
    const plat::Colour emer = Normal(ac.EmerGenNormal, EcamWhite);
    DrawText(EmerGenPoint, "EMER GEN", emer, TextFont160);
    EmerGenTriangle.Draw(emer);
    if (ac.AcEssShed != 0) {
        DrawText(ShedPoint, "SHED", EcamAmber, TextFont160);
    }
    if (ac.LandRecovery != 0) {
        DrawText(LandRecoveryPoint, "LND RCVRY", EcamGreen, TextFont160);
    }
}

// No "OFF" form on this page: the values are always shown.
void ElexAc::DrawGenerator(GeneratorId id, const ElecGeneratorRecord& record)
{
    GeneratorValues values;
    values.Rows[0] = SystemBoxRow{HostValue::NonNegative(record.Load), Normal(record.LoadNormal, EcamGreen)};
    values.Rows[1] = SystemBoxRow{HostValue::NonNegative(record.Voltage), Normal(record.VoltageNormal, EcamWhite)};
    values.Rows[2] = SystemBoxRow{HostValue::NonNegative(record.Frequency), Normal(record.FrequencyNormal, EcamWhite)};
    values.FrameColour = EcamWhite;
    values.TitleColour = Normal(record.GeneratorNormal, EcamWhite);
    Generators[id].Draw(values);
}

void ElexAc::DrawExternalPower(Ext ext, bool onLine)
{
    ExtTriangles[ext].Draw(onLine ? EcamGreen : EcamWhite);
    if (onLine) {
        ExtBoxes[ext].DrawValuesWithTitleColour(EcamWhite, EcamWhite, OnLineValues());
    } else {
        ExtBoxes[ext].DrawTitle(EcamWhite);
    }
}

void ElexAc::DrawLines(const SdElecAcView& ac)
{
    const uint16_t bits = ac.Connections;
    const auto draw = [this](std::initializer_list<Line> lines) {
        for (Line line : lines) {
            Lines[line].Draw(EcamGreen);
        }
    };
    if ((bits & 0x0040) != 0) {
        draw({Ac1Riser, Ac1ToAcEss});
    }
    if ((bits & 0x0001) != 0) {
        Lines[Gen1Feeder].DrawArrowUp(EcamGreen);
    }
    if ((bits & 0x0002) != 0) {
        Lines[Gen2Feeder].DrawArrowUp(EcamGreen);
    }
    if ((bits & 0x0080) != 0) {
        draw({Ac2Riser, Ac2ToAcEss});
    }
    if ((bits & 0x0010) != 0) {
        draw({ExtBRiser, ExtBLeft, DropToAc1});
    }
    if ((bits & 0x0020) != 0) {
        draw({ExtBRiser, ExtBRight, DropToAc2});
    }
    if ((bits & 0x0008) != 0) {
        draw({ExtARiser, ExtARight, DropToAc2});
    }
    if ((bits & 0x0004) != 0) {
        draw({ExtARiser, ExtALeft, DropToAc1});
    }
    if (ac.AcEssPowered != 0) {
        draw({AcEssToEssTr});
    }
    if ((bits & 0x0100) != 0) {
        draw({ApuGenRiser, ApuLeft, DropToAc1});
    }
    if ((bits & 0x0200) != 0) {
        draw({ApuGenRiser, ApuRight, DropToAc2});
    }
    if ((bits & 0x0400) != 0) {
        draw({BusTie, DropToAc1, DropToAc2});
    }
}

void ElexAc::DrawTrTriangles(const SdElecAcView& ac)
{
    const plat::Colour unsupplied = ac.TrAmber != 0 ? EcamAmber : EcamWhite;
    const auto draw = [unsupplied](SystemTriangle& triangle, bool supplied) {
        if (supplied) {
            triangle.Draw(EcamGreen);
        } else {
            triangle.DrawWithLabelColour(unsupplied, unsupplied);
        }
    };
    draw(TrTriangles[Tr1], ac.Ac1Powered != 0);
    draw(TrTriangles[Tr2], ac.Ac2Powered != 0);
    draw(TrTriangles[ApuTr], ac.Ac2Powered != 0);
    draw(TrTriangles[EssTr], ac.AcEssPowered != 0 && ac.StatInvOn == 0);
}

void ElexAc::DrawIdg(int side, const IdgRecord& idg)
{
    const plat::Point* a = IdgAnchors[side];
    char text[kNumberSize];
    DrawText(a[IdgLabel], "IDG", Normal(idg.LabelNormal, EcamWhite), TextFont213 | TextCentred);
    const bool temperatureShown = BaseDisplay::WholeReadoutText(idg.OilTemperature, IdgRecord::kLowestShown,
                                                                IdgRecord::kHighestShown, text, kNumberSize);
    DrawText(a[IdgTemperature], text,
             temperatureShown && idg.OilTemperature < kIdgHotTemperature ? EcamGreen : EcamAmber,
             TextFont213 | TextCentred);
    const bool riseShown = BaseDisplay::WholeReadoutText(idg.TemperatureRise, IdgRecord::kLowestShown,
                                                         IdgRecord::kHighestShown, text, kNumberSize);
    DrawText(a[IdgRise], text, riseShown && idg.TemperatureRise < kIdgHighRise ? EcamGreen : EcamAmber,
             TextFont213 | TextCentred);
    DrawText(a[IdgNumber], side == 0 ? "1" : "2", Normal(idg.NumberNormal, EcamWhite), TextFont213);
    DrawText(a[IdgUnit], "C", EcamCyan, TextFont213);
    DrawText(a[IdgRiseText], "RISE", EcamCyan, TextFont213);
    const char* status = idg.Disconnected != 0      ? "DISC"
                         : idg.LowOilPressure != 0  ? "LO PR"
                         : idg.OverTemperature != 0 ? "OVER TEMP"
                                                    : nullptr;
    if (status != nullptr) {
        DrawText(a[IdgStatus], status, EcamAmber, TextFont213 | TextCentred);
    }
}

void ElexAc::DrawStatInv(bool on)
{
    StatInvTriangle.Draw(on ? EcamGreen : EcamWhite);
    StatInvBox.DrawTitle(EcamWhite);
    if (on) {
        StatInvBox.DrawValuesWithTitleColour(EcamWhite, EcamWhite, OnLineValues());
        StatInvLine.Draw(EcamGreen);
    }
}

void ElexAc::DrawText(plat::Point at, const char* text, plat::Colour colour, uint16_t flags)
{
    PageText::Draw(Surface, at, text, colour, flags);
}
