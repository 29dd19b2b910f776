#pragma once
// Texts and values of the engine items: one record each on black unless said otherwise, handed to
// the surface, which draws nothing while it has no device context.
#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "app/ValueRecord.h"

#include <cstdint>

inline void DrawEngineText(BaseDisplay* surface, plat::Point at, const char* text, uint16_t flags, plat::Colour colour,
                           plat::Colour lineColour = EcamWhite)
{
    if (surface == nullptr) {
        return;
    }
    TextRecord record;
    record.X = at.x;
    record.Y = at.y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = colour;
    record.Flags = flags;
    record.LineColour = lineColour;
    surface->DrawTextRecord(&record);
}

// Coloured by the record's status rule (nothing for status 1).
inline void DrawEngineValue(BaseDisplay* surface, plat::Point at, float value, int32_t status, uint16_t flags,
                            plat::Colour background = EcamBlack, plat::Colour lineColour = EcamWhite)
{
    if (surface == nullptr) {
        return;
    }
    ValueRecord record;
    record.X = at.x;
    record.Y = at.y;
    record.Value = value;
    record.Status = status;
    record.Background = background;
    record.Flags = flags;
    record.LineColour = lineColour;
    surface->DrawValueRecord(&record);
}
