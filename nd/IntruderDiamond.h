#pragma once
// The TCAS traffic symbol the map draws for each intruder: a diamond, square or circle by threat
// level, the relative altitude in hundreds of feet above or below it, a climb or descent arrow and,
// when the TCAS options ask for it, the intruder's identifier. Never placed: Initialise sizes it.
#include "app/BaseDisplayItem.h"
#include "base/record/IntruderRecord.h"

#include <cstdint>

class IntruderDiamond : public BaseDisplayItem {
public:
    static constexpr int kOptionSize = 68;
    static constexpr int kTextSize = 16;

    IntruderDiamond();
    ~IntruderDiamond() override;

    // Nothing changes for a null surface.
    void Initialise(BaseDisplay* surface, double scale);
    // The 68-byte TCAS option record (+2 show identifiers, +12 u32 traffic display mode).
    void SetOptions(const uint8_t* options);
    // Nothing without a surface or a record.
    void Draw(int32_t x, int32_t y, const IntruderRecord* intruder);
    // A blue line, between an intruder's two projected positions.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // "+00", "-05", "+12", "-12" ...
    static void FormatAltitude(int16_t hundreds, char* out, int size);

    int32_t GetD() const { return D; }
    int32_t GetG() const { return G; }
    int32_t GetT() const { return T; }
    int32_t GetN() const { return N; }
    int32_t GetE() const { return E; }
    int32_t GetA() const { return A; }
    int32_t GetK() const { return K; }

private:
    // The threat level to draw under the traffic display mode; -1 for none.
    int32_t VisibleLevel(uint32_t level) const;
    void DrawSymbol(int32_t level, plat::Colour colour);
    void DrawAltitude(plat::Colour colour);
    void DrawTrend(plat::Colour colour);
    void DrawIdentifier();
    void Text(int32_t x, int32_t y, const char* text, plat::Colour colour);

    int32_t X = 0;
    int32_t Y = 0;
    const IntruderRecord* Intruder = nullptr;
    int32_t D = 0;
    int32_t G = 0;
    int32_t T = 0;
    int32_t N = 0;
    int32_t E = 0;
    int32_t A = 1;
    int32_t K = 1;
    uint8_t Options[kOptionSize] = {};
    plat::Rect Scratch;
};
