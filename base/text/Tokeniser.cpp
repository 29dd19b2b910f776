#include "base/text/TextFunctions.h"

#include <cstring>

namespace {

// The next token at cursor: skips separators, ends the token with a terminator and moves the
// cursor past it. Null when only separators are left.
char* NextToken(char*& cursor, const char* separators)
{
    cursor += strspn(cursor, separators);
    if (*cursor == '\0') {
        return nullptr;
    }
    char* token = cursor;
    cursor += strcspn(cursor, separators);
    if (*cursor != '\0') {
        *cursor++ = '\0';
    }
    return token;
}

// Stores up to most tokens and answers how many it stored.
int StoreTokens(char*& cursor, const char* separators, char** array, int most)
{
    int count = 0;
    for (char* token = nullptr; count < most && (token = NextToken(cursor, separators)) != nullptr;) {
        array[count++] = token;
    }
    return count;
}

} // namespace

int Tokenise(char* text, const char* separators, char** array, int capacity)
{
    if (text == nullptr || separators == nullptr || array == nullptr || capacity < 1) {
        return 0;
    }
    char* cursor = text;
    const int count = StoreTokens(cursor, separators, array, capacity - 1);
    array[count] = nullptr;
    return count == 0 ? 1 : count;
}

int TokeniseLimited(char* text, const char* separators, char** array, int limit)
{
    if (text == nullptr || separators == nullptr || array == nullptr || limit < 0) {
        return 0;
    }
    char* cursor = text;
    const int count = StoreTokens(cursor, separators, array, limit);
    array[count] = count == limit ? NextToken(cursor, separators) : nullptr;
    return count == 0 && array[0] == nullptr ? 1 : count;
}

int SplitAtChar(char* text, const char* separator, char** array, int limit)
{
    if (text == nullptr || separator == nullptr || array == nullptr) {
        return 0;
    }
    int count = 0;
    array[count++] = text;
    if (separator[0] == '\0') {
        return count;
    }
    for (char* found = strchr(text, separator[0]); found != nullptr && count <= limit;
         found = strchr(found, separator[0])) {
        *found++ = '\0';
        array[count++] = found;
    }
    return count;
}

int SplitAtCharAll(char* text, const char* separator, char** array, int capacity)
{
    return capacity < 1 ? 0 : SplitAtChar(text, separator, array, capacity - 1);
}
