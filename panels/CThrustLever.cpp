#include "panels/CThrustLever.h"

#include "base/numerics/Limit.h"
#include "panels/PanelStartChecks.h"

namespace {
const char* const kCThrustLeverSourceIdent = "%Z% ThrustLevers QX-P-0001-03-2032 ThrustLevers.cpp $Revision: 1.1 $";
const char* const kCThrustLeverHeaderIdent = "%Z% ThrustLevers QX-P-0001-03-2032 ThrustLevers.h $Revision: 1.1 $";

constexpr int32_t kReverse = 0;
constexpr int32_t kIdle = 2;
constexpr int32_t kClimb = 3;
constexpr int32_t kMct = 4;
constexpr int32_t kTakeOff = 5;
constexpr int32_t kTakeOffPicture = 3;

struct PictureRow {
    int32_t id;
    const char* images[CThrustLever::kLevers];
};

// In picture order: idle, climb, MCT, take-off, reverse.
constexpr PictureRow kPictureRows[CThrustLever::kPicturesPerLever] = {
    {kIdle, {"A320ThrL\\Idle", "A320ThrR\\Idle"}}, {kClimb, {"A320ThrL\\Cl", "A320ThrR\\Cl"}},
    {kMct, {"A320ThrL\\Mct", "A320ThrR\\Mct"}},    {kTakeOff, {"A320ThrL\\To", "A320ThrR\\To"}},
    {kReverse, {"A320ThrL\\Rev", "A320ThrR\\Rev"}},
};
constexpr int32_t kCThrustLeverLeverX[CThrustLever::kLevers] = {0, 100};

// The angle a locked panel gives each detent word.
constexpr double kDetentAngles[] = {-10.1, 1.9, 1.9, 79.0, 81.0, 97.1};
// The angle of a click above each zone boundary, from the top of the lever.
constexpr double kClickAngles[] = {97.0, 92.0, 80.0, 0.0};
} // namespace

CThrustLever::CThrustLever()
    : CBasePanel(kCThrustLeverSourceIdent, kCThrustLeverHeaderIdent), a320Layout(false), currentDetent(kIdle), detents{}, detentWords{},
      leverFlags{true, true, true, true}, zoneBoundaries{0, 120, 200, 360, 0}, takeOffSizes{}, lastDrawnDetents{1, 1}
{
}

bool CThrustLever::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    ThrustLeverDetentsBlock* block = nullptr;
    if (!PointAtBlock(block, aircraftType, &CockpitBlock::ThrustLeverDetents, &A320CockpitBlock::ThrustLeverDetentsA320)) {
        return false;
    }
    detentWords[0] = &block->LeftLeverDetent;
    detentWords[1] = &block->RightLeverDetent;
    a320Layout = IsA320Type(aircraftType);
    record->cockpit.ThrustLeverData.LeverAngle3 = 0.0;
    record->cockpit.ThrustLeverData.LeverAngle4 = 0.0;
    return true;
}

bool CThrustLever::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Thrust Lever Panel Items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CThrustLever")) {
        return false;
    }
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        for (int32_t picture = 0; picture < kPicturesPerLever; ++picture) {
            const PictureRow& row = kPictureRows[picture];
            const ControlDefinition definition = {row.id, path, row.images[lever], originX, originY, kCThrustLeverLeverX[lever], 0, 0, 0, scale};
            if (!pictures[lever][picture].Initialise(definition)) {
                SetErrorText("CThrustLever::Initialise --> Could not set up thrust lever pictures");
                return false;
            }
        }
    }
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        pictures[lever][kTakeOffPicture].GetSize(takeOffSizes[lever]);
    }
    zoneBoundaries[4] = takeOffSizes[0].bottom;
    initialised = true;
    return true;
}

double& CThrustLever::AngleOf(int32_t lever)
{
    ThrustLeverDataBlock& data = GetSharedRecord()->cockpit.ThrustLeverData;
    return lever == 0 ? data.LeverAngle1 : data.LeverAngle2;
}

int32_t CThrustLever::DetentOfAngle(double angle, bool reverse)
{
    const double a = angle + 1.0;
    if (a < -10.0) {
        return kReverse;
    }
    if (a < 2.0) {
        return reverse ? kReverse : kIdle;
    }
    if (a < 92.0) {
        return kClimb;
    }
    return a < 97.0 ? kMct : kTakeOff;
}

void CThrustLever::WorkOutDetents()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    // The host's ground contact bytes 1 and 2 are the two reverse conditions.
    const bool reverse = record->cockpit.ThrustLeverData.ReverseRequest != 0 && record->aircraftState.GroundContact[1] != 0 &&
                         record->aircraftState.GroundContact[2] != 0;
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        currentDetent = DetentOfAngle(AngleOf(lever), reverse);
        detents[lever] = currentDetent;
    }
}

void CThrustLever::HandleClick(const CockpitMouseEvent* event, bool invertFlags)
{
    bool hit[kLevers] = {};
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        PanelPoint local;
        pictures[lever][kTakeOffPicture].GetLocalPointer(local, event);
        const PanelRect& area = takeOffSizes[lever];
        hit[lever] = local.x >= area.left && local.x <= area.right && local.y >= area.top && local.y <= area.bottom;
        if (!hit[lever]) {
            continue;
        }
        for (int32_t zone = 0; zone < 4; ++zone) {
            if (local.y < zoneBoundaries[zone + 1]) {
                AngleOf(lever) = kClickAngles[zone];
                break;
            }
        }
    }
    WorkOutDetents();
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        if (hit[lever]) {
            *detentWords[lever] = static_cast<uint32_t>(detents[lever]);
            leverFlags[lever] = invertFlags ? !leverFlags[lever] : leverFlags[lever];
        }
    }
}

void CThrustLever::Update(const CockpitMouseEvent* event)
{
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (!initialised || event == nullptr) {
        return;
    }
    if (MouseCode(*event) == kMouseLeftDown) {
        HandleClick(event, false);
    } else if (MouseCode(*event) == kMouseRightDown) {
        HandleClick(event, true);
    }
}

int32_t CThrustLever::PictureIndex(int32_t detent)
{
    return detent <= 1 ? 4 : detent - kIdle;
}

const LightClass& CThrustLever::GetPicture(int32_t lever, int32_t detent) const
{
    return pictures[lever == 1 ? 1 : 0][PictureIndex(Limit(0, detent, kTakeOff))];
}

void CThrustLever::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    WorkOutDetents();
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        if (detents[lever] != lastDrawnDetents[lever]) {
            pictures[lever][PictureIndex(detents[lever])].Draw(*dc);
            lastDrawnDetents[lever] = detents[lever];
        }
    }
}

void CThrustLever::RefreshFromSharedMemory()
{
    if (detentWords[0] == nullptr) {
        return;
    }
    if (GetSharedRecord()->cockpit.ThrustLeverData.LeverAnglesFromHost != 0) {
        WorkOutDetents();
        return;
    }
    for (int32_t lever = 0; lever < kLevers; ++lever) {
        // A word that is no detent leaves its lever as it is.
        const uint32_t word = *detentWords[lever];
        if (word <= static_cast<uint32_t>(kTakeOff)) {
            detents[lever] = static_cast<int32_t>(word);
            AngleOf(lever) = kDetentAngles[word];
        }
    }
}

bool CThrustLever::GetLeverFlag(int32_t lever) const
{
    return leverFlags[Limit(0, lever, 3)];
}
