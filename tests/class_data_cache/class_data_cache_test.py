"""The class-data cache with the machine's real VMs: which runtimes get the
archive options, that a later start maps the archive, and that a program
whose archive cannot be had runs exactly as it does without the cache.

Environment: TARN_LAUNCHER (the host launcher), TARN_TEST_CLASSES (the
compiled Java fixtures) and TARN_TEST_JDK_HOMES (the machine's JDKs,
separated by ":"). A test that needs a runtime before Java 19, or one of 19
or later, is skipped when the machine has none.
"""
import fcntl
import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile

LAUNCHER = os.environ["TARN_LAUNCHER"]
CLASSES = os.environ["TARN_TEST_CLASSES"]
TIMEOUT = 60
PRODUCT_NAME = "Cache Test"
PRODUCT_CODE = "{0F9A3C2E-5B7D-4E61-8A90-1C2D3E4F5A6B}"
ARCHIVE_OPTIONS = ["-XX:+AutoCreateSharedArchive", "-Xlog:cds*=off"]
SHARED_MAIN_CLASS = re.compile(r"tarn\.fixtures\.PrintArguments source: shared objects file \(top\)")


def feature_release(home):
    with open(os.path.join(home, "release"), encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("JAVA_VERSION="):
                parts = re.findall(r"\d+", line)
                if parts:
                    return int(parts[1]) if parts[0] == "1" and len(parts) > 1 else int(parts[0])
    return 0


JDKS = sorted(((feature_release(home), home) for home in os.environ.get("TARN_TEST_JDK_HOMES", "").split(":")
               if home), reverse=True)
# The newest of each side of the line.
NEW_JDK = next((home for release, home in JDKS if release >= 19), None)
OLD_JDK = next((home for release, home in JDKS if release < 19), None)


def wrapped(line):
    """A manifest line as the jar tool writes it: 72 bytes a line, each
    continuation line starting with a space, CR LF line ends."""
    lines = [line[:72]] + [" " + line[at:at + 71] for at in range(72, len(line), 71)]
    return "".join(part + "\r\n" for part in lines)


def jar(path, manifest_class_path=None, classes=True):
    """The compiled fixtures as a JAR (only a manifest without `classes`);
    its manifest names `manifest_class_path` when given."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        manifest = "Manifest-Version: 1.0\r\n"
        if manifest_class_path:
            manifest += wrapped("Class-Path: " + manifest_class_path)
        archive.writestr("META-INF/MANIFEST.MF", manifest + "\r\n")
        for root, _, files in os.walk(CLASSES) if classes else []:
            for name in files:
                full = os.path.join(root, name)
                archive.write(full, os.path.relpath(full, CLASSES))


class App:
    """The launcher as "tool" in a folder of its own with `jdk` beside it as
    "jre", an empty registry stand-in, and the user's cache in "cache"."""

    def __init__(self, test, jdk):
        self.path = tempfile.mkdtemp()
        test.addCleanup(shutil.rmtree, self.path, True)
        shutil.copy(LAUNCHER, self.file("tool"))
        os.symlink(jdk, self.file("jre"))
        os.mkdir(self.file("registry"))
        self.environment = dict(os.environ, TARN_REGISTRY=self.file("registry"), HOME=self.path,
                                XDG_CACHE_HOME=self.file("cache"))
        self.environment.pop("TARN_TRACE", None)

    def file(self, *names):
        return os.path.join(self.path, *names)

    def configure(self, main, class_path="app.jar", parameters="", cache="yes"):
        lines = ["[Product Information]", "Product Name=" + PRODUCT_NAME, "Product Code=" + PRODUCT_CODE,
                 "[Java Runtime Environment]", "Main Class=tarn.fixtures." + main,
                 "Virtual Machine Parameters=" + parameters, "[Class Path]", "Class Path=" + class_path]
        if cache is not None:
            lines.insert(4, "Class Data Cache=" + cache)
        with open(self.file("tool.ini"), "w", newline="") as f:
            f.write("".join(line + "\r\n" for line in lines))

    def run(self, *arguments):
        return subprocess.run([self.file("tool"), *arguments], cwd=self.path, env=self.environment,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=TIMEOUT)

    def start(self, *arguments):
        return subprocess.Popen([self.file("tool"), *arguments], cwd=self.path, env=self.environment,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def cache_folder(self):
        return self.file("cache", PRODUCT_NAME, PRODUCT_CODE)

    def archives(self):
        return sorted(glob.glob(os.path.join(self.cache_folder(), "tool-*.jsa")))


class ClassDataCache(unittest.TestCase):
    def need(self, jdk, what):
        if jdk is None:
            self.skipTest("the machine has no JDK " + what)
        return jdk

    def vm_options(self, app, **configuration):
        app.configure("PrintVmArguments", **configuration)
        result = app.run()
        self.assertEqual((result.returncode, result.stderr), (0, ""), result.stdout)
        return result.stdout.splitlines()

    def test_options_whole(self):
        # (name, runtime, configuration, whether the archive options come)
        cases = [
            ("java 19 or later", NEW_JDK, {}, True),
            ("key letter case", NEW_JDK, {"cache": "YES"}, True),
            ("before java 19", OLD_JDK, {}, False),
            ("without the key", NEW_JDK, {"cache": None}, False),
            ("key not yes", NEW_JDK, {"cache": "true"}, False),
            ("user's -Xshare:off", NEW_JDK, {"parameters": "-Xshare:off"}, False),
            ("user's own archive", NEW_JDK, {"parameters": "-XX:ArchiveClassesAtExit=mine.jsa"}, False),
            ("classes in a folder", NEW_JDK, {"class_path": "classes"}, False),
            ("folder reached through a manifest", NEW_JDK, {"class_path": "boot.jar"}, False),
            ("empty class path entry", NEW_JDK, {"class_path": "app.jar:"}, False),
        ]
        for name, jdk, configuration, expected in cases:
            with self.subTest(name):
                if jdk is None:
                    self.skipTest("the machine has no JDK " + ("of Java 19 or later" if expected else "for this case"))
                app = App(self, jdk)
                jar(app.file("app.jar"))
                shutil.copytree(CLASSES, app.file("classes"))
                jar(app.file("boot.jar"), manifest_class_path="classes/")
                configuration = dict({"parameters": "-Xmx64m"}, **configuration)
                # The VM lists what it was given but for the class and library paths.
                options = self.vm_options(app, **configuration)
                parameters = configuration["parameters"].split()
                if expected:
                    [archive] = app.archives()
                    self.assertEqual(options, ["-XX:SharedArchiveFile=" + archive] + ARCHIVE_OPTIONS + parameters)
                else:
                    self.assertEqual(options, parameters)
                    self.assertEqual(app.archives(), [])

    def test_second_start_maps_the_archive(self):
        app = App(self, self.need(NEW_JDK, "of Java 19 or later"))
        jar(app.file("app.jar"))
        app.configure("PrintArguments")
        first = app.run("one")
        self.assertEqual((first.returncode, first.stdout, first.stderr), (0, "count 1\n<one>\n", ""))
        self.assertEqual(len(app.archives()), 1)
        # The test asks the VM which classes came from the archive.
        app.configure("PrintArguments", parameters="-Xlog:class+load")
        second = app.run("one")
        self.assertEqual((second.returncode, second.stderr), (0, ""))
        self.assertRegex(second.stdout, SHARED_MAIN_CLASS)
        program_output = [line for line in second.stdout.splitlines() if not line.startswith("[")]
        self.assertEqual(program_output, ["count 1", "<one>"])

    def test_manifest_wrapped_at_72_bytes_gets_the_archive(self):
        # The VM's archive code joins continuation lines before it reads
        # the class path: a wrap right after a '/' names no folder.
        jdk = self.need(NEW_JDK, "of Java 19 or later")
        cases = [("right after a slash", "lib/"), ("inside a name", "lib/ap")]
        for name, first_line_end in cases:
            with self.subTest(name):
                app = App(self, jdk)
                os.mkdir(app.file("lib"))
                # A first JAR whose name puts the wrap at the given place.
                padding = 72 - len("Class-Path: lib/.jar " + first_line_end)
                first = "lib/" + "p" * padding + ".jar"
                jar(app.file(first), classes=False)
                jar(app.file("lib", "app.jar"))
                jar(app.file("boot.jar"), manifest_class_path=first + " lib/app.jar", classes=False)
                with zipfile.ZipFile(app.file("boot.jar")) as boot:
                    manifest = boot.read("META-INF/MANIFEST.MF").decode()
                self.assertIn("Class-Path: " + first + " " + first_line_end + "\r\n ", manifest)
                app.configure("PrintArguments", class_path="boot.jar")
                self.assertEqual(app.run("one").returncode, 0)
                self.assertEqual(len(app.archives()), 1)
                app.configure("PrintArguments", class_path="boot.jar", parameters="-Xlog:class+load")
                later = app.run("one")
                self.assertEqual((later.returncode, later.stderr), (0, ""))
                self.assertRegex(later.stdout, SHARED_MAIN_CLASS)

    def updated(self, path):
        """The file rewritten a bit larger and a minute later, as a product update leaves a JAR."""
        with open(path, "ab") as f:
            f.write(b"\0" * 22)
        stamp = os.stat(path).st_mtime + 60
        os.utime(path, (stamp, stamp))

    def test_a_changed_jar_gets_a_new_archive(self):
        # The VM refuses an archive once a JAR on its class path has changed
        # and never writes one in its place: the name follows the JARs.
        jdk = self.need(NEW_JDK, "of Java 19 or later")
        # (name, class path, the file that changes)
        cases = [
            ("jar on the class path", "app.jar", "app.jar"),
            ("jar that a manifest names", "boot.jar", os.path.join("lib", "app.jar")),
            ("jar that appears where a manifest names one", "boot.jar", os.path.join("lib", "plugin.jar")),
        ]
        for name, class_path, changed in cases:
            with self.subTest(name):
                app = App(self, jdk)
                os.mkdir(app.file("lib"))
                jar(app.file("app.jar"))
                jar(app.file("lib", "app.jar"))
                jar(app.file("boot.jar"), manifest_class_path="lib/app.jar lib/plugin.jar", classes=False)
                app.configure("PrintArguments", class_path=class_path)
                self.assertEqual(app.run("one").returncode, 0)
                [first] = app.archives()
                if os.path.exists(app.file(changed)):
                    self.updated(app.file(changed))
                else:
                    jar(app.file(changed), classes=False)
                # This start writes a new archive and removes the one the VM refuses now.
                app.environment["TARN_TRACE"] = "1"
                second = app.run("one")
                del app.environment["TARN_TRACE"]
                self.assertEqual(second.returncode, 0, second.stderr)
                [archive] = app.archives()
                self.assertNotEqual(archive, first)
                self.assertEqual(sorted(glob.glob(os.path.join(app.cache_folder(), "*"))), [archive, archive + ".lock"])
                self.assertIn("tarn: class-data cache: removed the outdated archive " + first + "\n", second.stderr)
                app.configure("PrintArguments", class_path=class_path, parameters="-Xlog:class+load")
                later = app.run("one")
                self.assertEqual((later.returncode, later.stderr), (0, ""))
                self.assertRegex(later.stdout, SHARED_MAIN_CLASS)

    def test_an_outdated_archive_that_another_start_holds_stays(self):
        app = App(self, self.need(NEW_JDK, "of Java 19 or later"))
        jar(app.file("app.jar"))
        app.configure("PrintArguments")
        self.assertEqual(app.run("one").returncode, 0)
        [first] = app.archives()
        with open(first, "rb") as f:
            first_bytes = f.read()
        self.updated(app.file("app.jar"))
        # Held as a running start holds it.
        with open(first + ".lock", "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            app.environment["TARN_TRACE"] = "1"
            result = app.run("one")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("tarn: class-data cache: kept the outdated archive " + first + ", another start holds it\n",
                      result.stderr)
        self.assertEqual(len(app.archives()), 2)
        with open(first, "rb") as f:
            self.assertEqual(f.read(), first_bytes)

    def test_without_an_archive_the_program_runs_as_without_the_cache(self):
        # A VM that writes its archive at exit fails the process when the
        # class path reaches a folder that holds files, and when the archive
        # cannot be written: the program's output and exit code must come
        # through unchanged all the same.
        jdk = self.need(NEW_JDK, "of Java 19 or later")
        cases = [
            ("classes in a folder", "classes", None),
            ("folder reached through a manifest", "boot.jar", None),
            ("cache folder cannot be made", "app.jar", "blocker/cache"),
        ]
        for name, class_path, cache_root in cases:
            with self.subTest(name):
                outcomes = []
                for cache in (None, "yes"):
                    app = App(self, jdk)
                    jar(app.file("app.jar"))
                    shutil.copytree(CLASSES, app.file("classes"))
                    jar(app.file("boot.jar"), manifest_class_path="classes/")
                    open(app.file("blocker"), "w").close()
                    if cache_root:
                        app.environment["XDG_CACHE_HOME"] = app.file(cache_root)
                    app.configure("ExitWithSeven", class_path=class_path, cache=cache)
                    result = app.run()
                    outcomes.append((result.returncode, result.stdout, result.stderr))
                    self.assertEqual(app.archives(), [])
                self.assertEqual(outcomes[0][0], 7)
                self.assertEqual(outcomes[1], outcomes[0])

    def test_another_class_path_gets_its_own_archive(self):
        app = App(self, self.need(NEW_JDK, "of Java 19 or later"))
        jar(app.file("app.jar"))
        jar(app.file("more.jar"))
        for class_path in ("app.jar", "app.jar:more.jar", "app.jar"):
            app.configure("PrintArguments", class_path=class_path)
            self.assertEqual(app.run().returncode, 0)
        self.assertEqual(len(app.archives()), 2)

    def test_concurrent_first_starts(self):
        app = App(self, self.need(NEW_JDK, "of Java 19 or later"))
        jar(app.file("app.jar"))
        app.configure("PrintArguments")
        for round_ in range(3):
            shutil.rmtree(app.file("cache"), ignore_errors=True)
            starts = [app.start(str(index)) for index in range(4)]
            for index, start in enumerate(starts):
                out, err = start.communicate(timeout=TIMEOUT)
                self.assertEqual((start.returncode, out, err), (0, "count 1\n<%d>\n" % index, ""), round_)
            self.assertEqual(len(app.archives()), 1)
            app.configure("PrintArguments", parameters="-Xlog:class+load")
            later = app.run("x")
            self.assertEqual(later.returncode, 0)
            self.assertRegex(later.stdout, SHARED_MAIN_CLASS)
            app.configure("PrintArguments")


if __name__ == "__main__":
    unittest.main()
