// The two STATUS records of each STATUS state of the scenario.
#include "scenario/EcamStates.h"

#include <cstring>

namespace {

void Copy(char* field, size_t size, const char* text) { std::memcpy(field, text, strnlen(text, size)); }

void Entry(StatusInopRecord& inop, int i, const char* text, bool shown = true)
{
    if (i == StatusInopRecord::kEntries - 1) {
        inop.LastShown = shown ? 1 : 0;
        Copy(inop.LastText, sizeof(inop.LastText), text);
    } else {
        inop.Entries[i].Shown = shown ? 1 : 0;
        Copy(inop.Entries[i].Text, sizeof(inop.Entries[i].Text), text);
    }
}

void Lead(StatusInopRecord& inop, const char* text, uint32_t colour)
{
    inop.LeadPresent = 1;
    Copy(inop.LeadText, sizeof(inop.LeadText), text);
    inop.LeadColour = colour;
}

void Inop(StatusInopRecord& inop, EcamState state)
{
    if (state == EcamState::StatusHydGreen) {
        Lead(inop, "HYD", 2);
        const char* const entries[] = {"G ENG 1 PUMP", "G SYS", "CAT 3 DUAL", "L/G RETRACT", "REVERSER 1"};
        for (int i = 0; i < 5; ++i) {
            Entry(inop, i, entries[i], i != 3);
        }
        inop.Count = 5;
        inop.LastPage = 1;
    } else if (state == EcamState::StatusDualHyd) {
        const char* const entries[] = {"G+Y HYD", "AP 1+2", "SPLR 1+2+3"};
        for (int i = 0; i < 3; ++i) {
            Entry(inop, i, entries[i]);
        }
        inop.Count = 3;
    } else if (state == EcamState::StatusOverflow) {
        Lead(inop, "ELEC", 1);
        const char* const entries[StatusInopRecord::kEntries] = {
            "G ENG 1 PUMP", "Y ENG 2 PUMP", "G SYS",    "Y SYS",     "CAT 2",     "A/THR",
            "AP 1+2",       "SPLR 1+2+5",  "L/G RETRACT", "REVERSER 1", "REVERSER 2", "ANTI SKID",
            "NW STRG",      "FCMC 1",      "PACK 1",   "BAT 2"};
        for (int i = 0; i < StatusInopRecord::kEntries; ++i) {
            Entry(inop, i, entries[i]);
        }
        inop.Count = StatusInopRecord::kEntries;
        inop.LastPage = 1;
    }
}

void Status(StatusRecord& status, EcamState state)
{
    status.ProcedureCode = 1;
    if (state == EcamState::StatusHydGreen) {
        status.LimitationCode = 18;
        status.ProcedureCode = 14;
        status.InformationCode = 9;
        status.ApproachCapability = 3;
    } else if (state == EcamState::StatusDualHyd) {
        status.LimitationCode = 25;
        status.ProcedureCode = 30;
        status.MaskCode = 30;
        status.MaskValid = 1;
        for (int k : {0, 1, 2, 6, 7, 8}) {
            status.ProcedureMask[k] = 1;
        }
        status.ApproachCapability = 1;
        status.AlternateLaw = 1;
        status.ProtectionsLost = 1;
    } else if (state == EcamState::StatusOverflow) {
        // 5 + 1, 9 + 1, 2 + 1: the heading on line 19, one caution on line 20, four dropped.
        status.LimitationCode = 33;
        status.ProcedureCode = 30;
        status.InformationCode = 9;
        status.ApproachCapability = 2;
        const char* const cautions[StatusRecord::kCautions] = {"HYD G RSVR LO LVL", "HYD Y RSVR LO LVL", "ENG 1 OIL LO PR",
                                                               "BRAKES HOT", "FUEL L TK PUMP 1"};
        for (int i = 0; i < StatusRecord::kCautions; ++i) {
            Copy(status.Cautions[i], sizeof(status.Cautions[i]), cautions[i]);
        }
    }
}

} // namespace

void WriteStatusRecord(SdPageDataBlock& block, EcamState state, uint32_t kind)
{
    std::memset(static_cast<void*>(&block), 0, sizeof(block));
    SdStatusView& view = block.Status;
    view.Kind = kind == SdStatusView::kInopKind ? SdStatusView::kInopKind : SdStatusView::kStatusKind;
    if (view.Kind == SdStatusView::kInopKind) {
        Inop(view.Inop, state);
    } else {
        Status(view.Status, state);
    }
}
