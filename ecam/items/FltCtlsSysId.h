#pragma once
// The hydraulic system letters of the F/CTL page ("B", "G", "Y") on grey, green while the system is
// pressurised and amber when not, optionally with amber status boxes; the A320-family WHEEL page
// stores one letter and draws it by pressure. Letter codes are host bytes: 'B', 'G', 'Y' draw
// green, 'b', 'g', 'y' the upper-case letter in amber, every other byte an amber "X".
#include "app/BaseDisplayItem.h"

#include <cstdint>

class FltCtlsSysId : public BaseDisplayItem {
public:
    static constexpr int32_t kLetterFont = 213;

    FltCtlsSysId();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    void SetLetter(char letter);
    void SetTwoLetters(char a, char b);
    void SetThreeLetters(char a, char b, char c);
    // Kept for the two- and three-letter forms that draw nothing.
    void DrawTwoLettersNothing(char a, char b);
    void DrawThreeLettersNothing(char a, char b, char c);

    void DrawLetter(int32_t index, char letter);
    void DrawFirstLetter(char letter);
    void DrawTwo(char a, char b);
    void DrawTwoWithStatus(char a, char b, bool okA, bool okB);
    void DrawThree(char a, char b, char c);
    // The stored first letter, as its lower-case code (amber) when not pressurised.
    void DrawStoredLetter(bool pressurised);

    int32_t GetLetterWidth() const { return LetterWidth; }
    const char* GetLetters() const { return Letters; }
    int32_t GetMode() const { return Mode; }
    const plat::Rect& GetFirstBox() const { return FirstBox; }
    const plat::Rect& GetSecondBox() const { return SecondBox; }

private:
    int32_t LetterWidth = 0;
    plat::Rect ItemRect;
    char Letters[4] = {};
    int32_t Mode = 0;
    plat::Rect FirstBox;
    plat::Rect SecondBox;
};
