// The program's display heads in a dialog start-up: the display manager hands both altitude
// strips to all four PFD units.
#include "ShellFixture.h"

#include "app/BitmapResources.h"
#include "app/shell/ProgramDisplayHeads.h"
#include "pfd/Pfd.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProgramHeadsTest : public ShellTest {};

TEST_F(ProgramHeadsTest, EveryPfdGetsBothAltitudeStripsAtStartUp)
{
    WriteDefaults();
    BitmapResources::SetFolder((std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps").c_str());
    ProgramDisplayHeads heads;
    services.displayHeads = &heads.Heads();
    CA330_OvhdDlg& dlg = Start();
    ASSERT_FALSE(dlg.IsInitFailed()) << dlg.GetStatusText();
    for (PfdHead* head : heads.Heads().pfd) {
        ASSERT_NE(head, nullptr);
        const AltTape& tape = static_cast<const Pfd*>(head)->GetAltitudeTape();
        EXPECT_TRUE(tape.IsTwoDigitLoaded());
        EXPECT_TRUE(tape.GetDrum(AltTape::kThousands).IsLoaded());
    }
    EXPECT_NE(heads.Heads().standbyAttitude, nullptr);
    EXPECT_NE(heads.Heads().standbyAirspeed, nullptr);
    EXPECT_NE(heads.Heads().standbyAltimeter, nullptr);
    // The heads go before the dialog that holds them.
    dialog.reset();
    BitmapResources::Reset();
}

} // namespace
