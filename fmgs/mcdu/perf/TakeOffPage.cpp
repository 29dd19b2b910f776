// PERF TAKE OFF: entries, key tables and the screen.
#include "fmgs/mcdu/perf/TakeOffPage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Takes the take-off performance entries and draws them. Update passes keys 5 and 11 to the
// acceleration-altitude object, decodes FLAPS/THS and the transition altitude itself, and leaves
// the V speeds and FLEX to the generic key handler, which works on link fields bound to the route
// record. The flaps and THS texts live in the page and are copied to the record after each entry
// and reset. Drawing comes before the generic handler, so what that handler changes is drawn by
// the next cycle.
constexpr uint8_t kTakeOffPageLarge = 1;
constexpr uint8_t kSmall = 0;

const char kTakeOffPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "V1    FLP RETR       RWY", "       F=               ", "VR    SLT RETR  TO SHIFT", "       S=               ",
    "V2    CLEAN    FLAPS/THS", "       O=               ", "TRANS ALT   FLEX TO TEMP", "                        ",
    "THR RED/ACC  ENG OUT ACC", "                        ", "UPLINK              NEXT", "<TO DATA          PHASE>",
};

// The runway of the departure page's text ("ILS27L", "RNV27L", "   27L"): the three columns
// left of the RWY field hold the runway name, so a longer text loses its kind prefix.
const char* RunwayNameOf(const char* text, int32_t size)
{
    // Only a text longer than three characters is cut, so a bare 27L comes back whole. The result
    // points into the caller's buffer and lives no longer than it. strnlen keeps the count within
    // size even when the text has no terminator.
    constexpr int32_t kPrefix = 3;
    return static_cast<int32_t>(strnlen(text, static_cast<size_t>(size))) > kPrefix ? text + kPrefix : text;
}

} // namespace

TakeOffPage::TakeOffPage()
    : CMcduBasePage("%Z% McduPages QX5263:01 TakeOffPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5263:02 TakeOffPage.h $Revision: 1.1 $")
{}

void TakeOffPage::ResetPage()
{
    // The context goes first, so that the reset below runs with this page's record and side. A
    // failure is logged and does not stop the reset.
    if (!Altitudes->SetContext(AccelAltsContext{record, secondaryPlan, sharedRecord, side})) {
        Log("TakeOffPage::ResetPage->Acceleration altitudes not set: %s", Altitudes->GetErrorText());
    }
    Altitudes->ResetPage();
    FlapsEntered = 0;
    ThsEntered = 0;
    SafeCopy(FlapsText, "[ ]/", sizeof(FlapsText));
    SafeCopy(ThsText, "[ ]", sizeof(ThsText));
    if (record != nullptr) {
        record->FlexTempEntered = 0;
        CopyTextsToRecord();
    }
}

void TakeOffPage::InitLsk()
{
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
    // Cleared before the record test, so that without a record no key finds a field or page left
    // by an earlier setup.
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
    if (record == nullptr) {
        return;
    }
    links[LinkV1].Bind(&record->V1Entered, &record->V1);
    links[LinkVr].Bind(&record->VrEntered, &record->Vr);
    links[LinkV2].Bind(&record->V2Entered, &record->V2);
    links[LinkFlex].Bind(&record->FlexTempEntered, &record->FlexTemp);
    links[LinkEngOutAcc].Bind(&EngOutAccFieldEntered(*record), &EngOutAccFieldValue(*record));
    fields[1] = &links[LinkV1].Field;
    fields[2] = &links[LinkVr].Field;
    fields[3] = &links[LinkV2].Field;
    fields[10] = &links[LinkFlex].Field;
    fields[11] = &links[LinkEngOutAcc].Field;
    targets[12] = secondaryPlan != 0 ? McduPageId::SecClimbPage : McduPageId::ClimbPage;
}

int32_t TakeOffPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    InitialiseKeysAndSelectionOnce();
    if (record == nullptr) {
        return currentId;
    }
    const uint32_t phase = record->HostInputs.FlightPhase;
    if (phase == FmgsPhase::Climb) {
        return McduPageId::ClimbPage;
    }
    const char* const text = scratchpadText != nullptr ? scratchpadText : "";

    // These act on every cycle that brings their key.
    Altitudes->ProcessEntries(key == 5, key == 11, text);
    if (key == 3 && performanceManager != nullptr) {
        performanceManager->SetRouteChanged(); // predictions again with the new V2
    }
    if (key == 9) {
        EnterFlapsThs(text);
    }
    double transition = 0.0;
    // Text that is no altitude changes neither the value nor the flag. The value is held in
    // metres; ShowData converts it to feet.
    if (key == 4 && GetAltitude(text, &transition)) {
        record->TakeOffTransitionAltitude = transition;
        record->TakeOffTransAltEntered = 1;
    }

    const uint8_t colour = phase == FmgsPhase::TakeOff ? McduColourCode::Green : McduColourCode::White;
    SendTitle(Item(secondaryPlan != 0 ? "SEC TAKE OFF" : "TAKE OFF", colour, kTakeOffPageLarge, 0, 0));
    SendLabels(kTakeOffPageLabels, McduColourCode::White);
    ShowData();

    // HandleKey gets no text argument, so the scratchpad has to be set before it is called.
    SetScratchPad(text);
    int32_t next = currentId;
    if (KeyReleased != 0) {
        // Loaded only now, after ProcessEntries has handled key 11, so that the Store below does
        // not put an older ENG OUT ACC value back into the record.
        for (McduIntegerLink& link : links) {
            link.Load();
        }
        next = HandleKey(key, fields, targets, currentId);
        for (McduIntegerLink& link : links) {
            link.Store();
        }
    }
    // A held key reaches HandleKey once: key 1 over three cycles is handled in the first, and
    // another press counts only after a cycle with key 0. The direct entries above do not wait for
    // this.
    KeyReleased = key == 0 ? 1 : 0;
    return next;
}

void TakeOffPage::EnterFlapsThs(const char* entry)
{
    char text[AccelAlts::kEntryLength + 1];
    SafeCopy(text, entry, sizeof(text));
    // With /2.5 only the THS text is set, with 1/2.5 both are, and with 1 only the flaps. Skipping
    // the leading slash makes the THS text field 0.
    if (text[0] == '/') {
        ThsEntered = GetTextField(text + 1, ThsText, sizeof(ThsText), 0) ? 1 : 0;
    } else if (HasOneSlash(text)) {
        FlapsEntered = GetTextField(text, FlapsText, sizeof(FlapsText), 0) ? 1 : 0;
        ThsEntered = GetTextField(text, ThsText, sizeof(ThsText), 1) ? 1 : 0;
    } else {
        FlapsEntered = GetTextField(text, FlapsText, sizeof(FlapsText), 0) ? 1 : 0;
    }
    // Also runs after a THS-only entry if flaps were entered earlier, and then derives the same
    // code again from the kept text. Only the first character counts: 1+F gives 2, and anything
    // other than 0, 1 or 2 gives 4.
    if (FlapsEntered != 0) {
        switch (FlapsText[0]) {
        case '0': record->TakeOffFlaps = 1; break;
        case '1': record->TakeOffFlaps = 2; break;
        case '2': record->TakeOffFlaps = 3; break;
        default: record->TakeOffFlaps = 4; break;
        }
    }
    // The flags go to the record together with the texts, because ShowFlapsThs chooses its text by
    // the record's flags.
    record->TakeOffFlapsEntered = FlapsEntered;
    record->TakeOffThsEntered = ThsEntered;
    CopyTextsToRecord();
}

// Needs a record and does not test for one: ResetPage calls it inside its own null test, and
// EnterFlapsThs is reached only after the test in Update.
void TakeOffPage::CopyTextsToRecord()
{
    SafeCopy(record->TakeOffFlapsText, FlapsText, sizeof(record->TakeOffFlapsText));
    SafeCopy(record->TakeOffThsText, ThsText, sizeof(record->TakeOffThsText));
}

void TakeOffPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    ShowVSpeeds();
    McduTextItem item{};
    if (CityPairEntered(*record) != 0) {
        const double feet = record->TakeOffTransitionAltitude * kMetresToFeet;
        item = Item("", McduColourCode::Cyan, record->TakeOffTransAltEntered != 0 ? kTakeOffPageLarge : kSmall, 3, 0);
        // Rounds to the nearest 100 ft: 4,960 ft gives 49.6 + 0.5 = 50.1, so 50 and then 5000. The
        // product is formed in 64 bits because a saturated int times 100 would overflow before the
        // second saturation.
        SendFormatted(item, "%5d", plat::SaturateToInt32(int64_t{plat::SaturateToInt(feet / 100.0 + 0.5)} * 100));
        item = Item("", McduColourCode::Green, kTakeOffPageLarge, 0, 21);
        char runway[sizeof(TakeOffRunwayIdent(*record))]{};
        SafeCopy(runway, TakeOffRunwayIdent(*record), sizeof(runway));
        SendFormatted(item, "%3s", RunwayNameOf(runway, sizeof(runway)));
    }
    ShowFSpeed(0);
    ShowSSpeed(0);
    ShowGreenDotSpeed(0);
    item = Item("[  ]", McduColourCode::Cyan, kTakeOffPageLarge, 3, 19);
    if (record->FlexTempEntered != 0) {
        SendFormatted(item, "%3d", record->FlexTemp);
    } else {
        SendText(item);
    }
    SendText(Item("&", McduColourCode::Cyan, kSmall, 3, 23));
    ShowFlapsThs();
    Altitudes->ShowThrRedAcc();
    Altitudes->ShowEngOutAcc();
}

void TakeOffPage::ShowVSpeeds()
{
    const bool takeOffPhase = record->HostInputs.FlightPhase == FmgsPhase::TakeOff;
    // Using the row as an offset relies on LinkV1, LinkVr and LinkV2 following one another in the
    // enum.
    for (int32_t row = 0; row < 3; ++row) {
        FmgsNumericField* const speed = links[LinkV1 + row].Load();
        if (speed == nullptr) {
            continue;
        }
        // In the take-off phase the number is shown even if it was not entered. Before that, a
        // missing speed is drawn as brackets on the secondary plan and goes to SendIntegerOrBoxes
        // in amber on the active one.
        if (takeOffPhase || (secondaryPlan != 0 && speed->Entered != 0)) {
            McduTextItem item = Item("", McduColourCode::Cyan, kTakeOffPageLarge, row, 0);
            SendFormatted(item, "%3d", speed->IntValue);
        } else if (secondaryPlan != 0) {
            SendText(Item("[  ]", McduColourCode::Cyan, kTakeOffPageLarge, row, 0));
        } else {
            McduTextItem item =
                Item("", speed->Entered != 0 ? McduColourCode::Cyan : McduColourCode::Amber, kTakeOffPageLarge, row, 0);
            SendIntegerOrBoxes(speed, item, 3);
        }
    }
}

void TakeOffPage::ShowFlapsThs()
{
    McduTextItem item = Item("", McduColourCode::Cyan, kTakeOffPageLarge, 2, 15);
    if (record->TakeOffFlapsEntered != 0) {
        SendFormatted(item, " %s /", record->TakeOffFlapsText);
    } else {
        SendFormatted(item, "%s /", FlapsText);
    }
    item = Item("", McduColourCode::Cyan, kTakeOffPageLarge, 2, 19);
    SendFormatted(item, "%s", record->TakeOffThsEntered != 0 ? record->TakeOffThsText : ThsText);
}
