# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's Firefox ESR, headless, through WebDriver BiDi, which Firefox speaks itself on
# its --remote-debugging-port (Debian has no geckodriver): a browser engine of the tests
# (pagedriver.py --engine firefox), with chromium.py's five functions. The BiDi client is
# the few commands the tests use, over one WebSocket (python3-websocket); the driver
# object answers what pagedriver.py asks of a Selenium WebDriver, Selenium's ActionChains
# included (they hand their actions to driver.execute, as BiDi's input.performActions
# takes them).
import base64
import ctypes
import json
import os
import signal
import subprocess
import time

import websocket
from selenium.webdriver.remote.command import Command

FIREFOX = "/usr/bin/firefox-esr"

# The profile's preferences, written to its user.js at each start.
PREFERENCES = {
    # The Clipboard API without the paste menu that a person would be shown, and its writes
    # without a user's gesture: as a person's keys give it (the testing switch).
    "dom.events.testing.asyncClipboard": True,
    # Alt pressed alone goes to the page (Qt's menu bar), not to the browser's own.
    "ui.key.menuAccessKeyFocuses": False,
    # Brotli, as Firefox asks for it from a page served over HTTPS, where the page is
    # published; the tests serve it over plain HTTP on localhost, where Firefox would not.
    "network.http.accept-encoding": "gzip, deflate, br, zstd",
    "intl.accept_languages": "es",
    # Nothing leaves the machine: whatever the browser asks of another host goes to a
    # port where nothing listens, and its own services are off.
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.no_proxies_on": "localhost, 127.0.0.1",
    "network.proxy.allow_hijacking_localhost": False,
    "network.dns.disablePrefetch": True,
    "network.trr.mode": 5,  # no DNS over HTTPS
    "network.http.speculative-parallel-limit": 0,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.startup.page": 0,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.shell.checkDefaultBrowser": False,
    "browser.search.update": False,
    "browser.region.update.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "messaging-system.rsexperimentloader.enabled": False,
    "dom.push.connection.enabled": False,
}


class BidiError(RuntimeError):
    pass


class Driver:
    """One Firefox and its BiDi session, as pagedriver.py uses a WebDriver."""

    def __init__(self, process, socket, log):
        self.process, self.socket, self.log = process, socket, log
        self.next_id = 0
        self.events = []  # what came between the answers, in order
        self.script_timeout = 30
        self.send("session.new", {"capabilities": {}})
        # The page in a tab of the session's own: the tab Firefox starts with never has the
        # focus in a headless Firefox (document.hasFocus() false, and Enter on a focused
        # button does not press it), a tab opened through BiDi has it.
        first = self.send("browsingContext.getTree", {"maxDepth": 0})["contexts"][0]["context"]
        self.context = self.send("browsingContext.create", {"type": "tab"})["context"]
        self.send("browsingContext.close", {"context": first})
        self.send("session.subscribe", {"events": [
            "network.beforeRequestSent", "network.responseCompleted", "network.fetchError", "log.entryAdded"]})
        self.send("browsingContext.setViewport", {"context": self.context,
                                                   "viewport": {"width": 1024, "height": 768}})

    def send(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event":
                self.events.append(message)
            elif message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise BidiError("%s: %s: %s" % (method, message.get("error"), message.get("message")))
                return message.get("result", {})

    def take_events(self, prefix):
        """The events of that module ("network.", "log.") so far; the others stay."""
        self.send("session.status", {})  # whatever was sent before its answer has come
        taken = [e for e in self.events if e["method"].startswith(prefix)]
        self.events = [e for e in self.events if not e["method"].startswith(prefix)]
        return taken

    # ---- What pagedriver.py uses of a WebDriver ----
    def get(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    @property
    def title(self):
        return self.execute_script("return document.title;")

    def set_script_timeout(self, seconds):
        self.script_timeout = seconds

    def call(self, declaration, args, await_promise):
        result = self.send("script.callFunction", {
            "functionDeclaration": declaration, "awaitPromise": await_promise,
            "target": {"context": self.context}, "arguments": [local_value(a) for a in args]})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BidiError("script: " + details.get("text", json.dumps(details)))
        return remote_value(result["result"])

    def execute_script(self, script, *args):
        return self.call("function () {\n" + script + "\n}", args, False)

    def execute_async_script(self, script, *args):
        # As WebDriver's: the script's last argument is the function it ends with.
        declaration = """function () {
            const args = Array.from(arguments);
            return new Promise((resolve, reject) => {
                setTimeout(() => reject(new Error("script timeout")), %d);
                (function () {\n%s\n}).apply(null, args.concat([resolve]));
            });
        }""" % (int(self.script_timeout * 1000), script)
        return self.call(declaration, args, True)

    def save_screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        return True

    def execute(self, command, params=None):
        # Selenium's ActionChains and ActionBuilder: the actions as WebDriver's, which BiDi's are.
        if command == Command.W3C_ACTIONS:
            self.send("input.performActions", {"context": self.context, "actions": params["actions"]})
        elif command == Command.W3C_CLEAR_ACTIONS:
            self.send("input.releaseActions", {"context": self.context})
        else:
            raise BidiError("not a command of this driver: " + str(command))
        return {"value": None}

    def quit(self):
        try:
            self.send("browser.close", {})
        except Exception:  # already gone
            pass
        try:
            self.socket.close()
        finally:
            end(self.process)
            self.log.close()


def die_with_parent():
    """In the browser's process before it runs: it ends with pagedriver.py, however that
    ends (PR_SET_PDEATHSIG), not left running on the profile."""
    ctypes.CDLL(None).prctl(1, signal.SIGKILL)


def end(process):
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def local_value(value):
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[k, local_value(v)] for k, v in value.items()]}
    raise TypeError("no script value for " + repr(value))


def remote_value(value):
    kind = value["type"]
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "number":
        number = value["value"]
        return number if not isinstance(number, float) or not number.is_integer() else int(number)
    if kind in ("array", "set"):
        return [remote_value(v) for v in value.get("value", [])]
    if kind == "object":
        return {k if isinstance(k, str) else remote_value(k): remote_value(v) for k, v in value.get("value", [])}
    return None  # a node, a function...: nothing the tests ask for


def start(profile, logs=False, webgl=True):
    """A new headless Firefox on the profile folder `profile`, its network events and the
    page's console kept for reading (BiDi's events, whatever `logs` says); without `webgl`,
    it gives pages no WebGL, as a browser where it is blocked or missing."""
    os.makedirs(profile, exist_ok=True)
    preferences = dict(PREFERENCES, **{"webgl.disabled": not webgl})
    with open(os.path.join(profile, "user.js"), "w") as f:
        for name, value in preferences.items():
            f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
    # Where it listens (port 0: a free one), Firefox writes there once it does.
    listening = os.path.join(profile, "WebDriverBiDiServer.json")
    if os.path.exists(listening):
        os.unlink(listening)
    # Its own chatter is not the page's: a log in the profile, not pagedriver.py's output.
    log = open(os.path.join(profile, "firefox.log"), "ab")
    env = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
    process = subprocess.Popen([FIREFOX, "--headless", "--no-remote", "--profile", profile,
                                "--remote-debugging-port", "0", "about:blank"],
                               stdin=subprocess.DEVNULL, stdout=log, stderr=log, env=env,
                               preexec_fn=die_with_parent)
    deadline = time.monotonic() + 60
    port = None
    while port is None:
        if process.poll() is not None or time.monotonic() > deadline:
            end(process)
            log.close()
            raise RuntimeError("Firefox did not start its WebDriver BiDi: " + profile + "/firefox.log")
        try:
            with open(listening) as f:
                port = json.load(f)["ws_port"]
        except (OSError, ValueError, KeyError):
            time.sleep(0.1)
    # Firefox takes no connection that says it comes from a page (an Origin header).
    socket = websocket.create_connection("ws://127.0.0.1:%d/session" % port, suppress_origin=True)
    try:
        return Driver(process, socket, log)
    except Exception:
        socket.close()
        end(process)
        log.close()
        raise


def allow_clipboard(driver, origin):
    """The page at `origin` reads and writes the clipboard without asking: the profile's
    preferences already let every page do so."""


def requests(driver):
    """The network events since the last call, in order: {"event": "sent", "id", "url"},
    {"event": "answered", "id", "status"}, {"event": "failed", "id", "error"}."""
    for event in driver.take_events("network."):
        method, params = event["method"], event["params"]
        request = params["request"]["request"]
        if method == "network.beforeRequestSent":
            yield {"event": "sent", "id": request, "url": params["request"]["url"]}
        elif method == "network.responseCompleted":
            yield {"event": "answered", "id": request, "status": params["response"]["status"]}
        elif method == "network.fetchError":
            yield {"event": "failed", "id": request, "error": params.get("errorText", "failed")}


def console_warnings(driver):
    """What the page wrote to its console as warnings or errors, and its uncaught errors."""
    return [e["params"].get("text") or "" for e in driver.take_events("log.")
            if e["params"].get("level") in ("warn", "error")]


def accessibility_tree(driver):
    """Firefox gives its WebDriver no accessibility tree of a page."""
    return None
