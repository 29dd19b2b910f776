#pragma once
// The A320-family FUEL page of the system display (page 22). It holds both page bodies, the A320
// picture and the A321 one, laid out once whichever the aircraft; every frame the page-data byte
// A321Layout chooses the body drawn, so the picture can change from one frame to the next.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "ecam/a320/A320_FuelPage.h"
#include "ecam/a320/A321_FuelPage.h"

struct GenericSimSharedMemory;

class A320_Fuel {
public:
    A320_Fuel();
    ~A320_Fuel();
    A320_Fuel(const A320_Fuel&) = delete;
    A320_Fuel& operator=(const A320_Fuel&) = delete;

    // The page's idents, then each body's layout and update idents.
    void RegisterRevision();
    // Keeps the shared-record pointer and lays out both bodies with the same context.
    void Initialise(const DisplayContext& context);
    // The body A321Layout chooses, from the page data; nothing before Initialise.
    void Update();

    const A320_FuelPage& GetA320Body() const { return A320Body; }
    const A321_FuelPage& GetA321Body() const { return A321Body; }

private:
    A320_FuelPage A320Body;
    A321_FuelPage A321Body;
    GenericSimSharedMemory* SharedRecord = nullptr;
    bool Initialised = false;
};
