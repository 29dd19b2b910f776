#include "nd/BaseHsi.h"

#include "app/BaseDisplay.h"
#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "nd/HsiSharedState.h"
#include "nd/NdDrawableBlock.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% BaseHsi QX-P-0001-03-XXXX DisplayBaseHsi.cpp $Revision: 1.1 $ ",
    "%Z% BaseHsi QX-P-0001-03-XXXX BaseHsi.h $Revision: 1.1 $ ",
    "%Z% DisplayNavPointer QX-P-0001-03-1128 DisplayNavPointer.cpp $Revision: 1.3 $ ",
    "%Z% DisplayNavPointer QX-P-0001-03-1128 DisplayNavPointer.h $Revision: 1.3 $ ",
    "%Z% DisplayRadioData QX-P-0001-03-1127 DisplayRadioData.cpp $Revision: 1.4 $ ",
    "%Z% DisplayRadioData QX-P-0001-03-1127 DisplayRadioData.h $Revision: 1.2 $ ",
};
CRevisionGroup g_revisions("BaseHsi", kRevisions);

// Offsets in the instance's copies of the flight-management blocks.
constexpr int kToIdent = 4;        // from 73944
constexpr int kToBearing = 36;
constexpr int kToDistance = 38;
constexpr int kToTrue = 40;
constexpr int kToTime = 41;
constexpr int kHoldState = 316;    // from 73936
constexpr int kHoldRecord = 320;

HsiSharedState& Shared() { return HsiSharedState::Instance(); }

template <typename T>
T Read(const uint8_t* bytes, int offset)
{
    T value;
    memcpy(&value, bytes + offset, sizeof(T));
    return value;
}
} // namespace

BaseHsi::BaseHsi() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { Shared().ClearRoute(); }

BaseHsi::~BaseHsi() = default;

void BaseHsi::RegisterRevision() { g_revisions.Register(); }

void BaseHsi::ResetShared() { Shared().Reset(); }

void BaseHsi::SetSharedRecord(GenericSimSharedMemory* record) { Shared().SharedRecord = record; }

void BaseHsi::SetTerrainRecord(TrnShmSpace* record) { Shared().TerrainRecord = record; }

void BaseHsi::SetSide(int32_t side)
{
    if (side == 0 || side == 1) {
        Side = side;
    }
}

void BaseHsi::SetScale(double scale) { MapScale = Limit(0.0, scale, 1.0); }

int32_t BaseHsi::ScaleValue(int32_t units) const { return plat::SaturateToInt(units * MapScale); }

void BaseHsi::SetUpSubItems(int32_t originX, int32_t originY)
{
    const auto x = [&](int32_t units) { return ScaleValue(units) + originX; };
    const auto y = [&](int32_t units) { return ScaleValue(units) + originY; };
    RadioData.SetUp(RadioCornerRecord{x(40), y(666), x(75), y(812), 0, MapScale});
    RadioData.SetUp(RadioCornerRecord{x(640), y(666), x(675), y(812), 1, MapScale});
    NavPointer.SetUp(NavPointerSetUp{x(400), y(600), x(400), y(358), ScaleValue(510), ScaleValue(250),
                                     ScaleValue(35), ScaleValue(38)});
}

void BaseHsi::ReceiveExtraObject(const uint8_t* message)
{
    if (message == nullptr) {
        return;
    }
    const int32_t index = Read<int32_t>(message, offsetof(NdTcasPart, ExtraObjectIndex));
    if (index < 0 || index >= kExtraObjects) {
        return;
    }
    HsiSharedState& shared = Shared();
    if (index == 0 && shared.LastExtraObjectIndex != 0) {
        memcpy(shared.ExtraDrawing, shared.ExtraReceive, sizeof(shared.ExtraDrawing));
        memset(shared.ExtraReceive, 0, sizeof(shared.ExtraReceive));
    }
    memcpy(shared.ExtraReceive[index], message + offsetof(NdTcasPart, ExtraObjectRecord),
           HsiSharedState::kExtraObjectSize);
    LastExtraObjectIndex = index;
    shared.LastExtraObjectIndex = index;
}

const uint8_t* BaseHsi::GetExtraObject(int32_t index)
{
    return index >= 0 && index < kExtraObjects ? Shared().ExtraDrawing[index] : nullptr;
}

int32_t BaseHsi::GetNumberOfRoutePoints() const { return std::min<int32_t>(Shared().RoutePointCount, kRoutePoints); }

bool BaseHsi::GetRoutePoint(int32_t index, RoutePointRecord& out) const
{
    if (index < 0 || index >= GetNumberOfRoutePoints()) {
        return false;
    }
    out = Shared().DrawingTable[index];
    return true;
}

bool BaseHsi::FindRoutePointById(uint16_t id, RoutePointRecord& out) const
{
    const int32_t count = GetNumberOfRoutePoints();
    for (int32_t i = 0; i < count; ++i) {
        if (Shared().DrawingTable[i].UniqueId == id) {
            out = Shared().DrawingTable[i];
            return true;
        }
    }
    return false;
}

bool BaseHsi::FindRoutePointByKind(uint32_t kind, RoutePointRecord& out) const
{
    const int32_t count = GetNumberOfRoutePoints();
    for (int32_t i = 0; i < count; ++i) {
        if (Shared().DrawingTable[i].Kind == kind) {
            out = Shared().DrawingTable[i];
            return true;
        }
    }
    return false;
}

bool BaseHsi::GetToWaypointData(ToWaypointRecord& out) const
{
    if (GetNumberOfRoutePoints() < 1) {
        return false;
    }
    memcpy(out.Ident, ToWaypointArea + kToIdent, sizeof(out.Ident) - 1);
    out.Ident[sizeof(out.Ident) - 1] = '\0';
    memcpy(out.Time, ToWaypointArea + kToTime, sizeof(out.Time) - 1);
    out.Time[sizeof(out.Time) - 1] = '\0';
    out.Bearing = Read<uint16_t>(ToWaypointArea, kToBearing);
    out.Distance = Read<uint16_t>(ToWaypointArea, kToDistance);
    out.TrueReference = ToWaypointArea[kToTrue];
    return true;
}

uint32_t BaseHsi::GetHoldState() const { return Read<uint32_t>(FmgsCopy, kHoldState); }

void BaseHsi::GetHoldRecord(void* destination, int32_t count) const
{
    if (destination == nullptr || count <= 0) {
        return;
    }
    memcpy(destination, FmgsCopy + kHoldRecord, static_cast<size_t>(std::min(count, kHoldRecordSize)));
}

bool BaseHsi::IsLateralManaged() const { return Shared().LateralManaged != 0; }

bool BaseHsi::IsInterceptActive() const { return Shared().InterceptColour != 0; }

bool BaseHsi::IsDrawBudgetExceeded(int32_t count)
{
    if (count > kDrawBudget) {
        PartiallyDisplayed = 1;
        return true;
    }
    return false;
}

double BaseHsi::GetCrossTrackError() const { return Shared().CrossTrackError; }

const uint8_t* BaseHsi::GetReferencePoint(int index) const
{
    return index >= 0 && index < 2 ? ReferencePoints[index] : nullptr;
}

const uint8_t* BaseHsi::GetReferenceLine(int slot) const
{
    return slot >= 0 && slot < kReferenceLineSlots ? ReferenceLines[slot] : nullptr;
}

std::optional<NdDataBlock> BaseHsi::SideBlock(int32_t side) const
{
    GenericSimSharedMemory* record = Shared().SharedRecord;
    if (record == nullptr || (side != 0 && side != 1)) {
        return std::nullopt;
    }
    return NdDrawableBlock(record->cockpit.NdData[side]);
}

uint8_t BaseHsi::NavaidMagenta() const
{
    return Shared().CommonFlags[offsetof(NdCommonBlock, TruNavaidMagenta) - offsetof(NdCommonBlock, TimeText)];
}

void BaseHsi::DrawNavaidCorners(BaseDisplay* surface, const NavaidDisplayRecord* first,
                                const NavaidDisplayRecord* second)
{
    RadioData.Draw(RadioDataRecord{surface, first, second, NavaidMagenta()});
}

void BaseHsi::DrawRadioData(BaseDisplay* surface)
{
    if (const std::optional<NdDataBlock> block = SideBlock(Side)) {
        DrawNavaidCorners(surface, &block->Modes.Map.NavaidRecords[0], &block->Modes.Map.NavaidRecords[1]);
    }
}

void BaseHsi::DrawVorRadioData(BaseDisplay* surface, int32_t side)
{
    if (const std::optional<NdDataBlock> block = SideBlock(side)) {
        DrawNavaidCorners(surface, &block->Modes.RoseVor.BearingPointerRecords[0],
                          &block->Modes.RoseVor.BearingPointerRecords[1]);
    }
}

void BaseHsi::DrawIlsRadioData(BaseDisplay* surface, int32_t side)
{
    if (const std::optional<NdDataBlock> block = SideBlock(side)) {
        DrawNavaidCorners(surface, &block->Modes.RoseIls.BearingPointerRecords[0],
                          &block->Modes.RoseIls.BearingPointerRecords[1]);
    }
}

void BaseHsi::DrawMapPointers(const MapPointerGeometry& geometry)
{
    const std::optional<NdDataBlock> block = SideBlock(Side);
    if (!block) {
        return;
    }
    NavPointerRecord record;
    record.Surface = geometry.Surface;
    record.Navaid1 = &block->Modes.Map.NavaidRecords[0];
    record.Navaid2 = &block->Modes.Map.NavaidRecords[1];
    record.Radius = geometry.Radius;
    record.InnerRadius = geometry.Radius / 2;
    record.Heading = geometry.Heading;
    record.ArcMode = geometry.ArcMode;
    record.Magenta = NavaidMagenta();
    record.CentreX = geometry.CentreX;
    record.CentreY = geometry.CentreY;
    NavPointer.Update(record);
}

void BaseHsi::DrawPointers(const NavPointerRecord& record) { NavPointer.Update(record); }
