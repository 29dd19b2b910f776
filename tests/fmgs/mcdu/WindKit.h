#pragma once
// The fixture of the wind, PRINT and other service-page tests: the page-manager kit with a wind
// page base of its own over the active data record, lists filled from altitudes in feet, and the
// parser messages taken one by one.
#include "McduManagementKit.h"

#include "fmgs/mcdu/winds/WindPage.h"
#include "fmgs/records/McduPageIds.h"

#include <initializer_list>
#include <string>

class WindKit : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        ASSERT_TRUE(wind.Initialise(shared.Get(), InitRecord())) << wind.GetErrorText();
    }

    // A press, its release and one more idle cycle: a page acts on a key only after a cycle
    // without one, and its key tables take their own release in that cycle.
    void Press(uint32_t key, const char* scratchpad = "", int side = 0)
    {
        McduManagementKit::Press(key, scratchpad, side);
        Idle(side);
    }

    WindEntry& Wind(int list, int entry) { return record->WindLists[list][entry]; }
    static double Feet(double feet) { return feet * CMcduBasePage::kFeetToMetres; }
    // Winds of 270 degrees and 50 kt at the altitudes, through the base's insertion.
    void Fill(int list, std::initializer_list<double> feet)
    {
        for (double altitude : feet) {
            ASSERT_TRUE(wind.InsertWind(list, 270.0, 50.0 * CMcduBasePage::kKnotsToMs, Feet(altitude)));
        }
    }
    std::string AltitudeText(int list, int entry) { return Wind(list, entry).AltitudeText; }
    std::string Help() const { return std::string(helpText, strnlen(helpText, CMcduBasePage::kHelpTextSize)); }
    // "FORMAT ERROR", "OUT OF RANGE" (also ENTRY OUT OF RANGE) or "" for none; cleared for the next.
    std::string TakeMessage()
    {
        TypeOneRequestBlock& r = record->TypeOneRequests[0];
        std::string shown = r.TypeOneFormatError ? "FORMAT ERROR" : r.TypeOneOutOfRange ? "OUT OF RANGE" : "";
        r.TypeOneFormatError = r.TypeOneOutOfRange = 0;
        return shown;
    }

    WindPage wind;
};
