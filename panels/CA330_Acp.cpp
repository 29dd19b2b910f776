#include "panels/CA330_Acp.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/PanelStartChecks.h"

#include <cstring>

namespace {
const char* const kCA330_AcpSourceIdent = "%Z% A330_Acp QX-P-0001-03-2043  A330_Acp.cpp $Revision: 1.2 $ ";
const char* const kCA330_AcpHeaderIdent = "%Z% A330_Acp QX-P-0001-03-2043 A330_Acp.h $Revision: 1.1 $ ";

constexpr int32_t kKeyX[CA330_Acp::kKeys] = {24, 61, 98, 134, 169, 211, 248};
// Rows 2 and 3 stand 5 and 4 pixels right of the key above.
constexpr int32_t kRowShift[3] = {0, 5, 4};
constexpr int32_t kRowY[3] = {8, 55, 142};
constexpr int32_t kRow3Lit = 10;

const char* KeyImageSet(int32_t id)
{
    if (id == 5) {
        return "Buttons\\AcpMech";
    }
    return id == 6 ? "Buttons\\AcpAtt" : "Buttons\\AcpCall";
}

uint8_t Row3Byte(const CButtonClass& button) { return button.GetState() ? kRow3Lit : 0; }
} // namespace

CA330_Acp::CA330_Acp()
    : CBasePanel(kCA330_AcpSourceIdent, kCA330_AcpHeaderIdent), side(0), selected{}, inputs(nullptr), outputs(nullptr)
{
}

void CA330_Acp::SetSide(int32_t newSide)
{
    side = newSide < 0 ? 0 : (newSide > 2 ? 2 : newSide);
}

bool CA330_Acp::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    inputs = nullptr;
    outputs = nullptr;
    if (record == nullptr) {
        return false;
    }
    CockpitBlock& a330 = record->cockpit;
    A320CockpitBlock& a320 = record->a320Cockpit;
    if (side == 2) {
        inputs = BlockForType(aircraftType, a330.AcpInputsThird, a320.AcpInputsThirdA320);
        outputs = BlockForType(aircraftType, a330.AcpOutputsThird, a320.AcpOutputsThirdA320);
    } else {
        inputs = BlockForType(aircraftType, side == 0 ? a330.AcpInputsCapt : a330.AcpInputsFo,
                              side == 0 ? a320.AcpInputsCaptA320 : a320.AcpInputsFoA320);
        outputs = BlockForType(aircraftType, a330.AcpOutputs[side], a320.AcpOutputsA320[side]);
    }
    return inputs != nullptr && outputs != nullptr;
}

bool CA330_Acp::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising ACP  Items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CA330_Acp")) {
        return false;
    }
    // Every row is set up whatever an earlier one did; the last failure's text stays.
    const bool row2Done = InitialiseRow(row2, 1, path);
    const bool row3Done = InitialiseRow(row3, 2, path);
    const bool keysDone = InitialiseRow(keys, 0, path);
    memset(selected, 0, sizeof(selected));
    initialised = row2Done && row3Done && keysDone;
    return initialised;
}

bool CA330_Acp::InitialiseRow(CButtonClass (&row)[kKeys], int32_t rowIndex, const char* path)
{
    const bool isKeyRow = rowIndex == 0;
    for (int32_t id = 0; id < kKeys; ++id) {
        const ControlDefinition definition = {id,
                                              path,
                                              isKeyRow ? KeyImageSet(id) : "Buttons\\AcpVolume",
                                              originX,
                                              originY,
                                              kKeyX[id] + kRowShift[rowIndex],
                                              kRowY[rowIndex],
                                              static_cast<uint8_t>(isKeyRow ? 1 : 0),
                                              static_cast<uint8_t>(isKeyRow ? 0 : 1),
                                              scale};
        if (!row[id].Initialise(definition)) {
            SetErrorText(row[id].GetErrorText());
            return false;
        }
    }
    return true;
}

void CA330_Acp::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (RefreshWhileHostLocked(*this, outputs->Lock)) {
        return;
    }
    UpdateKeys(event);
    outputs->SelectedKey = AcpOutputsBlock::kNoKey;
    for (int32_t id = 0; id < kKeys; ++id) {
        if (selected[id] != 0) {
            outputs->SelectedKey = static_cast<uint16_t>(id);
        }
    }
    for (int32_t id = 0; id < kKeys; ++id) {
        row2[id].UpdateOnOff(event, false, false);
        row3[id].UpdateOnOff(event, false, false);
    }
    WriteReceptionOutputs();
}

// Unpowered keys are dark and select nothing; under the host's all-lamps request every upper
// lamp is lit; otherwise a key held in becomes the one selected key, and the keys after it wait
// for the next update.
void CA330_Acp::UpdateKeys(const CockpitMouseEvent* event)
{
    for (int32_t id = 0; id < kKeys; ++id) {
        if (inputs->Powered == 0) {
            keys[id].Update(event, false, false, false);
        } else if (inputs->AllUpperLamps != 0) {
            keys[id].Update(event, true, false, false);
        } else {
            keys[id].Update(event, selected[id] != 0, false, false);
            if (keys[id].GetState()) {
                memset(selected, 0, sizeof(selected));
                selected[id] = 1;
                break;
            }
        }
    }
}

void CA330_Acp::WriteReceptionOutputs()
{
    outputs->Row2Button = 0;
    const uint16_t key = outputs->SelectedKey;
    if (key >= kKeys) {
        return;
    }
    outputs->Row2Button = row2[key].GetState() ? 1 : 0;
    outputs->Row3Button5 = Row3Byte(row3[5]);
    outputs->Row3Button6 = Row3Byte(row3[6]);
    outputs->Row3Button0 = Row3Byte(row3[0]);
    outputs->Row3Button1 = Row3Byte(row3[1]);
    outputs->Row3Button3 = Row3Byte(row3[3]);
    outputs->Row3Button2 = Row3Byte(row3[2]);
}

void CA330_Acp::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (int32_t id = 0; id < kKeys; ++id) {
        keys[id].Draw(*dc);
        row2[id].Draw(*dc);
    }
    for (int32_t id = 0; id < kKeys; ++id) {
        if (id != kHiddenRow3Button) {
            row3[id].Draw(*dc);
        }
    }
}
