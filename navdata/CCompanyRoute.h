#pragma once
// The company routes of one folder: every flight-plan file whose name ends in ".flp" (in any
// case) is a route, and its name ORIGIN_DESTINATION_NAME.Flp carries the city pair and the route
// name. Lists every route, the routes of a city pair or a route by name, and reads the one-line
// summary ("Summary=" line) of a listed route. Nothing else of a flight-plan file is read here.
#include "base/text/QX_ErrorReport.h"

#include <cstdint>

struct CompanyRouteEntry {
    char FileTitle[20]; // the file name without its extension, at most 19 characters
    char RouteName[12]; // at most 11 characters
};

struct CompanyRouteRequest {
    const char* Origin;          // only the first 4 characters count
    const char* Destination;     // only the first 4 characters count
    int32_t Count;               // room in Entries
    CompanyRouteEntry* Entries;  // receives the first Count routes listed
};

class CCompanyRoute : public QX_ErrorReport {
public:
    static constexpr int32_t kMaxRoutes = 1000;
    static constexpr int32_t kFolderSize = 256;
    static constexpr int32_t kSummarySize = 2048;
    static constexpr int32_t kMaxSummaryFields = 200;
    // The listing modes of SearchAndList.
    static constexpr int32_t kListAll = 0;
    static constexpr int32_t kListByName = 1;
    static constexpr int32_t kListByCityPair = 2;

    CCompanyRoute();
    ~CCompanyRoute();
    CCompanyRoute(const CCompanyRoute&) = delete;
    CCompanyRoute& operator=(const CCompanyRoute&) = delete;

    // Not called by the class itself: the flight-plan access registers for it.
    static void RegisterRevision();

    // At most 255 characters are kept.
    void SetDirectory(const char* folder);

    // Rebuilds the list from the folder by the current mode and filters. False, with the error
    // text, when the folder is missing or holds no flight-plan file.
    bool SearchAndList();
    // The number of routes of the city pair (which may exceed request.Count), after copying the
    // first request.Count of them; -1 when the folder cannot be listed.
    int32_t ListRoutesFromTo(const CompanyRouteRequest& request);
    // The file title of the first route of that name (first 11 characters), or an empty text.
    const char* FindRoute(const char* routeName);
    // The file title of the route of that name (first 11 characters, blanks ignored) among the
    // routes of the city pair, or an empty text when the pair has none of that name: a route name
    // may be used again for other city pairs.
    const char* FindCityPairRoute(const char* routeName, const char* origin, const char* destination);
    // Every route of the folder; the number listed, 0 when the folder cannot be listed.
    int32_t ListAll();
    int32_t GetNumberOfRoutes() const { return count; }

    // Entry n of the last listing into routeName (12 bytes) and fileTitle (20 bytes). False, both
    // untouched, for n outside the list.
    bool GetEntry(int32_t n, char* routeName, char* fileTitle) const;

    // The first line of route n's file that holds "Summary=", newline included; the previous
    // summary stays when the file has none. Null for n outside the list or a file that cannot be
    // opened.
    const char* ReadSummary(int32_t n);
    // The summary's first '|' field after its first '=' ("Summary=EGLL|..." gives "EGLL").
    const char* GetSummaryFirstField();
    // The field before the one that holds the line's end (the route name of "...|RTE1|\n"), or an
    // empty text when the summary has fewer than two fields. Both results stay valid until the
    // next call of either.
    const char* GetSummaryField();

    // Stores a route while fewer than kMaxRoutes are listed; false when the list is full.
    bool AddEntry(const char* fileName, const char* fileTitle, const char* routeName);
    void ClearList();
    // Cuts the text at its first ".Flp" (that case only). Returns the text.
    static char* CutFlpExtension(char* text);

private:
    // The real file name beside each entry: the file is reopened by it, whatever the case of its
    // extension and however long its title.
    static constexpr int32_t kFileNameSize = 256;
    struct ListedRoute {
        CompanyRouteEntry Entry;
        char FileName[kFileNameSize];
    };

    bool ListFile(const char* fileName);
    bool Passes(const char* origin, const char* destination, const char* routeName) const;
    void SortList();
    // The summary split at '|' into the work copy; the number of fields.
    int32_t SplitSummary();

    char titleText[20];
    char summary[kSummarySize];
    char folder[kFolderSize];
    int32_t count;
    ListedRoute routes[kMaxRoutes];
    char filterOrigin[5];
    char filterDestination[5];
    char filterRouteName[12];
    int32_t mode;
    char summaryWork[kSummarySize];
    char* summaryFields[kMaxSummaryFields + 1];
};
