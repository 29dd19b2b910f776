#pragma once
// CMS FLIGHT DATA (page id 48): the shared record's true airspeed and altitude.
#include "fmgs/mcdu/menu/CmsItemWindow.h"
#include "fmgs/mcdu/menu/CmsPage.h"

#include <cstdint>

class CCmsFltPage : public CmsPage {
public:
    static constexpr int32_t kHighestScroll = 4;

    CCmsFltPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;
    int32_t GetScroll() const { return window.Scroll; }

private:
    CmsItemWindow<10> window;
};
