"""Drives a program the way a screen reader does, over AT-SPI.

A session starts its own X server (Xvfb), session bus and accessibility bus,
starts the program under test with Qt's accessibility bridge switched on, and
offers what a screen reader uses: the tree of accessible objects, their names,
roles, texts and actions. Everything it started is stopped again at the end,
by process id. Waits poll with a timeout; nothing sleeps a fixed time.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 90  # seconds for anything to appear; the machine may be busy


class Failure(Exception):
    pass


class Session:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        os.makedirs(out_dir, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix="a11y-")
        self.procs = []  # (Popen, own process group)
        self.program = None
        self.dumps = []
        self.unnamed = []

    # --- Start and stop

    def __enter__(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        for name in ("data", "config", "cache"):
            os.makedirs(os.path.join(self.tmp, name))
        env = os.environ
        env["XDG_RUNTIME_DIR"] = runtime
        env["XDG_DATA_HOME"] = os.path.join(self.tmp, "data")
        env["XDG_CONFIG_HOME"] = os.path.join(self.tmp, "config")
        env["XDG_CACHE_HOME"] = os.path.join(self.tmp, "cache")
        env["HOME"] = self.tmp
        env.pop("QT_QPA_PLATFORM", None)  # the bridge needs a real window system
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["NO_AT_BRIDGE"] = "0"
        self._start_x()
        self._start_session_bus()
        self._start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately", group=True)
        return self

    def __exit__(self, *exc):
        for proc, group in reversed(self.procs):
            if proc.poll() is not None:
                continue
            try:
                if group:
                    os.killpg(proc.pid, signal.SIGTERM)
                else:
                    proc.terminate()
                proc.wait(timeout=10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    if group:
                        os.killpg(proc.pid, signal.SIGKILL)
                    else:
                        proc.kill()
                except ProcessLookupError:
                    pass
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def _start(self, *argv, group=False, **kw):
        proc = subprocess.Popen(argv, start_new_session=group, **kw)
        self.procs.append((proc, group))
        return proc

    def _start_x(self):
        read, write = os.pipe()
        self._start("Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + display

    def _start_session_bus(self):
        proc = self._start("dbus-daemon", "--session", "--nofork", "--print-address=1",
                           stdout=subprocess.PIPE, text=True)
        address = proc.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_program(self, path, app_name, cwd=None):
        """Starts the program and waits for it on the accessibility bus."""
        self.program = self._start(path, cwd=cwd)
        global pyatspi, Atspi
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)

        def find_app():
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and (app.name or "").lower() == app_name.lower():
                    return app
            return None

        app = wait_for(find_app, "the program %s on the accessibility bus" % app_name,
                       alive=self.program)
        # Read everything afresh: names and texts change under the reader.
        app.set_cache_mask(Atspi.Cache.NONE)
        self.app = app
        return app

    # --- Reading the tree

    def walk(self, node=None, showing_only=True):
        node = node or self.app
        stack = [node]
        while stack:
            n = stack.pop()
            if n is None:
                continue
            if showing_only and n is not self.app and not is_showing(n):
                continue
            yield n
            kids = [n.getChildAtIndex(i) for i in range(n.childCount)]
            stack.extend(reversed(kids))

    def find(self, what, role=None, name=None, contains=None, root=None):
        """Waits for a showing object of this role and name (or part of one)."""
        def look():
            for n in self.walk(root):
                if role is not None and n.getRoleName() != role:
                    continue
                nm = n.name or ""
                if name is not None and nm != name:
                    continue
                if contains is not None and contains not in nm:
                    continue
                return n
            return None
        return wait_for(look, what, alive=self.program)

    def dump(self, title):
        """Writes the showing tree readably and collects focusable controls
        without a name."""
        lines = ["== " + title]
        def visit(n, depth):
            lines.append("  " * depth + describe(n))
            if focusable(n) and not (n.name or "").strip():
                self.unnamed.append("%s: %s" % (title, describe(n)))
            for i in range(n.childCount):
                kid = n.getChildAtIndex(i)
                if kid is not None and is_showing(kid):
                    visit(kid, depth + 1)
        visit(self.app, 0)
        text = "\n".join(lines) + "\n"
        self.dumps.append(text)
        safe = "".join(c if c.isalnum() else "-" for c in title.lower())
        with open(os.path.join(self.out_dir, safe + ".txt"), "w", encoding="utf-8") as f:
            f.write(text)
        print(text)
        return text

    def check_all_named(self):
        if self.unnamed:
            raise Failure("focusable controls without a name:\n  " + "\n  ".join(self.unnamed))


# --- Reading and acting on one object

def is_showing(n):
    try:
        return n.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focusable(n):
    try:
        return n.getState().contains(pyatspi.STATE_FOCUSABLE)
    except Exception:
        return False


def text_of(n):
    try:
        t = n.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, -1)


def actions_of(n):
    try:
        a = n.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def describe(n):
    parts = [n.getRoleName(), repr(n.name or "")]
    desc = n.description or ""
    if desc.strip():
        parts.append("description=" + repr(desc.strip()))
    text = text_of(n)
    if text and text != (n.name or ""):
        parts.append("text=" + repr(text))
    states = n.getState()
    flags = [f for f, s in (("focusable", pyatspi.STATE_FOCUSABLE),
                            ("focused", pyatspi.STATE_FOCUSED),
                            ("checked", pyatspi.STATE_CHECKED),
                            ("selected", pyatspi.STATE_SELECTED),
                            ("disabled", None)) if s is not None and states.contains(s)]
    if not states.contains(pyatspi.STATE_ENABLED) and not states.contains(pyatspi.STATE_SENSITIVE):
        flags.append("disabled")
    if flags:
        parts.append("[" + " ".join(flags) + "]")
    acts = actions_of(n)
    if acts:
        parts.append("actions=" + ",".join(acts))
    return " ".join(parts)


def press(n):
    """The object's press action, as a screen reader's "activate" does."""
    a = n.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    for wanted in ("press", "Press", "click", "activate", "Toggle", "toggle"):
        if wanted in names:
            a.doAction(names.index(wanted))
            return
    if not names:
        raise Failure("%s has no action" % describe(n))
    a.doAction(0)


def type_into(n, text):
    n.queryEditableText().setTextContents(text)


def wait_for(probe, what, timeout=TIMEOUT, alive=None):
    deadline = time.monotonic() + timeout
    delay = 0.05
    while True:
        try:
            got = probe()
        except Exception:  # an object went away while it was read
            got = None
        if got:
            return got
        if alive is not None and alive.poll() is not None:
            raise Failure("the program ended (exit %s) while waiting for %s" % (alive.returncode, what))
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(delay)
        delay = min(delay * 2, 0.5)


def main(run):
    """Runs a test body with a session; exit code 0 when it passes."""
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", help="folder whose files go beside the program")
    parser.add_argument("--extra", action="append", default=[], help="more files beside it")
    parser.add_argument("--out", required=True, help="folder for the dumped trees")
    args = parser.parse_args()
    try:
        with Session(args.out) as session:
            run(session, args)
            session.check_all_named()
    except Failure as e:
        print("FAIL:", e, file=sys.stderr)
        return 1
    print("PASS")
    return 0
