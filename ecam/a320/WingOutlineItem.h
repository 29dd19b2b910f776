#pragma once
// The base of the FUEL page's wing outlines: lines given in percent of the item's own size, turned
// into pixel lines at placement and drawn in white with the item's thick width as pen width.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "app/EcamColours.h"

struct PercentLine {
    double X1;
    double Y1;
    double X2;
    double Y2;
};

template <int N>
class WingOutlineItem : public BaseDisplayItem {
public:
    static constexpr int kLines = N;

    WingOutlineItem(const char* cppIdent, const char* headerIdent, const PercentLine (&lines)[N])
        : BaseDisplayItem(cppIdent, headerIdent), Percent(lines)
    {
    }

    const LineRecord& GetLine(int index) const { return Lines[index < 0 || index >= N ? 0 : index]; }

protected:
    // For SetUpPositions.
    void PlaceLines()
    {
        for (int i = 0; i < N; ++i) {
            plat::Point a;
            plat::Point b;
            ItemPercentToPoint(Percent[i].X1, Percent[i].Y1, a);
            ItemPercentToPoint(Percent[i].X2, Percent[i].Y2, b);
            Lines[i] = LineRecord{a.x, a.y, b.x, b.y};
        }
    }
    // For Draw.
    void DrawLines()
    {
        if (Surface == nullptr) {
            return;
        }
        for (const LineRecord& line : Lines) {
            Surface->DrawLine(&line, ThickLineWidth, EcamWhite);
        }
    }
private:
    const PercentLine (&Percent)[N];
    LineRecord Lines[N];
};
