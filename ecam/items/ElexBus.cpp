#include "ecam/items/ElexBus.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% ElexBus QX-P-0001-03-1104 ElexBus.cpp $Revision: 1.1 $",
    "%Z% ElexBus QX-P-0001-03-1104 ElexBus.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("ElexBus", kRevisions);

constexpr char kFailedText[] = "      XX       ";
constexpr int32_t kMarkerLength = 20;

// The set-up name up to its terminator or the end of its field, terminated.
struct BoundedName {
    explicit BoundedName(const char (&field)[kElexBusSetUpName])
    {
        const void* end = memchr(field, '\0', sizeof(field));
        const size_t length = end != nullptr ? static_cast<const char*>(end) - field : sizeof(field);
        memcpy(text, field, length);
        text[length] = '\0';
    }
    char text[kElexBusSetUpName + 1];
};
} // namespace

ElexBus::ElexBus() : BaseDisplayItem(kRevisions[0], kRevisions[1])
{
    g_revisions.Register();
    memset(Name, ' ', kNameSize - 2);
    Name[kNameSize - 2] = '\0';
    Name[kNameSize - 1] = '\0';
}

void ElexBus::InitialiseByPercent(const ElexBusPercent& s)
{
    const BoundedName name(s.Name);
    const double page = kPageUnits * s.Scale;
    int32_t x = PercentOfLength(page, s.X, s.OriginX);
    const int32_t y = PercentOfLength(page, s.Y, s.OriginY);
    Surface = s.Surface;
    if (s.Centred != 0 && Surface != nullptr) {
        x = plat::SaturatingAdd(x, -(Surface->GetTextWidth(kFont, name.text) / 2));
    }
    SafeCopy(Name, name.text, kNameSize);
    TextPoint = plat::Point{x, y};
}

void ElexBus::InitialiseCentred(const ElexBusPixels& s)
{
    const BoundedName name(s.Name);
    Surface = s.Surface;
    SafeCopy(Name, name.text, kNameSize);
    TextPoint = plat::Point{plat::SaturatingAdd(s.CentreX, -(NameWidth() / 2)), s.Y};
}

int32_t ElexBus::NameWidth() const { return Surface != nullptr ? Surface->GetTextWidth(kFont, Name) : 0; }

int32_t ElexBus::NameHeight() const { return Surface != nullptr ? Surface->GetTextHeight(kFont, "X") : 0; }

void ElexBus::DrawTextIn(const char* text, plat::Colour colour)
{
    if (Surface != nullptr) {
        Surface->DrawTextAt(TextPoint.x, TextPoint.y, text, EcamDarkGrey, colour, kFont);
    }
}

void ElexBus::Draw(bool powered) { DrawTextIn(Name, powered ? EcamGreen : EcamAmber); }

void ElexBus::DrawWithFailure(bool powered, bool failed)
{
    if (failed) {
        DrawTextIn(kFailedText, EcamAmber);
    } else {
        Draw(powered);
    }
}

void ElexBus::DrawInColour(plat::Colour colour) { DrawTextIn(Name, colour); }

void ElexBus::DrawTopMarker()
{
    if (Surface == nullptr) {
        return;
    }
    plat::Point top;
    GetTopCentre(top);
    const LineRecord line{top.x, top.y, top.x, plat::SaturatingAdd(top.y, -kMarkerLength)};
    Surface->DrawLine(&line, 1, EcamRed);
}

void ElexBus::GetTopCentre(plat::Point& out) const
{
    out = plat::Point{plat::SaturatingAdd(TextPoint.x, NameWidth() / 2), TextPoint.y};
}

void ElexBus::GetBottomCentre(plat::Point& out) const
{
    out = plat::Point{plat::SaturatingAdd(TextPoint.x, NameWidth() / 2), plat::SaturatingAdd(TextPoint.y, NameHeight())};
}

void ElexBus::GetLeftCentre(plat::Point& out) const
{
    out = plat::Point{TextPoint.x, plat::SaturatingAdd(TextPoint.y, NameHeight() / 2)};
}

void ElexBus::GetRightCentre(plat::Point& out) const
{
    out = plat::Point{plat::SaturatingAdd(TextPoint.x, NameWidth()), plat::SaturatingAdd(TextPoint.y, NameHeight() / 2)};
}
