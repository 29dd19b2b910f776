#include "base/startup/QX_ShellOpenFile.h"

#include "base/startup/ProgramStart.h"

QX_ShellOpenFile::QX_ShellOpenFile() = default;

QX_ShellOpenFile::~QX_ShellOpenFile() = default;

bool QX_ShellOpenFile::ShowHelpFile()
{
    char reason[1024];
    if (!StartOwnProgram(kViewerProgram, reason, sizeof(reason))) {
        SetError("QX_ShellOpenFile::ShowHelpFile", reason, kViewerProgram);
        return false;
    }
    return true;
}
