#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Citandro's entry windows as a screen reader does: through the accessibility
# bus (AT-SPI), from another process. Run inside a D-Bus session with a display:
#   atspi_windows.py PROGRAM TREE.json < windows.json
# (into a file: the bus's own daemons, started on demand, share the standard output)
# windows.json lists the windows to open: [{"window", "title", "menu": [captions]}],
# each with, if wanted, "key" (its name in TREE.json, else "window"), "before" (a menu
# entry to choose first: the norm) and "texts" (for its fields in tab order).
# For each it starts the menu entry through the bus, waits for the window, and writes
# what the bus shows of it: its text boxes (role, name, description), its labels with
# the controls each one labels, and its buttons; with texts, it types them, presses
# "Resultado" and writes the result box's text and its runs in italics, as the text's
# attributes give them; then it presses "Salir".
import json
import os
import subprocess
import sys
import time

import pyatspi

# Roles are told by their AT-SPI number, never by their name: the name is libatspi's own
# word for the role, and it changes between its versions (a push button is "push button"
# up to at-spi2-core 2.52, "button" from 2.53 on), while the program's roles stay put.
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_INTERNAL_FRAME}  # an MDI child, as Qt exposes it


def wait_for(find, what, seconds=60):  # a busy machine answers slowly; a poll ends when found
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"atspi_windows: {what} did not appear on the bus")


# A window that is closing may vanish between two questions: it then has nothing.
def children(node):
    try:
        return [c for c in node if c is not None]
    except Exception:
        return []


def role(node):
    try:
        return node.getRole()
    except Exception:
        return None


def name(node):
    try:
        return node.name
    except Exception:
        return ""


def descendants(node):
    for c in children(node):
        yield c
        yield from descendants(c)


def citandro():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if name(app) == "Citandro":
            return app
    return None


def frame_of(app):
    return next((c for c in children(app) if role(c) == pyatspi.ROLE_FRAME), None)


def press(node, what):
    actions = node.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    index = names.index("press") if "press" in names else 0
    if not actions.doAction(index):
        raise SystemExit(f"atspi_windows: {what} would not be pressed")


def choose(frame, path):
    menu_bar = wait_for(lambda: next((c for c in children(frame) if role(c) == pyatspi.ROLE_MENU_BAR), None),
                        "the menu bar")
    node = menu_bar
    for caption in path:
        node = wait_for(lambda: next((d for d in descendants(node)
                                      if role(d) == pyatspi.ROLE_MENU_ITEM and name(d) == caption), None),
                        f"menu entry {caption!r}")
    press(node, "menu entry " + " > ".join(path))


def open_window(frame, title):
    def find():
        for d in descendants(frame):
            if role(d) in WINDOW_ROLES and name(d) == title:
                if any(role(x) == pyatspi.ROLE_PUSH_BUTTON for x in descendants(d)):
                    return d
        return None
    return wait_for(find, f"window {title!r}")


def button(window, caption):
    return wait_for(lambda: next((d for d in descendants(window)
                                  if role(d) == pyatspi.ROLE_PUSH_BUTTON and name(d) == caption), None),
                    f"button {caption!r}")


def child_count(node):
    try:
        return node.childCount
    except Exception:
        return -1


def close_by(window, caption, title):
    """Presses that button of the window and waits until the window has left its parent.
    Meanwhile only the parent, which stays, is asked: a question about the window, or
    about a child the parent gave just before the window went, would reach a program
    that no longer has that object (and Qt 6.8 says so on its standard error)."""
    parent, shown = window.parent, name(window)
    before = child_count(parent)
    press(button(window, caption), f"{caption!r} in {title!r}")
    # Once fewer, the children left are all there: their names can be asked.
    wait_for(lambda: 0 <= child_count(parent) < before and shown not in [name(c) for c in children(parent)],
             f"closing {title!r}")


def relations_of(node, kind):
    targets = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == kind:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


def dump(window):
    out = {"fields": [], "labels": [], "buttons": []}
    for d in descendants(window):
        kind = role(d)
        if kind in TEXT_ROLES:
            out["fields"].append({"role": d.getRoleName(), "name": d.name, "description": d.description})
        elif kind == pyatspi.ROLE_LABEL:
            out["labels"].append({"name": d.name,
                                  "labelFor": [t.name for t in relations_of(d, pyatspi.RELATION_LABEL_FOR)]})
        elif kind == pyatspi.ROLE_PUSH_BUTTON:
            out["buttons"].append(d.name)
    return out


def italic_runs(box):
    """The result box's text, and its [start, end) runs whose attributes say italic."""
    text = box.queryText()
    content = text.getText(0, -1)
    runs, offset = [], 0
    while offset < text.characterCount:
        attributes, start, end = text.getAttributeRun(offset, False)
        if end <= offset:
            break
        if "style:italic" in [a.replace(" ", "") for a in attributes]:
            runs.append([start, end])
        offset = end
    return {"text": content, "italic": runs}


def compose(window, texts):
    boxes = [d for d in descendants(window) if role(d) in TEXT_ROLES]
    for box, typed in zip(boxes, texts):
        box.queryEditableText().setTextContents(typed)
    press(button(window, "Resultado"), "Resultado")
    result = boxes[-1]
    wait_for(lambda: result.queryText().characterCount > 0, "the composed reference")
    return italic_runs(result)


def main():
    windows = json.load(sys.stdin)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(citandro, "the program")
        frame = wait_for(lambda: frame_of(app), "the frame")
        tree = {}
        for w in windows:
            if "before" in w:
                choose(frame, w["before"])
            choose(frame, w["menu"])
            window = open_window(frame, w["title"])
            shown = dump(window)
            if "texts" in w:
                shown["result"] = compose(window, w["texts"])
            tree[w.get("key", w["window"])] = shown
            close_by(window, "Salir", w["title"])
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            json.dump(tree, out, ensure_ascii=False, indent=1)
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
