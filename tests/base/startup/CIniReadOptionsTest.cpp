/*
 * Checks how CIniRead::ReadOptionFile turns the entries of an options file into fields of the
 * shared record. Most tests write ini text into a temporary folder, let a reader store into the
 * fixture's heap, and compare values at fixed byte offsets. Fields are filled with marks
 * beforehand, so a default written by the reader can be told from a field left alone. Warnings are
 * followed through the box counter and the box texts. The heap lasts for a whole test, so loops
 * that read several files put the fields they check back to a known value where an earlier read
 * could hide the result.
 */
#include "base/startup/CIniRead.h"

#include "StartUpTest.h"
#include "support/BuildPaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
std::string OptionsFile()
{
    return std::string(buildpaths::SourceFolder()) + "/assets/Options.ini";
}

namespace so = startup_offsets;

// Byte offsets from the start of the heap, which must agree with the record's layout. For example,
// the seven doubles at kGpws take 56 bytes, 77216 to 77271, and kEwdA330 follows at 77272.
constexpr uint32_t kAircraft = 77016;
constexpr uint32_t kCaptainSide = 77020;
constexpr uint32_t kEngine = 77024;
constexpr uint32_t kOptIterationRate = 77028;
constexpr uint32_t kPitchSens = 77032;
constexpr uint32_t kPitchDb = 77040;
constexpr uint32_t kTlrSens = 77080;
constexpr uint32_t kTlrDb = 77088;
constexpr uint32_t kApButton = 77144;
constexpr uint32_t kAtButton = 77145;
constexpr uint32_t kPttButton = 77146;
constexpr uint32_t kBrakeButton = 77147;
constexpr uint32_t kThrustRevButton = 77150;
constexpr uint32_t kThrustLeverL = 77155;
constexpr uint32_t kThrustLeverR = 77163;
constexpr uint32_t kFullUpdate = 77192;
constexpr uint32_t kStandbySmooth = 77193;
constexpr uint32_t kInitEngines = 77194;
constexpr uint32_t kUnitsKg = 77197;
constexpr uint32_t kAutoRudder = 77199;
constexpr uint32_t kCallOuts = 77200;
constexpr uint32_t kGpws = 77216;  // seven doubles
constexpr uint32_t kEwdA330 = 77272;
constexpr uint32_t kEgpwsFitted = 77288;
constexpr uint32_t kEgpwsRate = 77292;
constexpr uint32_t kTcasFitted = 77296;
constexpr uint32_t kTcasCallsign = 77297;
constexpr uint32_t kAutoSave = 77404;

class OptionFileTest : public StartUpTest {
protected:
    // Every field a missing entry leaves unchanged starts as a mark.
    OptionFileTest()
    {
        // Marks the 389 bytes from kAircraft up to and including kAutoSave at 77404. This has to
        // come before the pokes below, which replace some marks with a plain 42 that is easier to
        // compare as a number or a double.
        memset(heap.Bytes() + 77016, 0x5A, 77405 - 77016);
        heap.Poke<int32_t>(kCaptainSide, 42);
        heap.Poke<int32_t>(kOptIterationRate, 42);
        heap.Poke<double>(kPitchSens, 42.0);
    }

    // Each call writes Options.ini anew and uses a new reader, but stores into the same heap, so
    // fields the new text does not touch keep what an earlier call left. The error text is taken
    // while the reader still exists.
    bool Read(const std::string& text)
    {
        const std::string path = folder.Write("Options.ini", text);
        CIniRead reader(heap.Get(), path);
        const bool read = reader.ReadOptionFile();
        error = reader.GetFullError();
        return read;
    }

    // One entry under its section and nothing else.
    bool ReadOne(const std::string& section, const std::string& line) { return Read("[" + section + "]\n" + line + "\n"); }

    TempFolder folder;
    std::string error;
};

TEST_F(OptionFileTest, AFileWithoutEntriesGivesEveryDefault)
{
    // Neither a section nor an entry is present, yet the read succeeds: missing entries lead to
    // defaults and warnings, not to failure.
    ASSERT_TRUE(Read("nothing here\n")) << error;
    EXPECT_EQ(heap.At<int32_t>(kAircraft), 10);
    EXPECT_EQ(heap.At<int32_t>(kEngine), 3);
    EXPECT_EQ(heap.At<uint32_t>(2064), 0u);
    EXPECT_EQ(heap.At<uint8_t>(kApButton), 1);
    EXPECT_EQ(heap.At<uint8_t>(kAtButton), 2);
    EXPECT_EQ(heap.At<uint8_t>(kPttButton), 0);
    // Each lever has a group of three one-byte flags, and the default sets the first and clears
    // the other two.
    for (uint32_t lever : {kThrustLeverL, kThrustLeverR}) {
        EXPECT_EQ(heap.At<uint8_t>(lever), 1);
        EXPECT_EQ(heap.At<uint8_t>(lever + 1), 0);
        EXPECT_EQ(heap.At<uint8_t>(lever + 2), 0);
    }
    EXPECT_EQ(heap.At<uint8_t>(kFullUpdate), 0);
    EXPECT_EQ(heap.At<uint8_t>(kStandbySmooth), 0);
    EXPECT_EQ(heap.At<uint8_t>(kInitEngines), 1);
    EXPECT_EQ(heap.At<uint8_t>(kUnitsKg), 1);
    EXPECT_EQ(heap.At<uint8_t>(kAutoRudder), 0);
    EXPECT_EQ(heap.At<uint8_t>(kAutoSave), 0);
    for (uint32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(heap.At<uint8_t>(kCallOuts + i), 0);
    }
    // The defaults in record order, eight bytes apart: index 4, for instance, is read at 77216 +
    // 32 = 77248 and must be 700.
    const double gpws[7] = {-3000.0, -4000.0, -2000.0, -500.0, 700.0, 1000.0, 100.0};
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(heap.At<double>(kGpws + 8 * i), gpws[i]) << i;
    }
    // Left as the record held them.
    EXPECT_EQ(heap.At<int32_t>(kCaptainSide), 42);
    EXPECT_EQ(heap.At<int32_t>(kOptIterationRate), 42);
    EXPECT_EQ(heap.At<double>(kPitchSens), 42.0);
    EXPECT_EQ(heap.At<uint8_t>(kBrakeButton), 0x5A);
    EXPECT_EQ(heap.At<uint8_t>(kThrustRevButton), 0x5A);
    EXPECT_EQ(heap.At<uint8_t>(kEwdA330), 0x5A);
    EXPECT_EQ(heap.At<uint8_t>(kEgpwsFitted), 0x5A);
    EXPECT_EQ(heap.At<uint8_t>(kTcasCallsign), 0x5A);
    EXPECT_EQ(heap.At<uint8_t>(77148), 0x5A);  // reserved bytes between the fields

    // Iteration rate, units, pilot, joystick, full update, standby, INIT, engine, aircraft.
    EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 9u);
    // The box holds one set of texts, so after nine warnings it shows the last one, the missing
    // aircraft.
    EXPECT_EQ(heap.Text(so::kBoxTitle, 512), "No aircraft specified in options file");
    EXPECT_EQ(heap.Text(so::kBoxRemedy, 512), "Using A320 model");
    EXPECT_EQ(heap.Text(so::kBoxDetail, 512), "Tag >AIRCRAFT< not found under Title >OPTIONS< in initialisation file");
}

TEST_F(OptionFileTest, EachMissingEntryShowsItsWarning)
{
    // Each text leaves out exactly one entry that has a warning and gives the others, so a count
    // of one ties the box to that entry. For the joystick, the single AP_BUTTON is enough to avoid
    // the warning, while an empty [JOY_STICK] section is not.
    const struct {
        const char* text;  // the file: everything but the entry of the warning
        const char* warning;
        const char* remedy;
    } cases[] = {
        {"[MAIN_OPTIONS]\nUNITS = kg\nPIC = Left\nFULL_UPDATE = true\nSTNDBY_SMOOTH = true\nINIT_ENG = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "Iteration rate not specified", "Default value used, if required"},
        {"[MAIN_OPTIONS]\nPIC = Left\nFULL_UPDATE = true\nSTNDBY_SMOOTH = true\nINIT_ENG = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nIterationRate = 20\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "units kg or lbs not specified ", "Defaulted to kg"},
        {"[MAIN_OPTIONS]\nUNITS = kg\nFULL_UPDATE = true\nSTNDBY_SMOOTH = true\nINIT_ENG = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nIterationRate = 20\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "Pilot In Command not specified", "Default to Captain"},
        {"[MAIN_OPTIONS]\nUNITS = kg\nPIC = Left\nFULL_UPDATE = true\nSTNDBY_SMOOTH = true\nINIT_ENG = true\n"
         "[JOY_STICK]\n[OPTIONS]\nIterationRate = 20\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "Joy Stick parameters not specified", "Default to standard"},
        {"[MAIN_OPTIONS]\nUNITS = kg\nPIC = Left\nSTNDBY_SMOOTH = true\nINIT_ENG = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nIterationRate = 20\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "Full graphic Update option not present", "Default to slower rate screen updates"},
        {"[MAIN_OPTIONS]\nUNITS = kg\nPIC = Left\nFULL_UPDATE = true\nINIT_ENG = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nIterationRate = 20\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "Smooth graphic update for Stndby Instr.option not present", "Default to slower rate Stndby updates"},
        {"[MAIN_OPTIONS]\nUNITS = kg\nPIC = Left\nFULL_UPDATE = true\nSTNDBY_SMOOTH = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nIterationRate = 20\nENGINE = GENERIC\nAIRCRAFT = A320\n",
         "Allow MCDU INIT entry after engine start option not present",
         "Default to allow MCDU INIT entry after engine start"},
        {"[MAIN_OPTIONS]\nUNITS = kg\nPIC = Left\nFULL_UPDATE = true\nSTNDBY_SMOOTH = true\nINIT_ENG = true\n"
         "[JOY_STICK]\nAP_BUTTON = 4\n[OPTIONS]\nIterationRate = 20\nAIRCRAFT = A320\n",
         "No engine specified in options file", "Using generic engine model"},
    };
    for (const auto& c : cases) {
        // The counter goes on counting from one read to the next, so it must be cleared for the
        // check of exactly one.
        heap.Poke<uint32_t>(so::kBoxCounter, 0);
        ASSERT_TRUE(Read(c.text));
        EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 1u) << c.warning;
        EXPECT_EQ(heap.Text(so::kBoxTitle, 512), c.warning);
        EXPECT_EQ(heap.Text(so::kBoxRemedy, 512), c.remedy);
    }
}

// An aircraft that names none of the types is the missing entry's A320 model (10), told on
// standard error with the file and the entry.
TEST_F(OptionFileTest, AircraftCodesTakeTheFirstMatchOfTheUpperCasedValue)
{
    // The more specific names have to be tried before the general ones. "a330-200" becomes
    // A330-200, which matches neither A330_200 nor A330_100 because of its hyphen, and so falls
    // through to A330 with code 9. In the same way "A340-300" ends at A340 with code 6.
    const struct {
        const char* value;
        int32_t code;
    } cases[] = {{"A330_200", 8}, {"a330-200", 9}, {"A330", 9},    {"A330_100", 8}, {"A318", 14},   {"a319", 12},
                 {"A320", 13},    {"A321", 11},    {"A340_200", 5}, {"A340-300", 6}, {"BOEING", 10}, {"A1e308", 10},
                 {"nan", 10},     {"-1", 10}};
    for (const auto& c : cases) {
        // No case expects 7, so a read that stores nothing cannot pass by keeping an earlier code.
        heap.Poke<int32_t>(kAircraft, 7);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(ReadOne("OPTIONS", std::string("AIRCRAFT = ") + c.value));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(heap.At<int32_t>(kAircraft), c.code) << c.value;
        const std::string unknown = folder.Path("Options.ini") +
                                    ": warning: Unknown aircraft in options file: Tag >AIRCRAFT< under Title "
                                    ">OPTIONS< holds >" + c.value + "<, which names none of A318 A319 A320 A321 "
                                    "A330_200 A330_100 A330 A340_200 A340 (Using A320 model)\n";
        // Checks both directions: the warning must appear for code 10 and must be absent for the
        // others. A named A320 gives 13, so it stays distinct from the A320 model used as a
        // fallback.
        EXPECT_EQ(said.find(unknown) != std::string::npos, c.code == 10) << said;
    }
}

TEST_F(OptionFileTest, EngineCodesAndAnUnknownEngineWithoutAWarning)
{
    // BOEING expects the poked 77 back: an unknown engine leaves the field as it was, while a
    // missing ENGINE entry gives 3.
    const struct {
        const char* value;
        int32_t code;
    } cases[] = {{"GENERIC", 3},  {"PW_4000", 2},  {"GE_CF6", 1}, {"RR_TRENT_700", 0},
                 {"IAE_V2500", 4}, {"GE_CFM56", 5}, {"pw6000", 6}, {"BOEING", 77}};
    for (const auto& c : cases) {
        heap.Poke<int32_t>(kEngine, 77);
        // Supplies all the other entries that have a warning box, so the counter can stay at zero
        // through the loop. The value x is enough for a switch to count as present.
        ASSERT_TRUE(Read(std::string("[OPTIONS]\nAIRCRAFT = A320\nIterationRate = 1\nENGINE = ") + c.value +
                         "\n[MAIN_OPTIONS]\nUNITS = kg\nPIC = captain\nFULL_UPDATE = x\nSTNDBY_SMOOTH = x\n"
                         "INIT_ENG = x\n[JOY_STICK]\nAP_BUTTON = 1\n"));
        EXPECT_EQ(heap.At<int32_t>(kEngine), c.code) << c.value;
        EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 0u) << c.value;
    }
}

TEST_F(OptionFileTest, PilotUnitsAndMainSwitches)
{
    // The word is looked for anywhere in the value, so "it is true" switches AUTO_RUDDER on, while
    // 1 does not switch AUTO_SAVE on.
    ASSERT_TRUE(Read("[MAIN_OPTIONS]\nPIC = F/O\nUNITS = lbs\nINIT_ENG = FALSE\nFULL_UPDATE = True\n"
                     "STNDBY_SMOOTH = TRUE\nAUTO_RUDDER = it is true\nAUTO_SAVE = 1\n"));
    EXPECT_EQ(heap.At<int32_t>(kCaptainSide), 1);
    EXPECT_EQ(heap.At<uint8_t>(kUnitsKg), 0);
    EXPECT_EQ(heap.At<uint8_t>(kInitEngines), 0);
    EXPECT_EQ(heap.At<uint8_t>(kFullUpdate), 1);
    EXPECT_EQ(heap.At<uint8_t>(kStandbySmooth), 0);  // main switches know "True" and "true" only
    EXPECT_EQ(heap.At<uint8_t>(kAutoRudder), 1);
    EXPECT_EQ(heap.At<uint8_t>(kAutoSave), 0);

    const struct {
        const char* value;
        int32_t side;
    } pilots[] = {{"Left seat", 0}, {"captain", 0}, {"first officer", 1}, {"Right", 1}, {"nobody", 42}};
    for (const auto& p : pilots) {
        // Puts the mark back each time, since "nobody" must leave the side unchanged rather than
        // fall back to captain.
        heap.Poke<int32_t>(kCaptainSide, 42);
        ASSERT_TRUE(ReadOne("MAIN_OPTIONS", std::string("PIC = ") + p.value));
        EXPECT_EQ(heap.At<int32_t>(kCaptainSide), p.side) << p.value;
    }
    ASSERT_TRUE(ReadOne("MAIN_OPTIONS", "UNITS = Kilograms"));
    EXPECT_EQ(heap.At<uint8_t>(kUnitsKg), 1);
}

TEST_F(OptionFileTest, JoystickNumbersNeedTwoCharactersAndButtonsOne)
{
    ASSERT_TRUE(Read("[JOY_STICK]\nPITCH_SENS = 5\nPITCH_DB = 5.0\nTLR_SENS = -0.25\nTLR_DB = 123456789012345678901\n"
                     "PTT_BUTTON = 7\nAP_BUTTON = 300\nAT_BUTTON = x\nBRAKE_BUTTON = 9\nTHRUST_REV_BUTTON = 10\n"
                     "THRUST_LEVER_L = SLDR _2\nTHRUST_LEVER_R = sldr_2\n"));
    EXPECT_EQ(heap.At<double>(kPitchSens), 42.0);  // one character: not a value
    EXPECT_EQ(heap.At<double>(kPitchDb), 5.0);
    EXPECT_EQ(heap.At<double>(kTlrSens), -0.25);
    EXPECT_EQ(heap.At<uint8_t>(kTlrDb), 0x5A);  // 21 characters: left as it was
    EXPECT_EQ(heap.At<uint8_t>(kPttButton), 7);
    // 300 does not fit in one byte and is held at 255 instead of wrapping round to 44.
    EXPECT_EQ(heap.At<uint8_t>(kApButton), 255);
    // A value that is present but not a number gives 0, not the default of 2 used when the entry
    // is missing.
    EXPECT_EQ(heap.At<uint8_t>(kAtButton), 0);
    EXPECT_EQ(heap.At<uint8_t>(kBrakeButton), 9);
    EXPECT_EQ(heap.At<uint8_t>(kThrustRevButton), 10);
    // "SLDR _2", with its space, selects the third flag and clears the first. The right lever's
    // "sldr_2" differs in case and spacing, is not recognised, and leaves the default flags.
    EXPECT_EQ(heap.At<uint8_t>(kThrustLeverL), 0);
    EXPECT_EQ(heap.At<uint8_t>(kThrustLeverL + 2), 1);
    EXPECT_EQ(heap.At<uint8_t>(kThrustLeverR), 1);
    EXPECT_EQ(heap.At<uint8_t>(kThrustLeverR + 2), 0);
    EXPECT_EQ(heap.Text(so::kBoxTitle, 512).find("Joy Stick"), std::string::npos);
}

TEST_F(OptionFileTest, OptionSwitchesCallOutsAndNumbers)
{
    ASSERT_TRUE(Read("[OPTIONS]\nCALL_OUT_1000 = TRUE\nCALL_OUT_10 = True\nCALL_OUT_50 = false\n"
                     "CALL_OUT_100 = True, with a longer note\nEWD_A330 = true\nEGPWS_FITTED = nope\n"
                     "EGPWS_RATE = 12\nTCAS_FITTED = TRUE\nGPWS_SINK_RATE = -2500.5\nGPWS_PULL_UP = 7\n"
                     "IterationRate = 0000000251234\n"));
    // These switches accept TRUE in capitals, unlike the main switches.
    EXPECT_EQ(heap.At<uint8_t>(kCallOuts + 0), 1);
    EXPECT_EQ(heap.At<uint8_t>(kCallOuts + 10), 1);
    EXPECT_EQ(heap.At<uint8_t>(kCallOuts + 6), 0);
    EXPECT_EQ(heap.At<uint8_t>(kCallOuts + 5), 0);  // more than ten characters
    EXPECT_EQ(heap.At<uint8_t>(kEwdA330), 1);
    // A present entry that is not true writes 0 over the mark, whereas a missing one would leave
    // it.
    EXPECT_EQ(heap.At<uint8_t>(kEgpwsFitted), 0);
    EXPECT_EQ(heap.At<int32_t>(kEgpwsRate), 12);
    EXPECT_EQ(heap.At<uint8_t>(kTcasFitted), 1);
    EXPECT_EQ(heap.At<uint8_t>(kTcasCallsign), 0x5A);
    EXPECT_EQ(heap.At<double>(kGpws), -2500.5);
    // GPWS_PULL_UP is the single character 7, which is too short for a number here as it is for
    // the joystick, so the default stays.
    EXPECT_EQ(heap.At<double>(kGpws + 8), -4000.0);
    // Cut to nine characters: 000000025.
    EXPECT_EQ(heap.At<uint32_t>(2064), 25u);
    // One IterationRate entry sets both places. Without the entry they differ: offset 2064 becomes
    // 0 and this one keeps its old value.
    EXPECT_EQ(heap.At<int32_t>(kOptIterationRate), 25);
}

TEST_F(OptionFileTest, TheDefaultOptionsFileReadsWithoutAWarning)
{
    CIniRead reader(heap.Get(), OptionsFile());
    ASSERT_TRUE(reader.ReadOptionFile()) << reader.GetFullError();
    // Zero boxes means the supplied file names every entry that has a warning, so dropping one of
    // them from it breaks this test.
    EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 0u);
    EXPECT_EQ(heap.At<int32_t>(kAircraft), 13);
    EXPECT_EQ(heap.At<int32_t>(kEngine), 5);
    EXPECT_EQ(heap.At<int32_t>(kCaptainSide), 0);
    EXPECT_EQ(heap.At<int32_t>(kOptIterationRate), 20);
    EXPECT_EQ(heap.At<uint8_t>(kUnitsKg), 1);
    EXPECT_EQ(heap.At<uint8_t>(kInitEngines), 1);
    EXPECT_EQ(heap.At<uint8_t>(kApButton), 1);
    EXPECT_EQ(heap.At<uint8_t>(kTcasFitted), 1);
    // The mark was 42, so 1.0 shows that the entry was read and not merely left alone.
    EXPECT_EQ(heap.At<double>(kPitchSens), 1.0);
}

TEST_F(OptionFileTest, NotAttachedOrMissingFails)
{
    // The detached reader is given only a path and no heap, so the record is set here for its
    // failure texts to have a place to go.
    ViewInitialise::SetRecord(&heap.Get()->startUp.StartUpRecord);
    CIniRead detached(OptionsFile().c_str());
    EXPECT_FALSE(detached.ReadOptionFile());
    EXPECT_EQ(heap.Text(so::kStepText, 50), "CIniRead::ReadOptionFile");
    EXPECT_EQ(heap.Text(so::kMessageText, 512), "Not Attached to shared Memory");

    // Nothing has been written to the folder in this test, so the reader is attached but has no
    // file to open.
    CIniRead missing(heap.Get(), folder.Path("Options.ini"));
    EXPECT_FALSE(missing.ReadOptionFile());
    EXPECT_EQ(heap.Text(so::kStepText, 50), "CIniRead::ReadOptionFile");
    EXPECT_NE(heap.Text(so::kMessageText, 512).find("Options.ini"), std::string::npos);
    // Four untouched mark bytes: a failed read does not store even the default aircraft.
    EXPECT_EQ(heap.At<int32_t>(kAircraft), 0x5A5A5A5A);
}
} // namespace
