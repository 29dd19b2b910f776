#!/usr/bin/env python3
"""Runs tools/check-members over a small tree made here with the tree's own .clang-tidy: a private
or protected data member that is not camelCase and a public one (a record's field) that is not
PascalCase are listed with their file and line, and nothing else (functions, parameters, locals,
constants and untouched files are no members of the rule).

  CheckMembersTest.py --top SOURCE_FOLDER
Exit status 0 when the cases hold, 1 otherwise, 77 (skipped) without clang-tidy.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SAMPLE = """#pragma once
#include <cstdint>

struct Record {
    int32_t Speed;
    int32_t altitude;
};

class Page {
public:
    void Update(int32_t keyCode);
    int32_t Shown;

protected:
    int32_t fieldTypes[12];
    int32_t Scroll;
    static constexpr int32_t kLines = 12;

private:
    bool KeyReleased;
    const char* sharedName;
    const int32_t side = 0;
};
"""
UNTOUCHED = "#pragma once\nstruct Other {\n    int lower;\n};\n"
EXPECTED = [
    "Sample.h:6: public member 'altitude' is not PascalCase",
    "Sample.h:16: protected member 'Scroll' is not camelCase",
    "Sample.h:20: private member 'KeyReleased' is not camelCase",
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--top", required=True, help="top of the source tree")
    args = parser.parse_args()
    if not any(shutil.which(n) for n in ["clang-tidy"] + ["clang-tidy-%d" % v for v in range(20, 13, -1)]):
        print("no clang-tidy: skipped")
        return 77
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(args.top, ".clang-tidy"), folder)
        for name, text in (("Sample.h", SAMPLE), ("Other.h", UNTOUCHED)):
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(text)
        result = subprocess.run([sys.executable, os.path.join(args.top, "tools", "check-members"), "--top", folder,
                                 "--files", "Sample.h"], capture_output=True, text=True, timeout=120)
    listed = result.stdout.splitlines()
    if listed != EXPECTED or result.returncode != 1:
        print("status %d, listed %r, expected %r\n%s" % (result.returncode, listed, EXPECTED, result.stderr))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
