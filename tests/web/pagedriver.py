#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Citandro's page in a browser, for the tests: opens the page in a new headless browser
# (the engine named on the command line: a module of this folder, chromium.py,
# firefox.py or webkit.py) through its WebDriver, and runs as long as the program in the page runs. For the end-to-end
# tests this process is the program under test (tests/web/launch_browser.cpp): once the
# page says that the program ended (Archivo > Salir), it writes what the page's console
# warned of on its standard error and ends with status 0. With --stay it keeps the
# browser open on the ended page; with --no-webgl the browser has no WebGL.
#
# It takes commands on a Unix socket, one connection a command: a line of JSON, answered
# by one line {"ok": true, "value": ...} or {"ok": false, "error": "..."}.
#   {"do": "open"}                      loads the page again
#   {"do": "keys", "keys": ["alt+l", "Tab", "space", "e", "Return"]}
#   {"do": "type", "text": "Peña"}      each character pressed as a key
#   {"do": "click", "x": 3, "y": -3}    a click at that point of the page (negative: from the far edge)
#   {"do": "title"}                     the page's title (the active window's, while the program runs)
#   {"do": "clipboard", "format": ""}   what the clipboard holds as text, or in that format ("text/html")
#   {"do": "shown"}                     which of the page's parts shows (citandro, cargando, terminado...)
#   {"do": "controlled"}                whether a service worker serves the page
#   {"do": "requests"}                  every request the page made: url, status, failure
#   {"do": "webgl"}                     whether the browser gives the page WebGL
#   {"do": "screenreader"}              presses Qt's switch for screen readers, as a screen reader's user does
#   {"do": "accessible"}                the browser's accessibility tree of the page: [{"role", "name"}]
#                                       (null where the engine does not give it)
#   {"do": "screenshot", "path": "x.png"}
import argparse
import importlib
import json
import os
import select
import signal
import socket
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

parser = argparse.ArgumentParser()
parser.add_argument("--engine", default="chromium")
parser.add_argument("--url", required=True)
parser.add_argument("--profile", required=True)
parser.add_argument("--socket", required=True)
parser.add_argument("--stay", action="store_true")
parser.add_argument("--no-webgl", action="store_true")
arguments = parser.parse_args()

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
engine = importlib.import_module(arguments.engine)

NAMED = {"tab": Keys.TAB, "space": " ", "return": Keys.ENTER, "enter": Keys.ENTER,
         "escape": Keys.ESCAPE, "esc": Keys.ESCAPE, "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN,
         "left": Keys.ARROW_LEFT, "right": Keys.ARROW_RIGHT, "backspace": Keys.BACKSPACE,
         "alt": Keys.ALT, "ctrl": Keys.CONTROL, "shift": Keys.SHIFT}
MODIFIERS = {"alt": Keys.ALT, "ctrl": Keys.CONTROL, "shift": Keys.SHIFT}

SHOWN = """return ["cargando", "sinwasm", "error", "terminado", "citandro"]
    .filter((id) => document.getElementById(id) && !document.getElementById(id).hidden);"""
WEBGL = """const canvas = document.createElement("canvas");
    return !!(canvas.getContext("webgl") || canvas.getContext("webgl2"));"""
# Qt's hidden button that turns on its mirror of the widgets for screen readers.
SCREEN_READER = """const host = document.getElementById("qt-shadow-container");
    const button = host && host.shadowRoot.querySelector("button.hidden-visually-read-by-screen-reader");
    if (button) button.click();
    return !!button;"""
# The clipboard through the browser's Clipboard API: the text, or one format's item.
CLIPBOARD = """const format = arguments[0], done = arguments[arguments.length - 1];
    if (!format)
        return navigator.clipboard.readText().then(done, (e) => done({error: String(e)}));
    navigator.clipboard.read().then(async (items) => {
        for (const item of items)
            if (item.types.includes(format))
                return done(await (await item.getType(format)).text());
        done("");
    }, (e) => done({error: String(e)}));"""


def key(name):
    return NAMED.get(name.lower(), name)


def press(driver, names):
    # A key with modifiers ("alt+l", "shift+Tab"): the modifiers held down around it.
    for name in names:
        actions = ActionChains(driver)
        parts = name.split("+") if len(name) > 1 else [name]
        held = [MODIFIERS[p.lower()] for p in parts[:-1]]
        for m in held:
            actions.key_down(m)
        last = parts[-1]
        if last.lower() in MODIFIERS and not held:
            actions.key_down(MODIFIERS[last.lower()]).key_up(MODIFIERS[last.lower()])
        else:
            actions.key_down(key(last)).key_up(key(last))
        for m in reversed(held):
            actions.key_up(m)
        actions.pause(0.05).perform()


def click(driver, x, y):
    size = driver.execute_script("return [window.innerWidth, window.innerHeight];")
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(x if x >= 0 else size[0] + x, y if y >= 0 else size[1] + y)
    actions.pointer_action.click()
    actions.perform()


class Page:
    def __init__(self):
        self.driver = engine.start(arguments.profile, logs=True, webgl=not arguments.no_webgl)
        self.driver.set_script_timeout(30)
        engine.allow_clipboard(self.driver, "/".join(arguments.url.split("/")[:3]))
        self.requests = {}
        for request in engine.requests(self.driver):  # the browser's own start page's are not the page's
            pass
        self.driver.get(arguments.url)

    def collect(self):
        for event in engine.requests(self.driver):
            kind, rid = event["event"], event["id"]
            if kind == "sent":
                self.requests[rid] = {"url": event["url"], "status": 0, "failed": ""}
            elif kind == "answered" and rid in self.requests:
                self.requests[rid]["status"] = event["status"]
            elif kind == "failed" and rid in self.requests:
                self.requests[rid]["failed"] = event["error"]

    def run(self, command):
        driver, what = self.driver, command["do"]
        if what == "open":
            driver.get(arguments.url)
            return None
        if what == "keys":
            press(driver, command["keys"])
            return None
        if what == "type":
            ActionChains(driver).send_keys(command["text"]).perform()
            return None
        if what == "click":
            click(driver, command["x"], command["y"])
            return None
        if what == "title":
            return driver.title
        if what == "clipboard":
            text = driver.execute_async_script(CLIPBOARD, command.get("format", ""))
            if isinstance(text, dict):
                raise RuntimeError(text["error"])
            return text
        if what == "shown":
            return driver.execute_script(SHOWN)
        if what == "controlled":
            return driver.execute_script("return !!(navigator.serviceWorker && navigator.serviceWorker.controller);")
        if what == "requests":
            self.collect()
            return list(self.requests.values())
        if what == "webgl":
            return driver.execute_script(WEBGL)
        if what == "screenreader":
            return driver.execute_script(SCREEN_READER)
        if what == "accessible":
            return engine.accessibility_tree(driver)
        if what == "screenshot":
            driver.save_screenshot(command["path"])
            return command["path"]
        raise RuntimeError("no such command: " + what)

    def ended(self):
        try:
            return "terminado" in self.driver.execute_script(SHOWN)
        except Exception:  # the page is loading again
            return False

    def warnings(self):
        # Qt 6.4's WebAssembly platform says "copy succeeeded" (sic) on the console
        # whenever its clipboard was written: its chatter, not a warning of the program's.
        return [w for w in engine.console_warnings(self.driver) if '"copy succeeeded"' not in w]


def serve(page):
    try:
        os.unlink(arguments.socket)
    except FileNotFoundError:
        pass
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(arguments.socket)
    listener.listen(4)
    while True:
        ready, _, _ = select.select([listener], [], [], 0.5)
        if not ready:
            if not arguments.stay and page.ended():
                return
            continue
        connection, _ = listener.accept()
        with connection:
            data = b""
            while not data.endswith(b"\n"):
                chunk = connection.recv(65536)
                if not chunk:
                    break
                data += chunk
            try:
                answer = {"ok": True, "value": page.run(json.loads(data))}
            except Exception as e:  # the test reports it
                answer = {"ok": False, "error": type(e).__name__ + ": " + str(e)}
            connection.sendall(json.dumps(answer).encode() + b"\n")


def main():
    page = None

    def end(*_):
        raise SystemExit(1)

    signal.signal(signal.SIGTERM, end)
    try:
        page = Page()
        serve(page)
        for warning in page.warnings():
            print(warning, file=sys.stderr)
        sys.stderr.flush()
    finally:
        try:
            os.unlink(arguments.socket)
        except OSError:
            pass
        if page:
            page.driver.quit()


main()
