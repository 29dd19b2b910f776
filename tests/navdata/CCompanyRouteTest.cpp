/*
 * Checks CCompanyRoute against flight plan files in a temporary folder, whose names carry origin,
 * destination and route name separated by underscores. The fixture sets the directory before any
 * file exists, and the listing and finding calls pick up files added afterwards. ListAll fills the
 * numbered list that GetEntry and ReadSummary address, so it must run before them. ReadSummary in
 * turn supplies the line from which the summary getters take their fields.
 */
#include "navdata/CCompanyRoute.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CompanyRouteTest : public ::testing::Test {
protected:
    CompanyRouteTest() { routes.SetDirectory(folder.Root().c_str()); }

    // The default content is a plan without a summary line, enough for tests that look at file
    // names alone.
    void Add(const std::string& name, const std::string& content = "<Start Of Flight Plan>\n<End Of Flight Plan>\n")
    {
        folder.Write(name, content);
    }

    // Returns the route name of entry n, or "(none)" when the index is refused; in that case the
    // caller's title is left as it was.
    std::string Entry(int32_t n, std::string* title = nullptr) const
    {
        // The sizes allow 11 characters of route name and 19 of title. The "unset" text would show
        // up in a comparison if GetEntry reported success without writing.
        char routeName[12] = "unset";
        char fileTitle[20] = "unset";
        if (!routes.GetEntry(n, routeName, fileTitle)) {
            return "(none)";
        }
        if (title != nullptr) {
            *title = fileTitle;
        }
        return routeName;
    }

    TempFolder folder;
    CCompanyRoute routes;
};

TEST_F(CompanyRouteTest, FileNamesGiveTitleAndRouteName)
{
    Add("EGLL_LFPG_RTE1.Flp");
    Add("EGLL_LFPG_RTE2.flp");
    Add("EGLL_LFPG.Flp");
    Add("EGLL__LFPG_X.Flp");
    Add("EGLL_LFPG_RTE3_EXTRA.FLP");
    Add("EGLL_LFPG_RTE4.txt");
    std::filesystem::create_directory(folder.Path("EGLL_LFPG_DIR.Flp"));

    // Four of the seven names count. EGLL_LFPG.Flp has no route name, the .txt file has the wrong
    // extension, and the last is a directory.
    ASSERT_EQ(routes.ListAll(), 4);
    std::string title;
    // The doubled underscore sorts ahead of "_L", although in ASCII the underscore (95) follows
    // capital L (76). The list is therefore not in plain byte order; lower-case l (108) would give
    // the order expected here.
    EXPECT_EQ(Entry(0, &title), "X");
    EXPECT_EQ(title, "EGLL__LFPG_X");
    EXPECT_EQ(Entry(1, &title), "RTE1");
    EXPECT_EQ(title, "EGLL_LFPG_RTE1");
    // The route name loses its extension only when that is spelled ".Flp", while the title loses
    // it in any of the spellings used here.
    EXPECT_EQ(Entry(2, &title), "RTE2.flp");
    EXPECT_EQ(title, "EGLL_LFPG_RTE2");
    // The route name ends at the next underscore, so "_EXTRA" is not part of it. The title is cut
    // to 19 characters and loses the final A.
    EXPECT_EQ(Entry(3, &title), "RTE3");
    EXPECT_EQ(title, "EGLL_LFPG_RTE3_EXTR");
    EXPECT_EQ(Entry(4), "(none)");
    EXPECT_EQ(Entry(-1), "(none)");
}

TEST_F(CompanyRouteTest, CityPairListingCountsAllAndCopiesAsManyAsAsked)
{
    for (int i = 1; i <= 5; ++i) {
        Add("EGLL_LFPG_R" + std::to_string(i) + ".Flp");
    }
    Add("LFPG_EGLL_BACK.Flp");
    Add("EGKK_LFPG_OTHER.Flp");
    CompanyRouteEntry entries[2]{};
    // The array has room for two, yet the return value is the full count of 5. Asking for 0
    // entries with a null array, as below, just counts.
    EXPECT_EQ(routes.ListRoutesFromTo({"EGLL", "LFPG", 2, entries}), 5);
    EXPECT_STREQ(entries[0].RouteName, "R1");
    EXPECT_STREQ(entries[1].FileTitle, "EGLL_LFPG_R2");
    // Only the first four characters of origin and destination count.
    EXPECT_EQ(routes.ListRoutesFromTo({"LFPGXX", "EGLL", 0, nullptr}), 1);
    EXPECT_EQ(routes.ListRoutesFromTo({"KJFK", "LFPG", 2, entries}), 0);
}

TEST_F(CompanyRouteTest, FindRouteByName)
{
    Add("EGLL_LFPG_RTE1.Flp");
    Add("EHAM_EDDF_AMS1.Flp");
    // No ListAll is needed first, and the leading blank in the name is ignored.
    EXPECT_STREQ(routes.FindRoute(" AMS1"), "EHAM_EDDF_AMS1");
    EXPECT_STREQ(routes.FindRoute("NONE"), "");
}

TEST_F(CompanyRouteTest, FindCityPairRouteTakesOnlyThatCityPairsRouteOfTheName)
{
    // Two routes share the name RTE1 and differ in destination, so a search by name alone cannot
    // tell them apart.
    Add("EGLL_EDDF_RTE1.Flp");
    Add("EGLL_EHAM_RTE1.Flp");
    Add("EGLL_LFPG_RTE2.Flp");
    struct PairCase {
        const char* name;
        const char* origin;
        const char* destination;
        const char* title;
    };
    for (const PairCase& c : {PairCase{"RTE1", "EGLL", "EHAM", "EGLL_EHAM_RTE1"},
                              PairCase{" RTE1 ", "EGLL", "EDDF", "EGLL_EDDF_RTE1"},
                              PairCase{"RTE1", "EGLL", "LFPG", ""}, PairCase{"RTE2", "EGLL", "EHAM", ""},
                              PairCase{"RTE1", "", "", ""}, PairCase{nullptr, "EGLL", "EHAM", ""}}) {
        EXPECT_STREQ(routes.FindCityPairRoute(c.name, c.origin, c.destination), c.title)
            << (c.name != nullptr ? c.name : "(null)") << " " << c.origin << "/" << c.destination;
    }
    // The name alone still finds the first route of that name.
    EXPECT_STREQ(routes.FindRoute("RTE1"), "EGLL_EDDF_RTE1");
}

TEST_F(CompanyRouteTest, MissingFolderOrNoFlightPlanGivesTheSearchText)
{
    const std::string missing = folder.Path("nowhere");
    routes.SetDirectory(missing.c_str());
    EXPECT_FALSE(routes.SearchAndList());
    EXPECT_EQ(std::string(routes.GetErrorText()),
              "CCompanyRoute::SearchAndListDid not find Directory " + missing + "/*.flp");
    // A search that fails gives -1 here, while a city pair without routes in an existing folder
    // gives 0. ListAll reports 0 for the failed search.
    EXPECT_EQ(routes.ListRoutesFromTo({"EGLL", "LFPG", 0, nullptr}), -1);
    EXPECT_STREQ(routes.FindRoute("RTE1"), "");
    EXPECT_EQ(routes.ListAll(), 0);

    // A folder that exists but holds no flight plan fails in the same way as a missing one.
    Add("notes.txt");
    routes.SetDirectory(folder.Root().c_str());
    EXPECT_FALSE(routes.SearchAndList());
    routes.SetDirectory("");
    EXPECT_FALSE(routes.SearchAndList());
}

TEST_F(CompanyRouteTest, SummaryLineAndItsFields)
{
    // The second Summary line must be ignored, as the first one found is the one that counts.
    Add("EGLL_LFPG_RTE1.flp", "<Start Of Flight Plan>\nFormat=2\nSummary=EGLL|LFPG|EGLLLFPG1|\nOrigin=EGLL\n"
                              "Summary=SECOND|\n<End Of Flight Plan>\n");
    Add("EGLL_LFPG_RTE2.Flp", "<Start Of Flight Plan>\nOrigin=EGLL\n<End Of Flight Plan>\n");
    Add("EGLL_LFPG_RTE3.Flp", "Summary=NoFields\n");
    ASSERT_EQ(routes.ListAll(), 3);

    EXPECT_STREQ(routes.GetSummaryFirstField(), "");
    EXPECT_STREQ(routes.GetSummaryField(), "");
    ASSERT_NE(routes.ReadSummary(0), nullptr);
    EXPECT_STREQ(routes.ReadSummary(0), "Summary=EGLL|LFPG|EGLLLFPG1|\n");
    // The first field is the text between "=" and the first bar; the other getter returns the
    // third field.
    EXPECT_STREQ(routes.GetSummaryFirstField(), "EGLL");
    EXPECT_STREQ(routes.GetSummaryField(), "EGLLLFPG1");

    // A file without a summary has none: not the one read before, another route's.
    EXPECT_STREQ(routes.ReadSummary(1), "");
    EXPECT_STREQ(routes.GetSummaryFirstField(), "");
    EXPECT_STREQ(routes.ReadSummary(2), "Summary=NoFields\n");
    // Without a bar the field runs to the end of the line, line break included.
    EXPECT_STREQ(routes.GetSummaryFirstField(), "NoFields\n");
    EXPECT_STREQ(routes.GetSummaryField(), "");

    // A null pointer means the index is out of range or the file cannot be opened; an empty text
    // means the file was read and has no summary.
    EXPECT_EQ(routes.ReadSummary(3), nullptr);
    EXPECT_EQ(routes.ReadSummary(-1), nullptr);
    std::filesystem::remove(folder.Path("EGLL_LFPG_RTE3.Flp"));
    EXPECT_EQ(routes.ReadSummary(2), nullptr);
}

TEST_F(CompanyRouteTest, LongTitleIsReopenedByItsRealName)
{
    Add("EGLL_KJFK_TRANSATLANTIC7.fLp", "Summary=EGLL|KJFK|NAT|\n");
    ASSERT_EQ(routes.ListAll(), 1);
    std::string title;
    EXPECT_EQ(Entry(0, &title), "TRANSATLANT");
    // Title and route name are both cut and the extension has an unusual spelling, so the file
    // name cannot be rebuilt from the entry.
    EXPECT_EQ(title, "EGLL_KJFK_TRANSATLA");
    EXPECT_STREQ(routes.ReadSummary(0), "Summary=EGLL|KJFK|NAT|\n");
}

TEST_F(CompanyRouteTest, AtMostAThousandRoutesAreListed)
{
    for (int i = 0; i < 1005; ++i) {
        Add("EGLL_LFPG_R" + std::to_string(10000 + i) + ".Flp", "");
    }
    EXPECT_EQ(routes.ListAll(), 1000);
    EXPECT_EQ(routes.GetNumberOfRoutes(), 1000);
}

TEST(CompanyRouteText, CutFlpExtensionIsCaseSensitive)
{
    char a[] = "RTE1.Flp";
    char b[] = "RTE1.flp";
    // The cut is made at the first ".Flp", not at the last.
    char c[] = "A.FlpB.Flp";
    EXPECT_STREQ(CCompanyRoute::CutFlpExtension(a), "RTE1");
    EXPECT_STREQ(CCompanyRoute::CutFlpExtension(b), "RTE1.flp");
    EXPECT_STREQ(CCompanyRoute::CutFlpExtension(c), "A");
    EXPECT_EQ(CCompanyRoute::CutFlpExtension(nullptr), nullptr);
}

} // namespace
