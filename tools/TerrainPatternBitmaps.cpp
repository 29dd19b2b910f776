#include "tools/TerrainPatternBitmaps.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"

#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

// How one pattern looks on black: solid, dense dots (2 x 2 every 4 pixels) or sparse dots
// (2 x 2 every 8 pixels), each dot row shifted by half a pitch against the one above.
enum class Face { Solid, Dense, Sparse };

struct PatternFace {
    plat::Colour colour;
    Face face;
};

// In the order of the terrain pattern table: warning, caution, the bands from the highest down,
// no data, water, low terrain.
constexpr PatternFace kFaces[BitmapResources::kTerrainPatternCount] = {
    {EcamRed, Face::Solid},     {EcamYellow, Face::Solid},  {EcamRed, Face::Dense},
    {EcamYellow, Face::Dense},  {EcamYellow, Face::Sparse}, {EcamGreen, Face::Dense},
    {EcamGreen, Face::Sparse},  {EcamMagenta, Face::Dense}, {EcamCyan, Face::Dense},
    {EcamBlack, Face::Solid},
};

QImage Pattern(const PatternFace& face, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    const QRgb colour = qRgb(plat::RedOf(face.colour), plat::GreenOf(face.colour), plat::BlueOf(face.colour));
    if (face.face == Face::Solid) {
        image.fill(colour);
        return image;
    }
    image.fill(qRgb(0, 0, 0));
    const int pitch = face.face == Face::Dense ? 4 : 8;
    for (int y = 0; y < side; ++y) {
        const int shift = (y / pitch) % 2 * (pitch / 2);
        if (y % pitch >= 2) {
            continue;
        }
        for (int x = 0; x < side; ++x) {
            if ((x + shift) % pitch < 2) {
                image.setPixel(x, y, colour);
            }
        }
    }
    return image;
}

} // namespace

bool WriteTerrainPatternBitmaps(const QString& root, bool listOnly)
{
    for (int index = 0; index < BitmapResources::kTerrainPatternCount; ++index) {
        const BitmapResources::Entry* e = BitmapResources::Find(BitmapResources::kTerrainPatternFirst + index);
        if (e == nullptr) {
            fprintf(stderr, "AssetGenerator: no resource entry for terrain pattern %d\n", index);
            return false;
        }
        if (listOnly) {
            printf("%s %d %d\n", e->file, e->width, e->height);
            continue;
        }
        const QString path = root + "/" + QString::fromLatin1(e->file);
        const QImage image = Pattern(kFaces[index], e->width);
        if (!QDir().mkpath(root) || !image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            fprintf(stderr, "AssetGenerator: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}
