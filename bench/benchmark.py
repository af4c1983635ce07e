#!/usr/bin/env python3
"""The two speed figures of lytes, side by side with their floors, in one run.

The page: the time from the start of a load to the page's first full menu
screen (the module's first wait for a key), against a minimal page of the
same build flags and embedded screens that shows a blank screen and waits
at once (web/minimal_page.cpp). Both are served from one folder over http
on this machine and loaded in turns in headless Chromium, with the browser's
cache and the page's worker bypassed, so that each load fetches, compiles
and starts its module; the figure is the median of --loads loads of each.

The fuzz key targets: each fuzz_NAME_keys target's runs per second from its
seed corpus for --fuzz-seconds, against the numbers target, all at once
(one process each, when the machine has a core for each).

    bench/benchmark.py [--web-build build-web] [--fuzz-build build-fuzz]
                       [--loads 25] [--fuzz-seconds 60] [--no-page] [--no-fuzz]

It builds nothing: `./setup web` builds the page and the minimal page, and
`cmake --preset fuzz && cmake --build --preset fuzz` the fuzz targets. The
aims it reports against: the page within 2x of the minimal page, and every
key target at 2,000 runs a second or more. Exit status 1 when a page or a
target did not run as it should (not when an aim is missed).
"""
import argparse
import functools
import glob
import http.server
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE_AIM = 2.0
FUZZ_AIM = 2000

# Notes, from the start of each document, the time at which the page's
# screen first waits for a key (its data-waits attribute leaves 0).
FIRST_WAIT = """
new MutationObserver(function (records, observer) {
  for (const record of records) {
    if (record.target.id === 'screen' && record.target.getAttribute('data-waits') !== '0') {
      window.lytesFirstWait = performance.now();
      observer.disconnect();
      return;
    }
  }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-waits']});
"""

SCREEN_ROWS = "return Array.from(document.querySelectorAll('#screen .row')).map(row => row.textContent);"


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--web-build", default=os.path.join(SOURCE, "build-web"),
                        help="the page's build folder (default: build-web)")
    parser.add_argument("--fuzz-build", default=os.path.join(SOURCE, "build-fuzz"),
                        help="the fuzz build folder (default: build-fuzz)")
    parser.add_argument("--loads", type=int, default=25, help="loads of each page (default: 25, at least 20)")
    parser.add_argument("--fuzz-seconds", type=int, default=60, help="seconds each fuzz target runs (default: 60)")
    parser.add_argument("--no-page", action="store_true", help="leave the page out")
    parser.add_argument("--no-fuzz", action="store_true", help="leave the fuzz targets out")
    options = parser.parse_args()
    if options.loads < 20:
        parser.error("--loads: at least 20")
    return options


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for flag in ("--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--disable-quic", "--window-size=1280,900"):
        options.add_argument(flag)
    profile = tempfile.mkdtemp(prefix="lytes-bench-chromium-")
    options.add_argument("--user-data-dir=" + profile)
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options), profile


def first_wait(driver, url):
    """Milliseconds from the start of the load of url to its first wait for a key, and the rows shown then."""
    driver.get(url)
    deadline = time.monotonic() + 60
    while True:
        took = driver.execute_script("return window.lytesFirstWait;")
        if took is not None:
            return took, driver.execute_script(SCREEN_ROWS)
        if time.monotonic() > deadline:
            raise RuntimeError(url + " did not wait for a key within 60 s")
        time.sleep(0.01)


def measure_page(options):
    site = os.path.join(options.web_build, "site")
    minimal = os.path.join(options.web_build, "minimal", "lytes-minimal.js")
    for needed in (os.path.join(site, "index.html"), os.path.join(site, "lytes.js"), minimal):
        if not os.path.isfile(needed):
            print("benchmark: " + needed + " is missing: ./setup web builds the page and the minimal page")
            return False
    if not (shutil.which("chromedriver") and (shutil.which("chromium") or shutil.which("chromium-browser"))):
        print("benchmark: Chromium or its driver is missing: ./setup web installs them")
        return False
    try:
        import selenium  # noqa: F401
    except ImportError:
        print("benchmark: python3-selenium is missing: ./setup web installs it (run with /usr/bin/python3)")
        return False
    try:
        socket.getaddrinfo("localhost", None)
    except OSError:
        print("benchmark: the name localhost does not resolve, which the browser's driver needs")
        return False

    # One folder: the page as built, and beside it the minimal page, which is
    # the page's own document with the minimal module in place of lytes.js.
    folder = tempfile.mkdtemp(prefix="lytes-bench-")
    driver = profile = server = None
    try:
        for name in os.listdir(site):
            shutil.copy(os.path.join(site, name), folder)
        shutil.copy(minimal, folder)
        with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
            document = page.read()
        if document.count('"lytes.js"') != 2:
            print("benchmark: index.html no longer names lytes.js twice (its preload and its script)")
            return False
        with open(os.path.join(folder, "minimal.html"), "w", encoding="utf-8") as page:
            page.write(document.replace('"lytes.js"', '"lytes-minimal.js"'))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = "http://127.0.0.1:%d/" % server.server_address[1]

        driver, profile = browser()
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_WAIT})

        pages = {"page": base + "index.html", "minimal": base + "minimal.html"}
        times = {name: [] for name in pages}
        for name, url in pages.items():  # a load of each first, not counted
            first_wait(driver, url)
        for load in range(options.loads):
            # In turns, each first as often as the other.
            for name in (("page", "minimal") if load % 2 == 0 else ("minimal", "page")):
                took, rows = first_wait(driver, pages[name])
                if name == "page" and not any("<1>" in row for row in rows):
                    print("benchmark: the page's first screen is not the menu:\n" + "\n".join(rows))
                    return False
                times[name].append(took)
    finally:
        if driver:
            driver.quit()
        if server:
            server.shutdown()
        shutil.rmtree(folder, ignore_errors=True)
        if profile:
            shutil.rmtree(profile, ignore_errors=True)

    page = statistics.median(times["page"])
    floor = statistics.median(times["minimal"])
    sizes = {name: os.path.getsize(path) for name, path in
             (("page", os.path.join(site, "lytes.js")), ("minimal", minimal))}
    ratio = page / floor
    print("The page's first full menu screen, over http in headless Chromium (median of %d loads each):"
          % options.loads)
    print("  %-28s %7.1f ms  (lytes.js, %d KiB; quartiles %.1f-%.1f ms)"
          % ("page", page, sizes["page"] // 1024, *quartiles(times["page"])))
    print("  %-28s %7.1f ms  (lytes-minimal.js, %d KiB; quartiles %.1f-%.1f ms)"
          % ("minimal page (floor)", floor, sizes["minimal"] // 1024, *quartiles(times["minimal"])))
    print("  %-28s %7.2fx     aim: %.1fx or less: %s"
          % ("page / floor", ratio, PAGE_AIM, "met" if ratio <= PAGE_AIM else "NOT MET"))
    return True


def quartiles(values):
    cuts = statistics.quantiles(values, n=4)
    return cuts[0], cuts[2]


def measure_fuzz(options):
    binaries = os.path.join(options.fuzz_build, "bin")
    targets = sorted(glob.glob(os.path.join(binaries, "fuzz_*_keys")))
    reference = os.path.join(binaries, "fuzz_numbers")
    if not targets or not os.path.isfile(reference):
        print("benchmark: no fuzz targets in " + binaries +
              ": cmake --preset fuzz && cmake --build --preset fuzz builds them")
        return False
    targets.append(reference)
    at_once = (os.cpu_count() or 1) >= len(targets)
    scratch = tempfile.mkdtemp(prefix="lytes-bench-fuzz-")
    runs = {}
    try:
        def start(target):
            name = os.path.basename(target)
            folder = os.path.join(scratch, name)
            os.mkdir(folder)
            seeds = os.path.join(SOURCE, "fuzz", "corpus", name[len("fuzz_"):])
            command = [target, "-max_total_time=%d" % options.fuzz_seconds, "-print_final_stats=1", folder]
            if os.path.isdir(seeds):
                command.append(seeds)
            # Into a file, not a pipe: a target whose pipe is not read stops when it fills.
            log = open(os.path.join(scratch, name + ".log"), "w+")
            process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
            if not at_once:
                process.wait()
            return name, process, log

        started = [start(target) for target in targets]
        ok = True
        for name, process, log in started:
            process.wait()
            log.seek(0)
            output = log.read()
            log.close()
            rate = re.search(r"stat::average_exec_per_sec:\s+(\d+)", output)
            units = re.search(r"stat::number_of_executed_units:\s+(\d+)", output)
            if process.returncode != 0 or not rate or not units:
                print("benchmark: %s did not run as it should (status %d):\n%s"
                      % (name, process.returncode, output[-3000:]))
                ok = False
                continue
            runs[name] = (int(rate.group(1)), int(units.group(1)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if "fuzz_numbers" not in runs:
        return False

    print("Fuzz targets, runs a second from the seed corpus over %d s (%s):"
          % (options.fuzz_seconds, "all at once" if at_once else "one after another"))
    numbers = runs["fuzz_numbers"][0]
    print("  %-28s %8d /s  (%d runs)" % ("fuzz_numbers (reference)", numbers, runs["fuzz_numbers"][1]))
    for name, (rate, units) in runs.items():
        if name == "fuzz_numbers":
            continue
        print("  %-28s %8d /s  (%d runs; %.1f%% of numbers)  aim: %d/s or more: %s"
              % (name, rate, units, 100.0 * rate / numbers, FUZZ_AIM, "met" if rate >= FUZZ_AIM else "NOT MET"))
    return ok


def main():
    options = arguments()
    ok = True
    if not options.no_page:
        ok = measure_page(options) and ok
    if not options.no_fuzz:
        ok = measure_fuzz(options) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
