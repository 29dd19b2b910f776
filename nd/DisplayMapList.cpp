#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"

#include <cstring>

namespace {
const char kPassOrder[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ*!";
static_assert(sizeof(kPassOrder) - 1 == DisplayMap::kPasses);
} // namespace

void DisplayMap::AddObject(double latitude, double longitude, const char* ident, bool withSymbol)
{
    if (ObjectCount >= kObjectCapacity) {
        return;
    }
    plat::Point p;
    GeoToScreen(latitude, longitude, p);
    MapObjectEntry& entry = Objects[ObjectCount++];
    entry.LabelX = p.x + ScaleValue(5);
    entry.LabelY = p.y + ScaleValue(8);
    if (withSymbol) {
        entry.SymbolX = p.x;
        entry.SymbolY = p.y;
    }
    memset(entry.Ident, 0, sizeof(entry.Ident));
    memcpy(entry.Ident, ident, strnlen(ident, sizeof(entry.Ident) - 1));
    entry.First = entry.Ident[0];
    entry.Drawn = 0;
}

void DisplayMap::ListAirports()
{
    ObjectCount = 0;
    AirportRecord airport;
    const int32_t count = Airports.GetNumberOfAirports();
    for (int32_t i = 0; i < count && ObjectCount < kObjectCapacity; ++i) {
        if (Airports.IsAirportInArea(Window, i, &airport)) {
            airport.Identifier[sizeof(airport.Identifier) - 1] = '\0';
            AddObject(airport.Latitude, airport.Longitude, airport.Identifier, false);
        }
    }
    DrawObjectList(ObjectCount, kAirport);
}

void DisplayMap::ListFixes()
{
    ResetDrawCount();
    ObjectCount = 0;
    FixRecord fix;
    const int32_t end = Fixes.GetBandEnd(Window[1]);
    for (int32_t i = Fixes.GetBandStart(Window[0]); i < end && ObjectCount < kObjectCapacity; ++i) {
        if (Fixes.IsFixInArea(Window, i, &fix)) {
            fix.Identifier[sizeof(fix.Identifier) - 1] = '\0';
            AddObject(fix.Latitude, fix.Longitude, fix.Identifier, true);
        }
    }
    DrawObjectList(ObjectCount, kFix);
}

void DisplayMap::ListVors()
{
    ResetDrawCount();
    ObjectCount = 0;
    NavAidRecord navaid;
    const int32_t end = CNavAidManager::GetBandEnd(Window[1]);
    for (int32_t i = CNavAidManager::GetBandStart(Window[0]); i < end && ObjectCount < kObjectCapacity; ++i) {
        if (Navaids.IsVorInArea(Window, i, &navaid)) {
            navaid.Identifier[sizeof(navaid.Identifier) - 1] = '\0';
            AddObject(navaid.Latitude, navaid.Longitude, navaid.Identifier, true);
        }
    }
    DrawObjectList(ObjectCount, kVor);
}

void DisplayMap::ListNdbs()
{
    ResetDrawCount();
    ObjectCount = 0;
    NavAidRecord navaid;
    const int32_t end = CNavAidManager::GetBandEnd(Window[1]);
    for (int32_t i = CNavAidManager::GetBandStart(Window[0]); i < end && ObjectCount < kObjectCapacity; ++i) {
        if (Navaids.IsNdbInArea(Window, i, &navaid)) {
            navaid.Identifier[sizeof(navaid.Identifier) - 1] = '\0';
            AddObject(navaid.Latitude, navaid.Longitude, navaid.Identifier, true);
        }
    }
    DrawObjectList(ObjectCount, kNdb);
}

// Each entry is looked at once per pass and drawn while the budget allows; the budget is asked
// again at the end of every pass, so that exactly 101 objects are all drawn and set the
// partially-displayed flag.
void DisplayMap::DrawObjectList(int32_t count, int kind)
{
    if (count > ObjectCount) {
        count = ObjectCount;
    }
    int32_t drawn = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        const char key = kPassOrder[pass];
        for (int32_t i = 0; i < count; ++i) {
            MapObjectEntry& entry = Objects[i];
            if (IsDrawBudgetExceeded(drawn)) {
                break;
            }
            if (entry.Drawn == 0 && entry.First == key) {
                DrawObject(kind, entry);
                entry.Drawn = 1;
                ++drawn;
            }
        }
        if (IsDrawBudgetExceeded(drawn) || drawn >= count) {
            break;
        }
    }
}

void DisplayMap::DrawObject(int kind, const MapObjectEntry& entry)
{
    char ident[sizeof(entry.Ident) + 1] = {};
    memcpy(ident, entry.Ident, sizeof(entry.Ident));
    const plat::Point label{entry.LabelX, entry.LabelY};
    if (kind == kAirport) {
        Text(label.x, label.y, ident, EcamMagenta);
        DrawAirportSymbol(label.x, label.y, EcamMagenta);
        return;
    }
    DrawListItem(kind, label, entry.SymbolX, entry.SymbolY, ident);
}

bool DisplayMap::DrawListItem(int kind, const plat::Point& label, int32_t symbolX, int32_t symbolY, const char* ident)
{
    if (MapSurface != nullptr && ident != nullptr) {
        Text(label.x, label.y, ident, EcamMagenta);
        if (kind == kNdb || kind == kFix) {
            DrawNdbSymbol(symbolX, symbolY, EcamMagenta);
        } else if (kind == kVor) {
            DrawVorSymbol(symbolX, symbolY, EcamMagenta);
        }
    }
    ++DrawnCount;
    return !IsDrawBudgetExceeded(DrawnCount);
}

void DisplayMap::DrawTunedNavaids()
{
    const std::optional<NdDataBlock> block = SideBlock(GetSide());
    if (!block) {
        return;
    }
    for (const NavaidDisplayRecord& tuned : block->Modes.Map.NavaidRecords) {
        NavAidRecord navaid;
        if (tuned.DatabaseIndex < 0 || !Navaids.GetNavAid(tuned.DatabaseIndex, &navaid)) {
            continue;
        }
        ScreenPoint p{RangeMetres, navaid.Longitude, navaid.Latitude, Heading, 0, 0};
        if (!Projection.PositionToScreen(p)) {
            continue;
        }
        navaid.Identifier[sizeof(navaid.Identifier) - 1] = '\0';
        Text(p.X + ScaleValue(5), p.Y + ScaleValue(8), navaid.Identifier, EcamCyan);
        if (tuned.Kind == 1) {
            DrawVorSymbol(p.X, p.Y, EcamBlue);
        } else {
            DrawNdbSymbol(p.X, p.Y, EcamBlue);
        }
    }
}
