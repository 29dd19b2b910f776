// The MCDU page base: construction, initialisation, the key tables, the field types of the
// line-select keys and the process-wide values shared by every page.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/records/McduEntryCounters.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

const char* const kBaseRevisions[] = {
    "%Z% McduPages QX5214:01 McduBasePage.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:02 McduBasePage.h $Revision: 1.1 $",
    "%Z% McduPages QX5214:03 McduDataFormat.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:04 McduDataMass.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:05 McduBaseShowFuel.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:06 McduBasePageTextRead.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:07 McduBasePageAltSpd.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:08 McduBaseLimit.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5214:09 McduBaseLog.cpp $Revision: 1.1 $",
};
CRevisionGroup g_baseRevisions(nullptr, kBaseRevisions);

constexpr const char* kInitialise = "CMcduBasePage::Initialise";

} // namespace

CMcduBasePage::CMcduBasePage() = default;

CMcduBasePage::CMcduBasePage(const char* source, const char* header)
{
    SafeCopy(sourceIdent, source, kIdentSize);
    SafeCopy(headerIdent, header, kIdentSize);
}

CMcduBasePage::~CMcduBasePage() = default;

// ---- Virtual slots ----

void CMcduBasePage::RegisterRevision()
{
    if (sourceIdent[0] != '\0') {
        AddRevision(sourceIdent);
    }
    if (headerIdent[0] != '\0') {
        AddRevision(headerIdent);
    }
    g_baseRevisions.Register();
}

void CMcduBasePage::ResetPage()
{
    McduResetEntryCounters();
}

void CMcduBasePage::InitLsk() {}

void CMcduBasePage::ClearKeyTables()
{
    for (int32_t& type : fieldTypes) {
        type = FieldNone;
    }
    for (int32_t& target : targets) {
        target = 0;
    }
}

void CMcduBasePage::ClearSelection() {}

void CMcduBasePage::ShowData() {}

void CMcduBasePage::DoCalculations() {}

void CMcduBasePage::InitialiseKeysAndSelection()
{
    InitLsk();
    ClearSelection();
}

// ---- Set-up ----

bool CMcduBasePage::Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord)
{
    return Initialise(shared, McduPageInitRecord{pageSide, 0, dataRecord, nullptr, nullptr, nullptr, nullptr, nullptr}, 1);
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord,
                               CWayPointManager* navAids)
{
    return Initialise(shared, McduPageInitRecord{pageSide, 0, dataRecord, navAids, nullptr, nullptr, nullptr, nullptr}, 2);
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord,
                               CWayPointManager* navAids, CAirportManager* airports)
{
    return Initialise(shared, McduPageInitRecord{pageSide, 0, dataRecord, navAids, airports, nullptr, nullptr, nullptr}, 3);
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord,
                               CWayPointManager* navAids, CAirportManager* airports, CRunwayManager* runways)
{
    return Initialise(shared, McduPageInitRecord{pageSide, 0, dataRecord, navAids, airports, runways, nullptr, nullptr}, 4);
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* shared, const McduPageInitRecord& init)
{
    return Initialise(shared, init, 5);
}

bool CMcduBasePage::CheckSide(int32_t pageSide)
{
    if (pageSide < 0) {
        errorReport.SetErrorValue(kInitialise, "Side Negative ", pageSide);
        return false;
    }
    if (pageSide > 2) {
        errorReport.SetErrorValue(kInitialise, "Side Invalide ", pageSide);
        return false;
    }
    return true;
}

bool CMcduBasePage::Initialise(GenericSimSharedMemory* shared, const McduPageInitRecord& init, int32_t overload)
{
    // Overloads 1 to 4 check the shared record before the side; the fifth the side first.
    if (overload == 5 && !CheckSide(init.Side)) {
        return false;
    }
    if (shared == nullptr) {
        errorReport.SetError(kInitialise, "Shared Memory is NULL");
        return false;
    }
    if (overload != 5 && !CheckSide(init.Side)) {
        return false;
    }
    struct Check {
        bool Missing;
        const char* Text;
    };
    const Check checks[] = {
        {init.DataRecord == nullptr, "FMC Shared pointer NULL"},
        {overload >= 2 && init.NavAidManager == nullptr, "Nav Aid Manager ptr is NULL"},
        {overload >= 3 && init.AirportManager == nullptr, "Airport Manager ptr is NULL"},
        {overload >= 4 && init.RunwayManager == nullptr, "Runway Manager ptr is NULL"},
        {overload >= 5 && init.RouteManager == nullptr, "Route Manager ptr is NULL"},
        {overload >= 5 && init.PerformanceManager == nullptr, "Performance Manager ptr is NULL"},
    };
    for (const Check& check : checks) {
        if (check.Missing) {
            errorReport.SetError(kInitialise, check.Text);
            return false;
        }
    }
    side = init.Side;
    sharedRecord = shared;
    notInitialised = 0;
    record = init.DataRecord;
    navAidManager = init.NavAidManager;
    airportManager = init.AirportManager;
    runwayManager = init.RunwayManager;
    routeManager = init.RouteManager;
    performanceManager = init.PerformanceManager;
    std::fill(std::begin(navigationEnabled), std::end(navigationEnabled), uint8_t{1});
    std::fill(std::begin(entryEnabled), std::end(entryEnabled), uint8_t{1});
    if (overload == 5 && init.SecondaryPlan != 0) {
        secondaryPlan = 1;
    }
    if (!messages.InitialiseMcduManager(sharedRecord, record, side)) {
        errorReport.SetError(kInitialise, "Type1 Message Init Failure", messages.GetErrorText());
        return false;
    }
    return true;
}

void CMcduBasePage::SetSide(int32_t pageSide)
{
    side = (pageSide == 0 || pageSide == 1) ? pageSide : 0;
}

McduScreenBlock* CMcduBasePage::ScreenBlock() const
{
    if (sharedRecord == nullptr || (side != 0 && side != 1)) {
        return nullptr;
    }
    return &sharedRecord->cockpit.McduScreen[side];
}

void CMcduBasePage::SetScreenFlag(int32_t index, uint32_t value)
{
    McduScreenBlock* const screen = ScreenBlock();
    if (screen == nullptr) {
        return;
    }
    if (index == 0) {
        screen->LeftLampCode = value;
    } else if (index == 1) {
        screen->RightLampCode = value;
    }
}

void CMcduBasePage::ClearScreenFlag(int32_t index)
{
    McduScreenBlock* const screen = ScreenBlock();
    if (screen == nullptr) {
        return;
    }
    if (index != 0) {
        screen->RightLampCode = 0;
    } else {
        screen->LeftLampCode = 0;
    }
}

void CMcduBasePage::SetScreenByte(int32_t screenSide, uint8_t value)
{
    if (sharedRecord == nullptr || (screenSide != 0 && screenSide != 1)) {
        return;
    }
    sharedRecord->cockpit.McduScreen[screenSide].PageUpdate = value;
}

CMcduBasePage::RoutesFolder CMcduBasePage::CompanyRoutesFolder() const
{
    RoutesFolder folder{};
    if (sharedRecord != nullptr) {
        const char* const written = sharedRecord->control.CompanyRoutesPath;
        std::memcpy(folder.Path, written, strnlen(written, sizeof(sharedRecord->control.CompanyRoutesPath)));
    }
    return folder;
}

void CMcduBasePage::ResetClr()
{
    if (record != nullptr && (side == 0 || side == 1)) {
        record->ClrPressed[side] = 0;
    }
    SetScratchPad("");
}

bool CMcduBasePage::IsErasePressed(int32_t key) const
{
    return key == 6 && entryEnabled[6] != 0;
}

bool CMcduBasePage::IsInsertPressed(int32_t key) const
{
    return key == 12 && entryEnabled[12] != 0;
}

// ---- Process-wide values ----

void CMcduBasePage::SetPreviousPageId(int32_t id)
{
    McduGlobals().PreviousPageId = id;
}

int32_t CMcduBasePage::GetPreviousPageId()
{
    return McduGlobals().PreviousPageId;
}

int32_t CMcduBasePage::NextEntryNumber(int32_t kind)
{
    return McduNextEntryNumber(kind);
}

void CMcduBasePage::ResetEntryCounters()
{
    McduResetEntryCounters();
}

void CMcduBasePage::SetEntryCounters(const int32_t (&saved)[5])
{
    McduSetEntryCounters(saved);
}

void CMcduBasePage::SetWeightUnitFactor(double factor)
{
    McduGlobals().WeightUnitFactor = factor;
}

double CMcduBasePage::WeightUnitFactor()
{
    return McduGlobals().WeightUnitFactor;
}

void CMcduBasePage::SetMcduAircraftType(int32_t type)
{
    McduGlobals().AircraftType = type;
}

int32_t CMcduBasePage::GetMcduAircraftType()
{
    return McduGlobals().AircraftType;
}

const EntryLimitTable& CMcduBasePage::EntryLimits()
{
    return McduGlobals().Limits;
}

// ---- Line-select handling ----

int32_t CMcduBasePage::FieldTypeIndex(int32_t key)
{
    if (key >= 1 && key <= 6) {
        return 2 * (key - 1);
    }
    if (key >= 7 && key <= 12) {
        return 2 * (key - 7) + 1;
    }
    return -1;
}

int32_t CMcduBasePage::HandleLsk(int32_t key, McduFieldRef field)
{
    if (key == 0) {
        keyLatch = 0;
        return 0;
    }
    if (key >= 1 && key <= kLskCount && entryEnabled[key] != 0 && keyLatch == 0) {
        const int32_t type = DoFieldEntry(fieldTypes[FieldTypeIndex(key)], field);
        keyLatch = 1;
        return type;
    }
    return 0;
}

int32_t CMcduBasePage::HandleKey(int32_t key, const McduFieldRef (&keyFields)[kFieldCount],
                                 const int32_t (&keyTargets)[kKeyCount], int32_t currentId)
{
    int32_t r = 0;
    int32_t t = 0;
    if (key >= 0 && key <= kLskCount) {
        r = HandleLsk(key, keyFields[key]);
        t = keyTargets[key];
    } else if (key > kLskCount && key < kKeyCount) {
        r = FieldGoToPage;
        t = keyTargets[key];
    }
    if (r == FieldGoToPage && navigationEnabled[key] != 0 && t != 0) {
        return t;
    }
    if (r == FieldGoToPageAlways && t != 0) {
        return t;
    }
    return currentId;
}

int32_t CMcduBasePage::DoFieldEntry(int32_t type, McduFieldRef field)
{
    FmgsTextField* const text = field.Text;
    FmgsNumericField* const number = field.Numeric;
    const bool present = scratchPad.Present != 0;
    switch (type) {
    case FieldText:
        if (text != nullptr) {
            StoreText(text);
        }
        break;
    case FieldInteger:
    case FieldIntegerAlso:
        if (number != nullptr && present && GetScratchPadInteger(&scratchPad)) {
            StoreInteger(number);
        }
        break;
    case FieldSpeed:
        if (number != nullptr && present && GetScratchPadSpeed(&scratchPad)) {
            StoreInteger(number);
        }
        break;
    case FieldDecimal:
        if (number != nullptr && present && GetScratchPadDecimal(&scratchPad)) {
            UpdateFmcSharedInterface(number);
        }
        break;
    case FieldFlightLevel:
        if (text != nullptr && present && GetScratchPadFlightLevel(&scratchPad)) {
            StoreText(text);
        }
        break;
    case FieldCityPair:
        if (text != nullptr && present) {
            if (GetScratchPadCityPair(&scratchPad)) {
                StoreText(text);
            } else {
                // A refused city pair tells the crew so, as every other refused entry does.
                SetHelpText("Origin/Destination entry expected to be XXXX/XXXX, EG KIAD/EDDM");
                SendFormatError();
            }
        }
        break;
    case FieldNavAid:
        if (text == nullptr) {
            break;
        }
        if (text->Entered != 0 && !present) {
            char shown[kTextSize];
            SafeCopy(shown, text->Text, kTextSize);
            SetMessage(shown);
        } else if (present && CheckNavAid(&scratchPad)) {
            StoreText(text);
        }
        break;
    case FieldSelect:
        if (text != nullptr) {
            text->Entered = 1;
        } else if (number != nullptr) {
            number->Entered = 1;
        }
        break;
    case FieldFuelLoad:
        if (number != nullptr && present && GetScratchPadFuel(&scratchPad)) {
            UpdateFmcSharedInterface(number);
        }
        break;
    case FieldWeight:
        if (number != nullptr && present && GetScratchPadWeight(&scratchPad)) {
            UpdateFmcSharedInterface(number);
        }
        break;
    case FieldTemperature: {
        int32_t celsius = 0;
        if (number != nullptr && present && GetTemp(scratchPad.Text, &celsius)) {
            number->IntValue = celsius;
            number->Entered = 1;
        }
        break;
    }
    default:
        break;
    }
    return type;
}
