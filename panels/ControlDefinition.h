#pragma once
// The record panels fill for push buttons, lights, guard covers and guards. Image files are
// folder + "\" + image set + file name, for example "Buttons\FaultOff" + "\TopIn.bmp".
#include <cstdint>

struct ControlDefinition {
    int32_t id;
    const char* folder;   // the cockpit bitmap folder handed to the panel
    const char* imageSet; // below the folder, for example "Buttons\FaultOff"
    int32_t originX;      // the panel's origin in picture pixels
    int32_t originY;
    int32_t xOffset;      // the control's place relative to the origin, before scaling
    int32_t yOffset;
    uint8_t momentary;
    uint8_t onOff;        // the four-image on/off set (single lamp)
    double scale;         // the panel's
};
