#include "navdata/ProcedureLines.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

procedure_lines::LegValues Judge(std::string line)
{
    char* fields[procedure_lines::kMaxFields];
    const int32_t count = procedure_lines::SplitCollapsed(line.data(), ',', fields, procedure_lines::kMaxFields);
    return procedure_lines::JudgeLeg(fields, count);
}

TEST(ProcedureLines, LegValues)
{
    using procedure_lines::LegValues;
    struct Case {
        const char* line;
        LegValues values;
    } const cases[] = {
        {"SID,EGLL,1,LON,51.4872,-0.4672,0,TF,R,273,0,0,0,0,0,0,+,FL070,0,0", LegValues::Positioned},
        {"SID,EGLL,1,LON,51.4872,-0.4672,0,TF,R,273,0,0,0,0,0,0,-", LegValues::Positioned},
        {"SID,EGLL,1,CLIMB,99.0,999.0,0,CA,R,270,0,0,0,0,0,0,+,01000,0,0", LegValues::Positionless},
        {"SID,EGLL,1,CLIMB,1e308,-1e308,0,CA,R,270,0,0,0,0,0,0,+,01000,0,0", LegValues::Positionless},
        {"SID,EGLL,1,LON,51.4872,-0.4672,0,TF,R,360,0,0,0,0,0,0,+,60000,0,0", LegValues::Positioned},
        {"SID,EGLL,1,LON,99.0,-0.4672,0,TF,R,273,0,0,0,0,0,0,0,0,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,51.4,1e999,0,TF,R,273,0,0,0,0,0,0,0,0,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,inf,inf,0,CA,R,273,0,0,0,0,0,0,0,0,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,51.4,-0.4,0,TF,R,-1,0,0,0,0,0,0,0,0,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,51.4,-0.4,0,TF,R,273,0,0,0,0,0,0,+,60001,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,51.4,-0.4,0,TF,R,273,0,0,0,0,0,0,+,FL601,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,51.4,-0.4,0,TF,R,273,0,0,0,0,0,0,+,nan,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,\x7f,51.4,-0.4,0,TF,R,273,0,0,0,0,0,0,0,0,0,0", LegValues::OutOfRange},
        {"SID,EGLL,1,LON,51.4,-0.4,0,TF", LegValues::OutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Judge(c.line), c.values) << c.line;
    }
}

// The check pass of a whole file: the title line is no line of data, an empty line ends a
// procedure, a header and a leg a read could use are records, everything else is skipped.
TEST(ProcedureLines, CheckFileCountsRecordsAndSkippedLines)
{
    TempFolder folder;
    const std::string text = "title\n"
                             "[EGLL/BPK7F/RW27B/BPK]\n"
                             "SID,EGLL,1,CLIMB,99.0,999.0,0,CA,R,270,0,0,0,0,0,0,+,01000,0,0\n"
                             "SID,EGLL,2,BPK,51.7497,-0.1067,0,TF,R,076,0,0,0,0,0,0,+,6000,0,0\n"
                             "SID,EGLL,3,BAD,51.7497,-0.1067,0,TF,R,076,0,0,0,0,0,0,+,99999999,0,0\n"
                             "\n"
                             "[EGLL/X]\n"
                             "garbage\n";
    CDataFileReader::ResetReports();
    QX_ErrorReport report;
    testing::internal::CaptureStderr();
    const std::string sid = folder.Write("sid.dat", text);
    EXPECT_EQ(procedure_lines::CheckFile(sid.c_str(), true, false, report), FileCheck::Readable);
    // In an arrival the positionless climb is dropped: one more line skipped.
    const std::string star = folder.Write("star.dat", text);
    EXPECT_EQ(procedure_lines::CheckFile(star.c_str(), true, true, report), FileCheck::Unreadable);
    const std::string empty = folder.Write("empty.dat", "");
    EXPECT_EQ(procedure_lines::CheckFile(empty.c_str(), false, true, report), FileCheck::Unreadable);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(sid + ": 3 records read, 3 lines skipped\n"), std::string::npos) << said;
    EXPECT_NE(said.find(star + ": 2 records read, 4 lines skipped: the file is unreadable\n"), std::string::npos) << said;
    EXPECT_NE(said.find(empty + ": 0 records read, 0 lines skipped: the file is unreadable\n"), std::string::npos) << said;
    EXPECT_EQ(procedure_lines::CheckFile(folder.Path("missing.dat").c_str(), true, false, report),
              FileCheck::NotOpened);
    EXPECT_NE(std::string(report.GetErrorText()).find("No such file"), std::string::npos) << report.GetErrorText();
    CDataFileReader::ResetReports();
}

} // namespace
