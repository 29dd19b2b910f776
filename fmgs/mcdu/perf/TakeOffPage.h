#pragma once
// PERF TAKE OFF (page id 18, 90 on the secondary flight plan): V1, VR, V2, the transition
// altitude, FLEX, the FLAPS/THS setting and, through its acceleration-altitude object, THR RED/ACC
// and ENG OUT ACC; it shows F, S and green dot and the take-off runway.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduIntegerLink.h"
#include "fmgs/mcdu/perf/AccelAlts.h"

#include <cstdint>
#include <memory>

class TakeOffPage : public CMcduBasePage {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {5, 0, 5, 0, 5, 0, 0, 15, 0, 16, 7, 7};
    static constexpr int32_t kTextLength = 10;

    TakeOffPage();

    void ResetPage() override;
    void InitLsk() override;
    void ShowData() override;
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

    std::unique_ptr<AccelAlts> Altitudes = std::make_unique<AccelAlts>(AccelAlts::kTakeOffMode);
    uint8_t FlapsEntered{};
    uint8_t ThsEntered{};
    char FlapsText[kTextLength]{"[ ]/"};
    char ThsText[kTextLength]{"[ ]"};
    uint8_t KeyReleased{1};

private:
    enum Link { LinkV1, LinkVr, LinkV2, LinkFlex, LinkEngOutAcc, LinkCount };

    void EnterFlapsThs(const char* text);
    void ShowVSpeeds();
    void ShowFlapsThs();
    void CopyTextsToRecord();

    McduIntegerLink links[LinkCount];
};
