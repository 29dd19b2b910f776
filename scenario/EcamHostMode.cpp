/*
 * Turns page-key requests of the ECAM control panel into SD pages with scripted data. Poll reads
 * the request, PageOfKey finds the page in the table of the fit, and ShowPage fills the page-data
 * block and then sets the page number. LastRequest is the only memory between polls and makes each
 * request count once. SendStatusRecord refreshes the STATUS page separately and depends on the
 * page number ShowPage left in the record.
 */
#include "scenario/EcamHostMode.h"

#include "scenario/A320StandAlonePageStates.h"
#include "scenario/A320TakeOffRollPages.h"
#include "scenario/EcamSetters.h"
#include "scenario/EcamStates.h"
#include "scenario/SystemPageStates.h"

#include <cstdio>
#include <cstring>

namespace {
// SD page of each key id (0 T.O, 1 EMER, 2 ENG, 3 BLEED, 4 PRESS, 5 ELEC, 6 HYD, 7 FUEL, 8 APU,
// 9 COND, 10 DOOR, 11 WHEEL, 12 F/CTL, 13 ALL, 14 CLR, 15 STS, 16 RCL, 17 CLR); 0 for none.
constexpr uint32_t kA330Pages[EcamHostMode::kKeys] = {0, 0, 6, 7, 8, 9, 11, 18, 13, 14, 15, 16, 17, 0, 0, 19, 0, 0};
// The same key leads to different pages by fit: id 4 (PRESS) gives 31 here and 8 on the A330,
// while APU and STS give 13 and 19 on both.
constexpr uint32_t kA320Pages[EcamHostMode::kKeys] = {0, 0, 30, 29, 31, 21, 23, 22, 13, 24, 25, 26, 27, 0, 0, 19, 0, 0};

// The STATUS page's first record; the feeder's loop sends both in turn.
void WriteStatusInopData(GenericSimSharedMemory& record)
{
    WriteStatusRecord(record.cockpit.SdPageData, EcamState::StatusOverflow, SdStatusView::kInopKind);
}

struct PageScript {
    uint32_t Page;
    void (*Write)(GenericSimSharedMemory& record);
};
// ShowPage runs each entry whose number matches, so a page listed twice would have its later
// script write over the earlier one.
constexpr PageScript kScripts[] = {
    {kBleedSdPage, WriteBleedPageData},
    {kCabPressSdPage, WriteCabPressPageData},
    {kCbSdPage, WriteCbPageData},
    {kApuSdPage, WriteApuPageData},
    {kCondSdPage, WriteCondPageData},
    {kDoorsSdPage, WriteDoorsPageData},
    {kCruiseSdPageNumber, WriteCruisePageData},
    {kFltCtlsA330SdPage, WriteFltCtlsPageData},
    {kFltCtlsA320SdPage, WriteFltCtlsPageData},
    {kA320CabPressSdPage, WriteA320CabPressPageData},
    {kA320CondSdPage, WriteA320CondPageData},
    {kA320CruiseSdPage, WriteA320CruisePageData},
    {kA320BleedSdPage, WriteA320BleedPageData},
    {kA320EngineSdPage, WriteA320EnginePageData},
    {kStatusSdPage, WriteStatusInopData},
    {kEngineSdPage, WriteEnginePageData},
    {kElecAcSdPage, WriteElecAcPageData},
    {kElecDcSdPage, WriteElecDcPageData},
    {kHydSdPage, WriteHydPageData},
    {kWheelSdPage, WriteWheelPageData},
    {kFuelSdPage, WriteFuelPageData},
    {kA320FuelSdPage, WriteA320FuelPageData},
    // The A320-family HYD, DOORS/OXY, WHEEL and ELEC pages.
    {kA320HydSdPage, WriteA320HydPageData},
    {kA320DoorsSdPage, WriteA320DoorsClosedPageData},
    {kA320WheelSdPage, WriteA320WheelPageData},
    {kA320ElecSdPage, WriteA320ElecPageData},
};
} // namespace

// The range check keeps ids such as -1 or 99 from reading outside the tables.
uint32_t EcamHostMode::PageOfKey(Fit fit, int32_t id)
{
    if (id < 0 || id >= kKeys) {
        return 0;
    }
    return fit == Fit::A320 ? kA320Pages[id] : kA330Pages[id];
}

// The match is case-sensitive, and fit keeps its old value when the result is false.
bool EcamHostMode::FitFromName(const char* name, Fit& fit)
{
    if (name != nullptr && std::strcmp(name, "a330") == 0) {
        fit = Fit::A330;
        return true;
    }
    if (name != nullptr && std::strcmp(name, "a320") == 0) {
        fit = Fit::A320;
        return true;
    }
    return false;
}

const char* EcamHostMode::FitName(Fit fit)
{
    return fit == Fit::A320 ? "a320" : "a330";
}

void EcamHostMode::ShowPage(GenericSimSharedMemory& record, uint32_t page, bool takeOffRoll)
{
    // The take-off-roll writer is tried only with takeOffRoll set. For a page it lacks, such as
    // F/CTL or STATUS, it returns false and the ordinary script is used.
    if (!takeOffRoll || !WriteA320TakeOffRollPage(record, page)) {
        std::memset(static_cast<void*>(&record.cockpit.SdPageData), 0, sizeof(record.cockpit.SdPageData));
        for (const PageScript& script : kScripts) {
            if (script.Page == page) {
                script.Write(record);
            }
        }
    }
    EcamSetters(record).SdPage(page);
}

void EcamHostMode::SendStatusRecord(GenericSimSharedMemory& record, uint32_t kind)
{
    // Without this check the STATUS record would overwrite the data of whatever page has been
    // selected since.
    if (record.cockpit.SdControl.Page.SdPageNumber != kStatusSdPage) {
        return;
    }
    // Made aside and copied whole, so that the page never reads a cleared block with a kind word.
    SdPageDataBlock block;
    WriteStatusRecord(block, EcamState::StatusOverflow, kind);
    std::memcpy(static_cast<void*>(&record.cockpit.SdPageData), &block, sizeof(block));
}

EcamHostMode::Answer EcamHostMode::Poll(GenericSimSharedMemory& record)
{
    const int32_t request = record.a320Cockpit.EcamControlPanelA320.PageRequest;
    if (request == LastRequest) {
        return Answer::None;
    }
    // Stored before the checks, so a refused request is reported once, and -1 rearms the same key:
    // polls of 2, 2, -1, 2 give Answered, None, None, Answered.
    LastRequest = request;
    if (request == -1) {
        return Answer::None;
    }
    const uint32_t page = PageOfKey(KeyFit, request);
    if (page == 0) {
        std::snprintf(ErrorText, sizeof(ErrorText), "page request %d names no page key of the %s fit", request,
                      FitName(KeyFit));
        return Answer::Refused;
    }
    ErrorText[0] = '\0';
    ShowPage(record, page, TakeOffRoll);
    EcamControlPanelInputsBlock& inputs = record.a320Cockpit.EcamControlPanelInputsA320;
    // Both inputs take the key id, not the SD page number: ENG on the A320 writes 2 here while the
    // SD shows page 30. The id is already known to lie in 0 to 17, so the cast loses nothing.
    inputs.HostPage = static_cast<int16_t>(request);
    inputs.LitButton = static_cast<int16_t>(request);
    return Answer::Answered;
}
