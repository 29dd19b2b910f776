#pragma once
// The fixture of the route selection page tests (ROUTE SELECTION and the alternate route
// selection): the page kit with a scratch company-route folder, the page under test run under its
// id as the page manager runs it, entered from the page that leads there, and its screen read
// back: the title, the shown route's name and the first summary line.
#include "McduPageKit.h"

#include "base/text/TextFunctions.h"
#include "support/McduPageStepper.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <string>

template <typename Page, uint32_t OwnId, uint32_t FromId>
class RouteSelectionKit : public McduPageKit {
protected:
    void UseFolder(const std::string& path)
    {
        SafeCopy(shared->control.CompanyRoutesPath, path.c_str(), sizeof(shared->control.CompanyRoutesPath));
    }
    // Entered from the page that leads here, one cycle drawn.
    uint32_t Enter()
    {
        stepper.ComeFrom(FromId);
        return stepper.Step();
    }
    std::string Title() const { return Screen().Title.Text(); }
    std::string Name() const { return Screen().Data[0].Text(0, 12); }
    // The first summary line: the data line of row 1.
    std::string Summary() const { return Screen().Data[1].Text(); }

    TempFolder folder;
    Page selection;
    McduPageStepper<Page> stepper{selection, *record, 0, OwnId};
};
