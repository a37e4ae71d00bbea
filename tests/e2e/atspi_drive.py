#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Uses Citandro through the accessibility bus (AT-SPI) alone, from another process:
# no keyboard, pointer or X server needed, so it works on any window system. Run
# inside a D-Bus session:
#   atspi_drive.py PROGRAM SEEN.json < request.json
# request.json: {"dialogs": [{"window", "title", "menu"}],
#                "kinds": [{"window", "title", "menu", "values": [one per field]}],
#                "screenshot": file or null (taken with the three dialogs open)}
# It writes what it saw: the frame's name and the windows inside it; for each dialog
# where it showed on the bus and whether "OK" closed it; for each kind the result box
# after the fields were set and "Resultado" pressed; the program's exit status after
# Archivo > Salir, and what it wrote on its standard error.
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspi_windows import (TEXT_ROLES, WINDOW_ROLES, button, children, choose, citandro, close_by, descendants,
                           frame_of, name, open_window, press, role, wait_for)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except Exception:
        return ""


# The windows inside the frame, by name (Qt shows some unnamed ones of its own there).
def windows_in(frame):
    return [name(d) for d in descendants(frame) if role(d) in WINDOW_ROLES | {pyatspi.ROLE_DIALOG} and name(d)]


def dialog_on(app, title):
    # The About dialog's name adds its version to its title, for screen readers.
    return next((c for c in children(app) if role(c) == pyatspi.ROLE_DIALOG
                 and (name(c) == title or name(c).startswith(title + ", "))), None)


def screenshot(path):
    # weston-screenshooter saves into the folder it runs in, under a name of its own.
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=30)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if len(shots) != 1:
            raise SystemExit("atspi_drive: weston-screenshooter saved no picture")
        shutil.move(shots[0], path)  # the folder may be on another file system


def main():
    request = json.load(sys.stdin)
    seen = {"dialogs": {}, "kinds": {}}
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    errors = tempfile.TemporaryFile()
    program = subprocess.Popen([sys.argv[1]], env=env, stderr=errors)
    try:
        app = wait_for(citandro, "the program")
        frame = wait_for(lambda: frame_of(app), "the frame")
        wait_for(lambda: any(role(d) in WINDOW_ROLES for d in descendants(frame)), "the cover page")
        seen["frame"] = name(frame)
        seen["inFrame"] = windows_in(frame)

        # The three dialogs open side by side, each a window of its own.
        for d in request["dialogs"]:
            choose(frame, d["menu"])
            dialog = wait_for(lambda: dialog_on(app, d["title"]), f"dialog {d['title']!r}")
            seen["dialogs"][d["window"]] = {
                "topLevel": [name(c) for c in children(app)],
                "inFrame": d["title"] in windows_in(frame),
                "buttons": [name(x) for x in descendants(dialog) if role(x) == pyatspi.ROLE_PUSH_BUTTON],
            }
        if request.get("screenshot"):
            screenshot(request["screenshot"])
        for d in request["dialogs"]:
            close_by(dialog_on(app, d["title"]), "OK", d["title"])
            seen["dialogs"][d["window"]]["closed"] = True

        # Each kind: its fields set as an assistive tool sets them, then composed.
        for k in request["kinds"]:
            choose(frame, k["menu"])
            window = open_window(frame, k["title"])
            boxes = [d for d in descendants(window) if role(d) in TEXT_ROLES]
            fields, result = boxes[:-1], boxes[-1]
            if len(fields) != len(k["values"]):
                raise SystemExit(f"atspi_drive: {k['title']!r} shows {len(fields)} fields, not {len(k['values'])}")
            for field, value in zip(fields, k["values"]):
                if not field.queryEditableText().setTextContents(value):
                    raise SystemExit(f"atspi_drive: {name(field)!r} would not take its text")
            press(button(window, "Resultado"), "Resultado")  # the click lands a moment later
            seen["kinds"][k["window"]] = {"fields": [text_of(f) for f in fields],
                                          "result": wait_for(lambda: text_of(result), f"the result of {k['title']!r}")}
            close_by(window, "Salir", k["title"])

        choose(frame, ["Archivo", "Salir"])
        seen["exitStatus"] = program.wait(20)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)
        errors.seek(0)
        seen["stderr"] = errors.read().decode("utf-8", "replace")
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            json.dump(seen, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
