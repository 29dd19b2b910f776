#pragma once
// The one size table of the generated control bitmaps: every image set and loose bitmap the
// panels load, with the pixel size that fits the spacing of its panel's controls, and the files
// each set consists of. The asset generator draws from it; the tests check the written tree
// against it. Names are written as the panels write them: backslashes, exact case.
#include <cstdint>

enum class BitmapKind {
    Button,     // 8 two-lamp and 4 on/off images: set + "\TopIn.bmp" ...
    Light,      // set + "\On.bmp", "\Off.bmp"; variant not 0: a lever picture, as Lever, both alike
    Cover,      // set + "\Up.bmp" (open), "\Down.bmp" (closed)
    Guard,      // 8 guard pieces: set + "\top.bmp" ...; variant selects the piece geometry
    Knob,       // set + "\Knob000.bmp" .. "\Knob315.bmp", one per 45-degree position
    RotaryKnob, // "RotaryKnobs\" + name; variant 0 pulled, 1 pushed, 2 at rest
    Switch,     // "Switches\" + name; variant: a SwitchFace
    Lever,      // "Levers\" + name; variant: the handle's height in percent of the picture
    Glyph,      // "DigitalDisplay\" + name; label: the character shown
};

// Switch pictures: where the handle stands.
enum SwitchFace : int32_t {
    kFaceUp = 0,
    kFaceMiddle = 1,
    kFaceDown = 2,
    kFaceLeft = 10,
    kFaceCentre = 11,
    kFaceRight = 12,
    kFaceWheel = 20, // trim wheel: all positions one picture
};

// Guard piece geometries: the default one and the fire handles'.
constexpr int32_t kGuardStandard = 0;
constexpr int32_t kGuardFire = 1;

struct BitmapSet {
    BitmapKind kind;
    const char* name;  // image set ("Buttons\FaultOff") or file ("RoundSwUp.bmp")
    int32_t width;     // pixels of every image of the set (guards: of the frame)
    int32_t height;
    int32_t variant;
    const char* label; // the legend; nullptr: made from the name
};

struct BitmapFile {
    char path[160];   // relative to the bitmap folder, backslashes
    int32_t width;
    int32_t height;
};

constexpr int32_t kMostFilesPerSet = 12;

int32_t GetBitmapSetCount();
const BitmapSet& GetBitmapSet(int32_t index);
// The files of one set; returns their number.
int32_t ListBitmapFiles(const BitmapSet& set, BitmapFile (&files)[kMostFilesPerSet]);
// The promised size of a file, by its relative path (case as written); false when no set has it.
bool FindBitmapFile(const char* path, int32_t& width, int32_t& height);

// The file names below a set, per kind.
extern const char* const kButtonFiles[12];
extern const char* const kGuardFiles[8];
extern const char* const kKnobFiles[8];
