#pragma once
// The view trace for end-to-end tests: one line "view X Y" (the scroll position, picture pixels)
// at the first report and at every report whose position differs from the last one written, so a
// test that reads the lines knows exactly where the view is. Off without a stream.
#include <cstdint>
#include <cstdio>

class ViewTrace {
public:
    // out: where the lines go, flushed line by line; null writes nothing.
    explicit ViewTrace(FILE* out) : m_Out(out) {}

    void Report(int32_t x, int32_t y);

private:
    FILE* m_Out;
    bool m_Written = false;
    int32_t m_X = 0;
    int32_t m_Y = 0;
};
