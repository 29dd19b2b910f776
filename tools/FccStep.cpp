// fccstep: steps an A330 flight control computer over a zeroed shared record on the heap, driven
// by a script, and prints one CSV line per cycle. It never opens a named record, so it cannot
// write into a live host's record. The whole script is checked before the first cycle.
#include "base/record/RecordFields.h"
#include "fcc/ElacSecCycle.h"
#include "fcc/QXP0001_02_FlightControlComputer.h"
#include "tools/RecordFieldWriter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "Usage: fccstep --computer a330 [--side 0|1|2] SCRIPT\n"
    "       fccstep --computer elac1|elac2|sec1|sec2|sec3 SCRIPT\n"
    "\n"
    "Builds a zeroed shared record on the heap, constructs the computer of the side (default 0)\n"
    "over it and runs SCRIPT, one command a line ('#' starts a comment). It prints a CSV header\n"
    "and one line per cycle; each new start-up message of slot 2 is printed as a '#' line.\n"
    "\n"
    "Commands:\n"
    "  set NAME VALUE                          a numeric record field by its name (recordprobe\n"
    "                                          fields lists them; NAME[i] for an array element)\n"
    "  signal BUS SIGNAL VALUE LRI [SLOT]      a numeric bus signal: source set, value written,\n"
    "                                          slot used, LRI valid\n"
    "  discrete BUS SIGNAL BIT VALUE LRI [SLOT] one bit of a discrete bus signal, the same way\n"
    "  lri BUS LRI 0|1                         an LRI's valid byte\n"
    "  input NAME VALUE                        a cycle input: PitchStick RollStick Pedal\n"
    "                                          ExternalPitch ExternalRoll ExternalYaw\n"
    "                                          UpperPitchLimit LowerPitchLimit Powered Discrete1\n"
    "                                          Spare ExternalCommand RequestedLaw\n"
    "  step COUNT DT                           COUNT cycles (at least 1) of DT seconds\n"
    "\n"
    "For the A320 computers (identity 1 to 5) the cycle inputs are: PitchCommand\n"
    "TrimInhibitInput DeadBand Powered TrimRateSelector (owner record), RollCommand\n"
    "RollDeadBand RollField7 RollField8 RollReset (roll-law record), Failed, Mode, OwnState;\n"
    "and further:\n"
    "  system NAME VALUE                       the system record: ElevatorUpperLimit\n"
    "                                          ElevatorLowerLimit LawHold1 LawHold2\n"
    "                                          HighSpeedWeight\n"
    "  freeze | unfreeze                       reset and hold the trim at 0, or resume\n"
    "Their CSV columns: cycle, time, pitch_law, roll_law, state, cause1..cause5, mode_state,\n"
    "w0, w1, w2, fade, direct, flare, main, external, elevator, trim, inhibit1, inhibit2,\n"
    "aileron, speed0, speed2, speed4, speed6, speed8, vls_factor, flag0..flag4.\n"
    "\n"
    "BUS 1 to 4, SIGNAL 0 to 126 (and on that bus), LRI 0 to 76, SLOT 0 to 2 (default 0), BIT 0\n"
    "to 7. Numbers take nan and inf. CSV columns: cycle, time, mode (0 direct, 1 alternate,\n"
    "2 normal, 3 unpowered, 4 invalid), law_active, pitch, roll, yaw, trim_rate, trim_active,\n"
    "stall_speed, configuration, alpha_floor, overspeed, speed0, speed2, speed4, speed6, speed8,\n"
    "bits (bits 1 to 7 of the discrete word), status.\n"
    "\n"
    "Exit status: 0 done, 2 a usage or script error (\"line N: reason\"; nothing runs).\n";

// ParseLine picks the kind, and Runner::Run switches on it. The kind also decides which members of
// Command carry meaning; the rest keep their defaults.
enum class Kind { Set, Signal, Discrete, Lri, Input, System, Freeze, Unfreeze, Step };

// One checked script line. ParseLine fills it completely before a computer exists, so Run can use
// its numbers without range checks of its own.
struct Command {
    Kind kind;
    int line;
    RecordField field;      // set
    std::string fieldName;  // set: the name the field keeps
    std::string text;       // set: the value's text
    int bus = 0, signal = 0, bit = 0, lri = 0, slot = 0, count = 0;
    // Shared by several kinds: the signal's number, the discrete's byte, the LRI's valid byte, the
    // input or system value, or the DT of a step. Whole numbers up to 4294967295 pass through a
    // double exactly, so one member serves them all.
    double value = 0.0;
    // For a system command this is the index in kA320System, and for an A320 computer's input
    // command the index in kA320Inputs.
    int input = 0;          // input: index in kInputs
};

// An entry's position in its table is what the script command stores, so the name is only needed
// while parsing. The maximum is read for whole-number entries alone; the 0 beside a double entry
// imposes no limit.
struct InputName {
    const char* name;
    bool isDouble;
    long long maximum;
};
// The order is a contract with the free function SetInput: entries 0 to 7 are doubles, 8 to 11 are
// bytes and 12 is RequestedLaw. Inserting or moving a name here without changing that function
// sends values to the wrong input.
const InputName kInputs[] = {
    {"PitchStick", true, 0},       {"RollStick", true, 0},       {"Pedal", true, 0},
    {"ExternalPitch", true, 0},    {"ExternalRoll", true, 0},    {"ExternalYaw", true, 0},
    {"UpperPitchLimit", true, 0},  {"LowerPitchLimit", true, 0}, {"Powered", false, 255},
    {"Discrete1", false, 255},     {"Spare", false, 255},        {"ExternalCommand", false, 255},
    {"RequestedLaw", false, 0xFFFFFFFFll},
};

// The order must match the switch in A320Runner::SetInput. The maxima keep the later casts in
// range: 255 for a byte, 2147483647 for the int32_t of Mode and OwnState.
const InputName kA320Inputs[] = {
    {"PitchCommand", true, 0},   {"TrimInhibitInput", true, 0}, {"DeadBand", true, 0},
    {"Powered", false, 255},     {"TrimRateSelector", false, 255}, {"RollCommand", true, 0},
    {"RollDeadBand", true, 0},   {"RollField7", true, 0},       {"RollField8", true, 0},
    {"RollReset", false, 255},   {"Failed", false, 1},          {"Mode", false, 0x7FFFFFFFll},
    {"OwnState", false, 0x7FFFFFFFll},
};
// The order must match the switch in A320Runner::SetSystem, whose default case takes the last
// entry, HighSpeedWeight.
const InputName kA320System[] = {
    {"ElevatorUpperLimit", true, 0}, {"ElevatorLowerLimit", true, 0}, {"LawHold1", false, 255},
    {"LawHold2", false, 255},        {"HighSpeedWeight", true, 0},
};

// The names the script may use: the A330 cycle inputs, or the A320 ones and the system record.
struct NameTable {
    const InputName* names;
    int count;
};
// Starts as the A330 table. When an A320 computer is chosen, main replaces both tables before the
// script is read, because the stored indexes mean different inputs in each family.
NameTable g_inputs = {kInputs, static_cast<int>(std::size(kInputs))};
// A count of 0 marks a computer with no system record. ParseLine uses it to refuse system, freeze
// and unfreeze for the A330.
NameTable g_system = {nullptr, 0};

// Turns an index of kInputs into the member it stands for. ExternalCommand, for example, is entry
// 11, so it lands in bytes[11 - 8], the fourth byte. The casts stay in range because ParseLine has
// already held bytes to 255 and RequestedLaw to 4294967295.
void SetInput(FccCycleInputs& in, int index, double value)
{
    double* const doubles[] = {&in.PitchStick,   &in.RollStick,   &in.Pedal,           &in.ExternalPitch,
                               &in.ExternalRoll, &in.ExternalYaw, &in.UpperPitchLimit, &in.LowerPitchLimit};
    uint8_t* const bytes[] = {&in.Powered, &in.Discrete1, &in.Spare, &in.ExternalCommand};
    if (index < 8) {
        *doubles[index] = value;
    } else if (index < 12) {
        *bytes[index - 8] = static_cast<uint8_t>(value);
    } else {
        in.RequestedLaw = static_cast<uint32_t>(value);
    }
}

// Carries the line number through the parse helpers. Report returns false so that a failing check
// can print its reason and leave the parser in a single return statement.
class ScriptError {
public:
    explicit ScriptError(int line) : line(line) {}
    bool Report(const std::string& reason)
    {
        fprintf(stderr, "line %d: %s\n", line, reason.c_str());
        return false;
    }

private:
    int line;
};

bool Whole(const std::string& token, long long lo, long long hi, long long& value)
{
    return ParseWholeNumber(token.c_str(), lo, hi, value);
}

// The buses, only to ask which signals each carries.
struct BusLists {
    // A scratch record, separate from the one the computer runs on, that exists only so the bus
    // objects can be built. It is declared before the buses so that it is destroyed after them, as
    // they are given addresses inside it.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    // Entry 0 stays empty so that a script's bus number indexes the array directly. The record
    // counts from 0, so bus 4 is built over ArincBus[3].
    std::unique_ptr<QXP0001_02_ArincBus> bus[5];
    BusLists()
    {
        for (int b = 1; b <= 4; ++b) {
            bus[b] = std::make_unique<QXP0001_02_ArincBus>(b, &record->aircraftState.ArincBus[b - 1]);
        }
    }
};

// Reads BUS at t[at] and SIGNAL at t[at + 1]. The caller must have checked the argument count, as
// the tokens are indexed without a test here.
bool ParseBusSignal(const std::vector<std::string>& t, size_t at, ScriptError& error, BusLists& lists,
                    Command& command)
{
    long long bus = 0;
    long long signal = 0;
    // This has to come before the membership test below: bus 0 has no object in the list, and 5
    // would be beyond the array.
    if (!Whole(t[at], 1, 4, bus)) {
        return error.Report("bus must be 1 to 4");
    }
    if (!Whole(t[at + 1], 0, kArincSignalCount - 1, signal)) {
        return error.Report("signal must be 0 to 126");
    }
    if (!lists.bus[bus]->IsSignalOnThisBus(static_cast<int>(signal))) {
        return error.Report("signal " + t[at + 1] + " is not on bus " + t[at]);
    }
    command.bus = static_cast<int>(bus);
    command.signal = static_cast<int>(signal);
    return true;
}

bool ParseLriSlot(const std::vector<std::string>& t, size_t at, ScriptError& error, Command& command)
{
    long long lri = 0;
    long long slot = 0;
    if (!Whole(t[at], 0, kArincLriCount - 1, lri)) {
        return error.Report("LRI must be 0 to 76");
    }
    // SLOT is optional and keeps its 0 when the line ends at the LRI. For "signal 1 5 2.5 10", at
    // is 4 and there are 5 tokens, so 5 > 5 is false and no slot is read.
    if (t.size() > at + 1 && !Whole(t[at + 1], 0, kArincSourcesPerSignal - 1, slot)) {
        return error.Report("slot must be 0 to 2");
    }
    command.lri = static_cast<int>(lri);
    command.slot = static_cast<int>(slot);
    return true;
}

// Checks one line completely and stores the converted numbers, without touching the record the
// computer will use. On false the reason has already been printed and the partly filled command
// must be dropped, as ReadScript does.
bool ParseLine(const std::vector<std::string>& t, int line, BusLists& lists, Command& command)
{
    ScriptError error(line);
    command.line = line;
    const std::string& verb = t[0];
    // Counts the tokens after the verb, both limits included. The subtraction needs at least one
    // token, or the unsigned size would wrap; ReadScript ensures this by skipping empty lines.
    auto arguments = [&](size_t lo, size_t hi) { return t.size() - 1 >= lo && t.size() - 1 <= hi; };
    if (verb == "set") {
        if (!arguments(2, 2)) {
            return error.Report("set needs NAME VALUE");
        }
        command.kind = Kind::Set;
        command.fieldName = t[1];
        // The plain name is tried first and the NAME[i] form second. The second lookup fills
        // command.field itself and returns null on success, so a non-null result is the failure.
        const RecordField* found = FindRecordField(kGenericSimFields, t[1].c_str());
        if (found != nullptr) {
            command.field = *found;
        } else if (ResolveRecordElement(kGenericSimFields, t[1].c_str(), command.field) != nullptr) {
            return error.Report("unknown field " + t[1]);
        }
        // A plain name can match a whole array, whose count is not 1. The script must then name
        // one element, because Run writes a single number at the field's offset.
        if (command.field.count != 1 || command.field.kind == RecordFieldKind::Text ||
            command.field.kind == RecordFieldKind::Bytes) {
            return error.Report(t[1] + " is not a single number");
        }
        // A trial write into scratch bytes finds a malformed or unfitting value now, with the line
        // number at hand. Run later repeats the write with the same kind and text, which is why it
        // doesn't look at the result there.
        uint8_t probe[8] = {};
        if (const char* reason = WriteRecordNumber(probe, command.field.kind, t[2].c_str())) {
            return error.Report(t[1] + " " + reason);
        }
        command.text = t[2];
        return true;
    }
    if (verb == "signal" || verb == "discrete") {
        const bool discrete = verb == "discrete";
        // The number of required arguments; one more is allowed for SLOT. A discrete has the extra
        // BIT, so its LRI is token 5, where a signal's is token 4.
        const size_t fixed = discrete ? 5 : 4;
        if (!arguments(fixed, fixed + 1)) {
            return error.Report(discrete ? "discrete needs BUS SIGNAL BIT VALUE LRI [SLOT]"
                                         : "signal needs BUS SIGNAL VALUE LRI [SLOT]");
        }
        command.kind = discrete ? Kind::Discrete : Kind::Signal;
        if (!ParseBusSignal(t, 1, error, lists, command)) {
            return false;
        }
        size_t at = 3;
        if (discrete) {
            long long bit = 0;
            long long value = 0;
            if (!Whole(t[3], 0, 7, bit)) {
                return error.Report("bit must be 0 to 7");
            }
            if (!Whole(t[4], 0, 255, value)) {
                return error.Report("a discrete value is 0 to 255");
            }
            // The byte is kept as a double in the shared value member, and Run casts it back. The
            // check for 0 to 255 makes that round trip exact.
            command.bit = static_cast<int>(bit);
            command.value = static_cast<double>(value);
            at = 5;
        } else {
            if (!ParseFloating(t[3].c_str(), command.value)) {
                return error.Report("malformed number " + t[3]);
            }
            at = 4;
        }
        return ParseLriSlot(t, at, error, command);
    }
    if (verb == "lri") {
        long long bus = 0;
        long long valid = 0;
        if (!arguments(3, 3)) {
            return error.Report("lri needs BUS LRI 0|1");
        }
        command.kind = Kind::Lri;
        if (!Whole(t[1], 1, 4, bus)) {
            return error.Report("bus must be 1 to 4");
        }
        // Checked before ParseLriSlot, which would otherwise meet the same token and complain
        // about a slot.
        if (!Whole(t[3], 0, 1, valid)) {
            return error.Report("the valid byte is 0 or 1");
        }
        command.bus = static_cast<int>(bus);
        command.value = static_cast<double>(valid);
        // The valid byte follows the LRI, so ParseLriSlot also reads it as a slot. That has no
        // effect: 0 and 1 are both accepted slots, and Run does not use the slot of an lri
        // command.
        return ParseLriSlot(t, 2, error, command);
    }
    if (verb == "input" || verb == "system") {
        const bool input = verb == "input";
        const NameTable& table = input ? g_inputs : g_system;
        // Only the system table can be empty, so the message can name that verb outright. Testing
        // this first gives an A330 user the real reason instead of a complaint about arguments.
        if (table.count == 0) {
            return error.Report("system needs an A320 computer");
        }
        if (!arguments(2, 2)) {
            return error.Report(verb + " needs NAME VALUE");
        }
        command.kind = input ? Kind::Input : Kind::System;
        for (int i = 0; i < table.count; ++i) {
            const InputName& name = table.names[i];
            // Names must match exactly, including case.
            if (t[1] != name.name) {
                continue;
            }
            // The index, not the name, is what the runner's SetInput or SetSystem receives, so it
            // must come from the table of the selected family.
            command.input = i;
            long long whole = 0;
            if (name.isDouble) {
                if (!ParseFloating(t[2].c_str(), command.value)) {
                    return error.Report("malformed number " + t[2]);
                }
            } else if (Whole(t[2], 0, name.maximum, whole)) {
                command.value = static_cast<double>(whole);
            } else {
                return error.Report(t[1] + " needs a whole number from 0 to " + std::to_string(name.maximum));
            }
            return true;
        }
        return error.Report("unknown " + verb + " " + t[1]);
    }
    if (verb == "freeze" || verb == "unfreeze") {
        // The system table doubles as the sign of an A320 computer; freeze and unfreeze do not use
        // its entries.
        if (g_system.count == 0) {
            return error.Report(verb + " needs an A320 computer");
        }
        if (!arguments(0, 0)) {
            return error.Report(verb + " takes no arguments");
        }
        command.kind = verb == "freeze" ? Kind::Freeze : Kind::Unfreeze;
        return true;
    }
    if (verb == "step") {
        long long count = 0;
        if (!arguments(2, 2)) {
            return error.Report("step needs COUNT DT");
        }
        command.kind = Kind::Step;
        // The upper limit of one hundred million keeps the cast to int below in range. A count of
        // 0 is refused, so an accepted step prints at least one row.
        if (!Whole(t[1], 1, 100000000, count)) {
            return error.Report("count must be a whole number from 1");
        }
        if (!ParseFloating(t[2].c_str(), command.value)) {
            return error.Report("malformed number " + t[2]);
        }
        command.count = static_cast<int>(count);
        return true;
    }
    return error.Report("unknown command " + verb);
}

// Appends the commands in script order and stops at the first bad line, so one run reports one
// script error. Commands accepted before that line stay in the vector, and the caller must not run
// them after a false result.
bool ReadScript(const char* path, std::vector<Command>& commands)
{
    std::ifstream file(path);
    if (!file) {
        fprintf(stderr, "fccstep: cannot read %s\n", path);
        return false;
    }
    BusLists lists;
    std::string text;
    int line = 0;
    while (std::getline(file, text)) {
        // Counted before blank and comment lines are skipped, so the number in an error message
        // matches the line in an editor.
        ++line;
        // A '#' starts a comment wherever it stands, even inside a word: "step 5 0.02#slow" is
        // read as "step 5 0.02".
        const size_t hash = text.find('#');
        if (hash != std::string::npos) {
            text.erase(hash);
        }
        // Splitting on whitespace accepts tabs and repeated spaces, and also drops the carriage
        // return of a script with Windows line ends.
        std::istringstream words(text);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) {
            tokens.push_back(word);
        }
        if (tokens.empty()) {
            continue;
        }
        // The braces matter: kind and line have no default of their own and would otherwise start
        // out indeterminate.
        Command command{};
        if (!ParseLine(tokens, line, lists, command)) {
            return false;
        }
        commands.push_back(command);
    }
    return true;
}

// The record, its buses and the script commands every computer family shares; each family
// steps its computer and prints its own columns.
class Runner {
public:
    // Builds the one record that the script commands write and the derived class hands to its
    // computer. Base construction comes first, so the record exists when a derived initializer
    // calls record.get().
    Runner() : record(std::make_unique<GenericSimSharedMemory>())
    {
        for (int b = 1; b <= 4; ++b) {
            bus[b] = std::make_unique<QXP0001_02_ArincBus>(b, &record->aircraftState.ArincBus[b - 1]);
        }
    }
    // Virtual because main owns the runner through a pointer to this base class.
    virtual ~Runner() = default;

    // Carries out one command that ParseLine has accepted. Everything but a step only changes
    // state, which the computer meets in the next cycle; nothing is printed until then.
    void Run(const Command& c)
    {
        // Commands without a bus leave c.bus at 0, and bus[0] is an empty pointer that must not be
        // dereferenced. Bus 1 is borrowed just to bind the reference; those commands do not use
        // it.
        QXP0001_02_ArincBus& b = *bus[c.bus == 0 ? 1 : c.bus];
        switch (c.kind) {
        case Kind::Set: WriteRecordNumber(reinterpret_cast<uint8_t*>(record.get()) + c.field.offset, c.field.kind, c.text.c_str()); break;
        case Kind::Signal:
            // A signal command also marks its LRI valid again. To test a failed LRI, the script
            // must therefore put "lri BUS LRI 0" after the signal and discrete commands that use
            // that LRI on that bus.
            b.SetSource(c.signal, c.slot, c.lri);
            b.SetSignal(c.signal, &c.value, ARINC_DOUBLE, c.lri, c.slot);
            b.SetSourceValid(c.signal, c.slot, c.lri, 1);
            b.SetLriValid(1, c.lri);
            break;
        case Kind::Discrete:
            b.SetSource(c.signal, c.slot, c.lri);
            b.SetDescrete(c.signal, c.bit, static_cast<uint8_t>(c.value), c.lri, c.slot);
            b.SetSourceValid(c.signal, c.slot, c.lri, 1);
            b.SetLriValid(1, c.lri);
            break;
        case Kind::Lri: b.SetLriValid(static_cast<uint8_t>(c.value), c.lri); break;
        case Kind::Input: SetInput(c.input, c.value); break;
        case Kind::System: SetSystem(c.input, c.value); break;
        case Kind::Freeze: Freeze(true); break;
        case Kind::Unfreeze: Freeze(false); break;
        case Kind::Step:
            for (int i = 0; i < c.count; ++i) {
                // Time and cycle advance before the row is printed, so a row shows the time at the
                // end of its cycle. From the start, "step 3 0.02" prints cycles 1 to 3 at 0.02,
                // 0.04 and 0.06. Both run on across later steps, even with a different DT.
                Cycle(c.value);
                time += c.value;
                ++cycle;
                PrintCycle();
            }
            break;
        }
    }

protected:
    virtual void SetInput(int index, double value) = 0;
    // Does nothing by default because the A330 has no system record. ParseLine refuses the system
    // and freeze commands there, so this and Freeze are reached only in the A320 runner.
    virtual void SetSystem(int, double) {}
    virtual void Freeze(bool) {}
    virtual void Cycle(double dt) = 0;
    virtual void PrintCycle() = 0;

    // Declared ahead of the buses, which are given addresses inside it. Members of a derived class
    // are destroyed before those of its base, so the computer also goes before the record.
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<QXP0001_02_ArincBus> bus[5];
    long cycle = 0;
    double time = 0.0;
};

class A330Runner : public Runner {
public:
    explicit A330Runner(int side)
        : side(side), computer(std::make_unique<QXP0001_02_FlightControlComputer>(record.get(), side))
    {
        // The header is printed on construction, which main does only after the script has passed.
        // A script error therefore leaves standard output empty.
        printf("cycle,time,mode,law_active,pitch,roll,yaw,trim_rate,trim_active,stall_speed,configuration,"
               "alpha_floor,overspeed,speed0,speed2,speed4,speed6,speed8,bits,status\n");
        // Shows a message the computer may have left while being constructed, ahead of the first
        // data row.
        PrintMessages();
    }

protected:
    void SetInput(int index, double value) override { ::SetInput(inputs, index, value); }
    void Cycle(double dt) override { computer->UpdateFcc(dt, inputs); }

    void PrintCycle() override
    {
        // A side outside 0 to 2 falls back to record 0, which keeps the index inside the three
        // sides. The same rule selects the source slot of the discrete word below.
        const FccRecord& block = record->aircraftState.FccRecords[side < 0 || side > 2 ? 0 : side];
        AlphaSpeedRecord speeds;
        computer->GetAlphaSpeeds(speeds);
        // Seven digits and the terminating null. Bit 1 becomes the first character and bit 7 the
        // last; Value[0] is not shown.
        char bits[8] = {};
        // ArincBus[3] is bus 4 in the script's numbering, so this is the word that "discrete 4 38
        // ..." writes when its slot equals the side.
        const ArincSourceSlot& word = record->aircraftState.ArincBus[3].Signal[38].Source[side < 0 || side > 2 ? 0 : side];
        for (int bit = 1; bit <= 7; ++bit) {
            bits[bit - 1] = word.Value[bit] ? '1' : '0';
        }
        // The values must keep the order of the header printed in the constructor, 20 columns in
        // both. A new column has to be added to the header, the format and the arguments together.
        printf("%ld,%.6g,%d,%d,%.9g,%.9g,%.9g,%.9g,%u,%.9g,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%s,%u\n", cycle,
               time, computer->GetMode(), computer->IsLawActive() ? 1 : 0, block.PitchCommand, block.RollCommand,
               block.YawCommand, block.TrimRateCommand, block.TrimActive, record->environment.FccStallSpeed,
               computer->GetConfiguration(), block.PitchLawValues[2], block.PitchLawValues[3], speeds.Speed[0],
               speeds.Speed[2], speeds.Speed[4], speeds.Speed[6], speeds.Speed[8], bits, block.FccStatus);
        PrintMessages();
    }

private:
    void PrintMessages()
    {
        const InitMessageRecord& slot = record->environment.InitMessages[QXP0001_02_FlightControlComputer::kMessageSlot];
        // A changed counter is the sign of a new message. Both counters start at 0, so the zeroed
        // record prints nothing. If several messages arrive within one cycle, only the text still
        // in the slot is shown.
        if (slot.MessageCounter != messageCounter) {
            messageCounter = slot.MessageCounter;
            // The precision limits each text to its array, so a text that fills the array without
            // a terminating null is not read past its end.
            printf("# %.*s: %.*s\n", static_cast<int>(sizeof slot.Place), slot.Place,
                   static_cast<int>(sizeof slot.Text), slot.Text);
        }
    }

    int side;
    std::unique_ptr<QXP0001_02_FlightControlComputer> computer;
    // Kept between cycles: an input command holds for every later cycle until another one changes
    // the same input.
    FccCycleInputs inputs;
    uint32_t messageCounter = 0;
};

class A320Runner : public Runner {
public:
    explicit A320Runner(int identity) : owner(std::make_unique<ElacSecCycle>(record.get(), identity))
    {
        printf("cycle,time,pitch_law,roll_law,state,cause1,cause2,cause3,cause4,cause5,mode_state,w0,w1,w2,fade,"
               "direct,flare,main,external,elevator,trim,inhibit1,inhibit2,aileron,speed0,speed2,speed4,speed6,"
               "speed8,vls_factor,flag0,flag1,flag2,flag3,flag4\n");
    }

protected:
    void SetInput(int index, double value) override
    {
        // OwnerInputs and RollInputs are edited in place, so the values reach the computer when
        // Step runs next.
        ElacSecOwnerInputs& in = owner->OwnerInputs();
        RollLawInput& roll = owner->RollInputs();
        double* const doubles[] = {&in.PitchCommand, &in.TrimInhibitInput, &in.DeadBand};
        double* const rollDoubles[] = {&roll.RollCommand, &roll.DeadBand, &roll.FurtherSignal, &roll.BankLimit};
        const uint8_t byte = static_cast<uint8_t>(value);
        switch (index) {
        case 0: case 1: case 2: *doubles[index] = value; break;
        case 3: in.Powered = byte; break;
        case 4: in.TrimRateSelector = byte; break;
        // Entries 5 to 8 are the roll-law doubles. RollField7 is entry 7 and lands in
        // rollDoubles[2], FurtherSignal; RollField8 lands in BankLimit.
        case 5: case 6: case 7: case 8: *rollDoubles[index - 5] = value; break;
        case 9: roll.Reset = byte; break;
        case 10: owner->SetFailed(value != 0.0); break;
        case 11: owner->Computer().SetMode(static_cast<int32_t>(value)); break;
        default: owner->Computer().SetOwnState(static_cast<int32_t>(value)); break;
        }
    }

    void SetSystem(int index, double value) override
    {
        FlightControlSystemRecord& system = owner->System();
        switch (index) {
        case 0: system.ElevatorUpperLimit = value; break;
        case 1: system.ElevatorLowerLimit = value; break;
        case 2: system.LawHold1 = static_cast<uint8_t>(value); break;
        case 3: system.LawHold2 = static_cast<uint8_t>(value); break;
        default: system.HighSpeedWeight = value; break;
        }
    }

    void Freeze(bool on) override
    {
        if (on) {
            owner->Computer().ResetAndFreeze();
        } else {
            owner->Computer().Unfreeze();
        }
    }

    void Cycle(double dt) override { owner->Step(dt); }

    void PrintCycle() override
    {
        CElacSec& fcc = owner->Computer();
        // Starts at zero so that a cause the call leaves unwritten prints as 0.
        uint8_t causes[CElacSec::kCauses] = {};
        fcc.GetLawCauses(causes, CElacSec::kCauses - 1);
        // The same four positions hold weights and outputs. The fourth weight is printed under the
        // heading fade, while the outputs appear as direct, flare, main and external.
        double weights[CElacSec::kPitchValues];
        double outputs[CElacSec::kPitchValues];
        fcc.GetPitchWeights(weights);
        fcc.GetPitchLawOutputs(outputs);
        AlphaSpeedRecord speeds;
        fcc.GetAlphaSpeeds(speeds);
        ElacSecMonitorRecord monitor;
        fcc.GetMonitorRecord(monitor);
        const FlightControlSystemRecord& system = owner->System();
        // Its 35 values must stay in step with the header in the constructor, in both number and
        // order.
        printf("%ld,%.6g,%d,%d,%d,%u,%u,%u,%u,%u,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%u,%u,%.9g,"
               "%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%u,%u,%u,%u,%u\n",
               cycle, time, fcc.GetPitchLaw(), fcc.GetRollLaw(), fcc.GetComputerState(), causes[0], causes[1],
               causes[2], causes[3], causes[4], fcc.GetModeState(), weights[0], weights[1], weights[2], weights[3],
               outputs[0], outputs[1], outputs[2], outputs[3], owner->GetElevatorCommand(), fcc.GetTrimSlot(),
               system.TrimInhibit1, system.TrimInhibit2, owner->GetAileronCommand(), speeds.Speed[0], speeds.Speed[2],
               speeds.Speed[4], speeds.Speed[6], speeds.Speed[8], fcc.GetVlsFactor(), monitor.Flags[0],
               monitor.Flags[1], monitor.Flags[2], monitor.Flags[3], monitor.Flags[4]);
    }

private:
    std::unique_ptr<ElacSecCycle> owner;
};

// Returns the exit status for a usage error, so main can print the reason and leave in one
// statement.
int UsageError(const char* text)
{
    fprintf(stderr, "fccstep: %s (see --help)\n", text);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const char* computer = nullptr;
    const char* script = nullptr;
    long long side = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0) {
            fputs(kUsage, stdout);
            return 0;
        }
        // An option given last, without its value, fails the test on i + 1 and ends up as an
        // unknown argument, so argv is not read past its end.
        if (strcmp(argv[i], "--computer") == 0 && i + 1 < argc) {
            computer = argv[++i];
        } else if (strcmp(argv[i], "--side") == 0 && i + 1 < argc) {
            if (!ParseWholeNumber(argv[++i], 0, 2, side)) {
                return UsageError("--side is 0, 1 or 2");
            }
        } else if (argv[i][0] != '-' && script == nullptr) {
            // Only the first argument without a leading '-' becomes the script; a second one is
            // reported as unknown.
            script = argv[i];
        } else {
            return UsageError("unknown argument");
        }
    }
    // The order sets the identity, which is the position plus one: elac1 is 1, sec1 is 3 and sec3
    // is 5. Identity 0 is left for the A330 and for names not in the list, which the check below
    // tells apart.
    const char* const kA320Names[] = {"elac1", "elac2", "sec1", "sec2", "sec3"};
    int identity = 0;
    for (int i = 0; computer != nullptr && i < 5; ++i) {
        if (strcmp(computer, kA320Names[i]) == 0) {
            identity = i + 1;
        }
    }
    if (computer == nullptr || (identity == 0 && strcmp(computer, "a330") != 0)) {
        return UsageError("--computer a330, elac1, elac2, sec1, sec2 or sec3 is required");
    }
    if (script == nullptr) {
        return UsageError("a SCRIPT is required");
    }
    if (identity != 0) {
        // Must happen before ReadScript. With the A330 table still in place, A320 names would be
        // refused, and a shared index such as 0 would mean PitchStick to the parser but
        // PitchCommand to the runner.
        g_inputs = {kA320Inputs, static_cast<int>(std::size(kA320Inputs))};
        g_system = {kA320System, static_cast<int>(std::size(kA320System))};
    }
    std::vector<Command> commands;
    // The whole script is parsed before a runner exists, so a mistake on the last line still
    // prevents the first cycle. The reason has already been printed.
    if (!ReadScript(script, commands)) {
        return 2;
    }
    std::unique_ptr<Runner> runner;
    if (identity != 0) {
        runner = std::make_unique<A320Runner>(identity);
    } else {
        // The side reaches only the A330 runner; for the A320 computers the identity alone selects
        // the unit.
        runner = std::make_unique<A330Runner>(static_cast<int>(side));
    }
    for (const Command& command : commands) {
        runner->Run(command);
    }
    return 0;
}
