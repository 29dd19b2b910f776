#pragma once
// The part every ND page begins with: the page's surface and shared record, the side, the four
// angles the compass rose needs (-999 when not valid), the map-partial flag, the wind item, the
// two TCAS notices and the message line at the bottom of the page.
//
// The six inhibit flags let a page skip a part of its drawing; nothing sets them.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/NdBlocks.h"
#include "nd/DisplayWind.h"
#include "nd/WindRecord.h"

#include <cstdint>

struct GenericSimSharedMemory;

class StandardHsi {
public:
    static constexpr double kInvalidAngle = -999.0;
    static constexpr int kInhibitFlags = 6;
    static constexpr uint16_t kTcasReduceRange = 80;

    StandardHsi();
    ~StandardHsi();
    StandardHsi(const StandardHsi&) = delete;
    StandardHsi& operator=(const StandardHsi&) = delete;

    void Initialise(const SideDisplayContext& context);
    void ReadNdValues(const NdDataBlock* block);
    void UpdateWind();
    void UpdateWindWithHeading(double heading);
    // The first notice of the side's common record that applies, boxed in its colour.
    void DrawMessage(int32_t side);
    void TcasReduceRange(uint16_t range, bool tcas);
    void TcasChangeMode();
    void SetMapPartial(bool partial) { MapPartial = partial; }
    bool IsMapPartial() const { return MapPartial; }
    int32_t GetSide() const { return Side; }

    double GetHeading() const { return Heading; }
    double GetSelectedHeading() const { return SelectedHeading; }
    double GetTrack() const { return Track; }
    double GetCourse() const { return Course; }
    bool IsInhibited(int flag) const { return flag >= 0 && flag < kInhibitFlags && Inhibit[flag]; }
    BaseDisplay* GetSurface() const { return Surface; }
    GenericSimSharedMemory* GetSharedRecord() const { return SharedRecord; }
    const NdDataBlock* GetBlock() const { return Block; }
    const plat::Rect& GetMessageBox() const { return MessageBox; }
    DisplayWind& GetWind() { return Wind; }

private:
    void BuildWind(const NdDataBlock& block, double heading, uint32_t headingStatus);

    bool Inhibit[kInhibitFlags] = {};
    double Heading = kInvalidAngle;
    double SelectedHeading = kInvalidAngle;
    double Track = kInvalidAngle;
    double Course = kInvalidAngle;
    int32_t Side = 0;
    SdTitle TcasChangeModeTitle;
    SdTitle TcasReduceRangeTitle;
    plat::Rect MessageBox;
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const NdDataBlock* Block = nullptr;
    WindRecord WindValues;
    bool MapPartial = false;
    DisplayWind Wind;
    plat::Point MessagePoint;
    char MessageText[24] = {};
};
