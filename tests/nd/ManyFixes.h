#pragma once
// A fix database of more fixes than the map draws in one frame, all around one position, so that
// the map lists them all and reports itself partially displayed.
#include "base/text/TextFunctions.h"
#include "navdata/CFixManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

inline void LoadManyFixes(const TempFolder& folder, int count, double latitude, double longitude)
{
    std::string text = "Fixes\n";
    for (int k = 0; k < count; ++k) {
        char line[64];
        SafeSprintf(line, sizeof(line), "F%04d|%.5f|%.5f\n", k, latitude + 0.002 * (k % 20),
                    longitude - 0.004 * (k / 20));
        text += line;
    }
    CFixManager::ClearTable();
    CFixManager fixes;
    ASSERT_TRUE(fixes.ReadFixDataBase(folder.Write("ManyFixes.dat", text).c_str())) << fixes.GetErrorText();
}
