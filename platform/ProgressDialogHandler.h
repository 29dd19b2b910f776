#pragma once
// What the owner of a progress dialog receives: the dialog's life-cycle and timer events.

namespace plat {

class ProgressDialogHandler {
public:
    virtual ~ProgressDialogHandler() = default;
    // The window exists and is not shown yet.
    virtual void OnInitDialog() = 0;
    virtual void OnTimer() = 0;
    // The window is going away: after EndDialog, or when the user closed it.
    virtual void OnDestroy() = 0;
};

} // namespace plat
