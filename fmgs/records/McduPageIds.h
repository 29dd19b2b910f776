#pragma once
// The MCDU's shared vocabulary: page ids, the key codes and page-key codes of the key record, and
// the screen cell attributes. The route manager, the page framework and the page manager all use
// these numbers; the codes themselves are the key record's and the screen block's, which the MCDU
// panel uses, and this header adds the page framework's names to the same sets. Each page id is
// named after the page class that runs it; ids 76 to 104 are the secondary flight plan's copies.
#include "base/record/McduRecords.h"

#include <cstdint>

namespace McduPageId {
inline constexpr uint32_t TopPage = 0;          // A/C STATUS
inline constexpr uint32_t Back = 1;             // replaced by the previous page after the call
inline constexpr uint32_t CInitPage = 2;        // INIT A
inline constexpr uint32_t CDirPage = 3;         // DIR TO
inline constexpr uint32_t ProgressPage = 4;
inline constexpr uint32_t McduPageFirst = 5;    // 5 to 8 run the default page
inline constexpr uint32_t McduPageLast = 8;
inline constexpr uint32_t AtsuPage = 9;
inline constexpr uint32_t CmsPage = 10;
inline constexpr uint32_t NotYetDonePage = 11;  // IN DEVELOPMENT
inline constexpr uint32_t McduMenuPage = 12;
inline constexpr uint32_t CommPage = 13;
inline constexpr uint32_t DataPage = 14;        // DATA INDEX 1/2
inline constexpr uint32_t WayPointData = 15;
inline constexpr uint32_t NearestAirportPage = 16;
inline constexpr uint32_t Init2Page = 17;       // INIT B
inline constexpr uint32_t TakeOffPage = 18;
inline constexpr uint32_t ClimbPage = 19;
inline constexpr uint32_t CrzPage = 20;
inline constexpr uint32_t DesPage = 21;
inline constexpr uint32_t ApproachPage = 22;
inline constexpr uint32_t RadNavPage = 23;
inline constexpr uint32_t NotYetDonePageAlias = 24;  // the same object as 11
inline constexpr uint32_t WindPage = 25;        // HISTORY WIND on the wind page base
inline constexpr uint32_t FlightPlanPage = 26;  // F-PLN
inline constexpr uint32_t LatRevPage = 27;      // LAT REV at the origin
inline constexpr uint32_t CDeparturePage = 28;
inline constexpr uint32_t Data2Page = 29;       // DATA INDEX 2/2
inline constexpr uint32_t IrsMonPage = 30;
inline constexpr uint32_t IrsPage = 31;
inline constexpr uint32_t PositionMonPage = 32;
inline constexpr uint32_t FltPlanSavePage = 33;
inline constexpr uint32_t ArrivalTopPage = 34;  // ARRIVAL
inline constexpr uint32_t CStandardLatRevPage = 35;
inline constexpr uint32_t DestinationLatRevPage = 36;
inline constexpr uint32_t SecondaryTop = 37;    // SEC INDEX, the one secondary page below 76
inline constexpr uint32_t NavAidData = 38;
inline constexpr uint32_t RunwayData = 39;
inline constexpr uint32_t RouteData = 40;
inline constexpr uint32_t NoFunctionPage = 41;
inline constexpr uint32_t FuelPred = 42;        // or A320FuelPred for the A320 family
inline constexpr uint32_t AirwaysPage = 43;
inline constexpr uint32_t CFromLatRevPage = 44;
inline constexpr uint32_t FixInfo = 45;
inline constexpr uint32_t CRouteSelectionPage = 46;
inline constexpr uint32_t ReportPage = 47;
inline constexpr uint32_t CCmsFltPage = 48;
inline constexpr uint32_t CCmsFmgsPage = 49;    // ROUTE INFO
inline constexpr uint32_t CVerticalRevisionPage = 50;
inline constexpr uint32_t CStepAltsPage = 51;
inline constexpr uint32_t CmsWaypointPage = 52;
inline constexpr uint32_t PerformancePage = 53; // PERF key
inline constexpr uint32_t ArivalPage = 54;      // arrival: approaches
inline constexpr uint32_t ArivalStarPage = 55;
inline constexpr uint32_t ArivalViaPage = 56;
inline constexpr uint32_t ArivalTransPage = 57;
inline constexpr uint32_t NoFunctionPageAlias = 58;  // the same object as 41
inline constexpr uint32_t CEquiTimePointPage = 59;
inline constexpr uint32_t CPrintPage = 60;
inline constexpr uint32_t WindClimbPage = 61;
inline constexpr uint32_t WindDescentPage = 62;
inline constexpr uint32_t CWindCruisePage = 63;
inline constexpr uint32_t WindHistoryPage = 64;
inline constexpr uint32_t GpsPage = 65;
inline constexpr uint32_t AirportKeyPage = 66;
inline constexpr uint32_t CHoldPage = 67;
inline constexpr uint32_t UnassignedPage = 68;  // runs the default page
inline constexpr uint32_t CAlternatePage = 69;
inline constexpr uint32_t CAltnRteSelPage = 70;
inline constexpr uint32_t CmsMassPage = 71;
inline constexpr uint32_t AcarsPage = 72;
inline constexpr uint32_t PerfGaPage = 73;
inline constexpr uint32_t RtaPage = 74;
inline constexpr uint32_t StatusPage = 75;

inline constexpr uint32_t SecCInitPage = 76;
inline constexpr uint32_t SecCRouteSelectionPage = 77;
inline constexpr uint32_t SecFlightPlanPage = 78;
inline constexpr uint32_t SecInit2Page = 79;
inline constexpr uint32_t SecCDeparturePage = 80;
inline constexpr uint32_t SecLatRevPage = 81;
inline constexpr uint32_t SecCStandardLatRevPage = 82;
inline constexpr uint32_t SecArivalPage = 83;
inline constexpr uint32_t SecArivalStarPage = 84;
inline constexpr uint32_t SecArivalViaPage = 85;
inline constexpr uint32_t SecWindClimbPage = 86;
inline constexpr uint32_t SecWindDescentPage = 87;
inline constexpr uint32_t SecCWindCruisePage = 88;
inline constexpr uint32_t SecCHoldPage = 89;
inline constexpr uint32_t SecTakeOffPage = 90;
inline constexpr uint32_t SecClimbPage = 91;
inline constexpr uint32_t SecCrzPage = 92;
inline constexpr uint32_t SecDesPage = 93;
inline constexpr uint32_t SecApproachPage = 94;
inline constexpr uint32_t SecPerfGaPage = 95;
inline constexpr uint32_t SecDestinationLatRevPage = 96;
inline constexpr uint32_t SecArivalTransPage = 97;
inline constexpr uint32_t SecArrivalTopPage = 98;
inline constexpr uint32_t SecCAlternatePage = 99;
inline constexpr uint32_t SecPerformancePage = 100;
inline constexpr uint32_t SecCStepAltsPage = 101;
inline constexpr uint32_t SecCVerticalRevisionPage = 102;
inline constexpr uint32_t SecCFromLatRevPage = 103;
inline constexpr uint32_t SecAirwaysPage = 104;

inline constexpr uint32_t FirstSecondary = SecCInitPage;
inline constexpr uint32_t Last = SecAirwaysPage;  // any id above runs the default page
}  // namespace McduPageId

// PageKeyCode of the MCDU key record, and the page each page key opens.
namespace McduPageKeyCode {
inline constexpr uint32_t Last = Data;

// Page ids opened by page keys 1 to 11; index 0 (no key) opens nothing.
inline constexpr uint32_t kOpensPage[Last + 1] = {
    0,
    McduPageId::CDirPage,
    McduPageId::ProgressPage,
    McduPageId::PerformancePage,
    McduPageId::CInitPage,
    McduPageId::FlightPlanPage,
    McduPageId::SecondaryTop,
    McduPageId::RadNavPage,
    McduPageId::FuelPred,
    McduPageId::McduMenuPage,
    McduPageId::AirportKeyPage,
    McduPageId::DataPage,
};
}  // namespace McduPageKeyCode
