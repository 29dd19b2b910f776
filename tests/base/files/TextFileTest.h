#pragma once
// Small text files for the file-reader tests, written with LF or CRLF line ends.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

enum class LineEnds { Lf, Crlf };

inline std::string LineEndsName(LineEnds ends)
{
    return ends == LineEnds::Lf ? "Lf" : "Crlf";
}

// The text with every "\n" written as the given line end.
inline std::string WithLineEnds(const std::string& text, LineEnds ends)
{
    if (ends == LineEnds::Lf) {
        return text;
    }
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A temporary folder whose files are written with the line ends of the test's parameter.
class TextFileTest : public ::testing::TestWithParam<LineEnds> {
protected:
    std::string WriteText(const std::string& name, const std::string& text) const
    {
        return folder.Write(name, WithLineEnds(text, GetParam()));
    }

    TempFolder folder;
};
