#!/usr/bin/env python3
"""Runs tools/check-layers over small trees made here, each a case of the layer rule: a clean tree
passes, and an include added up the order or a system header outside platform/ is listed with its
file and line. The trees take their layer order from their own cmake/Folders.cmake, in the layout
with the application shell inside app/ (app/shell) and in the one with it a top folder (shell);
one case takes the tree's real cmake/Folders.cmake.

  CheckLayersTest.py --top SOURCE_FOLDER
Exit status 0 when every case holds, 1 otherwise.
"""
import argparse
import os
import subprocess
import sys
import tempfile

INSIDE_APP = "platform base app navdata nd app/shell tools"
SHELL_TOP = "platform base app navdata nd shell tools"

# (name, layer list or None for the tree's own Folders.cmake, {file: text}, lines the tool must list).
CASES = [
    ("clean tree, shell inside app/", INSIDE_APP,
     {"app/shell/Shell.cpp": '#include "nd/Map.h"\n#include "app/Unit.h"\n',
      "nd/Map.cpp": '#include "Map.h"\n#include "app/Unit.h"\n#include <cstdio>\n',
      "tests/nd/MapTest.cpp": '#include "app/shell/Shell.h"\n#include <QImage>\n#include <unistd.h>\n'}, []),
    ("app/ includes up the order", INSIDE_APP,
     {"app/Unit.cpp": '#include "base/Text.h"\n\n#include "nd/Map.h"\n'},
     ["app/Unit.cpp:3: includes nd/Map.h of nd/, a layer after app/"]),
    ("app/ includes the shell inside it", INSIDE_APP,
     {"app/Unit.cpp": '#include "app/shell/Shell.h"\n'},
     ["app/Unit.cpp:1: includes app/shell/Shell.h of app/shell/, a layer after app/"]),
    ("app/shell not a layer of its own: it is app/", "platform base app navdata nd tools",
     {"app/shell/Shell.cpp": '#include "nd/Map.h"\n'},
     ["app/shell/Shell.cpp:1: includes nd/Map.h of nd/, a layer after app/"]),
    ("clean tree, shell a top folder", SHELL_TOP,
     {"shell/Shell.cpp": '#include "nd/Map.h"\n', "shell/program/Plandor.cpp": '#include "shell/Shell.h"\n'}, []),
    ("nd/ includes the top folder shell/", SHELL_TOP,
     {"nd/Map.cpp": '#include "shell/Shell.h"\n'},
     ["nd/Map.cpp:1: includes shell/Shell.h of shell/, a layer after nd/"]),
    ("an include beside the file, up the order", INSIDE_APP,
     {"base/Text.cpp": '#include "../app/Unit.h"\n#include "Text.h"\n', "app/Unit.h": "", "base/Text.h": ""},
     ["base/Text.cpp:1: includes ../app/Unit.h of app/, a layer after base/"]),
    ("system headers outside platform/", INSIDE_APP,
     {"navdata/Reader.cpp": '#include <sys/stat.h>\n#include <unistd.h>\n#include <cerrno>\n',
      "app/Unit.cpp": '#  include <QtGui/QImage>\n#include <QString>\n',
      "platform/File.cpp": '#include <unistd.h>\n#include <QImage>\n',
      "bench/Bench.cpp": '#include <pthread.h>\n', "tools/Tool.cpp": '#include <fcntl.h>\n'},
     ["navdata/Reader.cpp:1: includes the system header <sys/stat.h> outside platform/",
      "navdata/Reader.cpp:2: includes the system header <unistd.h> outside platform/",
      "app/Unit.cpp:1: includes the system header <QtGui/QImage> outside platform/",
      "app/Unit.cpp:2: includes the system header <QString> outside platform/"]),
    ("the tree's own order: base/ includes fmgs/", None,
     {"base/record/Block.h": '#include "fmgs/records/Plan.h"\n'},
     ["base/record/Block.h:1: includes fmgs/records/Plan.h of fmgs/, a layer after base/"]),
]


def make_tree(folder, layers, files, top):
    os.makedirs(os.path.join(folder, "cmake"))
    with open(os.path.join(folder, "cmake", "Folders.cmake"), "w", encoding="utf-8") as f:
        if layers is None:
            with open(os.path.join(top, "cmake", "Folders.cmake"), encoding="utf-8") as real:
                f.write(real.read())
        else:
            f.write("# The layers.\nset(PLANDOR_SOURCE_FOLDERS\n  %s)\nset(OTHER app)\n" % layers)
    for path, text in files.items():
        os.makedirs(os.path.join(folder, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(folder, path), "w", encoding="utf-8") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--top", required=True, help="top of the source tree")
    args = parser.parse_args()
    tool = os.path.join(args.top, "tools", "check-layers")
    failures = []
    for name, layers, files, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            make_tree(folder, layers, files, args.top)
            result = subprocess.run([sys.executable, tool, "--top", folder], capture_output=True, text=True,
                                    timeout=60)
        listed = result.stdout.splitlines()
        if sorted(listed) != sorted(expected) or result.returncode != (1 if expected else 0):
            failures.append("%s: status %d, listed %r, expected %r" % (name, result.returncode, listed, expected))
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
