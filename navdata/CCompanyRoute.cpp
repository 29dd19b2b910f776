/*
 * Turns a folder of flight-plan files into a sorted route table and picks routes from it by name
 * or by city pair. The listing calls set the mode and the filters, then go through SearchAndList,
 * which empties the table, tests each file name against the filter and sorts what is left. Routes
 * are known from their file names alone; a file is opened only when ReadSummary is asked for its
 * summary line. Entry numbers refer to the latest listing, so each new listing gives them a new
 * meaning. The two summary field getters work on the line that ReadSummary last kept.
 */
#include "navdata/CCompanyRoute.h"

#include "base/text/CRevisionGroup.h"
#include "base/files/SettingsFileClass.h"
#include "base/text/TextFunctions.h"
#include "platform/FolderSearch.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3412:01 CompanyRoute.cpp $Revision: 1.3 $",
    "%Z% NavData QX3412:02 CompanyRoute.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// Kept in lower case because only the file name's characters are lowered before the comparison.
constexpr char kExtension[] = ".flp";
constexpr size_t kExtensionLength = sizeof(kExtension) - 1;
// The part of a file name that is split into origin, destination and route name.
constexpr int32_t kSplitLength = 99;

// Flight-plan files are found by their extension in any case, as the file finder of the
// original system did.
bool HasFlightPlanExtension(const char* name)
{
    const size_t length = strlen(name);
    // A shorter name would put the tail pointer before the start of the text.
    if (length < kExtensionLength) {
        return false;
    }
    const char* tail = name + length - kExtensionLength;
    for (size_t i = 0; i < kExtensionLength; ++i) {
        if (tolower(static_cast<unsigned char>(tail[i])) != kExtension[i]) {
            return false;
        }
    }
    return true;
}

// Name order without regard to case (ties by byte order), so a listing does not depend on the
// order the file system hands out its entries.
int CompareNames(const char* a, const char* b)
{
    for (size_t i = 0;; ++i) {
        const int ca = tolower(static_cast<unsigned char>(a[i]));
        const int cb = tolower(static_cast<unsigned char>(b[i]));
        // The terminator takes part in the comparison, so a name that is the beginning of another
        // sorts first, and the loop ends there at the latest.
        if (ca != cb || ca == 0) {
            return ca != cb ? ca - cb : strcmp(a, b);
        }
    }
}
} // namespace

// The route table lies inside the object: 1000 entries of 288 bytes, about 288 KB, which matters
// when one is placed on the stack.
CCompanyRoute::CCompanyRoute()
    : titleText{}, summary{}, folder{}, count(0), routes{}, filterOrigin{}, filterDestination{},
      filterRouteName{}, mode(kListAll), summaryWork{}, summaryFields{}
{
}

CCompanyRoute::~CCompanyRoute() = default;

void CCompanyRoute::RegisterRevision()
{
    g_revisions.Register();
}

void CCompanyRoute::SetDirectory(const char* path)
{
    SafeCopy(folder, path != nullptr ? path : "", sizeof(folder));
}

void CCompanyRoute::ClearList()
{
    count = 0;
}

bool CCompanyRoute::AddEntry(const char* fileName, const char* fileTitle, const char* routeName)
{
    // A full table refuses the route before anything is written, so count stays a valid bound for
    // every loop over routes.
    if (count >= kMaxRoutes) {
        return false;
    }
    ListedRoute& route = routes[count];
    SafeCopy(route.FileName, fileName, sizeof(route.FileName));
    SafeCopy(route.Entry.FileTitle, fileTitle, sizeof(route.Entry.FileTitle));
    SafeCopy(route.Entry.RouteName, routeName, sizeof(route.Entry.RouteName));
    ++count;
    return true;
}

char* CCompanyRoute::CutFlpExtension(char* text)
{
    if (text != nullptr) {
        if (char* found = strstr(text, ".Flp")) {
            *found = '\0';
        }
    }
    return text;
}

bool CCompanyRoute::Passes(const char* origin, const char* destination, const char* routeName) const
{
    // The filters are as short as their buffers: a request for "EGLLX" is compared as "EGLL",
    // since filterOrigin holds 4 characters.
    switch (mode) {
    case kListByName:
        return IsEqualIgnoringSpaces(routeName, filterRouteName);
    case kListByCityPair:
        return IsEqualIgnoringSpaces(origin, filterOrigin) && IsEqualIgnoringSpaces(destination, filterDestination);
    default:
        return true;
    }
}

// One flight-plan file: origin, destination and route name from its name, split at '_' (a run of
// '_' counts as one), a route when there are at least three fields and the mode's filter passes.
bool CCompanyRoute::ListFile(const char* fileName)
{
    char split[kSplitLength + 1];
    SafeCopy(split, fileName, sizeof(split));
    char* fields[4];
    if (TokeniseLimited(split, "_", fields, 3) < 3) {
        return false;
    }
    char routeName[sizeof(CompanyRouteEntry::RouteName)];
    // The extension goes before the text is shortened to 11 characters. In the other order
    // "LONGROUTE1.Flp" would become "LONGROUTE1." and the cut would no longer find its ".Flp".
    SafeCopy(routeName, CutFlpExtension(fields[2]), sizeof(routeName));
    if (!Passes(fields[0], fields[1], routeName)) {
        return false;
    }
    char title[kFileNameSize];
    SafeCopy(title, fileName, sizeof(title));
    // Relies on the caller having checked the extension, so at least 4 characters are there to
    // remove, in whatever case: "EGLL_KJFK_RTE1.Flp" has 18 characters and is ended at 14.
    title[strlen(title) - kExtensionLength] = '\0';
    return AddEntry(fileName, title, routeName);
}

void CCompanyRoute::SortList()
{
    std::sort(routes, routes + count, [](const ListedRoute& a, const ListedRoute& b) {
        return CompareNames(a.FileName, b.FileName) < 0;
    });
}

bool CCompanyRoute::SearchAndList()
{
    // Emptied before the folder is opened, so a failed listing leaves 0 routes and not those of
    // the listing before.
    ClearList();
    char pattern[kFolderSize + 8];
    SafeSprintf(pattern, sizeof(pattern), "%s/*%s", folder, kExtension);
    plat::FolderSearch search;
    bool anyFound = false;
    if (search.Open(folder)) {
        char name[kFileNameSize];
        bool isFolder = false;
        while (search.Next(name, sizeof(name), isFolder)) {
            if (!HasFlightPlanExtension(name)) {
                continue;
            }
            // Set before the filter is applied, and for a subfolder with the extension too. A
            // folder whose plans all fail the filter therefore gives true with an empty list,
            // which callers can tell from a folder that cannot be listed.
            anyFound = true;
            if (!isFolder) {
                ListFile(name);
            }
        }
    }
    if (!anyFound) {
        char text[sizeof(pattern) + 64];
        SafeSprintf(text, sizeof(text), "CCompanyRoute::SearchAndListDid not find Directory %s", pattern);
        SetErrorText(text);
        return false;
    }
    SortList();
    return true;
}

int32_t CCompanyRoute::ListRoutesFromTo(const CompanyRouteRequest& request)
{
    SafeCopy(filterOrigin, request.Origin != nullptr ? request.Origin : "", sizeof(filterOrigin));
    SafeCopy(filterDestination, request.Destination != nullptr ? request.Destination : "", sizeof(filterDestination));
    mode = kListByCityPair;
    if (!SearchAndList()) {
        return -1;
    }
    if (request.Entries != nullptr) {
        // The smaller of the two counts protects the caller's array, and a zero or negative Count
        // copies nothing. The full count is still returned, so a caller with room for 5 of 8
        // routes gets 5 entries and the answer 8.
        const int32_t copied = std::min(request.Count, count);
        for (int32_t i = 0; i < copied; ++i) {
            request.Entries[i] = routes[i].Entry;
        }
    }
    return count;
}

const char* CCompanyRoute::FindRoute(const char* routeName)
{
    SafeCopy(filterRouteName, routeName != nullptr ? routeName : "", sizeof(filterRouteName));
    mode = kListByName;
    titleText[0] = '\0';
    // The list is sorted, so among several files with this route name the first in file name order
    // wins.
    if (SearchAndList() && count > 0) {
        SafeCopy(titleText, routes[0].Entry.FileTitle, sizeof(titleText));
    }
    return titleText;
}

const char* CCompanyRoute::FindCityPairRoute(const char* routeName, const char* origin, const char* destination)
{
    // Shortened to the same 11 characters as the listed route names, so that a longer request can
    // still match.
    char name[sizeof(CompanyRouteEntry::RouteName)];
    SafeCopy(name, routeName != nullptr ? routeName : "", sizeof(name));
    titleText[0] = '\0';
    const int32_t listed = ListRoutesFromTo({origin, destination, 0, nullptr});
    // A failed listing returns -1, so the loop does not run and the title stays empty.
    for (int32_t n = 0; n < listed; ++n) {
        if (IsEqualIgnoringSpaces(routes[n].Entry.RouteName, name)) {
            SafeCopy(titleText, routes[n].Entry.FileTitle, sizeof(titleText));
            break;
        }
    }
    return titleText;
}

int32_t CCompanyRoute::ListAll()
{
    mode = kListAll;
    // The result can be ignored, because a failure leaves count at 0.
    SearchAndList();
    return count;
}

bool CCompanyRoute::GetEntry(int32_t n, char* routeName, char* fileTitle) const
{
    if (n < 0 || n >= count) {
        return false;
    }
    SafeCopy(routeName, routes[n].Entry.RouteName, sizeof(CompanyRouteEntry::RouteName));
    SafeCopy(fileTitle, routes[n].Entry.FileTitle, sizeof(CompanyRouteEntry::FileTitle));
    return true;
}

const char* CCompanyRoute::ReadSummary(int32_t n)
{
    if (n < 0 || n >= count) {
        return nullptr;
    }
    char path[kFolderSize + kFileNameSize + 2];
    // The folder is read at this moment, not stored with the route: after SetDirectory the list
    // must be rebuilt before a summary is read.
    SafeSprintf(path, sizeof(path), "%s/%s", folder, routes[n].FileName);
    SettingsFileClass file(path, SettingsFileClass::kRead);
    if (!file.IsFileOpen()) {
        return nullptr;
    }
    // A file without a summary line (a plan saved by FLT PLAN SAVE) has none: keeping the one read
    // before would show another route's summary under its name.
    summary[0] = '\0';
    char line[SettingsFileClass::kLineSize];
    while (file.ReadFromSettingsFile(line, sizeof(line))) {
        if (strstr(line, "Summary=") != nullptr) {
            SafeCopy(summary, line, sizeof(summary));
            break;
        }
    }
    return summary;
}

int32_t CCompanyRoute::SplitSummary()
{
    // The split works on a copy, so summary stays whole and can be split again by either getter.
    SafeCopy(summaryWork, summary, sizeof(summaryWork));
    const int32_t fields = Tokenise(summaryWork, "|", summaryFields, kMaxSummaryFields + 1);
    return summaryFields[0] != nullptr ? fields : 0;
}

const char* CCompanyRoute::GetSummaryFirstField()
{
    if (SplitSummary() == 0) {
        return "";
    }
    const char* equals = strchr(summaryFields[0], '=');
    return equals != nullptr ? equals + 1 : summaryFields[0];
}

const char* CCompanyRoute::GetSummaryField()
{
    const int32_t fields = SplitSummary();
    // The newline that ReadSummary keeps forms the last field: "Summary=EGLL|KJFK|RTE1|" plus
    // newline gives 4 fields, and index 2 is "RTE1". Removing the newline beforehand could shift
    // the result by one field.
    return fields >= 2 ? summaryFields[fields - 2] : "";
}
