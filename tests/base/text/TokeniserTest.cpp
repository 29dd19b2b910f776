#include "base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(char** array, int count)
{
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i) {
        fields.emplace_back(array[i] != nullptr ? array[i] : "<null>");
    }
    return fields;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(Tokenise, SplitsAtRunsOfSeparators)
{
    struct Case {
        const char* text;
        const char* separators;
        int capacity;
        int count;
        Strings fields; // the count entries and the one after them
    };
    const Case cases[] = {
        {"one  two three", " ", 8, 3, {"one", "two", "three", "<null>"}},
        {",a,,b,", ",", 8, 2, {"a", "b", "<null>"}},
        {"a b\tc", " \t", 8, 3, {"a", "b", "c", "<null>"}},
        {"", " ", 8, 1, {"<null>"}},
        {"   ", " ", 8, 1, {"<null>"}},
        {"a b c d", " ", 3, 2, {"a", "b", "<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        char* array[8];
        const int count = Tokenise(text.data(), c.separators, array, c.capacity);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(Fields(array, static_cast<int>(c.fields.size())), c.fields);
    }
    char* array[2];
    EXPECT_EQ(Tokenise(nullptr, " ", array, 2), 0);
}

TEST(Tokenise, LimitedStoresTheNextTokenAtTheLimit)
{
    struct Case {
        const char* text;
        int count;
        Strings fields;
    };
    const Case cases[] = {
        {"one two three four five", 3, {"one", "two", "three", "four"}},
        {"one two three", 3, {"one", "two", "three", "<null>"}},
        {" one  two ", 2, {"one", "two", "<null>"}},
        {"", 1, {"<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        char* array[4];
        EXPECT_EQ(TokeniseLimited(text.data(), " ", array, 3), c.count);
        EXPECT_EQ(Fields(array, static_cast<int>(c.fields.size())), c.fields);
    }
}

TEST(SplitAtChar, KeepsEmptyFields)
{
    struct Case {
        const char* text;
        const char* separator;
        int limit;
        Strings fields;
    };
    const Case cases[] = {
        {"a,,b,c,d", ",", 3, {"a", "", "b", "c,d"}},
        {"a,,b,c,d", ",x", 9, {"a", "", "b", "c", "d"}},
        {",", ",", 3, {"", ""}},
        {"", ",", 3, {""}},
        {"a,b", ",", 0, {"a,b"}},
        {"a,b", "", 3, {"a,b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        char* array[10];
        const int count = SplitAtChar(text.data(), c.separator, array, c.limit);
        EXPECT_EQ(Fields(array, count), c.fields);
    }
}

TEST(SplitAtChar, AllStopsAtTheArraysCapacity)
{
    std::string text = "a,,b";
    char* array[3];
    EXPECT_EQ(Fields(array, SplitAtCharAll(text.data(), ",", array, 3)), (Strings{"a", "", "b"}));
    text = "a,b,c";
    EXPECT_EQ(Fields(array, SplitAtCharAll(text.data(), ",", array, 2)), (Strings{"a", "b,c"}));
    EXPECT_EQ(SplitAtCharAll(text.data(), ",", array, 0), 0);
}
