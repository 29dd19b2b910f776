// The GDI rules of the device context, pinned pixel by pixel on the Qt context.
#include "platform/qt/QtDc.h"

#include "platform/Bitmap.h"
#include "platform/qt/BitmapFile.h"
#include "support/TempFolder.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

#include <climits>
#include <fstream>

namespace {

using plat::Point;
using plat::Rect;

constexpr plat::Colour kWhite = 0xFFFFFF;
constexpr plat::Colour kBlack = 0x000000;
constexpr plat::Colour kRed = 0x0000FF;
constexpr plat::Colour kGreen = 0x00FF00;
constexpr plat::Colour kBlue = 0xFF0000;

// A white 64 x 64 surface with a black 1-pixel pen.
class QtDcTest : public ::testing::Test {
protected:
    QtDcTest()
    {
        surface.Create(64, 64, kWhite);
        dc = std::make_unique<plat::QtDc>(surface);
        dc->SelectPen(plat::Pen::Solid(1, kBlack));
    }

    plat::Colour At(int x, int y) const { return surface.GetPixel(x, y); }

    // Pixels of the colour inside the box (right and bottom excluded).
    int Count(plat::Colour colour, const Rect& box) const
    {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                n += At(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    // The box around every pixel that is not white; right and bottom exclusive.
    Rect Ink() const
    {
        Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                if (At(x, y) != kWhite) {
                    r = Rect{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
                }
            }
        }
        return r;
    }

    plat::Bitmap surface;
    std::unique_ptr<plat::QtDc> dc;
};

TEST_F(QtDcTest, LineLeavesOutItsEndPixel)
{
    dc->MoveTo(2, 2);
    dc->LineTo(10, 2);
    EXPECT_EQ(Count(kBlack, Rect{0, 0, 64, 64}), 8);
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(9, 2), kBlack);
    EXPECT_EQ(At(10, 2), kWhite);
    EXPECT_EQ(dc->GetCurrentPosition().x, 10);

    // Upwards and diagonal lines keep their start pixel and lose their end pixel too.
    dc->MoveTo(20, 30);
    dc->LineTo(20, 25);
    EXPECT_EQ(At(20, 30), kBlack);
    EXPECT_EQ(At(20, 26), kBlack);
    EXPECT_EQ(At(20, 25), kWhite);
    dc->MoveTo(30, 30);
    dc->LineTo(34, 34);
    EXPECT_EQ(Count(kBlack, Rect{30, 30, 35, 35}), 4);
    EXPECT_EQ(At(33, 33), kBlack);
    EXPECT_EQ(At(34, 34), kWhite);
}

TEST_F(QtDcTest, ZeroLengthLineDrawsNothing)
{
    dc->MoveTo(5, 5);
    dc->LineTo(5, 5);
    dc->SelectPen(plat::Pen::Solid(5, kBlack));
    dc->LineTo(5, 5);
    EXPECT_EQ(Count(kBlack, Rect{0, 0, 64, 64}), 0);
}

TEST_F(QtDcTest, LineOfAnyLengthIsClippedToTheSurface)
{
    dc->MoveTo(INT_MIN, 7);
    dc->LineTo(INT_MAX, 7);
    EXPECT_EQ(Count(kBlack, Rect{0, 7, 64, 8}), 64);
    dc->SelectPen(plat::Pen::Solid(3, kRed));
    dc->MoveTo(INT_MIN, 20);
    dc->LineTo(INT_MAX, 20);
    EXPECT_EQ(At(0, 20), kRed);
    EXPECT_EQ(At(63, 20), kRed);
}

// A steep round-pen line that crosses a side edge: the disc rows beyond the edge fill nothing (they
// once filled backwards from the row's start, out of the surface).
TEST_F(QtDcTest, RoundPenLineAcrossASideEdgeDrawsOnlyOnTheSurface)
{
    dc->SelectPen(plat::Pen::Solid(7, kRed));
    dc->MoveTo(-10, 0);
    dc->LineTo(10, 63);
    dc->MoveTo(73, 0);
    dc->LineTo(53, 63);
    EXPECT_EQ(At(0, 31), kRed);
    EXPECT_EQ(At(63, 31), kRed);
    EXPECT_EQ(At(31, 31), kWhite);
}

TEST_F(QtDcTest, RectangleAndFillLeaveOutRightAndBottomEdges)
{
    dc->SelectBrush(plat::Brush::Solid(kRed));
    dc->Rectangle(Rect{2, 2, 10, 8});
    EXPECT_EQ(Ink().left, 2);
    EXPECT_EQ(Ink().top, 2);
    EXPECT_EQ(Ink().right, 10);
    EXPECT_EQ(Ink().bottom, 8);
    EXPECT_EQ(Count(kBlack, Rect{2, 2, 10, 8}), 2 * 8 + 2 * 4);
    EXPECT_EQ(Count(kRed, Rect{3, 3, 9, 7}), 6 * 4);

    dc->FillRect(Rect{20, 20, 25, 23}, plat::Brush::Solid(kGreen));
    EXPECT_EQ(Count(kGreen, Rect{0, 0, 64, 64}), 15);
    EXPECT_EQ(At(24, 22), kGreen);
    EXPECT_EQ(At(25, 22), kWhite);
    EXPECT_EQ(At(24, 23), kWhite);
}

TEST_F(QtDcTest, FillBeyondEitherSideOfTheSurfaceFillsNothing)
{
    // An opaque text that starts past the right edge fills its background from there.
    dc->FillRect(Rect{70, 10, 90, 20}, plat::Brush::Solid(kGreen));
    dc->FillRect(Rect{-30, 10, -5, 20}, plat::Brush::Solid(kGreen));
    dc->FillRect(Rect{30, 10, 20, 20}, plat::Brush::Solid(kGreen));
    EXPECT_EQ(Count(kGreen, Rect{0, 0, 64, 64}), 0);
}

TEST_F(QtDcTest, EllipseFitsItsBoxWithoutRightAndBottomEdges)
{
    dc->SelectBrush(plat::Brush::Solid(kRed));
    dc->Ellipse(Rect{2, 4, 22, 16});
    const Rect ink = Ink();
    EXPECT_EQ(ink.left, 2);
    EXPECT_EQ(ink.top, 4);
    EXPECT_EQ(ink.right, 22);
    EXPECT_EQ(ink.bottom, 16);
    EXPECT_EQ(At(12, 10), kRed);
    EXPECT_EQ(At(2, 4), kWhite);
}

// A surface made again while its context lives: the filled shapes, which the painter draws, land
// in its new pixels as the lines, written straight into them, do; also at another size; and an
// empty surface takes nothing.
TEST_F(QtDcTest, FollowsTheSurfaceWhenItIsMadeAgain)
{
    plat::Bitmap holder;
    surface.Release();
    // The freed pixels most likely go to this bitmap, so the surface's new ones lie elsewhere.
    holder.Create(64, 64, kWhite);
    surface.Create(64, 64, kWhite);
    dc->SelectBrush(plat::Brush::Solid(kRed));
    dc->Ellipse(Rect{2, 4, 22, 16});
    EXPECT_EQ(At(12, 10), kRed);
    EXPECT_EQ(holder.GetPixel(12, 10), kWhite);

    surface.Create(40, 30, kWhite);
    EXPECT_EQ(dc->Width(), 40);
    dc->Ellipse(Rect{20, 10, 40, 30});
    dc->MoveTo(0, 0);
    dc->LineTo(10, 0);
    EXPECT_EQ(At(30, 20), kRed);
    EXPECT_EQ(At(5, 0), kBlack);

    surface.Release();
    dc->Ellipse(Rect{2, 4, 22, 16});
    dc->LineTo(20, 0);
    EXPECT_EQ(dc->GetPixel(12, 10), plat::kInvalidColour);
}

// Quadrants of a circle of radius 20 about (32, 32), leaving out the pixels near the axes.
struct Quadrants {
    int upperRight, upperLeft, lowerLeft, lowerRight;
};

class QtDcArcTest : public QtDcTest {
protected:
    Quadrants Drawn() const
    {
        return Quadrants{Count(kBlack, Rect{35, 0, 64, 29}), Count(kBlack, Rect{0, 0, 29, 29}),
                         Count(kBlack, Rect{0, 35, 29, 64}), Count(kBlack, Rect{35, 35, 64, 64})};
    }
    const Rect box{12, 12, 53, 53};
};

TEST_F(QtDcArcTest, ArcRunsCounterClockwiseFromStartRayToEndRay)
{
    // From three o'clock to twelve o'clock: the upper right quarter only.
    dc->Arc(box, Point{60, 32}, Point{32, 0});
    Quadrants q = Drawn();
    EXPECT_GT(q.upperRight, 10);
    EXPECT_EQ(q.upperLeft, 0);
    EXPECT_EQ(q.lowerLeft, 0);
    EXPECT_EQ(q.lowerRight, 0);

    // The other way round: the three other quarters.
    surface.Create(64, 64, kWhite);
    dc = std::make_unique<plat::QtDc>(surface);
    dc->Arc(box, Point{32, 0}, Point{60, 32});
    q = Drawn();
    EXPECT_EQ(q.upperRight, 0);
    EXPECT_GT(q.upperLeft, 10);
    EXPECT_GT(q.lowerLeft, 10);
    EXPECT_GT(q.lowerRight, 10);
}

TEST_F(QtDcArcTest, EqualRaysDrawTheWholeEllipse)
{
    dc->Arc(box, Point{12, 12}, Point{12, 12});
    const Quadrants q = Drawn();
    EXPECT_GT(q.upperRight, 10);
    EXPECT_NEAR(q.upperLeft, q.upperRight, 2);
    EXPECT_NEAR(q.lowerLeft, q.upperRight, 2);
    EXPECT_NEAR(q.lowerRight, q.upperRight, 2);
    // An arc leaves the inside untouched.
    EXPECT_EQ(At(32, 32), kWhite);
}

TEST_F(QtDcArcTest, ChordAndPieFillTheirInside)
{
    dc->SelectBrush(plat::Brush::Solid(kRed));
    dc->Pie(box, Point{60, 32}, Point{32, 0});
    EXPECT_EQ(At(40, 24), kRed);
    EXPECT_EQ(At(24, 40), kWhite);
    dc->Chord(box, Point{4, 32}, Point{32, 60});
    EXPECT_EQ(At(20, 44), kRed);
    EXPECT_EQ(At(28, 36), kWhite);
}

TEST_F(QtDcTest, DashedLineFillsItsGapsOnlyInOpaqueMode)
{
    dc->SelectPen(plat::Pen::Dashed(kBlack));
    dc->SetBackgroundColour(kGreen);
    dc->MoveTo(0, 3);
    dc->LineTo(60, 3);
    for (int x = 0; x < 60; ++x) {
        const bool dash = x % (plat::kDashOn + plat::kDashOff) < plat::kDashOn;
        EXPECT_EQ(At(x, 3), dash ? kBlack : kGreen) << x;
    }
    dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    dc->MoveTo(0, 9);
    dc->LineTo(60, 9);
    EXPECT_EQ(At(17, 9), kBlack);
    EXPECT_EQ(At(18, 9), kWhite);
    EXPECT_EQ(At(23, 9), kWhite);
    EXPECT_EQ(At(24, 9), kBlack);
}

TEST_F(QtDcTest, SquareCappedPenReachesPastItsEndsAndWidePenIsWide)
{
    dc->SelectPen(plat::Pen::SquareCapped(3, kBlack));
    dc->MoveTo(10, 10);
    dc->LineTo(20, 10);
    EXPECT_EQ(Ink().left, 9);
    EXPECT_EQ(Ink().right, 22);
    EXPECT_EQ(Ink().top, 9);
    EXPECT_EQ(Ink().bottom, 12);

    dc->SelectPen(plat::Pen::Solid(5, kRed));
    dc->MoveTo(10, 40);
    dc->LineTo(40, 40);
    EXPECT_EQ(Count(kRed, Rect{25, 30, 26, 50}), 5);
}

TEST_F(QtDcTest, OpaqueTextFillsItsCellWithTheBackground)
{
    dc->SelectFont(plat::Font::FromPoints("Arial", 160));
    dc->SetBackgroundColour(kBlue);
    dc->SetTextColour(kBlack);
    dc->TextOut(5, 5, "Ai");
    const plat::Size cell = dc->GetTextExtent("Ai");
    ASSERT_GT(cell.cx, 0);
    ASSERT_GT(cell.cy, 21);
    const Rect box{5, 5, 5 + cell.cx, 5 + cell.cy};
    const int area = cell.cx * cell.cy;
    EXPECT_GT(Count(kBlack, box), 0);
    EXPECT_EQ(Count(kBlack, box) + Count(kBlue, box), area);
    EXPECT_EQ(Ink().left, 5);
    EXPECT_EQ(Ink().top, 5);

    surface.Create(64, 64, kWhite);
    dc = std::make_unique<plat::QtDc>(surface);
    dc->SelectFont(plat::Font::FromPoints("Arial", 160));
    dc->SetBackgroundColour(kBlue);
    dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    dc->TextOut(5, 5, "Ai");
    EXPECT_EQ(Count(kBlue, Rect{0, 0, 64, 64}), 0);
    EXPECT_GT(Count(kBlack, box), 0);
}

TEST_F(QtDcTest, RotatedTextTurnsAboutItsReferencePoint)
{
    dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    dc->SelectFont(plat::Font::FromPoints("Arial", 120));
    dc->TextOut(5, 10, "MMM");
    const Rect flat = Ink();
    EXPECT_GE(flat.left, 5);
    EXPECT_GE(flat.top, 10);
    EXPECT_GT(flat.right - flat.left, flat.bottom - flat.top);

    // 90 degrees clockwise: the text runs down from (30, 10) with its cell to the left.
    surface.Create(64, 64, kWhite);
    dc = std::make_unique<plat::QtDc>(surface);
    dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    dc->SelectFont(plat::Font::FromPoints("Arial", 120, -900));
    dc->TextOut(30, 10, "MMM");
    const Rect turned = Ink();
    EXPECT_LE(turned.right, 31);
    EXPECT_GE(turned.top, 10);
    EXPECT_GT(turned.bottom - turned.top, turned.right - turned.left);
    EXPECT_NEAR(turned.bottom - turned.top, flat.right - flat.left, 2);
}

// The attitude sphere's two point fonts (79 and 116 tenths of a point) turned by a roll of 10
// degrees: 10 and 15 pixels high, and the text line rises to the right by the sine of its angle.
TEST_F(QtDcTest, SmallPointFontsTurnCounterClockwiseWithTheirEscapement)
{
    struct Case {
        int32_t tenths;
        int32_t pixels;
    };
    for (const Case c : {Case{79, 10}, Case{116, 15}}) {
        EXPECT_EQ(plat::Font::FromPoints("Arial", c.tenths, 100).height, -c.pixels);
        surface.Create(64, 64, kWhite);
        dc = std::make_unique<plat::QtDc>(surface);
        dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
        dc->SelectFont(plat::Font::FromPoints("Arial", c.tenths, 100));
        const int32_t width = dc->GetTextExtent("IIIIIIII").cx;
        dc->TextOut(4, 30, "IIIIIIII");
        // Mean row of the ink in the left and the right quarter of the line.
        const auto meanRow = [&](int x0, int x1) {
            double sum = 0.0;
            int n = 0;
            for (int y = 0; y < 64; ++y) {
                for (int x = x0; x < x1; ++x) {
                    if (At(x, y) != kWhite) {
                        sum += y;
                        ++n;
                    }
                }
            }
            return n > 0 ? sum / n : -1.0;
        };
        const double left = meanRow(4, 4 + width / 4);
        const double right = meanRow(4 + 3 * width / 4, 4 + width);
        ASSERT_GT(left, 0.0);
        ASSERT_GT(right, 0.0);
        const double rise = left - right;
        const double expected = 0.75 * width * 0.17364817766693033;
        EXPECT_NEAR(rise, expected, 2.0) << c.tenths;
        // The cell still starts at the reference point: nothing above its turned top edge.
        EXPECT_GE(Ink().top, 30 - static_cast<int>(width * 0.18) - 1);
    }
}

TEST_F(QtDcTest, PointFontsAndFacesResolve)
{
    const plat::Font arial = plat::Font::FromPoints("Arial", 210);
    EXPECT_EQ(arial.height, -28);
    dc->SelectFont(plat::Font::FromPoints("Courier New", 200));
    EXPECT_EQ(dc->GetTextExtent("iiii").cx, dc->GetTextExtent("MMMM").cx);
    dc->SelectFont(arial);
    EXPECT_LT(dc->GetTextExtent("iiii").cx, dc->GetTextExtent("MMMM").cx);
    // Widths add up: no kerning.
    int32_t widths[2];
    ASSERT_TRUE(dc->GetCharWidths('A', 'B', widths));
    EXPECT_EQ(dc->GetTextExtent("AB").cx, widths[0] + widths[1]);
    EXPECT_FALSE(dc->GetCharWidths(0, 256, widths));
}

TEST_F(QtDcTest, PixelsOutsideTheSurfaceAreInvalid)
{
    EXPECT_EQ(dc->SetPixel(3, 4, kRed), kWhite);
    EXPECT_EQ(dc->GetPixel(3, 4), kRed);
    EXPECT_EQ(dc->GetPixel(-1, 0), plat::kInvalidColour);
    EXPECT_EQ(dc->SetPixel(64, 0, kRed), plat::kInvalidColour);
}

// A source with a distinct colour in every pixel.
void Paint(plat::Bitmap& bitmap, int width, int height)
{
    bitmap.Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, plat::Rgb(10 * x, 10 * y, 200));
        }
    }
}

TEST_F(QtDcTest, BlitClipsItsSourceAndLeavesTheRestOfTheDestination)
{
    plat::Bitmap source;
    Paint(source, 8, 8);
    // Source rectangle from (-3, -2) to (5, 6): only (0, 0)-(5, 6) exists.
    EXPECT_TRUE(dc->BitBlt(10, 10, 8, 8, source, -3, -2));
    EXPECT_EQ(Ink().left, 13);
    EXPECT_EQ(Ink().top, 12);
    EXPECT_EQ(Ink().right, 18);
    EXPECT_EQ(Ink().bottom, 18);
    EXPECT_EQ(At(13, 12), source.GetPixel(0, 0));
    EXPECT_EQ(At(17, 17), source.GetPixel(4, 5));

    // Past the right and bottom edges, and past the surface.
    EXPECT_TRUE(dc->BitBlt(60, 40, 8, 8, source, 4, 6));
    EXPECT_EQ(At(60, 40), source.GetPixel(4, 6));
    EXPECT_EQ(At(63, 41), source.GetPixel(7, 7));
    EXPECT_EQ(At(60, 42), kWhite);
    EXPECT_TRUE(dc->BitBlt(0, 0, 8, 8, source, INT_MAX, INT_MIN));
    EXPECT_FALSE(dc->BitBlt(0, 0, -1, 8, source, 0, 0));

    // From another context's bitmap, and scaled.
    plat::QtDc sourceDc(source);
    EXPECT_TRUE(dc->BitBltFrom(40, 0, 2, 2, sourceDc, 1, 1));
    EXPECT_EQ(At(41, 1), source.GetPixel(2, 2));
    EXPECT_TRUE(dc->StretchBlt(Rect{0, 40, 16, 56}, source, Rect{0, 0, 8, 8}));
    EXPECT_EQ(At(3, 43), source.GetPixel(1, 1));
    EXPECT_EQ(At(15, 55), source.GetPixel(7, 7));
}

TEST(QtDcRasterOps, AndAndExclusiveOrCombineTheColourBits)
{
    plat::Bitmap surface;
    surface.Create(4, 1, plat::Rgb(0xF0, 0x0F, 0xAA));
    plat::QtDc dc(surface);
    plat::Bitmap source;
    source.Create(4, 1, plat::Rgb(0x3C, 0xFF, 0x0F));
    source.SetPixel(3, 0, 0x000000);
    EXPECT_TRUE(dc.BitBlt(0, 0, 2, 1, source, 0, 0, plat::RasterOp::SrcAnd));
    EXPECT_EQ(surface.GetPixel(0, 0), plat::Rgb(0x30, 0x0F, 0x0A));
    EXPECT_TRUE(dc.BitBlt(1, 0, 2, 1, source, 0, 0, plat::RasterOp::SrcInvert));
    EXPECT_EQ(surface.GetPixel(1, 0), plat::Rgb(0x30 ^ 0x3C, 0x0F ^ 0xFF, 0x0A ^ 0x0F));
    EXPECT_EQ(surface.GetPixel(2, 0), plat::Rgb(0xF0 ^ 0x3C, 0x0F ^ 0xFF, 0xAA ^ 0x0F));
    // Exclusive or with black leaves the pixel; every pixel stays opaque.
    EXPECT_TRUE(dc.BitBlt(3, 0, 1, 1, source, 3, 0, plat::RasterOp::SrcInvert));
    EXPECT_EQ(surface.GetPixel(3, 0), plat::Rgb(0xF0, 0x0F, 0xAA));
    EXPECT_EQ(surface.Pixels()[1] >> 24, 0xFFu);
    EXPECT_TRUE(dc.BitBlt(0, 0, 4, 1, source, 0, 0, plat::RasterOp::SrcCopy));
    EXPECT_EQ(surface.GetPixel(0, 0), plat::Rgb(0x3C, 0xFF, 0x0F));
}

class BitmapFileTest : public ::testing::Test {
protected:

    // The bits-per-pixel word of a .bmp file's header.
    static int BitCount(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        char header[30] = {};
        in.read(header, sizeof(header));
        return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
    }

    TempFolder folder;
    char error[256] = "";
};

TEST_F(BitmapFileTest, LoadsEightAndTwentyFourBitFilesAndBlitsThem)
{
    QImage indexed(4, 3, QImage::Format_Indexed8);
    // More than 16 colours, or the writer would choose 4 bits.
    QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(10, 20, 30)};
    while (palette.size() < 20) {
        palette.append(qRgb(palette.size(), 0, 0));
    }
    indexed.setColorTable(palette);
    indexed.fill(1);
    indexed.setPixel(2, 1, 0);
    indexed.setPixel(3, 2, 2);
    const std::string eight = folder.Path("Eight.bmp");
    ASSERT_TRUE(indexed.save(QString::fromStdString(eight), "BMP"));
    ASSERT_EQ(BitCount(eight), 8);

    QImage rgb(5, 2, QImage::Format_RGB888);
    rgb.fill(QColor(1, 2, 3));
    rgb.setPixelColor(4, 1, QColor(200, 100, 50));
    const std::string twentyFour = folder.Path("Colour.bmp");
    ASSERT_TRUE(rgb.save(QString::fromStdString(twentyFour), "BMP"));
    ASSERT_EQ(BitCount(twentyFour), 24);

    plat::Bitmap bitmap;
    // Data files name bitmaps with backslashes and in any case.
    const std::string spelt = folder.Root() + "\\EIGHT.BMP";
    ASSERT_TRUE(plat::LoadBitmapFile(spelt.c_str(), bitmap, error, sizeof(error))) << error;
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.GetPixel(0, 0), kBlue);
    EXPECT_EQ(bitmap.GetPixel(2, 1), kRed);
    EXPECT_EQ(bitmap.GetPixel(3, 2), plat::Rgb(10, 20, 30));

    plat::Bitmap surface;
    surface.Create(16, 16, kWhite);
    plat::QtDc dc(surface);
    EXPECT_TRUE(dc.BitBlt(1, 1, 4, 3, bitmap, 0, 0));
    EXPECT_EQ(surface.GetPixel(3, 2), kRed);

    ASSERT_TRUE(plat::LoadBitmapFile(twentyFour.c_str(), bitmap, error, sizeof(error))) << error;
    EXPECT_EQ(bitmap.GetPixel(4, 1), plat::Rgb(200, 100, 50));
    EXPECT_TRUE(dc.BitBlt(8, 8, 5, 2, bitmap, 0, 0));
    EXPECT_EQ(surface.GetPixel(12, 9), plat::Rgb(200, 100, 50));
    EXPECT_EQ(surface.GetPixel(8, 8), plat::Rgb(1, 2, 3));
}

TEST_F(BitmapFileTest, SavesWhatItLoads)
{
    plat::Bitmap made;
    Paint(made, 6, 5);
    const std::string path = folder.Path("Made.bmp");
    ASSERT_TRUE(plat::SaveBitmapFile(made, path.c_str(), error, sizeof(error))) << error;
    plat::Bitmap loaded;
    ASSERT_TRUE(plat::LoadBitmapFile(path.c_str(), loaded, error, sizeof(error))) << error;
    EXPECT_EQ(loaded.GetPixel(5, 4), made.GetPixel(5, 4));
}

TEST_F(BitmapFileTest, BadFilesGiveAnErrorAndAnEmptyBitmap)
{
    plat::Bitmap bitmap;
    bitmap.Create(2, 2);
    EXPECT_FALSE(plat::LoadBitmapFile(folder.Path("Missing.bmp").c_str(), bitmap, error, sizeof(error)));
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_NE(strstr(error, "Missing.bmp"), nullptr);
    const std::string junk = folder.Write("Junk.bmp", "BM not really a bitmap");
    EXPECT_FALSE(plat::LoadBitmapFile(junk.c_str(), bitmap, error, sizeof(error)));
    EXPECT_FALSE(plat::LoadBitmapFile(nullptr, bitmap, error, sizeof(error)));
    // A folder in place of the file is said as such.
    std::filesystem::create_directory(folder.Path("Folder.bmp"));
    EXPECT_FALSE(plat::LoadBitmapFile(folder.Path("Folder.bmp").c_str(), bitmap, error, sizeof(error)));
    EXPECT_EQ(std::string(error), "Unable to load bitmap " + folder.Path("Folder.bmp") + ": it is a folder, not a file");
    // A bitmap cut short, which the reader alone would fill up with rows of its own.
    plat::Bitmap made;
    Paint(made, 64, 64);
    const std::string whole = folder.Path("Whole.bmp");
    ASSERT_TRUE(plat::SaveBitmapFile(made, whole.c_str(), error, sizeof(error))) << error;
    const std::uintmax_t size = std::filesystem::file_size(whole);
    std::filesystem::resize_file(whole, size / 2);
    EXPECT_FALSE(plat::LoadBitmapFile(whole.c_str(), bitmap, error, sizeof(error)));
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_EQ(std::string(error), "Unable to load bitmap " + whole + ": the file is cut short (" +
                                      std::to_string(size / 2) + " of the " + std::to_string(size) +
                                      " bytes its header gives)");
    EXPECT_FALSE(bitmap.Create(0, 5));
    EXPECT_FALSE(bitmap.Create(plat::Bitmap::kMaxSide + 1, 1));
}

} // namespace
