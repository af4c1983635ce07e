#!/usr/bin/env python3
"""The built browser page in headless Chromium, driven by Selenium.

For each key script, the page's screen after every key (its 24 rows, their
inverse cells, the cells drawn bold, the cursor and the bell) and the keys its key bar marks must
equal what the programs show on the screen model for the same keys and the
keys their prompts take, typed from the keyboard and tapped on the key bar
of an emulated phone, and the record must equal the terminal's record file
for the same session; a script may open the page with an address that
chooses the units (index.html?units=metric). The expected screens come from
the native program web_expectations. Other tests tap the screen's rows,
paste, fit the page to windows from a phone's to a large monitor's, check
what Copy and Save say they did and that the record view says when a pass
in progress is not in it yet, show the Sources, refuse an address with other
units, open the page with the network disabled, serve it over http, where a
worker keeps its files for use without the network, and check the table of
marked lines by the style the page computes for them.

    page_test.py --site DIR --expectations PROGRAM [unittest arguments]

Exit status 77 (skipped) when Selenium or Chromium is missing.
"""
import argparse
import functools
import glob
import hashlib
import http.server
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support import expected_conditions as EC
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("page_test: python3-selenium is not installed; skipped")
    sys.exit(77)

# Generous: a condition is waited for, never a time.
TIMEOUT = 60

KEYS = {
    "Enter": Keys.ENTER,
    "Backspace": Keys.BACKSPACE,
    "Escape": Keys.ESCAPE,
    "ArrowLeft": Keys.ARROW_LEFT,
    "ArrowRight": Keys.ARROW_RIGHT,
    "ArrowUp": Keys.ARROW_UP,
    "ArrowDown": Keys.ARROW_DOWN,
}

# What the page shows, read in one step.
STATE = """
const screen = document.getElementById('screen');
const rows = Array.from(screen.querySelectorAll('.row'));
const cursors = [];
rows.forEach((row, index) => {
  let column = 1;
  for (const span of row.children) {
    if (span.classList.contains('cursor')) cursors.push([index + 1, column]);
    column += span.textContent.length;
  }
});
return {
  rows: rows.map(row => row.textContent),
  inverse: rows.map(row => Array.from(row.children).map(
      span => (span.classList.contains('inverse') ? '1' : '0').repeat(span.textContent.length)).join('')),
  bold: rows.map(row => Array.from(row.children).map(
      span => (Number(getComputedStyle(span).fontWeight) >= 600 ? '1' : '0').repeat(span.textContent.length)).join('')),
  cursor: [Number(screen.dataset.cursorRow), Number(screen.dataset.cursorColumn)],
  cursorCells: cursors,
  waits: Number(screen.dataset.waits),
  bells: Number(screen.dataset.bells),
  ended: !document.getElementById('ended').hidden,
  endedLine: document.getElementById('ended-line').textContent,
  record: document.getElementById('record').textContent,
  recordStatus: document.getElementById('record-status').textContent,
  inProgress: document.getElementById('record-in-progress').hidden ? ''
              : document.getElementById('record-in-progress').textContent,
  focused: document.activeElement ? document.activeElement.id : '',
  // The wide key for the keys a prompt does not name, by its name.
  takes: Array.from(document.querySelectorAll('#keys button[data-takes]')).map(
      button => button.id === 'other-keys' ? 'other-keys:' + button.textContent : button.dataset.key),
};
"""

# Each run of cells of a screen row as drawn: its text, its computed font
# weight, its colour and the background it stands on, each [r, g, b, a].
ROW_STYLE = """
const row = document.querySelectorAll('#screen .row')[arguments[0] - 1];
const rgba = text => (text.match(/[\\d.]+/g) || []).map(Number).concat([1]).slice(0, 4);
const background = element => {
  for (; element; element = element.parentElement) {
    const colour = rgba(getComputedStyle(element).backgroundColor);
    if (colour[3] > 0) return colour;
  }
  return [255, 255, 255, 1];
};
return Array.from(row.children).map(span => ({
  text: span.textContent,
  weight: Number(getComputedStyle(span).fontWeight),
  colour: rgba(getComputedStyle(span).color),
  background: background(span),
}));
"""

# The keys of the key bar, by the KeyboardEvent.key name each sends.
BAR_KEYS = ("return Array.from(document.querySelectorAll('#keys button:not(#other-keys)'))"
            ".map(button => button.dataset.key);")

# An element's box in the window's coordinates: [left, top, right, bottom].
RECT = """
const box = (typeof arguments[0] === 'string' ? document.querySelector(arguments[0]) : arguments[0])
    .getBoundingClientRect();
return [box.left, box.top, box.right, box.bottom];
"""

# Whatever the page has kept in the browser: cookies, web storage, IndexedDB
# databases and cache storage.
STORED = """
const done = arguments[arguments.length - 1];
const kept = [];
if (document.cookie) kept.push('cookies: ' + document.cookie);
for (const [name, storage] of [['localStorage', localStorage], ['sessionStorage', sessionStorage]])
  for (let i = 0; i < storage.length; ++i) kept.push(name + ': ' + storage.key(i));
Promise.all([indexedDB.databases(), window.caches ? caches.keys() : []]).then(([databases, cacheNames]) => {
  for (const database of databases) kept.push('IndexedDB: ' + database.name);
  for (const name of cacheNames) kept.push('cache: ' + name);
  done(kept);
}, error => done(['cannot tell: ' + error]));
"""

# The reading view's text, block by block (a block of columns line by line),
# the grid's rows, the font size of each block, and the boxes that must be in
# view: [left, top, right, bottom].
READING = """
const box = element => { const b = element.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
const lines = [];
for (const block of document.querySelectorAll('#reading .block'))
  lines.push(...(block.classList.contains('columns') ? Array.from(block.querySelectorAll('.line'), line => line.textContent)
                                                     : [block.textContent]));
const text = document.getElementById('reading-text');
const bottom = document.getElementById('reading-bottom');
const keys = document.getElementById('keys');
const cursor = text.querySelector('.cursor, .cursor-mark');
return {
  lines: lines,
  grid: Array.from(document.querySelectorAll('#screen .row'), row => row.textContent),
  sizes: Array.from(document.querySelectorAll('#reading .block'), block => parseFloat(getComputedStyle(block).fontSize)),
  cursor: cursor ? box(cursor) : null,
  textBox: box(text),
  bottom: bottom.hidden ? null : box(bottom),
  keys: keys.hidden ? null : box(keys),
  window: [innerWidth, innerHeight],
  scrollWidth: document.documentElement.scrollWidth,
};
"""


def normalized(lines):
    """Text as the reading view may show the grid's: row ends, with the
    blanks around them, as one blank."""
    return " ".join(line.strip() for line in lines if line.strip())


ISO_TIME = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d(?= )", re.M)


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--expectations", required=True)
    return parser.parse_known_args()


OPTIONS, UNITTEST_ARGS = arguments()


def expected():
    output = subprocess.run([OPTIONS.expectations], check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def expected_scripts():
    return expected()["scripts"]


def contrast(first, second):
    """The contrast ratio of two opaque sRGB colours ([r, g, b, ...])."""
    def luminance(colour):
        def channel(value):
            value /= 255
            return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
        r, g, b = (channel(value) for value in colour[:3])
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def expected_marks(offers, other_keys, bar_keys):
    """The key bar's keys marked at a wait whose prompt offers `offers` (the
    programs' names of keys; None once the session has ended, where Enter
    starts again) and names what the others do (`other_keys`: the wide key
    of that name is marked too); all keys where it offers none and names
    nothing."""
    if offers is None:
        return {"Enter"}
    if not offers and not other_keys:
        return set(bar_keys)
    names = {name.lower() if len(name) == 1 else name for name in offers}
    return {key for key in bar_keys if key in names} | ({"other-keys:" + other_keys} if other_keys else set())


def start_browser():
    if not (shutil.which("chromedriver") and (shutil.which("chromium") or shutil.which("chromium-browser"))):
        print("page_test: chromium or chromium-driver is not installed; skipped")
        sys.exit(77)
    # Selenium reaches chromedriver at "localhost", which a bare root file
    # system (no /etc/hosts) does not resolve.
    try:
        socket.getaddrinfo("localhost", None)
    except OSError:
        print("page_test: the name localhost does not resolve (no /etc/hosts?); skipped")
        sys.exit(77)
    options = webdriver.ChromeOptions()
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for flag in ("--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--disable-quic", "--window-size=1280,900"):
        options.add_argument(flag)
    profile = tempfile.mkdtemp(prefix="lytes-chromium-")
    options.add_argument("--user-data-dir=" + profile)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    return driver, profile


def page_url(query=""):
    return "file://" + urllib.parse.quote(os.path.abspath(os.path.join(OPTIONS.site, "index.html"))) + query


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver, cls.profile = start_browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def state(self):
        return self.driver.execute_script(STATE)

    def wait_for(self, condition, what):
        found = []

        def check(_):
            state = self.state()
            if condition(state):
                found.append(state)
                return True
            return False

        WebDriverWait(self.driver, TIMEOUT).until(check, "the page did not reach: " + what)
        return found[-1]

    def open_page(self, query=""):
        self.driver.get(page_url(query))
        return self.wait_for(lambda s: s["waits"] >= 1, "the first wait for a key")

    def assertScreen(self, state, expected, where):
        for row in range(24):
            self.assertEqual(len(state["rows"][row]), 80, f"{where}: row {row + 1} is not 80 characters")
        self.assertEqual(state["rows"], expected["rows"], where)
        self.assertEqual(state["inverse"], expected["inverse"], where + ": inverse cells")
        self.assertEqual(state["bold"], expected["bold"], where + ": marked cells")
        self.assertEqual(state["cursor"], expected["cursor"], where + ": cursor")
        self.assertEqual(state["cursorCells"], [expected["cursor"]], where + ": the cursor's cell")
        self.assertEqual(set(state["takes"]), expected_marks(expected["offers"], expected["otherKeys"], self.bar_keys()),
                         where + ": the keys marked")

    def bar_keys(self):
        if not hasattr(self, "_bar_keys"):
            self._bar_keys = self.driver.execute_script(BAR_KEYS)
        return self._bar_keys

    def emulate(self, width, height, touch):
        """A window of that size in CSS px, a phone's with touch."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled", {"enabled": False})

    def rect(self, element):
        """[left, top, right, bottom] of an element (or its selector) in the window."""
        return self.driver.execute_script(RECT, element)

    def tap(self, element):
        """A touch at the middle of the element (a selector or an element)."""
        left, top, right, bottom = self.rect(element)
        point = {"x": (left + right) / 2, "y": (top + bottom) / 2}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def bar_key(self, key):
        return f'#keys button[data-key="{key}"]'

    def row(self, number):
        return self.driver.find_elements(By.CSS_SELECTOR, "#screen .row")[number - 1]

    def next_state(self, before, what):
        return self.wait_for(lambda s: s["waits"] > before["waits"] or s["ended"] and not before["ended"], what)

    def press(self, key):
        ActionChains(self.driver).send_keys(KEYS.get(key, key)).perform()

    def play(self, script, send):
        """Plays the script from the page's start with send(key), comparing
        the screen after every key; returns the last state."""
        state = self.open_page(script["query"])
        self.assertEqual(state["focused"], self.home(), "the screen has the focus on load")
        self.assertScreen(state, script["first"], "at the start")
        keys, screens = script["keys"], script["screens"]
        for number, (key, expected) in enumerate(zip(keys, screens), 1):
            before = state
            send(key)
            where = f"after key {number} ({key!r})"
            if script["ended"] and number == len(keys):
                state = self.wait_for(lambda s: s["ended"], "the end of the session")
            else:
                state = self.wait_for(lambda s: s["waits"] > before["waits"], "the wait " + where)
            self.assertScreen(state, expected, where)
            self.assertEqual(state["bells"] > before["bells"], expected["bell"], where + ": the bell")
        self.assertEqual(ISO_TIME.sub("TIME", state["record"]), script["record"], "the record")
        return state

    def test_scripts(self):
        for script in expected_scripts():
            with self.subTest(script["name"]):
                state = self.play(script, self.press)
                self.assertEqual(self.driver.execute_async_script(STORED), [], "nothing is stored")
                if script["ended"]:
                    self.start_again(script, state)

    def test_marked_lines(self):
        # Each case's keys typed from the menu; then each row the table names
        # is drawn as it says: every run of a marked row bold (600 or more) in
        # a colour of 4.5:1 or more against its background; every run of a
        # plain row at a lighter weight.
        for case in expected()["marked"]:
            with self.subTest(case["name"]):
                state = self.open_page()
                for key in case["keys"]:
                    before = state
                    self.press(key)
                    state = self.next_state(before, f"the wait after {key!r}")
                self.assertTrue(case["rows"], "the case names rows")
                for row in case["rows"]:
                    where = f"row {row['row']}"
                    self.assertEqual(state["rows"][row["row"] - 1], row["text"], where)
                    runs = [run for run in self.driver.execute_script(ROW_STYLE, row["row"]) if run["text"].strip()]
                    self.assertTrue(runs, where + ": nothing shown")
                    for run in runs:
                        if row["marked"]:
                            self.assertGreaterEqual(run["weight"], 600, f"{where}: «{run['text']}» is not bold")
                            self.assertGreaterEqual(contrast(run["colour"], run["background"]), 4.5,
                                                    f"{where}: «{run['text']}» has too little contrast")
                        else:
                            self.assertLess(run["weight"], 600, f"{where}: «{run['text']}» is bold")

    def test_tapped_scripts(self):
        # Each key that is on the key bar is tapped there, the others typed.
        for width, height in ((390, 844), (844, 390)):
            self.emulate(width, height, touch=True)
            for script in expected_scripts():
                with self.subTest(f"{script['name']} at {width}x{height}"):
                    tapped = []

                    def send(key):
                        if key in self.bar_keys():
                            self.tap(self.bar_key(key))
                            tapped.append(key)
                        else:
                            self.press(key)

                    state = self.play(script, send)
                    self.assertTrue(tapped, "keys were tapped")
                    self.assertEqual(state["focused"], "start-again" if state["ended"] else self.home(),
                                     "a tap leaves the focus where keys go")
                    if script["ended"]:
                        before = state
                        self.tap(self.bar_key("Enter"))
                        state = self.wait_for(lambda s: s["waits"] > before["waits"] and not s["ended"],
                                              "the menu again")
                        self.assertScreen(state, script["first"], "after Enter tapped at Start again")

    def start_again(self, script, ended):
        self.assertTrue(ended["endedLine"], "a line says the session has ended")
        self.driver.find_element(By.ID, "start-again").click()
        state = self.wait_for(lambda s: s["waits"] > ended["waits"] and not s["ended"], "the menu again")
        self.assertScreen(state, script["first"], "after Start again")

    def box(self, element_id):
        """The element's top and bottom in the window, and the window's height."""
        return self.driver.execute_script(
            "const box = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [box.top, box.bottom, window.innerHeight];", element_id)

    def test_record_controls(self):
        # A laptop's window, where the screen leaves little room under it.
        self.driver.set_window_size(1366, 768)
        volres = next(s for s in expected_scripts() if s["name"].startswith("volres"))
        state = self.open_page()
        for key in volres["keys"] + ["q", "y"]:
            before = state
            self.press(key)
            state = self.wait_for(lambda s: s["waits"] > before["waits"] or s["ended"], "the next wait")
        self.assertTrue(state["ended"])
        top, bottom, window = self.box("record-controls")
        self.assertLessEqual(bottom, window, "the record's controls stay in the window when the session ends")
        self.check_record_controls(volres["record"])
        self.press("x")
        top, bottom, window = self.box("frame")
        self.assertTrue(0 <= top < window, "a key brings the screen back into the window")

    def check_record_controls(self, expected):
        """Record shows the record, Copy puts it on the clipboard and Save
        downloads it, each as `expected` (times masked)."""
        record = self.driver.find_element(By.ID, "record")
        self.assertFalse(record.is_displayed(), "the record is shown only when asked")
        self.driver.find_element(By.ID, "show-record").click()
        self.assertTrue(record.is_displayed())
        self.assertEqual(ISO_TIME.sub("TIME", self.state()["record"]), expected, "the record shown")
        self.assertEqual(self.state()["focused"], "screen", "the screen keeps the focus")
        top, bottom, window = self.box("record")
        self.assertTrue(0 <= top and bottom <= window, f"the record is brought into the window ({top}-{bottom} of {window})")

        # Copy puts the record, as shown, on the clipboard.
        origin = self.driver.execute_script("return location.origin")
        self.driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"origin": origin, "permissions": ["clipboardReadWrite"]})
        self.driver.find_element(By.ID, "copy-record").click()
        self.wait_for(lambda s: s["focused"] == "screen", "the focus on the screen after Copy")
        copied = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, error => done('clipboard: ' + error));")
        self.assertEqual(ISO_TIME.sub("TIME", copied), expected, "the clipboard holds the record")

        _, text = self.save_record()
        self.assertEqual(ISO_TIME.sub("TIME", text), expected, "the file saved")

    def save_record(self):
        """Clicks Save; returns the name and the text of the one file downloaded."""
        downloads = tempfile.mkdtemp(prefix="lytes-downloads-")
        try:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": downloads})
            self.driver.find_element(By.ID, "save-record").click()
            WebDriverWait(self.driver, TIMEOUT).until(
                lambda _: glob.glob(os.path.join(downloads, "*.txt")), "no .txt file was saved")
            [saved] = glob.glob(os.path.join(downloads, "*.txt"))
            with open(saved, encoding="utf-8") as file:
                return os.path.basename(saved), file.read()
        finally:
            shutil.rmtree(downloads, ignore_errors=True)

    def type_each_at_its_wait(self, keys):
        """Keys typed in order, each once the program waits for it: a prompt
        drops the keys typed before it was drawn."""
        for key in keys:
            before = self.state()
            self.driver.execute_script(
                "document.dispatchEvent(new KeyboardEvent('keydown', {key: arguments[0]}));", key)
            self.wait_for(lambda s: s["waits"] > before["waits"] or s["ended"], f"the wait after {key!r}")

    def test_a_module_that_stops_leaves_the_record(self):
        hyperk = next(s for s in expected_scripts() if s["name"].startswith("hyperk"))
        self.open_page()
        self.type_each_at_its_wait(hyperk["keys"])
        screen = self.wait_for(lambda s: s["record"] and s["waits"] >= len(hyperk["keys"]) + 1, "the pass's end")
        self.assertScreen(screen, hyperk["screens"][-1], "after the pass")
        # The module's own way of stopping for good, as out of memory would.
        self.driver.execute_script("try { abort('a test'); } catch (error) {}")
        state = self.wait_for(lambda s: s["ended"], "the line that says the page has stopped")
        self.assertTrue(state["endedLine"].startswith("The page has stopped (a test)."), state["endedLine"])
        self.assertFalse(self.driver.find_element(By.ID, "start-again").is_displayed(), "no Start again")
        self.assertScreen(state, hyperk["screens"][-1], "the screen as it stopped")
        self.check_record_controls(hyperk["record"])

    def test_a_record_past_the_modules_first_memory(self):
        # The module once had 16 MiB of memory in all and kept the record in
        # it; the record now grows in the page, and the module as it needs.
        hyperk = next(s for s in expected_scripts() if s["name"].startswith("hyperk"))
        first, pass_keys, block = hyperk["keys"][0], hyperk["keys"][1:], hyperk["record"]
        passes = 16 * 1024 * 1024 // len(block) + 1
        self.open_page()
        self.driver.set_script_timeout(TIMEOUT * 10)
        whole = self.driver.execute_async_script(r"""
            const [first, passKeys, block, passes, done] = arguments;
            const press = key => document.dispatchEvent(new KeyboardEvent('keydown', {key: key}));
            const screen = document.getElementById('screen');
            const ended = () => !document.getElementById('ended').hidden;
            const keys = [first];
            for (let n = 0; n < passes; ++n) keys.push(...passKeys);
            // One wait at the start and one after each key: key k is pressed
            // once the program waits for it (a prompt drops the keys typed
            // before it was drawn).
            const waits = () => Number(screen.dataset.waits);
            let typed = 0;
            const observer = new MutationObserver(typeAtEachWait);
            function typeAtEachWait() {
              if (typed < keys.length && waits() > typed && !ended()) press(keys[typed++]);
              if (!ended() && waits() <= keys.length) return;
              observer.disconnect();
              const text = document.getElementById('record').textContent;
              const masked = text.replace(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d(?= )/gm, 'TIME');
              done(masked === block.repeat(passes));
            }
            observer.observe(screen, {attributes: true, attributeFilter: ['data-waits']});
            observer.observe(document.getElementById('ended'), {attributes: true});
            typeAtEachWait();""", first, pass_keys, block, passes)
        state = self.state()
        self.assertFalse(state["ended"], state["endedLine"])
        self.assertTrue(whole, f"the record holds the {passes} passes' blocks, each whole")
        self.assertScreen(state, hyperk["screens"][-1], f"after {passes} passes")
        self.press("4")
        self.wait_for(lambda s: s["waits"] > state["waits"], "a wait after another key")

    def test_record_feedback(self):
        # Copy and Save say what they did beside the buttons, and the record
        # view says when the pass under way is not in it yet.
        volres = next(s for s in expected_scripts() if s["name"].startswith("volres"))
        state = self.open_page()
        origin = self.driver.execute_script("return location.origin")
        self.driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"origin": origin, "permissions": ["clipboardReadWrite"]})
        self.driver.find_element(By.ID, "copy-record").click()
        self.assertEqual(self.state()["recordStatus"], "nothing to copy yet: no pass has been recorded")
        self.driver.find_element(By.ID, "save-record").click()
        self.assertEqual(self.state()["recordStatus"], "nothing to save yet: no pass has been recorded")
        self.driver.find_element(By.ID, "show-record").click()
        self.assertEqual(self.state()["inProgress"], "", "no pass is under way at the menu")

        in_progress = ("The volres pass in progress is not in the record yet: it is added when the pass ends "
                       "after its conclusion.")
        for number, key in enumerate(volres["keys"] * 2, 1):
            before = state
            self.press(key)
            state = self.wait_for(lambda s: s["waits"] > before["waits"], "the next wait")
            if number == 1:
                self.assertEqual(state["inProgress"], in_progress, "the pass under way, from its start")
                self.driver.find_element(By.ID, "copy-record").click()
                self.assertEqual(self.state()["recordStatus"], "nothing to copy yet: no pass has been recorded")
        self.assertEqual(state["inProgress"], "", "back at the menu, both passes are in the record")
        self.assertEqual(ISO_TIME.sub("TIME", state["record"]), volres["record"] * 2)

        self.driver.find_element(By.ID, "copy-record").click()
        self.wait_for(lambda s: s["recordStatus"] == "2 passes copied", "the copy said")
        saved, _ = self.save_record()
        self.assertEqual(self.state()["recordStatus"], "saved as " + saved)
        self.assertRegex(saved, r"^lytes-record-\d{4}-\d\d-\d\d\.txt$")

        # A third pass begun: what is copied says it is not in it.
        self.press("1")
        state = self.wait_for(lambda s: s["inProgress"] == in_progress, "the third pass under way")
        self.driver.find_element(By.ID, "copy-record").click()
        self.wait_for(lambda s: s["recordStatus"] == "2 passes copied; not the volres pass in progress",
                      "the copy said, with the pass in progress")
        self.assertEqual(self.state()["focused"], "screen", "the screen keeps the focus")

    def reload_asks(self):
        """Whether the page asks the browser to confirm before it is
        reloaded or closed: a beforeunload event of the browser's own kind,
        sent as the browser sends it (WebDriver accepts the browser's
        question itself, so the event is sent here), is cancelled."""
        return self.driver.execute_script("""
            const event = document.createEvent('BeforeUnloadEvent');
            event.initEvent('beforeunload', false, true);
            window.dispatchEvent(event);
            return event.defaultPrevented;""")

    def test_a_reload_asks_while_a_pass_is_neither_copied_nor_saved(self):
        # The hyperk script concludes a pass from the menu; its keys after
        # the first conclude another from where it ends.
        hyperk = next(s for s in expected_scripts() if s["name"].startswith("hyperk"))

        def play(keys, state):
            for key in keys:
                before = state
                self.press(key)
                state = self.wait_for(lambda s: s["waits"] > before["waits"], "the next wait")
            return state

        state = self.open_page()
        state = play(["x", "1"], state)  # keys, a pass begun and none concluded: nothing to lose
        self.assertFalse(self.reload_asks(), "asked with nothing recorded")
        state = self.open_page()

        # A concluded pass: a reload asks.
        state = play(hyperk["keys"], state)
        self.assertTrue(state["record"], "the pass is recorded")
        self.assertTrue(self.reload_asks(), "a reload would forget a pass and did not ask")

        # Copied: nothing is lost, no question.
        origin = self.driver.execute_script("return location.origin")
        self.driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"origin": origin, "permissions": ["clipboardReadWrite"]})
        self.driver.find_element(By.ID, "copy-record").click()
        self.wait_for(lambda s: s["recordStatus"].startswith("1 pass copied"), "the copy")
        self.assertFalse(self.reload_asks(), "asked after the record was copied")
        state = self.open_page()

        # A pass recorded after a copy asks again, until the record is saved.
        state = play(hyperk["keys"], state)
        self.driver.find_element(By.ID, "copy-record").click()
        self.wait_for(lambda s: s["recordStatus"].startswith("1 pass copied"), "the copy")
        state = play(hyperk["keys"][1:], state)
        self.assertEqual(state["record"].count("hyperk"), 2 * hyperk["record"].count("hyperk"), "two passes")
        self.assertTrue(self.reload_asks(), "a pass recorded after the copy did not ask")
        self.save_record()
        self.assertFalse(self.reload_asks(), "asked after the record was saved")

    def test_sources(self):
        state = self.open_page()
        sources = self.driver.find_element(By.ID, "sources")
        self.assertFalse(sources.is_displayed(), "the sources are shown only when asked")
        button = self.driver.find_element(By.ID, "show-sources")
        button.click()
        self.assertTrue(sources.is_displayed())
        self.assertEqual(button.get_attribute("aria-expanded"), "true")
        self.assertEqual(self.driver.execute_script("return document.getElementById('sources').textContent"),
                         expected()["sources"], "the list the menu shows")
        self.assertEqual(self.state()["focused"], "screen", "the screen keeps the focus")
        top, bottom, window = self.box("sources")
        self.assertTrue(-1 < top < window, f"the sources are brought into the window ({top} of {window})")
        # The keys still go to the programs.
        self.press("s")
        self.wait_for(lambda s: s["waits"] > state["waits"] and s["rows"][0].strip() == "Sources", "the menu's sources")
        button.click()
        self.assertFalse(sources.is_displayed())

    def test_units_in_the_address_must_be_metric_or_us(self):
        # Exactly metric or us, every character of the value (a NUL does not
        # end it), shown safely and cut with "..." when long.
        refusal = "units='{}' in the page's address is not a choice of units: use metric or us"
        for query, shown in (("?units=imperial", "imperial"), ("?units=Metric", "Metric"),
                             ("?units=metric%00zz", "metric?zz"), ("?units=us%00metric", "us?metric"),
                             ("?units=us+", "us "), ("?units=%1B%5B31mus%07", "\\e[31mus?"),
                             ("?units=%C3%A9", "??"), ("?units=" + "m" * 300, "m" * 200 + "...")):
            with self.subTest(query[:40]):
                self.driver.get(page_url(query))
                state = self.wait_for(lambda s: s["ended"], "the line that refuses the units")
                self.assertEqual(state["endedLine"], refusal.format(shown))
                self.assertEqual(state["waits"], 0, "no program started")
        # An empty value is the default, as an empty LYTES_UNITS is: the
        # build's units (this page's are inches and pounds).
        volres = next(s for s in expected_scripts() if s["name"].startswith("volres") and not s["query"])
        self.assertEqual(volres["keys"][:2], ["1", " "])
        for query in ("?units=", "?units=us"):
            with self.subTest(query):
                state = self.open_page(query)
                for key in volres["keys"][:2]:
                    before = state
                    self.press(key)
                    state = self.next_state(before, "volres's height")
                self.assertScreen(state, volres["screens"][1], "the height in the build's units")

    def test_a_key_redraws_only_the_rows_it_changed(self):
        # A screen reader announces each row drawn again, so the rest must stay as they are.
        observe = """
            const rows = Array.from(document.querySelectorAll('#screen .row'));
            window.redrawn = new Set();
            const note = records => records.forEach(record => {
              const row = rows.findIndex(element => element.contains(record.target));
              if (row >= 0) window.redrawn.add(row + 1);
            });
            window.rowObserver = new MutationObserver(note);
            window.rowObserver.observe(document.getElementById('screen'),
                                       {childList: true, subtree: true, characterData: true});
            window.takeRedrawn = () => {
              note(window.rowObserver.takeRecords());
              const rowsDrawn = Array.from(window.redrawn).sort((a, b) => a - b);
              window.redrawn.clear();
              return rowsDrawn;
            };"""
        script = next(s for s in expected_scripts() if s["name"].startswith("hypok"))
        state = self.open_page()
        self.driver.execute_script(observe)
        previous = script["first"]
        for number, (key, expected) in enumerate(zip(script["keys"], script["screens"]), 1):
            before = state
            self.press(key)
            state = self.wait_for(lambda s: s["waits"] > before["waits"], "the next wait")
            cursor_rows = {previous["cursor"][0], expected["cursor"][0]} if previous["cursor"] != expected["cursor"] else set()
            changed = sorted(row for row in range(1, 25)
                             if previous["rows"][row - 1] != expected["rows"][row - 1]
                             or previous["inverse"][row - 1] != expected["inverse"][row - 1]
                             or row in cursor_rows)
            self.assertEqual(self.driver.execute_script("return window.takeRedrawn();"), changed,
                             f"the rows drawn after key {number} ({key!r})")
            previous = expected

    def test_typed_ahead_keys_are_dropped(self):
        # Keys dispatched in one go are all typed ahead of the screens they
        # lead to; hypona drops those left before a question that bears on
        # safety, so the "N" does not answer the osmolality question.
        state = self.open_page()
        for key in ["4", "1", "1", "1", "8", "Enter", "1"]:
            before = state
            self.press(key)
            state = self.wait_for(lambda s: s["waits"] > before["waits"], "the next wait")
        self.assertIn("Enter the glucose in mg/dl", state["rows"][16])
        before = state
        self.driver.execute_script(
            "for (const key of ['9', '0', 'Enter', 'N'])"
            "  document.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true}));")
        question = "Is a measured serum osmolality available? (Y/N)"
        # The page is read between tasks, so it is seen at a wait, never between keys.
        state = self.wait_for(lambda s: s["waits"] >= before["waits"] + 3, "the osmolality question")
        self.assertEqual(state["rows"][16].rstrip(), question)
        self.assertEqual(state["waits"], before["waits"] + 3, "the typed-ahead N was read as a key")

    def test_offline(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        menu = expected_scripts()[0]["first"]
        self.driver.get_log("performance")  # the browser's own start, before the page
        self.driver.get(page_url())
        state = self.wait_for(lambda s: s["rows"] == menu["rows"], "the menu")
        self.assertScreen(state, menu, "the menu, offline")
        site = "file://" + urllib.parse.quote(os.path.abspath(OPTIONS.site)) + "/"
        # Every request the page's document makes (the browser's own, such as
        # its new-tab page, are not the page's).
        requested = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent" and \
                    message["params"].get("documentURL", "").startswith(site):
                requested.append(message["params"]["request"]["url"])
        own = {url[len(site):] for url in requested if url.startswith(site)}
        self.assertLessEqual({"index.html", "lytes-page.js", "lytes-keys.js", "lytes.js", "lytes.css"}, own,
                             "the page's own files")
        self.assertLessEqual(own, set(os.listdir(OPTIONS.site)), "only the page's own files")
        for url in requested:
            self.assertTrue(url.startswith(site) or url.startswith("data:"), "a request beyond the page: " + url[:120])

    def test_screen_taps(self):
        menu = expected_scripts()[0]
        after_key = {script["keys"][0]: script["screens"][0] for script in expected_scripts()}
        self.emulate(390, 844, touch=True)
        state = self.open_page()
        self.show_grid()
        rows = [row.rstrip() for row in menu["first"]["rows"]]
        # The title, a line of text and "Press the key of your choice:" name no key.
        for text in ("Fluid and Electrolyte Disorders", "Decision support", "Press the key of your choice:"):
            self.tap(self.row(next(i for i, row in enumerate(rows, 1) if text in row)))
        self.tap(self.row(next(i for i, row in enumerate(rows, 1) if "<1>" in row)))
        state = self.next_state(state, "volres")
        self.assertEqual(state["waits"], 2, "one key, from the <1> row alone")
        self.assertScreen(state, after_key["1"], "after a tap on the <1> row")

        # A mouse click on a row only focuses the page.
        self.stop_emulation()
        state = self.open_page()
        self.row(next(i for i, row in enumerate(rows, 1) if "<2>" in row)).click()
        self.press("3")
        state = self.next_state(state, "hyperk")
        self.assertEqual(state["waits"], 2, "no key from a mouse click")
        self.assertScreen(state, after_key["3"], "after a click on the <2> row and the key 3")

    def show_grid(self):
        """The grid in place of the reading view, by a tap on the control."""
        self.assertTrue(self.reading_shown(), "the reading view first")
        self.driver.execute_script("document.getElementById('reading-toggle').scrollIntoView({block: 'nearest'});")
        self.assertEqual(self.driver.find_element(By.ID, "reading-toggle").text, "Grid")
        self.tap("#reading-toggle")
        self.driver.execute_script("window.scrollTo(0, 0);")
        self.assertFalse(self.reading_shown(), "the grid after a tap on Grid")

    def home(self):
        """Where keys go: the grid, or the reading view in its place."""
        return "reading-text" if self.reading_shown() else "screen"

    def reading_shown(self):
        return not self.driver.execute_script("return document.getElementById('reading').hidden;")

    def stop_emulation(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def test_key_bar(self):
        # At a keyboard the bar is hidden until asked for.
        self.emulate(1366, 768, touch=False)
        self.open_page()
        keys = self.driver.find_element(By.ID, "keys")
        self.assertFalse(keys.is_displayed(), "no key bar at a keyboard")
        self.driver.find_element(By.ID, "show-keys").click()
        self.assertTrue(keys.is_displayed(), "the Keys control shows the bar")
        self.assertEqual(self.state()["focused"], "screen")
        self.assertNotOverlapping("#keys", "#frame")
        self.driver.find_element(By.ID, "show-keys").click()
        self.assertFalse(keys.is_displayed(), "the Keys control hides the bar")

        self.emulate(390, 844, touch=True)
        state = self.open_page()
        self.assertTrue(self.driver.find_element(By.ID, "keys").is_displayed(),
                        "the bar shows by itself on a touch device")
        for button in self.driver.find_elements(By.CSS_SELECTOR, "#keys button"):
            left, top, right, bottom = self.rect(button)
            self.assertGreaterEqual(min(right - left, bottom - top), 44, button.get_attribute("data-key"))
        digits = set("0123456789")
        marks = [
            ([], "the menu", expected_marks(expected_scripts()[0]["first"]["offers"],
                                           expected_scripts()[0]["first"]["otherKeys"], self.bar_keys())),
            (["3"], "a typed value", digits | {".", "-", "Backspace", "Enter"}),
            (["6", "Enter"], "the ECG question", {"y", "n", "e"}),
            (["n"], "a Y/N question", {"y", "n"}),
        ]
        for keys_typed, where, marked in marks:
            for key in keys_typed:
                before = state
                self.tap(self.bar_key(key))
                state = self.next_state(before, where)
            self.assertEqual(set(state["takes"]), marked, "the keys marked at " + where)
        state = self.open_page()
        for key in ("1", "Enter"):  # volres and its introduction
            before = state
            self.tap(self.bar_key(key))
            state = self.next_state(before, "the height in inches")
        self.assertEqual(set(state["takes"]), digits | {"Backspace", "Enter", "ArrowLeft"},
                         "the keys marked at volres's height")

    def assertNotOverlapping(self, first, second):
        a, b = self.rect(first), self.rect(second)
        overlap = a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
        self.assertFalse(overlap, f"{first} {a} covers {second} {b}")

    def test_fits(self):
        menu = expected_scripts()[0]["first"]
        for width, height, touch in ((320, 640, True), (360, 740, True), (390, 844, True), (844, 390, True),
                                     (320, 480, True), (1366, 768, False), (1920, 1080, False)):
            with self.subTest(f"{width}x{height}"):
                self.emulate(width, height, touch)
                state = self.open_page()
                self.assertScreen(state, menu, "the menu")
                # A phone held upright reads the screen as text; its grid is a tap away.
                self.assertEqual(self.reading_shown(), touch and height > width, "the reading view")
                if self.reading_shown():
                    # At 320x480 the key bar, two groups one above the other, takes most of
                    # the height: it is scrolled to.
                    self.check_reading_view(f"the menu at {width}x{height}", keys_in_view=height > 480)
                    self.show_grid()
                view = self.driver.execute_script(
                    "return [innerWidth, innerHeight, document.documentElement.scrollWidth];")
                self.assertEqual(view[:2], [width, height])
                self.assertLessEqual(view[2], width, "nothing to scroll sideways")
                left, top, right, bottom = self.rect("#frame")
                self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height,
                                f"the grid {left, top, right, bottom} is within the window")
                self.assertLessEqual(self.rect(self.row(24))[3], height, "the last row is in view")
                self.assertNotOverlapping("#record-controls", "#frame")
                if touch:
                    self.assertNotOverlapping("#keys", "#frame")
                hint = self.driver.find_element(By.ID, "turn-hint").is_displayed()
                self.assertEqual(hint, height > width and width < 600, "the line that suggests turning the device")
                if not touch:
                    # The controls in view, and the grid as wide as the window or as tall as the
                    # controls under it allow (within a step of the font size).
                    controls_bottom = self.rect("#record-controls")[3]
                    self.assertLessEqual(controls_bottom, height)
                    self.assertTrue(right >= width - 8 - 10 or controls_bottom >= height - 8 - 4,
                                    f"the grid {right - left}x{bottom - top} uses the window")

    def check_reading_view(self, where, keys_in_view=True):
        """The reading view holds the grid's text, at 14 px or more, with the
        question's cursor, the question over the bottom row and the key bar
        in view."""
        view = self.driver.execute_script(READING)
        self.assertEqual(normalized(view["lines"]), normalized(view["grid"]), where + ": the grid's text")
        self.assertTrue(view["sizes"], where + ": blocks shown")
        self.assertGreaterEqual(min(view["sizes"]), 14, where + ": the font size of the text")
        width, height = view["window"]
        self.assertLessEqual(view["scrollWidth"], width, where + ": nothing to scroll sideways")
        in_window = lambda box: 0 <= box[0] and box[2] <= width and 0 <= box[1] and box[3] <= height
        if view["keys"] and keys_in_view:
            self.assertTrue(in_window(view["keys"]), f"{where}: the key bar {view['keys']} in view")
        if view["bottom"]:
            self.assertTrue(in_window(view["bottom"]), f"{where}: the question over the bottom row in view")
        self.assertIsNotNone(view["cursor"], where + ": the cursor is shown")
        text = view["textBox"]
        self.assertTrue(text[1] <= view["cursor"][1] and view["cursor"][3] <= text[3] + 1 and
                        in_window(view["cursor"]), f"{where}: the cursor {view['cursor']} in view in {text}")
        return view

    def test_reading_view(self):
        # Every key of a pass of each program, typed on a portrait phone.
        self.emulate(360, 740, touch=True)
        checked = set()
        for script in expected_scripts():
            with self.subTest(script["name"]):
                state = self.open_page(script["query"])
                self.check_reading_view("at the start")
                for number, key in enumerate(script["keys"], 1):
                    before = state
                    self.press(key)
                    state = self.wait_for(lambda s: s["waits"] > before["waits"] or s["ended"], "the next wait")
                    if state["ended"]:
                        break
                    view = self.check_reading_view(f"after key {number} ({key!r})")
                    checked.add(self.driver.execute_script("return document.getElementById('screen').dataset.program;").lower())
                    if state["rows"][23].startswith("Quit? Q or Y: yes; N: no."):
                        self.assertIsNotNone(view["bottom"], "the menu's quit question under the text")
        self.assertEqual(checked, {"orla", "volres", "hypok", "hyperk", "hypona", "acidbase"})

    def test_reading_view_blocks(self):
        """The rules of the reading view on real rows: the kind of each block
        and the rows it holds."""
        screens = {script["name"].split()[0]: script for script in reversed(expected_scripts())}
        self.open_page()
        blocks = lambda screen: [(b["kind"], b["key"], b["rows"]) for b in self.driver.execute_script(
            "return lytesReading.blocks(arguments[0], arguments[1], arguments[2]);",
            screen["rows"], screen["inverse"], screen["cursor"][0])]
        menu = blocks(screens["volres"]["first"])
        self.assertEqual(menu, [("title", "", [1]), ("paragraph", "", [4]), ("option", "1", [8]), ("option", "2", [9]),
                                ("option", "3", [10]), ("option", "4", [11]), ("option", "5", [12]),
                                ("option", "Q", [13]), ("paragraph", "", [16]), ("paragraph", "", [21, 22, 23])],
                         "the menu: its choices are options, the short question a paragraph of its own")
        intro = blocks(screens["volres"]["screens"][0])
        self.assertEqual(intro, [("title", "", [1]), ("paragraph", "", [2, 3]), ("point", "", [4, 5]),
                                 ("point", "", [6, 7]), ("point", "", [8, 9, 10]), ("paragraph", "", [11, 12]),
                                 ("paragraph", "", [13, 14, 15, 16, 17, 18]), ("paragraph", "", [19, 20, 21]),
                                 ("paragraph", "", [22])],
                         "the introduction: numbered points, indented rows that continue them, headings")
        table = next(s for s in screens["volres"]["screens"] if s["rows"][0].startswith("CLASSES OF VOLUME LOSS"))
        self.assertEqual(blocks(table)[1:3], [("columns", "", list(range(2, 14))), ("paragraph", "", [14, 15])],
                         "the classes' table is one block of columns")
        self.assertEqual(blocks(table)[-2:], [("paragraph", "", [22]), ("paragraph", "", [23])],
                         "the question and the row of its typed value")
        fields = next(s for s in screens["volres"]["screens"] if "Weight :" in s["rows"][8] and "obese" in s["rows"][15])
        self.assertEqual(blocks(fields), [("title", "", [1]), ("paragraph", "", [6]), ("paragraph", "", [8]),
                                          ("columns", "", [9]), ("paragraph", "", [10]), ("paragraph", "", [16])],
                         "values stand on lines of their own")
        hypona = next(s for s in expected_scripts() if s["name"].startswith("hypona pass"))
        symptoms = next(s for s in hypona["screens"] if "for the symptom class" in "".join(s["rows"]))
        kinds = blocks(symptoms)
        self.assertEqual([(kind, key) for kind, key, rows in kinds if kind == "option"], [("option", "1"), ("option", "2"),
                                                                                          ("option", "3")])
        self.assertGreater(len(next(rows for kind, key, rows in kinds if key == "1")), 1,
                           "an option's indented rows continue it")
        # The question over the bottom row, in inverse, is a block apart.
        esc = next(s for s in expected_scripts() if s["name"].startswith("Esc asks"))
        question = next(s for s in esc["screens"] if s["rows"][23].startswith("Back to the menu?"))
        self.assertEqual(blocks(question)[-1], ("bottom", "", [24]))

    def test_taps_in_the_reading_view(self):
        scripts = {script["name"].split()[0]: script for script in reversed(expected_scripts())}
        self.emulate(390, 844, touch=True)
        state = self.open_page()

        def option(key):
            """The option's block, scrolled to the middle of the text."""
            selector = f'#reading .option[data-key="{key}"]'
            self.driver.execute_script("document.querySelector(arguments[0]).scrollIntoView({block: 'center'});",
                                       selector)
            return selector

        # The menu's choices take taps, each at least 44 px tall.
        for key in "1234Q":
            left, top, right, bottom = self.rect(option(key))
            self.assertGreaterEqual(bottom - top, 44, f"the <{key}> block's height")
        before = state
        self.tap(option("1"))
        state = self.next_state(before, "volres")
        self.assertEqual(state["waits"], 2, "one key, from the <1> block")
        self.assertScreen(state, scripts["volres"]["screens"][0], "after a tap on the <1> block")

        # The introduction takes any key: the wide key says what it does and sends Enter.
        self.assertEqual(set(state["takes"]), {"other-keys:Continue"})
        left, top, right, bottom = self.rect("#other-keys")
        self.assertTrue(bottom <= 844 and right - left >= 2 * 44, "the wide key in view")
        # A numbered point is no option: a tap on it sends nothing.
        self.tap("#reading .point")
        before = state
        self.tap("#other-keys")
        state = self.next_state(before, "the height")
        self.assertEqual(state["waits"], 3, "one key, from the wide key alone")
        self.assertScreen(state, scripts["volres"]["screens"][1], "after a tap on Continue")

        # A typed choice: a tap on an option's block types its digit only.
        hyperk = scripts["hyperk"]
        state = self.open_page()
        keys = ["3", "6", "Enter", "e", "y"]
        self.assertEqual(hyperk["keys"][:6], keys + ["5"])
        for key in keys:
            before = state
            self.press(key)
            state = self.next_state(before, "the choice of cause")
        before = state
        self.tap(option("5"))
        state = self.next_state(before, "the typed digit")
        self.assertScreen(state, hyperk["screens"][5], "after a tap on the block of cause 5")
        left, top, right, bottom = self.rect(option("5"))
        self.assertGreaterEqual(bottom - top, 44)

        # A choice of three, and the hypona screen's options by tap.
        hypona = next(s for s in expected_scripts() if s["name"].startswith("hypona pass"))
        at = next(i for i, s in enumerate(hypona["screens"]) if "for the symptom class" in "".join(s["rows"]))
        self.assertEqual(hypona["keys"][at + 1], "3")
        state = self.open_page()
        for key in hypona["keys"][:at + 1]:
            before = state
            self.press(key)
            state = self.next_state(before, "the symptom class")
        before = state
        self.tap(option("3"))
        state = self.next_state(before, "the emergency screen")
        self.assertScreen(state, hypona["screens"][at + 1], "after a tap on the block of class 3")

    def test_the_menus_quit_question_by_touch(self):
        self.emulate(390, 844, touch=True)
        menu = expected_scripts()[0]["first"]
        state = self.open_page()
        question = "Quit? Q or Y: yes; N: no."
        for ask, answer in ((lambda: self.tap('#reading .option[data-key="Q"]'), "n"),
                            (lambda: self.tap(self.bar_key("Escape")), "y")):
            before = state
            ask()
            state = self.next_state(before, "the quit question")
            self.assertFalse(state["ended"], "the session goes on until the answer")
            self.assertEqual(state["rows"][23].rstrip(), question)
            self.assertEqual(set(state["takes"]), {"q", "y", "n"})
            view = self.check_reading_view("at the quit question")
            self.assertEqual(view["lines"][-1], question, "the question under the text")
            before = state
            self.tap(self.bar_key(answer))
            state = self.next_state(before, "the answer")
            if answer == "n":
                self.assertScreen(state, menu, "the menu again after N")
        self.assertTrue(state["ended"], "Y ends the session")

    def test_buttons(self):
        # Sideways, Record, Copy and Save are in view with the grid and the key bar.
        for width, height in ((844, 390), (740, 360)):
            with self.subTest(f"{width}x{height}"):
                self.emulate(width, height, touch=True)
                self.open_page()
                self.assertFalse(self.reading_shown(), "the grid sideways")
                for button in ("show-record", "copy-record", "save-record"):
                    left, top, right, bottom = self.rect("#" + button)
                    self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height,
                                    f"{button} {left, top, right, bottom} in view")
                self.assertNotOverlapping("#buttons", "#frame")
                self.assertNotOverlapping("#buttons", "#keys")
        # At 360 px and at 1366 px no button stands alone on a line.
        for width, height, touch in ((360, 740, True), (390, 844, True), (1366, 768, False)):
            with self.subTest(f"{width}x{height}"):
                self.emulate(width, height, touch)
                self.open_page()
                tops = self.driver.execute_script(
                    "return Array.from(document.querySelectorAll('#buttons button')).filter("
                    "b => b.getClientRects().length).map(b => Math.round(b.getBoundingClientRect().top));")
                lines = {top: tops.count(top) for top in tops}
                self.assertNotIn(1, lines.values() if len(lines) > 1 else [], f"the buttons by line: {lines}")

    def test_paste_and_other_input(self):
        volres = next(s for s in expected_scripts() if s["name"].startswith("volres"))
        # To the height in centimetres: "1", " ", ArrowLeft.
        self.assertEqual(volres["keys"][:6], ["1", " ", "ArrowLeft", "1", "7", "5"])
        state = self.open_page()
        for key in volres["keys"][:3]:
            before = state
            self.press(key)
            state = self.next_state(before, "the height field")
        origin = self.driver.execute_script("return location.origin")
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

        def paste(text):
            written = self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "navigator.clipboard.writeText(arguments[0]).then(() => done('written'), error => done(String(error)));",
                text)
            self.assertEqual(written, "written")
            ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()

        # A value from a report, with its line end: typed, shown, not submitted.
        before = state
        paste("175\r\n")
        state = self.wait_for(lambda s: s["waits"] >= before["waits"] + 3, "the pasted keys")
        self.assertScreen(state, volres["screens"][5], "after a paste of 175 and a line end")
        self.assertEqual(state["waits"], before["waits"] + 3, "three keys")
        self.assertEqual(state["bells"], before["bells"], "no bell for a line end")
        pasted = state

        # Text beyond printable ASCII, a non-ASCII key and IME composition ring
        # the bell and send nothing: the next key is the field's Enter.
        for ring in (lambda: paste("\u00b5"), lambda: self.press("\u00e9"),
                     lambda: self.driver.execute_script(
                         "document.getElementById('screen').dispatchEvent("
                         "new KeyboardEvent('keydown', {key: 'Process', isComposing: true, bubbles: true}));"),
                     lambda: self.driver.execute_script(
                         "document.getElementById('screen').dispatchEvent("
                         "new CompositionEvent('compositionstart', {bubbles: true}));")):
            before = state
            ring()
            state = self.wait_for(lambda s: s["bells"] > before["bells"], "the bell")
            self.assertScreen(state, volres["screens"][5], "after input no program takes")
        before = state
        self.press("Enter")
        state = self.next_state(before, "the weight")
        self.assertEqual(state["waits"], pasted["waits"] + 1, "nothing was sent but Enter")
        self.assertScreen(state, volres["screens"][6], "after Enter")

    def test_start_again_keeps_the_focus(self):
        menu = expected_scripts()[0]["first"]
        state = self.open_page()
        for start in ("Enter", " "):
            before = state
            self.press("q")
            self.press("y")
            state = self.wait_for(lambda s: s["ended"], "the end of the session")
            self.assertEqual(state["focused"], "start-again")
            for key in ("x", "ArrowLeft", "Escape", "1", "Backspace"):
                self.press(key)
                state = self.state()
                self.assertEqual(state["focused"], "start-again", f"the focus after {key!r}")
                self.assertTrue(state["ended"])
            self.press(start)
            state = self.wait_for(lambda s: not s["ended"] and s["waits"] > before["waits"], "the menu again")
            self.assertScreen(state, menu, f"after {start!r} at Start again")
            self.assertEqual(state["focused"], "screen")

    def serve_copy(self):
        """A copy of the built page served over http from a folder lytes/
        that the test may change; returns the copy's folder, the page's
        address and the server."""
        folder = tempfile.mkdtemp(prefix="lytes-served-")
        self.addCleanup(shutil.rmtree, folder, True)
        site = os.path.join(folder, "lytes")
        shutil.copytree(OPTIONS.site, site)
        server = PageServer(folder)
        self.addCleanup(server.stop)
        return site, f"http://127.0.0.1:{server.port}/lytes/", server

    def open_served(self, root):
        """Opens the served page until its worker keeps it (which it does
        once it has the whole build) and controls the page."""
        menu = expected_scripts()[0]["first"]
        self.driver.get(root)
        self.wait_for(lambda s: s["rows"] == menu["rows"], "the menu")
        WebDriverWait(self.driver, TIMEOUT).until(
            lambda d: d.execute_script("return !!navigator.serviceWorker.controller"), "no worker after the first load")

    def reload_served(self, what):
        """Reloads the page; returns the seconds to its menu, its title and
        the mark a rebuilt lytes.js leaves (None for the built one)."""
        menu = expected_scripts()[0]["first"]
        started = time.monotonic()
        self.driver.refresh()
        self.wait_for(lambda s: s["rows"] == menu["rows"], "the menu " + what)
        return time.monotonic() - started, self.driver.title, self.driver.execute_script(
            "return window.lytesRebuilt === undefined ? null : window.lytesRebuilt;")

    def test_worker(self):
        """Served over http, the page's files are kept by a worker: after the
        first load, a new build served whole is what a reload shows, and a
        reload with the server gone still shows the menu."""
        menu = expected_scripts()[0]["first"]
        site, root, server = self.serve_copy()
        self.open_served(root)
        with open(os.path.join(site, "lytes-build.json"), encoding="utf-8") as file:
            build = json.load(file)
        self.assertEqual(sorted(build["files"]), sorted(name for name in os.listdir(site)
                                                        if name not in ("lytes-worker.js", "lytes-build.json")),
                         "the build list names every file of the page")
        # The build's cache, and the note of which build each open page was given.
        stored = self.driver.execute_async_script(STORED)
        self.assertEqual(sorted(stored), sorted([f"cache: lytes-{build['build']} {root}", f"cache: lytes-pages {root}"]),
                         "the worker's caches and nothing else")
        cached = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            caches.open(arguments[0]).then(cache => cache.keys()).then(
                requests => done(requests.map(request => request.url).sort()), error => done(String(error)));""",
            f"lytes-{build['build']} {root}")
        self.assertEqual(cached, sorted(root + name for name in os.listdir(site) if name != "lytes-worker.js"),
                         "the build's cache holds the page's own files and their list")

        # A new build served whole is what a reload shows.
        deploy(site, rebuilt(site, "index.html"))
        _, title, _ = self.reload_served("of the new build")
        self.assertTrue(title.startswith("rebuilt "), "the new build's page")

        # No network: the page's files come from the cache.
        server.stop()
        self.reload_served("without the network")
        self.assertScreen(self.state(), menu, "the menu without the network")

    def test_a_server_that_never_answers(self):
        # It takes the connection and sends nothing: the page opens from the
        # cache after the worker's 3 s, within about 5 s in all.
        _, root, server = self.serve_copy()
        self.open_served(root)
        server.hang()
        # A page that waits for the server fails here, not at the test's limit.
        self.driver.set_page_load_timeout(TIMEOUT)
        self.addCleanup(self.driver.set_page_load_timeout, 300)
        seconds, title, _ = self.reload_served("from the cache")
        self.assertLess(seconds, 6, f"the cached page took {seconds:.1f} s to open")
        self.assertFalse(title.startswith("rebuilt "))
        self.assertScreen(self.state(), expected_scripts()[0]["first"], "the menu from the cache")
        # The session works: the menu starts a program.
        state = self.state()
        self.press("1")
        self.next_state(state, "volres from the cache")

    def test_a_half_deployed_site(self):
        # A new build whose index.html and lytes.js both change, copied over
        # the old one file by file: until the copy is whole, the page opens
        # with the whole old build; then with the whole new one.
        site, root, server = self.serve_copy()
        self.open_served(root)
        old = {name: read_bytes(site, name) for name in ("index.html", "lytes.js", "lytes-build.json")}
        new = rebuilt(site, "index.html", "lytes.js")
        for step, files in (("the new index.html and its list, the old lytes.js",
                             {"index.html": new["index.html"], "lytes-build.json": new["lytes-build.json"]}),
                            ("the new lytes.js, the old index.html and its list", {"lytes.js": new["lytes.js"]}),
                            ("the new lytes.js and list, the old index.html",
                             {"lytes.js": new["lytes.js"], "lytes-build.json": new["lytes-build.json"]})):
            with self.subTest(step):
                deploy(site, {**old, **files})
                _, title, mark = self.reload_served("of a half-deployed site")
                self.assertFalse(title.startswith("rebuilt "), "the new index.html")
                self.assertIsNone(mark, "the new lytes.js")
        deploy(site, new)
        _, title, mark = self.reload_served("of the new build")
        self.assertTrue(title.startswith("rebuilt "), "the new build's index.html")
        self.assertEqual(mark, "yes", "the new build's lytes.js")
        # The server gone: the worker's own build, whole.
        server.stop()
        _, title, mark = self.reload_served("without the network")
        self.assertEqual((title.startswith("rebuilt "), mark), (False, None), "the worker's own build, whole")


def read_bytes(site, name):
    with open(os.path.join(site, name), "rb") as file:
        return file.read()


def rebuilt(site, *names):
    """The files of a new build in which `names` change (index.html gets a
    title of "rebuilt ...", lytes.js sets window.lytesRebuilt), with its
    build list: {name: bytes}."""
    changed = {}
    for name in names:
        text = read_bytes(site, name)
        changed[name] = (text.replace(b"<title>", b"<title>rebuilt ") if name == "index.html"
                         else text + b"\nwindow.lytesRebuilt = 'yes';\n")
    build = json.loads(read_bytes(site, "lytes-build.json"))
    for name, text in changed.items():
        build["files"][name] = hashlib.sha256(text).hexdigest()
    build["build"] = hashlib.sha256(json.dumps(build["files"]).encode()).hexdigest()[:16]
    changed["lytes-build.json"] = json.dumps(build).encode()
    return changed


def deploy(site, files):
    """Writes files of the served copy, each replaced whole."""
    for name, text in files.items():
        with open(os.path.join(site, name) + ".new", "wb") as file:
            file.write(text)
        os.replace(os.path.join(site, name) + ".new", os.path.join(site, name))


class PageServer:
    """An http server of a folder, on a port of its own, which can be made to
    take connections and never answer."""

    def __init__(self, folder):
        self.hanging = threading.Event()
        self.released = threading.Event()
        server = self

        class Handler(QuietHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def send_head(self):
                if server.hanging.is_set():
                    server.released.wait(TIMEOUT * 5)
                    self.close_connection = True
                    return None
                # Every file as it is now: no "not modified" within the
                # second a file was changed in.
                del self.headers["If-Modified-Since"]
                return super().send_head()

        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.http.server_address[1]
        self.thread = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.thread.start()
        self.stopped = False

    def hang(self):
        self.hanging.set()

    def stop(self):
        if self.stopped:
            return
        self.stopped = True
        self.released.set()
        self.http.shutdown()
        self.http.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def built_with_local_screens():
    """The folder of local screens the page was built with, or "" (the build
    writes it beside the screens it embeds)."""
    marker = os.path.join(OPTIONS.site, os.pardir, "page-screens", "local-screens.txt")
    if not os.path.exists(marker):
        return ""
    with open(marker, encoding="utf-8") as file:
        return file.read().strip()


if __name__ == "__main__":
    # The expected screens are the package's own: a page built with a
    # hospital's screens shows others, so it is not compared.
    local = built_with_local_screens()
    if local:
        print(f"page_test: the page was built with the local screens of {local}; "
              "build it without LYTES_WEB_SCREENS to test it; skipped")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
