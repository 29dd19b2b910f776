#pragma once
// The primary flight display unit: it owns every item of the PFD picture, places them once on the
// 800-unit page and draws them every paint from its side's two blocks, in a fixed order: the
// attitude indicator, the tapes, the vertical speed scale and the annunciator, then the flashing
// "ILS" warning, the deviation scales of the approach mode, the TRU legend, the metric altitude and
// the marker legend. Which side it shows is decided only by the blocks it is given.
#include "app/PfdHead.h"
#include "app/TextBox.h"
#include "pfd/A320Vs.h"
#include "pfd/A330Vs.h"
#include "pfd/Adi.h"
#include "pfd/AltTape.h"
#include "pfd/DisplayTru.h"
#include "pfd/Fma.h"
#include "pfd/HdgTape.h"
#include "pfd/Marker.h"
#include "pfd/PfdDev.h"
#include "pfd/SpdTape.h"
#include "pfd/StationData.h"

#include <cstdint>

class Pfd : public PfdHead {
public:
    static constexpr double kFeetToMetres = 0.3048000000012192;
    static constexpr double kMetresPerMile = 1851.60413505;

    Pfd();
    ~Pfd() override;

    // Registration, the shared record, the surface and rectangle, the item set-ups, the three
    // cached points and the self-test positions; nothing without a context.
    void Initialise(const SideDisplayContext* context) override;
    // Nothing before Initialise or without the PFD block.
    void Draw(const PfdDataBlock* data, const PfdExtraBlock* extra) override;
    void LoadAltitudeDigitBitmaps(int32_t id1, int32_t id2) override;
    // The A320 vertical speed scale from now on.
    void SelectA320Layout() override { A320 = true; }
    void RegisterRevision();

    bool IsInitialised() const { return Initialised; }
    bool IsA320() const { return A320; }
    plat::Point GetVdevPoint() const { return VdevPoint; }
    plat::Point GetIlsPoint() const { return IlsPoint; }
    plat::Point GetMetrePoint() const { return MetrePoint; }
    const PfdDev& GetLocaliserScale() const { return Localiser; }
    const PfdDev& GetLateralScale() const { return Lateral; }
    const Adi& GetAdi() const { return Attitude; }
    const AltTape& GetAltitudeTape() const { return Altitude; }
    int64_t GetDrawStart() const { return DrawStart; }
    int64_t GetDrawEnd() const { return DrawEnd; }

private:
    ItemPlacement Place(double width, double height, double left, double top, bool vertical) const;
    void DrawDeviations(const PfdDataBlock& data);
    // A text record on black at the point.
    void DrawLabel(plat::Point at, const char* text, plat::Colour colour, uint16_t flags, plat::Colour line);
    void DrawMetricAltitude(const PfdDataBlock& data);

    Fma Annunciator;
    SpdTape Speed;
    AltTape Altitude;
    HdgTape Heading;
    A330Vs Vs330;
    A320Vs Vs320;
    Adi Attitude;
    PfdDev Localiser;
    PfdDev Glideslope;
    PfdDev Doughnut;
    PfdDev VerticalDeviation;
    PfdDev Lateral;
    DisplayTru Tru;
    Marker MarkerLegend;
    StationData Station;
    TextBox SelectedMetres;
    TextBox CurrentMetres;
    plat::Point VdevPoint{};
    plat::Point IlsPoint{};
    plat::Point MetrePoint{};
    bool A320 = false;
    bool Initialised = false;
    double ContextScale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
};
