#pragma once
// The kit of the ARRIVAL page tests: the four arrival pages of side 0 on the route manager of the
// plan kit, a plan EGLL - DISC - EGKK - END, and small invented data beside the sample runways:
// EGKK with 26L (ILS IGG 110.30) listed before 08R (no ILS), EGHH with two runways without an
// ILS, a STAR file with TIMBA1 (transitions BIG and OCK) and WILLO1 (one transition) for 26L,
// and a missed-approach file for EGKK 26L. The shared arrival state is put back around each case.
#include "McduPlanKit.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/procedures/ArivalPage.h"
#include "fmgs/mcdu/procedures/ArivalStarPage.h"
#include "fmgs/mcdu/procedures/ArivalTransPage.h"
#include "fmgs/mcdu/procedures/ArivalViaPage.h"
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"
#include "support/McduPageStepper.h"

#include <string>
#include <vector>

class McduArrivalKit : public McduPlanKit {
protected:
    static constexpr const char* kStarFile =
        "Test STARs\n"
        "[EGKK/TIMBA1/RW26L/BIG]\n"
        "STAR,EGKK,1,BIG,51.330800,0.032500,0,IF,L,293,0,0,0,0,0,0,-,FL150,0,0\n"
        "STAR,EGKK,2,TIMBA,50.945000,0.261700,0,TF,L,293,0,0,0,0,0,0,0,7000,0,0\n"
        "\n"
        "[EGKK/TIMBA1/RW26L/OCK]\n"
        "STAR,EGKK,1,OCK,51.305000,-0.447200,0,IF,L,120,0,0,0,0,0,0,-,FL150,0,0\n"
        "STAR,EGKK,2,TIMBA,50.945000,0.261700,0,TF,L,120,0,0,0,0,0,0,0,7000,0,0\n"
        "\n"
        "[EGKK/WILLO1/RW26L/WILLO]\n"
        "STAR,EGKK,1,WILLO,50.985000,-0.191700,0,IF,R,180,0,0,0,0,0,0,-,FL150,0,0\n";
    static constexpr const char* kMappFile =
        "[EGKK/MA26L/RW26L/KKMAP]\n"
        "MAPP,EGKK,1,KKMAP,51.200000,-0.300000,0,TF,L,257,0,0,0,0,0,0,+,3000,0,0\n";

    void SetUp() override
    {
        McduPlanKit::SetUp();
        ArrivalTopPage::ResetShared();
        LoadRunways();
        SafeCopy(shared->control.StarFile, dataFolder.Write("star.dat", kStarFile).c_str(), sizeof(shared->control.StarFile));
        SafeCopy(shared->control.MappFile, dataFolder.Write("mapp.dat", kMappFile).c_str(), sizeof(shared->control.MappFile));
        SafeCopy(record->OriginIdent, "EGLL", sizeof(record->OriginIdent));
        SafeCopy(record->DestinationIdent, "EGKK", sizeof(record->DestinationIdent));
        CityPairEntered(*record) = 1;
        record->DestinationAirportIndex = page.GetAirport("EGKK");
        ASSERT_NO_FATAL_FAILURE(PlanCityPair("EGLL", "EGKK"));
        for (CMcduBasePage* arrivalPage : Pages()) {
            ASSERT_TRUE(arrivalPage->Initialise(shared.Get(), InitRecord(0))) << arrivalPage->GetErrorText();
        }
        // As the page manager resets its pages over a cleared record: the selection levels.
        arrival.ResetPage();
    }
    void TearDown() override
    {
        ArrivalTopPage::ResetShared();
        CRunwayManager::ClearTable();
        CRunwayManager table;
        EXPECT_TRUE(table.ReadDataBase((Folder() + "/Runways.dat").c_str()));
        McduPlanKit::TearDown();
    }

    // The sample runways with EGKK replaced and EGHH added.
    void LoadRunways()
    {
        std::string text = Read(Folder() + "/Runways.dat");
        for (size_t at = text.find("EGKK,"); at != std::string::npos; at = text.find("EGKK,")) {
            text.erase(at, text.find('\n', at) - at + 1);
        }
        text += "EGKK,26L,IGG,3316,110.30,257.6,51.15090,-0.16231,62,3.0\n"
                "EGKK,08R, ,3316,0,77.6,51.14450,-0.20869,62,3.0\n"
                "EGHH,08, ,2300,0,80.0,50.77800,-1.86000,10,3.0\n"
                "EGHH,26, ,2300,0,260.0,50.78200,-1.82000,10,3.0\n";
        CRunwayManager::ClearTable();
        CRunwayManager table;
        ASSERT_TRUE(table.ReadDataBase(dataFolder.Write("Runways.dat", text).c_str())) << table.GetErrorText();
    }

    std::vector<CMcduBasePage*> Pages() { return {&arrival, &star, &via, &transitions, &top}; }
    // The pages of the secondary plan, on the same record and managers.
    void MakeSecondary()
    {
        for (CMcduBasePage* arrivalPage : Pages()) {
            ASSERT_TRUE(arrivalPage->Initialise(shared.Get(), InitRecord(0, true))) << arrivalPage->GetErrorText();
        }
        arrivalStep.SetId(83);
        starStep.SetId(84);
        viaStep.SetId(85);
        transStep.SetId(97);
    }

    // The arrival chosen page by page from the LAT REV page at the destination: approach on the
    // row key (L3 to L5), the STAR on its row key, the vias passed, the transition page entered
    // (and its key pressed when given). The id the last page returned.
    uint32_t Choose(uint32_t approachKey, uint32_t starKey, uint32_t transitionKey = 0)
    {
        arrivalStep.ComeFrom(36);
        arrivalStep.Step();
        EXPECT_EQ(arrivalStep.Press(approachKey), arrivalStep.GetId() + 1);
        starStep.ComeFrom(arrivalStep.GetId());
        starStep.Step();
        EXPECT_EQ(starStep.Press(starKey), starStep.GetId() + 1);
        viaStep.ComeFrom(starStep.GetId());
        EXPECT_EQ(viaStep.Step(), transStep.GetId());
        transStep.ComeFrom(viaStep.GetId());
        uint32_t next = transStep.Step();
        if (transitionKey != 0) {
            next = transStep.Press(transitionKey);
        }
        return next;
    }

    // The slots' idents and kinds, "IDENT:kind" each, in plan order.
    std::vector<std::string> Plan()
    {
        std::vector<std::string> plan;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            if (point != nullptr) {
                plan.push_back(std::string(point->Record().ident) + ":" + std::to_string(point->GetType()));
            }
        }
        return plan;
    }
    CWayPoint* Find(const char* ident)
    {
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            if (point != nullptr && std::string(point->Record().ident) == ident) {
                return point;
            }
        }
        return nullptr;
    }
    uint8_t DataColour(int row, int column) const { return Screen().Data[row].Cells[column].Colour; }

    TempFolder dataFolder;
    ArivalPage arrival;
    ArivalStarPage star;
    ArivalViaPage via;
    ArivalTransPage transitions;
    ArrivalTopPage top;
    McduPageStepper<ArivalPage> arrivalStep{arrival, *record, 0, 54};
    McduPageStepper<ArivalStarPage> starStep{star, *record, 0, 55};
    McduPageStepper<ArivalViaPage> viaStep{via, *record, 0, 56};
    McduPageStepper<ArivalTransPage> transStep{transitions, *record, 0, 57};
};
