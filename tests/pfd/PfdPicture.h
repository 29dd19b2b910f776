#pragma once
// The PFD unit drawn offscreen at the PFD scale: a 370 x 370 Qt picture, the unit initialised on
// it with the record and the altitude strips of this build loaded.
#include "PfdTapes.h"

#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "pfd/Pfd.h"
#include "platform/Bitmap.h"
#include "platform/qt/MemoryDc.h"

#include <memory>

class PfdPicture {
public:
    static constexpr int32_t kSide = 370;

    explicit PfdPicture(GenericSimSharedMemory* record)
    {
        BaseDisplay::ResetRotatedFonts();
        picture.Create(kSide, kSide, EcamBlack);
        dc = plat::CreateMemoryDc(picture);
        display.SetDC(dc.get());
        display.SetScale(PfdTapes::kScale);
        SideDisplayContext context;
        context.Scale = PfdTapes::kScale;
        context.Right = kSide;
        context.Bottom = kSide;
        context.Surface = &display;
        context.SharedRecord = record;
        pfd.Initialise(&context);
        PfdTapes::UseBuildBitmaps();
        pfd.LoadAltitudeDigitBitmaps(BitmapResources::kAltitudeDigits, BitmapResources::kAltitudeTwoDigits);
    }
    ~PfdPicture()
    {
        BaseDisplay::ResetRotatedFonts();
        BaseDisplayHead::ResetSharedRecord();
    }
    PfdPicture(const PfdPicture&) = delete;
    PfdPicture& operator=(const PfdPicture&) = delete;

    void Draw(const GenericSimSharedMemory& record, int side)
    {
        pfd.Draw(&record.cockpit.PfdData[side], side == 1 ? &record.cockpit.PfdExtra1 : &record.cockpit.PfdExtra0);
    }

    const plat::Bitmap& Picture() const { return picture; }

private:
    plat::Bitmap picture;
    std::unique_ptr<plat::Dc> dc;
    BaseDisplay display;
    Pfd pfd;
};
