#include "ecam/units/CDataScreenDisplay.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% DataScreen QX-P-0001-03-1200 CDataScreenDisplay.cpp $Revision: 1.1 $",
    "%Z% DataScreen QX-P-0001-03-1200 CDataScreenDisplay.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DataScreen", kRevisions);

constexpr uint32_t kGreen = 4;
constexpr uint32_t kRed = 1;
// Lines are placed every 5 % of the unit's height, 2 % in from its left edge.
constexpr double kLineStepPercent = 5.0;
constexpr double kLineXPercent = 2.0;
constexpr int32_t kKeyNextPage = 0;
constexpr int32_t kKeyPreviousPage = 1;
constexpr int32_t kKeySubPage = 2;
} // namespace

CDataScreenDisplay::CDataScreenDisplay()
{
    NextPageLatch.SetState(false);
    PreviousPageLatch.SetState(false);
}

CDataScreenDisplay::~CDataScreenDisplay() = default;

void CDataScreenDisplay::RegisterRevision()
{
    g_revisions.Register();
    RegisterCheckListRevision();
}

bool CDataScreenDisplay::SetAircraftType(int32_t type)
{
    if (type >= 7 && type <= 9) {
        KeyBlock = SharedRecord != nullptr ? &SharedRecord->cockpit.DataScreenKeys : nullptr;
        A320Family = false;
        return true;
    }
    if (type >= 10 && type <= 13) {
        KeyBlock = SharedRecord != nullptr ? &SharedRecord->a320Cockpit.DataScreenKeysA320 : nullptr;
        A320Family = true;
        return true;
    }
    return false;
}

void CDataScreenDisplay::SetParameter(const DataScreenFmc* fmc)
{
    Fmc = fmc;
}

void CDataScreenDisplay::Initialise(const DisplayContext* context, int32_t aircraftType)
{
    Fmc = nullptr;
    RegisterRevision();
    if (context == nullptr) {
        return;
    }
    SharedRecord = context->SharedRecord;
    // A refused type leaves no key block from an earlier Initialise.
    KeyBlock = nullptr;
    SetUpArea(context->Surface, context->Left, context->Top, context->Right, context->Bottom);
    GrowClearRect(2, 2);

    for (int32_t i = 0; i < kLineCount; ++i) {
        Lines[i].SetMaxChars(kLineLength);
        ItemAreaPlacement placement;
        placement.Area = Area;
        placement.WidthPercent = 100.0;
        placement.HeightPercent = 0.0;
        placement.XPercent = kLineXPercent;
        placement.YPercent = kLineStepPercent * i;
        placement.Scale = context->Scale;
        placement.OriginX = ClearRect.left;
        placement.OriginY = ClearRect.top;
        placement.Surface = Surface;
        Lines[i].SetPlacementInArea(placement);
    }
    Initialised = true;

    if (SharedRecord != nullptr) {
        std::memset(SharedRecord->environment.DataScreenText, 0, kClearedBytes);
        SharedRecord->environment.DataScreenPage = 0;
        SharedRecord->environment.DataScreenSubPage = kTakeOffSubPage;
    }
    if (!SetAircraftType(aircraftType)) {
        ErrorReport.SetErrorText("CDataScreenDisplay::Initialise --> Incorrect aircraft fit");
    }
}

void CDataScreenDisplay::Draw()
{
    if (!Initialised || SharedRecord == nullptr) {
        return;
    }
    if (Surface != nullptr) {
        Surface->FillRectangle(&ClearRect, EcamBlack);
    }
    for (int32_t i = 0; i < kLineCount; ++i) {
        DrawLine(i, SharedRecord->environment.DataScreenText[i]);
    }
    HandleKeys();
    ShowPageZero();
}

void CDataScreenDisplay::HandleKeys()
{
    // Without a key block (a refused type) no key is handled.
    if (KeyBlock == nullptr) {
        return;
    }
    NextPageLatch.SetState(KeyBlock->Keys[kKeyNextPage] != 0);
    if (NextPageLatch.IsRisingEdge()) {
        StepPage(1);
    }
    PreviousPageLatch.SetState(KeyBlock->Keys[kKeyPreviousPage] != 0);
    if (PreviousPageLatch.IsRisingEdge()) {
        StepPage(-1);
    }
    const uint8_t step = KeyBlock->Keys[kKeySubPage];
    SubPageLatch.SetValue(static_cast<int32_t>(step));
    if (SubPageLatch.HasChangedAndAccept()) {
        int32_t subPage = SubPage();
        if (step == kSubPageUp) {
            ++subPage;
        } else if (step == kSubPageDown) {
            --subPage;
        }
        // Off page 0 nothing wraps the sub-page: a step past the 16-bit range wraps it.
        SharedRecord->environment.DataScreenSubPage = static_cast<int16_t>(subPage);
        ClearText();
    }
}

void CDataScreenDisplay::StepPage(int32_t step)
{
    int32_t page = Page() + step;
    if (page > kLastPage) {
        page = 0;
    } else if (page < 0) {
        page = kLastPage;
    }
    SharedRecord->environment.DataScreenPage = static_cast<uint16_t>(page);
    ClearText();
}

int32_t CDataScreenDisplay::Page() const
{
    return static_cast<int16_t>(SharedRecord->environment.DataScreenPage);
}

int32_t CDataScreenDisplay::SubPage() const
{
    return SharedRecord->environment.DataScreenSubPage;
}

void CDataScreenDisplay::WriteLine(int32_t line, const char* format, ...)
{
    if (SharedRecord == nullptr || line < 0 || line >= kLineCount) {
        return;
    }
    va_list args;
    va_start(args, format);
    SafeVsprintf(SharedRecord->environment.DataScreenText[line], LineLength, format, args);
    va_end(args);
}

CDataScreenDisplay::Readout CDataScreenDisplay::ReadoutOf(double value, int width, int precision, double low,
                                                          double high)
{
    Readout out{};
    if (HostValue::InRange(value, low, high) && HostValue::IsShowable(value)) {
        // A truncated -0.4 is -0.0: it reads "0".
        SafeSprintf(out.Text, kLineLength, "%*.*f", width, precision, value == 0.0 ? 0.0 : value);
    } else {
        SafeCopy(out.Text, "---", kLineLength);
    }
    return out;
}

void CDataScreenDisplay::ClearText()
{
    for (int32_t i = 0; i < kLineCount; ++i) {
        WriteLine(i, " ");
    }
    if (SharedRecord != nullptr) {
        WriteLine(0, "%i", Page());
    }
}

void CDataScreenDisplay::DrawLine(int32_t line, const char* text)
{
    if (line < 0 || line >= kLineCount || text == nullptr) {
        return;
    }
    EcamLineRecord record{};
    std::memcpy(record.Text, text, EcamLineRecord::kTextSize);
    record.Attributes = 0;
    record.ColourCode = line == kRedLine ? kRed : kGreen;
    Lines[line].DrawRecordInColour(record, EcamWhite);
    if (line == kRedLine && SharedRecord != nullptr) {
        SharedRecord->environment.DataScreenText[kRedLine][0] = '\0';
    }
}

void CDataScreenDisplay::ShowPageZero()
{
    if (SharedRecord == nullptr || Page() != 0) {
        return;
    }
    int32_t subPage = SubPage();
    if (subPage < 0) {
        subPage = kLastSubPage;
    } else if (subPage > kLastSubPage) {
        subPage = 0;
    }
    SharedRecord->environment.DataScreenSubPage = static_cast<int16_t>(subPage);
    LineLength = kLineLength;
    switch (subPage) {
    case 0: ShowBlank(); break;
    case 1: ShowTakeOffData(); break;
    case 2: ShowBeforeStart(); break;
    case 3: ShowAfterStart(); break;
    case 4: ShowBeforeTakeoff(); break;
    case 5: ShowAfterTakeoff(); break;
    case 6: ShowDescent(); break;
    case 7: ShowApproach(); break;
    case 8: ShowLanding(); break;
    case 9: ShowAfterLanding(); break;
    case 10: ShowBasicData(); break;
    case 11: ShowBasicData1(); break;
    default: ShowWind(); break;
    }
    ShowPhaseLines();
}

void CDataScreenDisplay::ShowBlank()
{
    WriteLine(0, "               ");
}

void CDataScreenDisplay::ShowPhaseLines()
{
    const int32_t ecamPhase = SharedRecord->aircraftState.EcamFlightPhase;
    constexpr double kLastPhaseShown = 99.0;
    char label[kLineLength];
    SafeSprintf(label, sizeof(label), "POF:ECAM [%s]", ReadoutOf(ecamPhase, 0, 0, 0.0, kLastPhaseShown).Text);
    WritePhaseLine(17, label, GetEcamPhaseName(ecamPhase));
    WritePhaseLine(18, "POF:FMGS", GetFmgsPhaseName(SharedRecord->aircraftState.FmgsFlightPhase));
}

// The label, up to three dots and the name without its padding: the whole name always fits
// ("POF:FMGS... UNDETERMINED " was cut to "UNDETERMINE", "TOUCHDOWN" after "POF:ECAM [8]..." too).
void CDataScreenDisplay::WritePhaseLine(int32_t line, const char* label, const char* name)
{
    while (*name == ' ') {
        ++name;
    }
    int32_t length = static_cast<int32_t>(strlen(name));
    while (length > 0 && name[length - 1] == ' ') {
        --length;
    }
    const int32_t room = LineLength - 1 - static_cast<int32_t>(strlen(label)) - length;
    const int32_t dots = std::clamp(room, 1, 3);
    WriteLine(line, "%s%.*s%.*s", label, dots, "...", length, name);
}

const char* CDataScreenDisplay::GetEcamPhaseName(int32_t phase)
{
    static const char* const kNames[] = {"PARKED   ", "TAXI     ", "TAKEOFF  ", "80 KNOTS ", "LIFT OFF ", "AIRBORNE ",
                                         "LANDING  ", "TOUCHDOWN", "FLT END  ", "SHUT DOWN", "AT GATE  "};
    const bool known = phase >= 1 && phase <= 11;
    SafeCopy(NameBuffer, known ? kNames[phase - 1] : "UNKNOWN  ", kNameSize);
    return NameBuffer;
}

const char* CDataScreenDisplay::GetFmgsPhaseName(uint32_t phase)
{
    static const char* const kNames[] = {" UNDETERMINED ", " PREFLIGHT    ", " TAKEOFF      ",
                                         " CLIMB        ", " CRUISE       ", " DESCENT      ",
                                         " APPROACH     ", " GO_ARROUND   ", " DONE         "};
    SafeCopy(NameBuffer, phase <= 8 ? kNames[phase] : " Default      ", kNameSize);
    return NameBuffer;
}

const char* CDataScreenDisplay::GetFlightPhaseName(int32_t phase)
{
    static const char* const kNames[] = {" PARKED     ", " TAXI       ", " TAKEOFF    ", " INIT_CLIMB ",
                                         " CLIMB      ", " CRUISE     ", " DESCENT    ", " APPROACH   ",
                                         " LANDING    ", " ROLL_OUT   "};
    const bool known = phase >= 1 && phase <= 10;
    SafeCopy(NameBuffer, known ? kNames[phase - 1] : " UNKNOWN    ", kNameSize);
    return NameBuffer;
}
