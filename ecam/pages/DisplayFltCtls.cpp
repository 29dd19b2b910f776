#include "ecam/pages/DisplayFltCtls.h"

#include "base/text/CRevisionGroup.h"

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% DisplayFltCtls QX-P-0001-03-0000 DisplayFltCtls.cpp $Revision: 1.1 $",
    "%Z% DisplayFltCtls QX-P-0001-03-0000 DisplayFltCtlsInit.cpp $Revision: 1.1 $",
    "%Z% DisplayFltCtls QX-P-0001-03-0000 DisplayFltCtlsUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayFltCtls", kRevisions);
} // namespace

DisplayFltCtls::DisplayFltCtls() = default;

DisplayFltCtls::~DisplayFltCtls() = default;

void DisplayFltCtls::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    A330SpoilerRow.RegisterRevision();
    Scales[LeftAileron].RegisterRevision();
    Letters[PitchTrimLetters].RegisterRevision();
    Legends[LeftAil].RegisterRevision();
    Computers[Prim1].RegisterRevision();
    PitchTrimValue.RegisterRevision();
    Tail.RegisterRevision();
    Rudder.RegisterRevision();
}

uint32_t DisplayFltCtls::SpoilerState(const SdFltCtlsSpoiler& spoiler)
{
    if (spoiler.Available == 0) {
        return kSpoilerFailed;
    }
    return spoiler.Deflected != 0 ? kSpoilerDeflected : kSpoilerRetracted;
}

SdSurfaceRecord DisplayFltCtls::SurfaceRecord(const SdFltCtlsSurface& surface, bool negated)
{
    SdSurfaceRecord record;
    record.Position = negated ? -surface.Position : surface.Position;
    record.LetterA = static_cast<char>(surface.Letters[0]);
    record.LetterB = static_cast<char>(surface.Letters[1]);
    record.OkA = surface.LetterOk[0];
    record.OkB = surface.LetterOk[1];
    record.State = surface.State;
    return record;
}
