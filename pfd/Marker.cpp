#include "pfd/Marker.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% Marker QX-P-0001-03-XXXX Marker.cpp $Revision: 1.1 $",
    "%Z% Marker QX-P-0001-03-XXXX Marker.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Marker", kRevisions);
} // namespace

Marker::Marker() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

Marker::~Marker() = default;

void Marker::SetUpPositions() { TextPoint = {Rect.left + ScaleValue(2), Rect.top + ScaleValue(4)}; }

void Marker::Draw(uint8_t outer, uint8_t middle)
{
    if (Surface == nullptr || (outer == 0 && middle == 0)) {
        return;
    }
    TextRecord text;
    text.X = TextPoint.x;
    text.Y = TextPoint.y;
    text.Text = outer != 0 ? "OM" : "MM";
    text.Background = EcamBlack;
    text.Colour = outer != 0 ? EcamCyan : EcamAmber;
    text.Flags = TextFont160;
    text.LineColour = EcamWhite;
    Surface->DrawTextRecord(&text);
}
