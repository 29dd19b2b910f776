#pragma once
// A small modal dialog: an item line, a picture with a notice, a progress bar (range 0..100) and a
// message area, with one periodic timer. The owner gets the dialog's life-cycle events through a
// ProgressDialogHandler; everything it shows is set through this interface.
#include "platform/ProgressDialogHandler.h"

#include <cstdint>

namespace plat {

class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    // Shows the dialog and returns when it has ended: the EndDialog result, or -1 when the user
    // closed it.
    virtual int32_t DoModal(ProgressDialogHandler& handler) = 0;
    virtual void EndDialog(int32_t result) = 0;
    // False when the timer could not be installed.
    virtual bool StartTimer(int32_t milliseconds) = 0;
    virtual void StopTimer() = 0;
    virtual void SetTitle(const char* text) = 0;
    virtual void SetItemText(const char* text) = 0;
    virtual void SetMessageText(const char* text) = 0;
    virtual void SetBarPosition(int32_t position) = 0;
    // COLORREF 0x00BBGGRR.
    virtual void SetBarColour(uint32_t colour) = 0;
};

// The fixed parts of the dialog.
struct ProgressDialogTemplate {
    const char* caption;
    const char* initialItemText;
    const char* initialMessageText;
    // Two red lines drawn on the picture.
    const char* noticeLines[2];
};

} // namespace plat
