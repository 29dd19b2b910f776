#pragma once
// The ECAM system display (SD) unit. It owns one object of every system page, the permanent lower
// area and the "PLEASE WAIT" message. Each draw reads the page number the host writes into the SD
// control block: the draw that sees the number change shows "PLEASE WAIT" alone, every other draw
// lets the page of that number draw itself from the page-data block, then the lower area. The
// page is chosen by its number whatever the fit. The display manager places it on the lower ECAM
// screen (display index 5), or on the upper one (4) when that screen shows the SD.
//
// The countdown counts draws, not time: a change sets it to 0.2 and every draw takes the frame
// period 0.1 off, so one draw shows "PLEASE WAIT" and the next (0.1 - 0.1 is exactly 0) the page.
#include "app/SdTitle.h"
#include "app/SystemDisplayHead.h"
#include "base/files/QX_Remember.h"
#include "ecam/a320/A320_Cond.h"
#include "ecam/a320/A320_Crz.h"
#include "ecam/a320/A320_Fuel.h"
#include "ecam/a320/A320_Press.h"
#include "ecam/a320/A320_SdBleed.h"
#include "ecam/a320/CA320SdEng.h"
#include "ecam/a320/A320_Doors.h"
#include "ecam/a320/A320_SdWheels.h"
#include "ecam/a320/Elex.h"
#include "ecam/a320/Hyd.h"
#include "ecam/items/StandardSd.h"
#include "ecam/pages/DisplayApu.h"
#include "ecam/pages/DisplayBleed.h"
#include "ecam/pages/DisplayCabPressure.h"
#include "ecam/pages/DisplayCb.h"
#include "ecam/pages/DisplayCond.h"
#include "ecam/pages/DisplayCruise.h"
#include "ecam/pages/DisplayDoors.h"
#include "ecam/pages/DisplayFltCtls.h"
#include "ecam/pages/DisplayStatus.h"
#include "ecam/pages/DisplayEng.h"
#include "ecam/pages/DisplayFuel.h"
#include "ecam/pages/DisplayHydraulics.h"
#include "ecam/pages/DisplayWheels.h"
#include "ecam/pages/ElexAc.h"
#include "ecam/pages/ElexDc.h"

#include <cstdint>

class SystemDisplay : public SystemDisplayHead {
public:
    static constexpr double kPleaseWaitTime = 0.2;
    static constexpr double kCountdownStep = 0.1;

    SystemDisplay();

    // Once per process: the unit's idents, then every page's.
    void RegisterRevision();
    void Initialise(const DisplayContext* context) override;
    // Nothing before Initialise or for a null block.
    void Draw(const SdControlBlock* block, plat::Dc* dc) override;
    void DrawLowerArea(const SdControlBlock* block);
    void DrawPleaseWait();

    // Whether the page table holds a page for the number.
    static bool HasPage(uint32_t number);

    double GetPleaseWaitCountdown() const { return PleaseWaitCountdown; }
    int32_t GetLatchedPage() const { return PageLatch.GetValue(); }
    const DisplayBleed& GetBleedPage() const { return Bleed; }
    const DisplayApu& GetApuPage() const { return Apu; }
    const DisplayDoors& GetDoorsPage() const { return Doors; }
    const DisplayCb& GetCbPage() const { return Cb; }
    const DisplayStatus& GetStatusPage() const { return Status; }
    const DisplayCruise& GetCruisePage() const { return Cruise; }
    const DisplayCond& GetCondPage() const { return Cond; }
    const DisplayCabPressure& GetCabPressurePage() const { return CabPressure; }
    const DisplayFltCtls& GetFltCtlsPage() const { return FltCtls; }
    const A320_Press& GetA320PressPage() const { return A320Press; }
    const ElexAc& GetElexAcPage() const { return ElecAc; }
    const ElexDc& GetElexDcPage() const { return ElecDc; }
    const DisplayEng& GetEnginePage() const { return Engine; }
    const DisplayHydraulics& GetHydPage() const { return Hyd; }
    const DisplayWheels& GetWheelPage() const { return Wheels; }
    const DisplayFuel& GetFuelPage() const { return Fuel; }
    const A320_Cond& GetA320CondPage() const { return A320Cond; }
    const A320_Crz& GetA320CruisePage() const { return A320Crz; }
    const A320_SdBleed& GetA320BleedPage() const { return A320Bleed; }
    const CA320SdEng& GetA320EnginePage() const { return A320Eng; }
    const A320_Fuel& GetA320FuelPage() const { return A320Fuel; }
    const ::Hyd& GetA320HydPage() const { return A320Hyd; }
    const A320_Doors& GetA320DoorsPage() const { return A320Doors; }
    const A320_SdWheels& GetA320WheelPage() const { return A320Wheels; }
    const Elex& GetA320ElecPage() const { return A320Elec; }
    const StandardSd& GetLowerArea() const { return LowerArea; }
    const SdTitle& GetMessageItem() const { return Message; }
    plat::Point GetItemOrigin() const { return ItemOrigin; }

private:
    struct PageRow;
    static const PageRow* FindPage(uint32_t number);

    QX_Remember PageLatch;
    // The pages, by value, in the order of the full page set; each page issue adds its own.
    DisplayBleed Bleed;
    DisplayApu Apu;
    DisplayDoors Doors;
    DisplayFltCtls FltCtls;
    DisplayCb Cb;
    DisplayStatus Status;
    DisplayCruise Cruise;
    DisplayCond Cond;
    DisplayCabPressure CabPressure;
    A320_Press A320Press;
    A320_Cond A320Cond;
    A320_Crz A320Crz;
    A320_SdBleed A320Bleed;
    A320_Fuel A320Fuel;
    CA320SdEng A320Eng;
    DisplayEng Engine;
    ElexAc ElecAc;
    ElexDc ElecDc;
    DisplayHydraulics Hyd;
    DisplayWheels Wheels;
    DisplayFuel Fuel;
    // The A320-family HYD, DOORS/OXY, WHEEL and ELEC pages (the page class Hyd is named with its
    // scope: the A330 page's member holds the name here).
    ::Hyd A320Hyd;
    A320_Doors A320Doors;
    A320_SdWheels A320Wheels;
    Elex A320Elec;
    StandardSd LowerArea;
    SdTitle Message;
    plat::Point ItemOrigin;
    double PleaseWaitCountdown = 0.0;
};
