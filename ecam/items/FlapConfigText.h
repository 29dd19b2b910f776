#pragma once
// The configuration texts of the flap/slat indications of both fits: green for the configuration
// reached, cyan for the one selected.
#include "app/EcamColours.h"

#include <cstdint>

struct FlapConfigText {
    const char* Text;
    plat::Colour Colour;
};

// The text of a configuration code; any other code a single blank in the colour given.
inline FlapConfigText FlapConfigTextOf(int64_t code, plat::Colour blankColour)
{
    struct Entry {
        int64_t Code;
        FlapConfigText Text;
    };
    constexpr Entry kTexts[] = {
        {2, {" 1", EcamGreen}},   {3, {" 2", EcamGreen}},   {4, {" 3", EcamGreen}},   {5, {"FULL", EcamGreen}},
        {10, {" 0", EcamCyan}},   {12, {" 1", EcamCyan}},   {13, {" 2", EcamCyan}},   {14, {" 3", EcamCyan}},
        {15, {"FULL", EcamCyan}}, {16, {"1+F", EcamGreen}}, {17, {"2 A", EcamGreen}},
    };
    for (const Entry& e : kTexts) {
        if (e.Code == code) {
            return e.Text;
        }
    }
    return FlapConfigText{" ", blankColour};
}
