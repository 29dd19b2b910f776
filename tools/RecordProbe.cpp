// recordprobe: looks into an existing shared record, reads or writes a named field of it or any
// field given by offset and type, or removes a record left behind by a crash. It never creates a
// record and never changes an attach counter, so it can run beside the host and the front end at
// any time. The named fields are those the record headers check (base/record/RecordFields.h).
#include "base/record/RecordFields.h"
#include "platform/SharedMemory.h"
#include "tools/RecordFieldWriter.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>

namespace {

struct Record {
    const char* name;
    uint32_t size;
    std::span<const RecordField> fields;
    uint32_t attachCounter;  // offset of the u32 that only the attach protocol changes
    // When true, the field list must hold an entry named FrameCounter, because Show uses the
    // look-up result without a null test.
    bool hasFrameCounter;
};
// The counter sits inside a nested block, so its offset is taken through the member path from the
// start of the record.
const Record kGeneric = {kGenericSimRecordName, GenericSimSharedMemory::kSize, kGenericSimFields,
                         offsetof(GenericSimSharedMemory, block5.AttachCount), true};
const Record kTerrain = {kTrnRecordName, TrnShmSpace::kSize, kTrnFields, offsetof(TrnShmSpace, AttachCount), false};

const char kUsage[] =
    "Usage: recordprobe [--terrain] [--name NAME] [--at OFFSET] [COMMAND [ARGUMENTS]]\n"
    "\n"
    "Looks into an existing shared record. It never creates a record and never changes its\n"
    "attach counter.\n"
    "\n"
    "Options:\n"
    "  --terrain        the terrain record TrnShmSpace (default GenericSimSharedMemory)\n"
    "  --name NAME      the exact shared-memory name; otherwise the record name followed by\n"
    "                   the value of PLANDOR_SHM_SUFFIX\n"
    "  --at OFFSET      get and set take a TYPE instead of a FIELD: the field of that type at\n"
    "                   that byte offset of the record (decimal, or hex with 0x)\n"
    "  --help           this text\n"
    "\n"
    "Commands:\n"
    "  show             (default) the version text, the attach counter and, for the\n"
    "                   simulation record, the frame counter\n"
    "  fields           every named field of the record with its offset and type\n"
    "  get FIELD        prints one field (a numeric array as its elements, a block as hex bytes);\n"
    "                   NAME[i] is element i of a numeric array field\n"
    "  set FIELD VALUE  writes one field: a number in the type's range, or a text that fits its\n"
    "                   field with its terminating zero; arrays and blocks are written by their\n"
    "                   parts with --at, and the attach counter is never written\n"
    "  get --at OFFSET TYPE, set --at OFFSET TYPE VALUE\n"
    "                   the same for any field; TYPE is u8, i8, u16, i16, u32, i32, f32, f64\n"
    "                   (little-endian) or text:N, a text of at most N bytes with its zero\n"
    "                   (e.g. get --at 2075 u8, set --at 129228 u8 1, get --at 3808 text:50)\n"
    "  remove           removes the record's name, for a record left behind by a crash;\n"
    "                   programs that still have it mapped keep their view, and the next\n"
    "                   program to attach creates a fresh record\n"
    "\n"
    "Exit status: 0 done, 1 the record or field could not be used, 2 a usage error.\n";

// Returns the exit status, so a caller can report and leave in one statement; Failure does the
// same with status 1.
int UsageError(const char* text)
{
    fprintf(stderr, "recordprobe: %s (see --help)\n", text);
    return 2;
}

int Failure(const char* what, const char* detail)
{
    fprintf(stderr, "recordprobe: %s: %s\n", what, detail);
    return 1;
}

// "u8" ... "f64" or "text:N" (N at least 1).
bool ParseType(const char* text, RecordField& field)
{
    // Walks the enum by value up to F64, so the numeric kinds must stay contiguous from 0 with F64
    // last among them. Offset and count are left as the caller set them.
    for (int k = 0; k <= static_cast<int>(RecordFieldKind::F64); ++k) {
        const auto kind = static_cast<RecordFieldKind>(k);
        if (strcmp(text, RecordFieldKindName(kind)) == 0) {
            field.kind = kind;
            field.size = RecordFieldKindSize(kind);
            return true;
        }
    }
    long long size = 0;
    // The lower bound of 1 leaves room for at least the terminating zero; "text:50" gives a
    // 50-byte field.
    if (strncmp(text, "text:", 5) == 0 && ParseWholeNumber(text + 5, 1, UINT32_MAX, size)) {
        field.kind = RecordFieldKind::Text;
        field.size = static_cast<uint32_t>(size);
        return true;
    }
    return false;
}

void TypeText(const RecordField& field, char* text, size_t size)
{
    const char* kind = RecordFieldKindName(field.kind);
    // Text and blocks are measured in bytes, as in text:50, while numeric arrays show their
    // element count in brackets.
    if (field.kind == RecordFieldKind::Text || field.kind == RecordFieldKind::Bytes) {
        snprintf(text, size, "%s:%" PRIu32, kind, field.size);
    } else if (field.count > 1) {
        snprintf(text, size, "%s[%" PRIu32 "]", kind, field.count);
    } else {
        snprintf(text, size, "%s", kind);
    }
}

// A text field as a quoted line; the host may have left any bytes in it.
void PrintText(const uint8_t* field, uint32_t size)
{
    putchar('"');
    // Stops at the first zero or at the field's end, so a text without a terminator is not read
    // past its field.
    for (uint32_t i = 0; i < size && field[i] != 0; ++i) {
        // Quotes and backslashes are escaped too, so the closing quote and the \x sequences can't
        // be mistaken for content. The bytes are unsigned, as isprint needs.
        if (isprint(field[i]) != 0 && field[i] != '"' && field[i] != '\\') {
            putchar(field[i]);
        } else {
            printf("\\x%02x", field[i]);
        }
    }
    putchar('"');
}

template <class T>
T Load(const uint8_t* at)
{
    // An offset given with --at may be odd, such as 2075, so the value is copied out rather than
    // read through a cast pointer.
    T value{};
    memcpy(&value, at, sizeof(value));
    return value;
}

// The shortest text that reads back as the same value ("51.4775", not "51.477499999999999").
template <typename T>
void PrintShortest(T value, int maxDigits)
{
    char text[40];
    // Tries one digit more each time until the text converts back to the same value: 51.4775 stops
    // at 6 digits. The callers' limits of 9 for float and 17 for double are enough for an exact
    // round trip.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        snprintf(text, sizeof(text), "%.*g", digits, static_cast<double>(value));
        // A NaN never equals itself, so without the second test it would run through every
        // precision.
        if (static_cast<T>(strtod(text, nullptr)) == value || value != value) {
            break;
        }
    }
    fputs(text, stdout);
}

void PrintNumber(const uint8_t* at, RecordFieldKind kind)
{
    switch (kind) {
    case RecordFieldKind::U8: printf("%u", static_cast<unsigned>(Load<uint8_t>(at))); break;
    case RecordFieldKind::I8: printf("%d", static_cast<int>(Load<int8_t>(at))); break;
    case RecordFieldKind::U16: printf("%u", static_cast<unsigned>(Load<uint16_t>(at))); break;
    case RecordFieldKind::I16: printf("%d", static_cast<int>(Load<int16_t>(at))); break;
    case RecordFieldKind::U32: printf("%" PRIu32, Load<uint32_t>(at)); break;
    case RecordFieldKind::I32: printf("%" PRId32, Load<int32_t>(at)); break;
    case RecordFieldKind::F32: PrintShortest(Load<float>(at), 9); break;
    case RecordFieldKind::F64: PrintShortest(Load<double>(at), 17); break;
    // These have no single numeric form; PrintField handles them before it gets here.
    case RecordFieldKind::Text:
    case RecordFieldKind::Bytes: break;
    }
}

void PrintField(const uint8_t* view, const RecordField& field)
{
    // No bounds are checked here: the field must already lie inside the mapped view.
    const uint8_t* at = view + field.offset;
    if (field.kind == RecordFieldKind::Text) {
        PrintText(at, field.size);
    } else if (field.kind == RecordFieldKind::Bytes) {
        for (uint32_t i = 0; i < field.size; ++i) {
            printf(i == 0 ? "%02x" : " %02x", at[i]);
        }
    } else {
        // The step is the size of one element, not field.size, which covers the whole array.
        const uint32_t step = RecordFieldKindSize(field.kind);
        for (uint32_t i = 0; i < field.count; ++i) {
            if (i > 0) {
                putchar(' ');
            }
            PrintNumber(at + i * step, field.kind);
        }
    }
    putchar('\n');
}

int WriteNumber(uint8_t* at, const char* name, RecordFieldKind kind, const char* text)
{
    // Turns the shared writer's null-or-reason answer into an exit status, naming the field in the
    // message.
    const char* reason = WriteRecordNumber(at, kind, text);
    return reason == nullptr ? 0 : Failure(name, reason);
}

int WriteField(uint8_t* view, const Record& record, const RecordField& field, const char* text)
{
    // Two byte ranges overlap when each starts before the other ends. With the counter at 100 to
    // 103, an 8-byte field at 96 is refused and one at 104 passes. The sums are 64-bit so that a
    // large offset can't wrap. Testing bytes rather than names also catches a field built with
    // --at.
    if (field.offset < uint64_t{record.attachCounter} + sizeof(uint32_t) &&
        record.attachCounter < uint64_t{field.offset} + field.size) {
        return Failure(field.name, "holds the attach counter: only attaching programs change it");
    }
    if (field.kind == RecordFieldKind::Bytes || field.count > 1) {
        return Failure(field.name, "not a single value: write its parts with --at OFFSET TYPE");
    }
    uint8_t* at = view + field.offset;
    if (field.kind != RecordFieldKind::Text) {
        return WriteNumber(at, field.name, field.kind, text);
    }
    const size_t length = strlen(text);
    // Equal length is refused as well, because the terminating zero needs a byte: a 50-byte field
    // takes at most 49 characters.
    if (length >= field.size) {
        return Failure(field.name, "text longer than the field");
    }
    // Clearing the whole field first supplies the terminator and leaves nothing of a longer
    // earlier text behind the new one.
    memset(at, 0, field.size);
    memcpy(at, text, length);
    return 0;
}

const RecordField* FindField(const Record& record, const char* name)
{
    return FindRecordField(record.fields, name);
}

void Show(const Record& record, const char* name, const uint8_t* view)
{
    printf("record          %s\n", name);
    printf("version text    ");
    // The version text is read from the first 64 bytes of the record.
    PrintText(view, 64);
    printf("\nattach counter  %" PRIu32 "\n", Load<uint32_t>(view + record.attachCounter));
    if (record.hasFrameCounter) {
        printf("frame counter   ");
        PrintField(view, *FindField(record, "FrameCounter"));
    }
}

void ListFields(const Record& record)
{
    for (const RecordField& field : record.fields) {
        char type[32];
        TypeText(field, type, sizeof(type));
        // Offsets are printed in decimal, a form that --at takes as it stands.
        printf("%-36s %6" PRIu32 "  %s\n", field.name, field.offset, type);
    }
}

// The strings point into argv or at literals, so nothing here owns memory. The defaults make a
// bare call show the simulation record.
struct Arguments {
    const Record* record = &kGeneric;
    const char* name = nullptr;
    const char* at = nullptr;
    const char* command = "show";
    const char* field = nullptr;  // a field name, or a type with --at
    const char* value = nullptr;
    int operands = 0;
};

// 0 parsed, -1 help asked, 2 usage error (already reported).
int Parse(int argc, char** argv, Arguments& args)
{
    const char* operands[3] = {};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            return -1;
        }
        if (strcmp(argv[i], "--terrain") == 0) {
            args.record = &kTerrain;
        } else if (strcmp(argv[i], "--name") == 0 || strcmp(argv[i], "--at") == 0) {
            // The third character tells the two options apart: 'n' in --name, 'a' in --at. The
            // value that follows is taken as it is, even if it starts with dashes.
            const bool isName = argv[i][2] == 'n';
            if (++i >= argc) {
                return UsageError(isName ? "--name needs a name" : "--at needs an offset");
            }
            (isName ? args.name : args.at) = argv[i];
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            // Only a double dash marks an option, so a negative number such as -5 still gets
            // through as the value of set.
            return UsageError("unknown option");
        } else if (args.operands < 3) {
            operands[args.operands++] = argv[i];
        } else {
            return UsageError("too many arguments");
        }
    }
    if (args.operands > 0) {
        args.command = operands[0];
    }
    // Operands that were not given stay null; main relies on this to tell get from set.
    args.field = operands[1];
    args.value = operands[2];
    static const char* const kCommands[] = {"show", "fields", "remove", "get", "set"};
    // Runs parallel to kCommands and counts the command word itself, so "set FIELD VALUE" is 3.
    // Zero is kept free to mean an unknown command.
    static const int kOperands[] = {1, 1, 1, 2, 3};
    int wanted = 0;
    for (size_t i = 0; i < std::size(kCommands); ++i) {
        if (strcmp(args.command, kCommands[i]) == 0) {
            wanted = kOperands[i];
        }
    }
    if (wanted == 0) {
        return UsageError("unknown command");
    }
    // No operands at all is allowed, since the command is then the default show.
    if (args.operands > wanted || (args.operands > 0 && args.operands < wanted)) {
        return UsageError("wrong number of arguments for the command");
    }
    if (args.at != nullptr && wanted < 2) {
        return UsageError("--at goes with get and set");
    }
    return 0;
}

// NAME[i]: element i of a numeric array field of the list.
int ResolveElement(const Record& record, const char* name, RecordField& field)
{
    // On success field.name points at the command-line text, which lasts for the whole run.
    const char* reason = ResolveRecordElement(record.fields, name, field);
    if (reason == nullptr) {
        return 0;
    }
    char text[96];
    snprintf(text, sizeof(text), "%s (see the fields command, or use --at)", reason);
    return Failure(name, text);
}

// The field that get or set names: from the list, or built from --at and a type.
int ResolveField(const Arguments& args, RecordField& field)
{
    const Record& record = *args.record;
    if (args.at == nullptr) {
        // A plain name is tried first, and only a miss is read as NAME[i], so the message for an
        // unknown name comes from the element look-up.
        const RecordField* found = FindField(record, args.field);
        if (found != nullptr) {
            field = *found;
            return 0;
        }
        return ResolveElement(record, args.field, field);
    }
    long long offset = 0;
    // The upper bound makes the later cast to 32 bits lossless.
    if (!ParseWholeNumber(args.at, 0, UINT32_MAX, offset)) {
        return UsageError("--at needs an offset from 0");
    }
    // Messages name the field as the command line gave it.
    static char label[64];
    // The label is static because field.name keeps pointing at it after this function returns. A
    // long type text is cut to fit.
    snprintf(label, sizeof(label), "%s at %lld", args.field, offset);
    // Kind and size are placeholders that ParseType fills in; the count of 1 lets WriteField
    // accept the result as a single value.
    field = RecordField{label, static_cast<uint32_t>(offset), RecordFieldKind::Bytes, 0, 1};
    if (!ParseType(args.field, field)) {
        return UsageError("TYPE is u8, i8, u16, i16, u32, i32, f32, f64 or text:N");
    }
    // The sum is 64-bit so it can't wrap. In a 100-byte record a u32 at 96 just fits, and one at
    // 97 is refused.
    if (uint64_t{field.offset} + field.size > record.size) {
        return Failure(label, "reaches past the end of the record");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    const int parsed = Parse(argc, argv, args);
    if (parsed == -1) {
        fputs(kUsage, stdout);
        return 0;
    }
    if (parsed != 0) {
        return parsed;
    }
    const Record& record = *args.record;
    // Listing needs only the built-in table, so it is answered before a name is composed and works
    // with no record present.
    if (strcmp(args.command, "fields") == 0) {
        ListFields(record);
        return 0;
    }

    char name[256];
    char error[512];
    // A name from --name and one derived from the record's own take different routes, but both
    // fill name, or explain a refusal in error.
    const bool named = args.name != nullptr
                           ? plat::ComposeSharedMemoryName(args.name, "", name, sizeof(name), error, sizeof(error))
                           : plat::MakeSharedMemoryName(record.name, name, sizeof(name), error, sizeof(error));
    if (!named) {
        return Failure("name", error);
    }
    plat::SharedMemory memory;
    // Removal goes by name alone and must come before the Open below, so the record is not opened
    // or mapped here first.
    if (strcmp(args.command, "remove") == 0) {
        if (!memory.Remove(name)) {
            return Failure(name, memory.ErrorText());
        }
        printf("removed %s\n", name);
        return 0;
    }
    const bool show = strcmp(args.command, "show") == 0;
    RecordField field{};
    // The field is settled before the record is opened, so a bad name, type or offset is reported
    // whether or not the record exists.
    if (!show) {
        const int resolved = ResolveField(args, field);
        if (resolved != 0) {
            return resolved;
        }
    }
    // Map runs only after Open succeeds, and both get the full record size that the offset checks
    // were made against.
    if (!memory.Open(name, record.size) || !memory.Map(record.size)) {
        return Failure(name, memory.ErrorText());
    }
    int status = 0;
    if (show) {
        Show(record, name, memory.Address());
    } else if (args.value == nullptr) {
        // Parse has made sure that set comes with a value, so a null one here means get.
        PrintField(memory.Address(), field);
    } else {
        // The result is held in status rather than returned at once, so a refused write still
        // reaches Unmap.
        status = WriteField(memory.Address(), record, field, args.value);
    }
    memory.Unmap();
    return status;
}
