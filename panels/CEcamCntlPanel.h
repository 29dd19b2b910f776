#pragma once
// The ECAM control panel of the A320 family: eighteen page and function keys, the EMER CANC key
// under a cover and the two display-unit knobs. The last page key accepted becomes the page
// request, which stands until the host reports that page; the panel writes its outputs into the
// A320-layout block and copies them into the A330-layout block the display manager reads.
#include "base/files/QX_Remember.h"
#include "base/record/DisplaySwitchingBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/GuardedCover.h"

#include <cstdint>

namespace plat {
class Dc;
}

class CEcamCntlPanel : public CBasePanel {
public:
    static constexpr int32_t kKeyCount = 18;
    static constexpr int32_t kEmerCanc = 1;
    static constexpr int32_t kAll = 13;
    static constexpr int32_t kClr = 14;
    static constexpr int32_t kSts = 15;
    static constexpr int32_t kRcl = 16;
    static constexpr int32_t kClr2 = 17;
    static constexpr int32_t kNoLitKey = 99;
    static constexpr uint16_t kHoldCountWrap = 61439;
    static constexpr uint16_t kHoldCountRestart = 16;

    CEcamCntlPanel();

    bool Initialise(const char* path, int32_t y, int32_t x);
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // The request while the selection is allowed, or -1 (output unchanged) while the host
    // inhibits it for a key other than EMER CANC and ALL to CLR; a request for the page the host
    // already reports is withdrawn (-1). Writes and answers the page-request output.
    int32_t SelectPage(int32_t request);

    const CButtonClass& GetKey(int32_t id) const { return keys[id]; }
    const CButtonClass& GetUpperKnob() const { return upperKnob; }
    const CButtonClass& GetLowerKnob() const { return lowerKnob; }
    const GuardedCover& GetCover() const { return cover; }
    int32_t GetPageRequest() const { return pageRequest; }

private:
    // The page keys in id order up to the first one in; true when one was in.
    bool UpdatePageKeys(const CockpitMouseEvent* event);
    void UpdateFunctionKeys(const CockpitMouseEvent* event);
    void UpdateKnobs(const CockpitMouseEvent* event);
    void CopyToMirror();

    CButtonClass keys[kKeyCount];
    CButtonClass upperKnob;
    CButtonClass lowerKnob;
    GuardedCover cover;
    int32_t pageRequest;
    int32_t litKey;
    QX_Remember pageLatch;
    EcamControlPanelInputsBlock* inputs;
    EcamControlPanelBlock* outputs;
    EcamControlPanelBlock* mirror;
};
