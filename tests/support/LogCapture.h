#pragma once
// The process's log, opened in a temporary folder and enabled for one test; Text closes it and
// answers what was written. Without a LogCapture the log stays closed, so nothing is written.
#include "base/files/LogFileClass.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>
#include <string>

class LogCapture {
public:
    LogCapture()
    {
        LogFileClass::Reset();
        LogFileClass::EnableLogging(true);
        owner.OpenLogFile(path.c_str());
    }
    ~LogCapture() { LogFileClass::Reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text()
    {
        owner.CloseLogFile();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TempFolder folder;
    std::string path = folder.Path("Plandor.log");
    LogFileClass owner;
};
