#pragma once
// The base of the plain overhead panels: a row of lit push buttons whose lamp pairs, lamp test,
// reset request and state bytes lie in the panel's two blocks. Update applies the reset request,
// then hands the event to every button in order; Draw draws them in order.
#include "panels/ButtonTable.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"

#include <cstdint>

namespace plat {
class Dc;
}

struct ButtonRowBytes {
    const uint8_t* lamps; // upper and lower lamp of button i at 2i and 2i + 1
    const uint8_t* lampTest;
    const uint8_t* resetRequest;
    uint8_t* states;
};

class CButtonRowPanel : public CBasePanel {
public:
    CButtonRowPanel(const char* sourceIdent, const char* headerIdent, CButtonClass* rowButtons, int32_t rowCount);

    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void RefreshFromSharedMemory() override;
    // Every button in.
    void ResetToDefault() override;

    const CButtonClass& GetButton(int32_t index) const { return buttons[index]; }

protected:
    // The blocks' bytes, then the buttons of the table; sets the initialised flag.
    bool FinishInitialise(const ButtonRowBytes& blockBytes, const ButtonEntry* entries, const char* path);
    bool HasBlocks() const { return bytes.states != nullptr; }
    const ButtonRowBytes& Bytes() const { return bytes; }

    CButtonClass* buttons;
    int32_t count;

private:
    ButtonRowBytes bytes;
};
