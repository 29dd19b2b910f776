#include "shell/ViewTrace.h"

#include <cinttypes>

void ViewTrace::Report(int32_t x, int32_t y)
{
    if (m_Out == nullptr || (m_Written && x == m_X && y == m_Y)) {
        return;
    }
    m_Written = true;
    m_X = x;
    m_Y = y;
    fprintf(m_Out, "view %" PRId32 " %" PRId32 "\n", x, y);
    fflush(m_Out);
}
