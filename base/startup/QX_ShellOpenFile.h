#pragma once
// Opens the help viewer: the viewer program "Startscope" of the program's own folder, started as
// its own process.
#include "base/text/QX_ErrorReport.h"

class QX_ShellOpenFile : public QX_ErrorReport {
public:
    QX_ShellOpenFile();
    ~QX_ShellOpenFile();

    // False with "QX_ShellOpenFile::ShowHelpFile", the system's reason and the file name, one per
    // line. A started program has no owner window here, so none is given.
    bool ShowHelpFile();
};
