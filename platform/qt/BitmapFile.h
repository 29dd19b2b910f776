#pragma once
// .bmp files (any depth Qt's reader takes) loaded into and saved from plat::Bitmap. Names go
// through ResolvePath, so data-file spellings (backslashes, any case) work.
#include "platform/Bitmap.h"

#include <cstddef>

namespace plat {

// False with a text in error (cut to errorSize) for a missing, unreadable or oversized file; the
// bitmap is then left empty.
bool LoadBitmapFile(const char* path, Bitmap& bitmap, char* error, size_t errorSize);
// Writes a 24-bit .bmp.
bool SaveBitmapFile(const Bitmap& bitmap, const char* path, char* error, size_t errorSize);

} // namespace plat
