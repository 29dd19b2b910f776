#pragma once
// The four navigation databases a program loads at start-up (runways, airports, fixes, navaids)
// and the one load of them from the shared record's data-file paths, so that every program that
// loads them (the cockpit program, the flight-management runner) loads them alike; and the one
// check of the files that are searched on request later (SID, STAR, missed approach, airways,
// airway intercepts).
#include "base/record/ControlBlock.h"
#include "navdata/CAirportManager.h"
#include "navdata/CDataFileReader.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/NavDataBaseOf.h"

#include <functional>

// One step of the load: the caption of its error and progress texts, the database's name.
struct NavDataBaseStep {
    const char* Caption;  // "InitialiseRunwayDataBase" ...
    const char* Name;     // "Runways" ...
    const char* Path = nullptr;  // the file or folder the step loads from, as the record gives it
};

// The databases in load order.
struct NavDataBaseSet {
    NavDataBaseOf<CRunwayManager, &CRunwayManager::ReadDataBase, &CRunwayManager::GetNumberOfRunways> runways;
    NavDataBaseOf<CAirportManager, &CAirportManager::ReadDataBase, &CAirportManager::GetNumberOfAirports> airports;
    NavDataBaseOf<CFixManager, &CFixManager::ReadFixDataBase, &CFixManager::GetNumberOfFixes> fixes;
    NavDataBaseOf<CNavAidManager, &CNavAidManager::ReadDataBase, &CNavAidManager::GetNumberOfNavAids> navAids;
};

// Told of every step: loaded or not (the database's error text says why).
using NavDataBaseReport = std::function<void(NavDataBase& base, const NavDataBaseStep& step, bool loaded)>;

// Loads bases[0..3] (runways, airports, fixes, navaids; a null one is skipped) from the record's
// RunwaysFile, AirportsFile, FixDataFile and NavDataPath, each read bounded by its field (a host
// may have written it), and stops at the first that fails. True when none failed.
bool LoadNavDataBases(const ControlBlock& control, NavDataBase* const (&bases)[4], const NavDataBaseReport& report);

// Told of every file checked: its outcome, and for a file that did not open the reason.
using NavDataFileReport = std::function<void(const NavDataBaseStep& step, FileCheck result, const char* reason)>;

// Reads the record's SidFile, StarFile, MappFile, AirwaysFile and AirwaysInterceptFile once each (bounded by their
// fields), keeping nothing, so that a damaged file is told at start-up (each with its count of
// records and skipped lines on standard error) and not first when a page searches it. A path
// the record leaves empty is a file that does not open (its path "(none named)", the reason the
// missing ini entry): no page could search it. True when every file is readable.
bool CheckSearchedFiles(const ControlBlock& control, const NavDataFileReport& report);
