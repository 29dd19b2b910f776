#pragma once
// The revision registry: every class registers its source-identification strings once per process
// ("%Z% ConfigControl QX3103:02 ConfigFile.cpp $Revision: 1.3 $": marker, component, part number,
// file, revision). While a configuration report is open, each registered string becomes one row of
// it, so a run can list every component, part number, file and revision it holds.
#include <cstddef>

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

// The strings one class or library registers, with its once-per-process flag. Groups are defined
// at namespace scope; ResetRevisionRegistry clears every group's flag and the parsed fields.
class CRevisionGroup {
public:
    template <size_t N>
    CRevisionGroup(const char* name, const char* const (&strings)[N]) : CRevisionGroup(name, strings, N)
    {
    }
    CRevisionGroup(const char* name, const char* const* strings, size_t count);
    CRevisionGroup(const CRevisionGroup&) = delete;
    CRevisionGroup& operator=(const CRevisionGroup&) = delete;

    // First call: AddName (when the group has a name), AddRevision for each string, EndName.
    // Later calls do nothing.
    void Register();
    bool IsRegistered() const { return registered; }

    // Clears the flag of every group (tests).
    static void ResetAll();

private:
    const char* name;
    const char* const* strings;
    size_t count;
    bool registered = false;
    CRevisionGroup* next;
};

// The registry's own group, "Config Control": the text-function group first, then its own strings.
void RegisterConfigControl();

void ResetRevisionRegistry();
