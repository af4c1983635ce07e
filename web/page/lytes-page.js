// The page's side of the browser edition: it draws the screen the module
// hands it, queues the keys for the module's waits, flashes the frame for
// the bell, fits the screen to the window and holds the record's controls.
// Nothing is sent; over http(s) a worker keeps the page's own files.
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
  var recordPasses = 0;
  var unkeptPasses = 0;   // recorded since the record was last copied or saved
  var passInProgressName = "";  // the program whose pass is not in the record yet
  var endedElement = document.getElementById("ended");
  var startAgain = document.getElementById("start-again");

  for (var r = 0; r < rows; ++r) {
    var row = document.createElement("div");
    row.className = "row";
    row.textContent = " ".repeat(columns);
    screen.appendChild(row);
    rowElements.push(row);
  }

  // Each row as runs of cells alike in colour and marking, with the cursor's
  // cell apart.
  function drawRow(element, text, inverse, cursorColumn, bold) {
    var fragment = document.createDocumentFragment();
    var start = 0;
    function kind(c) {
      return (inverse[c] === "1" ? "inverse" : "") + (bold[c] === "1" ? " marked" : "") +
             (c === cursorColumn ? " cursor" : "");
    }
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
  var oneKeyToken = /<[A-Za-z0-9]>/g;
  function show(cells, inverse, cursorRow, cursorColumn, bold) {
    for (var r = 0; r < rows; ++r) {
      var from = r * columns;
      var text = cells.slice(from, from + columns);
      var mask = inverse.slice(from, from + columns);
      var marked = bold.slice(from, from + columns);
      var cursor = r === cursorRow - 1 ? cursorColumn - 1 : -1;
      var look = text + mask + marked + cursor;
      if (drawn[r] === look) continue;
      drawn[r] = look;
      drawRow(rowElements[r], text, mask, cursor, marked);
      // A row that names one key, such as "<1>  Volume resuscitation", is tapped for that key.
      var tokens = text.match(oneKeyToken);
      rowElements[r].classList.toggle("tappable", tokens !== null && tokens.length === 1);
    }
    screen.setAttribute("data-cursor-row", String(cursorRow));
    screen.setAttribute("data-cursor-column", String(cursorColumn));
    lytesReading.show(cells, inverse, cursorRow, cursorColumn, bold);
  }

  function nextKey() {
    screen.setAttribute("data-waits", String(Number(screen.getAttribute("data-waits")) + 1));
    if (keys.length) return Promise.resolve(keys.shift());
    return new Promise(function (resolve) { keyWaiter = resolve; });
  }

  // Keys typed before a single-key prompt is drawn are dropped.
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
  // The code of a KeyboardEvent.key name: null for a key the browser keeps
  // (Tab, Shift, function keys), 0 for one no program takes (a character
  // beyond printable ASCII, a dead key, IME composition).
  function codeOf(name) {
    if (Object.prototype.hasOwnProperty.call(namedKeys, name)) return namedKeys[name];
    if (name.length === 1) {
      var code = name.charCodeAt(0);
      return code >= 32 && code < 127 ? code : 0;
    }
    if (name === "Dead" || name === "Process" || name === "Unidentified") return 0;
    return name.length === 2 && name.codePointAt(0) > 0xffff ? 0 : null;  // one character beyond 16 bits
  }

  // Where the focus belongs: the screen (the grid or the reading view), or
  // "Start again" once the session has ended.
  function home() {
    if (!endedElement.hidden) return startAgain;
    return lytesReading.shown() ? document.getElementById("reading-text") : screen;
  }
  function focusHome() { home().focus({ preventScroll: true }); }

  // A key for the programs, from the keyboard, the key bar, a tap or a
  // paste. Once the session has ended, only Enter or Space does something:
  // it starts again.
  function sendKey(code) {
    if (!endedElement.hidden) {
      if (code === 13 || code === 32) startAgain.click();
      focusHome();
      return;
    }
    if (code === 0) {
      bell();
      return;
    }
    if (keyWaiter) {
      var resolve = keyWaiter;
      keyWaiter = null;
      resolve(code);
    } else {
      keys.push(code);
    }
  }

  document.addEventListener("keydown", function (event) {
    var onButton = event.target instanceof HTMLButtonElement;
    if (onButton && (event.key === "Enter" || event.key === " ")) return;
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    var code = event.isComposing || event.keyCode === 229 ? 0 : codeOf(event.key);
    if (code === null) return;
    event.preventDefault();
    focusHome();
    // Typing is for the screen: back in view if the record was scrolled to.
    (lytesReading.shown() ? readingElement : frame).scrollIntoView({ block: "nearest" });
    sendKey(code);
  });
  // No program takes composed text.
  document.addEventListener("compositionstart", function () { bell(); });

  // Pasted text is typed: its printable ASCII as keys, a line end not as
  // Enter (a pasted value is seen before it is submitted), the rest refused
  // with one bell.
  document.addEventListener("paste", function (event) {
    var text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    event.preventDefault();
    if (!endedElement.hidden) return;
    var refused = false;
    for (var i = 0; i < text.length; ++i) {
      var code = text.charCodeAt(i);
      if (code === 10 || code === 13) continue;
      if (code >= 32 && code < 127) sendKey(code);
      else refused = true;
    }
    if (refused) bell();
  });

  // The focus stays where keys go, whatever is clicked.
  window.addEventListener("load", focusHome);
  window.addEventListener("focus", focusHome);
  document.addEventListener("click", function (event) {
    if (!(event.target instanceof HTMLButtonElement) && window.getSelection().isCollapsed) focusHome();
  });
  screen.focus();

  // A tap (not a mouse click, which may only be meant to focus the page) on
  // a row that names one key sends that key.
  var pointerType = "";
  screen.addEventListener("pointerdown", function (event) { pointerType = event.pointerType; });
  screen.addEventListener("click", function (event) {
    var row = event.target instanceof Element ? event.target.closest(".row") : null;
    if (pointerType === "mouse" || !row || !window.getSelection().isCollapsed) return;
    var tokens = row.textContent.match(oneKeyToken);
    if (tokens && tokens.length === 1) sendKey(tokens[0].toLowerCase().charCodeAt(1));
  });

  // The screen as large as the window allows: the whole 80x24 grid in view
  // without scrolling sideways, the lines under it in view too, and the key
  // bar, when shown, under the grid or beside it, with its two groups of
  // keys side by side or one above the other: whichever leaves the larger
  // grid, and of grids alike the one that takes the least height. Nothing
  // covers the grid. The controls under it stay in view at a keyboard; by
  // the key bar's keys they may be scrolled to, so that a phone's grid is
  // not made smaller for them, and so may the key bar under the grid where
  // keeping it in view would make the grid smaller by more than a quarter.
  var lineHeight = 1.2;
  var consoleElement = document.getElementById("console");
  var readingElement = document.getElementById("reading");
  var keyBar = document.getElementById("keys");
  var linesUnder = ["turn-hint", "ended"].map(function (id) { return document.getElementById(id); });
  var controls = document.getElementById("record-controls");
  var arrangements = [{ beside: false, stacked: false }, { beside: false, stacked: true },
                      { beside: true, stacked: true }, { beside: true, stacked: false },
                      { beside: false, stacked: true, scrolled: true }];
  var scrolledWorth = 0.75;  // a grid with the key bar out of view counts for this much

  function arrange(arrangement) {
    consoleElement.classList.toggle("keys-beside", arrangement.beside);
    keyBar.classList.toggle("stacked", arrangement.stacked);
  }

  // The room the frame has in an arrangement, within the page's space: the
  // space less the key bar and the lines under the grid.
  function roomFor(arrangement, space) {
    arrange(arrangement);
    var kept = linesUnder.concat(keyBar.hidden ? [controls] : []).filter(function (element) {
      return element.getClientRects().length > 0;  // shown
    });
    var bottom = consoleElement.getBoundingClientRect().bottom;
    var under = Math.max.apply(null, [0].concat(kept.map(function (element) {
      return element.getBoundingClientRect().bottom - bottom;
    })));
    var gap = parseFloat(getComputedStyle(consoleElement).columnGap) || 0;
    var bar = keyBar.hidden ? { width: 0, height: 0 } : { width: keyBar.offsetWidth + gap, height: keyBar.offsetHeight + gap };
    if (arrangement.beside)
      return { width: space.width - bar.width, height: space.height - under, barHeight: bar.height - gap,
               fits: bar.height - gap <= space.height - under };
    var barUnder = arrangement.scrolled ? 0 : bar.height;
    return { width: space.width, height: space.height - under - barUnder, barHeight: 0, fits: true, under: barUnder };
  }

  // The grid's font size, as large as the window allows.
  function fitGrid() {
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
    var padding = getComputedStyle(document.querySelector("main"));
    var space = {
      width: document.documentElement.clientWidth - parseFloat(padding.paddingLeft) - parseFloat(padding.paddingRight),
      height: window.innerHeight - parseFloat(padding.paddingTop) - parseFloat(padding.paddingBottom)
    };
    var frameWidth = frame.offsetWidth - screen.offsetWidth;
    var frameHeight = frame.offsetHeight - screen.offsetHeight;
    var best = null;
    (keyBar.hidden ? arrangements.slice(0, 1) : arrangements).forEach(function (arrangement) {
      var room = roomFor(arrangement, space);
      var size = Math.min(100 * (room.width - frameWidth) / width100, (room.height - frameHeight) / (rows * lineHeight));
      var grid = size * rows * lineHeight + frameHeight;
      var height = arrangement.beside ? Math.max(grid, room.barHeight) : grid + room.under;
      var worth = arrangement.scrolled ? size * scrolledWorth : size;
      if (room.fits && (!best || worth > best.worth + 0.05 || (worth > best.worth - 0.05 && height < best.height)))
        best = { arrangement: arrangement, room: room, size: size, worth: worth, height: height };
    });
    arrange(best.arrangement);
    // Glyphs do not always scale exactly with the font: measured, and made
    // smaller until the frame is within its room.
    var size = best.size;
    for (var tries = 0; tries < 4; ++tries) {
      size = Math.max(1, Math.floor(size * 10) / 10);
      screen.style.fontSize = size + "px";
      var box = frame.getBoundingClientRect();
      var shrink = Math.min(best.room.width / box.width, best.room.height / box.height);
      if (shrink >= 1) break;
      size = size * shrink - 0.1;
    }
    return size;
  }

  // Held sideways with the key bar, the buttons stand in a column at the
  // window's right edge, always in view; the page keeps its width clear.
  var buttonsRow = document.getElementById("buttons");
  function sideways() { return window.innerWidth > window.innerHeight; }
  function placeButtons() {
    var aside = sideways() && !keyBar.hidden;
    mainElement.classList.toggle("buttons-aside", aside);
    mainElement.style.paddingRight = aside ? buttonsRow.offsetWidth + 16 + "px" : "";
  }

  // The reading view in place of the grid where the window is taller than
  // wide and the grid would be set below 12 px, unless the control under the
  // screen chose (Grid, or Large text back); the grid elsewhere.
  var readingBelow = 12;
  var readingChoice = null;  // the view chosen with the control, or null
  var readingToggle = document.getElementById("reading-toggle");
  var mainElement = document.querySelector("main");
  function showReading(shown) {
    mainElement.classList.toggle("reading", shown);
    lytesReading.setShown(shown);
  }
  function fit() {
    showReading(false);
    placeButtons();
    var gridSize = fitGrid();
    var small = !sideways() && gridSize < readingBelow;
    var reading = readingChoice === null ? small : readingChoice;
    readingToggle.hidden = !small && !reading;
    readingToggle.textContent = reading ? "Grid" : "Large text";
    if (reading) {
      showReading(true);
      fitReading();
    }
  }
  // The view takes the window's height less the key bar under it and the
  // line under both when the session has ended; the buttons may be scrolled to.
  function fitReading() {
    arrange({ beside: false, stacked: false });
    var padding = getComputedStyle(mainElement);
    var height = window.innerHeight - parseFloat(padding.paddingTop) - parseFloat(padding.paddingBottom);
    readingElement.style.height = height + "px";
    var bottom = consoleElement.getBoundingClientRect().bottom - readingElement.getBoundingClientRect().bottom;
    var under = linesUnder.filter(function (element) { return element.getClientRects().length > 0; })
      .map(function (element) { return element.getBoundingClientRect().bottom - consoleElement.getBoundingClientRect().bottom; });
    height -= bottom + Math.max.apply(null, [0].concat(under));
    readingElement.style.height = Math.max(height, 120) + "px";
  }
  readingToggle.addEventListener("click", function () {
    readingChoice = !lytesReading.shown();
    fit();
    focusHome();
  });
  window.addEventListener("resize", fit);
  fit();
  if (document.fonts) document.fonts.ready.then(fit);

  // A button that shows and hides a text under the screen. The text starts
  // under the fold: brought into view, the focus kept on the screen.
  function showsOnClick(buttonId, element) {
    var button = document.getElementById(buttonId);
    button.addEventListener("click", function () {
      element.hidden = !element.hidden;
      button.setAttribute("aria-expanded", String(!element.hidden));
      screen.focus({ preventScroll: true });
      if (!element.hidden) element.scrollIntoView({ block: "nearest" });
    });
  }

  // The sources, as the menu shows them.
  var sourcesElement = document.getElementById("sources");
  showsOnClick("show-sources", sourcesElement);
  function sources(text) { sourcesElement.textContent = text; }

  // The record: shown, copied or saved only when asked. What Copy and Save
  // did is said beside them until the record changes.
  var recordView = document.getElementById("record-view");
  var recordElement = document.getElementById("record");
  var recordStatus = document.getElementById("record-status");
  var inProgressElement = document.getElementById("record-in-progress");
  showsOnClick("show-record", recordView);
  function passesText(count) { return count + (count === 1 ? " pass" : " passes"); }
  // Said with what was copied or saved while a pass is under way.
  function notInIt() {
    return passInProgressName ? "; not the " + passInProgressName + " pass in progress" : "";
  }
  function say(text) { recordStatus.textContent = text; }
  document.getElementById("copy-record").addEventListener("click", function () {
    screen.focus();
    if (!recordPasses) {
      say("nothing to copy yet: no pass has been recorded");
      return;
    }
    var text = recordText;
    var count = recordPasses;
    var copied = navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject();
    copied.catch(function () {
      var area = document.createElement("textarea");
      area.value = text;
      document.body.appendChild(area);
      area.select();
      var done = document.execCommand("copy");
      area.remove();
      if (!done) throw new Error("the browser refused the clipboard");
    }).then(function () {
      unkeptPasses = Math.min(unkeptPasses, recordPasses - count);  // those recorded since the copy began
      say(passesText(count) + " copied" + notInIt());
    },
            function () { say("not copied: the browser refused the clipboard"); })
      .finally(function () { screen.focus(); });
  });
  document.getElementById("save-record").addEventListener("click", function () {
    screen.focus();
    if (!recordPasses) {
      say("nothing to save yet: no pass has been recorded");
      return;
    }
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
    unkeptPasses = 0;
    say("saved as " + link.download + notInIt());
  });
  // The module hands over each block as it is appended; the record is kept
  // here, so it grows with the page's memory, not the module's.
  function record(block) {
    recordText += block;
    recordPasses += 1;
    unkeptPasses += 1;
    recordElement.append(block);
    say("");
  }
  // The record view says when the pass under way is not in it yet.
  function passInProgress(name) {
    passInProgressName = name;
    inProgressElement.hidden = !name;
    inProgressElement.textContent = name ? "The " + name + " pass in progress is not in the record yet: it is " +
                                           "added when the pass ends after its conclusion." : "";
  }

  // A reload or a closed tab would forget the record: the browser asks
  // first while a concluded pass is neither copied nor saved.
  window.addEventListener("beforeunload", function (event) {
    if (!unkeptPasses) return;
    event.preventDefault();
    event.returnValue = "";
  });

  function program(name) { screen.setAttribute("data-program", name); }

  // The session has ended: a plain line, and "Start again" runs the menu anew.
  function ended(line) {
    document.getElementById("ended-line").textContent = line;
    endedElement.hidden = false;
    fit();  // the line takes room: the controls under it stay in the window
    startAgain.focus();
    return new Promise(function (resolve) {
      startAgain.addEventListener("click", function () {
        endedElement.hidden = true;
        fit();
        keys.length = 0;
        screen.focus();
        resolve();
      }, { once: true });
    });
  }

  // The units asked for in the page's address (index.html?units=metric), or
  // null.
  function addressUnits() { return new URLSearchParams(location.search).get("units"); }

  // The module has stopped for good (out of memory, an internal fault): the
  // screen stays as it was, a line says so, and the record's controls go on
  // working on what was recorded, which a reload would forget.
  function stopped(reason) {
    document.getElementById("ended-line").textContent = "The page has stopped (" + reason + "). " +
        "Copy or save the record now: reloading the page forgets it.";
    startAgain.hidden = true;
    endedElement.hidden = false;
    fit();
  }

  return { show: show, nextKey: nextKey, pause: pause, discardKeys: discardKeys, bell: bell, record: record,
           passInProgress: passInProgress, sources: sources, addressUnits: addressUnits, program: program,
           ended: ended, stopped: stopped, codeOf: codeOf, sendKey: sendKey, focusHome: focusHome, fit: fit };
})();

// Over http(s) a worker keeps the page's own files, so that the page opens
// without the network after its first visit; from a file there is none.
window.addEventListener("load", function () {
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol))
    navigator.serviceWorker.register("lytes-worker.js").catch(function () {});
});

// The module's settings: its output goes to the console only.
var Module = {
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onAbort: function (reason) { lytesPage.stopped(String(reason)); }
};
