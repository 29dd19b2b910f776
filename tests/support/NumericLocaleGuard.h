#pragma once
// A German numeric locale for the tests that show a file is written and read with '.' whatever
// the process locale.
#include "platform/Process.h"
#include "support/TempFolder.h"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

// Makes "de_DE.UTF-8" the numeric locale: the installed one, or one compiled into folder with the
// system's localedef (the test machines install no locales). False when neither is possible.
inline bool SetGermanNumbers(const TempFolder& folder)
{
    if (setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        return true;
    }
    const std::string output = folder.Path("de_DE.UTF-8");
    const char* const argv[] = {"/usr/bin/localedef", "-i", "de_DE", "-f", "UTF-8", output.c_str(), nullptr};
    char error[256];
    const pid_t child = plat::StartProcess(argv, error, sizeof(error));
    if (child < 0) {
        return false;
    }
    // The C library remembers a locale it did not find, so it is asked only once localedef has
    // ended (its process entry is gone once its exit status is collected).
    const std::string entry = "/proc/" + std::to_string(child);
    for (int attempt = 0; attempt < 600 && std::filesystem::exists(entry); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    setenv("LOCPATH", folder.Path("").c_str(), 1);
    if (setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        return true;
    }
    unsetenv("LOCPATH");
    return false;
}

// Puts the numeric locale back (and drops a compiled locale's folder from the search) at the end
// of the scope.
class NumericLocaleGuard {
public:
    NumericLocaleGuard() : previous(setlocale(LC_NUMERIC, nullptr)) {}
    ~NumericLocaleGuard()
    {
        setlocale(LC_NUMERIC, previous.c_str());
        unsetenv("LOCPATH");
    }
    NumericLocaleGuard(const NumericLocaleGuard&) = delete;
    NumericLocaleGuard& operator=(const NumericLocaleGuard&) = delete;

private:
    std::string previous;
};
