"""Single-instance starts of the host launcher with the machine's JDK.

A primary runs one of the fixtures (tarn.fixtures.SecondaryReturnsCode,
SecondaryVoid, NoSecondaryMain) in a folder of its own; its main runs until
the test creates the file "stop", and each secondaryMain call is a line of
"calls". Second starts are the same launcher started again with arguments.

Environment: TARN_LAUNCHER (the built launcher), TARN_TEST_JDK_HOME (the
runtime) and TARN_TEST_CLASSES (the compiled fixtures).
"""
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

LAUNCHER = os.environ["TARN_LAUNCHER"]
JDK_HOME = os.environ["TARN_TEST_JDK_HOME"]
CLASSES = os.environ["TARN_TEST_CLASSES"]
TIMEOUT = 60.0


def ini(*lines):
    return "".join(line + "\r\n" for line in lines).encode()


def configuration(main_class, single_instance="yes", application_type=None):
    lines = ["[Application]", "Single Instance=" + single_instance]
    if application_type is not None:
        lines.append("Application Type=" + application_type)
    lines += ["[Java Runtime Environment]", "Main Class=" + main_class, "[Class Path]", "Class Path=classes"]
    return ini(*lines)


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.01)


class Product:
    """A folder with the launcher as "tool", its ini, the JDK beside it as
    "jre", the fixtures as "classes", and an empty registry stand-in. The
    launcher's named objects live in a runtime folder of the test's own."""

    def __init__(self, test, configuration_text, runtime_folder=None):
        self.path = tempfile.mkdtemp()
        test.addCleanup(shutil.rmtree, self.path, True)
        shutil.copy(LAUNCHER, self.file("tool"))
        os.symlink(JDK_HOME, self.file("jre"))
        os.symlink(CLASSES, self.file("classes"))
        os.mkdir(self.file("registry"))
        with open(self.file("tool.ini"), "wb") as f:
            f.write(configuration_text)
        if runtime_folder is None:
            runtime_folder = tempfile.mkdtemp()
            test.addCleanup(shutil.rmtree, runtime_folder, True)
        self.environment = dict(os.environ, TARN_REGISTRY=self.file("registry"), XDG_RUNTIME_DIR=runtime_folder)
        self.test = test
        self.primary = None

    def file(self, name):
        return os.path.join(self.path, name)

    def start(self, *arguments, errors=subprocess.DEVNULL):
        process = subprocess.Popen([self.file("tool"), *arguments], cwd=self.path, env=self.environment,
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

    def run(self, *arguments):
        finished = subprocess.run([self.file("tool"), *arguments], cwd=self.path, env=self.environment,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT)
        return finished.returncode

    def stop_primary(self):
        with open(self.file("stop"), "w"):
            pass
        self.primary.wait(TIMEOUT)
        with open(self.file("primary.err"), encoding="utf-8") as f:
            return self.primary.returncode, f.read()

    def calls(self):
        try:
            with open(self.file("calls"), encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []


class IntForm(unittest.TestCase):

    def setUp(self):
        self.product = Product(self, configuration("tarn.fixtures.SecondaryReturnsCode"))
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
                starts = [self.product.start(str(n), "start %d of round %d" % (n, round_number)) for n in range(1, 21)]
                codes = [start.wait(TIMEOUT) for start in starts]
                self.assertEqual(codes, list(range(1, 21)))
                calls = sorted(self.product.calls()[before:])
                expected = sorted("int 2 [%d|start %d of round %d]" % (n, n, round_number) for n in range(1, 21))
                self.assertEqual(calls, expected)
        self.assertEqual(self.product.stop_primary(), (0, ""))


class OtherForms(unittest.TestCase):

    def test_the_void_form_answers_0_before_the_method_has_run(self):
        product = Product(self, configuration("tarn.fixtures.SecondaryVoid"))
        product.start_primary()
        self.assertEqual(product.run("a"), 0)
        # Answered first, so the call may not have begun yet; it runs on
        # for seconds after the answer.
        self.assertEqual(product.calls(), product.calls()[:1])
        wait_for(lambda: len(product.calls()) == 2, "the end of the void call")
        self.assertEqual(product.calls(), ["void 1 [a]", "void done 1 [a]"])
        self.assertEqual(product.stop_primary(), (0, ""))

    def test_without_secondary_main_the_second_start_ends_with_the_primary(self):
        product = Product(self, configuration("tarn.fixtures.NoSecondaryMain"))
        product.start_primary()
        second = product.start("a")
        time.sleep(0.5)
        self.assertIsNone(second.poll(), "the second start did not wait for the primary")
        code, errors = product.stop_primary()
        self.assertEqual(code, 3)
        self.assertIn("java.lang.NoSuchMethodError: secondaryMain", errors)
        self.assertEqual(second.wait(TIMEOUT), 3)

    def test_a_second_start_before_main_is_served_once_main_runs(self):
        product = Product(self, configuration("tarn.fixtures.SecondaryReturnsCode"))
        product.start_primary(until_main=False)
        # The block exists as soon as the launcher has read its ini; the VM
        # takes far longer to reach main.
        block = "/dev/shm/tarn-%d-%s" % (os.getuid(), product.file("tool").replace("/", "_"))
        wait_for(lambda: os.path.exists(block), "the primary's block")
        second = product.start("8")
        self.assertEqual(second.wait(TIMEOUT), 8)
        self.assertTrue(os.path.exists(product.file("started")))
        self.assertEqual(product.stop_primary(), (0, ""))


class ModeAndMeeting(unittest.TestCase):

    def test_only_an_exact_yes_asks_for_a_single_instance(self):
        product = Product(self, configuration("tarn.fixtures.SecondaryReturnsCode", single_instance="Yes"))
        product.start_primary()
        os.remove(product.file("started"))
        independent = product.start("5")
        wait_for(lambda: os.path.exists(product.file("started")), "the independent start's own main")
        self.assertEqual(product.stop_primary(), (0, ""))
        self.assertEqual(independent.wait(TIMEOUT), 0)
        self.assertEqual(product.calls(), [])

    def test_copies_in_different_folders_never_meet(self):
        runtime_folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, runtime_folder, True)
        text = configuration("tarn.fixtures.SecondaryReturnsCode")
        first = Product(self, text, runtime_folder)
        other = Product(self, text, runtime_folder)
        first.start_primary()
        other.start_primary()
        self.assertEqual(other.run("2"), 2)
        self.assertEqual((first.calls(), other.calls()), ([], ["int 1 [2]"]))
        self.assertEqual(first.stop_primary(), (0, ""))
        self.assertEqual(other.stop_primary(), (0, ""))

    def test_the_block_is_released_at_the_end_so_the_next_start_is_a_primary(self):
        product = Product(self, configuration("tarn.fixtures.SecondaryReturnsCode"))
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

    def test_a_second_start_whose_primary_is_killed_ends_with_minus_1(self):
        product = Product(self, configuration("tarn.fixtures.NoSecondaryMain"))
        product.start_primary()
        second = product.start("a")
        time.sleep(0.3)
        product.primary.send_signal(signal.SIGKILL)
        self.assertEqual(second.wait(TIMEOUT), 255)


if __name__ == "__main__":
    unittest.main()
