#pragma once
// The white outline of the A320 wing on the FUEL page: five tanks between the tips, placed over
// the whole page. The vertical edges at the inner/outer tank boundaries are left open: the
// transfer valves' stubs stand there.
#include "ecam/a320/WingOutlineItem.h"

class A320WingOutline : public WingOutlineItem<10> {
public:
    A320WingOutline();

    void RegisterRevision() override;
    // The lines, then the item rectangle recalculated.
    void SetUpPositions() override;
    void Draw() override;
};
