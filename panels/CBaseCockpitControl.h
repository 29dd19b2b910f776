#pragma once
// The base of every cockpit control (push buttons, lights, covers, guards, knobs, rotary knobs,
// switches, levers, readout cells): its place in the cockpit picture, up to eight images read
// from bitmap files, the image to show, the check that the images the control's kind needs are
// there, the drawing of the current image, and the pointer relative to the control.
#include "base/text/QX_ErrorReport.h"
#include "panels/CScreenPosition.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/ControlSetup.h"
#include "panels/ImageSlot.h"
#include "panels/PanelGeometry.h"

#include <cstdint>

namespace plat {
class Dc;
}

constexpr int32_t kIdentSize = 250;

// Guard states of the guard and cover kinds.
constexpr int32_t kGuardClosed = 1;
constexpr int32_t kGuardOpen = 2;
constexpr int32_t kGuardNotShown = 3;

class ControlPointerWatch;

class CBaseCockpitControl : public QX_ErrorReport {
public:
    CBaseCockpitControl();
    CBaseCockpitControl(const char* sourceIdent, const char* headerIdent);
    virtual ~CBaseCockpitControl();
    CBaseCockpitControl(const CBaseCockpitControl&) = delete;
    CBaseCockpitControl& operator=(const CBaseCockpitControl&) = delete;

    // Loads the setup's images and runs the kind's check. False with the error text set.
    bool Initialise(const ControlSetup& setup);

    virtual void Draw(plat::Dc& dc);
    // Registers the object's two identification strings on every call, and the base's header
    // strings on the first call in the process.
    virtual void RegisterRevision();
    virtual void DrawSwitch(plat::Dc& dc);
    virtual void DrawKnob(plat::Dc& dc);
    virtual void DrawButton(plat::Dc& dc);
    void DrawLight(plat::Dc& dc);
    void DrawLever(plat::Dc& dc);
    void DrawGuard(plat::Dc& dc);
    void DrawCover(plat::Dc& dc);

    // False for an image that does not load: the error names the file opened and why; the first
    // such file of the control is kept with its reason.
    bool LoadImageSlot(ImageSlot& slot, const char* path);

    bool IsSwitchValid(int32_t positions);
    bool IsButtonValid();
    bool IsKnobValid();
    bool IsRotaryKnobValid();
    bool IsLightValid();
    bool IsLeverValid();
    bool IsCoverValid();

    // Scale limited to 0.1 .. 5.0; Scale(v) = v x scale truncated towards zero.
    void SetScale(double value);
    int32_t Scale(int32_t value) const;
    int32_t ScaleLength(int32_t value) const { return Scale(value); }

    void GetSize(PanelRect& out) const; // (0, 0, width, height) of the rectangle
    void GetRect(PanelRect& out) const;
    // Where the control takes the pointer, in picture pixels: its rectangle, unless its kind
    // takes it elsewhere.
    virtual void GetHitRect(PanelRect& out) const { GetRect(out); }

    // The pointer in picture pixels minus the control's position; also remembered as the last
    // pointer position and told to the pointer watch, when one is set. The event is not read: the
    // pointer comes from CScreenPosition.
    void GetLocalPointer(PanelPoint& out, const CockpitMouseEvent* event);
    // The one watch of every control's pointer reads; null (the default) for none. The caller
    // keeps it alive while it is set.
    static void SetPointerWatch(ControlPointerWatch* watch);

    bool IsInside(int32_t x, int32_t y) const;                  // strictly inside the rectangle
    bool IsInsideLocal(int32_t x, int32_t y, int32_t) const;    // relative to the control, strict

    void SelectImage(bool second);
    void SetOutline(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void CountFrames(int32_t, int32_t);

    int32_t GetImageIndex() const { return imageIndex; }
    int32_t GetKind() const { return kind; }
    bool IsSlotLoaded(int32_t slot) const;
    const ImageSlot& GetSlot(int32_t slot) const;
    const char* GetFirstFailedFile() const { return firstFailedFile; }

protected:
    // Blits the slot's image unscaled with its top-left corner at (x, y); a slot that did not
    // load draws nothing.
    void DrawSlotAt(plat::Dc& dc, int32_t slot, int32_t atX, int32_t atY) const;
    void DrawSlot(plat::Dc& dc, int32_t slot) const { DrawSlotAt(dc, slot, x, y); }
    int32_t Width() const { return bitmapWidth; }
    int32_t Height() const { return bitmapHeight; }
    void SetPosition(int32_t atX, int32_t atY);
    // Takes the definition's scale and gives the control's top-left corner in picture pixels: its
    // offset, scaled, from the panel origin (the origin itself is not scaled).
    template <typename Definition>
    PanelPoint TakePlacement(const Definition& definition)
    {
        SetScale(definition.scale);
        return {AddPixels(Scale(definition.xOffset), definition.originX),
                AddPixels(Scale(definition.yOffset), definition.originY)};
    }
    template <typename Definition>
    void TakePlacement(const Definition& definition, ControlSetup& setup)
    {
        const PanelPoint corner = TakePlacement(definition);
        setup.x = corner.x;
        setup.y = corner.y;
    }
    void SetSlotLoaded(int32_t slot, bool loaded);
    // The guard and cover kinds: a release arms the guard; a right press on the hit rectangle
    // (relative to the control; edges included or not) while armed opens or closes it and
    // disarms it. True when it toggled.
    bool HandleGuardClick(const CockpitMouseEvent* event, bool& armed, const PanelRect& hit, bool edgesIncluded);

    double scale;
    int32_t callCounter;
    ImageSlot slots[kImageSlots];
    bool loaded[kImageSlots];
    int32_t kind;
    int32_t imageIndex;
    int32_t x;
    int32_t y;
    bool twoImage;
    PanelRect rect;
    int32_t bitmapWidth;  // of the image loaded last: the control's size for hit testing
    int32_t bitmapHeight;
    CScreenPosition screenPosition;
    bool imageLoaded;
    int32_t guardState;
    PanelPoint guardPoints[kImageSlots];
    PanelRect guardRect;
    bool guardToggle;
    bool outline;
    PanelRect outlineRect;
    char sourceIdent[kIdentSize];
    char headerIdent[kIdentSize];
    PanelPoint lastPointer;
    char firstFailedFile[kImagePathSize];
    char firstFailedReason[256];
    bool failed;

private:
    void SetDefaults();
};
