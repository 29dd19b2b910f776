// ControlSheet: draws every generated control bitmap set through the real controls, in each of
// its states, onto one offscreen picture and writes it as a PNG, so the faces can be checked by
// eye.
//
//   ControlSheet --bitmaps <folder> --output <sheet.png>
#include "panels/CButtonClass.h"
#include "panels/CPanelDisplay.h"
#include "panels/GuardedButton.h"
#include "panels/GuardedCover.h"
#include "panels/KnobClass.h"
#include "panels/Lever.h"
#include "panels/LightClass.h"
#include "panels/RotaryKnobClass.h"
#include "panels/SwitchClass.h"
#include "platform/Bitmap.h"
#include "platform/RecordingDc.h"
#include "platform/qt/QtDc.h"
#include "tools/ControlBitmapTable.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {
// Both passes of DrawSheet must use this width, or their rows would break at different places and
// the measured height would not fit.
constexpr int32_t kSheetWidth = 2400;
constexpr int32_t kGap = 6;

// Places the drawings left to right, starting a new row when one is full.
class Layout {
public:
    // The top-left corner for a drawing of the size.
    plat::Point Place(int32_t width, int32_t height)
    {
        // A drawing may end exactly at the sheet's edge: at x = 2300 a width of 100 stays in the
        // row and 101 starts a new one. The next row begins below the tallest drawing of the full
        // one.
        if (x + width > kSheetWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        const plat::Point at{x, y};
        x += width + kGap;
        rowHeight = rowHeight > height ? rowHeight : height;
        return at;
    }
    // The height needed for everything placed so far, with a gap below the last row.
    int32_t Bottom() const { return y + rowHeight + kGap; }

private:
    int32_t x = kGap;
    int32_t y = kGap;
    int32_t rowHeight = 0;
};

// A release, then a right press over the guard: it opens.
void OpenGuard(GuardedButton& guard, plat::Point at)
{
    // Both events carry zero coordinates, so the mouse position is given here, one pixel inside
    // the guard's corner, before either event is sent.
    CScreenPosition::SetViewOffset(0, 0, at.x + 1, at.y + 1);
    const CockpitMouseEvent release = {kMouseReleased, 0, 0};
    const CockpitMouseEvent right = {kMouseRightDown, 0, 0};
    guard.UpdateGuard(&release);
    guard.UpdateGuard(&right);
}

ControlDefinition Definition(const char* root, const BitmapSet& set, plat::Point at, bool onOff)
{
    // The values are matched to the members of ControlDefinition by position, so a change of order
    // there must be repeated here.
    return {0, root, set.name, at.x, at.y, 0, 0, 0, static_cast<uint8_t>(onOff ? 1 : 0), 1.0};
}

// Draws one set in each of its states; returns false when a control would not initialise.
bool DrawSet(plat::Dc& dc, Layout& layout, const char* root, const BitmapSet& set)
{
    // Each state gets a new control, so nothing carries over from the one drawn before. Place is
    // called before the control loads its images, and the order of these calls fixes the layout.
    const int32_t w = set.width;
    const int32_t h = set.height;
    switch (set.kind) {
    case BitmapKind::Button:
        // States count in the order of the button files: 0 to 3 in, 4 to 7 out, 8 and 9 on/off in,
        // 10 and 11 on/off out. State 9 is thus in with its lamp off.
        for (int32_t state = 0; state < 12; ++state) {
            const bool onOff = state >= 8;
            CButtonClass button;
            if (!button.Initialise(Definition(root, set, layout.Place(w, h), onOff))) {
                return false;
            }
            const int32_t lamp = state % 4;
            button.SetState(onOff ? state < 10 : state < 4);
            if (onOff) {
                button.SetOnOffLamp(state % 2 == 0, false);
            } else {
                // Lamp 2 lights both halves and lamp 3 neither, the same scheme DrawButton paints
                // by.
                button.Update(nullptr, lamp == 0 || lamp == 2, lamp == 1 || lamp == 2, false);
                // Set again after Update, so that Draw shows the wanted position whatever Update
                // leaves behind.
                button.SetState(state < 4);
            }
            button.Draw(dc);
        }
        return true;
    case BitmapKind::Light:
        for (int32_t lit = 1; lit >= 0; --lit) {
            LightClass light;
            if (!light.Initialise(Definition(root, set, layout.Place(w, h), false))) {
                return false;
            }
            light.SetLight(lit != 0, false);
            light.Draw(dc);
        }
        return true;
    case BitmapKind::Cover:
        for (int32_t open = 0; open < 2; ++open) {
            GuardedCover cover;
            if (!cover.Initialise(Definition(root, set, layout.Place(w, h), false))) {
                return false;
            }
            // The argument is true for the closed cover, which is drawn first.
            cover.SelectImage(open == 0);
            cover.Draw(dc);
        }
        return true;
    case BitmapKind::Guard: {
        // Closed; open on the first draw after a closed one (openbot); open later (opentop).
        const int32_t offsetY = set.variant == kGuardFire ? 25 : 2;
        for (int32_t draw = 0; draw < 3; ++draw) {
            // The cell is larger than the frame, and the guard starts a little inside it, since
            // the open pieces do not keep to the frame's outline.
            plat::Point at = layout.Place(w + 2, h + 8);
            at.x += 1;
            at.y += offsetY;
            GuardedButton guard;
            guard.InitialiseGuard(Definition(root, set, at, false));
            if (draw > 0) {
                // Which open picture appears depends on the draws before it, so these go to a
                // recording context and leave no trace on the sheet. Draw 1 needs a closed draw
                // and then the opening; draw 2 needs one further open draw to use up the first
                // open picture.
                plat::RecordingDc hidden;
                guard.Draw(hidden);
                OpenGuard(guard, at);
                if (draw == 2) {
                    guard.Draw(hidden);
                }
            }
            guard.Draw(dc);
        }
        return true;
    }
    case BitmapKind::Knob:
        for (int32_t position = 0; position < 8; ++position) {
            const plat::Point at = layout.Place(w, h);
            KnobDefinition definition = {};
            // Marks all positions as enabled, because the loop visits all eight.
            memset(definition.enabled, 1, sizeof(definition.enabled));
            definition.folder = root;
            definition.imageSet = set.name;
            definition.originX = at.x;
            definition.originY = at.y;
            definition.scale = 1.0;
            KnobClass knob;
            if (!knob.Initialise(definition)) {
                return false;
            }
            knob.SetPosition(position);
            knob.Draw(dc);
        }
        return true;
    case BitmapKind::RotaryKnob: {
        const plat::Point at = layout.Place(w, h);
        RotaryKnobClass knob;
        // A table entry is one picture, so it fills all three image places and the sheet shows it
        // whichever state the knob is in.
        if (!knob.Initialise({root, {set.name, set.name, set.name}, 0, 0, at.x, at.y, 1, 1, 0, 0, 1.0})) {
            return false;
        }
        knob.SetWheelImage(kRotaryAtRest);
        knob.Draw(dc);
        return true;
    }
    case BitmapKind::Switch: {
        const plat::Point at = layout.Place(w, h);
        SwitchImageRecord record = {root, kSwitchVertical3, {}, at.x, at.y, 0, 0, 1.0};
        // As with the rotary knob, the one picture goes into every image place. That is why the
        // vertical type also serves for left, right and wheel pictures, and no position has to be
        // set.
        for (auto& image : record.images) {
            snprintf(image, sizeof(image), "%s", set.name);
        }
        SwitchClass sw;
        if (!sw.InitialiseImages(record)) {
            return false;
        }
        sw.Draw(dc);
        return true;
    }
    case BitmapKind::Lever: {
        const plat::Point at = layout.Place(w, h);
        LeverDefinition definition = {};
        definition.folder = root;
        definition.originX = at.x;
        definition.originY = at.y;
        definition.scale = 1.0;
        // One enabled position is enough to show the picture; the others stay zeroed from the
        // initialisation above.
        definition.positions[0].enabled = 1;
        snprintf(definition.positions[0].image, sizeof(definition.positions[0].image), "%s", set.name);
        Lever lever;
        if (!lever.Initialise(definition)) {
            return false;
        }
        lever.Draw(dc);
        return true;
    }
    case BitmapKind::Glyph:
        return true; // drawn together through one readout
    }
    // Reached only by a value outside the listed kinds, as every case returns.
    return true;
}

// Every glyph of the readout table, through one readout.
bool DrawGlyphs(plat::Dc& dc, Layout& layout, const char* root)
{
    static const char kText[] = "0123456789StdDBO- o+.#%^&ULRWNEHTKCGIAP@";
    const int32_t count = static_cast<int32_t>(sizeof(kText) - 1);
    // The count leaves out the terminating zero. The 40 characters take 16 pixels each, 640 in
    // all, and a character added to the text widens the cell by itself.
    const plat::Point at = layout.Place(count * 16, 26);
    CPanelDisplay display;
    // SetDisplay runs only after a successful Initialise, and it draws into dc itself, so no
    // separate Draw follows.
    return display.Initialise({count, root, 0, 0, at.x, at.y, 1.0}) && display.SetDisplay(kText, dc);
}

bool DrawSheet(const char* root, const char* output)
{
    // A first pass finds the height, the second draws.
    Layout sizing;
    // The height is not known yet, so the scratch context is simply made very tall.
    plat::RecordingDc scratch(kSheetWidth, 100000);
    for (int32_t index = 0; index < GetBitmapSetCount(); ++index) {
        // The result is ignored here. A set that fails may place too few drawings and make the
        // height too small, but the second pass stops at a failing set before any picture is
        // written.
        DrawSet(scratch, sizing, root, GetBitmapSet(index));
    }
    DrawGlyphs(scratch, sizing, root);

    plat::Bitmap sheet;
    // The height counts the glyph row too, so both passes must place the same sets in the same
    // order with the glyphs last.
    if (!sheet.Create(kSheetWidth, sizing.Bottom(), 0x302C28)) {
        fprintf(stderr, "ControlSheet: cannot make a %d x %d picture\n", kSheetWidth, sizing.Bottom());
        return false;
    }
    Layout layout;
    {
        // The drawing context lives in a block of its own, so it is gone before the pixels are
        // read for saving.
        plat::QtDc dc(sheet);
        for (int32_t index = 0; index < GetBitmapSetCount(); ++index) {
            const BitmapSet& set = GetBitmapSet(index);
            if (!DrawSet(dc, layout, root, set)) {
                fprintf(stderr, "ControlSheet: %s did not load from %s\n", set.name, root);
                return false;
            }
        }
        if (!DrawGlyphs(dc, layout, root)) {
            fprintf(stderr, "ControlSheet: the readout glyphs did not load from %s\n", root);
            return false;
        }
    }
    // QImage uses the sheet's memory without copying it, so the sheet must outlive the image. Rows
    // are taken as four bytes per pixel with no padding between them.
    const QImage image(reinterpret_cast<const uchar*>(sheet.Pixels()), sheet.Width(), sheet.Height(),
                       sheet.Width() * 4, QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(output), "PNG")) {
        fprintf(stderr, "ControlSheet: cannot write %s\n", output);
        return false;
    }
    return true;
}
} // namespace

// Exits with 0 when the sheet is written or help is shown, 1 when drawing or saving fails, and 2
// for wrong usage.
int main(int argc, char** argv)
{
    const char* bitmaps = nullptr;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            printf("Usage: ControlSheet --bitmaps <folder> --output <sheet.png>\n"
                   "Draws every control bitmap set of the generated tree below <folder> through the\n"
                   "controls, in each state (buttons: 4 lamp states in and out, 4 on/off images; lights\n"
                   "lit and unlit; covers closed and open; guards closed, first open and open; knobs\n"
                   "at each position; switches, rotary knobs, levers; the readout glyphs), and writes\n"
                   "the picture as a PNG.\n");
            return 0;
        }
        // An option in last place has no value and falls through to the error below. The argument
        // after an option is taken as its value whatever it looks like, and a repeated option
        // replaces the earlier one.
        if (strcmp(argv[i], "--bitmaps") == 0 && i + 1 < argc) {
            bitmaps = argv[++i];
        } else if (strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else {
            fprintf(stderr, "ControlSheet: unknown or incomplete option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    if (bitmaps == nullptr || output == nullptr) {
        fprintf(stderr, "ControlSheet: --bitmaps and --output are needed (see --help)\n");
        return 2;
    }
    // Has to happen before the application object is made, because Qt picks its platform plugin
    // there. A platform already chosen in the environment is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    return DrawSheet(bitmaps, output) ? 0 : 1;
}
