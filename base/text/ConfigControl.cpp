/*
 * Splits each registered source-identification string into fields, keeps the latest values and
 * writes them as one row of the report if it is open. All functions share the single Registry,
 * including the report's FILE pointer. A group passes its strings on only once until a reset, so
 * the report must be opened before the groups register; opening it later does not repeat their
 * rows.
 */
#include "base/text/ConfigControl.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxRegisteredLength = 511;

struct Registry {
    // Open while not null.
    FILE* report = nullptr;
    char company[100] = "QX Simulation";
    char product[100] = "";
    char partNumber[32] = "";
    char fileName[1024] = "";
    char revision[40] = "";
};

// The function-local static is made on the first call, so code that runs while namespace-scope
// objects are being constructed can already use it.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

const char* const kRevisions[] = {
    "%Z% ConfigControl QX3103:01 ConfigControl.h $Revision: 2.3 $",
    "%Z% ConfigControl QX3103:02 ConfigControl.cpp $Revision: 2.3 $",
};
CRevisionGroup g_revisions("Config Control", kRevisions);

void WriteReport(const char* text)
{
    Registry& r = TheRegistry();
    if (r.report != nullptr) {
        fputs(text, r.report);
    }
}

// Right-aligns text in a field of width characters (what "%*s" gives; the blank flag of the
// original format has no effect on texts).
void WriteRow(const char* a, const char* b, const char* c, const char* d, const char* end)
{
    Registry& r = TheRegistry();
    if (r.report != nullptr) {
        fprintf(r.report, " %20s | %22s |%30s | %10s |%s", a, b, c, d, end);
    }
}

} // namespace

int AddName(const char*)
{
    return 0;
}

void EndName()
{
}

void AddRevision(const char* sourceIdentification)
{
    ParseRevisionString(sourceIdentification);
}

// In "%Z% ConfigControl QX3103:02 ConfigControl.cpp $Revision: 2.3 $" tokens 1 to 3 are product,
// part number and file, token 4 is "$Revision:" and token 5 is "2.3". Without "$Revision" the
// revision comes from token 4. A string with fewer tokens leaves the remaining fields at their
// earlier values, and the row shows those.
void ParseRevisionString(const char* sourceIdentification)
{
    Registry& r = TheRegistry();
    char work[kMaxRegisteredLength + 1];
    SafeCopy(work, sourceIdentification != nullptr ? sourceIdentification : "", sizeof(work));
    // Only the registered (cut) string counts; tokenising overwrites the blanks.
    const int revisionToken = strstr(work, "$Revision") != nullptr ? 5 : 4;
    // 511 characters hold at most 256 tokens parted by single blanks, and the array has 257 slots.
    char* tokens[kMaxRegisteredLength / 2 + 2];
    const int count = Tokenise(work, " ", tokens, sizeof(tokens) / sizeof(tokens[0]));
    if (count <= 1) {
        WriteReport("Unrecongnisable Configuration string \n");
        return;
    }
    SafeCopy(r.product, tokens[1], sizeof(r.product));
    if (count > 2) {
        SafeCopy(r.partNumber, tokens[2], sizeof(r.partNumber));
    }
    if (count > 3) {
        SafeCopy(r.fileName, tokens[3], sizeof(r.fileName));
    }
    if (count > revisionToken) {
        SafeCopy(r.revision, tokens[revisionToken], sizeof(r.revision));
    }
    WriteRow(r.product, r.partNumber, r.fileName, r.revision, " \n");
}

void SetConfigReportCompany(const char* company)
{
    SafeCopy(TheRegistry().company, company != nullptr ? company : "", sizeof(TheRegistry().company));
}

bool OpenConfigReport(const char* fileName)
{
    Registry& r = TheRegistry();
    char name[1024];
    SafeCopy(name, fileName != nullptr ? fileName : "", sizeof(name));
    // The new file is opened before the old one is closed, so a failure leaves the current report
    // in use.
    FILE* file = plat::OpenFile(name, "w");
    if (file == nullptr) {
        return false;
    }
    if (r.report != nullptr) {
        fclose(r.report);
    }
    // WriteRow prints through this pointer, so it must be set before the column titles are
    // written.
    r.report = file;
    fprintf(file, "%15s%s Configuration Control[QX0103] Version %s  Report: \n\n", "", r.company, "2.3");
    static const char kRuler[] = "===============================================";
    fprintf(file, "%s%s\n", kRuler, kRuler);
    char companyPn[128];
    SafeSprintf(companyPn, sizeof(companyPn), "%s P/N", r.company);
    WriteRow("Product Name", companyPn, "Component name", "Version", "\n");
    fprintf(file, "%s%s\n", kRuler, kRuler);
    return true;
}

void CloseConfigReport()
{
    Registry& r = TheRegistry();
    if (r.report != nullptr) {
        fclose(r.report);
        r.report = nullptr;
    }
}

bool IsConfigReportOpen()
{
    return TheRegistry().report != nullptr;
}

const char* GetConfigProduct() { return TheRegistry().product; }
const char* GetConfigPartNumber() { return TheRegistry().partNumber; }
const char* GetConfigFileName() { return TheRegistry().fileName; }
const char* GetConfigRevision() { return TheRegistry().revision; }

void RegisterConfigControl()
{
    RegisterTextFunctionsRevision();
    g_revisions.Register();
}

// The company name survives a reset; only the parsed fields are emptied.
void ResetRevisionRegistry()
{
    CloseConfigReport();
    Registry& r = TheRegistry();
    r.product[0] = r.partNumber[0] = r.fileName[0] = r.revision[0] = '\0';
    CRevisionGroup::ResetAll();
}
