#pragma once
// A row of character cells on a panel (the FCU windows, the ADIRS display, the clock, radio,
// trim and squawk readouts). The panel hands it the text to show with the device context of the
// cockpit picture; cells whose character changed are drawn at once.
#include "base/text/QX_ErrorReport.h"
#include "panels/CDisplaySegment.h"

#include <cstdint>
#include <memory>

namespace plat {
class Dc;
}

struct PanelDisplayDefinition {
    int32_t count;      // cells, 1 .. 49
    const char* folder; // the cockpit bitmap folder
    int32_t xOffset;
    int32_t yOffset;
    int32_t originX;    // the panel's origin
    int32_t originY;
    double scale;       // the panel's
};

constexpr int32_t kMaxDisplaySegments = 50;

class CPanelDisplay : public QX_ErrorReport {
public:
    CPanelDisplay();
    ~CPanelDisplay();
    CPanelDisplay(const CPanelDisplay&) = delete;
    CPanelDisplay& operator=(const CPanelDisplay&) = delete;

    static void RegisterRevision();

    // Below 1 cell fails without an error text; 50 or more make 49.
    bool Initialise(const PanelDisplayDefinition& definition);
    // The text's characters into the first cells; cells beyond it keep what they show.
    bool SetDisplay(const char* text, plat::Dc& dc);
    // As SetDisplay, and every cell beyond the text shows a blank.
    bool SetDisplayPadded(const char* text, plat::Dc& dc);
    bool SetDisplayNumber(const char* c, plat::Dc& dc, int32_t cell);
    void SetScale(double value);
    int32_t Scale(int32_t value) const;
    void SetXShift(int32_t shift) { xShift = shift; }

    int32_t GetCount() const { return count; }
    const CDisplaySegment* GetSegment(int32_t cell) const;

private:
    // Draws the text into the first cells; returns how many characters it drew, or -1 when the
    // readout is not initialised.
    int32_t DrawText(const char* text, plat::Dc& dc, bool& ok);
    bool SetCell(int32_t cell, char c, plat::Dc& dc);

    double scale;
    int32_t xShift;
    int32_t count;
    bool initialised;
    std::unique_ptr<CDisplaySegment> segments[kMaxDisplaySegments];
};
