// The program's display heads in a dialog start-up: the display manager hands both altitude
// strips to all four PFD units, the background bitmap and the terrain patterns to all four NDs,
// and places the data screen.
#include "ShellFixture.h"

#include "app/BitmapResources.h"
#include "ecam/units/CDataScreenDisplay.h"
#include "nd/NavDisplay.h"
#include "pfd/Pfd.h"
#include "shell/ProgramDisplayHeads.h"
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
    for (NavDisplayHead* head : heads.Heads().navDisplay) {
        ASSERT_NE(head, nullptr);
        NavDisplay& nd = *static_cast<NavDisplay*>(head);
        EXPECT_TRUE(nd.IsInitialised());
        EXPECT_TRUE(nd.OwnsSurface());
        EXPECT_TRUE(nd.IsBackgroundLoaded());
        EXPECT_FALSE(nd.GetArc().GetMap().GetTerrain().IsDisabled());
        EXPECT_EQ(nd.GetArc().GetMap().GetTerrain().GetPattern(7).GetBitmapId(), 140u) << "the warning pattern";
    }
    EXPECT_NE(heads.Heads().standbyAttitude, nullptr);
    EXPECT_NE(heads.Heads().standbyAirspeed, nullptr);
    EXPECT_NE(heads.Heads().standbyAltimeter, nullptr);
    // The data screen is placed on area 8 with the A320-family key block of the program's fit.
    ASSERT_NE(heads.Heads().dataScreen, nullptr);
    const CDataScreenDisplay& screen = *static_cast<const CDataScreenDisplay*>(heads.Heads().dataScreen);
    EXPECT_TRUE(screen.IsInitialised());
    EXPECT_EQ(screen.GetArea().left, 838);
    EXPECT_NE(screen.GetKeyBlock(), nullptr);
    EXPECT_TRUE(screen.IsA320Family());
    EXPECT_EQ(screen.GetKeyBlock(), &dialog->GetSharedRecord()->a320Cockpit.DataScreenKeysA320);
    // The heads go before the dialog that holds them.
    dialog.reset();
    BitmapResources::Reset();
}

} // namespace
