#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/TextFunctions.h"
#include "nd/HsiSharedState.h"
#include "nd/NdDrawableBlock.h"

#include <cstring>

namespace {
template <typename T>
T At(const uint8_t* bytes, int offset)
{
    T value;
    memcpy(&value, bytes + offset, sizeof(T));
    return value;
}

// TCAS option bytes in the map base's copy (NdCommonData +52 on).
constexpr int kShowLines = 2;   // +54
constexpr int kTcasDisplay = 3; // +55
constexpr int kThreatOnly = 8;  // +60
} // namespace

void DisplayMap::DrawExtras()
{
    for (int i = 0; i < 2; ++i) {
        DrawReferencePoint(GetReferencePoint(i));
    }
    for (int slot = 0; slot < kReferenceLineSlots; ++slot) {
        DrawReferenceLine(GetReferenceLine(slot));
    }
}

// valid +0, symbol type +1, label char[10] +2, longitude +12, latitude +16, four ids from +20.
void DisplayMap::DrawReferencePoint(const uint8_t* data)
{
    if (data == nullptr || data[0] == 0) {
        return;
    }
    ScreenPoint p{RangeMetres, At<float>(data, 12), At<float>(data, 16), Heading, 0, 0};
    if (!Projection.PositionToScreen(p)) {
        return;
    }
    if (IsPointInClipBox(p.X, p.Y)) {
        const uint8_t type = data[1];
        if (type == 1 || type == 20) {
            DrawNdbSymbol(p.X, p.Y, EcamBlue);
        } else if (type == 2 || type == 8) {
            DrawAirportSymbol(p.X, p.Y, EcamBlue);
        } else if (type == 3) {
            DrawVorSymbol(p.X, p.Y, EcamBlue);
        }
        char label[11] = {};
        memcpy(label, data + 2, 10);
        Text(p.X + ScaleValue(5), p.Y + ScaleValue(8), label, EcamCyan);
    }
    const int32_t count = GetNumberOfRoutePoints();
    RoutePointRecord point;
    for (int k = 0; k < 4; ++k) {
        const uint16_t id = At<uint16_t>(data, 20 + 2 * k);
        if (id == 0) {
            continue;
        }
        for (int32_t i = 0; i < count; ++i) {
            if (GetRoutePoint(i, point) && point.UniqueId == id) {
                plat::Point q;
                GeoToScreen(point.Latitude, point.Longitude, q);
                LineRecord line{p.X, p.Y, q.x, q.y};
                if (CutLineToClipBox(line)) {
                    MapSurface->DrawDashedLine(&line, 1, EcamBlue);
                }
            }
        }
    }
}

// valid +0, label char[11] +1, longitude 1 +12, latitude 1 +16, longitude 2 +20, latitude 2 +24.
void DisplayMap::DrawReferenceLine(const uint8_t* data)
{
    if (data == nullptr || data[0] == 0) {
        return;
    }
    ScreenPoint p1{RangeMetres, At<float>(data, 12), At<float>(data, 16), Heading, 0, 0};
    ScreenPoint p2{RangeMetres, At<float>(data, 20), At<float>(data, 24), Heading, 0, 0};
    if (!Projection.PositionToScreen(p1) || !Projection.PositionToScreen(p2)) {
        return;
    }
    LineRecord line{p1.X, p1.Y, p2.X, p2.Y};
    if (CutLineToClipBox(line)) {
        MapSurface->DrawDashedLine(&line, 1, EcamBlue);
    }
    char label[12] = {};
    memcpy(label, data + 1, 11);
    DrawDiamondLabel(label, EcamBlue, p1.X, p1.Y);
}

void DisplayMap::DrawTcasIntruders(double heading, double rangeMetres)
{
    const uint8_t* options = GetTcasOptions();
    if (MapSurface == nullptr || options[kTcasDisplay] == 0) {
        return;
    }
    Intruders.SetOptions(options);
    const bool show = options[kThreatOnly] == 0 || ThreatSeen != 0;
    ThreatSeen = 0;
    const bool lines = options[kShowLines] != 0;
    for (int i = 0; i < kExtraObjects; ++i) {
        const uint8_t* intruder = GetExtraObject(i);
        const uint32_t status = At<uint32_t>(intruder, 4);
        if (intruder[0] == 0 || (status != 0 && status != 5)) {
            continue;
        }
        const uint32_t threat = At<uint32_t>(intruder, 40);
        if (threat == 1 || threat == 2) {
            ThreatSeen = 1;
        }
        // An intruder whose position is no position has no place on the map.
        ScreenPoint p{rangeMetres, At<float>(intruder, 28), At<float>(intruder, 24), heading, 0, 0};
        if (!IsNdPosition(p.Latitude, p.Longitude) || !Projection.PositionToScreen(p) || !show) {
            continue;
        }
        IntruderRecord record;
        memcpy(&record, intruder, sizeof(record));
        Intruders.Draw(p.X, p.Y, &record);
        ScreenPoint q{rangeMetres, At<float>(intruder, 36), At<float>(intruder, 32), heading, 0, 0};
        if (lines && IsNdPosition(q.Latitude, q.Longitude) && Projection.PositionToScreen(q)) {
            Intruders.DrawLine(p.X, p.Y, q.X, q.Y);
        }
    }
    const int32_t last = HsiSharedState::Instance().LastExtraObjectIndex;
    if (last == 0) {
        memset(Received, 0, sizeof(Received));
    }
    if (last >= 0 && last < 8) {
        Received[last] = 1;
    }
    if (!lines) {
        return;
    }
    for (int n = 0; n < 8; ++n) {
        char text[8];
        SafeSprintf(text, sizeof(text), " %d ", n);
        MapSurface->DrawLargeText(CentreX + 10 * n + 105, CentreY + 90, text, EcamBlack,
                                  Received[n] != 0 ? EcamGreen : EcamRed);
    }
}
