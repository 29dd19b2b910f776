#pragma once
// The shared fixture of the navigation-database tests: a temporary data folder and empty
// process-wide tables before and after every test.
#include "navdata/CAirportManager.h"
#include "navdata/CDataFileReader.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

class NavDataTest : public ::testing::Test {
protected:
    void SetUp() override { ClearAll(); }
    void TearDown() override { ClearAll(); }

    static void ClearAll()
    {
        CAirportManager::ClearTable();
        CRunwayManager::ClearTable();
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
        CDataFileReader::ResetReports();
    }

    // A data file: a header line (always skipped by the readers) and then the body.
    std::string WriteData(const std::string& name, const std::string& body) const
    {
        return folder.Write(name, "header line\n" + body);
    }

    // The VOR and NDB files of one folder; returns the folder.
    std::string WriteStations(const std::string& vorBody, const std::string& ndbBody) const
    {
        WriteData("nav/qztvor.dat", vorBody);
        WriteData("nav/qztndb.dat", ndbBody);
        return folder.Path("nav");
    }

    TempFolder folder;
};
