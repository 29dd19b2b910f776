#pragma once
// What the data screen's take-off data page asks of the flight-management computer: the take-off
// runway of the active flight plan. The computer implements it; the data screen holds a pointer
// that its owner attaches and never releases it.
class DataScreenFmc {
public:
    virtual ~DataScreenFmc() = default;
    // The runway ident, "----" when none is set; the text stays valid until the plan changes.
    virtual const char* GetTakeOffRunway() const = 0;
    // Its length in metres, 0 when none is set.
    virtual double GetTakeOffRunwayLength() const = 0;
};
