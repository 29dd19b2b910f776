#pragma once
// The ten dot patterns of the ND's terrain picture (resource ids 140 to 149 of
// app/BitmapResources.h), written into the generated bitmap folder.
#include <QString>

bool WriteTerrainPatternBitmaps(const QString& root, bool listOnly);
