#pragma once
// The numeric fields a host writes into the record, for the hostile-value tables of the displays:
// the record's own field list and the numeric words inside the blocks it keeps whole.
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/RecordFields.h"

#include <cstddef>
#include <string>
#include <vector>

// The numeric words inside the blocks the field list keeps whole: the flight mode annunciator of
// each side (its show flag, every cell's attribute word, the span and message words) and the
// attribute and colour words of every ECAM message line.
inline std::vector<RecordField> TableWords()
{
    std::vector<RecordField> out;
    const auto add = [&](const std::string& name, uint32_t offset, RecordFieldKind kind) {
        // The names are kept for the life of the test program.
        static std::vector<std::string> names;
        names.reserve(256);
        names.push_back(name);
        out.push_back(RecordField{names.back().c_str(), offset, kind, RecordFieldKindSize(kind), 1});
    };
    for (int side = 0; side < 2; ++side) {
        const std::string block = "PfdExtra" + std::to_string(side) + ".Fma.";
        const uint32_t base =
            CockpitBlock::kFirstByte +
            static_cast<uint32_t>(side == 0 ? offsetof(CockpitBlock, PfdExtra0) : offsetof(CockpitBlock, PfdExtra1));
        add(block + "Show", base + offsetof(FmaBlock, Show), RecordFieldKind::U8);
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 3; ++row) {
                const uint32_t cell = static_cast<uint32_t>(offsetof(FmaBlock, Cells) +
                                                            sizeof(FmaCell) * static_cast<size_t>(column * 3 + row));
                add(block + "Cells[" + std::to_string(column) + "][" + std::to_string(row) + "].Attributes",
                    base + cell + offsetof(FmaCell, Attributes), RecordFieldKind::U16);
            }
        }
        add(block + "FirstSpanAttributes", base + offsetof(FmaBlock, FirstSpanAttributes), RecordFieldKind::U16);
        add(block + "SecondSpanAttributes", base + offsetof(FmaBlock, SecondSpanAttributes), RecordFieldKind::U16);
        add(block + "MessageAttributes", base + offsetof(FmaBlock, MessageAttributes), RecordFieldKind::U16);
        add(block + "MessageShown", base + offsetof(FmaBlock, MessageShown), RecordFieldKind::U8);
    }
    for (int column = 0; column < 2; ++column) {
        const uint32_t base = CockpitBlock::kFirstByte + static_cast<uint32_t>(offsetof(CockpitBlock, EcamMessages)) +
                              static_cast<uint32_t>(column * sizeof(EcamMessageBlock));
        for (int line = 0; line < EcamMessageBlock::kLineSlots; ++line) {
            const std::string name =
                "EcamMessages[" + std::to_string(column) + "].LineSlot[" + std::to_string(line) + "].";
            const uint32_t at = base + static_cast<uint32_t>(offsetof(EcamMessageBlock, LineSlot) +
                                                             sizeof(EcamLineRecord) * static_cast<size_t>(line));
            add(name + "Attributes", at + offsetof(EcamLineRecord, Attributes), RecordFieldKind::U8);
            add(name + "ColourCode", at + offsetof(EcamLineRecord, ColourCode), RecordFieldKind::U32);
        }
    }
    return out;
}

// Every field of the record's list and the table words, made once for the test program.
inline const std::vector<RecordField>& HostileRecordFields()
{
    static const std::vector<RecordField> fields = [] {
        std::vector<RecordField> all(kGenericSimFields.begin(), kGenericSimFields.end());
        const std::vector<RecordField> words = TableWords();
        all.insert(all.end(), words.begin(), words.end());
        return all;
    }();
    return fields;
}
