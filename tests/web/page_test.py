#!/usr/bin/env python3
"""The built browser page in headless Chromium, driven by Selenium.

For each key script, the page's screen after every key (its 24 rows, their
inverse cells, the cursor and the bell) must equal what the programs show on
the screen model for the same keys, and the record must equal the terminal's
record file for the same session. The expected screens come from the native
program web_expectations. One more test opens the page with the network
disabled and reaches the menu without a request beyond the page's files.

    page_test.py --site DIR --expectations PROGRAM [unittest arguments]

Exit status 77 (skipped) when Selenium or Chromium is missing.
"""
import argparse
import glob
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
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
  cursor: [Number(screen.dataset.cursorRow), Number(screen.dataset.cursorColumn)],
  cursorCells: cursors,
  waits: Number(screen.dataset.waits),
  bells: Number(screen.dataset.bells),
  ended: !document.getElementById('ended').hidden,
  endedLine: document.getElementById('ended-line').textContent,
  record: document.getElementById('record').textContent,
  focused: document.activeElement ? document.activeElement.id : '',
};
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

ISO_TIME = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d(?= )", re.M)


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--expectations", required=True)
    return parser.parse_known_args()


OPTIONS, UNITTEST_ARGS = arguments()


def expected_scripts():
    output = subprocess.run([OPTIONS.expectations], check=True, capture_output=True, text=True).stdout
    return json.loads(output)["scripts"]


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
                 "--no-first-run", "--window-size=1280,900"):
        options.add_argument(flag)
    profile = tempfile.mkdtemp(prefix="lytes-chromium-")
    options.add_argument("--user-data-dir=" + profile)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    return driver, profile


def page_url():
    return "file://" + urllib.parse.quote(os.path.abspath(os.path.join(OPTIONS.site, "index.html")))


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

    def open_page(self):
        self.driver.get(page_url())
        return self.wait_for(lambda s: s["waits"] >= 1, "the first wait for a key")

    def assertScreen(self, state, expected, where):
        for row in range(24):
            self.assertEqual(len(state["rows"][row]), 80, f"{where}: row {row + 1} is not 80 characters")
        self.assertEqual(state["rows"], expected["rows"], where)
        self.assertEqual(state["inverse"], expected["inverse"], where + ": inverse cells")
        self.assertEqual(state["cursor"], expected["cursor"], where + ": cursor")
        self.assertEqual(state["cursorCells"], [expected["cursor"]], where + ": the cursor's cell")

    def press(self, key):
        ActionChains(self.driver).send_keys(KEYS.get(key, key)).perform()

    def test_scripts(self):
        for script in expected_scripts():
            with self.subTest(script["name"]):
                state = self.open_page()
                self.assertEqual(state["focused"], "screen", "the screen has the focus on load")
                self.assertScreen(state, script["first"], "at the start")
                keys, screens = script["keys"], script["screens"]
                for number, (key, expected) in enumerate(zip(keys, screens), 1):
                    before = state
                    self.press(key)
                    where = f"after key {number} ({key!r})"
                    if script["ended"] and number == len(keys):
                        state = self.wait_for(lambda s: s["ended"], "the end of the session")
                    else:
                        state = self.wait_for(lambda s: s["waits"] > before["waits"], "the wait " + where)
                    self.assertScreen(state, expected, where)
                    self.assertEqual(state["bells"] > before["bells"], expected["bell"], where + ": the bell")
                self.assertEqual(ISO_TIME.sub("TIME", state["record"]), script["record"], "the record")
                self.assertEqual(self.driver.execute_async_script(STORED), [], "nothing is stored")
                if script["ended"]:
                    self.start_again(script, state)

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
        for key in volres["keys"] + ["q"]:
            before = state
            self.press(key)
            state = self.wait_for(lambda s: s["waits"] > before["waits"] or s["ended"], "the next wait")
        self.assertTrue(state["ended"])
        top, bottom, window = self.box("record-controls")
        self.assertLessEqual(bottom, window, "the record's controls stay in the window when the session ends")
        record = self.driver.find_element(By.ID, "record")
        self.assertFalse(record.is_displayed(), "the record is shown only when asked")
        self.driver.find_element(By.ID, "show-record").click()
        self.assertTrue(record.is_displayed())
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
        self.assertEqual(ISO_TIME.sub("TIME", copied), volres["record"], "the clipboard holds the record")

        downloads = tempfile.mkdtemp(prefix="lytes-downloads-")
        try:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": downloads})
            self.driver.find_element(By.ID, "save-record").click()
            WebDriverWait(self.driver, TIMEOUT).until(
                lambda _: glob.glob(os.path.join(downloads, "*.txt")), "no .txt file was saved")
            [saved] = glob.glob(os.path.join(downloads, "*.txt"))
            with open(saved, encoding="utf-8") as file:
                self.assertEqual(ISO_TIME.sub("TIME", file.read()), volres["record"])
        finally:
            shutil.rmtree(downloads, ignore_errors=True)
        self.press("x")
        top, bottom, window = self.box("frame")
        self.assertTrue(0 <= top < window, "a key brings the screen back into the window")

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
        self.assertEqual(own, {"index.html", "lytes-page.js", "lytes.js", "lytes.css"}, "the page's own files")
        for url in requested:
            self.assertTrue(url.startswith(site) or url.startswith("data:"), "a request beyond the page: " + url[:120])

def built_with_local_screens():
    """The folder of local screens the page was built with, or "" (the build
    writes it beside the site)."""
    marker = os.path.join(OPTIONS.site, os.pardir, "local-screens.txt")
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
