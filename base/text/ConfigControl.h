#pragma once
// The revision registry: every class registers its source-identification strings once per process
// ("%Z% ConfigControl QX3103:02 ConfigFile.cpp $Revision: 1.3 $": marker, component, part number,
// file, revision). While a configuration report is open, each registered string becomes one row of
// it, so a run can list every component, part number, file and revision it holds.
int AddName(const char* componentName);
void EndName();
void AddRevision(const char* sourceIdentification);
void ParseRevisionString(const char* sourceIdentification);

// The company name in the report's header and column title (a setting of the report).
void SetConfigReportCompany(const char* company);
bool OpenConfigReport(const char* fileName);
void CloseConfigReport();
bool IsConfigReportOpen();

// Fields of the last parsed string (kept from one registration to the next).
const char* GetConfigProduct();
const char* GetConfigPartNumber();
const char* GetConfigFileName();
const char* GetConfigRevision();

// The registry's own group, "Config Control": the text-function group first, then its own strings.
void RegisterConfigControl();

void ResetRevisionRegistry();
