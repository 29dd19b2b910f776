#pragma once
// The terrain record "TrnShmSpace" attached with the shared-record protocol (CSharedRecord).
#include "base/SharedRecord.h"
#include "base/TrnShmSpace.h"

class CTrnShm : public CSharedRecord {
public:
    CTrnShm();
    ~CTrnShm();

    // The typed view (also mapped after a version mismatch); null when nothing is mapped.
    TrnShmSpace* GetRecord() { return record; }

private:
    TrnShmSpace* record;
};
