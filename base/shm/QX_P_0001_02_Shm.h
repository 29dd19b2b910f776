#pragma once
// The simulation record "GenericSimSharedMemory" attached with the shared-record protocol
// (CSharedRecord). Construct it, ask IsConnected, then take the record pointer; deleting the object
// detaches. The creator also fills the block-pointer table.
#include "base/record/GenericSimSharedMemory.h"
#include "base/shm/CSharedRecord.h"

class QX_P_0001_02_Shm : public CSharedRecord {
public:
    QX_P_0001_02_Shm();
    ~QX_P_0001_02_Shm();

    // The version text this program writes and expects (class-wide).
    static const char* GetVersionString() { return kGenericSimVersionText; }
    // The typed view (also mapped after a version mismatch); null when nothing is mapped.
    GenericSimSharedMemory* GetSharedRecord() { return sharedRecord; }
    // Writes the low 32 bits of each block's address in this process's view into BlockPointers.
    void SetUpPointers();

    static void RegisterRevision();

private:
    GenericSimSharedMemory* sharedRecord;
};
