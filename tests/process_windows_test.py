"""What holds for const.exe alone."""

import contextlib
import fcntl
import os
import pty
import re
import struct
import subprocess
import termios

import pyte

from process_test import REPORT, command, run


def test_console_shows_the_report():
    rows, columns = 24, 80
    terminal, console = pty.openpty()
    fcntl.ioctl(console, termios.TIOCSWINSZ, struct.pack("4H", rows, columns, 0, 0))
    result = run(stdin=console, stdout=console, env={"LC_ALL": "C.UTF-8"})
    os.close(console)

    # Wine draws with cursor escapes, so its output is played on an emulated screen.
    screen = pyte.Screen(columns, rows)
    stream = pyte.ByteStream(screen)
    with contextlib.suppress(OSError):  # A terminal ends in an error once its other side is closed.
        while drawn := os.read(terminal, 4096):
            stream.feed(drawn)
    os.close(terminal)
    assert result == (0, None, b"")
    assert "\n".join(row.rstrip() for row in screen.display).rstrip() == REPORT.decode().rstrip()


def test_ctrl_break():
    assert run("tests/ctrl_break") == (2, b"", b"")


def test_is_a_32_bit_console_program_that_needs_only_windows():
    headers = subprocess.check_output(
        ["i686-w64-mingw32-objdump", "-p", command()[-1]], env=os.environ | {"LC_ALL": "C"}, text=True
    )
    assert "file format pei-i386" in headers
    assert "(Windows CUI)" in headers
    assert set(re.findall(r"DLL Name: (\S+)", headers)) == {"KERNEL32.dll", "msvcrt.dll"}
