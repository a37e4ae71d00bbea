# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's Chromium, headless, through its WebDriver (chromium-driver, python3-selenium):
# a browser engine of the tests (pagedriver.py --engine chromium) and of the browser
# benchmark (bench/web_bench.py). Another engine is a module of its own beside this one,
# with these five functions.
import json

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start(profile, logs=False, webgl=True):
    """A new headless Chromium on the profile folder `profile`; with `logs`, it keeps
    its network events (the performance log) and the page's console for reading; without
    `webgl`, it gives pages no WebGL, as a browser where it is blocked or missing."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if not webgl:
        options.add_argument("--disable-webgl")
        options.add_argument("--disable-3d-apis")
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--window-size=1024,768", "--lang=es", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--disable-extensions",
                     "--user-data-dir=" + profile):
        options.add_argument(argument)
    if logs:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def allow_clipboard(driver, origin):
    """Lets the page at `origin` read and write the clipboard without asking."""
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def requests(driver):
    """The network events since the last call, in order: {"event": "sent", "id", "url"},
    {"event": "answered", "id", "status"}, {"event": "failed", "id", "error"}."""
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        method, params = message["method"], message.get("params", {})
        if method == "Network.requestWillBeSent":
            yield {"event": "sent", "id": params["requestId"], "url": params["request"]["url"]}
        elif method == "Network.responseReceived":
            yield {"event": "answered", "id": params["requestId"], "status": params["response"]["status"]}
        elif method == "Network.loadingFailed":
            yield {"event": "failed", "id": params["requestId"], "error": params.get("errorText", "failed")}


def console_warnings(driver):
    """What the page wrote to its console as warnings or errors."""
    return [e["message"] for e in driver.get_log("browser") if e["level"] in ("WARNING", "SEVERE")]


def accessibility_tree(driver):
    """What a screen reader is given of the page: each node of Chromium's accessibility
    tree that is not ignored, as {"role", "name"}."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return [{"role": n.get("role", {}).get("value", ""), "name": n.get("name", {}).get("value", "")}
            for n in nodes if not n.get("ignored")]
