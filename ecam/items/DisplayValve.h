#pragma once
// The valve symbol of the system diagrams: a circle with a bar across it whose direction and
// colour give the valve position.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"

#include <cstdint>

class DisplayValve : public BaseDisplayItem {
public:
    // States: 0 green vertical bar, 1 green horizontal, 2 green diagonal, 3 amber vertical, 4 amber
    // horizontal, 5 amber diagonal. Any other state draws a black circle and no bar, so nothing
    // shows on the black page.
    static constexpr int32_t kStates = 6;
    // What SetFromPositionCode gives a code it does not know.
    static constexpr int32_t kNoState = -1;

    DisplayValve();
    // For a derived item: its own source-identification pair.
    DisplayValve(const char* cppIdent, const char* headerIdent);

    void SetUpPositions() override;
    virtual void SetState(int32_t state);
    // The state's bar, circle and bar in the colour.
    void SetStateInColour(int32_t state, plat::Colour colour);
    void DrawSymbol(int32_t state, plat::Colour colour, bool useColour);
    // The simulation's position codes: 1 and 4 state 0, 2 and 3 state 1, 5 state 5, 6 to 10
    // state 2; any other code no symbol.
    void SetFromPositionCode(int32_t code);
    static int32_t StateOfPositionCode(int32_t code);

    const LineRecord& GetDiagonal() const { return Diagonal; }

private:
    plat::Point Top;
    plat::Point Left;
    plat::Point Right;
    plat::Point Bottom;
    LineRecord Diagonal;
};
