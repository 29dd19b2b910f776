// PRINT FUNCTION: the three report lines, the report the key asks for, and printing a file.
#include "fmgs/mcdu/data/CPrintPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <cstring>

namespace {

constexpr int32_t kFieldTypes[CMcduBasePage::kLskCount] = {
    // 1L, 1R, 2L, 2R, ... 6L, 6R
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CMcduBasePage::FieldGoToPageAlways, CMcduBasePage::FieldGoToPage,
};
// Key codes run down the left side, 1 to 6, then down the right, 7 to 12. They are not indices
// into kFieldTypes, which alternates left and right.
constexpr int32_t kInitKey = 7;     // LSK 1R: F-PLN INIT
constexpr int32_t kInFlightKey = 8; // LSK 2R: F-PLN INFLT
constexpr int32_t kReportKey = 9;   // LSK 3R: F-PLN RPT
constexpr int32_t kAcarsKey = 12;   // LSK 6R
constexpr uint8_t kAmber = 24;
constexpr uint32_t kMessageColour = 0;
constexpr const char* kFlightReportName = "FltReport.txt";
constexpr const char* kEndOfFlightReportName = "EndFltReport.txt";
constexpr const char* kPrintFailedHelp = "Failed to print file , sorry. ";
constexpr const char* kNoPrinter = "PRINTER NOT AVAILABLE";

const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "AUTO             MANUAL ", " NO                     ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                  ACARS ", "<RETURN        FUNCTION>",
};

} // namespace

CPrintPage::CPrintPage()
    : CMcduBasePage("%Z% McduPages QX5246:01 CPrintPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
}

CPrintPage::~CPrintPage() = default;

// The length must leave room for the terminator: 1023 characters fit, 1024 are refused. The
// bounded strnlen stops at the limit, so an overlong string is not read to its end.
bool CPrintPage::SetPrintProgram(const char* path)
{
    if (path == nullptr || path[0] == '\0' || strnlen(path, kPathSize) >= static_cast<size_t>(kPathSize)) {
        return false;
    }
    SafeCopy(printProgram, path, sizeof(printProgram));
    return true;
}

void CPrintPage::ShowTitle()
{
    SendTitle(Item("PRINT FUNCTION", McduColourCode::White, 1, 0, 0));
}

void CPrintPage::ShowLabels()
{
    SendLabels(kLabels, McduColourCode::White);
}

// The star marks the reports that SelectPrintMode accepts in this phase, so both sets of
// conditions must change together. Example: in preflight with reportCount 1, F-PLN INIT and F-PLN
// RPT carry the star and F-PLN INFLT does not.
void CPrintPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    const uint32_t phase = record->HostInputs.FlightPhase;
    const bool now[3] = {
        phase == FmgsPhase::Preflight,
        phase != FmgsPhase::Preflight && phase != FmgsPhase::Done,
        phase == FmgsPhase::Done || (phase == FmgsPhase::Preflight && reportCount > 0),
    };
    const char* const names[3] = {"F-PLN INIT", "F-PLN INFLT", "F-PLN RPT"};
    for (int32_t row = 0; row < 3; ++row) {
        SendText(Item(names[row], McduColourCode::White, 0, row, 7));
        SendText(Item(now[row] ? "PRINT*" : "PRINT", kAmber, 1, row, 18));
    }
}

// Sets printMode on each call, so a cycle without a matching key puts it back to kNoReport.
// Without a record the phase counts as Unknown, and then only the in-flight key is accepted.
bool CPrintPage::SelectPrintMode(int32_t key)
{
    const uint32_t phase = record != nullptr ? record->HostInputs.FlightPhase : FmgsPhase::Unknown;
    bool asks = false;
    if (phase == FmgsPhase::Preflight) {
        asks = key == kInitKey || (key == kReportKey && reportCount > 0);
    } else if (phase == FmgsPhase::Done) {
        asks = key == kReportKey;
    } else {
        asks = key == kInFlightKey;
    }
    if (!asks) {
        printMode = kNoReport;
        return false;
    }
    // Only the three report keys get this far, so whatever is neither INIT nor INFLT is F-PLN RPT.
    printMode = key == kInitKey ? kPreflightReport : key == kInFlightKey ? kInFlightReport : kEndOfFlightReport;
    return true;
}

// Joins folder and name with a slash: "logs" and "FltReport.txt" give "logs/FltReport.txt". On
// failure out is left empty, provided it has room for one character, so callers can pass it on
// without testing the result.
bool CPrintPage::ReportPath(const char* name, char* out, int32_t size) const
{
    if (out == nullptr || size < 1) {
        return false;
    }
    out[0] = '\0';
    if (sharedRecord == nullptr || name == nullptr) {
        return false;
    }
    // The host writes the folder: read within its field, terminated or not.
    const char* const folder = sharedRecord->control.LogFilePath;
    const int folderLength = static_cast<int>(strnlen(folder, sizeof(sharedRecord->control.LogFilePath) - 1));
    // Without a folder the report goes into the working folder, never into the root of the file system.
    const int written = folderLength == 0 ? SafeSprintf(out, size, "%s", name)
                                          : SafeSprintf(out, size, "%.*s/%s", folderLength, folder, name);
    // A path cut short could name a different file, so it is dropped as a whole.
    if (written < 0 || written >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// Logs errorText, so it belongs after a failed OnPrintIt, which fills it.
void CPrintPage::RefusePrint()
{
    SetHelpText(kPrintFailedHelp);
    Log("CPrintPage::ManagePrintFunction print error recived was : %s", errorText);
    SetColourMessage(kNoPrinter, kMessageColour);
}

void CPrintPage::ManagePrintFunction(int32_t key)
{
    if (!SelectPrintMode(key)) {
        return;
    }
    char path[kPathSize];
    // Nothing is written here: the file was made earlier by WriteEndOfFlightReport. If its path is
    // empty or it cannot be opened, OnPrintIt reports it as not found.
    if (printMode == kEndOfFlightReport) {
        ReportPath(kEndOfFlightReportName, path, sizeof(path));
        if (!OnPrintIt(path)) {
            RefusePrint();
        }
        return;
    }
    ReportPath(kFlightReportName, path, sizeof(path));
    reportFile = std::make_unique<SettingsFileClass>(path, 1);
    if (!reportFile->IsFileOpen()) {
        reportFile.reset();
        // RefusePrint is not used here, since no print was tried and errorText could still hold
        // the reason of an earlier one.
        SetHelpText(kPrintFailedHelp);
        SetColourMessage(kNoPrinter, kMessageColour);
        return;
    }
    WriteReportBody(printMode == kPreflightReport ? "FM PREFLIGHT REPORT\n" : "FM IN-FLIGHT REPORT\n");
    // The writer is released before printing because OnPrintIt opens the same path again and the
    // print program then reads it.
    reportFile.reset();
    if (!OnPrintIt(path)) {
        RefusePrint();
    }
}

// Returns null for a code without a text of its own; OnPrintIt then writes "Unknown Error" with
// the number.
const char* CPrintPage::PrintErrorText(int32_t result)
{
    switch (result) {
    case 2: return "File Not Found for printing";
    case 3: return "Path Not Found for printing";
    case 5: return "Access denied for the file to print";
    case 6: return "Invalid Windows handle";
    case 8: return "not enough memory to complete the operation";
    case 26: return "A sharing violation occurred";
    case 28: return "the request timed out";
    case 29: return "The DDE transaction failed";
    case 31: return ".txt is not one for printing";
    case 32: return "specified DLL was not found";
    default: return nullptr;
    }
}

bool CPrintPage::OnPrintIt(const char* path)
{
    // Cleared first, so that after a successful start no reason from an earlier failure remains.
    errorText[0] = '\0';
    // Starts as a failure, and only a started program changes it to success. If StartProcess
    // fails, 31 stands and PrintErrorText supplies its text.
    int32_t result = kNoPrintProgram;
    char resolved[kPathSize];
    // Opened only to find out whether the report can be read, and closed again before the program
    // starts.
    FILE* const report = path != nullptr && path[0] != '\0' ? plat::OpenFile(path, "rb") : nullptr;
    if (report == nullptr) {
        result = kFileNotFound;
    } else {
        std::fclose(report);
        // The program gets the path as the file system names it; the job is not awaited, the
        // finished program is collected by the process reaping.
        const char* const file = plat::ResolvePath(path, resolved, sizeof(resolved)) ? resolved : path;
        const char* const argv[] = {printProgram, file, nullptr};
        char reason[256];
        if (plat::StartProcess(argv, reason, sizeof(reason)) >= 0) {
            // Any value above 32 counts as success, here 33. It means that the program was
            // started, not that the page was printed.
            result = kPrintStarted + 1;
        } else {
            Log("CPrintPage::OnPrintIt->%s", reason);
        }
    }
    if (result > kPrintStarted) {
        return true;
    }
    const char* const text = PrintErrorText(result);
    if (text != nullptr) {
        SafeCopy(errorText, text, sizeof(errorText));
    } else {
        SafeSprintf(errorText, sizeof(errorText), "Unknown Error %d", result);
    }
    Log("CPrintPage::OnPrintIt->%s", errorText);
    return false;
}

// The count goes up only once the file is open, so a failed attempt uses no number: the first
// report written is No. 1. A count above 0 also lets F-PLN RPT print during the next preflight.
void CPrintPage::WriteEndOfFlightReport()
{
    char path[kPathSize];
    ReportPath(kEndOfFlightReportName, path, sizeof(path));
    reportFile = std::make_unique<SettingsFileClass>(path, 1);
    if (!reportFile->IsFileOpen()) {
        LogText("Unable to create end of flight file ");
        // The error text is fetched from the file object, so it must be logged before the reset
        // destroys that object.
        LogText(reportFile->GetErrorText());
        reportFile.reset();
        return;
    }
    ++reportCount;
    SafeSprintf(lineText, sizeof(lineText), "Report No. %d\n", reportCount);
    Write(lineText);
    WriteReportBody("FM FLIGHT REPORT\n");
    reportFile.reset();
}

int32_t CPrintPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    ShowTitle();
    ShowLabels();
    ShowData();
    DoCalculations();
    ManagePrintFunction(key);
    SetScratchPad(entry);
    int32_t next = currentId;
    // One press is handled once: the latch drops with any other key and rises again only with key
    // 0, so going from one key straight to another does not count as a new press.
    if (pressLatch != 0 && key >= 0 && key <= kLskCount) {
        const int32_t type = HandleLsk(key, McduFieldRef{});
        if (type == FieldGoToPage || type == FieldGoToPageAlways) {
            // Of the two go-to-page fields, 6R leads to ACARS and the other, 6L, to the top page.
            next = static_cast<int32_t>(key == kAcarsKey ? McduPageId::AcarsPage : McduPageId::TopPage);
        }
    }
    pressLatch = key == 0 ? 1 : 0;
    return next;
}
