// The page's side of the browser edition: it draws the screen the module
// hands it, queues the keys for the module's waits, flashes the frame for
// the bell and holds the record's controls. Nothing is stored or sent.
"use strict";

var lytesPage = (function () {
  var rows = 24;
  var columns = 80;
  var screen = document.getElementById("screen");
  var frame = document.getElementById("frame");
  var rowElements = [];
  var keys = [];          // keys typed and not yet read
  var keyWaiter = null;   // resolves the module's wait for a key
  var recordText = "";

  for (var r = 0; r < rows; ++r) {
    var row = document.createElement("div");
    row.className = "row";
    row.textContent = " ".repeat(columns);
    screen.appendChild(row);
    rowElements.push(row);
  }

  // Each row as runs of cells alike in colour, with the cursor's cell apart.
  function drawRow(element, text, inverse, cursorColumn) {
    var fragment = document.createDocumentFragment();
    var start = 0;
    function kind(c) { return (inverse[c] === "1" ? "inverse" : "") + (c === cursorColumn ? " cursor" : ""); }
    for (var c = 1; c <= columns; ++c) {
      if (c < columns && kind(c) === kind(start)) continue;
      var span = document.createElement("span");
      var name = kind(start).trim();
      if (name) span.className = name;
      span.textContent = text.slice(start, c);
      fragment.appendChild(span);
      start = c;
    }
    element.replaceChildren(fragment);
  }

  // A row is drawn again only when it changed, so that a screen reader
  // announces what a key changed, not the whole screen each time.
  var drawn = [];
  function show(cells, inverse, cursorRow, cursorColumn) {
    for (var r = 0; r < rows; ++r) {
      var from = r * columns;
      var text = cells.slice(from, from + columns);
      var mask = inverse.slice(from, from + columns);
      var cursor = r === cursorRow - 1 ? cursorColumn - 1 : -1;
      var look = text + mask + cursor;
      if (drawn[r] === look) continue;
      drawn[r] = look;
      drawRow(rowElements[r], text, mask, cursor);
    }
    screen.setAttribute("data-cursor-row", String(cursorRow));
    screen.setAttribute("data-cursor-column", String(cursorColumn));
  }

  function nextKey() {
    screen.setAttribute("data-waits", String(Number(screen.getAttribute("data-waits")) + 1));
    if (keys.length) return Promise.resolve(keys.shift());
    return new Promise(function (resolve) { keyWaiter = resolve; });
  }

  // Keys typed before a question that bears on safety is shown are dropped.
  function discardKeys() { keys.length = 0; }

  // Keys typed during a pause are dropped when it ends.
  function pause(milliseconds) {
    return new Promise(function (resolve) {
      setTimeout(function () { keys.length = 0; resolve(); }, milliseconds);
    });
  }

  function bell() {
    screen.setAttribute("data-bells", String(Number(screen.getAttribute("data-bells")) + 1));
    frame.classList.remove("flash");
    void frame.offsetWidth;  // restarts the flash when bells come close together
    frame.classList.add("flash");
    clearTimeout(bell.timer);
    bell.timer = setTimeout(function () { frame.classList.remove("flash"); }, 150);
  }

  // The module's key codes: a character code, or a negative one for an arrow.
  var namedKeys = { Enter: 13, Backspace: 8, Escape: 27, ArrowLeft: -1, ArrowRight: -2, ArrowUp: -3, ArrowDown: -4 };
  function keyCode(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return null;
    if (Object.prototype.hasOwnProperty.call(namedKeys, event.key)) return namedKeys[event.key];
    if (event.key.length === 1) {
      var code = event.key.charCodeAt(0);
      return code >= 32 && code < 127 ? code : 0;
    }
    return null;  // Tab, Shift, function keys: the browser's
  }

  document.addEventListener("keydown", function (event) {
    var onButton = event.target instanceof HTMLButtonElement;
    if (onButton && (event.key === "Enter" || event.key === " ")) return;
    var code = keyCode(event);
    if (code === null) return;
    event.preventDefault();
    screen.focus();
    // Typing is for the screen: back in view if the record was scrolled to.
    frame.scrollIntoView({ block: "nearest" });
    if (keyWaiter) {
      var resolve = keyWaiter;
      keyWaiter = null;
      resolve(code);
    } else {
      keys.push(code);
    }
  });

  // The screen has the focus from the start and gets it back from the page.
  window.addEventListener("load", function () { screen.focus(); });
  window.addEventListener("focus", function () { screen.focus(); });
  document.addEventListener("click", function (event) {
    if (!(event.target instanceof HTMLButtonElement) && window.getSelection().isCollapsed) screen.focus();
  });
  screen.focus();

  // The font size that makes 80 columns fill the window's width, as long as
  // the 24 rows and the lines under them still fit its height.
  var lineHeight = 1.2;
  function fit() {
    var probe = document.createElement("span");
    probe.style.font = getComputedStyle(screen).font;
    probe.style.fontSize = "100px";
    probe.style.position = "absolute";
    probe.style.visibility = "hidden";
    probe.style.whiteSpace = "pre";
    probe.textContent = "M".repeat(columns);
    document.body.appendChild(probe);
    var width100 = probe.getBoundingClientRect().width;
    probe.remove();
    var main = document.querySelector("main");
    var mainPadding = main.offsetWidth - main.clientWidth + 16;
    var frameWidth = frame.offsetWidth - screen.offsetWidth;
    var frameHeight = frame.offsetHeight - screen.offsetHeight;
    // The lines under the screen, not the record, which may scroll.
    var record = document.getElementById("record");
    var below = main.offsetHeight - frame.offsetHeight - (record.hidden ? 0 : record.offsetHeight);
    var byWidth = 100 * (document.documentElement.clientWidth - frameWidth - mainPadding) / width100;
    var byHeight = (window.innerHeight - frameHeight - below - mainPadding) / (rows * lineHeight);
    screen.style.fontSize = Math.max(8, Math.floor(Math.min(byWidth, byHeight) * 10) / 10) + "px";
  }
  window.addEventListener("resize", fit);
  fit();
  if (document.fonts) document.fonts.ready.then(fit);

  // The record: shown, copied or saved only when asked.
  var recordElement = document.getElementById("record");
  var showButton = document.getElementById("show-record");
  showButton.addEventListener("click", function () {
    recordElement.hidden = !recordElement.hidden;
    showButton.setAttribute("aria-expanded", String(!recordElement.hidden));
    // The record starts under the fold: brought into view, the focus kept.
    screen.focus({ preventScroll: true });
    if (!recordElement.hidden) recordElement.scrollIntoView({ block: "nearest" });
  });
  document.getElementById("copy-record").addEventListener("click", function () {
    var copied = navigator.clipboard ? navigator.clipboard.writeText(recordText) : Promise.reject();
    copied.catch(function () {
      var area = document.createElement("textarea");
      area.value = recordText;
      document.body.appendChild(area);
      area.select();
      document.execCommand("copy");
      area.remove();
    }).finally(function () { screen.focus(); });
  });
  document.getElementById("save-record").addEventListener("click", function () {
    var url = URL.createObjectURL(new Blob([recordText], { type: "text/plain" }));
    var link = document.createElement("a");
    var now = new Date();
    var day = now.getFullYear() + "-" + String(now.getMonth() + 1).padStart(2, "0") + "-" +
              String(now.getDate()).padStart(2, "0");
    link.href = url;
    link.download = "lytes-record-" + day + ".txt";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 0);
    screen.focus();
  });
  function record(text) {
    recordText = text;
    recordElement.textContent = text;
  }

  function program(name) { screen.setAttribute("data-program", name); }

  // The session has ended: a plain line, and "Start again" runs the menu anew.
  function ended(line) {
    var endedElement = document.getElementById("ended");
    document.getElementById("ended-line").textContent = line;
    endedElement.hidden = false;
    fit();  // the line takes room: the controls under it stay in the window
    var button = document.getElementById("start-again");
    button.focus();
    return new Promise(function (resolve) {
      button.addEventListener("click", function () {
        endedElement.hidden = true;
        fit();
        keys.length = 0;
        screen.focus();
        resolve();
      }, { once: true });
    });
  }

  return { show: show, nextKey: nextKey, pause: pause, discardKeys: discardKeys, bell: bell, record: record, program: program, ended: ended };
})();

// The module's settings: its output goes to the console only.
var Module = {
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); }
};
