#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "ecam/pages/DisplayCb.h"

#include <cstring>

void DisplayCb::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    Title.DrawTitle("CB", true);
    Divider.DrawIfThick(EcamWhite, true, true);
    DrawEntries(PageData->Cb);
}

void DisplayCb::DrawEntries(const SdCbView& cb)
{
    constexpr uint32_t kWhiteCode = 5;
    int k = 0;
    for (const SdCbEntry& entry : cb.Entries) {
        if (entry.Name[0] == '\0') {
            continue;
        }
        EcamLineRecord line{};
        std::memcpy(line.Text, entry.Name, strnlen(entry.Name, EcamLineRecord::kTextSize - 1));
        line.ColourCode = kWhiteCode;
        Lines[k].DrawRecordInColour(line, EcamWhite);

        char reference[SdCbEntry::kReferenceSize + 1] = {};
        std::memcpy(reference, entry.Reference, strnlen(entry.Reference, SdCbEntry::kReferenceSize));
        TextRecord text;
        text.X = ReferencePositions[k].x;
        text.Y = ReferencePositions[k].y;
        text.Text = reference;
        text.Background = EcamBlack;
        text.Colour = EcamCyan;
        text.Flags = TextFont213;
        text.LineColour = EcamWhite;
        Surface->DrawTextRecord(&text);
        ++k;
    }
}
