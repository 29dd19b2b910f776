#include "pfd/DisplayTru.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayTru QX-P-0001-03-1175 DisplayTru.cpp $Revision: 1.1 $",
    "%Z% DisplayTru QX-P-0001-03-1175 DisplayTru.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayTru", kRevisions);
} // namespace

DisplayTru::DisplayTru() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

DisplayTru::~DisplayTru() = default;

void DisplayTru::SetUpPositions() {}

void DisplayTru::Draw()
{
    if (Surface == nullptr) {
        return;
    }
    TextRecord text;
    text.X = Rect.left + 1;
    text.Y = Rect.top + 1;
    text.Text = "TRU";
    text.Background = EcamBlack;
    text.Colour = EcamCyan;
    text.Flags = TextBoxed | TextFont213;
    text.LineColour = EcamBlue;
    Surface->DrawTextRecord(&text);
}
