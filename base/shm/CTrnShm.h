#pragma once
// The terrain record "TrnShmSpace" attached with the shared-record protocol (CSharedRecord).
#include "base/shm/CSharedRecord.h"
#include "base/record/TrnShmSpace.h"

class CTrnShm : public CSharedRecord {
public:
    CTrnShm();
    ~CTrnShm();

    // The typed view (also mapped after a version mismatch); null when nothing is mapped.
    TrnShmSpace* GetRecord() { return record; }

private:
    TrnShmSpace* record;
};
