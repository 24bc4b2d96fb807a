#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Numbo developers
# SPDX-License-Identifier: LicenseRef-proprietary
"""Starts Debian's Orca with its debug log written line by line (Orca never flushes it), so
that a test can read what it speaks as it speaks it. Never replaces another Orca: the check for
other instances of this user is left out, since a test's Orca runs on its own session bus.
Usage: orca_launcher.py DEBUG_FILE [ORCA OPTIONS]"""
import builtins
import runpy
import sys

log = sys.argv[1]
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
orca["otherOrcas"] = lambda: []
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
