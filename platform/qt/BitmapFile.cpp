#include "platform/qt/BitmapFile.h"

#include "platform/Paths.h"

#include <QImage>
#include <QImageReader>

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
