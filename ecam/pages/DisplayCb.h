#pragma once
// The circuit-breaker page of the system display (page 12): the title "CB", a white divider and
// up to ten lines, each a breaker's name on the left and its panel reference in cyan right of the
// divider. The host lists the breakers in the page-data block (its C/B view); the non-empty
// entries are drawn packed from the top in list order, so a free entry leaves no gap.
//
// The names and references are host texts: each is read bounded by its own field, a name shows at
// most 23 characters and a reference that fills its 16 bytes without a terminator shows whole.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/SystemLine.h"
#include "ecam/pages/DisplayEcamLine.h"
#include "platform/Dc.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayCb {
public:
    static constexpr int kLineCount = SdCbView::kEntryCount;
    static constexpr int32_t kLineChars = 24;
    // The reference column stands this many page units right of the divider.
    static constexpr int32_t kReferenceGap = 20;

    DisplayCb();
    DisplayCb(const DisplayCb&) = delete;
    DisplayCb& operator=(const DisplayCb&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and shared-record pointer from the context, then title, divider and lines.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    const SdPageDataBlock* GetPageData() const { return PageData; }
    int32_t GetDividerX() const { return DividerX; }
    // Line k and its reference position, k clamped to 0..9.
    plat::Point GetReferencePosition(int k) const { return ReferencePositions[Clamped(k)]; }
    const DisplayEcamLine& GetLine(int k) const { return Lines[Clamped(k)]; }
    const SdTitle& GetTitle() const { return Title; }
    const SystemLine& GetDivider() const { return Divider; }

private:
    static int Clamped(int k) { return k >= 0 && k < kLineCount ? k : 0; }
    // DisplayCbInit.cpp
    void PlaceTitle(const DisplayContext& context);
    void PlaceDivider(const DisplayContext& context);
    void PlaceLines(const DisplayContext& context);
    // DisplayCbUpdate.cpp
    void DrawEntries(const SdCbView& cb);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    int32_t DividerX = 0;
    plat::Point ReferencePositions[kLineCount];
    DisplayEcamLine Lines[kLineCount];
    SdTitle Title;
    SystemLine Divider;
};
