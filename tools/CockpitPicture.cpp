#include "tools/CockpitPicture.h"

#include "panels/PanelLayout.h"
#include "shell/DisplayAreas.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <cstdio>

namespace {

// Flight-deck colours: the dark structure, the grey-blue panel faces with light edges, black
// display faces in a dark bezel.
const QColor kStructure(0x23, 0x28, 0x2c);
const QColor kZone(0x3d, 0x47, 0x4e);
const QColor kPanelFace(0x6e, 0x7c, 0x86);
const QColor kPanelEdge(0xd2, 0xd9, 0xdd);
const QColor kPanelName(0xff, 0xff, 0xff);
const QColor kEmptyEdge(0x8c, 0x96, 0x9c);
const QColor kBezel(0x16, 0x17, 0x18);
const QColor kDisplayFace(0x00, 0x00, 0x00);
const QColor kDisplayName(0x5c, 0x62, 0x66);
const QColor kDialMark(0xff, 0xff, 0xff);
const QColor kZoneName(0xa8, 0xb2, 0xb8);
const QColor kSkyTop(0x2f, 0x55, 0x7f);
const QColor kSkyHorizon(0x9c, 0xb6, 0xcc);

// The four parts of the flight deck behind the panels: x, y, width, height, name.
struct Zone {
    int x;
    int y;
    int width;
    int height;
    const char* name;
};
constexpr Zone kZones[] = {
    {600, 0, 1285, 1260, "OVERHEAD PANEL"},
    {0, 1588, kCockpitPictureWidth, 226, "GLARESHIELD"},
    {0, 1812, kCockpitPictureWidth, 785, "MAIN INSTRUMENT PANEL"},
    {750, 2575, 1110, 1345, "PEDESTAL"},
};

constexpr int kBezelWidth = 6;
// The standby instruments' areas (shell/DisplayAreas.h).
constexpr int32_t kStandbyAttitudeArea = 9;
constexpr int32_t kStandbyAirspeedArea = 10;
constexpr int32_t kStandbyAltimeterArea = 11;

// The windshield between the overhead panel and the glareshield: sky seen through the window
// frames, split by the centre post and the two side posts.
constexpr int kWindshieldTop = 1260;
constexpr int kWindshieldBottom = 1588;
constexpr int kWindowPosts[] = {0, 560, 1340, 2120, kCockpitPictureWidth - 40};
constexpr int kPostWidth = 40;

QFont Font(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Panel rectangles include both edges: width + 1 by height + 1 pixels.
QRect PanelRect(const PanelLayoutSpec& panel) { return QRect(panel.x, panel.y, panel.width + 1, panel.height + 1); }

void DrawWindshield(QPainter& painter)
{
    QLinearGradient sky(0, kWindshieldTop, 0, kWindshieldBottom);
    sky.setColorAt(0.0, kSkyTop);
    sky.setColorAt(1.0, kSkyHorizon);
    painter.fillRect(QRect(0, kWindshieldTop, kCockpitPictureWidth, kWindshieldBottom - kWindshieldTop), sky);
    for (int x : kWindowPosts) {
        painter.fillRect(QRect(x, kWindshieldTop, kPostWidth, kWindshieldBottom - kWindshieldTop), kStructure);
    }
}

void DrawZones(QPainter& painter)
{
    painter.setFont(Font(22, true));
    for (const Zone& zone : kZones) {
        painter.fillRect(QRect(zone.x, zone.y, zone.width, zone.height), kZone);
    }
    // Zone names go in the free structure beside the overhead panel and the pedestal.
    painter.setPen(kZoneName);
    painter.drawText(QRect(20, 20, 560, 40), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kZones[0].name));
    painter.drawText(QRect(20, 2620, 700, 40), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kZones[3].name));
}

void DrawPanel(QPainter& painter, const PanelLayoutSpec& panel)
{
    const QRect box = PanelRect(panel);
    if (panel.name[0] == '\0') {
        painter.setPen(QPen(kEmptyEdge, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        return;
    }
    painter.fillRect(box, kPanelFace);
    painter.setPen(QPen(kPanelEdge, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    painter.setPen(kPanelName);
    painter.setFont(Font(18, true));
    painter.drawText(box.adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(panel.name));
    painter.setFont(Font(13, false));
    painter.drawText(box.adjusted(8, 6, -8, -6), Qt::AlignRight | Qt::AlignTop, QString::number(panel.index));
}

// A point at the radius from the centre, clockwise from the top by the angle in degrees.
QPointF DialPoint(QPointF centre, double radius, double degrees)
{
    const double a = degrees * 3.14159265358979323846 / 180.0;
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

// A standby dial face: ticks and numbers beyond the needle's reach (its length and the 5-pixel
// pen that paints the old needle over), clockwise from the top.
void DrawDialFace(QPainter& painter, const QRect& face, int reach, int ticks, int longEvery, int numbers,
                  double turn)
{
    const QPointF centre(face.x() + face.width() / 2, face.y() + face.height() / 2);
    const double inner = reach + 1;
    painter.setPen(QPen(kDialMark, 1));
    for (int i = 0; i < ticks; ++i) {
        const double a = 360.0 * i / ticks;
        const double outer = inner + (i % longEvery == 0 ? 3 : 1);
        painter.drawLine(DialPoint(centre, inner, a), DialPoint(centre, outer, a));
    }
    painter.setFont(Font(6, false));
    for (int i = 0; i < numbers; ++i) {
        const QPointF at = DialPoint(centre, inner + 6, 360.0 * i / numbers);
        painter.drawText(QRectF(at.x() - 6, at.y() - 4, 12, 8), Qt::AlignCenter,
                         QString::number(static_cast<int>(turn * i / numbers)));
    }
}

void DrawDisplayFace(QPainter& painter, const DisplayAreaSpec& area)
{
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const QRect face(area.x, area.y, area.width, area.height);
    painter.fillRect(face.adjusted(-kBezelWidth, -kBezelWidth, kBezelWidth, kBezelWidth), kBezel);
    painter.fillRect(face, kDisplayFace);
    // The standby units draw only needles, counters and the ball, each draw painting the last
    // needle over in black: their faces carry the dials and no name (it would lie under a needle).
    switch (area.id) {
    case kStandbyAttitudeArea: {
        // The ball is 70 pixels wide at (37, 37) inside the area at the display scale.
        painter.setPen(QPen(kBezel, 6));
        painter.drawEllipse(QRect(face.x() + 37 - 4, face.y() + 37 - 4, 70 + 8, 70 + 8));
        return;
    }
    case kStandbyAirspeedArea:
        // 0 kt up, 115 right, 230 down, 460 up again; the needle reaches width x 100 / 360.
        DrawDialFace(painter, face, area.width * 100 / 360 + 5, 46, 10, 4, 460.0);
        return;
    case kStandbyAltimeterArea:
        // 0 to 9 hundred feet, 36 degrees each; the needle reaches width x 100 / 320.
        DrawDialFace(painter, face, area.width * 100 / 320 + 5, 50, 5, 10, 10.0);
        return;
    default:
        break;
    }
    painter.setPen(kDisplayName);
    painter.setFont(Font(area.width < 120 ? 12 : 20, true));
    painter.drawText(face, Qt::AlignCenter, QString::fromLatin1(area.name));
}

} // namespace

QImage DrawCockpitPicture()
{
    QImage image(kCockpitPictureWidth, kCockpitPictureHeight, QImage::Format_RGB32);
    image.fill(kStructure);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawWindshield(painter);
    DrawZones(painter);
    // Higher indexes first: where rectangles overlap, the panel drawn on top is the one the lower
    // index gives the mouse to.
    for (int i = kPanelCount - 1; i >= 0; --i) {
        DrawPanel(painter, kPanelLayout[i]);
    }
    for (const DisplayAreaSpec& area : kDisplayAreas) {
        DrawDisplayFace(painter, area);
    }
    return image;
}

bool WriteCockpitPicture(const QString& root, bool listOnly)
{
    if (listOnly) {
        printf("%s %d %d\n", kCockpitPictureName, kCockpitPictureWidth, kCockpitPictureHeight);
        return true;
    }
    const QString path = root + "/" + QString::fromLatin1(kCockpitPictureName);
    if (!QDir().mkpath(root) || !DrawCockpitPicture().save(path, "BMP")) {
        fprintf(stderr, "AssetGenerator: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
