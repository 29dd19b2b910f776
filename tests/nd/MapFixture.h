#pragma once
// A moving map on the recording surface over a zeroed shared record: initialised at full scale,
// centred at (400, 400) with a radius of 400 pixels, its route written straight into the drawing
// table, and no terrain record behind its terrain picture. The navigation
// databases, the FROM points and the hold entry switch are emptied before and after each test.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayMap.h"
#include "nd/HsiSharedState.h"
#include "scenario/NdMapScenes.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class MapFixture : public NdFixture {
protected:
    MapFixture()
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        ClearDatabases();
        map = std::make_unique<DisplayMap>();
        map->SetSharedRecord(record.Get());
        SideDisplayContext context;
        context.Scale = 1.0;
        context.Surface = &display;
        map->Initialise(context);
        map->SetClipBox(0, 0, 800, 800);
        frame.Surface = &display;
        frame.CentreX = 400;
        frame.CentreY = 400;
        frame.Radius = 400;
        frame.Latitude = 51.47;
        frame.Longitude = -0.46;
        frame.Heading = 0.0;
        frame.MapAvailable = 1;
        frame.Range = 40;
        Common().MapAvailable = 1;
        // No level point, intercept point nor level-off symbol.
        Route().NdEnergyPoint[0] = 181.0f;
        Route().NdEnergyPoint[1] = 91.0f;
        Route().NdDeviationPoint[0] = 181.0f;
        Route().NdDeviationPoint[1] = 91.0f;
        Route().NdLevelPointKind = 2;
        Route().NdHoldState = 8;
    }
    ~MapFixture() override
    {
        DisplayMap::ResetFromPoints();
        DisplayMap::ResetHoldEntry();
        ClearDatabases();
    }

    static void ClearDatabases()
    {
        CAirportManager::ClearTable();
        CFixManager::ClearTable();
        CNavAidManager navaids;
        navaids.ClearTable();
    }

    NdCommonBlock& Common() { return record.Get()->cockpit.NdCommonData[0]; }
    NdDataBlock& Nd() { return record.Get()->cockpit.NdData[0]; }
    FmgsRouteForNdBlock& Route() { return record.Get()->cockpit.FmgsRouteForNd; }

    // A route point at a position, with its label, turn start and turn end there too.
    static RoutePointRecord Point(int index, uint32_t kind, double latitude, double longitude, const char* ident = "WPT")
    {
        RoutePointRecord p = NdRoutePoint(kind, ident, latitude, longitude);
        p.UniqueId = static_cast<uint16_t>(100 + index);
        p.Index = static_cast<uint16_t>(index);
        return p;
    }
    // Into the drawing table, with the host's count.
    void SetRoute(const std::vector<RoutePointRecord>& points)
    {
        HsiSharedState& shared = HsiSharedState::Instance();
        for (size_t i = 0; i < points.size() && i < 250; ++i) {
            shared.DrawingTable[i] = points[i];
        }
        Route().NdWayPointCount = static_cast<uint16_t>(points.size());
    }
    // One map update; the recording holds only this frame.
    void Frame()
    {
        dc.Clear();
        map->Update(frame);
    }
    // A frame past the range-change message.
    void SettledFrame()
    {
        for (int i = 0; i < DisplayMap::kRangeChangeFrames; ++i) {
            map->Update(frame);
        }
        Frame();
    }
    // Where the map puts a position.
    plat::Point Screen(double latitude, double longitude) const
    {
        plat::Point p;
        map->GeoToScreen(latitude, longitude, p);
        return p;
    }
    int32_t CountLines(plat::Colour colour, plat::PenStyle style) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::LineTo && r.pen.colour == colour && r.pen.style == style) {
                ++n;
            }
        }
        return n;
    }
    const plat::DcRecord* FindLine(plat::Point from, plat::Point to) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::LineTo && r.from.x == from.x && r.from.y == from.y && r.to.x == to.x &&
                r.to.y == to.y) {
                return &r;
            }
        }
        return nullptr;
    }
    int32_t IndexOfText(const std::string& text) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && text == dc.At(i).text) {
                return i;
            }
        }
        return -1;
    }
    int32_t CountText(const std::string& text) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            n += dc.At(i).op == plat::DcOp::TextOut && text == dc.At(i).text ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<DisplayMap> map;
    MapUpdateRecord frame;
};
