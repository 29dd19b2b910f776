// AssetGenerator: writes the generated bitmap tree the program loads instead of original
// artwork. Each image set is one entry of kImageSets with its own writer; add a set there.
//
//   AssetGenerator --output <folder> [--set <name>]... [--list]
//   AssetGenerator --display-areas
#include "shell/DisplayAreas.h"
#include "tools/CockpitPicture.h"
#include "tools/ControlBitmapTable.h"
#include "tools/ControlFaces.h"
#include "tools/ResourceBitmaps.h"
#include "tools/TerrainPatternBitmaps.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {
struct Options {
    const char* output = nullptr;
    const char* sets[8] = {};
    int setCount = 0;
    bool list = false;
};

// Writes one image below the root; the path uses the program's backslashes.
bool WriteImage(const QString& root, const char* relative, const QImage& image)
{
    const QString path = root + "/" + QString::fromLatin1(relative).replace('\\', '/');
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "BMP")) {
        fprintf(stderr, "AssetGenerator: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The control bitmaps below the cockpit bitmap folder: buttons, lights, covers and guards,
// knobs, rotary knobs, switches, levers and the readout glyphs.
bool WriteControlBitmaps(const QString& root, bool listOnly)
{
    for (int32_t index = 0; index < GetBitmapSetCount(); ++index) {
        const BitmapSet& set = GetBitmapSet(index);
        BitmapFile files[kMostFilesPerSet];
        const int32_t count = ListBitmapFiles(set, files);
        for (int32_t file = 0; file < count; ++file) {
            if (listOnly) {
                printf("%s %d %d\n", files[file].path, files[file].width, files[file].height);
            } else if (!WriteImage(root, files[file].path, DrawControlFace(set, file, files[file].width, files[file].height))) {
                return false;
            }
        }
    }
    return true;
}

struct ImageSetWriter {
    const char* name;
    const char* description;
    bool (*write)(const QString& root, bool listOnly);
};

const ImageSetWriter kImageSets[] = {
    {"controls", "control bitmaps: Buttons, Lights, Guards, Blanks, Knobs, RotaryKnobs, Switches, Levers, "
                 "DigitalDisplay, thrust levers",
     WriteControlBitmaps},
    {"cockpit", "the cockpit picture Cockpit.bmp: the flight deck with every panel outlined and named and the "
                "glass display faces",
     WriteCockpitPicture},
    {"resources", "the bitmaps the program carries by resource id: the altitude digit strips 129 and 130",
     WriteResourceBitmaps},
    {"terrain", "the dot patterns of the ND's terrain picture, resource ids 140 to 149", WriteTerrainPatternBitmaps},
};

void PrintHelp()
{
    printf("Usage: AssetGenerator --output <folder> [--set <name>]... [--list]\n"
           "Writes the generated bitmaps below <folder> (the program's bitmap folder).\n"
           "  --output <folder>  root of the tree to write\n"
           "  --set <name>       write only this set (repeatable); default every set\n"
           "  --list             print each file with its width and height instead of writing\n"
           "  --display-areas    print each glass display area of the cockpit picture as\n"
           "                     x y width height name (picture pixels), nothing else\n"
           "  --help             this text\n"
           "Sets:\n");
    for (const ImageSetWriter& set : kImageSets) {
        printf("  %-10s %s\n", set.name, set.description);
    }
}

// The areas the display units will draw on, for tests that compare screenshots around them.
void PrintDisplayAreas()
{
    for (const DisplayAreaSpec& area : kDisplayAreas) {
        if (area.width > 0 && area.height > 0) {
            printf("%d %d %d %d %s\n", static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                   static_cast<int>(area.height), area.name);
        }
    }
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (strcmp(arg, "--output") == 0 && i + 1 < argc) {
            options.output = argv[++i];
        } else if (strcmp(arg, "--set") == 0 && i + 1 < argc && options.setCount < 8) {
            options.sets[options.setCount++] = argv[++i];
        } else if (strcmp(arg, "--list") == 0) {
            options.list = true;
        } else {
            fprintf(stderr, "AssetGenerator: unknown or incomplete option %s (see --help)\n", arg);
            return false;
        }
    }
    if (options.output == nullptr && !options.list) {
        fprintf(stderr, "AssetGenerator: --output <folder> is needed (see --help)\n");
        return false;
    }
    return true;
}

bool IsChosen(const Options& options, const char* name)
{
    if (options.setCount == 0) {
        return true;
    }
    for (int i = 0; i < options.setCount; ++i) {
        if (strcmp(options.sets[i], name) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            PrintHelp();
            return 0;
        }
        if (strcmp(argv[i], "--display-areas") == 0) {
            PrintDisplayAreas();
            return 0;
        }
    }
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    for (int i = 0; i < options.setCount; ++i) {
        bool known = false;
        for (const ImageSetWriter& set : kImageSets) {
            known = known || strcmp(set.name, options.sets[i]) == 0;
        }
        if (!known) {
            fprintf(stderr, "AssetGenerator: no image set named %s (see --help)\n", options.sets[i]);
            return 2;
        }
    }
    // Text needs a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QString root = options.output != nullptr ? QString::fromLocal8Bit(options.output) : QString();
    for (const ImageSetWriter& set : kImageSets) {
        if (IsChosen(options, set.name) && !set.write(root, options.list)) {
            return 1;
        }
    }
    return 0;
}
