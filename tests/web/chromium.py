# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's Chromium, headless, through its WebDriver (chromium-driver, python3-selenium):
# for the browser tests (pagedriver.py) and the browser benchmark (bench/web_bench.py).
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start(profile, logs=False):
    """A new headless Chromium on the profile folder `profile`; with `logs`, it keeps
    its network events (the performance log) and the page's console for reading."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     # Qt draws through WebGL, which headless Chromium gives only in software.
                     "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                     "--window-size=1024,768", "--lang=es", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--disable-extensions",
                     "--user-data-dir=" + profile):
        options.add_argument(argument)
    if logs:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
