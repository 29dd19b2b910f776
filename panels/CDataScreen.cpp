#include "panels/CDataScreen.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ControlDefinition.h"

namespace {
const char* const kSourceIdent = "%Z% DataScreen QX-P-0001-03-20xx DataScreen.cpp $Revision: 1.1 $";
const char* const kHeaderIdent = "%Z% DataScreen QX-P-0001-03-20xx DataScreen.h $Revision: 1.1 $";

constexpr int32_t kUp = 0;
constexpr int32_t kDown = 1;
constexpr int32_t kLeft = 2;
constexpr int32_t kRight = 3;

struct KeyEntry {
    int32_t id;
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// Up, down, left, right; nothing reads the ids.
constexpr KeyEntry kKeys[CDataScreen::kKeyCount] = {
    {0, "Buttons\\McduUp", 200, 330},
    {1, "Buttons\\McduDown", 40, 330},
    {1, "Buttons\\McduLeft", 100, 330},
    {1, "Buttons\\McduRight", 150, 330},
};
} // namespace

CDataScreen::CDataScreen() : CBasePanel(kSourceIdent, kHeaderIdent), keyBytes(nullptr), keys{} {}

CDataScreen::~CDataScreen()
{
    for (CButtonClass*& key : keys) {
        delete key;
        key = nullptr;
    }
}

bool CDataScreen::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    if (aircraftType >= 7 && aircraftType <= 9) {
        keyBytes = &record->cockpit.DataScreenKeys;
    } else if (aircraftType >= 10 && aircraftType <= 13) {
        keyBytes = &record->a320Cockpit.DataScreenKeysA320;
    } else {
        return false;
    }
    keyBytes->Keys[kSubPageStep] = 0;
    return true;
}

bool CDataScreen::Initialise(const char* folder, int32_t originY, int32_t originX)
{
    SetErrorText("Initialising Data screen panel items");
    this->originX = originX;
    this->originY = originY;
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        SetErrorText("CDataScreen::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!CheckAircraftFit()) {
        SetErrorText("CDataScreen::Initialise --> Incorrect aircraft fit");
        return false;
    }
    for (int32_t key = 0; key < kKeyCount; ++key) {
        if (keys[key] == nullptr) {
            keys[key] = new CButtonClass();
        }
        const KeyEntry& entry = kKeys[key];
        const ControlDefinition definition = {entry.id, folder, entry.imageSet, originX, originY, entry.x, entry.y, 1, 1, scale};
        if (!keys[key]->Initialise(definition)) {
            SetErrorText(keys[key]->GetErrorText());
            return false;
        }
    }
    record->cockpit.DataScreenKeys.Keys[kSubPageStep] = 0;
    record->a320Cockpit.DataScreenKeysA320.Keys[kSubPageStep] = 0;
    initialised = true;
    return true;
}

// Shows the key lit while held and stores its state in the latch.
void CDataScreen::UpdateKey(int32_t key, const CockpitMouseEvent* event, QX_Remember& latch)
{
    keys[key]->UpdateOnOff(event, true, false);
    latch.SetState(keys[key]->GetState());
}

void CDataScreen::Update(const CockpitMouseEvent* event)
{
    if (keyBytes == nullptr || keys[kUp] == nullptr) {
        return;
    }
    UpdateKey(kUp, event, upLatch);
    keyBytes->Keys[kPageForward] = upLatch.IsRisingEdge() ? 1 : 0;
    UpdateKey(kDown, event, downLatch);
    keyBytes->Keys[kPageBack] = downLatch.IsRisingEdge() ? 1 : 0;
    UpdateKey(kRight, event, rightLatch);
    UpdateKey(kLeft, event, leftLatch);
    // The left edge is left unaccepted when the right key wins, so it is seen in the next turn.
    if (rightLatch.IsRisingEdge()) {
        keyBytes->Keys[kSubPageStep] = 1;
    } else if (leftLatch.IsRisingEdge()) {
        keyBytes->Keys[kSubPageStep] = kStepBack;
    } else if (!rightLatch.GetState() && !leftLatch.GetState()) {
        keyBytes->Keys[kSubPageStep] = 0;
    }
    // The display manager and the data screen read the A330-layout block whatever the fit, so
    // the A320-family layout writes a copy of its bytes there too.
    DataScreenKeysBlock& a330Keys = GetSharedRecord()->cockpit.DataScreenKeys;
    if (keyBytes != &a330Keys) {
        a330Keys = *keyBytes;
    }
}

void CDataScreen::Draw(plat::Dc* dc)
{
    if (dc == nullptr) {
        return;
    }
    for (CButtonClass* key : keys) {
        if (key != nullptr) {
            key->Draw(*dc);
        }
    }
}
