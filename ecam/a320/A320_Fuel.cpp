#include "ecam/a320/A320_Fuel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% A320_Fuel QX-P-0001-09 A320_Fuel.h $Revision: 1.1 $",
    "%Z% A320_Fuel QX-P-0001-09 A320_Fuel.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_Fuel", kRevisions);
} // namespace

A320_Fuel::A320_Fuel() = default;

A320_Fuel::~A320_Fuel() = default;

void A320_Fuel::RegisterRevision()
{
    g_revisions.Register();
    A320Body.RegisterInitRevision();
    A320Body.RegisterUpdateRevision();
    A321Body.RegisterInitRevision();
    A321Body.RegisterUpdateRevision();
}

void A320_Fuel::Initialise(const DisplayContext& context)
{
    SharedRecord = context.SharedRecord;
    A320Body.Initialise(context);
    A321Body.Initialise(context);
    Initialised = true;
}

void A320_Fuel::Update()
{
    if (!Initialised || SharedRecord == nullptr) {
        return;
    }
    const A320FuelPageData& fuel = SharedRecord->cockpit.SdPageData.A320Fuel;
    if (fuel.A321Layout != 0) {
        A321Body.Update(&fuel);
    } else {
        A320Body.Update(&fuel);
    }
}
