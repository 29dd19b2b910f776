#pragma once
// The bitmaps the program carries as resources (the altitude readout's digit strips and the ND's
// black background), written into the generated bitmap folder under the file names of
// app/BitmapResources.h.
#include <QString>

bool WriteResourceBitmaps(const QString& root, bool listOnly);
