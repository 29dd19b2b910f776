#include "panels/SwitchClass.h"

#include "base/text/TextFunctions.h"

namespace {
const char* const kSwitchClassSourceIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2107 SwitchClass.cpp $Revision: 1.3 $";
const char* const kSwitchClassHeaderIdent = "%Z% QX-P-0001-02 QX-P-0001-03-2107 BaseDisplay.h $Revision: 1.2 $";

// A spring-loaded switch moved off the middle is reported there for this many GetFlags calls
// after the countdown restarts, counting 10 down to -1.
constexpr int32_t kSpringCalls = 10;
// The countdown runs no lower: any value below -1 means "run out".
constexpr int32_t kSpringRunOut = -2;
} // namespace

SwitchClass::SwitchClass()
    : CBaseCockpitControl(kSwitchClassSourceIdent, kSwitchClassHeaderIdent),
      id(-1),
      initialised(false),
      type(0),
      springCountdown(0),
      up{0, 0, 0, 0},
      down{0, 0, 0, 0},
      middle{0, 0, 0, 0},
      left{0, 0, 0, 0},
      right{0, 0, 0, 0}
{
}

bool SwitchClass::Initialise(const SwitchDefinition& definition)
{
    SetScale(definition.scale);
    id = definition.id;
    SwitchImageRecord record;
    record.folder = definition.folder;
    record.type = definition.type;
    for (int32_t image = 0; image < 3; ++image) {
        SafeCopy(record.images[image], definition.images[image], kImagePathSize);
    }
    record.originX = Scale(definition.originX);
    record.originY = Scale(definition.originY);
    record.xOffset = definition.xOffset;
    record.yOffset = definition.yOffset;
    record.scale = definition.scale;
    return InitialiseImages(record);
}

bool SwitchClass::InitialiseImages(const SwitchImageRecord& record)
{
    ControlSetup setup = MakeControlSetup(ControlKind::Switch);
    for (int32_t image = 0; image < 3; ++image) {
        char name[kImagePathSize];
        SafeCopy(name, record.images[image], kImagePathSize);
        BuildImagePath(setup.imagePaths[image], record.folder, "\\Switches\\", name, "");
    }
    setup.switchPositions = record.type;
    SetScale(record.scale);
    setup.x = AddPixels(Scale(record.xOffset), record.originX);
    setup.y = AddPixels(Scale(record.yOffset), record.originY);
    type = record.type;
    if (!CBaseCockpitControl::Initialise(setup)) {
        initialised = false;
        return false;
    }
    screenPosition.SetOrigin(record.originX, record.originY);
    BuildZones();
    initialised = true;
    return true;
}

void SwitchClass::SetRowZone(int32_t top, int32_t bottom, int32_t width, PanelRect& zone)
{
    zone = {0, top, width, bottom};
}

void SwitchClass::SetColumnZone(int32_t left, int32_t right, int32_t height, PanelRect& zone)
{
    zone = {left, 0, right, height};
}

bool SwitchClass::IsInZone(const PanelRect& zone, int32_t px, int32_t py)
{
    return IsStrictlyInside(zone, px, py);
}

void SwitchClass::BuildZones()
{
    const int32_t w = Width();
    const int32_t h = Height();
    switch (type) {
    case kSwitchVertical3:
    case kSwitchSpringVertical:
        SetRowZone(0, h / 3, w, up);
        SetRowZone(h / 3, 2 * (h / 3), w, middle);
        SetRowZone(2 * (h / 3), h, w, down);
        break;
    case kSwitchVertical2:
        SetRowZone(0, h / 2, w, up);
        SetRowZone(h / 2, h, w, down);
        break;
    case kSwitchHorizontal3:
    case kSwitchSpringHorizontal:
        SetColumnZone(0, w / 3, h, left);
        SetColumnZone(w / 3, 2 * (w / 3), h, middle);
        SetColumnZone(2 * (w / 3), w, h, right);
        break;
    case kSwitchHorizontal2:
        SetColumnZone(0, w / 2, h, left);
        SetColumnZone(w / 2, w, h, right);
        break;
    default:
        break;
    }
}

void SwitchClass::HandleMouse(const CockpitMouseEvent* event)
{
    PanelPoint local;
    GetLocalPointer(local, event);
    if (event == nullptr || MouseCode(*event) != kMouseLeftDown) {
        return;
    }
    struct ZoneChoice {
        const PanelRect* zone;
        int32_t position;
    };
    const ZoneChoice vertical[3] = {{&up, 0}, {&middle, 1}, {&down, 2}};
    const ZoneChoice horizontal[3] = {{&left, 0}, {&middle, 1}, {&right, 2}};
    const ZoneChoice vertical2[2] = {{&up, 0}, {&down, 2}};
    const ZoneChoice horizontal2[2] = {{&left, 0}, {&right, 2}};
    const ZoneChoice* choices = nullptr;
    int32_t count = 0;
    switch (type) {
    case kSwitchVertical3:
    case kSwitchSpringVertical:
        choices = vertical;
        count = 3;
        break;
    case kSwitchVertical2:
        choices = vertical2;
        count = 2;
        break;
    case kSwitchHorizontal3:
    case kSwitchSpringHorizontal:
        choices = horizontal;
        count = 3;
        break;
    case kSwitchHorizontal2:
        choices = horizontal2;
        count = 2;
        break;
    default:
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (IsInZone(*choices[i].zone, local.x, local.y)) {
            imageIndex = choices[i].position;
            return;
        }
    }
}

int32_t SwitchClass::GetPosition()
{
    if (!initialised) {
        return -1;
    }
    const int32_t position = imageIndex;
    if (IsSpringLoaded() && position != 1 && springCountdown < -1) {
        springCountdown = kSpringCalls;
    }
    return position;
}

void SwitchClass::GetFlags(bool& first, bool& second)
{
    if (!initialised) {
        return;
    }
    const int32_t position = GetPosition();
    first = position == 0;
    second = position == 2;
    if (springCountdown > kSpringRunOut) {
        --springCountdown;
    }
    if (springCountdown < 0 && IsSpringLoaded()) {
        imageIndex = 1;
    }
}

void SwitchClass::SetPosition(int32_t position)
{
    if (initialised && type >= 1 && type <= 6 && position >= 0 && position <= 2) {
        imageIndex = position;
    }
}

void SwitchClass::SetFromFlags(bool first, bool second)
{
    SetPosition(first ? 0 : (second ? 2 : 1));
}

void SwitchClass::WriteOutput(uint8_t* bytes)
{
    bool first = false;
    bool second = false;
    GetFlags(first, second);
    if (bytes != nullptr && initialised) {
        bytes[0] = first ? 1 : 0;
        bytes[1] = second ? 1 : 0;
    }
}

void SwitchClass::ReadOutput(const uint8_t* bytes)
{
    if (bytes != nullptr) {
        SetFromFlags(bytes[0] != 0, bytes[1] != 0);
    }
}

void SwitchClass::RestartSpringTimer()
{
    springCountdown = kSpringCalls;
}
