#pragma once
// CMS A/C MASS DATA (page id 71): the aircraft's mass, fuel and CG beside the performance
// manager's.
#include "fmgs/mcdu/menu/CmsItemWindow.h"
#include "fmgs/mcdu/menu/CmsPage.h"

#include <cstdint>

class CmsMassPage : public CmsPage {
public:
    static constexpr int32_t kHighestScroll = 4;

    CmsMassPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;

private:
    CmsItemWindow<10> window;
};
