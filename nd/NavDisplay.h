#pragma once
// The navigation display unit of one side: it owns the ND pages, the engine block that mode 32
// shows in place of a page, the two centred notices ("MODE CHANGE", "MAP PARTIALLY DISPLAYED"),
// the time readout at the lower left and the red "HDG" flag. Every paint it latches the mode word
// of its side's ND block, draws the page of that mode and the notices over it.
//
// The display manager hands the unit no surface: it then draws into a 750 x 750 buffer of its own
// (its surface bound to the buffer from construction on, its rectangle (0, 0, width, height)) and
// copies the buffer into the cockpit picture at the unit's corner once the background bitmap has
// been loaded into it. With a surface in the context it draws straight onto that surface.
#include "app/BaseDisplay.h"
#include "app/NavDisplayHead.h"
#include "app/SdTitle.h"
#include "base/files/QX_Remember.h"
#include "ecam/items/EngineDisplay.h"
#include "nd/DisplayArch.h"
#include "nd/DisplayIls.h"
#include "nd/DisplayNav.h"
#include "nd/DisplayPlan.h"
#include "nd/DisplayVor.h"
#include "platform/Bitmap.h"

#include <cstdint>
#include <memory>

class NavDisplay : public NavDisplayHead {
public:
    static constexpr int32_t kBufferSide = 750;
    static constexpr uint32_t kModeRoseVor = 1;
    static constexpr uint32_t kModeRoseIls = 2;
    static constexpr uint32_t kModeArc = 3;
    static constexpr uint32_t kModeRoseNav = 4;
    static constexpr uint32_t kModePlan = 5;
    static constexpr uint32_t kModeEngines = 32;
    // A mode change shows "MODE CHANGE" while the count, set to this and lowered once per paint,
    // stays above 0: 19 paints.
    static constexpr int32_t kModeChangePaints = 20;

    NavDisplay();
    ~NavDisplay() override;

    void RegisterRevision();
    // The context is the manager's: a unit without a surface of its own rewrites a copy of it.
    void Initialise(const SideDisplayContext* context) override;
    // The bitmap of the resource id into the own buffer; false (logged) when it is missing or not
    // the buffer's size, and the unit then copies nothing.
    void LoadBackgroundBitmap(int32_t resourceId) override;
    void Update(const NdDataBlock* block) override;
    void Draw(const NdDataBlock* block, plat::Dc* dc) override;
    void DrawBlank(plat::Dc* dc) override;
    void DrawSelfTest(plat::Dc* dc) override;
    void DrawFrame(plat::Dc* dc) override;
    void SetTerrainPatterns(const TerrainPatterns* patterns) override;
    void SetTerrainPattern(const TerrainPatterns* patterns, bool all);
    plat::Dc* GetOwnDC() const { return OwnDc.get(); }

    // The last failure of Initialise or LoadBackgroundBitmap.
    const char* GetErrorText() { return ErrorReport.GetErrorText(); }
    bool IsInitialised() const { return Initialised; }
    bool IsBackgroundLoaded() const { return BackgroundLoaded; }
    bool OwnsSurface() const { return OwnSurfaceUsed; }
    int32_t GetSide() const { return Side; }
    uint32_t GetMode() const { return Mode; }
    int32_t GetModeChangeCountdown() const { return ModeChangeCountdown; }
    int16_t GetPlanCentreId() const { return PlanCentreId; }
    const plat::Rect& GetTimeBox() const { return TimeBox; }
    plat::Point GetHeadingFlagPoint() const { return HeadingFlagPoint; }
    const plat::Bitmap& GetBuffer() const { return Buffer; }
    DisplayArch& GetArc() { return Arc; }
    DisplayNav& GetNav() { return Nav; }
    EngineDisplay& GetEngines() { return Engines; }

private:
    void DrawPage(const NdDataBlock& block);
    // The page base of a map mode's page; null for the engine block and other modes.
    const StandardHsi* PageBase(uint32_t mode);
    void DrawTime();
    // The own buffer into the target at the unit's corner, once the background has been loaded.
    void CopyBuffer(plat::Dc* target);

    QX_Remember ModeLatch;
    DisplayIls Ils;
    DisplayVor Vor;
    DisplayNav Nav;
    DisplayArch Arc;
    DisplayPlan Plan;
    EngineDisplay Engines;
    SdTitle ModeChangeNotice;
    SdTitle MapPartialNotice;
    plat::Bitmap Buffer;
    std::unique_ptr<plat::Dc> OwnDc;
    BaseDisplay OwnSurface;
    bool OwnSurfaceUsed = false;
    bool BackgroundLoaded = false;
    int32_t Side = 0;
    bool Initialised = false;
    bool DrawInhibit = false;
    uint32_t Mode = 0;
    int32_t ModeChangeCountdown = 0;
    int16_t PlanCentreId = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    plat::Rect TimeBox;
    plat::Point HeadingFlagPoint;
};
