"""What the Python tests that play the real program share: a private Xvfb, processes ended by
their PID, and the problem sentence the program gives a screen reader, worked out."""
import os
import signal
import subprocess


class Processes:
    """Processes started for a test, ended in reverse order by their PID."""

    def __init__(self):
        self.started = []

    def start(self, cmd, **kw):
        p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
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


def answer_of(sentence):
    """The value of "12 minus 4 plus 3 equals what?", worked out from left to right."""
    words = sentence.removesuffix(" equals what?").split()
    total = int(words[0])
    for sign, number in zip(words[1::2], words[2::2]):
        total = total + int(number) if sign == "plus" else total - int(number)
    return total
