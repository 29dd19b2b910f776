// Company-route file names and summary lines: the input's first line is the name of a file in
// the route folder, the rest its contents.
#include "navdata/CCompanyRoute.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* newline = static_cast<const uint8_t*>(memchr(data, '\n', size));
    const size_t nameLength = newline != nullptr ? static_cast<size_t>(newline - data) : size;
    // A file name holds neither '/' nor NUL and is at most 255 bytes; "." and ".." name folders.
    std::string name(reinterpret_cast<const char*>(data), nameLength < 200 ? nameLength : 200);
    for (char& c : name) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    if (name.empty() || name == "." || name == "..") {
        name = "_";
    }
    const size_t bodyStart = newline != nullptr ? nameLength + 1 : size;
    FuzzFolder& folder = FuzzFolder::Instance();
    folder.Write(name, "", data + bodyStart, size - bodyStart);

    static CCompanyRoute routes;
    routes.SetDirectory(folder.Get().c_str());
    const int32_t listed = routes.ListAll();
    FuzzFolder::Require(listed >= 0 && listed <= 1);
    for (int32_t n = 0; n < listed; ++n) {
        char routeName[12];
        char title[20];
        FuzzFolder::Require(routes.GetEntry(n, routeName, title));
        FuzzFolder::Require(strlen(routeName) <= 11 && strlen(title) <= 19);
        if (const char* summary = routes.ReadSummary(n)) {
            FuzzFolder::Require(strlen(summary) < CCompanyRoute::kSummarySize);
        }
        FuzzFolder::Require(routes.GetSummaryFirstField() != nullptr && routes.GetSummaryField() != nullptr);
    }
    CompanyRouteEntry entries[2];
    routes.ListRoutesFromTo({"EGLL", "LFPG", 2, entries});
    routes.FindRoute("RTE1");
    FuzzFolder::Require(strlen(routes.FindCityPairRoute("RTE1", "EGLL", "LFPG")) <= 19);
    return 0;
}
