#pragma once
// Golden-image checks for drawing tests: a picture rendered offscreen into a plat::Bitmap is
// compared with a stored PNG, pixel by pixel with a tolerance (font rasterising may differ by a
// shade between machines). With PLANDOR_UPDATE_GOLDEN=1 in the environment the stored PNG is
// written from the picture instead and the check passes. A failed check writes the picture to
// <build>/golden-failures/ for a look.
#include "platform/Bitmap.h"
#include "support/BuildPaths.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace golden {

struct Tolerance {
    int channel = 24; // largest difference of one colour channel that still counts as equal
    double fraction = 0.003; // share of pixels that may differ beyond that
};

inline bool UpdateRequested()
{
    const char* update = std::getenv("PLANDOR_UPDATE_GOLDEN");
    return update != nullptr && std::strcmp(update, "1") == 0;
}

inline QImage ToImage(const plat::Bitmap& bitmap)
{
    return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32)
        .copy();
}

// The rectangle of a picture as a bitmap of its own (a display area cut out of the cockpit).
inline void Crop(const plat::Bitmap& from, const plat::Rect& r, plat::Bitmap& to)
{
    to.Create(r.right - r.left, r.bottom - r.top);
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
            to.SetPixel(x - r.left, y - r.top, from.GetPixel(x, y));
        }
    }
}

// name: the PNG's file name in folder (an absolute path, usually the source folder's tests/...).
inline ::testing::AssertionResult MatchesGolden(const plat::Bitmap& bitmap, const std::string& folder,
                                                const std::string& name, Tolerance tolerance = {})
{
    const std::string path = folder + "/" + name;
    const QImage actual = ToImage(bitmap);
    if (UpdateRequested()) {
        std::filesystem::create_directories(folder);
        if (!actual.save(QString::fromStdString(path), "PNG")) {
            return ::testing::AssertionFailure() << "cannot write " << path;
        }
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    QImage expected(QString::fromStdString(path), "PNG");
    if (expected.isNull()) {
        return ::testing::AssertionFailure() << "no golden image " << path
                                             << " (run the test with PLANDOR_UPDATE_GOLDEN=1 to make it)";
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    auto fail = [&](const std::string& why) {
        const std::string failures = std::string(buildpaths::BuildFolder()) + "/golden-failures";
        std::filesystem::create_directories(failures);
        actual.save(QString::fromStdString(failures + "/" + name), "PNG");
        return ::testing::AssertionFailure() << name << ": " << why;
    };
    if (expected.size() != actual.size()) {
        return fail("size differs from the golden image");
    }
    int64_t differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const QRgb* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(e[x])) > tolerance.channel ||
                std::abs(qGreen(a[x]) - qGreen(e[x])) > tolerance.channel ||
                std::abs(qBlue(a[x]) - qBlue(e[x])) > tolerance.channel) {
                ++differing;
            }
        }
    }
    const int64_t allowed = static_cast<int64_t>(tolerance.fraction * actual.width() * actual.height());
    if (differing > allowed) {
        return fail(std::to_string(differing) + " pixels differ, at most " + std::to_string(allowed) + " allowed");
    }
    return ::testing::AssertionSuccess();
}

} // namespace golden
