#pragma once
// The box of one flight-control computer on the F/CTL page: a frame open at the left and along
// most of the top, with the computer's number and optionally its name; white frame and green
// number while the computer is good, both amber when not.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class SdFccBox : public BaseDisplayItem {
public:
    SdFccBox();

    void SetUpPositions() override;
    // Without arguments: the red outline of the item.
    void Draw() override;
    void Draw(char digit, bool ok);
    // The name in white whatever ok says.
    void DrawWithName(const char* name, char digit, bool ok);

    const TextRecord& GetNumberText() const { return NumberText; }
    const TextRecord& GetNameText() const { return NameText; }

private:
    plat::Rect ItemRect;
    LineRecord BottomEdge;
    LineRecord RightEdge;
    LineRecord TopStub;
    TextRecord NumberText;
    TextRecord NameText;
    char Digit[2] = {};
};
