/*
 * Draws one line per nearby airport with its bearing, distance and arrival time. Each cycle Update
 * sends the title and labels, lets ShowData search again from the aircraft's present position, and
 * gives the key to FollowLinkKey, whose answer is the page id returned. Without a data record the
 * airport lines are left out, but the key is still handled.
 */
#include "fmgs/mcdu/data/NearestAirportPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduLinkKey.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {

constexpr int32_t kNearestAirportPageFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
// Indexed by key code with 1L as 1, so 6R beside RETURN> is entry 12; the field types count from 0
// and hold the same key at 11.
constexpr int32_t kNearestAirportPageTargets[CMcduBasePage::kKeyCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};

const char kNearestAirportPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "        BRG   DIST  UTC ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    "                        ", "                 RETURN>",
};

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr int32_t kEtaColumns = 5;

} // namespace

NearestAirportPage::NearestAirportPage()
    : CMcduBasePage("%Z% McduPages QX5418:01 NearestAirportPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5418:02 NearestAirportPage.h $Revision: 1.1 $")
{
    std::memcpy(fieldTypes, kNearestAirportPageFieldTypes, sizeof(fieldTypes));
}

void NearestAirportPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    NearbyAirport found[kShown]{};
    int32_t count = airportDatabase.FindNearestAirports(record->HostInputs.AircraftLatitude,
                                                        record->HostInputs.AircraftLongitude, found, kShown);
    count = count < 0 ? 0 : (count > kShown ? kShown : count);
    for (int32_t i = 0; i < count; ++i) {
        AirportRecord airport{};
        // A skipped airport leaves its line unwritten; the ones after it keep their own rows.
        if (found[i].Index < 0 || !airportDatabase.GetAirportRecord(found[i].Index, &airport)) {
            continue;
        }
        McduTextItem item = Item("", McduColourCode::Green, 1, i, 0);
        SendFormatted(item, "%s", airport.Identifier);
        item.Column = 6;
        // The search gives radians: 1.5708 is shown as " 90T".
        SendFormatted(item, "%3dT", plat::SaturateToInt(found[i].Bearing * kRadiansToDegrees));
        item.Column = 14;
        SendFormatted(item, "%4d", plat::SaturateToInt(found[i].Distance * (1.0 / kNmToMetres)));
        char eta[kTimeTextSize]{};
        FormatEtaAtGroundSpeed(eta, sizeof(eta), found[i].Distance);
        // Columns 19 to 23 are the last of the 24-column line, so the time is cut to five
        // characters.
        eta[kEtaColumns] = '\0';
        item.Column = 19;
        SendFormatted(item, "%s", eta);
    }
    SendText(Item("[", McduColourCode::Cyan, 1, 4, 0));
    SendText(Item("]", McduColourCode::Cyan, 1, 4, 5));
}

int32_t NearestAirportPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    SendTitle(Item("AIRPORTS", McduColourCode::White, 1, 0, 0));
    SendLabels(kNearestAirportPageLabels, McduColourCode::White);
    ShowData();
    SetScratchPad(scratchpadText);
    return FollowLinkKey(*this, key, keyReleased, kNearestAirportPageTargets, pageId);
}
