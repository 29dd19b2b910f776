#pragma once
// The sample navigation data the NDs of a painted deck draw over, read from assets/navdata, with
// the process-wide ND state (shared map base, FROM points, hold entry, rotated fonts, the shared
// record and bitmap folder of the heads) reset around the test that holds it.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayHead.h"
#include "app/BitmapResources.h"
#include "base/startup/ViewInitialise.h"
#include "nd/BaseHsi.h"
#include "nd/DisplayMap.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>

class NdSampleData {
public:
    NdSampleData()
    {
        const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
        ViewInitialise::SetPause(0);
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        EXPECT_TRUE(airports.ReadDataBase((data + "/Airports.dat").c_str()));
        EXPECT_TRUE(fixes.ReadFixDataBase((data + "/Fixes.dat").c_str()));
        EXPECT_TRUE(navaids.ReadDataBase(data.c_str()));
    }
    ~NdSampleData()
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        BaseHsi::ResetShared();
        BaseDisplay::ResetRotatedFonts();
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        navaids.ClearTable();
        BaseDisplayHead::ResetSharedRecord();
        BitmapResources::Reset();
        ViewInitialise::Reset();
    }
    NdSampleData(const NdSampleData&) = delete;
    NdSampleData& operator=(const NdSampleData&) = delete;

private:
    CAirportManager airports;
    CFixManager fixes;
    CNavAidManager navaids;
};
