#pragma once
// A display item that shows a bitmap resource: loaded once (by resource id, from the generated
// bitmap folder) into a bitmap with a memory context of its own, then copied unscaled into
// rectangles of a target context. A missing file is logged once; the item then stays unloaded and
// its copies show nothing.
#include "app/BaseDisplayItem.h"
#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include <cstdint>
#include <memory>

class QxBitMap : public BaseDisplayItem {
public:
    static constexpr int kTiles = 4;

    QxBitMap();
    // A derived class's two identification strings.
    QxBitMap(const char* cppIdent, const char* headerIdent);
    ~QxBitMap() override;

    // Stores the id; the bitmap of the new id loads at the next LoadBitmap.
    virtual void SetBitmapId(uint32_t id);
    // Once per id, when a target (or the alternative target) is set and the id is not 0.
    virtual void LoadBitmap();

    void SetWindow(plat::Dc* target);
    void SetAlternateWindow(plat::Dc* target);

    // The bitmap's top-left part of the rectangle's size at the rectangle's top-left corner.
    void DrawBitmap(const plat::Rect& rect);
    // The same from (sourceX, sourceY) of the bitmap.
    void DrawBitmapFrom(const plat::Rect& rect, int32_t sourceX, int32_t sourceY);
    // A square of the side at (x, y) from (sourceX, sourceY) of the bitmap.
    void DrawSquareFrom(int32_t x, int32_t y, int32_t side, int32_t sourceX, int32_t sourceY);
    // Copies to cover the lengths: width / bitmap width + 1 across, height / bitmap height + 1
    // down; 0 and 0 while nothing is loaded.
    plat::Size GetCoverCount(int32_t width, int32_t height) const;
    // Black pixels of the bitmap leave the target as it was, every other pixel is copied: the
    // target is ANDed with the bitmap's mask tile, then XORed with its image tile.
    void DrawMasked(const plat::Rect& rect);
    // The whole bitmap scaled to the rectangle.
    void DrawStretched(const plat::Rect& rect);
    // Two operations of the original interface that do nothing and answer 0.
    int32_t UpdateColours() const { return 0; }
    int32_t GetFrame() const { return 0; }

    bool IsLoaded() const { return Loaded; }
    uint32_t GetBitmapId() const { return BitmapId; }
    const plat::Rect& GetSourceRect() const { return SourceRect; }
    const plat::Bitmap& GetImage() const { return Image; }

protected:
    // The target the copies go to: the target, else the alternative target; null without either.
    plat::Dc* Destination() const { return Target != nullptr ? Target : AlternateTarget; }

private:
    struct Tile {
        uint32_t bitmapId = 0;
        bool loaded = false;
        plat::Bitmap bitmap;
        std::unique_ptr<plat::Dc> context;
        plat::Rect source;
        int32_t width = 0;
        int32_t height = 0;
    };

    // Tiles 1 to 3: a copy of the image, its mask (white where the image is black) and a work tile.
    void PrepareTiles();

    bool Loaded = false;
    bool LoadFailed = false; // logged once for this id
    uint32_t BitmapId = 0;
    plat::Bitmap Image;
    std::unique_ptr<plat::Dc> Memory;
    plat::Rect SourceRect;
    int32_t Width = 0;
    int32_t Height = 0;
    plat::Dc* Target = nullptr;
    plat::Dc* AlternateTarget = nullptr;
    Tile Tiles[kTiles];
};
