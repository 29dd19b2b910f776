#include "base/numerics/Table.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% Table QX2032:05 Table.cpp $Revision: 1.2 $",
    "%Z% Table QX2032:06 Table.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("Table Class ", kRevisions);
} // namespace

void Table::RegisterRevision()
{
    g_revisions.Register();
}

Table::Table(const LfiArray* x, const LfiArray* y, const LfiArray* d)
    : lfi(std::make_unique<Lfi>()), xAxis(x), data(d), yAxis(y)
{
    RegisterRevision();
}

Table::Table(const LfiArray* axis, const LfiArray* d) : lfi(std::make_unique<Lfi>()), xAxis(axis), data(d), yAxis(nullptr)
{
    RegisterRevision();
}

double Table::Lookup2D(double x, double y)
{
    return lfi->Lookup2D(xAxis, data, yAxis, x, y);
}

double Table::Lookup1D(double x)
{
    return lfi->Lookup1D(xAxis, data, x);
}
