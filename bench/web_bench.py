#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Citandro's page against a bare Qt frame's page, built for WebAssembly the same way
# (scripts/web.sh --bench runs it):
#   - the bytes a browser downloads on a first visit (every file of the folder: the
#     service worker keeps them all), raw and as served: the brotli copies, or the gzip
#     copies alone (tests/web/serve.py serves them as a static host does);
#   - the time from navigation to the frame and its cover drawn, in headless Chromium,
#     each visit a first one (a fresh profile), the two pages alternating.
# Prints figures and their ratios; passes or fails nothing.
#   web_bench.py BARE_PAGE_DIR CITANDRO_PAGE_DIR [RUNS]
import os
import statistics
import subprocess
import sys
import tempfile
import time

tests_web = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web")
sys.path.insert(0, tests_web)
import chromium  # noqa: E402  the tests' way of starting Chromium

bare_dir, citandro_dir = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10


def sizes(folder):
    """Every file of the page, raw, as its brotli copy and as its gzip copy (the file
    itself where it has none: the pictures)."""
    raw = brotli = gzip = 0
    for name in sorted(os.listdir(folder)):
        if name.endswith((".br", ".gz")):
            continue
        path = os.path.join(folder, name)
        size = os.path.getsize(path)
        raw += size
        brotli += os.path.getsize(path + ".br") if os.path.exists(path + ".br") else size
        gzip += os.path.getsize(path + ".gz") if os.path.exists(path + ".gz") else size
    return raw, brotli, gzip


def serve(folder, port):
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(tests_web, "serve.py"),
                               "--directory", folder, "--port", str(port)])
    time.sleep(1)
    return server


def drawn_ms(url):
    # A first visit: a new browser on a new profile.
    with tempfile.TemporaryDirectory() as profile:
        driver = chromium.start(profile)
        try:
            driver.get(url)
            for _ in range(1200):
                at = driver.execute_script(
                    "const m = performance.getEntriesByName('citandro-drawn'); return m.length ? m[0].startTime : null;")
                if at is not None:
                    return at
                time.sleep(0.1)
            raise RuntimeError(url + ": never drawn")
        finally:
            driver.quit()


bare = sizes(bare_dir)
citandro = sizes(citandro_dir)
print("Bytes downloaded on a first visit (every file of the page's folder):")
print(f"  {'':14} {'raw':>10}  {'brotli':>10}  {'gzip':>10}")
print(f"  bare Qt frame  {bare[0]:>10,}  {bare[1]:>10,}  {bare[2]:>10,}")
print(f"  Citandro       {citandro[0]:>10,}  {citandro[1]:>10,}  {citandro[2]:>10,}")
print(f"  in MiB         {citandro[0] / 2**20:>10.2f}  {citandro[1] / 2**20:>10.2f}  {citandro[2] / 2**20:>10.2f}")
print(f"  ratio          {citandro[0] / bare[0]:>10.3f}  {citandro[1] / bare[1]:>10.3f}  {citandro[2] / bare[2]:>10.3f}")
for name in ("citandro.wasm", "citandro.js"):
    b, c = (os.path.getsize(os.path.join(d, name)) for d in (bare_dir, citandro_dir))
    print(f"    {name:<14} bare {b:>10,}  Citandro {c:>10,}  ratio {c / b:.3f}")

servers = [serve(bare_dir, 8731), serve(citandro_dir, 8732)]
try:
    times = {"bare": [], "citandro": []}
    for run in range(runs):
        times["bare"].append(drawn_ms("http://localhost:8731/"))
        times["citandro"].append(drawn_ms("http://localhost:8732/"))
        print(f"  run {run + 1}: bare {times['bare'][-1]:.0f} ms, Citandro {times['citandro'][-1]:.0f} ms", flush=True)
finally:
    for server in servers:
        server.terminate()
bare_ms, citandro_ms = statistics.median(times["bare"]), statistics.median(times["citandro"])
print(f"Navigation to the frame and its cover drawn, first visit, median of {runs}:")
print(f"  bare Qt frame  {bare_ms:8.0f} ms")
print(f"  Citandro       {citandro_ms:8.0f} ms")
print(f"  ratio          {citandro_ms / bare_ms:8.3f}")
