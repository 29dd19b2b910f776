#!/usr/bin/env python3
"""Runs the README's commands that need no screen and no running Plandor.

  - `--help` of every tool: each program of the build's tools/ folder, Plandor, Quindle and
    each checker tools/check-* ends with status 0 and prints its usage; every tool the README's
    folder table names is built.
  - `recordprobe fields` lists the fields, and each field the Python example names in a comment
    lies at the offset the example uses.
  - The Python host example (the README's python block) runs against a record made here under a
    suffix of this run: it writes the PFD speed, 250 kt in m/s (read back with `recordprobe get`),
    and the PFD unit's power bits, prints the
    MCDU key code, leaves the attach counter as it found it, and removes a record it was the last
    one attached to.

  ReadmeCommands.py --top SOURCE_FOLDER --build BUILD_FOLDER
Exit status 0 when every check holds, 1 otherwise.
"""
import argparse
import os
import re
import struct
import subprocess
import sys
import uuid

RECORD_SIZE = 132464
COUNTER = 119116

failures = []


def check(ok, text):
    if not ok:
        failures.append(text)
    return ok


def run(argv, env=None):
    return subprocess.run(argv, capture_output=True, text=True, timeout=60, env=env)


def python_block(readme):
    found = re.search(r"^```python\n(.*?)^```", readme, re.S | re.M)
    return found.group(1) if found else ""


def check_help(top, tools):
    programs = sorted(p for p in os.listdir(tools)
                      if os.path.isfile(os.path.join(tools, p)) and os.access(os.path.join(tools, p), os.X_OK))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    bin_folder = os.path.join(os.path.dirname(tools), "bin")
    scripts = sorted(p for p in os.listdir(os.path.join(top, "tools")) if p.startswith("check-"))
    for argv in [[os.path.join(tools, p), "--help"] for p in programs] + \
            [[os.path.join(bin_folder, p), "--help"] for p in ("Plandor", "Quindle")] + \
            [[sys.executable, os.path.join(top, "tools", p), "--help"] for p in scripts]:
        result = run(argv, env)
        check(result.returncode == 0 and "sage:" in result.stdout,
              "%s --help: status %d, output %r" % (os.path.basename(argv[-2]), result.returncode, result.stdout[:80]))
    return programs


def check_named_tools(readme, programs):
    row = next((l for l in readme.splitlines() if l.startswith("| `tools/`")), "")
    for name in re.findall(r"`(\w+)`", row):
        check(name in programs or name == "check-names", "the README names the tool %s, which is not built" % name)


def field_offsets(tools):
    result = run([os.path.join(tools, "recordprobe"), "fields"])
    check(result.returncode == 0, "recordprobe fields: status %d" % result.returncode)
    offsets = {}
    for line in result.stdout.splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[1].isdigit():
            offsets[parts[0]] = int(parts[1])
    check(offsets.get("AttachCount") == COUNTER, "recordprobe fields: AttachCount is not at %d" % COUNTER)
    return offsets


def check_example_offsets(example, offsets):
    named = 0
    for line in example.splitlines():
        found = re.search(r"rec, (\d+)\b.*#\s*([\w.\[\]]+)", line)
        if found and found.group(2) in offsets:
            named += 1
            check(int(found.group(1)) == offsets[found.group(2)],
                  "the example uses %s at %s, recordprobe lists it at %d"
                  % (found.group(2), found.group(1), offsets[found.group(2)]))
    check(named >= 2, "the example names fewer than two record fields")


def version_text(top):
    with open(os.path.join(top, "base", "record", "GenericSimSharedMemory.h"), encoding="utf-8") as f:
        found = re.search(r'Equal\(kGenericSimVersionText, "([^"]*)"\)', f.read())
    return found.group(1).encode() if found else b""


def run_example(top, tools, example, attached):
    """The example against a fresh record that `attached` programs count in; the key code 31 held."""
    suffix = "_readme%d_%s" % (os.getpid(), uuid.uuid4().hex[:8])
    path = "/dev/shm/GenericSimSharedMemory" + suffix
    record = bytearray(RECORD_SIZE)
    text = version_text(top)
    record[:len(text)] = text
    struct.pack_into("<I", record, COUNTER, attached)
    struct.pack_into("<I", record, 130828, 31)
    fd = os.open(path, os.O_CREAT | os.O_EXCL | os.O_RDWR, 0o600)
    try:
        os.write(fd, bytes(record))
        os.close(fd)
        env = dict(os.environ, PLANDOR_SHM_SUFFIX=suffix)
        result = run([sys.executable, "-c", example], env)
        check(result.returncode == 0, "the example (%d attached) failed: %s" % (attached, result.stderr.strip()))
        check("MCDU key 31" in result.stdout, "the example printed %r, not the key code 31" % result.stdout)
        if attached >= 1:
            # The field is in m/s; the PFD shows knots (1 kt = 1852 m an hour).
            got = run([os.path.join(tools, "recordprobe"), "get", "PfdData[0].Airspeed"], env).stdout.strip()
            check(re.fullmatch(r"[-+.e0-9]+", got) is not None and abs(float(got) * 3600 / 1852 - 250.0) < 0.01,
                  "recordprobe reads the PFD speed as %r m/s, not 250 kt" % got)
            with open(path, "rb") as f:
                header = f.read(67912)[67909:67912]
            check(header == b"\x01\x01\x01", "the example left the PFD unit's power, valid and on bits at %r" % header)
            with open(path, "rb") as f:
                data = f.read()
            check(struct.unpack_from("<I", data, COUNTER)[0] == attached,
                  "the example left the attach counter at %d" % struct.unpack_from("<I", data, COUNTER)[0])
        else:
            check(not os.path.exists(path), "the last one out did not remove the record")
    finally:
        if os.path.exists(path):
            os.unlink(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--top", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    tools = os.path.join(args.build, "tools")
    with open(os.path.join(args.top, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    programs = check_help(args.top, tools)
    check_named_tools(readme, programs)
    example = python_block(readme)
    if check(example != "", "the README holds no python block"):
        check_example_offsets(example, field_offsets(tools))
        run_example(args.top, tools, example, 1)
        run_example(args.top, tools, example, 0)
    for text in failures:
        print("FAILED:", text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
