# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebKitGTK, Safari's engine, through its WebDriver (webkit2gtk-driver's WebKitWebDriver,
# python3-selenium): a browser engine of the tests (pagedriver.py --engine webkit), with
# chromium.py's five functions.
#
# The browser WebKitWebDriver drives is this file run as a program: one WebKitGTK web view
# in a GTK window (python3-gi, gir1.2-webkit2-4.1) on an Xvfb of this module's own (xvfb),
# started and ended with it. WebKitGTK's MiniBrowser would do, but in automation mode it
# always browses privately: nothing kept in the profile between two starts, and the
# page's console written nowhere. This one keeps the profile folder, writes the console
# on its output as WebKit does (which WebKitWebDriver's log file takes) and each request
# the page makes, with its answer or failure, to a file of the profile.
import ctypes
import json
import os
import re
import signal
import subprocess
import sys


BROWSER_NAME = "citandro-webkit"


def die_with_parent():
    """In a process of the browser's before it runs: it ends with the process that started
    it, however that ends (PR_SET_PDEATHSIG), not left running."""
    ctypes.CDLL(None).prctl(1, signal.SIGKILL)


def start_display():
    """A new Xvfb on a display number nobody uses (it writes which on a pipe)."""
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                               pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        process.kill()
        process.wait()
        raise RuntimeError("Xvfb did not start")
    return process, ":" + number


def start(profile, logs=False, webgl=True):
    """A new WebKitGTK browser on the profile folder `profile`, its network events and the
    page's console kept for reading (whatever `logs` says); without `webgl`, it gives
    pages no WebGL, as a browser where it is blocked or missing."""
    from selenium.webdriver.remote.webdriver import WebDriver
    from selenium.webdriver.webkitgtk.options import Options
    from selenium.webdriver.webkitgtk.service import Service

    class Driver(WebDriver):
        """WebKitWebDriver's session, with the Xvfb and the WebDriver it runs on."""

        def quit(self):
            try:
                super().quit()
            finally:
                try:
                    self.service.stop()
                finally:
                    self.display.terminate()
                    self.display.wait()

    os.makedirs(profile, exist_ok=True)
    log = os.path.join(profile, "webkit.log")
    events = os.path.join(profile, "requests.jsonl")
    for old in (log, events):
        if os.path.exists(old):
            os.unlink(old)
    display, name = start_display()
    try:
        options = Options()
        options.set_capability("browserName", BROWSER_NAME)  # not Selenium's MiniBrowser
        options.binary_location = sys.executable
        for argument in (os.path.abspath(__file__), "--automation", "--profile", profile, "--events", events,
                         "--webgl" if webgl else "--no-webgl"):
            options.add_argument(argument)
        env = dict(os.environ, DISPLAY=name, NO_AT_BRIDGE="1")
        service = Service("/usr/bin/WebKitWebDriver", log_path=log, env=env,
                          popen_kw={"preexec_fn": die_with_parent})
        service.start()
        try:
            driver = Driver(command_executor=service.service_url, options=options)
        except Exception:
            service.stop()
            raise
    except Exception:
        display.terminate()
        display.wait()
        raise
    driver._is_remote = False
    driver.service, driver.display, driver.display_name = service, display, name
    driver.log, driver.events = log, events
    driver.log_read, driver.events_read = 0, 0
    return driver


def allow_clipboard(driver, origin):
    """The page reads and writes the clipboard without asking: the browser's setting lets
    every page do so."""


def read_new(driver, path, where):
    """The whole lines written to `path` since the last call that read it."""
    try:
        with open(path, "rb") as f:
            f.seek(getattr(driver, where))
            text = f.read()
    except FileNotFoundError:
        return []
    whole = text[:text.rfind(b"\n") + 1]
    setattr(driver, where, getattr(driver, where) + len(whole))
    return whole.decode(errors="replace").splitlines()


def requests(driver):
    """The network events since the last call, in order: {"event": "sent", "id", "url"},
    {"event": "answered", "id", "status"}, {"event": "failed", "id", "error"}."""
    for line in read_new(driver, driver.events, "events_read"):
        yield json.loads(line)


# "URL:LINE:COLUMN: CONSOLE [SOURCE] LEVEL MESSAGE", as WebKit writes each on its output.
CONSOLE = re.compile(r"CONSOLE (?:[A-Z]+ )?(WARN|ERROR) (.*)$")


def console_warnings(driver):
    """What the page wrote to its console as warnings or errors."""
    return [m.group(2) for m in map(CONSOLE.search, read_new(driver, driver.log, "log_read")) if m]


def accessibility_tree(driver):
    """WebKitWebDriver gives no accessibility tree of a page."""
    return None


# ---- The browser: this file as the program WebKitWebDriver starts --------------------------

def browser():
    import argparse

    import gi
    gi.require_version("Gtk", "3.0")
    gi.require_version("WebKit2", "4.1")
    from gi.repository import Gtk, WebKit2

    parser = argparse.ArgumentParser()
    parser.add_argument("--automation", action="store_true")
    parser.add_argument("--profile", required=True)
    parser.add_argument("--events", required=True)
    parser.add_argument("--webgl", action=argparse.BooleanOptionalAction, default=True)
    arguments, _ = parser.parse_known_args()
    die_with_parent()  # with WebKitWebDriver

    Gtk.init()
    data = WebKit2.WebsiteDataManager(base_data_directory=os.path.join(arguments.profile, "data"),
                                      base_cache_directory=os.path.join(arguments.profile, "cache"))
    # Nothing leaves the machine: another host is asked through a proxy where nothing listens.
    data.set_network_proxy_settings(WebKit2.NetworkProxyMode.CUSTOM,
                                    WebKit2.NetworkProxySettings.new("http://127.0.0.1:9", ["localhost", "127.0.0.1"]))
    context = WebKit2.WebContext(website_data_manager=data)
    context.set_automation_allowed(True)
    settings = WebKit2.Settings(enable_webgl=arguments.webgl, enable_write_console_messages_to_stdout=True,
                                # The Clipboard API without asking, as a person's keys allow it.
                                javascript_can_access_clipboard=True)
    events = open(arguments.events, "a", buffering=1)
    count = [0]
    windows = []

    def write(event):
        events.write(json.dumps(event) + "\n")

    def load_started(view, resource, request):
        count[0] += 1
        rid, failed = count[0], []
        write({"event": "sent", "id": rid, "url": request.get_uri()})
        resource.connect("failed", lambda r, error: (failed.append(1), write(
            {"event": "failed", "id": rid, "error": error.message})))
        resource.connect("finished", lambda r: failed or write(
            {"event": "answered", "id": rid, "status": r.get_response().get_status_code()}))

    def closed(window):
        windows.remove(window)
        if not windows:
            Gtk.main_quit()

    def create_view(session):
        view = WebKit2.WebView(web_context=context, settings=settings, is_controlled_by_automation=True)
        view.connect("resource-load-started", load_started)
        # A page whose process died is gone: said in the log, for whoever reads why.
        view.connect("web-process-terminated", lambda v, reason: print(
            "webkit.py: the page's process ended:", reason.value_nick, file=sys.stderr, flush=True))
        window = Gtk.Window()
        window.set_default_size(1024, 768)
        window.add(view)
        view.connect("close", lambda v: window.destroy())
        window.connect("destroy", closed)
        windows.append(window)
        window.show_all()
        return view

    def automation_started(context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name(BROWSER_NAME)
        info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version())
        session.set_application_info(info)
        session.connect("create-web-view", create_view)

    context.connect("automation-started", automation_started)
    Gtk.main()


if __name__ == "__main__":
    browser()
