#pragma once
// The push button of the cockpit panels: one or two lamp legends, latching (press once to push
// it in, press again to release it) or momentary (in only while the left button is held on it).
// Two-lamp buttons show one of eight images (lamp state, in or out); on/off buttons one of four.
#include "panels/CBaseCockpitControl.h"
#include "panels/ControlDefinition.h"

// Pressed states.
constexpr int32_t kButtonOut = 0;
constexpr int32_t kButtonPressed = 1; // held in by the mouse
constexpr int32_t kButtonLatched = 2;

// Lamp states; on/off buttons use only the first (lit) and the last (unlit).
constexpr int32_t kLampTop = 0;
constexpr int32_t kLampBottom = 1;
constexpr int32_t kLampBoth = 2;
constexpr int32_t kLampNone = 3;

class CButtonClass : public CBaseCockpitControl {
public:
    CButtonClass();
    CButtonClass(const char* sourceIdent, const char* headerIdent);

    bool Initialise(const ControlDefinition& definition);

    // Lamps and, with an event, the press logic. On/off buttons go through UpdateOnOff with the
    // top lamp. The image chosen reflects the pressed state before the event.
    void Update(const CockpitMouseEvent* event, bool topLamp, bool bottomLamp, bool lampTest);
    void UpdateOnOff(const CockpitMouseEvent* event, bool lamp, bool lampTest);
    void Update(const CockpitMouseEvent* event, bool lamp, bool lampTest) { UpdateOnOff(event, lamp, lampTest); }
    // The on/off lamp and image without mouse handling.
    void SetOnOffLamp(bool lamp, bool lampTest);
    void SetLamp(bool lamp, bool lampTest) { SetOnOffLamp(lamp, lampTest); }

    void SetState(bool pressed);
    bool GetState() const; // in: pressed or latched
    int32_t GetPressedState() const { return pressedState; }
    int32_t GetLampState() const { return lampState; }
    int32_t GetId() const { return id; }
    void SetDisabled(bool disabled);
    int32_t SelectLamps(bool top, bool bottom, bool test);
    void HandleMouse(const CockpitMouseEvent* event);

    void DrawButton(plat::Dc& dc) override;

protected:
    void SetModes(bool onOff, bool isMomentary);
    void SetLampState(int32_t state) { lampState = state; }
    void SetId(int32_t newId) { id = newId; }

private:
    void SelectImageForState();

    bool onOffMode;
    bool momentary;
    int32_t pressedState;
    int32_t lampState;
    int32_t id;
    bool disabled;
    int32_t lastCode;
};
