"""The program as a real process, on either system. CTest sets BUILD_DIR and EMULATOR."""

import fcntl
import os
import resource
import signal
import struct
import subprocess
import termios
import time

import pytest

REPORT = (
    "большоеЧисло -  10000000000\n"
    "вещественноеЧисло -  1.7777777777777777\n"
    "комплексноеЧисло -  (-3.5555555555555554+6.222222222222222i)\n"
    "логическоеЗначение -  true\n"
).encode()
EMULATOR = os.environ["EMULATOR"]
TIMEOUT = 30


def command(program="const"):
    path = os.path.join(os.environ["BUILD_DIR"], program)
    return [EMULATOR, path + ".exe"] if EMULATOR else [path]


def run(program="const", args=(), env=(), **options):
    """Runs to the end and returns (status, standard output, standard error)."""
    streams = {"stdin": subprocess.DEVNULL, "stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
    done = subprocess.run(
        [*command(program), *args], env=os.environ | dict(env), timeout=TIMEOUT, **streams | options
    )
    return done.returncode, done.stdout, done.stderr


def unread_bytes(reader):
    return struct.unpack("i", fcntl.ioctl(reader, termios.FIONREAD, bytes(4)))[0]


@pytest.fixture
def pipe():
    ends = os.pipe()
    with open(ends[0], "rb", buffering=0) as reader, open(ends[1], "wb", buffering=0) as writer:
        yield reader, writer


def test_report_in_a_file(tmp_path):
    path = tmp_path / "report"
    with path.open("wb") as file:
        assert run(stdout=file) == (0, None, b"")
    assert path.read_bytes() == REPORT
    assert path.stat().st_size == 219


@pytest.mark.parametrize("args", [[], ["--help"], ["/?", "", "*", "число"]])
def test_arguments_change_nothing(args):
    assert run(args=args) == (0, REPORT, b"")


def test_locale_with_decimal_comma_and_other_encoding_changes_nothing(tmp_path):
    # A locale that is not installed would quietly act as "C", so a real one is compiled.
    name = "ru_RU.KOI8-R"
    subprocess.run(["localedef", "-i", "ru_RU", "-f", "KOI8-R", tmp_path / name], check=True)
    env = {"LOCPATH": str(tmp_path), "LC_ALL": name}
    assert subprocess.check_output(["locale", "decimal_point"], env=os.environ | env) == b",\n"
    assert run(env=env) == (0, REPORT, b"")


@pytest.mark.parametrize("typed", [b"", b"typed\n"])
def test_open_standard_input_is_neither_awaited_nor_read(pipe, typed):
    reader, writer = pipe
    writer.write(typed)
    assert run(stdin=reader) == (0, REPORT, b"")
    assert unread_bytes(reader) == len(typed)


@pytest.mark.parametrize("path, mode", [("/dev/full", "wb"), (os.devnull, "rb")])
def test_full_or_read_only_output(path, mode):
    with open(path, mode) as file:
        assert run(stdout=file) == (0, None, b"")


def test_closed_output():
    assert run(preexec_fn=lambda: os.close(1)) == (0, b"", b"")


def test_pipe_with_no_reader(pipe):
    reader, writer = pipe
    reader.close()
    assert run(stdout=writer) == (0, None, b"")


@pytest.mark.parametrize("limit", [0, 50])
def test_file_size_limit(tmp_path, limit):
    def set_limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if EMULATOR:
            # Windows has no such signal: it would kill Wine behind the program's back.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

    path = tmp_path / "report"
    with path.open("wb") as file:
        assert run(stdout=file, preexec_fn=set_limit) == (0, None, b"")
    assert path.read_bytes() == REPORT[:limit]


def test_interrupt(pipe):
    # The pipe has room for the first line only. Once it is full, start-up is over and the program
    # cannot get past the second line.
    reader, writer = pipe
    capacity = fcntl.fcntl(writer, fcntl.F_GETPIPE_SZ)
    writer.write(bytes(capacity - len(REPORT.splitlines(keepends=True)[0])))
    with subprocess.Popen(
        command(), stdin=subprocess.DEVNULL, stdout=writer, stderr=subprocess.PIPE
    ) as process:
        try:
            deadline = time.monotonic() + TIMEOUT
            while unread_bytes(reader) < capacity:
                assert time.monotonic() < deadline, "the first line never came"
                time.sleep(0.01)
            process.send_signal(signal.SIGINT)
            _, errors = process.communicate(timeout=TIMEOUT)
        finally:
            process.kill()
    assert (process.returncode, errors) == (2, b"")


@pytest.mark.parametrize(
    "env, reason", [({}, b"out of luck"), ({"THROW_INTEGER": "1"}, b"cannot continue")]
)
def test_fatal_error(env, reason):
    status, output, errors = run("tests/fatal", env=env)
    assert (status, output, errors.splitlines()) == (2, b"", [b"const: fatal error: " + reason])
