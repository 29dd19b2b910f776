#pragma once
// A round gauge described entirely by a BasicDialDescription: scale arc, optional red zone, three
// scale marks, two labels, a needle, an optional second marker and a numeric readout, coloured by
// the value's status. The dial's whole turn of range is compressed onto the arc's sweep.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "app/BasicDialDescription.h"
#include "app/Dial.h"

class BasicDial : public BaseDisplayItem {
public:
    static constexpr int kMarkCount = 3;

    BasicDial();

    // Copies the record; SweepFactor = 360 / (ArcEnd - ArcStart). Labels are cut to 3 characters.
    void SetDialParameters(const BasicDialDescription& description);
    void SetUpPositions() override;
    // The whole dial, arc and marks in the status's text colour (white for 0 and 1, amber 4, red 5,
    // black otherwise).
    void Update(const DialInput& input);
    // The whole dial with the colour for arc, marks and labels (amber for status 1).
    void UpdateInColour(const DialInput& input, plat::Colour colour);
    // The second marker's value; no page shows the marker yet.
    void SetMarkerValue(double value) { MarkerValue = value; }

    const BasicDialDescription& GetDescription() const { return Description; }
    const ::Dial& GetDial() const { return Dial; }
    const plat::Rect& GetDialRect() const { return DialRect; }
    int32_t GetRadius() const { return Radius; }
    const plat::Rect& GetReadoutBox() const { return ReadoutBox; }
    plat::Point GetArcStartPoint() const { return ArcStartPoint; }
    plat::Point GetArcEndPoint() const { return ArcEndPoint; }
    const LineRecord& GetMarkLine(int mark) const { return MarkLines[mark < 0 || mark >= kMarkCount ? 0 : mark]; }
    plat::Point GetReadoutPointHigh() const { return ReadoutPointHigh; }
    plat::Point GetReadoutPointLow() const { return ReadoutPointLow; }
    plat::Point GetLabel1Point() const { return Label1Point; }
    plat::Point GetLabel2Point() const { return Label2Point; }

private:
    void TakeInput(const DialInput& input);
    void DrawScaleArc(plat::Colour colour);
    void DrawReadoutAndNeedle();
    void DrawReadout();
    void DrawNeedle();
    void DrawMarks(plat::Colour colour);
    void DrawMarker();
    void DrawLabels(plat::Colour colour);

    uint32_t InputWord1 = 0;
    uint32_t InputWord2 = 0;
    float Value = 0.0f;
    int32_t Status = 0;
    BasicDialDescription Description;
    ::Dial Dial;
    // The dial's centre; the same point as the base's Centre after placement.
    plat::Point Centre;
    plat::Rect DialRect;
    int32_t Radius = 0;
    plat::Point ArcStartPoint;
    plat::Point ArcEndPoint;
    plat::Point RedStartPoint;
    plat::Point RedEndPoint;
    LineRecord MarkLines[kMarkCount];
    plat::Rect ReadoutBox;
    plat::Point ReadoutPointHigh;
    plat::Point ReadoutPointLow;
    int32_t NeedleInnerRadius = 0;
    int32_t NeedleOuterRadius = 0;
    int32_t MarkerInnerRadius = 0;
    int32_t MarkerOuterRadius = 0;
    double MarkerValue = 0.0;
    plat::Point Label1Point;
    plat::Point Label2Point;
    plat::Colour TextColour = 0;
};
