#include "tools/ResourceBitmaps.h"

#include "app/BitmapResources.h"

#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

// Exact palette colours, drawn without antialiasing: the readout recolours every pixel that is
// not black and takes the first non-black pixel of a column as the digits' own colour.
const QRgb kDigit = qRgb(0x00, 0xFF, 0x00);
const QRgb kMark = qRgb(0xFF, 0x00, 0x00);

// A seven-segment digit, width x height at (x, y), horizontal strokes hStroke rows thick and
// vertical strokes vStroke columns wide; pixels outside the image are left out.
struct Glyph {
    int width;
    int height;
    int hStroke;
    int vStroke;
};

void Fill(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
                image.setPixel(x, y, colour);
            }
        }
    }
}

void DrawDigit(QImage& image, int x, int y, const Glyph& g, int digit)
{
    // Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left), f (upper
    // left), g (middle) of each digit.
    static const char* const kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc",
                                              "afgcd",  "afgedc", "abc", "abcdefg", "abcdfg"};
    const int mid = (g.height - g.hStroke) / 2;
    for (const char* s = kSegments[digit]; *s != '\0'; ++s) {
        switch (*s) {
        case 'a': Fill(image, x, y, x + g.width, y + g.hStroke, kDigit); break;
        case 'b': Fill(image, x + g.width - g.vStroke, y, x + g.width, y + mid + g.hStroke, kDigit); break;
        case 'c': Fill(image, x + g.width - g.vStroke, y + mid, x + g.width, y + g.height, kDigit); break;
        case 'd': Fill(image, x, y + g.height - g.hStroke, x + g.width, y + g.height, kDigit); break;
        case 'e': Fill(image, x, y + mid, x + g.vStroke, y + g.height, kDigit); break;
        case 'f': Fill(image, x, y, x + g.vStroke, y + mid + g.hStroke, kDigit); break;
        case 'g': Fill(image, x, y + mid, x + g.width, y + mid + g.hStroke, kDigit); break;
        default: break;
        }
    }
}

// 9 x 272: digits 10 rows tall at a 16-row pitch, the lower part of a 3 at the top, then 2, 1, 0,
// 9 ... 0, 9, 8 with their top rows at 11, 27, ..., 235 (digit d of the main run at 203 - 16 d),
// and red marks at rows 254 to 257 in the columns the digits leave empty.
QImage DigitStrip(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    const Glyph glyph{7, 10, 2, 2};
    DrawDigit(image, 1, 11 - 16, glyph, 3);
    static const int kRun[] = {2, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8};
    for (int i = 0; i < 15; ++i) {
        DrawDigit(image, 1, 11 + 16 * i, glyph, kRun[i]);
    }
    Fill(image, 0, 254, 1, 258, kMark);
    Fill(image, width - 1, 254, width, 258, kMark);
    return image;
}

// 13 x 151: two-digit numbers 8 rows tall, values growing upward: the lower part of a 00, then
// 80, 60, 40, 20, 00 three times over (the last 20 cut) with top rows 7, 17, ..., 127, 136, and
// the upper part of a 00 from row 146.
QImage TwoDigitStrip(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    const Glyph glyph{6, 8, 1, 2};
    auto number = [&](int top, int tens) {
        DrawDigit(image, 0, top, glyph, tens);
        DrawDigit(image, 7, top, glyph, 0);
    };
    number(7 - 10, 0);
    static const int kTens[] = {8, 6, 4, 2, 0, 8, 6, 4, 2, 0, 8, 6, 4, 2};
    for (int i = 0; i < 14; ++i) {
        number(i < 13 ? 7 + 10 * i : 136, kTens[i]);
    }
    number(146, 0);
    return image;
}

} // namespace

bool WriteResourceBitmaps(const QString& root, bool listOnly)
{
    int32_t count = 0;
    const BitmapResources::Entry* entries = BitmapResources::Entries(count);
    for (int32_t i = 0; i < count; ++i) {
        const BitmapResources::Entry& e = entries[i];
        // The terrain patterns are a set of their own.
        if (e.id != BitmapResources::kAltitudeDigits && e.id != BitmapResources::kAltitudeTwoDigits &&
            e.id != BitmapResources::kNdBackground) {
            continue;
        }
        if (listOnly) {
            printf("%s %d %d\n", e.file, e.width, e.height);
            continue;
        }
        QImage image;
        if (e.id == BitmapResources::kAltitudeDigits) {
            image = DigitStrip(e.width, e.height);
        } else if (e.id == BitmapResources::kAltitudeTwoDigits) {
            image = TwoDigitStrip(e.width, e.height);
        } else {
            image = QImage(e.width, e.height, QImage::Format_RGB32);
            image.fill(qRgb(0, 0, 0));
        }
        const QString path = root + "/" + QString::fromLatin1(e.file);
        // 24-bit files: the exact colours survive any reader.
        if (!QDir().mkpath(root) || !image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            fprintf(stderr, "AssetGenerator: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}
