"""The host launcher in service mode, end to end: SIGTERM and SIGINT are the
stop requests that a service manager sends, each answered by a call of the
main class's static stop() on a thread of its own.

Each test runs a service program in a folder of its own. The programs are
the Java fixtures tarn.fixtures.Service* on the machine's JDK, or the
stand-in VM library's standin.Service* that behave the same from outside;
both append their lines to the log that -Dtarn.service.log names.

Environment: as tests/support/launcher_under_test.py says.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from launcher_under_test import (LAUNCHER, LAUNCHER_NAME, STAND_IN_VM, TIMEOUT, ini, main_class,  # noqa: E402
                                 place_runtime, place_unloadable_runtime, wait_for)

# How long a service that should go on running is watched: a window, not a
# condition, as nothing outside shows that it will not end.
RUNNING_WINDOW = 0.5
STOP_REQUESTS = [("SIGTERM", signal.SIGTERM), ("SIGINT", signal.SIGINT)]


class Service:
    """The launcher as "tool" in a folder of its own, configured as a
    service, with its runtime beside it and an empty registry stand-in."""

    def __init__(self, test, program, vm_parameters="", extra_lines=()):
        self.path = tempfile.mkdtemp()
        test.addCleanup(shutil.rmtree, self.path, True)
        self.test = test
        shutil.copy(LAUNCHER, self.file(LAUNCHER_NAME))
        place_runtime(self.path)
        os.mkdir(self.file("registry"))
        parameters = "-Dtarn.service.log=" + self.file("log") + (" " + vm_parameters if vm_parameters else "")
        with open(self.file("tool.ini"), "wb") as f:
            f.write(ini("[Application]", "Application Type=service", *extra_lines,
                        "[Java Runtime Environment]", "Main Class=" + main_class(program),
                        "Virtual Machine Parameters=" + parameters,
                        "[Class Path]", "Class Path=classes"))
        self.environment = dict(os.environ, TARN_REGISTRY=self.file("registry"),
                                TARN_STAND_IN_VM_RECORD=self.file("record"))
        self.environment.pop("TARN_STAND_IN_VM_CREATE_RESULT", None)

    def file(self, name):
        return os.path.join(self.path, name)

    def start(self, *arguments):
        with open(self.file("out"), "ab") as out, open(self.file("err"), "ab") as err:
            process = subprocess.Popen([self.file(LAUNCHER_NAME), *arguments], cwd=self.path,
                                       env=self.environment, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        self.test.addCleanup(lambda: process.poll() is None and process.kill())
        return process

    def lines(self, name="log"):
        try:
            with open(self.file(name), encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def touch(self, name):
        open(self.file(name), "wb").close()

    def wait_for_main(self, process, count=1):
        wait_for(lambda: len([line for line in self.lines() if line.startswith("main ") and line[5:6].isdigit()]) >= count
                 or process.poll() is not None, "main")
        self.test.assertIsNone(process.poll(), "the service ended before its main ran: " + self.errors())

    def errors(self):
        with open(self.file("err"), encoding="utf-8", errors="replace") as f:
            return f.read()

    def assert_runs_on(self, process):
        time.sleep(RUNNING_WINDOW)
        self.test.assertIsNone(process.poll(), "the service ended: " + self.errors())


class StopRequests(unittest.TestCase):

    def test_a_stop_request_calls_stop_on_another_thread_and_the_launcher_ends_with_0(self):
        for name, number in STOP_REQUESTS:
            with self.subTest(request=name):
                service = Service(self, "ServiceWaitsForStop")
                process = service.start("a", "b c")
                service.wait_for_main(process)
                process.send_signal(number)
                self.assertEqual(process.wait(TIMEOUT), 0, service.errors())
                # The launcher's arguments, then the service's name.
                self.assertEqual(service.lines(),
                                 ["main 3 [a|b c|tool]", "stop from another thread", "main returns"])

    def test_a_program_without_stop_prints_why_for_each_request_and_runs_until_its_main_returns(self):
        service = Service(self, "ServiceWithoutStop")
        process = service.start()
        service.wait_for_main(process)
        process.send_signal(signal.SIGTERM)
        wait_for(lambda: service.errors().count("NoSuchMethodError") == 1, "the first description")
        # A second request while the first is pending is served again.
        process.send_signal(signal.SIGINT)
        wait_for(lambda: service.errors().count("NoSuchMethodError") == 2, "the second description")
        service.assert_runs_on(process)
        self.assertIn("stop", service.errors())
        service.touch("log.end")
        self.assertEqual(process.wait(TIMEOUT), 0, service.errors())
        self.assertEqual(service.lines(), ["main 1 [tool]", "main returns"])

    def test_a_main_that_returns_at_once_ends_the_run_without_a_request(self):
        service = Service(self, "ServiceReturnsAtOnce")
        process = service.start("x")
        if not STAND_IN_VM:
            # The run ends with the program's last thread, which the Java
            # fixture keeps until "log.end".
            wait_for(lambda: "main returns" in service.lines(), "main's end")
            service.assert_runs_on(process)
            service.touch("log.end")
        self.assertEqual(process.wait(TIMEOUT), 0, service.errors())
        expected = ["main 2 [x|tool]", "main returns"] + ([] if STAND_IN_VM else ["worker ends"])
        self.assertEqual(service.lines(), expected)

    @unittest.skipIf(STAND_IN_VM, "only a real VM keeps a thread of the program after main")
    def test_a_request_after_the_service_has_ended_means_what_it_meant_before(self):
        service = Service(self, "ServiceReturnsAtOnce")
        process = service.start()
        wait_for(lambda: "main returns" in service.lines(), "main's end")
        # The service ends just after main, while the worker runs on.
        service.assert_runs_on(process)
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(TIMEOUT), -signal.SIGTERM)
        self.assertNotIn("NoSuchMethodError", service.errors())


class RequestsBeforeMain(unittest.TestCase):

    def held_cases(self):
        if STAND_IN_VM:
            return [("while the VM is being created", "")]
        # The JDK's VM sets up its own signal handling early in its creation;
        # a system class loader holds the creation after that point, the
        # main class's static initialiser holds it after the creation.
        return [("while the VM is being created", "-Djava.system.class.loader=tarn.fixtures.HoldingClassLoader"),
                ("after the VM exists, before main", "")]

    def test_a_request_before_main_is_served_once_main_runs(self):
        for moment, parameters in self.held_cases():
            with self.subTest(moment=moment):
                service = Service(self, "ServiceWaitsForStop", parameters)
                service.touch("log.hold")
                process = service.start()
                wait_for(lambda: os.path.exists(service.file("log.holding")) or process.poll() is not None,
                         "the hold")
                process.send_signal(signal.SIGTERM)
                service.assert_runs_on(process)
                os.remove(service.file("log.hold"))
                self.assertEqual(process.wait(TIMEOUT), 0, service.errors())
                self.assertEqual(sorted(service.lines()),
                                 ["main 1 [tool]", "main returns", "stop from another thread"])

    @unittest.skipUnless(STAND_IN_VM, "only the stand-in's VM creation can be held and then fail")
    def test_a_request_while_the_vm_cannot_be_created_ends_the_service_without_touching_java(self):
        service = Service(self, "ServiceWaitsForStop")
        service.environment["TARN_STAND_IN_VM_CREATE_RESULT"] = "-1"
        service.touch("log.hold")
        process = service.start()
        wait_for(lambda: os.path.exists(service.file("log.holding")), "the hold")
        process.send_signal(signal.SIGTERM)
        os.remove(service.file("log.hold"))
        # The request was meant for the service: it does not kill the
        # launcher, which ends as a failed service run does.
        self.assertEqual(process.wait(TIMEOUT), 255, service.errors())
        self.assertEqual(service.lines(), [])
        record = service.lines("record")
        self.assertFalse([line for line in record if line.split(" ")[0] in ("attach", "main", "class")], record)


# A service whose launch fails once it runs: the program, the VM
# parameters, and what is done to the folder first.
FAILED_LAUNCHES = [
    ("a VM library that cannot be loaded", "ServiceWaitsForStop", "", place_unloadable_runtime),
    # The stand-in is told to fail; a real VM refuses an option it does not know.
    ("a VM that cannot be created", "ServiceWaitsForStop",
     "-Dtarn.standin.createResult=-1" if STAND_IN_VM else "-XX:+TarnNoSuchOption", None),
    ("a main class that is not there", "NoSuchService", "", None),
]


class FailedLaunch(unittest.TestCase):

    def test_a_launch_that_fails_in_service_mode_ends_with_255_for_the_supervisor(self):
        # systemd's Restart=on-failure goes by the exit status.
        for case, program, parameters, prepare in FAILED_LAUNCHES:
            with self.subTest(case=case):
                service = Service(self, program, parameters)
                if prepare:
                    prepare(service.path)
                process = service.start()
                self.assertEqual(process.wait(TIMEOUT), 255, service.errors())
                self.assertEqual(service.lines(), [])


class Configuration(unittest.TestCase):

    def test_single_instance_settings_are_ignored(self):
        service = Service(self, "ServiceWaitsForStop", extra_lines=["Single Instance=yes"])
        first = service.start("1")
        service.wait_for_main(first)
        second = service.start("2")
        service.wait_for_main(second, count=2)
        for process in (first, second):
            process.send_signal(signal.SIGTERM)
            self.assertEqual(process.wait(TIMEOUT), 0, service.errors())
        self.assertEqual(sorted(service.lines()), ["main 2 [1|tool]", "main 2 [2|tool]", "main returns",
                                                   "main returns", "stop from another thread",
                                                   "stop from another thread"])

    def test_without_a_runtime_the_launcher_ends_with_255_before_any_service_runs(self):
        service = Service(self, "ServiceWaitsForStop")
        jre = service.file("jre")
        if os.path.islink(jre):
            os.remove(jre)
        else:
            shutil.rmtree(jre)
        finished = subprocess.run([service.file(LAUNCHER_NAME)], cwd=service.path, env=service.environment,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT)
        self.assertEqual(finished.returncode, 255, finished.stderr)
        self.assertEqual(service.lines(), [])


if __name__ == "__main__":
    unittest.main()
