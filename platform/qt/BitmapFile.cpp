#include "platform/qt/BitmapFile.h"

#include "platform/Paths.h"

#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits.h>

namespace plat {

namespace {

bool Fail(char* error, size_t errorSize, const char* what, const char* path, const char* detail)
{
    if (error != nullptr && errorSize > 0) {
        snprintf(error, errorSize, "%s %s%s%s", what, path, detail[0] != '\0' ? ": " : "", detail);
    }
    return false;
}

// A file shorter than the size its header gives (bytes 2 to 5 of "BM...", little-endian) was cut
// short: the reader would fill the rows it lacks and give a picture that is not the file's.
bool IsCutShort(const char* path, char* error, size_t errorSize)
{
    FILE* file = fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    unsigned char header[6] = {};
    const size_t got = fread(header, 1, sizeof(header), file);
    const bool seeked = fseek(file, 0, SEEK_END) == 0;
    const long size = seeked ? ftell(file) : -1;
    fclose(file);
    if (got != sizeof(header) || header[0] != 'B' || header[1] != 'M' || size < 0) {
        return false;
    }
    const uint32_t given = header[2] | (header[3] << 8) | (header[4] << 16) | (static_cast<uint32_t>(header[5]) << 24);
    if (static_cast<unsigned long>(size) >= given) {
        return false;
    }
    if (error != nullptr && errorSize > 0) {
        snprintf(error, errorSize, "Unable to load bitmap %s: the file is cut short (%ld of the %u bytes its header gives)",
                 path, size, given);
    }
    return true;
}

} // namespace

bool LoadBitmapFile(const char* path, Bitmap& bitmap, char* error, size_t errorSize)
{
    bitmap.Release();
    char resolved[PATH_MAX];
    if (path == nullptr || !ResolvePath(path, resolved, sizeof(resolved))) {
        return Fail(error, errorSize, "Bitmap name too long or missing:", path == nullptr ? "" : path, "");
    }
    if (IsFolder(resolved)) {
        return Fail(error, errorSize, "Unable to load bitmap", resolved, "it is a folder, not a file");
    }
    if (IsCutShort(resolved, error, errorSize)) {
        return false;
    }
    QImageReader reader(QString::fromLocal8Bit(resolved), "bmp");
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > Bitmap::kMaxSide || size.height() > Bitmap::kMaxSide ||
         int64_t{size.width()} * size.height() > Bitmap::kMaxPixels)) {
        return Fail(error, errorSize, "Bitmap too large:", resolved, "");
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return Fail(error, errorSize, "Unable to load bitmap", resolved, reader.errorString().toLocal8Bit().constData());
    }
    image.convertTo(QImage::Format_RGB32);
    if (image.isNull() || !bitmap.Create(image.width(), image.height())) {
        return Fail(error, errorSize, "Bitmap too large:", resolved, "");
    }
    for (int y = 0; y < image.height(); ++y) {
        memcpy(bitmap.Pixels() + static_cast<size_t>(y) * bitmap.Width(), image.constScanLine(y),
               static_cast<size_t>(bitmap.Width()) * sizeof(uint32_t));
    }
    return true;
}

bool SaveBitmapFile(const Bitmap& bitmap, const char* path, char* error, size_t errorSize)
{
    char resolved[PATH_MAX];
    if (path == nullptr || !ResolvePath(path, resolved, sizeof(resolved))) {
        return Fail(error, errorSize, "Bitmap name too long or missing:", path == nullptr ? "" : path, "");
    }
    if (bitmap.IsEmpty()) {
        return Fail(error, errorSize, "Empty bitmap not written to", resolved, "");
    }
    const QImage image(reinterpret_cast<const uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(),
                       static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
    if (!image.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(resolved), "BMP")) {
        return Fail(error, errorSize, "Unable to write bitmap", resolved, "");
    }
    return true;
}

} // namespace plat
