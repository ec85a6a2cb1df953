#!/usr/bin/env python3
"""Times the real game's start in a window under Xvfb, and reads its memory once the home screen has settled.

    bench/start_up.py build/release/bin/ostrel [--runs N]

Watches the X server's screen dump every few milliseconds from the moment the program is started, and prints, for
each run: when the loading screen first shows, when its bar is full, when the home screen replaces it, and the
resident memory (VmRSS, and its peak VmHWM) once it has settled. A fresh data folder each run: a new player's start.
"""
import argparse
import os
import shutil
import struct
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 540, 960
BAR_END = (424, 776)  # The right end of the loading bar's fill, in the window that Xvfb centres.
SKY = (270, 100)  # Loading sky above; the home screen's rooftop scene there after.
LOADING_SKY = 0x3D7BF0
BAR_FILL = 0x3ECF6E
# Memory has settled once its readings keep within SETTLED_SPREAD_MB for SETTLED_WINDOW_S: longer than a loaded machine
# takes to draw the 120 frames after which the game lets go of the loading screen's targets. It is read as it stands
# after LONGEST_SETTLING_S.
SETTLED_SPREAD_MB = 1
SETTLED_WINDOW_S = 15
LONGEST_SETTLING_S = 60


class Screen:
    def __init__(self, path):
        self.path = path

    def read(self):
        data = open(self.path, "rb").read()
        header, line, colours = (struct.unpack(">I", data[o:o + 4])[0] for o in (0, 48, 76))
        base = header + colours * 12
        return lambda x, y: struct.unpack("<I", data[base + y * line + x * 4:base + y * line + x * 4 + 4])[0] & 0xFFFFFF


def close(a, b, tolerance=40):
    return all(abs((a >> s & 255) - (b >> s & 255)) <= tolerance for s in (0, 8, 16))


def memory(pid):
    fields = {}
    for line in open(f"/proc/{pid}/status"):
        name, _, value = line.partition(":")
        if name in ("VmRSS", "VmHWM"):
            fields[name] = int(value.split()[0]) / 1024
    return fields


def settled_memory(pid):
    """The game lets go of what its loading screen needed a while after the home screen shows, later on a busy
    machine: a reading taken at a fixed time may come before that. Measured from when the home screen shows."""
    start = time.monotonic()
    readings = []
    while True:
        readings.append((time.monotonic(), memory(pid)))
        now = readings[-1][0]
        window = [used["VmRSS"] for at, used in readings if now - at <= SETTLED_WINDOW_S]
        waited = now - start
        if waited >= SETTLED_WINDOW_S and max(window) - min(window) <= SETTLED_SPREAD_MB or waited >= LONGEST_SETTLING_S:
            return readings[-1][1]
        time.sleep(0.25)


def run(program):
    root = tempfile.mkdtemp()
    try:
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", root],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display = server.stdout.readline().decode().strip()
        environment = dict(os.environ, DISPLAY=":" + display, SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=root)
        for name in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            environment.pop(name, None)
        screen = Screen(os.path.join(root, "Xvfb_screen0"))
        start = time.monotonic()
        errors = open(os.path.join(root, "errors"), "w+")
        game = subprocess.Popen([program, "--data-dir", os.path.join(root, "data")], env=environment,
                                stdout=subprocess.DEVNULL, stderr=errors)

        def check_running():
            if game.poll() is not None:
                errors.seek(0)
                server.terminate()
                server.wait()
                raise SystemExit(f"The game ended with {game.returncode} before it was measured:\n{errors.read()}")

        loading = full = home = None
        while home is None and time.monotonic() - start < 30:
            check_running()
            pixel = screen.read()
            now = time.monotonic() - start
            if loading is None and pixel(*SKY) != 0:
                loading = now
            elif loading is not None and full is None and close(pixel(*BAR_END), BAR_FILL):
                full = now
            elif full is not None and not close(pixel(*SKY), LOADING_SKY):
                home = now
            time.sleep(0.002)
        check_running()
        used = settled_memory(game.pid)
        check_running()
        game.terminate()
        game.wait()
        errors.close()
        server.terminate()
        server.wait()
        return loading, full, home, used
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    print("loading up (s)  bar full (s)  home up (s)  home after bar (s)  VmRSS (MB)  VmHWM (MB)")
    for _ in range(arguments.runs):
        loading, full, home, used = run(arguments.program)
        after = home - full if home and full else float("nan")
        print(f"{loading:14.3f}  {full or float('nan'):12.3f}  {home or float('nan'):11.3f}  {after:18.3f}  "
              f"{used['VmRSS']:10.0f}  {used['VmHWM']:10.0f}")


if __name__ == "__main__":
    main()
