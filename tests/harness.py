# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""What the Python tests that play the real program share: a private Xvfb, processes ended by
their PID, the problem sentence the program gives a screen reader, worked out, and the control
that has the focus, from the accessibility tree."""
import atexit
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Whatever a test started is ended, and its folders removed, however the test ends.
_started = []
_scratch = []


# Ended by a signal (a timeout, Ctrl-C), the test still ends what it started.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


@atexit.register
def _end_everything():
    for procs in reversed(_started):
        procs.stop()
    for path in _scratch:
        shutil.rmtree(path, ignore_errors=True)


class Processes:
    """Processes started for a test, ended in reverse order by their PID."""

    def __init__(self):
        self.started = []
        _started.append(self)

    def start(self, cmd, log=None, **kw):
        """cmd started; its output goes to the file log (a path) if one is named, else nowhere."""
        out = open(log, "ab") if log else subprocess.DEVNULL
        try:
            p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT if log else out, **kw)
        finally:
            if log:
                out.close()
        self.started.append(p)
        return p

    def stop(self, keep=()):
        for p in reversed([p for p in self.started if p not in keep]):
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
            self.started.remove(p)

    def start_xvfb(self):
        """A private Xvfb on a display number it picks itself; returns its process and ":N"."""
        read_fd, write_fd = os.pipe()
        xvfb = self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                           "-nolisten", "tcp", "-noreset"], pass_fds=[write_fd])
        os.close(write_fd)
        return xvfb, ":" + os.read(read_fd, 64).decode().strip()


def window_manager_frames(display, seconds):
    """Whether the window manager on display manages new windows within the time: a small
    window of the test's own counts once the manager has put it in a frame of its own (its
    parent is no longer the root window). openbox names itself on the root window before it
    has finished starting, and a window mapped in between is never managed (its map request
    is lost): the probe is mapped again until it is framed. It is gone again after."""
    from Xlib import X, display as xdisplay
    connection = xdisplay.Display(display)
    try:
        root = connection.screen().root
        probe = root.create_window(0, 0, 10, 10, 0, X.CopyFromParent)
        probe.set_wm_name("window manager probe")
        end = time.monotonic() + seconds
        framed = False
        while not framed and time.monotonic() < end:
            probe.map()
            connection.sync()
            framed = wait_until(lambda: probe.query_tree().parent.id != root.id, 0.25)
        probe.destroy()
        connection.sync()
        return bool(framed)
    finally:
        connection.close()


def scratch_dir(prefix):
    """A private folder (0700) for a test's home and runtime files, removed when the test ends."""
    path = tempfile.mkdtemp(prefix=prefix)
    _scratch.append(path)
    return path


def what_it_does(proc, log=None):
    """For a failure's message: whether proc still runs and, if it does, where each of its
    threads waits (gdb's backtraces where gdb is installed and may attach, else the kernel's
    wait channels); then the end of its output, if it went to the file log."""
    lines = []
    if proc.poll() is not None:
        lines.append("process %d ended with status %d" % (proc.pid, proc.returncode))
    else:
        task = "/proc/%d/task" % proc.pid
        for tid in sorted(os.listdir(task), key=int) if os.path.isdir(task) else []:
            def read(name):
                try:
                    with open(os.path.join(task, tid, name)) as f:
                        return f.read().strip()
                except OSError:
                    return "?"
            stat = read("stat")
            lines.append("thread %s %s: state %s, waits in %s" % (
                tid, read("comm"), stat[stat.rfind(")") + 2:][:1], read("wchan")))
        if shutil.which("gdb"):
            try:
                traces = subprocess.run(
                    ["gdb", "-batch", "-nx", "-p", str(proc.pid), "-ex", "thread apply all bt 25"],
                    capture_output=True, text=True, timeout=60).stdout
                lines += [l for l in traces.splitlines() if l.startswith(("Thread ", "#"))]
            except subprocess.TimeoutExpired:
                lines.append("(gdb took more than 60 s)")
    if log and os.path.exists(log):
        with open(log, errors="replace") as f:
            output = f.read().splitlines()
        lines.append("its output, last %d of %d lines:" % (min(40, len(output)), len(output)))
        lines += output[-40:]
    return "\n".join(lines)


def gnome_shell_eval(script):
    """What a script evaluated in GNOME Shell returns (the shell gives it as JSON), or None."""
    out = subprocess.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell",
                          "--object-path", "/org/gnome/Shell", "--method",
                          "org.gnome.Shell.Eval", script], capture_output=True, text=True).stdout
    found = re.match(r"\(true, '(.*)'\)$", out.strip())
    return json.loads(found.group(1)) if found else None


def answer_of(sentence):
    """The value of "12 minus 4 plus 3 equals what?", worked out from left to right."""
    words = sentence.removesuffix(" equals what?").split()
    total = int(words[0])
    for sign, number in zip(words[1::2], words[2::2]):
        total = total + int(number) if sign == "plus" else total - int(number)
    return total


def wait_until(test, seconds):
    """The first true value of test() within the time, else None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    return None


def focused_node(pid):
    """(active window, focused accessible object) of process pid, as the accessibility tree
    tells it, or None."""
    import pyatspi
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        for window in application:
            if window is None or not window.getState().contains(pyatspi.STATE_ACTIVE):
                continue
            stack = [window]
            while stack:
                node = stack.pop()
                if node is None:
                    continue
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return window, node
                stack.extend(node)
    return None


def focused(pid):
    """(window title, role, name, text) of the control of process pid that has the focus, as
    the accessibility tree tells it, or None."""
    import pyatspi
    found = focused_node(pid)
    if found is None:
        return None
    window, node = found
    text = node.queryText().getText(0, -1) if node.getRole() == pyatspi.ROLE_TEXT else None
    return window.name, node.getRoleName(), node.name, text
