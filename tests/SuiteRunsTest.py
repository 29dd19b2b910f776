#!/usr/bin/env python3
"""The suite registration and its runner under CTest, over a real GoogleTest program whose tests
skip, end the process, leave a file in the working folder or fail on request (SUITE_PROBE):

  - every test passing, CTest passes and shows nothing skipped;
  - a skipped test is named ("skipped: test_probe:Probe.SkipsWhenAsked") and its CTest test is
    shown as Skipped, CTest passing; with CI=true the run fails and names it;
  - a test ending its process with status 0, a file left in the working folder and a failing test
    each make the run fail, and the output says which.

  SuiteRunsTest.py --cmake CMAKE --ctest CTEST --registration AddSuiteTests.cmake
                   --runner RunSuite.py --probe PROGRAM
Exit status 0 when every check holds, 1 otherwise.
"""
import argparse
import os
import subprocess
import sys
import tempfile

failures = []


def check(ok, text):
    if not ok:
        failures.append(text)


def ctest(args, folder, probe, ci):
    env = dict(os.environ)
    env.pop("CI", None)
    env.pop("SUITE_PROBE", None)
    if probe:
        env["SUITE_PROBE"] = probe
    if ci:
        env["CI"] = "true"
    run = subprocess.run([args.ctest, "--test-dir", folder, "-V"], env=env, capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def main():
    parser = argparse.ArgumentParser()
    for name in ("cmake", "ctest", "registration", "runner", "probe"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="SuiteRuns-") as folder:
        suites = os.path.join(folder, "suites.cmake")
        subprocess.run([args.cmake, "-D", "PROGRAM=" + args.probe, "-D", "NAME=test_probe", "-D", "OUT=" + suites,
                        "-D", "PYTHON=" + sys.executable, "-D", "RUNNER=" + args.runner, "-P", args.registration],
                       check=True)
        with open(os.path.join(folder, "CTestTestfile.cmake"), "w") as f:
            f.write("include([==[%s]==])\n" % suites)

        status, out = ctest(args, folder, None, False)
        check(status == 0, "all passing: CTest failed:\n" + out)
        check("Skipped" not in out and "skipped:" not in out, "all passing: something is shown as skipped:\n" + out)
        # 5 plain tests, 18 values in two parts, 2 types: four CTest tests.
        check("100% tests passed, 0 tests failed out of 5" in out, "all passing: not five CTest tests:\n" + out)

        status, out = ctest(args, folder, "skip", False)
        check(status == 0, "a skip outside CI: CTest failed:\n" + out)
        check("skipped: test_probe:Probe.SkipsWhenAsked" in out, "a skip outside CI: the test is not named:\n" + out)
        check("test_probe:Probe (Skipped)" in out, "a skip outside CI: CTest does not show it skipped:\n" + out)

        status, out = ctest(args, folder, "skip", True)
        check(status != 0, "a skip in CI: CTest passed:\n" + out)
        check("skipped in CI: test_probe:Probe.SkipsWhenAsked" in out, "a skip in CI: not named:\n" + out)

        for probe, said in (("exit", "ended before its last test"), ("write", "left in its working folder: stray.txt"),
                            ("fail", "the program failed")):
            status, out = ctest(args, folder, probe, False)
            check(status != 0, "%s: CTest passed:\n%s" % (probe, out))
            said_so = any(said in line for line in out.splitlines() if "test_probe:Probe: " in line)
            check(said_so, "%s: the output does not say '%s':\n%s" % (probe, said, out))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
