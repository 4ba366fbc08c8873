"""What the end-to-end tests in Python share: the launcher under test, its
runtime, and the small steps every test takes.

Environment: TARN_LAUNCHER (the built launcher; a name ending in ".exe" is
the Windows launcher), TARN_RUNNER (optional: the command that runs it, as
words separated by spaces), and either TARN_TEST_JDK_HOME and
TARN_TEST_CLASSES (a real Java runtime and the compiled Java fixtures) or
TARN_STAND_IN_VM (the stand-in VM library, which plays the fixtures as
standin.* programs).
"""
import os
import shlex
import shutil
import time

LAUNCHER = os.environ["TARN_LAUNCHER"]
RUNNER = shlex.split(os.environ.get("TARN_RUNNER", ""))
WINDOWS = LAUNCHER.endswith(".exe")
STAND_IN_VM = os.environ.get("TARN_STAND_IN_VM")
JDK_HOME = os.environ.get("TARN_TEST_JDK_HOME")
CLASSES = os.environ.get("TARN_TEST_CLASSES")
LAUNCHER_NAME = "tool.exe" if WINDOWS else "tool"
TIMEOUT = 60.0
# A real VM of Java 21 or later warns on its standard error, several times a
# run, that Wine 8 does not implement GetProcessGroupAffinity (the reason in
# the locale's words); Windows does, and the line says nothing of the
# launcher.
WINE_AFFINITY_WARNING = "OpenJDK 64-Bit Server VM warning: Attempt to get process group affinity failed: "


def main_class(program):
    return ("standin." if STAND_IN_VM else "tarn.fixtures.") + program


def ini(*lines):
    return "".join(line + "\r\n" for line in lines).encode()


def without_wine_noise(text):
    """The VM's standard error without the lines that only Wine makes it print."""
    return "".join(line for line in text.splitlines(keepends=True) if not line.startswith(WINE_AFFINITY_WARNING))


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.01)


def place_runtime(folder):
    """The runtime beside the launcher, in "jre": the JDK, or the stand-in VM
    library where a runtime keeps its VM, with the file that marks the
    folder as a runtime; and the classes in "classes"."""
    jre = os.path.join(folder, "jre")
    if not STAND_IN_VM:
        # A missing runtime fails the case at once: the Windows launcher
        # would ask for one in a dialog that no one answers.
        if not os.path.isdir(JDK_HOME):
            raise AssertionError("there is no runtime at %s (scripts/install-deps.sh all fetches it)" % JDK_HOME)
        os.symlink(JDK_HOME, jre)
        os.symlink(CLASSES, os.path.join(folder, "classes"))
        return
    library, marker = runtime_layout()
    os.makedirs(os.path.dirname(os.path.join(jre, library)))
    shutil.copy(STAND_IN_VM, os.path.join(jre, library))
    open(os.path.join(jre, marker), "wb").close()
    os.mkdir(os.path.join(folder, "classes"))


def runtime_layout():
    """Where a runtime keeps its VM library, and the file that marks the
    folder as a runtime, relative to its folder."""
    if WINDOWS:
        return os.path.join("bin", "server", "jvm.dll"), os.path.join("bin", "java.dll")
    return os.path.join("lib", "server", "libjvm.so"), os.path.join("lib", "libjava.so")


def place_unloadable_runtime(folder):
    """Replaces the runtime that place_runtime put beside the launcher with
    one whose VM library is not a library."""
    jre = os.path.join(folder, "jre")
    if os.path.islink(jre):
        os.remove(jre)
    else:
        shutil.rmtree(jre)
    library, marker = runtime_layout()
    os.makedirs(os.path.dirname(os.path.join(jre, library)))
    with open(os.path.join(jre, library), "w") as f:
        f.write("not a library\n")
    open(os.path.join(jre, marker), "wb").close()
