#pragma once
// The display manager with the program's heads over the whole cockpit picture on the recording
// surface, for the tests that read what each display draws: a scenario record, a terrain record,
// and the manager initialised in the fit a test gives.
#include "app/BaseDisplay.h"
#include "platform/RecordingDc.h"
#include "scenario/ScenarioRecord.h"
#include "shell/DisplayManager.h"
#include "shell/ProgramDisplayHeads.h"
#include "support/HeapRecord.h"

#include <cstdint>

class RecordingDeck {
protected:
    static constexpr uint8_t kEveryUnit = 0x3F;

    RecordingDeck() : dc(2730, 3960)
    {
        BaseDisplay::ResetRotatedFonts();
        display.SetDC(&dc);
        manager.SetHeads(heads.Heads());
    }
    ~RecordingDeck()
    {
        BaseDisplayHead::ResetSharedRecord();
        BaseDisplay::ResetRotatedFonts();
    }
    RecordingDeck(const RecordingDeck&) = delete;
    RecordingDeck& operator=(const RecordingDeck&) = delete;

    void InitialiseManager(int32_t fit)
    {
        manager.SetAircraftType(fit);
        manager.Initialise(terrain.Get(), record.Get(), &display);
    }
    // Both PFDs, both NDs, the E/WD and the SD powered, on and valid on every unit.
    void PowerEveryDisplay()
    {
        CockpitBlock& c = record.Get()->cockpit;
        for (DisplayBlockHeader* h : {&c.PfdData[0].Header, &c.PfdData[1].Header, &c.NdData[0].Header,
                                      &c.NdData[1].Header, &c.EwdData.Header, &c.SdControl.Header}) {
            h->PowerBits = kEveryUnit;
            h->OnBits = kEveryUnit;
            h->ValidBits = kEveryUnit;
        }
    }

    plat::RecordingDc dc;
    ScenarioRecord record;
    HeapTerrainRecord terrain;
    BaseDisplay display;
    ProgramDisplayHeads heads;
    DisplayManager manager;
};
