#pragma once
// The four keys under the data screen: up and down page the data screen forward and back, left
// and right step its sub-page. The panel writes three key bytes the data-screen display samples:
// a one-turn pulse for each paging key going down and a sub-page step held while its key is. In
// the A320-family layout (types 10 to 13) it writes the same three bytes into the A330-layout
// block as well, which the data screen and the display manager read.
#include "base/files/QX_Remember.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

struct DataScreenKeysBlock;

namespace plat {
class Dc;
}

class CDataScreen : public CBasePanel {
public:
    static constexpr int32_t kKeyCount = 4;
    // Key-byte positions.
    static constexpr int32_t kPageForward = 0;
    static constexpr int32_t kPageBack = 1;
    static constexpr int32_t kSubPageStep = 2;
    static constexpr uint8_t kStepBack = 255;

    CDataScreen();
    ~CDataScreen() override;

    bool CheckAircraftFit() override;
    bool Initialise(const char* folder, int32_t originY, int32_t originX);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);

    // By key: up, down, left, right; null before Initialise.
    const CButtonClass* GetKey(int32_t key) const { return key >= 0 && key < kKeyCount ? keys[key] : nullptr; }

private:
    void UpdateKey(int32_t key, const CockpitMouseEvent* event, QX_Remember& latch);

    DataScreenKeysBlock* keyBytes;
    CButtonClass* keys[kKeyCount]; // up, down, left, right
    QX_Remember upLatch;
    QX_Remember downLatch;
    QX_Remember rightLatch;
    QX_Remember leftLatch;
};
