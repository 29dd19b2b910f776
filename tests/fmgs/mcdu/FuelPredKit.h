#pragma once
// The FUEL PRED tests of both layouts: the page-manager fixture with the sample London-Paris plan
// flown in cruise (LFPG the destination at 12:00 with 5.6 t, EGLL the alternate 45 min and 2.0 t
// beyond it, 12.0 t on board), and readers of what the page shows.
#include "McduManagementKit.h"

#include <string>

class FuelPredKit : public McduManagementKit {
protected:
    static constexpr int32_t kNoon = 43200;

    void FlyToParis()
    {
        BuildSamplePlan();
        CWayPoint* const paris = manager->GetWayPoint(manager->FindSlotByName("LFPG"));
        ASSERT_NE(paris, nullptr);
        paris->SetEta(kNoon);
        waypoint end{};
        ASSERT_TRUE(paris->GetNavRecord(end));
        manager->SetEndWayPoint(end);
        record->HostInputs.FlightPhase = 4;
        record->DestinationEfob = 5600.0;
        record->AlternateFuel = 2.0;
        record->AlternateStatus = 2;
        record->AlternateTime = 45 * 60;
        HeapSimRecord::SetText(record->AlternateIdent, "EGLL");
        record->FuelOnBoard = 12000.0;
    }

    bool IsPreflightScreen() const { return DataLine(2).substr(0, 10) == "---.-/--.-"; }
    // The source text beside the FOB, as the A330 layout shows it in flight.
    std::string SourceText() const { return DataLine(2).substr(19); }

    std::string HelpText() const { return std::string(helpText, strnlen(helpText, sizeof(helpText) - 1)); }
    void ClearHelp() { std::memset(helpText, 0, sizeof(helpText)); }
};
