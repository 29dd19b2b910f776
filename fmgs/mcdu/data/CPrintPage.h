#pragma once
// PRINT FUNCTION (page id 60) and the writer of the flight reports. The preflight (F-PLN INIT)
// and in-flight (F-PLN INFLT) reports are written on request into "FltReport.txt" and printed;
// the end-of-flight report is written into "EndFltReport.txt" when the flight phase becomes done
// and printed later by F-PLN RPT. Both files lie in the log-file folder of the shared record.
// Printing starts the configured print program (by default the system's lp) with the argument
// vector {program, report path}: no shell, and the job is not awaited.
#include "base/files/SettingsFileClass.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/route/CWayPoint.h"

#include <cstdint>
#include <memory>

class CPrintPage : public CMcduBasePage {
public:
    static constexpr int32_t kPathSize = 1024;
    // Print modes.
    static constexpr int32_t kNoReport = 0;
    static constexpr int32_t kEndOfFlightReport = 1;
    static constexpr int32_t kPreflightReport = 2;
    static constexpr int32_t kInFlightReport = 3;
    // Print results: above kPrintStarted is success.
    static constexpr int32_t kFileNotFound = 2;
    static constexpr int32_t kNoPrintProgram = 31;
    static constexpr int32_t kPrintStarted = 32;

    CPrintPage();
    ~CPrintPage() override;

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();
    bool SelectPrintMode(int32_t key);
    void ManagePrintFunction(int32_t key);
    bool OnPrintIt(const char* path);
    void WriteEndOfFlightReport();

    // The print program's file (not searched on the PATH). False, and the setting unchanged, for
    // a missing or empty path or one that does not fit.
    bool SetPrintProgram(const char* path);
    const char* GetPrintProgram() const { return printProgram; }
    int32_t GetReportCount() const { return reportCount; }
    int32_t GetPrintMode() const { return printMode; }
    const char* GetPrintErrorText() const { return errorText; }
    // The report file's path in the log-file folder; false (out empty) when there is none.
    bool ReportPath(const char* name, char* out, int32_t size) const;

    // Field readers: the value, or "---" when not entered.
    const char* TextOrDashes(const FmgsTextField& field);
    const char* IntegerOrDashes(const FmgsIntegerEntry& field);
    const char* DecimalOrDashes(const FmgsNumericField& field);

private:
    static const char* PrintErrorText(int32_t result);
    void RefusePrint();
    void WriteReportBody(const char* title);
    void WriteReportHeader(const char* title);
    void WriteAircraftLine();
    void WriteEngineLine();
    void WriteFlightNumberLine();
    void WriteCompanyRouteLine();
    void WritePerfFactorLine();
    void WriteCruiseLevelLines();
    void WriteFlightPlanTitle();
    void WriteFlightPlanData();
    void WriteWaypointTitle();
    void WriteWaypointLines();
    void WriteActualLine(const ActualWaypointRecord& actual);
    void WritePredictedLine(int32_t slot);
    void WriteTableLine(const char* ident, const char* time, double speed, double altitude, double fobKg,
                        const char* wind, double knots, double sat, double course, double nm);
    void WriteTwoPairs(const char* label1, const char* value1, const char* label2, const char* value2);
    void WriteOnePair(const char* label, const char* value);
    void Write(const char* text);

    CWayPoint reportPoint;  // the waypoint of the report line being written
    char errorText[100]{};
    char lineText[200]{};
    char lineBuffer[200]{};
    int32_t reportCount{};
    int32_t printMode{kNoReport};
    uint8_t pressLatch{1};
    char dashesText[20]{"---"};
    char numberText[20]{};
    std::unique_ptr<SettingsFileClass> reportFile;
    char printProgram[kPathSize]{"/usr/bin/lp"};
};
