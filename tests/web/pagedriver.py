#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives Citandro's page in Debian's headless Chromium through its WebDriver
# (chromedriver, with python3-selenium) as a person would: key events into the page only.
# Reads one command a line on standard input, as JSON, and answers each with one line of
# JSON on standard output: {"ok": true, "value": ...} or {"ok": false, "error": "..."}.
#   {"do": "open"}                      loads the page (the URL given on the command line)
#   {"do": "keys", "keys": ["alt+l", "Tab", "space", "e", "Return"]}
#   {"do": "type", "text": "Peña"}      each character pressed as a key
#   {"do": "title"}                     the page's title (the frame's, while it runs)
#   {"do": "clipboard"}                 the clipboard's text, through the Clipboard API
#   {"do": "clipboardhtml"}             its HTML, empty if it holds none
#   {"do": "shown"}                     which of the page's parts shows (citandro, cargando, terminado...)
#   {"do": "controlled"}                whether a service worker serves the page
#   {"do": "requests"}                  every request the page made: url, status, failure
#   {"do": "screenshot", "path": "x.png"}
#   {"do": "quit"}
import json
import sys

import chromium
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

url, profile = sys.argv[1], sys.argv[2]

driver = chromium.start(profile, logs=True)
driver.set_script_timeout(30)
origin = "/".join(url.split("/")[:3])
driver.execute_cdp_cmd("Browser.grantPermissions", {
    "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

NAMED = {"tab": Keys.TAB, "space": " ", "return": Keys.ENTER, "enter": Keys.ENTER,
         "escape": Keys.ESCAPE, "esc": Keys.ESCAPE, "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN,
         "left": Keys.ARROW_LEFT, "right": Keys.ARROW_RIGHT, "backspace": Keys.BACKSPACE,
         "alt": Keys.ALT, "ctrl": Keys.CONTROL, "shift": Keys.SHIFT}
MODIFIERS = {"alt": Keys.ALT, "ctrl": Keys.CONTROL, "shift": Keys.SHIFT}
requests = {}


def key(name):
    return NAMED.get(name.lower(), name)


def press(names):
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


def collect():
    # The performance log holds Chromium's network events since it was last read.
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        method, params = message["method"], message.get("params", {})
        if method == "Network.requestWillBeSent":
            requests[params["requestId"]] = {"url": params["request"]["url"], "status": 0, "failed": ""}
        elif method == "Network.responseReceived" and requests.get(params["requestId"]):
            requests[params["requestId"]]["status"] = params["response"]["status"]
            requests[params["requestId"]]["fromServiceWorker"] = params["response"].get("fromServiceWorker", False)
        elif method == "Network.loadingFailed" and requests.get(params["requestId"]):
            requests[params["requestId"]]["failed"] = params.get("errorText", "failed")


SHOWN = """return ["cargando", "sinwasm", "error", "terminado", "citandro"]
    .filter((id) => document.getElementById(id) && !document.getElementById(id).hidden);"""
CLIPBOARD = """const done = arguments[arguments.length - 1];
    navigator.clipboard.readText().then(done, (e) => done({error: String(e)}));"""
CLIPBOARD_HTML = """const done = arguments[arguments.length - 1];
    navigator.clipboard.read().then(async (items) => {
        for (const item of items)
            if (item.types.includes("text/html"))
                return done(await (await item.getType("text/html")).text());
        done("");
    }, (e) => done({error: String(e)}));"""


def run(command):
    what = command["do"]
    if what == "open":
        if not requests:  # what the browser's own start page asked for is not the page's
            collect()
            requests.clear()
            requests["opened"] = None
        driver.get(url)
        return None
    if what == "keys":
        press(command["keys"])
        return None
    if what == "type":
        ActionChains(driver).send_keys(command["text"]).perform()
        return None
    if what == "title":
        return driver.title
    if what in ("clipboard", "clipboardhtml"):
        text = driver.execute_async_script(CLIPBOARD if what == "clipboard" else CLIPBOARD_HTML)
        if isinstance(text, dict):
            raise RuntimeError(text["error"])
        return text
    if what == "shown":
        return driver.execute_script(SHOWN)
    if what == "controlled":
        return driver.execute_script("return !!(navigator.serviceWorker && navigator.serviceWorker.controller);")
    if what == "requests":
        collect()
        return [r for r in requests.values() if r]
    if what == "clearrequests":
        collect()
        requests.clear()
        return None
    if what == "screenshot":
        driver.save_screenshot(command["path"])
        return command["path"]
    if what == "console":
        return [e["message"] for e in driver.get_log("browser")]
    raise RuntimeError("no such command: " + what)


for line in sys.stdin:
    command = json.loads(line)
    if command["do"] == "quit":
        break
    try:
        answer = {"ok": True, "value": run(command)}
    except Exception as e:  # the test reports it
        answer = {"ok": False, "error": type(e).__name__ + ": " + str(e)}
    print(json.dumps(answer), flush=True)
driver.quit()
