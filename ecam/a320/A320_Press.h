#pragma once
// The A320-family cabin-pressurisation page of the system display (page 31). It is the A330 page
// with its outline in the A320 form, one outflow valve instead of two and a landing-elevation
// group that stands only while the pressure control is automatic. It keeps every member and
// placement of its base and replaces two of the base's seven drawing steps (slots 4 and 5); its
// Update runs all seven through the virtual table.
#include "ecam/pages/DisplayCabPressure.h"

class A320_Press : public DisplayCabPressure {
public:
    A320_Press();
    ~A320_Press() override;

    // The page's idents, then its base's.
    void RegisterRevision();
    // Surface and pointers from the context, then the placements.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // Slot 4: the one outflow valve, its needle green while the valve is normal.
    void UpdateOutflowValve(const SdPageDataBlock* pageData);
    // Slot 5: nothing while the pressure control is manual.
    void UpdateLandingElevation(const SdPageDataBlock* pageData) override;
    void UpdateOutflowValves(const SdPageDataBlock* pageData) override { UpdateOutflowValve(pageData); }
};
