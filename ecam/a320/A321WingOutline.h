#pragma once
// The white outline of the A321 wing on the FUEL page, with its raised centre tank; placed over
// the whole page, 5 % lower than the A320 outline.
#include "ecam/a320/WingOutlineItem.h"

class A321WingOutline : public WingOutlineItem<12> {
public:
    A321WingOutline();

    void RegisterRevision() override;
    void SetUpPositions() override;
    void Draw() override;
};
