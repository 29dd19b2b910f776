/*
 * Paints one picture of a bitmap set into a new RGB32 image. DrawControlFace fills the image, puts
 * a painter on it and passes both set and box to the helper for the set's kind. Kinds with several
 * files tell their states apart by the file number, the others by the set's variant or label.
 * Words on the faces come from the label or from the set's name, which NameWords splits and
 * MakeLegends sorts into lines and colours. Calls share nothing but the constant colours, while
 * within a call the pen, brush and font a helper leaves stay on the painter. Text needs a
 * QGuiApplication to exist first.
 */
#include "tools/ControlFaces.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

namespace {
const QColor kPanel(60, 65, 72);
const QColor kPanelDark(28, 30, 34);
const QColor kEdgeLight(150, 156, 164);
const QColor kLegendBack(14, 16, 18);
const QColor kUnlit(88, 94, 102);
const QColor kAmber(251, 141, 45);
// Doubles as the default bottom colour in Legends, and DrawLight compares against it to find
// lights without a colour of their own.
const QColor kWhite(255, 255, 255);
const QColor kBlue(130, 230, 255);
const QColor kGreen(0, 230, 0);
const QColor kRed(255, 40, 40);

// Words of a set's own name ("Buttons\FaultOnBlue" -> Fault On Blue), without the panel prefix
// the keys of one panel share.
QStringList NameWords(const char* name)
{
    // Takes the part after the last backslash, or the whole name when it has none, so
    // "RoundSwUp.bmp" becomes RoundSwUp and then Round, Sw, Up.
    QString last = QString::fromLatin1(name).section('\\', -1);
    last.remove(".bmp");
    for (const char* prefix : {"Adirs", "Mcdu", "Atc", "Ecam", "Rmp", "Acp", "Fcu", "A320"}) {
        // A name that consists of the prefix alone is kept whole, so stripping never leaves an
        // empty legend. At most one prefix goes, because the loop stops at the first match.
        if (last.startsWith(prefix) && last.size() > static_cast<qsizetype>(strlen(prefix))) {
            last = last.mid(static_cast<qsizetype>(strlen(prefix)));
            break;
        }
    }
    QStringList words;
    QString word;
    for (const QChar c : last) {
        // A word starts at each capital and at each change between letters and digits.
        // "Eng12Fault" gives Eng, 12, Fault, while a run of capitals falls apart into single
        // letters.
        const bool starts = !word.isEmpty() && (c.isUpper() || (c.isDigit() != word.back().isDigit()));
        if (starts) {
            words << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty()) {
        words << word;
    }
    return words;
}

// Takes at most one colour word off the end of the list. {Fault, On, Blue} becomes {Fault, On}
// with colour set to blue. On false both arguments are untouched, so the caller's default colour
// stands.
bool TakeColour(QStringList& words, QColor& colour)
{
    static const struct {
        const char* word;
        QColor colour;
    } kColourWords[] = {{"Blue", kBlue}, {"Green", kGreen}, {"Red", kRed}, {"R", kRed}, {"Amber", kAmber}, {"W", kWhite}};
    // A colour word follows a name: a set named by one word alone (the MCDU's R and W keys) keeps it.
    for (const auto& entry : kColourWords) {
        // Whole words are compared with exact case, so the entries R and W match a lone capital at
        // the end of a name and not a word that merely ends in that letter.
        if (words.size() > 1 && words.back() == entry.word) {
            colour = entry.colour;
            words.removeLast();
            return true;
        }
    }
    return false;
}

QString Legend(const QString& word)
{
    // Upper case is applied here, before MakeLegends compares the top word with FAULT and FIRE.
    return word == "Dots" ? QString("- - -") : word.toUpper();
}

// The same wording in two layouts: top and bottom for faces with two lines, whole for faces with
// one. An empty bottom tells DrawButton that the set has a single legend.
struct Legends {
    QString top;
    QString bottom;
    QString whole;
    QColor topColour = kAmber;
    QColor bottomColour = kWhite;
};

Legends MakeLegends(const BitmapSet& set)
{
    Legends legends;
    // A label from the table wins over the name and is used as written: no upper case, no colour
    // word taken off, an empty bottom line and the default colours, amber for top and white for
    // bottom.
    if (set.label != nullptr) {
        legends.top = legends.whole = set.label;
        return legends;
    }
    QStringList words = NameWords(set.name);
    TakeColour(words, legends.bottomColour);
    // Reached only when the name has no characters left after its folder and ".bmp" are gone,
    // since TakeColour never removes the last word. It keeps words.first() below valid.
    if (words.isEmpty()) {
        words << "?";
    }
    // "Buttons\FaultOnBlue" arrives here as {Fault, On}, giving top FAULT, bottom ON, whole "FAULT
    // ON" and a blue bottom colour.
    legends.top = Legend(words.first());
    QStringList rest;
    for (qsizetype i = 1; i < words.size(); ++i) {
        rest << Legend(words[i]);
    }
    legends.bottom = rest.join(' ');
    legends.whole = (QStringList{legends.top} + rest).join(' ');
    // Amber is kept for the two warning words. The colour word of the name affects bottomColour
    // alone, never the top line.
    if (legends.top != "FAULT" && legends.top != "FIRE") {
        legends.topColour = kWhite;
    }
    return legends;
}

// Centred text, shrunk until it fits the box.
void FitText(QPainter& painter, const QRect& box, const QString& text, const QColor& colour, bool bold = true,
             const char* family = "Liberation Sans")
{
    if (text.isEmpty() || box.width() < 2 || box.height() < 2) {
        return;
    }
    QFont font(family);
    font.setBold(bold);
    // Starts at the box height, at most 14 pixels, and goes down until the width fits: a box 9
    // pixels high starts at 9, one 20 high at 14. Only the width needs measuring, as the start
    // size already respects the height. If even 5 pixels is too wide, the text is drawn at 5.
    for (int size = std::min(box.height(), 14); size >= 5; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= box.width()) {
            break;
        }
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Looks raised with light top and left edges, and pressed in when the two edge colours change
// places. The bottom and right lines are drawn last and so own the two corners they share with the
// others.
void Bevel(QPainter& painter, const QRect& box, bool sunken)
{
    painter.fillRect(box, kPanel);
    painter.setPen(sunken ? kPanelDark : kEdgeLight);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(sunken ? kEdgeLight : kPanelDark);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

// Two-lamp images: lamp state 0 top, 1 bottom, 2 both, 3 none, in (files 0-3) or out (4-7);
// on/off images (files 8-11): on in, off in, on out, off out.
void DrawButton(QPainter& painter, const BitmapSet& set, int32_t file, const QRect& box)
{
    const Legends legends = MakeLegends(set);
    // Files 0 to 7 are the two-lamp pictures and 8 to 11 the on/off ones. File 9, for example, is
    // on/off, in and unlit; file 6 is out with both lamps lit.
    const bool onOff = file >= 8;
    const bool in = onOff ? file <= 9 : file <= 3;
    Bevel(painter, box, in);
    // Small buttons get a thinner rim, so that a legend still has room: 12 pixels across leaves a
    // face of 10 instead of 6.
    const int inset = box.width() > 12 && box.height() > 12 ? 3 : 1;
    QRect face = box.adjusted(inset, inset, -inset, -inset);
    if (in) {
        // The one-pixel shift down and right, with the reversed bevel, makes the button look
        // pressed. The legends move along because their boxes are cut from face afterwards.
        face.translate(1, 1);
    }
    painter.fillRect(face, kLegendBack);
    if (in) {
        // A pushed-in button shows a white bar along the bottom of its face.
        painter.fillRect(QRect(face.left(), face.bottom() - 1, face.width(), 2), kWhite);
    }
    if (onOff) {
        const bool lit = file % 2 == 0;
        // The box ends two rows above the bottom of the face, which are the rows of the white bar.
        // Buttons that are out leave them free too, so the legend sits at the same place within
        // the face.
        FitText(painter, face.adjusted(1, 1, -1, -2), legends.whole, lit ? legends.bottomColour : kUnlit);
        return;
    }
    const int lamp = file % 4;
    const bool topLit = lamp == 0 || lamp == 2;
    const bool bottomLit = lamp == 1 || lamp == 2;
    // With a single legend either lamp lights it, so pictures 0, 1 and 2 look alike and only 3 is
    // dark; the same holds for 4 to 7.
    if (legends.bottom.isEmpty()) {
        FitText(painter, face.adjusted(1, 1, -1, -2), legends.top, topLit || bottomLit ? legends.topColour : kUnlit);
        return;
    }
    const QRect top(face.left(), face.top(), face.width(), face.height() / 2);
    // The lower part takes the odd row and then gives up two rows for the bar: a face 15 high has
    // 7 rows on top and 6 below, starting at row 7.
    const QRect bottom(face.left(), face.top() + face.height() / 2, face.width(), face.height() - face.height() / 2 - 2);
    FitText(painter, top.adjusted(1, 1, -1, 0), legends.top, topLit ? legends.topColour : kUnlit);
    FitText(painter, bottom.adjusted(1, 0, -1, 0), legends.bottom, bottomLit ? legends.bottomColour : kUnlit);
}

void DrawLight(QPainter& painter, const BitmapSet& set, bool lit, const QRect& box)
{
    Legends legends = MakeLegends(set);
    painter.fillRect(box, kLegendBack);
    painter.setPen(kPanel);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so the box is reduced by one to keep the right and bottom lines inside the picture.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    // White here means that the name gave no other colour, and such lights shine amber. A name
    // ending in W has the same colour and turns amber as well.
    const QColor colour = legends.bottomColour == kWhite ? kAmber : legends.bottomColour;
    FitText(painter, box.adjusted(1, 1, -1, -1), legends.whole, lit ? colour : kUnlit);
}

QColor GuardColour(const BitmapSet& set)
{
    // Searches the whole name, folder included, with exact case.
    return QString(set.name).contains("Red") || QString(set.name).contains("Fire") ? kRed.darker(130)
                                                                                   : QColor(20, 20, 20);
}

void Hatch(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.fillRect(box, colour);
    painter.setPen(QPen(colour.lighter(160), 1));
    // Starts one box height left of the box so the slanted lines also fill its lower right and
    // upper left corners. A 40 by 20 box gets lines from d = -20 to 34, the first ending at its
    // top left corner. Lines run past the left and right sides and nothing clips them, so callers
    // pass boxes as wide as the picture.
    for (int d = -box.height(); d < box.width(); d += 6) {
        painter.drawLine(box.left() + d, box.bottom(), box.left() + d + box.height(), box.top());
    }
}

void DrawCover(QPainter& painter, const BitmapSet& set, bool open, const QRect& box)
{
    const QColor colour = GuardColour(set);
    if (open) {
        painter.fillRect(box, kPanelDark);
        // The raised cover is a hatched strip at the top, a fifth of the height but at least 3
        // pixels; at 40 pixels high that is 8.
        Hatch(painter, QRect(box.left(), box.top(), box.width(), std::max(3, box.height() / 5)), colour);
        FitText(painter, box.adjusted(1, box.height() / 5, -1, -1), "OPEN", kWhite);
        return;
    }
    Hatch(painter, box, colour);
    painter.setPen(kEdgeLight);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    FitText(painter, box.adjusted(2, 2, -2, -2), MakeLegends(set).whole, kWhite);
}

void DrawGuardPiece(QPainter& painter, const BitmapSet& set, int32_t piece, const QRect& box)
{
    const QColor colour = GuardColour(set);
    // The last two of the eight pieces show the open guard and fill their box; the first six are
    // plain bars around the button.
    if (piece >= 6) {
        Hatch(painter, box, colour);
        FitText(painter, box, "OPEN", kWhite);
        return;
    }
    painter.fillRect(box, colour);
    painter.setPen(colour.lighter(170));
    // The highlight follows the longer side, top for lying bars and left for standing ones; a
    // square piece counts as lying. The box has the piece's own size, not the frame size held in
    // the set.
    if (box.width() >= box.height()) {
        painter.drawLine(box.left(), box.top(), box.right(), box.top());
    } else {
        painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
    }
}

// Position n points n x 45 degrees clockwise from straight up.
void DrawKnob(QPainter& painter, int32_t position, const QRect& box)
{
    painter.fillRect(box, kPanel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre = QRectF(box).center();
    const double radius = std::min(box.width(), box.height()) / 2.0 - 2.0;
    painter.setPen(QPen(kEdgeLight, 1));
    painter.setBrush(kPanelDark);
    painter.drawEllipse(centre, radius, radius);
    const double angle = position * 45.0 * M_PI / 180.0;
    // Screen y grows downwards, so the cosine is subtracted. Position 0 puts the tip above the
    // centre; position 2 is 90 degrees and puts it directly to the right.
    const QPointF tip(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
    painter.setPen(QPen(kWhite, std::max(2.0, radius / 6.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, tip);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawRotaryKnob(QPainter& painter, const BitmapSet& set, const QRect& box)
{
    painter.fillRect(box, kPanel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre = QRectF(box).center();
    const double radius = std::min(box.width(), box.height()) / 2.0 - 1.0;
    // The variant shows in the ring and the fill: pulled has a thick white ring, pushed a darker
    // disc, and any other value is drawn at rest.
    const bool pulled = set.variant == 0;
    const bool pushed = set.variant == 1;
    painter.setPen(QPen(pulled ? kWhite : kEdgeLight, pulled ? 3 : 1));
    painter.setBrush(pushed ? kLegendBack : kPanelDark);
    painter.drawEllipse(centre, radius - 1, radius - 1);
    painter.setPen(QPen(kEdgeLight, 1));
    // 24 marks at 15-degree steps close the circle, each 3 pixels long just inside the rim.
    for (int tick = 0; tick < 24; ++tick) {
        const double a = tick * 15.0 * M_PI / 180.0;
        painter.drawLine(QPointF(centre.x() + (radius - 4) * std::sin(a), centre.y() - (radius - 4) * std::cos(a)),
                         QPointF(centre.x() + (radius - 1) * std::sin(a), centre.y() - (radius - 1) * std::cos(a)));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    QStringList words = NameWords(set.name);
    const QString label = words.isEmpty() ? QString() : words.first().toUpper();
    // The text area is 1.4 radii wide and one radius high, with the name in the upper half and the
    // state below. At rest the state is empty and FitText draws nothing.
    const QRect inner = QRectF(centre.x() - radius * 0.7, centre.y() - radius * 0.5, radius * 1.4, radius).toRect();
    FitText(painter, QRect(inner.left(), inner.top(), inner.width(), inner.height() / 2), label, kWhite);
    const QString state = pulled ? "PULL" : (pushed ? "PUSH" : "");
    FitText(painter, QRect(inner.left(), inner.center().y(), inner.width(), inner.height() / 2), state, kAmber);
}

void DrawSwitch(QPainter& painter, const BitmapSet& set, const QRect& box)
{
    painter.fillRect(box, kPanel);
    // Must come before the horizontal test below, which would otherwise accept the wheel's value
    // 20 as well.
    if (set.variant == kFaceWheel) {
        painter.fillRect(box.adjusted(2, 2, -2, -2), kPanelDark);
        painter.setPen(kEdgeLight);
        for (int y = box.top() + 4; y < box.bottom() - 2; y += 5) {
            painter.drawLine(box.left() + 4, y, box.right() - 4, y);
        }
        FitText(painter, box.adjusted(0, box.height() / 3, 0, -box.height() / 3), "TRIM", kWhite);
        return;
    }
    const bool horizontal = set.variant >= kFaceLeft;
    // Both directions are brought to place 0, 1 or 2, counted from the top or the left:
    // kFaceRight, 12, becomes 2.
    const int place = horizontal ? set.variant - kFaceLeft : set.variant; // 0, 1, 2
    const int length = horizontal ? box.width() : box.height();
    const int across = horizontal ? box.height() : box.width();
    const int slotThickness = std::max(2, across / 5);
    // The handle leaves a margin on both sides of the picture and stays shorter than a third of
    // the travel, but never goes below 6 pixels. 60 long by 30 across gives min(26, 18) = 18.
    const int knob = std::max(6, std::min(across - 4, length / 3 - 2));
    // The middle of the chosen third: a length of 60 gives 10, 30 and 50.
    const int centreAlong = length / 6 + place * (length / 3);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLegendBack);
    QRectF slot, handle;
    if (horizontal) {
        // Slot and handle are measured from 0, not from the box corner, which relies on
        // DrawControlFace passing a box at the origin. DrawLever does the same.
        slot = QRectF(2, (across - slotThickness) / 2.0, length - 4, slotThickness);
        handle = QRectF(centreAlong - knob / 2.0, (across - knob) / 2.0, knob, knob);
    } else {
        slot = QRectF((across - slotThickness) / 2.0, 2, slotThickness, length - 4);
        handle = QRectF((across - knob) / 2.0, centreAlong - knob / 2.0, knob, knob);
    }
    painter.drawRect(slot);
    painter.setBrush(kWhite);
    painter.setPen(QPen(kPanelDark, 1));
    painter.drawEllipse(handle);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawLever(QPainter& painter, const BitmapSet& set, const QRect& box)
{
    painter.fillRect(box, kPanel);
    const int slotWidth = std::max(4, box.width() / 8);
    painter.fillRect(QRect(box.width() / 4 - slotWidth / 2, 4, slotWidth, box.height() - 8), kLegendBack);
    // The variant is a percentage from the top: 25 in a picture 200 high gives 50, and the handle
    // covers rows 43 to 56.
    const int centre = box.height() * set.variant / 100;
    const QRect handle(4, centre - 7, box.width() / 2 - 4, 14);
    painter.fillRect(handle, kWhite);
    painter.setPen(kPanelDark);
    painter.drawRect(handle.adjusted(0, 0, -1, -1));
    const QStringList words = NameWords(set.name);
    // The words are joined without spaces, and a colour word stays part of the text because
    // TakeColour is not used here.
    FitText(painter, QRect(box.width() / 2 + 2, centre - 8, box.width() / 2 - 4, 16), words.join("").toUpper(), kWhite);
}

void DrawGlyph(QPainter& painter, const BitmapSet& set, const QRect& box)
{
    painter.fillRect(box, Qt::black);
    // Without a label the text is empty and the glyph is a plain black cell.
    const QString text = set.label != nullptr ? QString(set.label) : QString();
    // Needs exactly two characters, so a lone Q is still drawn as a letter.
    if (text.size() == 2 && text[0] == 'Q') {
        // Quadrant marks: Q1 top left, Q2 top right, Q3 bottom right, Q4 bottom left.
        const int q = text[1].digitValue();
        const int half = box.width() / 2;
        const int halfY = box.height() / 2;
        // In a 16 by 26 cell, Q3 fills 6 by 11 pixels starting at column 8, row 13.
        const int left = (q == 2 || q == 3) ? half : 2;
        const int top = (q == 3 || q == 4) ? halfY : 2;
        painter.fillRect(QRect(left, top, half - 2, halfY - 2), kAmber);
        return;
    }
    // The small o is a ring near the top of the cell, 8 by 8 pixels at 16 by 26, rather than a
    // letter.
    if (text == "o") {
        painter.setPen(QPen(kAmber, 2));
        painter.drawEllipse(QRect(box.width() / 4, 3, box.width() / 2, box.height() / 3));
        return;
    }
    FitText(painter, box.adjusted(0, 1, 0, -1), text, kAmber, true, "Liberation Mono");
}
} // namespace

// Width and height are those of the single file, which for guard pieces differ from the set's
// frame size. The file number matters for buttons, lights, covers, guards and knobs; the other
// kinds ignore it.
QImage DrawControlFace(const BitmapSet& set, int32_t file, int32_t width, int32_t height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is painted.
    image.fill(kPanel);
    QPainter painter(&image);
    const QRect box(0, 0, width, height);
    switch (set.kind) {
    case BitmapKind::Button:
        DrawButton(painter, set, file, box);
        break;
    case BitmapKind::Light:
        if (set.variant != 0) {
            DrawLever(painter, set, box);
        } else {
            DrawLight(painter, set, file == 0, box);
        }
        break;
    case BitmapKind::Cover:
        DrawCover(painter, set, file == 0, box);
        break;
    case BitmapKind::Guard:
        DrawGuardPiece(painter, set, file, box);
        break;
    case BitmapKind::Knob:
        DrawKnob(painter, file, box);
        break;
    case BitmapKind::RotaryKnob:
        DrawRotaryKnob(painter, set, box);
        break;
    case BitmapKind::Switch:
        DrawSwitch(painter, set, box);
        break;
    case BitmapKind::Lever:
        DrawLever(painter, set, box);
        break;
    case BitmapKind::Glyph:
        DrawGlyph(painter, set, box);
        break;
    }
    // Painting ends before the return, so that no image is handed over while a painter is still
    // active on it.
    painter.end();
    return image;
}
