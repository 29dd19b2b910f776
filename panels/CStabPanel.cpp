#include "panels/CStabPanel.h"

#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "panels/PanelStartChecks.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kCStabPanelSourceIdent = "%Z% A330_Stab QX-P-0001-03-2036 A330_Stab.cpp $Revision: 1.1 $";
const char* const kCStabPanelHeaderIdent = "%Z% A330_Stab QX-P-0001-03-2036 A330_Stab.h $Revision: 1.1 $";

constexpr int32_t kWheelUp = 0;
constexpr int32_t kWheelMiddle = 1;
constexpr int32_t kWheelDown = 2;
constexpr int32_t kCStabPanelLightId = 43;
constexpr double kRedrawStep = 0.01;

// The A320 pointer heights by negated trim position, linear between the points.
constexpr double kNegatedTrim[] = {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
constexpr double kPointerHeights[] = {29, 39, 83, 135, 190, 239, 284, 314, 337, 340};
const LfiArray kNegatedTrimAxis{kNegatedTrim, 10};
const LfiArray kPointerHeightData{kPointerHeights, 10};

struct Layout {
    const char* wheelImages[2];
    PanelPoint wheels[2];
    const char* scaleImage;
    const char* pointerImages[2];
    PanelPoint scales[2];
    PanelPoint pointers[2];
    int32_t pointerRowY;
    int32_t lowestPointer;
    int32_t highestPointer;
};

// A330 fit, A320 family. The A320 family's right wheel and scale stand right of the thrust levers'
// place, which lies inside this panel's and takes the clicks on it.
const Layout kLayouts[2] = {
    {{"StabLeft.bmp", "StabRight.bmp"}, {{45, 74}, {325, 75}}, "Lights\\StabTrim",
     {"Lights\\StabTrimIndL", "Lights\\StabTrimIndR"}, {{40, 166}, {392, 166}}, {{40, 166}, {392, 166}}, 166, 15, 210},
    {{"A320StabL.bmp", "A320StabR.bmp"}, {{45, 74}, {336, 74}}, "Lights\\A320StabTrim",
     {"Lights\\A320StabIndL", "Lights\\A320StabIndR"}, {{112, 75}, {331, 75}}, {{40, 75}, {392, 75}}, 75, 29, 340},
};
} // namespace

CStabPanel::CStabPanel()
    : CBasePanel(kCStabPanelSourceIdent, kCStabPanelHeaderIdent), a320Layout(false), lastDrawnTrim(0.0), redraw(false), scaleRects{},
      scaleHeight(0), pointerRowY(0), outputs(nullptr), inputs(nullptr)
{
    for (std::unique_ptr<Table>& table : pointerTables) {
        table = std::make_unique<Table>(&kNegatedTrimAxis, &kPointerHeightData);
    }
}

CStabPanel::~CStabPanel() = default;

bool CStabPanel::CheckAircraftFit()
{
    const bool inputsFit = PointAtBlock(inputs, aircraftType, &CockpitBlock::StabInputs, &A320CockpitBlock::StabInputsA320);
    const bool fits = PointAtBlock(outputs, aircraftType, &CockpitBlock::StabOutputs, &A320CockpitBlock::StabOutputsA320) && inputsFit;
    if (fits) {
        a320Layout = IsA320Type(aircraftType);
    }
    return fits;
}

bool CStabPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Stab panel items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CStabPanel")) {
        return false;
    }
    const Layout& layout = kLayouts[a320Layout ? 1 : 0];
    for (int32_t side = 0; side < 2; ++side) {
        SwitchDefinition definition = {};
        definition.id = side + 1;
        definition.folder = path;
        definition.type = kSwitchVertical3;
        for (int32_t image = 0; image < 3; ++image) {
            SafeCopy(definition.images[image], layout.wheelImages[side], kImagePathSize);
        }
        definition.originX = originX;
        definition.originY = originY;
        definition.xOffset = layout.wheels[side].x;
        definition.yOffset = layout.wheels[side].y;
        definition.scale = scale;
        if (!wheels[side].Initialise(definition)) {
            SetErrorText(wheels[side].GetErrorText());
            return false;
        }
        // At rest a wheel stands in the middle, so a first press elsewhere commands nothing.
        wheels[side].SetPosition(kWheelMiddle);
    }
    struct LightRow {
        LightClass* light;
        const char* image;
        PanelPoint at;
    };
    const LightRow lights[] = {
        {&scales[0], layout.scaleImage, layout.scales[0]},
        {&scales[1], layout.scaleImage, layout.scales[1]},
        {&pointers[0], layout.pointerImages[0], layout.pointers[0]},
        {&pointers[1], layout.pointerImages[1], layout.pointers[1]},
    };
    for (const LightRow& row : lights) {
        const ControlDefinition definition = {kCStabPanelLightId, path, row.image, originX, originY, row.at.x, row.at.y, 0, 0, scale};
        if (!row.light->Initialise(definition)) {
            SetErrorText(row.light->GetErrorText());
            return false;
        }
    }
    for (int32_t side = 0; side < 2; ++side) {
        scales[side].GetRect(scaleRects[side]);
    }
    scaleHeight = scaleRects[0].bottom - scaleRects[0].top;
    pointerRowY = layout.pointerRowY;
    // Below the ECAM control panel's place, which takes this one's top rows.
    const PanelDisplayDefinition display = {kReadoutCells, path, 160, 12, originX, originY, scale};
    if (!readout.Initialise(display)) {
        SetErrorText(readout.GetErrorText());
        return false;
    }
    redraw = true;
    initialised = true;
    return true;
}

bool CStabPanel::HandleDoubleClick(const CockpitMouseEvent* event)
{
    if (a320Layout || event == nullptr || !IsDoubleClick(*event) || scaleHeight <= 0) {
        return false;
    }
    PanelPoint local[2];
    for (int32_t side = 0; side < 2; ++side) {
        scales[side].GetLocalPointer(local[side], event);
    }
    if (!scales[0].IsInsideLocal(local[0].x, local[0].y, 0) && !scales[1].IsInsideLocal(local[1].x, local[1].y, 0)) {
        return false;
    }
    const int32_t y = local[0].y > 0 ? local[0].y : local[1].y;
    const double fraction = Limit(0.0, static_cast<double>(y) / scaleHeight, 1.0);
    outputs->TrimCommand = static_cast<float>(6.0 * fraction - 6.0);
    outputs->TrimCommandActive = 1;
    return true;
}

void CStabPanel::Update(const CockpitMouseEvent* event)
{
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (outputs == nullptr) {
        return;
    }
    outputs->TrimCommand = inputs->TrimPosition;
    outputs->TrimCommandActive = 0;
    HandleDoubleClick(event);
    const bool held = event != nullptr && MouseCode(*event) == kMouseLeftDown;
    bool up = false;
    bool down = false;
    for (SwitchClass& wheel : wheels) {
        wheel.HandleMouse(event);
        if (!held) {
            wheel.SetPosition(kWheelMiddle);
        }
        const int32_t position = wheel.GetPosition();
        up = up || position == kWheelUp;
        down = down || position == kWheelDown;
    }
    const uint8_t active = held ? 1 : 0;
    if (up) {
        outputs->TrimCommandActive = active;
        outputs->TrimCommand = a320Layout ? 1.0F : outputs->TrimCommand + 0.01F;
    }
    if (down) {
        outputs->TrimCommandActive = active;
        outputs->TrimCommand = a320Layout ? -1.0F : outputs->TrimCommand - 0.01F;
    }
    scales[0].SetLight(true, false);
    scales[1].SetLight(false, false);
}

void CStabPanel::ResetToDefault() {}

void CStabPanel::SetTrimCommand(double value)
{
    if (outputs == nullptr) {
        return;
    }
    outputs->TrimCommandActive = 1;
    outputs->TrimCommand = static_cast<float>(value);
}

void CStabPanel::ClearTrimCommand()
{
    if (outputs != nullptr) {
        outputs->TrimCommandActive = 0;
    }
}

void CStabPanel::StepTrimCommand(double value)
{
    if (outputs == nullptr) {
        return;
    }
    outputs->TrimCommandActive = 1;
    outputs->TrimCommand = static_cast<float>(outputs->TrimCommand + value * 0.01);
}

int32_t CStabPanel::PointerHeight(float trimPosition) const
{
    // A NaN position counts as 0 and the conversions saturate, so no host value leaves the range.
    const double trim = std::isnan(trimPosition) ? 0.0 : static_cast<double>(trimPosition);
    const Layout& layout = kLayouts[a320Layout ? 1 : 0];
    const double height = a320Layout ? pointerTables[0]->Lookup1D(-trim) : std::fabs(trim / 6.0) * scaleHeight;
    return Limit(layout.lowestPointer, plat::SaturateToInt<int32_t>(height), layout.highestPointer);
}

void CStabPanel::DrawScales(plat::Dc& dc)
{
    scales[0].Draw(dc);
    scales[1].Draw(dc);
}

void CStabPanel::DrawPointers(plat::Dc& dc)
{
    const int32_t height = PointerHeight(inputs->TrimPosition);
    const int32_t leftShift = a320Layout ? 4 : 0;
    pointers[0].DrawAt(dc, scaleRects[0].left + leftShift, scaleRects[0].bottom - height);
    pointers[1].DrawAt(dc, scaleRects[1].left, scaleRects[1].bottom - height);
}

void CStabPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised || inputs == nullptr) {
        return;
    }
    const float trim = inputs->TrimPosition;
    char text[10];
    SafeSprintf(text, sizeof(text), "%5.2f%s", std::fabs(static_cast<double>(trim)), trim < 0.0F ? " U" : " d");
    readout.SetDisplay(text, *dc);
    if (std::fabs(static_cast<double>(trim) - lastDrawnTrim) > kRedrawStep) {
        DrawScales(*dc);
        DrawPointers(*dc);
        lastDrawnTrim = trim;
    }
    if (redraw) {
        wheels[0].Draw(*dc);
        wheels[1].Draw(*dc);
        DrawScales(*dc);
        DrawPointers(*dc);
        redraw = false;
    }
}
