#include "ecam/items/FltCtlsSysId.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% FltCtlsSysId QX-P-0001-03-1156 FltCtlsSysId.cpp $Revision: 1.1 $",
    "%Z% FltCtlsSysId QX-P-0001-03-1156 FltCtlsSysId.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("FltCtlsSysId", kRevisions);

// Upper to lower case in the character set.
constexpr int kCaseOffset = 32;

struct Shown {
    char Letter;
    plat::Colour Colour;
};
Shown LetterOf(char code)
{
    switch (code) {
    case 'B':
    case 'G':
    case 'Y':
        return Shown{code, EcamGreen};
    case 'b':
    case 'g':
    case 'y':
        return Shown{static_cast<char>(code - kCaseOffset), EcamAmber};
    default:
        return Shown{'X', EcamAmber};
    }
}
} // namespace

FltCtlsSysId::FltCtlsSysId() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void FltCtlsSysId::SetUpPositions()
{
    LetterWidth = Surface != nullptr ? Surface->GetCharWidth(kLetterFont, 'B') : 0;
    CalculateRectangle(ItemRect);
    const int32_t cw = LetterWidth;
    const int32_t l = ItemRect.left;
    const int32_t top = ItemRect.top - ScaleValue(5);
    const int32_t bottom = ItemRect.bottom + ScaleValue(12);
    FirstBox = plat::Rect{l - cw + ScaleValue(2), top, l + cw / 2 - ScaleValue(5), bottom};
    SecondBox = plat::Rect{l + cw - ScaleValue(2), top, l + 2 * cw - ScaleValue(4), bottom};
}

void FltCtlsSysId::SetLetter(char letter)
{
    Letters[0] = letter;
    Letters[1] = 0;
    Mode = 0;
}

void FltCtlsSysId::SetTwoLetters(char a, char b)
{
    Letters[0] = a;
    Letters[1] = b;
    Letters[2] = 0;
    Mode = 1;
}

void FltCtlsSysId::SetThreeLetters(char a, char b, char c)
{
    Letters[0] = a;
    Letters[1] = b;
    Letters[2] = c;
    Letters[3] = 0;
    Mode = 2;
}

void FltCtlsSysId::DrawTwoLettersNothing(char, char) {}

void FltCtlsSysId::DrawThreeLettersNothing(char, char, char) {}

void FltCtlsSysId::DrawLetter(int32_t index, char letter)
{
    if (Surface == nullptr) {
        return;
    }
    const Shown shown = LetterOf(letter);
    const char text[2] = {shown.Letter, 0};
    const TextRecord record{plat::SaturateToInt32(ItemRect.left + static_cast<int64_t>(index) * LetterWidth),
                            ItemRect.top,
                            text,
                            EcamDarkGrey,
                            shown.Colour,
                            static_cast<uint16_t>(TextCentred | TextFont213),
                            EcamWhite};
    Surface->DrawTextRecord(&record);
}

void FltCtlsSysId::DrawFirstLetter(char letter) { DrawLetter(0, letter); }

void FltCtlsSysId::DrawTwo(char a, char b)
{
    DrawLetter(0, a);
    DrawLetter(1, b);
}

void FltCtlsSysId::DrawTwoWithStatus(char a, char b, bool okA, bool okB)
{
    if (Surface == nullptr) {
        return;
    }
    if (!okA) {
        Surface->FillRectangle(&FirstBox, EcamAmber);
    }
    if (!okB) {
        Surface->FillRectangle(&SecondBox, EcamAmber);
    }
    DrawTwo(a, b);
}

void FltCtlsSysId::DrawThree(char a, char b, char c)
{
    DrawLetter(0, a);
    DrawLetter(1, b);
    DrawLetter(2, c);
}

void FltCtlsSysId::DrawStoredLetter(bool pressurised)
{
    const char letter = Letters[0];
    DrawLetter(0, pressurised ? letter : static_cast<char>(letter + kCaseOffset));
}
