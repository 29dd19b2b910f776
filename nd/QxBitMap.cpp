#include "nd/QxBitMap.h"

#include "app/BitmapResources.h"
#include "base/files/LogFileClass.h"
#include "platform/qt/BitmapFile.h"
#include "platform/Saturate.h"
#include "platform/qt/MemoryDc.h"

namespace {
const char kQxBitMapCppIdent[] = "%Z% QxBitMap QX-P-0001-03-XXXX QxBitMap.cpp $Revision: 1.1 $ ";
const char kQxBitMapHeaderIdent[] = "%Z% QxBitMap QX-P-0001-03-XXXX QxBitMap.h $Revision: 1.1 $ ";
} // namespace

QxBitMap::QxBitMap() : BaseDisplayItem(kQxBitMapCppIdent, kQxBitMapHeaderIdent) {}

QxBitMap::QxBitMap(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent) {}

QxBitMap::~QxBitMap() = default;

void QxBitMap::SetBitmapId(uint32_t id)
{
    BitmapId = id;
    Loaded = false;
    LoadFailed = false;
}

void QxBitMap::SetWindow(plat::Dc* target) { Target = target; }

void QxBitMap::SetAlternateWindow(plat::Dc* target) { AlternateTarget = target; }

void QxBitMap::LoadBitmap()
{
    if (Loaded || LoadFailed || BitmapId == 0 || Destination() == nullptr) {
        return;
    }
    Memory.reset();
    Image.Release();
    const int32_t id = static_cast<int32_t>(BitmapId);
    char path[1024];
    char error[256] = "no file for this id";
    const bool named = id > 0 && BitmapResources::GetPath(id, path, sizeof(path));
    if (!named || !plat::LoadBitmapFile(path, Image, error, sizeof(error))) {
        LoadFailed = true;
        LogFileClass log;
        log.Log("QxBitMap::LoadBitmap --> bitmap resource %u (%s) not loaded: %s", BitmapId, named ? path : "?",
                error);
        return;
    }
    Memory = plat::CreateMemoryDc(Image);
    Width = Image.Width();
    Height = Image.Height();
    SourceRect = plat::Rect{0, 0, Width, Height};
    PrepareTiles();
    Loaded = true;
}

void QxBitMap::PrepareTiles()
{
    for (int i = 1; i < kTiles; ++i) {
        Tile& tile = Tiles[i];
        tile.bitmapId = BitmapId;
        tile.loaded = tile.bitmap.Create(Width, Height);
        tile.context = tile.loaded ? plat::CreateMemoryDc(tile.bitmap) : nullptr;
        tile.source = SourceRect;
        tile.width = Width;
        tile.height = Height;
    }
    if (!Tiles[1].loaded || !Tiles[2].loaded) {
        return;
    }
    Tiles[1].context->BitBlt(0, 0, Width, Height, Image, 0, 0, plat::RasterOp::SrcCopy);
    for (int32_t y = 0; y < Height; ++y) {
        for (int32_t x = 0; x < Width; ++x) {
            Tiles[2].bitmap.SetPixel(x, y, Image.GetPixel(x, y) == 0 ? 0xFFFFFF : 0x000000);
        }
    }
}

void QxBitMap::DrawBitmap(const plat::Rect& rect) { DrawBitmapFrom(rect, 0, 0); }

void QxBitMap::DrawBitmapFrom(const plat::Rect& rect, int32_t sourceX, int32_t sourceY)
{
    plat::Dc* to = Destination();
    if (to == nullptr || !Loaded) {
        return;
    }
    to->BitBlt(rect.left, rect.top, plat::SaturatingSubtract(rect.right, rect.left),
               plat::SaturatingSubtract(rect.bottom, rect.top), Image, sourceX, sourceY);
}

void QxBitMap::DrawSquareFrom(int32_t x, int32_t y, int32_t side, int32_t sourceX, int32_t sourceY)
{
    DrawBitmapFrom(plat::Rect{x, y, plat::SaturatingAdd(x, side), plat::SaturatingAdd(y, side)}, sourceX, sourceY);
}

plat::Size QxBitMap::GetCoverCount(int32_t width, int32_t height) const
{
    if (!Loaded || Width <= 0 || Height <= 0) {
        return plat::Size{};
    }
    return plat::Size{width / Width + 1, height / Height + 1};
}

void QxBitMap::DrawMasked(const plat::Rect& rect)
{
    plat::Dc* to = Destination();
    if (to == nullptr || !Loaded || !Tiles[1].loaded || !Tiles[2].loaded) {
        return;
    }
    const int32_t w = plat::SaturatingSubtract(rect.right, rect.left);
    const int32_t h = plat::SaturatingSubtract(rect.bottom, rect.top);
    to->BitBlt(rect.left, rect.top, w, h, Tiles[2].bitmap, 0, 0, plat::RasterOp::SrcAnd);
    to->BitBlt(rect.left, rect.top, w, h, Tiles[1].bitmap, 0, 0, plat::RasterOp::SrcInvert);
}

void QxBitMap::DrawStretched(const plat::Rect& rect)
{
    plat::Dc* to = Destination();
    if (to == nullptr || !Loaded) {
        return;
    }
    to->StretchBlt(rect, Image, SourceRect);
}
