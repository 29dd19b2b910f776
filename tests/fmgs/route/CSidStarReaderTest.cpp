/*
 * Feeds small procedure texts to the reader and checks what it keeps, what it skips and what it
 * puts into a flight plan. A test writes its text to a temporary folder, points the shared request
 * at it and calls one of the read methods; the reader then holds the procedures that fit the
 * airport and runway, numbered from 0 in file order. InsertProcedure takes such a number, so a
 * read has to come first, and a later read renumbers everything. The runway table is loaded before
 * each test because climb and heading legs without coordinates are placed from runway geometry.
 */
#include "fmgs/route/CSidStarReader.h"

#include "RouteEditingKit.h"
#include "base/numerics/GreatCircle.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Holds one request and one reader per test. The request points into the names array of the same
// fixture, so both must live as long as the reads that fill them.
class CSidStarReaderTest : public RouteEditingKit {
protected:
    void SetUp() override
    {
        RouteEditingKit::SetUp();
        CRunwayManager runways;
        // A failed ASSERT here ends SetUp and keeps the test body from running, so no test goes on
        // to compare leg positions without runway data.
        ASSERT_TRUE(runways.ReadDataBase((Folder() + "/Runways.dat").c_str())) << runways.GetErrorText();
        for (int n = 0; n < 30; ++n) {
            // Each output slot points at its own 20-byte row. The reader puts the procedure name
            // at the start of the row and the transition name at offset 10.
            request.Names[n] = names[n];
        }
        request.Capacity = 30;
        // No read gives -1 as a count, so a test can tell "the read wrote 0" from "the read left
        // the field alone".
        request.Found = -1;
    }

    // Writes the text to the same file each time and returns the one shared request, so a second
    // call replaces both the file and the settings of the first. Found is not reset here; a test
    // that needs the -1 marker again sets it itself.
    ProcedureRequest& Request(const std::string& text, const char* airport, const char* runway)
    {
        const std::string path = folder.Write("procedures.dat", text);
        SafeCopy(request.Path, path.c_str(), sizeof(request.Path));
        request.Airport = airport;
        request.Runway = runway;
        return request;
    }

    // Lists the leg idents of one procedure in their stored order. The procedure pointer is used
    // unchecked, so call it only after a read that succeeded and with a number below the count
    // found.
    std::vector<std::string> LegNames(int32_t number)
    {
        std::vector<std::string> out;
        const SidStarProcedure* procedure = reader->GetProcedure(number);
        for (int32_t n = 0; n < procedure->LegCount; ++n) {
            out.push_back(procedure->Legs[n].Ident);
        }
        return out;
    }

    // A leg line of the file grammar.
    static std::string Leg(const char* fix, double lat, double lon, const char* kind, const char* turn = "R",
                           int course = 273, const char* sign = "0", const char* altitude = "0")
    {
        // Gives 20 fields: the ident is the 4th, the kind the 8th, the course the 10th, the
        // altitude sign the 17th and the altitude the 18th. SID and EGLL are fixed, even when the
        // line is put under an LFPG header or read as a STAR, so in those tests it is the
        // bracketed header that decides the airport. A course of 10 is written as 010.
        return Formatted("SID,EGLL,1,%s,%.6f,%.6f,0,%s,%s,%03d,0,0,0,0,0,0,%s,%s,0,0\n", fix, lat, lon, kind, turn,
                         course, sign, altitude);
    }

    TempFolder folder;
    char names[30][20]{};
    ProcedureRequest request{};
    std::unique_ptr<CSidStarReader> reader = std::make_unique<CSidStarReader>();
};

// The number must agree in full: neither 7 nor a header of RW2 fits 27. The side is compared
// without regard to case, and B in the header stands for either side. The rule is not symmetric: a
// runway given without a side accepts RW27L, but a header without a side refuses 09L. ALL fits
// wherever it stands in the header text, and an empty runway fits no numbered header.
TEST_F(CSidStarReaderTest, RunwayMatching)
{
    struct Case {
        const char* header;
        const char* runway;
        bool matches;
    };
    const Case cases[] = {
        {"RW27B", "27L", true}, {"RW27B", "27R", true}, {"RW27L", "27L", true}, {"RW27L", "27", true},
        {"RW27L", "27R", false}, {"ALL", "09", true},   {"xAllx", "27L", true}, {"RW09", "09", true},
        {"RW09", "09L", false},  {"RW27L", "7", false}, {"RW2", "27", false},   {"RW27r", "27R", true},
        {"RW27L", "09L", false}, {"RW27", "", false},   {"RW27L", "27l", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSidStarReader::RunwayMatches(c.header, c.runway), c.matches) << c.header << " " << c.runway;
    }
    EXPECT_FALSE(CSidStarReader::RunwayMatches(nullptr, "27L"));
}

// An unknown kind gives 23, the same code as TF, so a stored 23 does not prove that the line said
// TF.
TEST_F(CSidStarReaderTest, PathTerminatorCodes)
{
    EXPECT_EQ(CSidStarReader::PathTerminatorCode("IF"), 0);
    EXPECT_EQ(CSidStarReader::PathTerminatorCode("CA"), 9);
    EXPECT_EQ(CSidStarReader::PathTerminatorCode("HM"), 22);
    EXPECT_EQ(CSidStarReader::PathTerminatorCode("tf"), 23);
    EXPECT_EQ(CSidStarReader::PathTerminatorCode("XX"), 23);
}

TEST_F(CSidStarReaderTest, OneNameUnderSeveralHeadersIsOneEntryWithItsTransitions)
{
    const std::string text = "title\n[EGLL/DVR5F/RW27B/BIG]\n" + Leg("BIG", 51.33, 0.03, "TF") + "\n" +
                             "[EGLL/DVR5F/RW27L/OCK]\n" + Leg("OCK", 51.30, -0.44, "TF") + "\n" +
                             "[EGLL/CPT3F/ALL]\n" + Leg("CPT", 51.49, -1.22, "TF") + "\n" +
                             "[EGLL//DVR5F///RW27R/DVR]\n" + Leg("DVR", 51.16, 1.36, "TF") + "\n";
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27L"))) << reader->GetErrorText();
    // For 27L the headers RW27B, RW27L and ALL fit and RW27R does not, which leaves procedures 0,
    // 1 and 2.
    EXPECT_EQ(request.Found, 3);
    ProcedureListEntry list[30];
    // The list groups by name, so three procedures become two entries: DVR5F with the transitions
    // BIG and OCK, and CPT3F.
    ASSERT_EQ(reader->GetProcedureList(list, 30), 2);
    EXPECT_STREQ(list[0].Name, "DVR5F");
    EXPECT_EQ(list[0].Reserved, 0);
    ASSERT_EQ(list[0].TransitionCount, 2);
    EXPECT_EQ(list[0].Several, 1);
    // A transition carries the number of its procedure. This is the value to hand to GetProcedure
    // or InsertProcedure, not the position in the grouped list.
    EXPECT_EQ(list[0].Transitions[1].Procedure, 1);
    EXPECT_STREQ(list[0].Transitions[1].Name, "OCK");
    EXPECT_STREQ(list[1].Name, "CPT3F");
    // A header with only three parts still gives one transition, with an empty name.
    EXPECT_STREQ(list[1].Transitions[0].Name, "");
    EXPECT_EQ(list[1].Several, 0);
    EXPECT_EQ(LegNames(1), std::vector<std::string>{"OCK"});
    // The request's names are per procedure and not grouped, so DVR5F stands in row 1 as well as
    // in row 0.
    EXPECT_STREQ(names[1], "DVR5F");
    EXPECT_STREQ(names[1] + 10, "OCK");

    // A second read replaces the first.
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27R")));
    // For 27R the fitting headers are RW27B, ALL and RW27R. DVR is found although its header has
    // doubled slashes, and it joins the DVR5F entry although CPT3F stands between them in the
    // file.
    ASSERT_EQ(reader->GetProcedureList(list, 30), 2);
    EXPECT_EQ(reader->GetProcedureCount(), 3);
    EXPECT_STREQ(list[0].Transitions[1].Name, "DVR");
}

// Separates two failures. A file that was read but holds nothing suitable sets Found to 0, while a
// file that cannot be opened leaves Found as it was and names the path in the error text.
TEST_F(CSidStarReaderTest, FailuresGiveTheirText)
{
    const std::string text = "title\n[LFPG/X1/ALL/Y]\n" + Leg("PON", 49.1, 2.0, "TF") + "\n";
    EXPECT_FALSE(reader->ReadStars(Request(text, "EGLL", "27L")));
    // The text says Sid for a STAR read too, so the wording cannot be used to tell which read
    // failed.
    EXPECT_STREQ(reader->GetErrorText(), "No Sid Found for EGLL and 27L");
    EXPECT_EQ(request.Found, 0);
    EXPECT_FALSE(reader->ReadSids(Request(text, "", "27L")));
    EXPECT_EQ(reader->ReadMapp(Request(text, nullptr, "27L")), 0);

    // The airport is still null from the read before, yet the error names the file: the missing
    // file is reported ahead of the missing airport.
    SafeCopy(request.Path, folder.Path("missing.dat").c_str(), sizeof(request.Path));
    request.Found = -1;
    EXPECT_FALSE(reader->ReadSids(request));
    EXPECT_NE(std::string(reader->GetErrorText()).find("missing.dat"), std::string::npos);
    EXPECT_EQ(request.Found, -1);
    EXPECT_EQ(reader->ReadMapp(request), 0);

    // Procedures are numbered 0 to 29, so 30 and -1 lie just outside on either side, and 3 is not
    // a procedure kind. A refused insertion must leave the plan untouched, which the waypoint
    // count shows.
    EXPECT_FALSE(reader->InsertProcedure(CSidStarReader::kSid, 1, 30, *manager));
    EXPECT_FALSE(reader->InsertProcedure(CSidStarReader::kSid, 1, -1, *manager));
    EXPECT_FALSE(reader->InsertProcedure(3, 1, 0, *manager));
    EXPECT_EQ(manager->GetWayPointCount(), 0);
}

// Mixes lines to be skipped with lines to be kept, so the names that remain also show that a bad
// line does not end the procedure. Four legs survive of the eight lines.
TEST_F(CSidStarReaderTest, LegLines)
{
    std::string text = "title\n[EGLL/T1/RW27L/T]\n";
    text += Leg("RW27L", 51.46, -0.43, "IF");                             // a runway leg
    text += "SID,EGLL,1,SHORT,51.0,0.0,0,TF\n";                            // too few fields
    text += Leg("HALF", 99.0, 0.0, "TF");                                  // one coordinate bad
    text += Leg("LON", 51.4872, -0.4672, "TF", "L", 273, "+", "FL070");
    text += Leg("L O N", 51.4872, -0.4672, "TF", "R", 273, "+", "3000");  // same fix, constrained
    text += "SID,EGLL,1,BIG,51.3308,0.0325,0,TF,R,113,0,0,0,0,0,0,-\n";   // 17 fields: no altitude
    text += std::string(300, 'x') + "\n";                                 // cut, and skipped
    text += Leg("DET", 51.304, 0.5972, "HM", "L", 95);
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27L")));
    const SidStarProcedure* procedure = reader->GetProcedure(0);
    // The blanks in "L O N" are dropped, which is why the second leg has the same ident as the
    // first.
    ASSERT_EQ(LegNames(0), (std::vector<std::string>{"LON", "LON", "BIG", "DET"}));
    const ProcedureLeg& lon = procedure->Legs[0];
    EXPECT_EQ(lon.Turn, 0);
    EXPECT_EQ(lon.Constraint, ABOVE_ALT);
    // FL070 is read as hundreds of feet and stored in metres: 70 x 100 ft = 7000 ft = 2133.6 m.
    EXPECT_NEAR(lon.Altitude, 7000 * 0.3048, 1e-6);
    EXPECT_EQ(procedure->Legs[1].Turn, 1);
    // The sign alone sets the kind of constraint. With no altitude field behind it the value stays
    // 0, so BELOW_ALT does not promise a usable altitude.
    EXPECT_EQ(procedure->Legs[2].Constraint, BELOW_ALT);
    EXPECT_EQ(procedure->Legs[2].Altitude, 0.0);
    const ProcedureLeg& hold = procedure->Legs[3];
    EXPECT_EQ(hold.Kind, 22);
    EXPECT_EQ(hold.Hold, 1);
    // Turn and HoldTurnsLeft run in opposite senses: a left turn is 0 in Turn but 1 in
    // HoldTurnsLeft.
    EXPECT_EQ(hold.HoldTurnsLeft, 1);
    EXPECT_EQ(hold.HoldInboundCourse, 95.0);
    EXPECT_EQ(hold.Constraint, NO_CSTR);

    // Of the two LON legs only the constrained second one is inserted.
    manager->AddOriginWayPoint("EGLL");
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kSid, 1, 0, *manager));
    // The HM leg at DET adds only its fix in a SID. Holds of their own appear in the STAR and
    // missed approach insertions.
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "LON", "BIG", "DET"}));
    // 3000 ft is 914.4 m. The first LON leg would have given 2133.6 m, so the altitude tells which
    // of the two was kept.
    EXPECT_NEAR(manager->GetWayPoint(1)->GetTgtAlt(), 3000 * 0.3048, 1e-6);
}

// A leg with a value out of its range is a data error: it is skipped and never reaches the plan,
// whichever kind of leg it is.
TEST_F(CSidStarReaderTest, LegsWithValuesOutOfRangeNeverReachThePlan)
{
    // Each line has one kind of error and is otherwise well formed. 2147483648 and -2147483649 lie
    // one step outside the 32-bit signed range, so a conversion that wraps or clips would let them
    // through. CLIMB and HDG use the coordinate pair 99.0, 999.0, which is accepted for legs
    // without a position; there it is the altitude or the course that has to cause the skip.
    const char* const bad[] = {
        "SID,EGLL,1,BADA,1e308,-0.4,0,TF,R,273,0,0,0,0,0,0,0,0,0,0",          // latitude only off the globe
        "SID,EGLL,1,BADB,nan,nan,0,TF,R,273,0,0,0,0,0,0,0,0,0,0",             // not a number
        "SID,EGLL,1,BADC,51.3,-0.4,0,TF,R,2147483648,0,0,0,0,0,0,0,0,0,0",    // course
        "SID,EGLL,1,BADD,51.3,-0.4,0,TF,R,400,0,0,0,0,0,0,0,0,0,0",           // course
        "SID,EGLL,1,BADE,51.3,-0.4,0,TF,R,273,0,0,0,0,0,0,+,99999999,0,0",    // altitude
        "SID,EGLL,1,BADF,51.3,-0.4,0,TF,R,273,0,0,0,0,0,0,+,FL99999,0,0",     // flight level
        "SID,EGLL,1,BADG,51.3,-0.4,0,TF,R,273,0,0,0,0,0,0,+,-2147483649,0,0", // altitude
        "SID,EGLL,1,\x01\x02,51.3,-0.4,0,TF,R,273,0,0,0,0,0,0,0,0,0,0",       // ident
        "SID,EGLL,1,CLIMB,99.0,999.0,0,CA,R,273,0,0,0,0,0,0,+,99999999,0,0",  // climb to no altitude
        "SID,EGLL,1,HDG,99.0,999.0,0,VM,R,nan,0,0,0,0,0,0,0,0,0,0",          // heading
    };
    std::string text = "title\n[EGLL/R1/RW27L/T]\n" + Leg("LON", 51.4872, -0.4672, "TF");
    for (const char* line : bad) {
        text += std::string(line) + "\n";
    }
    // A good leg behind the bad ones shows that reading goes on to the end of the section.
    text += Leg("OCK", 51.305, -0.4472, "TF");
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27L")));
    EXPECT_EQ(LegNames(0), (std::vector<std::string>{"LON", "OCK"}));
    manager->AddOriginWayPoint("EGLL");
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kSid, 1, 0, *manager));
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "LON", "OCK"}));
}

// Exceeds each limit by a little: 21 legs where 20 are kept, and 33 fitting procedures where 30
// are kept. The surplus is dropped and the read still succeeds.
TEST_F(CSidStarReaderTest, LimitsOfLegsAndProcedures)
{
    std::string text = "title\n[EGLL/LONG/RW27L/T]\n";
    for (int n = 0; n < 21; ++n) {
        text += Leg(Formatted("F%02d", n).c_str(), 51.0 + 0.01 * n, 0.0, "TF");
    }
    text += "\n";
    for (int n = 0; n < 31; ++n) {
        text += Formatted("[EGLL/P%02d/ALL/T]\n", n) + Leg(Formatted("Q%02d", n).c_str(), 50.0, 1.0, "TF") + "\n";
    }
    text += "[EGLL/LAST/ALL/T]\n" + Leg("LASTF", 50.0, 1.0, "TF");  // no empty line at the end
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27L")));
    EXPECT_EQ(request.Found, 30);
    EXPECT_EQ(reader->GetProcedure(0)->LegCount, 20);
    // LONG is procedure 0 and P00 is procedure 1, so number 29 is P28 with its leg Q28.
    EXPECT_EQ(LegNames(29), std::vector<std::string>{"Q28"});
    ProcedureListEntry list[30];
    // The return value is the full number of entries, even when the array is shorter. Here 5 are
    // filled and 30 is returned, so a caller must not use the result as the count of filled
    // entries.
    EXPECT_EQ(reader->GetProcedureList(list, 5), 30);
    EXPECT_STREQ(list[4].Name, "P03");

    // The procedure still open when the file ends is stored as well; no empty line is needed to
    // close it.
    ASSERT_TRUE(reader->ReadSids(Request("title\n[EGLL/END/ALL/T]\n" + Leg("LASTF", 50.0, 1.0, "TF"), "EGLL", "09L")));
    EXPECT_EQ(LegNames(0), std::vector<std::string>{"LASTF"});
}

// Covers legs whose coordinates are given as 99.0, 999.0. Climb, direct and heading legs are kept
// and the first and last get names made from their values; a TF leg cannot do without a position
// and is skipped.
TEST_F(CSidStarReaderTest, LegsWithoutPosition)
{
    const std::string ca = "SID,EGLL,1,CLIMB,99.0,999.0,0,CA,R,273,0,0,0,0,0,0,+,05000,0,0\n";
    const std::string low = "SID,EGLL,1,CLIMB,99.0,999.0,0,CA,R,273,0,0,0,0,0,0,+,-2000,0,0\n";
    const std::string text = "title\n[EGLL/C1/RW27L/T]\n" + ca + low +
                             "SID,EGLL,1,DIRECT,99.0,999.0,0,DF,L,273,0,0,0,0,0,0,0,0,0,0\n" +
                             "SID,EGLL,1,HDG,99.0,999.0,0,VM,R,250,0,0,0,0,0,0,0,0,0,0\n" +
                             "SID,EGLL,1,ODD,99.0,999.0,0,TF,R,250,0,0,0,0,0,0,0,0,0,0\n";
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27L")));
    // The climb is named after its altitude without the leading zero, and the heading leg after
    // its course. The climb to -2000 is dropped.
    ASSERT_EQ(LegNames(0), (std::vector<std::string>{"5000", "DIRECT", "HDG250"}));
    const SidStarProcedure* procedure = reader->GetProcedure(0);
    const ProcedureLeg& climb = procedure->Legs[0];
    EXPECT_EQ(climb.AltTermination, 1);
    EXPECT_EQ(climb.AltTerminationValue, 5000);
    // From the far end of 27L along its course for 0.6 x length + (5000 ft - elevation in ft).
    GeoPoint far{};
    // GeoPoint takes the longitude first. The start of 27L is moved along 269.6 degrees by the
    // runway length of 3660 m.
    ASSERT_TRUE(PositionFromCourseAndDistance(GeoPoint{-0.43181, 51.46491}, 269.6, 3660.0, far));
    GeoPoint expected{};
    // The elevation of 25 m is 82.02 ft, so the distance is 2196 + 5000 - 82.02 = 7113.98 m: each
    // foot left to climb counts as one metre along the course.
    ASSERT_TRUE(PositionFromCourseAndDistance(far, 269.6, 0.6 * 3660 + 5000 - 25 * 3.280839895, expected));
    EXPECT_NEAR(climb.Latitude, expected.Latitude, 1e-9);
    EXPECT_NEAR(climb.Longitude, expected.Longitude, 1e-9);
    const ProcedureLeg& heading = procedure->Legs[2];
    EXPECT_EQ(heading.ManualTermination, 1);
    EXPECT_EQ(heading.ManualTerminationMode, 2);
    // The heading leg's point is measured from the climb, although DIRECT stands between the two.
    EXPECT_NEAR(GreatCircleDistance(GeoPoint{climb.Longitude, climb.Latitude},
                                    GeoPoint{heading.Longitude, heading.Latitude}),
                5000.0, 25.0);

    // The same line in a STAR file is skipped.
    ASSERT_TRUE(reader->ReadStars(Request("title\n[EGLL/C1/RW27L/T]\n" + ca, "EGLL", "27L")));
    // The read succeeds with a procedure that has no legs, so callers cannot take a found
    // procedure to be a filled one.
    EXPECT_EQ(reader->GetProcedure(0)->LegCount, 0);
    // A runway the database does not hold places nothing from the pole.
    const std::string unknown = "title\n[XXXX/C1/RW27L/T]\n" + ca +
                                "SID,XXXX,1,HDG,99.0,999.0,0,VM,R,250,0,0,0,0,0,0,0,0,0,0\n" +
                                "SID,XXXX,1,CI,99.0,999.0,0,CI,R,250,0,0,0,0,0,0,0,0,0,0\n";
    // The second procedure has a leg with real coordinates, which needs no runway and is therefore
    // kept for the same unknown airport.
    ASSERT_TRUE(reader->ReadSids(Request(unknown + "\n[XXXX/C2/ALL/T]\n" + Leg("OCK", 51.3, -0.44, "TF"), "XXXX", "27L")));
    EXPECT_EQ(reader->GetProcedure(0)->LegCount, 0);
    EXPECT_EQ(LegNames(1), std::vector<std::string>{"OCK"});
}

TEST_F(CSidStarReaderTest, AnInterceptEitherSideOfNorthConverges)
{
    // From OCK on course 330 to intercept the leg into BNN on course 010.
    const std::string text = "title\n[EGLL/I1/ALL/T]\n" + Leg("OCK", 51.305, -0.4472, "IF") +
                             "SID,EGLL,1,CI,99.0,999.0,0,CI,R,330,0,0,0,0,0,0,0,0,0,0\n" +
                             Leg("BNN", 51.7261, -0.55, "CF", "R", 10);
    ASSERT_TRUE(reader->ReadSids(Request(text, "EGLL", "27L")));
    // The CI leg is stored under the name INTCPT, not under the ident of its line.
    ASSERT_EQ(LegNames(0), (std::vector<std::string>{"OCK", "INTCPT", "BNN"}));
    const ProcedureLeg& intercept = reader->GetProcedure(0)->Legs[1];
    CTerrain terrain;
    const double variation = terrain.GetMagVar(51.7261, -0.55);
    // InitialCourse gives radians, hence the factor. Its result is a true course, so the variation
    // has to be added to the magnetic 010 before the two are compared.
    const double arrival = InitialCourse(GeoPosition{intercept.Longitude, intercept.Latitude, 0.0},
                                         GeoPosition{-0.55, 51.7261, 0.0}, 1) * 57.29577951308232;
    // The remainder folds the difference into -180 to 180, so courses of 359 and 1 count as 2
    // degrees apart and not 358.
    EXPECT_LT(std::fabs(std::remainder(10.0 + variation - arrival, 360.0)), 1.0);
    // The point lies ahead of OCK, not run away behind it.
    EXPECT_GT(intercept.Latitude, 51.305);
    EXPECT_LT(intercept.Latitude, 51.7261);
}

// Builds one plan in three steps, each insertion relying on the places left by the one before.
// Holds differ by kind: a STAR puts the hold, under the fix's own name, ahead of the fix, while a
// missed approach puts a point named HOLD between two copies of the fix.
TEST_F(CSidStarReaderTest, SidStarAndMissedApproachInsertions)
{
    const std::string sid = "title\n[EGLL/S1/RW27L/T]\n" +
                            std::string("SID,EGLL,1,CLIMB,99.0,999.0,0,CA,R,273,0,0,0,0,0,0,+,03000,0,0\n") +
                            Leg("OCK", 51.305, -0.4472, "DF", "L") + Leg("MID", 51.0539, -0.625, "TF");
    manager->AddOriginWayPoint("EGLL");
    manager->AddDestinationAirport("LFPG");
    ASSERT_TRUE(reader->ReadSids(Request(sid, "EGLL", "27L")));
    // Place 1 is directly behind the origin. The three legs push the destination from place 1 to
    // place 4, which is the place the STAR insertion then uses.
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kSid, 1, 0, *manager));
    ASSERT_EQ(Names(), (std::vector<std::string>{"EGLL", "3000", "OCK", "MID", "LFPG"}));
    waypoint climb{};
    ASSERT_TRUE(manager->GetWayPointData(1, climb));
    EXPECT_EQ(climb.type, TEMP_SID_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(1)->GetAltTerminationFt(), 3000);
    EXPECT_EQ(manager->GetWayPoint(2)->GetLegTurnDir(), 0);

    const std::string star = "title\n[LFPG/S2/RW27L/T]\n" + Leg("MOPAR", 49.5486, 2.6156, "TF") +
                             Leg("PON", 49.0965, 2.0328, "HM", "L", 80) + "\n";
    ASSERT_TRUE(reader->ReadStars(Request(star, "LFPG", "27L")));
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kStar, 4, 0, *manager));
    // The STAR's database hold in front of its fix; the destination follows.
    ASSERT_EQ(Names(), (std::vector<std::string>{"EGLL", "3000", "OCK", "MID", "MOPAR", "PON", "PON", "LFPG"}));
    CWayPoint* starHold = manager->GetWayPoint(5);
    EXPECT_EQ(starHold->GetHoldState(), 1);
    EXPECT_EQ(starHold->GetHoldTurn(), 1);
    // The hold keeps its inbound course as text in the airway field: C, three digits and a degree
    // mark.
    EXPECT_STREQ(starHold->Record().airway, "C080^");
    // The fix behind the hold carries the hold's unique id. Moving or renumbering one without the
    // other would break this link.
    EXPECT_EQ(manager->GetWayPoint(6)->GetHoldId(), starHold->GetUniqueId());

    // This text starts with its header, without the title line of the SID and STAR texts. CLIMB
    // has real coordinates here, so it keeps its ident instead of being named 4000.
    const std::string mapp = "[LFPG/M1/RW27L/T]\n" + Leg("PON", 49.0965, 2.0328, "HM", "R", 85) +
                             "MAPP,LFPG,1,CLIMB,49.10,2.2,0,CA,R,265,0,0,0,0,0,0,+,04000,0,0\n";
    EXPECT_EQ(reader->ReadMapp(Request(mapp, "LFPG", "27L")), 1);
    EXPECT_EQ(request.Found, 1);  // as the STAR read left it
    // Two STAR legs became three waypoints, so the destination is now at place 7 and 8 is the
    // first place behind it.
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kMissedApproach, 8, 0, *manager));
    // Behind the destination: the fix, its hold, the fix again, then the next leg.
    ASSERT_EQ(Names(), (std::vector<std::string>{"EGLL", "3000", "OCK", "MID", "MOPAR", "PON", "PON", "LFPG", "PON",
                                                 "HOLD", "PON", "CLIMB"}));
    CWayPoint* mappHold = manager->GetWayPoint(9);
    EXPECT_EQ(mappHold->GetType(), MAPPHOLD);
    EXPECT_EQ(mappHold->GetHoldState(), 1);
    EXPECT_EQ(mappHold->GetHoldTurn(), 0);
    EXPECT_STREQ(mappHold->Record().airway, "C085^");
    EXPECT_EQ(manager->GetWayPoint(10)->GetType(), MAPPFIX);
    EXPECT_EQ(manager->GetWayPoint(10)->GetHoldId(), mappHold->GetUniqueId());
    EXPECT_EQ(manager->GetWayPoint(11)->GetAltTerminationFt(), 4000);
}

// Runs the same insertions on the sample files, taking the places from the plan instead of writing
// them as numbers.
TEST_F(CSidStarReaderTest, TheSampleStarAndMissedApproachHoldsGoIntoThePlan)
{
    manager->AddOriginWayPoint("LFPG");
    manager->AddDestinationAirport("EGLL");
    SafeCopy(request.Path, (Folder() + "/star.dat").c_str(), sizeof(request.Path));
    request.Airport = "EGLL";
    request.Runway = "27L";
    ASSERT_TRUE(reader->ReadStars(request)) << reader->GetErrorText();
    // Guards the procedure number 1 used below: if the sample file is reordered, the test stops
    // here.
    ASSERT_STREQ(request.Names[1], "LAM3A");
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kStar, manager->GetDestinationWaypointPlace(), 1, *manager));
    ASSERT_EQ(Names(), (std::vector<std::string>{"LFPG", "CLN", "LAM", "LAM", "LON", "EGLL"}));
    EXPECT_EQ(manager->GetWayPoint(2)->GetHoldTurn(), 1);
    EXPECT_STREQ(manager->GetWayPoint(2)->Record().airway, "C263^");
    EXPECT_EQ(manager->GetWayPoint(3)->GetHoldId(), manager->GetWayPoint(2)->GetUniqueId());

    SafeCopy(request.Path, (Folder() + "/mapp.dat").c_str(), sizeof(request.Path));
    // Only the path has changed; airport and runway still hold the values set for the STAR.
    ASSERT_EQ(reader->ReadMapp(request), 1);
    // The count is 6 with EGLL at place 5, so inserting at the count appends right behind the
    // destination.
    ASSERT_TRUE(reader->InsertProcedure(CSidStarReader::kMissedApproach, manager->GetWayPointCount(), 0, *manager));
    ASSERT_EQ(Names(), (std::vector<std::string>{"LFPG", "CLN", "LAM", "LAM", "LON", "EGLL", "LON", "EPM", "HOLD",
                                                 "EPM"}));
    EXPECT_EQ(Kinds().back(), MAPPFIX);
    EXPECT_EQ(manager->GetWayPoint(8)->GetType(), MAPPHOLD);
    EXPECT_EQ(manager->GetWayPoint(8)->GetHoldTurn(), 0);
    EXPECT_STREQ(manager->GetWayPoint(8)->Record().airway, "C338^");
}

} // namespace
