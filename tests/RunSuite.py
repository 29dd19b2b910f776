#!/usr/bin/env python3
"""Runs the tests of one CTest test (a test suite or a part of one, cmake/AddSuiteTests.cmake) in
one process of their GoogleTest program and checks what the process did.

  RunSuite.py NAME PROGRAM TESTS
NAME is the CTest test ("test_fmgs:CrzPageTest"), TESTS the full names of the tests it runs,
joined by ":" (the program's --gtest_filter). The program runs in an empty working folder of its
own, with --gtest_output=json into another, and passes on its output and its failure. It fails too
  - when it ends without its results (a test ended the process) or ran fewer tests than TESTS;
  - when it left a file in its working folder (a test writes only into its own temporary folder);
  - with CI=true in the environment, when a test skipped, unless it is in CI_SKIPS below.
Each skipped test is printed as "skipped: <program>:<Suite.Test>"; a run with skipped tests and
no failure ends with status 77, which CTest shows as "Skipped" (SKIP_RETURN_CODE).
"""
import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

SKIPPED = 77

# Tests that may skip in CI, with what they need that a CI machine cannot give.
CI_SKIPS = {
    "test_base:SharedRecordTest.ACountAHostOfAnotherUserMayHoldIsKept":
        "a host of another user: the test run must be root to start one",
}


def die_with_parent():
    # The program ends with this runner: CTest ends only the runner at a timeout.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def leftovers(folder):
    found = []
    for top, _, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(top, n), folder) for n in names]
    return sorted(found)


def results(path):
    # Every test the program ran: its full name and whether it skipped.
    with open(path, encoding="utf-8") as f:
        report = json.load(f)
    ran = {}
    for suite in report.get("testsuites", []):
        for test in suite.get("testsuite", []):
            if test.get("status") == "RUN":
                ran["%s.%s" % (suite["name"], test["name"])] = test.get("result") == "SKIPPED"
    return ran


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    name, program, tests = sys.argv[1:]
    expected = tests.split(":")
    target = name.split(":")[0]
    scratch = tempfile.mkdtemp(prefix="suite-")
    try:
        work = os.path.join(scratch, "work")
        os.mkdir(work)
        output = os.path.join(scratch, "results.json")
        status = subprocess.run([program, "--gtest_filter=" + tests, "--gtest_output=json:" + output],
                                cwd=work, preexec_fn=die_with_parent).returncode
        problems = []
        if status != 0:
            problems.append("the program failed (status %d)" % status)
        left = leftovers(work)
        if left:
            problems.append("left in its working folder: " + ", ".join(left))
        ran = results(output) if os.path.exists(output) else None
        if ran is None:
            problems.append("the program ended before its last test (no results written)")
            ran = {}
        else:
            missing = [t for t in expected if t not in ran]
            if missing:
                problems.append("not run: " + ", ".join(missing))
        skipped = ["%s:%s" % (target, t) for t in expected if ran.get(t)]
        for test in skipped:
            print("skipped: " + test)
        if os.environ.get("CI") == "true":
            problems += ["skipped in CI: " + t for t in skipped if t not in CI_SKIPS]
        for problem in problems:
            print("%s: %s" % (name, problem))
        if problems:
            return 1
        return SKIPPED if skipped else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
