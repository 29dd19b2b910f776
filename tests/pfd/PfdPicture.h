#pragma once
// The PFD as far as it is built, drawn offscreen at the PFD scale: a 370 x 370 Qt picture with the
// three tapes placed as the PFD unit places them and the altitude strips loaded. Each frame starts
// from black, as the unit clears its rectangle before drawing.
#include "PfdTapes.h"

#include "app/EcamColours.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"

#include <memory>

class PfdPicture {
public:
    static constexpr int32_t kSide = 370;

    PfdPicture()
    {
        BaseDisplay::ResetRotatedFonts();
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        display.SetDC(dc.get());
        tapes = std::make_unique<PfdTapes>(display, true);
    }
    ~PfdPicture() { BaseDisplay::ResetRotatedFonts(); }

    void Draw(const PfdDataBlock& block)
    {
        const plat::Rect all{0, 0, kSide, kSide};
        display.FillRectangle(&all, EcamBlack);
        tapes->Draw(block);
    }

    const plat::Bitmap& Picture() const { return picture; }

private:
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay display;
    std::unique_ptr<PfdTapes> tapes;
};
