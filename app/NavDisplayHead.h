#pragma once
// What the display manager asks of the navigation display; the head itself belongs to its own
// subsystem.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "platform/Dc.h"

#include <cstdint>

// Terrain dot patterns of the EGPWS picture; defined by the navigation display.
struct TerrainPatterns;

class NavDisplayHead : public BaseDisplayHead {
public:
    virtual void Initialise(const SideDisplayContext* context) = 0;
    virtual void LoadBackgroundBitmap(int32_t resourceId) = 0;
    // Once per paint, before anything is drawn.
    virtual void Update(const NdDataBlock* block) = 0;
    virtual void Draw(const NdDataBlock* block, plat::Dc* dc) = 0;
    // The ND's own blank, self-test and no-data pictures.
    virtual void DrawBlank(plat::Dc* dc) = 0;
    virtual void DrawSelfTest(plat::Dc* dc) = 0;
    virtual void DrawFrame(plat::Dc* dc) = 0;
    virtual void SetTerrainPatterns(const TerrainPatterns* patterns) = 0;
};
