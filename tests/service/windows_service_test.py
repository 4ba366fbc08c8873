"""The Windows launcher as a service of its own process, end to end under
Wine's service control manager.

Each case installs a folder of its own (the launcher as tool.exe, its ini,
the runtime beside it) as a service whose name differs from the file's,
with "a" as the launcher's own argument, and removes it again whatever the
outcome. The runtime is a real Windows runtime with the Java fixtures
tarn.fixtures.Service*, or the stand-in VM library with its scripted
standin.Service* that behave the same from outside. Both append what
happens to the log file that the VM option -Dtarn.service.log names;
"<log>.hold" holds the start back before main while it exists, and
"<log>.holding" says that it is being held.

What Wine gives a service, and so what these cases rely on: the manager
starts it with an environment of its own (not the test's, not the one of
the program that asked for the start), in C:\\windows, with no standard
handles; start parameters are delivered. Wine's sc creates, starts, stops
and deletes, and prints a status only for start, stop and query; the test's
service_control program asks for everything else.

Environment: as tests/support/launcher_under_test.py says (this test is for
the Windows launcher), and TARN_SERVICE_CONTROL (the service_control
program).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from launcher_under_test import (LAUNCHER, RUNNER, STAND_IN_VM, TIMEOUT, ini, main_class,  # noqa: E402
                                 place_runtime, place_unloadable_runtime, wait_for)

SERVICE_CONTROL = os.environ["TARN_SERVICE_CONTROL"]
# How long service_control waits for a state: within the time that any one
# run of a program is given.
STATE_MILLISECONDS = 30000
# How long a service that must not stop is watched still pending: nothing
# would tell when it had decided not to, so this is a window, not a
# condition.
STAYS_PENDING_MILLISECONDS = 1000

STOPPED, STOP_PENDING, RUNNING = 1, 3, 4
# ERROR_SERVICE_SPECIFIC_ERROR: the launch failed, and the service's own
# exit code says how: the launcher's failure code -1 as the manager keeps it.
SERVICE_SPECIFIC_ERROR = 1066
LAUNCH_FAILED = 0xFFFFFFFF
CONTROL_STOP, CONTROL_INTERROGATE, CONTROL_USER_DEFINED = 1, 4, 128
RUNNING_STATUS = {"type": 0x10, "state": RUNNING, "controls": 5, "win32_exit_code": 0, "service_exit_code": 0,
                  "check_point": 0, "wait_hint": 0}
STOP_PENDING_STATUS = dict(RUNNING_STATUS, state=STOP_PENDING, wait_hint=3000)


def windows_path(path):
    """The path as Wine's programs name it: the Linux root is drive Z:."""
    return "Z:" + path.replace("/", "\\")


def run(*command, **options):
    return subprocess.run([*RUNNER, *command], stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT,
                          **options)


def parse_status(text):
    """service_control's "key=value" lines as numbers."""
    return {key: int(value) for key, value in (line.split("=", 1) for line in text.splitlines() if "=" in line)}


def parse_sc_status(text):
    """The status block that Wine's sc prints ("STATE : 3  STOP_PENDING",
    "WAIT_HINT : 0xbb8") as numbers, keyed by its upper-case names."""
    fields = {}
    for line in text.splitlines():
        match = re.match(r"\s*([A-Z0-9_]+)\s*:\s*(\S+)", line)
        if match and match.group(1) != "SERVICE_NAME":
            fields[match.group(1)] = int(match.group(2), 0)
    return fields


class Product:
    """A folder with the launcher as tool.exe, its ini and the runtime
    beside it."""

    def __init__(self, test, program, vm_parameters=(), error_file=False):
        self.test = test
        # With a blank, as a product's folder under "Program Files" has.
        self.path = tempfile.mkdtemp(prefix="tarn service ")
        test.addCleanup(shutil.rmtree, self.path, True)
        shutil.copy(LAUNCHER, self.file("tool.exe"))
        place_runtime(self.path)
        self.log = self.file("service.log")
        # The path quoted, so that a folder with blanks stays one option (a
        # value quoted whole would lose its quotes to the profile reader).
        parameters = ['-Dtarn.service.log="%s"' % windows_path(self.log), *vm_parameters]
        # The manager starts a service in C:\windows: as the manual tells a
        # product, the launcher's folder is made the working folder, where
        # the relative class path is found. A service has no standard error
        # of its own: Java's goes to a file when the case looks at it.
        application = ["Application Type=service", "Override WorkingDir=Yes"]
        if error_file:
            application.append("Error File=" + windows_path(self.file("service.err")))
        with open(self.file("tool.ini"), "wb") as f:
            f.write(ini("[Application]", *application,
                        "[Java Runtime Environment]", "Main Class=" + main_class(program),
                        "Virtual Machine Parameters=" + " ".join(parameters),
                        "[Class Path]", "Class Path=classes"))

    def file(self, name):
        return os.path.join(self.path, name)

    def text(self, name):
        try:
            with open(self.file(name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def log_lines(self):
        return self.text("service.log").splitlines()

    def wait_for_text(self, name, text):
        """Waits until the file holds the text; a failure shows what it holds."""
        try:
            wait_for(lambda: text in self.text(name), "%r in %s" % (text, name))
        except AssertionError as timeout:
            raise AssertionError("%s, which holds %r" % (timeout, self.text(name))) from None

    def touch(self, name):
        open(self.file(name), "wb").close()


class Service:
    """The product installed as a service of a name of its own, whose
    command line gives the launcher the argument "a"; removed at the
    test's end, stopped (or ended) first if it still runs."""

    def __init__(self, test, product):
        self.test = test
        self.product = product
        self.name = "TarnTest" + uuid.uuid4().hex[:12]
        command_line = '"%s" a' % windows_path(product.file("tool.exe"))
        created = run("sc", "create", self.name, "binPath=", command_line, "start=", "demand")
        test.assertEqual(created.returncode, 0, "sc create: %r" % created)
        test.addCleanup(self.remove)

    def remove(self):
        removed = run(SERVICE_CONTROL, "remove", self.name, text=True)
        self.test.assertEqual(removed.returncode, 0, "the service could not be removed: %s" % removed.stderr)

    def start(self, *parameters, may_have_stopped=False):
        started = run("sc", "start", self.name, *parameters, text=True)
        if may_have_stopped and started.returncode != 0:
            # A launch that fails at once may end before Wine's StartService
            # looks at it, which then answers with a failure: what counts is
            # the status the service stopped with, which the caller checks.
            return
        self.test.assertEqual(started.returncode, 0, "sc start: %r" % started)

    def query(self):
        queried = run(SERVICE_CONTROL, "query", self.name, text=True)
        self.test.assertEqual(queried.returncode, 0, queried.stderr)
        return parse_status(queried.stdout)

    def control(self, code):
        """ControlService's error (0 when it succeeded) and the status it
        gave back."""
        answer = parse_status(run(SERVICE_CONTROL, "control", self.name, str(code), text=True).stdout)
        return answer.pop("error"), answer

    def wait(self, state, milliseconds=STATE_MILLISECONDS):
        """Whether the state was reached within the time, and the last status."""
        waited = run(SERVICE_CONTROL, "wait", self.name, str(state), str(milliseconds), text=True)
        self.test.assertIn(waited.returncode, (0, 1), waited.stderr)
        return waited.returncode == 0, parse_status(waited.stdout)

    def wait_stopped(self):
        reached, status = self.wait(STOPPED)
        self.test.assertTrue(reached, "the service did not stop: %s; log: %r" % (status, self.product.log_lines()))
        return status


def exit_codes(status):
    return status["win32_exit_code"], status["service_exit_code"]


class StartedByTheControlManager(unittest.TestCase):

    def test_main_gets_the_start_parameters_and_stop_ends_it_from_another_thread(self):
        product = Product(self, "ServiceWaitsForStop")
        service = Service(self, product)
        service.start("p1", "p2")
        # The launcher's own argument, then the service's name as the
        # manager knows it and the start parameters.
        product.wait_for_text("service.log", "main 4 [a|%s|p1|p2]" % service.name)
        self.assertEqual(service.query(), RUNNING_STATUS)
        # Any control but stop and shutdown is answered with the status as
        # it is (Wine hands a user-defined one on although it is not among
        # the controls accepted).
        for code in (CONTROL_INTERROGATE, CONTROL_USER_DEFINED):
            with self.subTest(control=code):
                self.assertEqual(service.control(code), (0, RUNNING_STATUS))

        stopped = run("sc", "stop", service.name, text=True)
        self.assertEqual(stopped.returncode, 0, stopped)
        answer = parse_sc_status(stopped.stdout)
        # The manager answers with the status as it is once the handler has
        # returned; by then stop() may already have ended main and the
        # service reported itself stopped. The pending answer alone is held
        # where main never returns (test_without_stop_...).
        self.assertIn(answer["STATE"], (STOP_PENDING, STOPPED), answer)
        self.assertEqual((answer["WAIT_HINT"], answer["CHECKPOINT"], answer["WIN32_EXIT_CODE"]), (3000, 0, 0))

        status = service.wait_stopped()
        self.assertEqual(exit_codes(status), (0, 0))
        self.assertEqual(product.log_lines(),
                         ["main 4 [a|%s|p1|p2]" % service.name, "stop from another thread", "main returns"])

    def test_without_stop_the_service_stays_stop_pending_until_main_returns(self):
        product = Product(self, "ServiceWithoutStop", error_file=True)
        service = Service(self, product)
        service.start()
        main_line = "main 2 [a|%s]" % service.name
        product.wait_for_text("service.log", main_line)

        self.assertEqual(service.control(CONTROL_STOP), (0, STOP_PENDING_STATUS))
        # The stand-in names the method; a real VM may name it with its
        # class and signature.
        wait_for(lambda: re.search(r"java\.lang\.NoSuchMethodError: .*\bstop\b", product.text("service.err")),
                 "the missing stop() in service.err")
        reached, status = service.wait(STOPPED, STAYS_PENDING_MILLISECONDS)
        self.assertFalse(reached, "the service stopped while main still ran")
        # Its check point may have moved on meanwhile (SlowStop).
        self.assertEqual(status, dict(STOP_PENDING_STATUS, check_point=status["check_point"]))

        product.touch("service.log.end")
        self.assertEqual(exit_codes(service.wait_stopped()), (0, 0))
        self.assertEqual(product.log_lines(), [main_line, "main returns"])

    def test_a_main_that_returns_at_once_stops_the_service_by_itself(self):
        product = Product(self, "ServiceReturnsAtOnce")
        service = Service(self, product)
        service.start()
        self.assertEqual(exit_codes(service.wait_stopped()), (0, 0))
        lines = ["main 2 [a|%s]" % service.name, "main returns"]
        self.assertEqual(product.log_lines(), lines)
        if not STAND_IN_VM:
            # The service stops with main; the process runs on until the
            # program's last thread ends, which the Java fixture keeps until
            # "service.log.end".
            product.touch("service.log.end")
            product.wait_for_text("service.log", "worker ends")
            self.assertEqual(product.log_lines(), lines + ["worker ends"])


class SlowStop(unittest.TestCase):

    def test_the_check_point_rises_while_stop_takes_its_time(self):
        product = Product(self, "ServiceWaitsForStop")
        # stop() is called, and then holds main back while this file exists.
        product.touch("service.log.slow-stop")
        service = Service(self, product)
        service.start()
        product.wait_for_text("service.log", "main 2 [a|%s]" % service.name)
        self.assertEqual(service.control(CONTROL_STOP), (0, STOP_PENDING_STATUS))
        product.wait_for_text("service.log", "stop from another thread")

        # The same pending status, its check point one step on each time,
        # reported well within the wait hint of 3 s.
        seen = []

        def check_point_reached(point):
            status = service.query()
            if not seen or seen[-1] != status:
                seen.append(status)
            return status["check_point"] >= point

        try:
            wait_for(lambda: check_point_reached(3), "check point 3")
        except AssertionError as timeout:
            raise AssertionError("%s; the statuses seen: %r" % (timeout, seen)) from None
        for status in seen:
            self.assertEqual(status, dict(STOP_PENDING_STATUS, check_point=status["check_point"]), seen)
        points = [status["check_point"] for status in seen]
        self.assertEqual(points, sorted(points), seen)
        # Wine's sc shows it too.
        queried = parse_sc_status(run("sc", "query", service.name, text=True).stdout)
        self.assertEqual((queried["STATE"], queried["WAIT_HINT"]), (STOP_PENDING, 3000), queried)
        self.assertGreaterEqual(queried["CHECKPOINT"], 3, queried)

        os.remove(product.file("service.log.slow-stop"))
        status = service.wait_stopped()
        # Nothing is pending any more: the check point is 0 again.
        self.assertEqual((status["check_point"], *exit_codes(status)), (0, 0, 0))
        self.assertEqual(product.log_lines(),
                         ["main 2 [a|%s]" % service.name, "stop from another thread", "main returns"])


# A service whose launch fails once it runs: the program, the VM
# parameters, and what is done to the folder first.
FAILED_LAUNCHES = [
    ("a VM library that cannot be loaded", "ServiceWaitsForStop", [],
     lambda product: place_unloadable_runtime(product.path)),
    # The stand-in is told to fail; a real VM refuses an option it does not know.
    ("a VM that cannot be created", "ServiceWaitsForStop",
     ["-Dtarn.standin.createResult=-1" if STAND_IN_VM else "-XX:+TarnNoSuchOption"], None),
    ("a main class that is not there", "NoSuchService", [], None),
]


class FailedLaunch(unittest.TestCase):

    def test_the_service_stops_with_the_launchers_exit_code_so_that_recovery_can_act(self):
        for case, program, parameters, prepare in FAILED_LAUNCHES:
            with self.subTest(case=case):
                product = Product(self, program, vm_parameters=parameters)
                if prepare:
                    prepare(product)
                service = Service(self, product)
                service.start(may_have_stopped=True)
                status = service.wait_stopped()
                self.assertEqual(exit_codes(status), (SERVICE_SPECIFIC_ERROR, LAUNCH_FAILED), status)
                # What an administrator sees: "WIN32_EXIT_CODE : 1066 (0x42a)",
                # "SERVICE_EXIT_CODE : 4294967295 (0xffffffff)".
                queried = parse_sc_status(run("sc", "query", service.name, text=True).stdout)
                self.assertEqual((queried["WIN32_EXIT_CODE"], queried["SERVICE_EXIT_CODE"]),
                                 (SERVICE_SPECIFIC_ERROR, LAUNCH_FAILED), queried)
                self.assertEqual(product.log_lines(), [])


class StopBeforeMain(unittest.TestCase):

    def held_cases(self):
        """Where the start is held until the stop request has been taken:
        the moment, the VM parameters, and whether the VM's creation then
        fails."""
        if STAND_IN_VM:
            return [("while the VM is being created", [], False),
                    ("while a VM that fails is being created", ["-Dtarn.standin.createResult=-1"], True)]
        # A real VM is held by the program's own code: a system class loader
        # holds its creation, the main class's static initializer the time
        # after it. Only the stand-in's creation can be made to fail once
        # held.
        return [("while the VM is being created", ["-Djava.system.class.loader=tarn.fixtures.HoldingClassLoader"],
                 False),
                ("after the VM exists, before main", [], False)]

    def test_a_stop_before_main_is_served_once_main_runs_or_the_launch_ends(self):
        for moment, parameters, creation_fails in self.held_cases():
            with self.subTest(moment=moment):
                product = Product(self, "ServiceWaitsForStop", vm_parameters=parameters)
                product.touch("service.log.hold")
                service = Service(self, product)
                service.start()
                wait_for(lambda: os.path.exists(product.file("service.log.holding")), "the hold")
                self.assertEqual(service.control(CONTROL_STOP), (0, STOP_PENDING_STATUS))
                os.remove(product.file("service.log.hold"))

                expected_codes = (SERVICE_SPECIFIC_ERROR, LAUNCH_FAILED) if creation_fails else (0, 0)
                self.assertEqual(exit_codes(service.wait_stopped()), expected_codes)
                lines = product.log_lines()
                if creation_fails:
                    self.assertEqual(lines, [])
                    continue
                # The request waited for main, and stop() came once. It is
                # called once main has been entered: the stand-in's main has
                # written its line by then, a real VM's may not have yet.
                expected = ["main 2 [a|%s]" % service.name, "stop from another thread", "main returns"]
                if STAND_IN_VM:
                    self.assertEqual(lines, expected)
                else:
                    self.assertCountEqual(lines, expected)


class WithoutARuntime(unittest.TestCase):

    def test_the_start_fails_at_once_instead_of_asking_where_no_one_sees(self):
        # A service's window station is not the user's: a dialog there would
        # hold the start until the manager gave up on it, which Wine does
        # after 10 s (Windows after 30 s). The launcher ends instead, before
        # it reaches the dispatcher.
        product = Product(self, "ServiceWaitsForStop")
        jre = product.file("jre")
        if os.path.islink(jre):
            os.remove(jre)
        else:
            shutil.rmtree(jre)
        service = Service(self, product)
        began = time.monotonic()
        started = run("sc", "start", service.name, text=True)
        self.assertLess(time.monotonic() - began, 5.0, "the start waited for the manager to give up")
        self.assertEqual(started.returncode, 1, started)
        self.assertEqual(service.query()["state"], STOPPED)
        self.assertEqual(product.log_lines(), [])


class StartedFromAConsole(unittest.TestCase):

    def test_without_the_control_manager_the_launcher_ends_with_0_without_loading_the_vm(self):
        # Without a runtime it would ask for one first: the dialog's own tests
        # show that case (tests/dialog).
        # What a VM leaves once it is loaded: the stand-in's record, or the
        # log file that a real VM opens while it reads its options (named
        # relative to the working folder, as a drive's colon would end the
        # option's file name).
        product = Product(self, "ServiceReturnsAtOnce", vm_parameters=[] if STAND_IN_VM else ["-Xlog:os:file=record"])
        record = product.file("record")
        finished = run(product.file("tool.exe"), "a", cwd=product.path,
                       env=dict(os.environ, TARN_STAND_IN_VM_RECORD=record))
        self.assertEqual(finished.returncode, 0, finished)
        self.assertFalse(os.path.exists(record), "the VM was used: " + product.text("record"))
        self.assertEqual(product.log_lines(), [])


if __name__ == "__main__":
    unittest.main()
