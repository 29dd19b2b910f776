#pragma once
// The three PFD tapes placed on a surface as the PFD unit places them (speed at the left, altitude
// at the right, heading below), with their fail labels, and the surface's fonts at the PFD scale.
#include "app/BaseDisplay.h"
#include "app/BitmapResources.h"
#include "pfd/AltTape.h"
#include "pfd/HdgTape.h"
#include "pfd/SpdTape.h"
#include "support/BuildPaths.h"

struct PfdTapes {
    static constexpr double kScale = 370.0 / 800.0;

    // The generated strips of the build tree.
    static void UseBuildBitmaps() { BitmapResources::SetFolder((std::string(buildpaths::BuildFolder()) + "/assets/Bitmaps").c_str()); }

    static ItemPlacement Placement(BaseDisplay& surface, double width, double height, double x, double y,
                                   bool vertical)
    {
        ItemPlacement p;
        p.WidthPercent = width;
        p.HeightPercent = height;
        p.XPercent = x;
        p.YPercent = y;
        p.Scale = kScale;
        p.Surface = &surface;
        p.Option2 = vertical ? 1 : 0;
        return p;
    }

    explicit PfdTapes(BaseDisplay& surface, bool loadBitmaps = false)
    {
        surface.SetScale(kScale);
        speed.SetPlacement(Placement(surface, 11.25, 56.25, 0.0, 22.5, true));
        altitude.SetPlacement(Placement(surface, 9.0, 56.25, 80.0, 22.5, true));
        heading.SetPlacement(Placement(surface, 56.25, 7.5, 17.75, 85.0, false));
        speed.SetLabel("SPD");
        altitude.SetLabel("ALT");
        heading.SetLabel("HDG");
        if (loadBitmaps) {
            UseBuildBitmaps();
            altitude.LoadDigitBitmaps(BitmapResources::kAltitudeDigits);
            altitude.LoadTwoDigitBitmap(BitmapResources::kAltitudeTwoDigits);
        }
    }

    void Draw(const PfdDataBlock& block)
    {
        speed.Draw(&block);
        altitude.Draw(&block);
        heading.Draw(&block);
    }

    SpdTape speed;
    AltTape altitude;
    HdgTape heading;
};
