"""Single-instance starts of the launcher, end to end.

A primary runs one of the single-instance programs (SecondaryReturnsCode,
SecondaryVoid, NoSecondaryMain) in a folder of its own; its main runs until
the test creates the file "stop", and each secondaryMain call is a line of
"calls". Second starts are the same launcher started again with arguments.
The programs are the Java fixtures tarn.fixtures.* on a real runtime (the
machine's JDK for the host launcher, a Windows runtime for the 64-bit
Windows launcher under Wine), or the stand-in VM library's scripted
standin.* that behave the same from outside.

Environment: as tests/support/launcher_under_test.py says.
"""
import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from launcher_under_test import (LAUNCHER, LAUNCHER_NAME, RUNNER, STAND_IN_VM, TIMEOUT, WINDOWS, ini,  # noqa: E402
                                 main_class, place_runtime, wait_for, without_wine_noise)

# How long a start that should be waiting is watched before the test takes
# it as waiting: nothing outside the processes shows that it has posted its
# request, so this is a window, not a condition. Wine starts a process in
# tenths of a second.
WAITING_WINDOW = 2.0 if WINDOWS else 0.5


def configuration(program, single_instance="yes", application_type=None, runtime=None, splash_image=None):
    lines = ["[Application]", "Single Instance=" + single_instance]
    if application_type is not None:
        lines.append("Application Type=" + application_type)
    if splash_image is not None:
        lines.append("Splash Image=" + splash_image)
    lines += ["[Java Runtime Environment]", "Main Class=" + main_class(program)]
    if runtime is not None:
        lines.append("JRE Path=" + runtime)
    lines += ["[Class Path]", "Class Path=classes"]
    return ini(*lines)


class Product:
    """A folder with the launcher as "tool", its ini, the runtime beside it
    as "jre", the classes as "classes", and an empty registry stand-in (the
    Wine prefix has no runtime registered). The host launcher's named
    objects live in a runtime folder of the test's own.

    With launcher_path_length the launcher's Windows path has that many
    characters, and configuration_text is a function that gives the ini for
    the runtime's path."""

    def __init__(self, test, configuration_text, runtime_folder=None, launcher_path_length=None):
        self.path = tempfile.mkdtemp()
        test.addCleanup(shutil.rmtree, self.path, True)
        top = self.path
        if launcher_path_length is not None:
            # Under Wine the launcher's path is "Z:" and the Unix path. The
            # runtime stays above, where its files' paths are short enough
            # for the system; the ini names it.
            deep = launcher_path_length - len("Z:" + os.path.join(self.path, "d", LAUNCHER_NAME)) + 1
            self.path = os.path.join(self.path, "d" * deep)
            os.mkdir(self.path)
            place_runtime(top)
            os.symlink(os.path.join(top, "classes"), self.file("classes"))
            configuration_text = configuration_text(("Z:" + os.path.join(top, "jre")).replace("/", "\\"))
        shutil.copy(LAUNCHER, self.file(LAUNCHER_NAME))
        if top == self.path:
            place_runtime(self.path)
        os.mkdir(self.file("registry"))
        with open(self.file("tool.ini"), "wb") as f:
            f.write(configuration_text)
        if runtime_folder is None:
            runtime_folder = tempfile.mkdtemp()
            test.addCleanup(shutil.rmtree, runtime_folder, True)
        self.environment = dict(os.environ, TARN_REGISTRY=self.file("registry"), XDG_RUNTIME_DIR=runtime_folder)
        self.test = test
        self.primary = None
        if not WINDOWS:
            # The host's block outlives its holders, as it must for a
            # product; a test's folder is never used again.
            test.addCleanup(self.remove_block)

    def remove_block(self):
        name = "tarn-%d-%s" % (os.getuid(), os.path.realpath(self.file(LAUNCHER_NAME)).replace("/", "_"))
        try:
            os.remove(os.path.join("/dev/shm", name))
        except FileNotFoundError:
            pass

    def file(self, name):
        return os.path.join(self.path, name)

    def command(self, arguments, wrapper=()):
        return [*wrapper, *RUNNER, self.file(LAUNCHER_NAME), *arguments]

    def start(self, *arguments, errors=subprocess.DEVNULL, wrapper=()):
        process = subprocess.Popen(self.command(arguments, wrapper), cwd=self.path, env=self.environment,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=errors)
        self.test.addCleanup(lambda: process.poll() is None and process.kill())
        return process

    def start_primary(self, until_main=True):
        with open(self.file("primary.err"), "wb") as errors:
            self.primary = self.start(errors=errors)
        if not until_main:
            return self.primary
        wait_for(lambda: os.path.exists(self.file("started")) or self.primary.poll() is not None,
                 "the primary's main")
        self.test.assertIsNone(self.primary.poll(), "the primary ended before its main ran")
        return self.primary

    def run(self, *arguments, wrapper=()):
        finished = subprocess.run(self.command(arguments, wrapper), cwd=self.path, env=self.environment,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT)
        return finished.returncode

    def stop_primary(self):
        with open(self.file("stop"), "w"):
            pass
        self.primary.wait(TIMEOUT)
        with open(self.file("primary.err"), encoding="utf-8") as f:
            return self.primary.returncode, without_wine_noise(f.read())

    def text(self, name):
        with open(self.file(name), encoding="utf-8", errors="replace") as f:
            return f.read()

    def calls(self):
        try:
            with open(self.file("calls"), encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []


def launcher_is_64_bit_windows():
    if not WINDOWS:
        return False
    with open(LAUNCHER, "rb") as f:
        header = f.read(4096)
    pe = int.from_bytes(header[0x3C:0x40], "little")
    return int.from_bytes(header[pe + 4:pe + 6], "little") == 0x8664


WINDOWS_64_BIT = launcher_is_64_bit_windows()

# The stand-in splash screen library, which records its load in the stand-in
# VM's record.
STAND_IN_SPLASH = os.environ.get("TARN_STAND_IN_SPLASH") if STAND_IN_VM else None

# The host's second starts where the kernel refuses process descriptors
# (before Linux 5.3, or under a filter): they must still wait for the
# primary, by other means.
WITHOUT_PIDFD = () if WINDOWS else (os.environ["TARN_WITHOUT_PIDFD"],)


class IntForm(unittest.TestCase):

    def setUp(self):
        self.product = Product(self, configuration("SecondaryReturnsCode"))
        self.product.start_primary()

    def test_the_code_that_secondary_main_returns_is_the_second_starts_exit_code(self):
        cases = [  # arguments, exit code as the shell shows it, the call recorded
            (["7", "a b", "é"], 7, "int 3 [7|a b|é]"),
            (["-1"], 255, "int 1 [-1]"),
            ([], 0, "int 1 []"),  # no arguments arrive as one empty string
            (["", "b"], 0, "int 2 [|b]"),
            (["5", "", "c"], 5, "int 1 [5]"),  # an empty argument ends the list
        ]
        for arguments, code, call in cases:
            with self.subTest(arguments=arguments):
                before = len(self.product.calls())
                self.assertEqual(self.product.run(*arguments), code)
                self.assertEqual(self.product.calls()[before:], [call])
        self.assertEqual(self.product.stop_primary(), (0, ""))

    def test_arguments_that_do_not_fit_the_block_end_the_second_start_and_reach_no_one(self):
        fits = "x" * 1038  # with its NUL and the final one: 1040 bytes
        self.assertEqual(self.product.run("9" + fits[1:]), 0)
        self.assertEqual(self.product.run(fits + "y"), 255)
        self.assertEqual(len(self.product.calls()), 1)
        self.assertEqual(self.product.stop_primary(), (0, ""))

    @unittest.skipIf(WINDOWS, "Windows always gives a handle of a process")
    def test_a_second_start_without_process_descriptors_still_gets_its_answer(self):
        # The slow call answers after 2 s, so the answer comes while the
        # second start waits, not before it begins to.
        self.assertEqual(self.product.run("4", "slow", wrapper=WITHOUT_PIDFD), 4)
        self.assertEqual(self.product.run("6", wrapper=WITHOUT_PIDFD), 6)
        self.assertEqual(self.product.calls(), ["int 2 [4|slow]", "int 1 [6]"])
        self.assertEqual(self.product.stop_primary(), (0, ""))

    @unittest.skipUnless(STAND_IN_VM, "only the stand-in can use up its process's address space on request")
    @unittest.skipIf(WINDOWS_64_BIT, "Wine keeps an entry for every reserved page: reserving a 64-bit process's free "
                     "address space ran out of time and memory (killed after 120 s)")
    @unittest.skipIf(os.environ.get("TARN_SANITIZER"),
                     "a sanitizer's runtime ends the process when it cannot map a new thread's memory")
    def test_a_request_the_primary_cannot_serve_is_answered_with_minus_1(self):
        # With its address space used up, the primary cannot start the next
        # request's worker. It has acknowledged the request, so it must
        # answer, not leave the second start waiting for its own end.
        crowding = self.product.start("5", "crowd")
        wait_for(lambda: len(self.product.calls()) == 1, "the crowding call")
        self.assertEqual(self.product.run("6"), 255)
        self.assertEqual(self.product.stop_primary(), (0, ""))
        self.assertEqual(crowding.wait(TIMEOUT), 5)
        self.assertEqual(self.product.calls(), ["int 2 [5|crowd]"])

    def test_a_long_call_does_not_hold_up_the_next_request(self):
        slow = self.product.start("4", "slow")
        wait_for(lambda: len(self.product.calls()) == 1, "the slow call")
        self.assertEqual(self.product.run("6"), 6)
        self.assertIsNone(slow.poll(), "the slow call ended before the quick one")
        self.assertEqual(slow.wait(TIMEOUT), 4)
        self.product.stop_primary()

    def test_concurrent_second_starts_each_get_their_own_arguments_and_answer(self):
        for round_number in range(10):
            with self.subTest(round=round_number):
                before = len(self.product.calls())
                starts = []
                for n in range(1, 21):
                    with open(self.product.file("start-%d.err" % n), "wb") as errors:
                        starts.append(self.product.start(str(n), "start %d of round %d" % (n, round_number),
                                                         errors=errors))
                codes = [start.wait(TIMEOUT) for start in starts]
                calls = sorted(self.product.calls()[before:])
                # What a start that went wrong said, to tell the launcher's
                # faults from its runner's.
                said = {n: self.product.text("start-%d.err" % n) for n in range(1, 21) if codes[n - 1] != n}
                self.assertEqual(codes, list(range(1, 21)), "calls: %s; standard error: %s" % (calls, said))
                expected = sorted("int 2 [%d|start %d of round %d]" % (n, n, round_number) for n in range(1, 21))
                self.assertEqual(calls, expected)
        self.assertEqual(self.product.stop_primary(), (0, ""))


class OtherForms(unittest.TestCase):

    def test_the_void_form_answers_0_before_the_method_has_run(self):
        product = Product(self, configuration("SecondaryVoid"))
        product.start_primary()
        self.assertEqual(product.run("a"), 0)
        # Answered first, so the call may not have begun yet; it runs on
        # for seconds after the answer.
        self.assertEqual(product.calls(), product.calls()[:1])
        wait_for(lambda: len(product.calls()) == 2, "the end of the void call")
        self.assertEqual(product.calls(), ["void 1 [a]", "void done 1 [a]"])
        self.assertEqual(product.stop_primary(), (0, ""))

    def test_without_secondary_main_the_second_start_ends_with_the_primary(self):
        product = Product(self, configuration("NoSecondaryMain"))
        product.start_primary()
        second = product.start("a")
        # The primary describes the failed call once the request has reached
        # it, which under Wine on a busy machine takes more than a moment;
        # the second start is then watched for a while.
        wait_for(lambda: "java.lang.NoSuchMethodError: secondaryMain" in product.text("primary.err"),
                 "the primary's failed call")
        time.sleep(WAITING_WINDOW)
        self.assertIsNone(second.poll(), "the second start did not wait for the primary")
        code, errors = product.stop_primary()
        self.assertEqual(code, 3)
        self.assertIn("java.lang.NoSuchMethodError: secondaryMain", errors)
        self.assertEqual(second.wait(TIMEOUT), 3)

    @unittest.skipIf(WINDOWS, "Windows always gives a handle of a process")
    def test_a_second_start_without_process_descriptors_ends_with_its_primary(self):
        product = Product(self, configuration("NoSecondaryMain"))
        product.start_primary()
        second = product.start("a", wrapper=WITHOUT_PIDFD)
        time.sleep(WAITING_WINDOW)
        self.assertIsNone(second.poll(), "the second start did not wait for the primary")
        self.assertEqual(product.stop_primary()[0], 3)
        self.assertEqual(second.wait(TIMEOUT), 3)

    @unittest.skipUnless(STAND_IN_VM, "only the stand-in's VM creation can be held for a class without main")
    def test_a_second_start_whose_primary_never_reaches_main_ends_with_its_exit_code(self):
        product = Product(self, configuration("NoMain"))
        open(product.file("hold"), "wb").close()
        product.start_primary(until_main=False)
        wait_for(lambda: os.path.exists(product.file("holding")), "the primary's VM creation")
        second = product.start("a")
        time.sleep(WAITING_WINDOW)
        self.assertIsNone(second.poll(), "the second start did not wait for the primary")
        # The class has no main: the primary ends with -1 without calling
        # anything, and its worker, still waiting for main, never replies.
        os.remove(product.file("hold"))
        self.assertEqual(product.primary.wait(TIMEOUT), 255)
        self.assertEqual(second.wait(TIMEOUT), 255)

    @unittest.skipIf(WINDOWS, "only the host's hand-off lock is a file that a test can hold")
    def test_a_primary_that_ends_while_a_second_start_waits_for_the_lock_gives_its_exit_code(self):
        product = Product(self, configuration("NoSecondaryMain"))
        product.start_primary()
        name = os.path.realpath(product.file(LAUNCHER_NAME)).replace("/", "_") + "_upr_mtx.lock"
        with open(os.path.join(product.environment["XDG_RUNTIME_DIR"], name), "ab") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            second = product.start("a")
            time.sleep(WAITING_WINDOW)
            self.assertIsNone(second.poll(), "the second start did not wait for the lock")
            # Held still until the primary has ended and been reaped, so that
            # only a handle kept from before can read its exit code.
            second.send_signal(signal.SIGSTOP)
            code, errors = product.stop_primary()
            self.assertEqual(code, 3)
            second.send_signal(signal.SIGCONT)
            self.assertEqual(second.wait(TIMEOUT), 3)

    def test_a_second_start_before_main_is_served_once_main_runs(self):
        product = Product(self, configuration("SecondaryReturnsCode"))
        # While "hold" exists the primary is held back from main (the
        # stand-in in its VM creation, the Java fixture in its class's
        # initializer); by then the block and the listener are there.
        open(product.file("hold"), "wb").close()
        product.start_primary(until_main=False)
        wait_for(lambda: os.path.exists(product.file("holding")), "the primary's class initializer")
        second = product.start("8")
        time.sleep(WAITING_WINDOW)
        self.assertIsNone(second.poll(), "the second start was answered before main")
        self.assertEqual(product.calls(), [])
        os.remove(product.file("hold"))
        self.assertEqual(second.wait(TIMEOUT), 8)
        self.assertTrue(os.path.exists(product.file("started")))
        self.assertEqual(product.calls(), ["int 1 [8]"])
        self.assertEqual(product.stop_primary(), (0, ""))


class ModeAndMeeting(unittest.TestCase):

    def test_only_an_exact_yes_asks_for_a_single_instance(self):
        product = Product(self, configuration("SecondaryReturnsCode", single_instance="Yes"))
        product.start_primary()
        os.remove(product.file("started"))
        independent = product.start("5")
        wait_for(lambda: os.path.exists(product.file("started")), "the independent start's own main")
        self.assertEqual(product.stop_primary(), (0, ""))
        self.assertEqual(independent.wait(TIMEOUT), 0)
        self.assertEqual(product.calls(), [])

    def test_a_service_never_runs_as_a_single_instance(self):
        product = Product(self, configuration("SecondaryReturnsCode"))
        product.start_primary()
        # The same launcher file, now configured as a service: were it a
        # second start, it would hand "4" over and end with 4 at once.
        with open(product.file("tool.ini"), "wb") as f:
            f.write(configuration("SecondaryReturnsCode", application_type="service"))
        service = product.start("4")
        self.assertEqual(product.stop_primary(), (0, ""))
        self.assertNotEqual(service.wait(TIMEOUT), 4)
        self.assertEqual(product.calls(), [])

    def test_copies_in_different_folders_never_meet(self):
        runtime_folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, runtime_folder, True)
        text = configuration("SecondaryReturnsCode")
        first = Product(self, text, runtime_folder)
        other = Product(self, text, runtime_folder)
        first.start_primary()
        other.start_primary()
        self.assertEqual(other.run("2"), 2)
        self.assertEqual((first.calls(), other.calls()), ([], ["int 1 [2]"]))
        self.assertEqual(first.stop_primary(), (0, ""))
        self.assertEqual(other.stop_primary(), (0, ""))

    def test_the_block_is_released_at_the_end_so_the_next_start_is_a_primary(self):
        product = Product(self, configuration("SecondaryReturnsCode"))
        # Neither primary gets a request: the stopped one's teardown must
        # end its listener on the first quit message, or it never ends.
        for ending in ("stopped", "killed"):
            with self.subTest(ending=ending):
                product.start_primary()
                if ending == "stopped":
                    self.assertEqual(product.stop_primary(), (0, ""))
                    os.remove(product.file("stop"))
                else:
                    product.primary.send_signal(signal.SIGKILL)
                    product.primary.wait(TIMEOUT)
                os.remove(product.file("started"))
        # After both endings the next start is a primary again.
        product.start_primary()
        self.assertEqual(product.run("1"), 1)
        self.assertEqual(product.stop_primary(), (0, ""))

    @unittest.skipUnless(STAND_IN_SPLASH, "only the stand-in splash screen library records its load")
    def test_a_second_start_that_hands_off_shows_no_splash(self):
        product = Product(self, configuration("SecondaryReturnsCode", splash_image="splash.png"))
        library = os.path.join("bin", "splashscreen.dll") if WINDOWS else os.path.join("lib", "libsplashscreen.so")
        shutil.copy(STAND_IN_SPLASH, os.path.join(product.file("jre"), library))
        with open(product.file("splash.png"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
        record = product.file("record")
        product.environment["TARN_STAND_IN_VM_RECORD"] = ("Z:" + record).replace("/", "\\") if WINDOWS else record
        product.start_primary()
        self.assertEqual(product.run("3"), 3)
        self.assertEqual(product.stop_primary(), (0, ""))
        loads = [line for line in product.text("record").splitlines() if line.startswith("splashLibrary ")]
        self.assertEqual(len(loads), 1, "the splash library was loaded by the primary alone")

    def test_starts_at_the_same_moment_find_one_primary_and_hand_it_their_arguments(self):
        # A start that opens the block while the primary is still setting it
        # up must wait for the primary's listener, not give up: a double
        # click starts two at once.
        product = Product(self, configuration("SecondaryReturnsCode"))
        starts_per_round = 6
        # A failed round leaves its primary running, so the first failure ends the test.
        for round_number in range(8):
            for name in ("stop", "started"):
                if os.path.exists(product.file(name)):
                    os.remove(product.file(name))
            before = len(product.calls())
            starts = [product.start(str(n), "round %d" % round_number) for n in range(1, starts_per_round + 1)]
            wait_for(lambda: sum(start.poll() is None for start in starts) <= 1, "the second starts' answers")
            primaries = [n for n, start in enumerate(starts, 1) if start.poll() is None]
            codes = {n: start.returncode for n, start in enumerate(starts, 1) if n not in primaries}
            calls = sorted(product.calls()[before:])
            self.assertEqual(len(primaries), 1, "round %d: codes %s, calls %s" % (round_number, codes, calls))
            self.assertEqual(codes, {n: n for n in codes}, "round %d: calls %s" % (round_number, calls))
            self.assertEqual(calls, sorted("int 2 [%d|round %d]" % (n, round_number) for n in codes))
            product.primary = starts[primaries[0] - 1]
            with open(product.file("stop"), "w"):
                pass
            self.assertEqual(product.primary.wait(TIMEOUT), 0)

    def test_a_start_while_a_killed_primarys_block_is_still_held_becomes_the_primary(self):
        # A second start still waiting keeps the block open after its
        # primary was killed (here it is held still, as a busy machine may
        # hold it): the next start must take the block, not hand its
        # arguments to the dead primary's header.
        product = Product(self, configuration("NoSecondaryMain"))
        product.start_primary()
        lingering = product.start("a")
        time.sleep(WAITING_WINDOW)
        self.assertIsNone(lingering.poll(), "the second start did not wait for the primary")
        lingering.send_signal(signal.SIGSTOP)
        self.addCleanup(lambda: lingering.poll() is None and lingering.send_signal(signal.SIGCONT))
        product.primary.send_signal(signal.SIGKILL)
        product.primary.wait(TIMEOUT)
        os.remove(product.file("started"))
        product.start_primary()
        lingering.send_signal(signal.SIGCONT)
        lingering.wait(TIMEOUT)
        self.assertEqual(product.stop_primary()[0], 3)

    @unittest.skipUnless(WINDOWS, "only Windows refuses a message name, the launcher's path, of over 255 characters")
    def test_a_primary_that_cannot_listen_lets_the_next_start_run(self):
        # Installed deep enough, the launcher cannot register its hand-off
        # message and its primary runs as an independent start: it must let
        # go of the block, so that the next start runs too instead of
        # waiting for a listener that never comes.
        product = Product(self, lambda runtime: configuration("SecondaryReturnsCode", runtime=runtime),
                          launcher_path_length=258)
        product.start_primary()
        os.remove(product.file("started"))
        next_start = product.start("5")
        wait_for(lambda: os.path.exists(product.file("started")) or next_start.poll() is not None,
                 "the next start's own main")
        self.assertIsNone(next_start.poll(), "the next start ended without running its main")
        self.assertEqual(product.stop_primary(), (0, ""))
        self.assertEqual(next_start.wait(TIMEOUT), 0)
        self.assertEqual(product.calls(), [])

    def test_a_second_start_whose_primary_is_killed_ends_with_it(self):
        product = Product(self, configuration("NoSecondaryMain"))
        product.start_primary()
        second = product.start("a")
        time.sleep(WAITING_WINDOW)
        self.assertIsNone(second.poll(), "the second start did not wait for the primary")
        product.primary.send_signal(signal.SIGKILL)
        code = second.wait(TIMEOUT)
        # The host: a primary killed before it could leave its exit code
        # gives -1. Windows keeps every process's code, and Wine reports
        # one killed by a Unix signal as 0, which is no code of the
        # program's, so there only the end is checked.
        if not WINDOWS:
            self.assertEqual(code, 255)

if __name__ == "__main__":
    unittest.main()
