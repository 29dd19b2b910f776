// Arbitrary bytes as an ini file: the first line names the key and the item to look for (two
// words), then every form of the lookup runs over the whole input, and over fixed names too.
#include "FuzzFolder.h"
#include "base/files/Ini_File_Reader.h"

#include <cstdint>
#include <string>

namespace {
void LookUpEveryForm(Ini_File_Reader& reader, const char* key, const char* item)
{
    char text[Ini_File_Reader::kValueSize];
    int32_t i32 = 0;
    unsigned long ul = 0;
    uint16_t u16 = 0;
    float f32 = 0.0f;
    double f64 = 0.0;
    bool flag = false;
    reader.LookForValue(key, item, text);
    reader.LookForValue(key, item, text, true);
    reader.LookForValue(key, item, i32);
    reader.LookForValue(key, item, ul);
    reader.LookForValue(key, item, u16);
    reader.LookForValue(key, item, f32);
    reader.LookForValue(key, item, f64);
    reader.LookForValue(key, item, flag);
    reader.LookForItem(key, item);
    reader.GetErrorText();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::Instance().Write("Input.ini", "", data, size);

    std::string first(reinterpret_cast<const char*>(data), size);
    first = first.substr(0, first.find('\n'));
    const size_t blank = first.find(' ');
    const std::string key = first.substr(0, blank);
    const std::string item = blank == std::string::npos ? std::string() : first.substr(blank + 1);

    Ini_File_Reader reader;
    if (reader.OpenFile(path)) {
        LookUpEveryForm(reader, key.c_str(), item.c_str());
        LookUpEveryForm(reader, "FILES", "MainPicture");
    }
    return 0;
}
