#!/usr/bin/env python3
"""build_once (scripts/lib/build-once.sh, what scripts/build-qt-windows builds Qt for Windows
with) run by several starts at once, each a bash that sources the script and builds with a
stand-in: a function that records that it ran, leaves a file in the prefix and then waits until
the test lets it go on. The test moves only on what the starts show (files, their output), never
on how long anything takes."""
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

LIBRARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                       "scripts", "lib", "build-once.sh")
TIMEOUT = 300  # seconds to wait for a condition before the test fails; a busy machine is slow

# $1 the library, $2 the prefix, $3 this start's name, $4 the test's folder, $5 the test's
# process: a stand-in left waiting by a test that was stopped ends with it.
START = r"""
set -euo pipefail
source "$1"
prefix=$2 name=$3 dir=$4 test=$5
stand_in() {
    echo "$name" >> "$dir/runs"
    mkdir -p "$prefix"
    touch "$prefix/built-by-$name"
    echo "the stand-in's own output"
    touch "$dir/started-$name"
    until [ -e "$dir/go-$name" ]; do
        kill -0 "$test" 2>/dev/null || exit 1
        sleep 0.05
    done
    if [ -e "$dir/fail-$name" ]; then
        false
    fi
    touch "$prefix/finished-by-$name"
}
build_once "the stand-in" "$prefix" "$prefix/.built" stand_in
"""

WAITING = "Waiting for another build of the stand-in in {} to finish"


class Start:
    """One start of build_once in a process group of its own, its output kept in files."""

    def __init__(self, test, name):
        self.test, self.name = test, name
        self.out = os.path.join(test.dir, f"out-{name}")
        self.err = os.path.join(test.dir, f"err-{name}")
        with open(self.out, "w") as out, open(self.err, "w") as err:
            self.process = subprocess.Popen(
                ["bash", "-c", START, "start", LIBRARY, test.prefix, name, test.dir,
                 str(os.getpid())],
                stdin=subprocess.DEVNULL, stdout=out, stderr=err, start_new_session=True)
        test.addCleanup(self.kill)

    def go(self):
        open(os.path.join(self.test.dir, f"go-{self.name}"), "w").close()

    def fail(self):
        open(os.path.join(self.test.dir, f"fail-{self.name}"), "w").close()

    def started(self):
        return os.path.exists(os.path.join(self.test.dir, f"started-{self.name}"))

    def stdout(self):
        with open(self.out) as f:
            return f.read()

    def stderr(self):
        with open(self.err) as f:
            return f.read()

    def waiting(self):
        return WAITING.format(self.test.cache) in self.stderr()

    def finish(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.test.fail(f"start {self.name} did not end; its stderr:\n{self.stderr()}")

    def kill(self):
        """Kills the whole start, the stand-in's processes with it, as a killed build is."""
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()


class BuildOnceTest(unittest.TestCase):
    def setUp(self):
        self.fresh()

    def fresh(self):
        """A folder of its own for the starts' files and the cache, an empty one."""
        self.dir = tempfile.mkdtemp(prefix="build-once-")
        self.addCleanup(shutil.rmtree, self.dir)
        self.cache = os.path.join(self.dir, "cache")
        self.prefix = os.path.join(self.cache, "thing-1234")
        self.stamp = os.path.join(self.prefix, ".built")

    def wait_for(self, condition, what, start, unless=lambda: False, instead=""):
        """Waits until condition() holds, failing at once when unless() does."""
        deadline = time.monotonic() + TIMEOUT
        while not condition():
            if unless():
                self.fail(f"{instead} before {what}; stderr of {start.name}:\n{start.stderr()}")
            if start.process.poll() is not None:
                self.fail(f"start {start.name} ended ({start.process.returncode}) before "
                          f"{what}; its stderr:\n{start.stderr()}")
            if time.monotonic() > deadline:
                self.fail(f"{what} did not happen; stderr of {start.name}:\n{start.stderr()}")
            time.sleep(0.05)

    def runs(self):
        try:
            with open(os.path.join(self.dir, "runs")) as f:
                return f.read().split()
        except FileNotFoundError:
            return []

    def prefix_files(self):
        return sorted(os.listdir(self.prefix))

    def assert_built_by(self, start):
        self.assertEqual(start.finish(), 0, start.stderr())
        self.assertEqual(start.stdout(), self.prefix + "\n")
        self.assertEqual(self.prefix_files(),
                         [".built", f"built-by-{start.name}", f"finished-by-{start.name}"])

    def test_second_start_waits_for_the_first_and_uses_its_build(self):
        first = Start(self, "first")
        self.wait_for(first.started, "the first build's start", first)
        second = Start(self, "second")
        self.wait_for(second.waiting, "the second start's saying it waits", second,
                      unless=second.started, instead="the second start built")
        self.assertEqual(self.runs(), ["first"])
        self.assertFalse(os.path.exists(self.stamp))
        first.go()
        second.go()  # were it to build, it would not wait for the test
        self.assert_built_by(first)
        self.assertEqual(second.finish(), 0, second.stderr())
        self.assertEqual(second.stdout(), self.prefix + "\n")
        self.assertEqual(self.runs(), ["first"])
        self.assertFalse(first.waiting())

    # name, the prefix's files before the start (None: no prefix), whether the start builds
    ONE_START = [
        ("an empty cache", None, True),
        ("a finished build", [".built", "built-by-earlier", "finished-by-earlier"], False),
        ("a build killed half-way, no stamp", ["built-by-earlier"], True),
        ("an empty prefix", [], True),
    ]

    def test_one_start(self):
        for name, files, builds in self.ONE_START:
            with self.subTest(name):
                self.fresh()
                if files is not None:
                    os.makedirs(self.prefix)
                    for file in files:
                        open(os.path.join(self.prefix, file), "w").close()
                start = Start(self, "now")
                start.go()
                if builds:
                    self.assert_built_by(start)
                    self.assertEqual(self.runs(), ["now"])
                else:
                    self.assertEqual(start.finish(), 0, start.stderr())
                    self.assertEqual(start.stdout(), self.prefix + "\n")
                    self.assertEqual(self.prefix_files(), files)
                    self.assertEqual(self.runs(), [])
                self.assertFalse(start.waiting())

    def test_failed_build_is_not_stamped_and_the_next_start_builds_again(self):
        first = Start(self, "first")
        first.fail()
        first.go()
        self.assertNotEqual(first.finish(), 0)
        self.assertEqual(first.stdout(), "")
        self.assertFalse(os.path.exists(self.stamp))
        self.assertEqual(self.prefix_files(), ["built-by-first"])
        second = Start(self, "second")
        second.go()
        self.assert_built_by(second)
        self.assertFalse(second.waiting())
        self.assertEqual(self.runs(), ["first", "second"])

    def test_start_waiting_on_a_build_that_is_killed_builds_itself(self):
        first = Start(self, "first")
        self.wait_for(first.started, "the first build's start", first)
        second = Start(self, "second")
        self.wait_for(second.waiting, "the second start's saying it waits", second,
                      unless=second.started, instead="the second start built")
        first.kill()
        self.assertFalse(os.path.exists(self.stamp))
        self.wait_for(second.started, "the second build's start", second)
        self.assertEqual(self.runs(), ["first", "second"])
        second.go()
        self.assert_built_by(second)  # what the killed build left is gone


if __name__ == "__main__":
    unittest.main()
