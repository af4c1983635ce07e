// The reading view: where the 80-column grid would be too small to read (a
// phone held upright), the screen shown as text that fits the width, in
// blocks made by the rules below (HACKING lists them). The text is the
// grid's, character for character; only row ends, with the blanks around
// them, become one blank. The block of the question being asked stays in
// view, and so does a question over the bottom row; a tap on an option's
// block presses its key where the prompt takes it.
"use strict";

var lytesReading = (function () {
  // A prose row whose text ends at or before this column ends its
  // paragraph: a value, a heading or a question stands on a line of its own.
  var shortRowEnd = 60;
  // A row that begins with this many blanks or more continues the row above.
  var continuationIndent = 3;

  function blank(text) { return !/\S/.test(text); }
  function indent(text) { return text.length - text.replace(/^ +/, "").length; }
  function textEnd(text) { return text.replace(/ +$/, "").length; }

  // The key of a row that begins with an option: "<K>" first on the row
  // ("<1>  Volume resuscitation", "<H> Height."), or one digit after one
  // blank (" 2 MODERATELY SEVERE: ..."); "" for any other row.
  function optionKey(text) {
    var found = /^ *<([A-Za-z0-9])>/.exec(text) || /^ ([1-9]) +\S/.exec(text);
    return found ? found[1].toUpperCase() : "";
  }

  // A row of columns has two or more inner runs of two or more blanks.
  var numberedPoint = /^ ?(?:\(\d{1,2}\)|\d{1,2}[.)]) +\S/;
  var heading = /^ {0,2}[A-Z][A-Z0-9+-]+(?::| +[A-Z][A-Z0-9+-]*(?![a-z]))/;

  function columnsRow(text) {
    var runs = text.trim().match(/ {2,}/g);
    return runs !== null && runs.length >= 2;
  }

  function allInverse(text, mask) {
    for (var c = 0; c < text.length; ++c)
      if (text[c] !== " " && mask[c] !== "1") return false;
    return true;
  }

  // The blocks of a screen (rows and their inverse masks, the cursor's row
  // counted from 1), in order: {kind, rows, key}, where kind is "title",
  // "paragraph", "option" (key: its key), "point", "columns" or "bottom" (a question
  // or notice over the bottom row), and rows are row numbers from 1.
  // 1. A blank row ends the block above; the cursor's row, blank, is a
  //    paragraph of its own (where a typed value goes).
  // 2. The bottom row all in inverse is the question over it.
  // 3. Row 1, and a row whose text is all inverse, is a title.
  // 4. A row that begins with an option's number or letter begins an option;
  //    one that begins with a numbered point ("1.", "2)", "(3)") begins a
  //    point.
  // 5. The question's row (the cursor's, or the row above it when the
  //    cursor's is blank) begins a block.
  // 6. A row that begins with three blanks or more continues the block
  //    above, unless that is a title.
  // 7. A row of columns joins the columns above, or begins columns; the
  //    question's row is never columns: it wraps, its cursor in view.
  // 8. Any other row is prose: it joins the paragraph above, unless that
  //    paragraph's last row ended short (at or before column 60) or the row
  //    begins with a heading (a word in capitals followed by a colon or by
  //    another word in capitals: "NO BLEEDING:", "COLLOID:").
  function blocks(rows, inverse, cursorRow) {
    var result = [];
    var open = null;  // the block the next row may join
    var questionRow = cursorRow > 1 && cursorRow <= rows.length && blank(rows[cursorRow - 1]) ? cursorRow - 1 : cursorRow;
    for (var r = 0; r < rows.length; ++r) {
      var text = rows[r];
      var mask = inverse[r] || "";
      var number = r + 1;
      var block = null;
      if (blank(text)) {
        if (number === cursorRow) result.push({ kind: "paragraph", rows: [number], key: "" });
        open = null;
        continue;
      }
      var question = number === questionRow;
      if (number === rows.length && mask.indexOf("0") < 0) {
        block = { kind: "bottom", rows: [number], key: "" };
      } else if (number === 1 || allInverse(text, mask)) {
        block = { kind: "title", rows: [number], key: "" };
      } else if (optionKey(text)) {
        block = { kind: "option", rows: [number], key: optionKey(text) };
      } else if (numberedPoint.test(text)) {
        block = { kind: "point", rows: [number], key: "" };
      } else if (!question && open && open.kind !== "title" && open.kind !== "bottom" &&
                 indent(text) >= continuationIndent) {
        open.rows.push(number);
      } else if (!question && columnsRow(text)) {
        if (!question && open && open.kind === "columns") open.rows.push(number);
        else block = { kind: "columns", rows: [number], key: "" };
      } else if (!question && open && open.kind === "paragraph" && !open.endsShort && !heading.test(text)) {
        open.rows.push(number);
      } else {
        block = { kind: "paragraph", rows: [number], key: "" };
      }
      if (block) {
        result.push(block);
        open = block;
      }
      open.endsShort = textEnd(text) <= shortRowEnd;
    }
    result.forEach(function (each) { delete each.endsShort; });
    return result;
  }

  var view = document.getElementById("reading");
  var textElement = document.getElementById("reading-text");
  var bottomElement = document.getElementById("reading-bottom");
  var offered = [];       // the keys the prompt names, as the key bar names them
  var shownScreen = "";   // the rows but the cursor's, to tell a new screen from a key's echo
  var last = null;        // the screen last handed over, drawn again when the view is shown

  // The part [from, to) of a row as spans alike in colour, with the cursor's
  // cell apart; a cursor on a blank beyond the text is a mark with no text.
  function rowSpans(parent, text, mask, marked, from, to, cursorColumn) {
    function kind(c) {
      return (mask[c] === "1" ? "inverse" : "") + (marked[c] === "1" ? " marked" : "") +
          (c === cursorColumn ? " cursor" : "");
    }
    if (cursorColumn >= 0 && cursorColumn < from) parent.appendChild(cursorMark());
    var start = from;
    for (var c = from + 1; c <= to; ++c) {
      if (c < to && kind(c) === kind(start)) continue;
      var span = document.createElement("span");
      var name = kind(start).trim();
      if (name) span.className = name;
      span.textContent = text.slice(start, c);
      parent.appendChild(span);
      start = c;
    }
    if (cursorColumn >= to) parent.appendChild(cursorMark());
  }
  function cursorMark() {
    var mark = document.createElement("span");
    mark.className = "cursor-mark";
    return mark;
  }

  function blockElement(block, rows, inverse, bold, cursorRow, cursorColumn) {
    var element = document.createElement("div");
    element.className = "block " + block.kind;
    var cursorAt = function (number) { return number === cursorRow ? cursorColumn - 1 : -1; };
    if (block.kind === "columns") {
      // Columns keep their places: the rows' common indent goes, the rest stays.
      var from = Math.min.apply(null, block.rows.map(function (number) { return indent(rows[number - 1]); }));
      block.rows.forEach(function (number) {
        var line = document.createElement("div");
        line.className = "line";
        var text = rows[number - 1];
        rowSpans(line, text, inverse[number - 1], bold[number - 1], from, textEnd(text), cursorAt(number));
        element.appendChild(line);
      });
    } else {
      block.rows.forEach(function (number, index) {
        var text = rows[number - 1];
        if (index > 0) element.appendChild(document.createTextNode(" "));
        var start = blank(text) ? 0 : indent(text);
        rowSpans(element, text, inverse[number - 1], bold[number - 1], start, Math.max(start, textEnd(text)), cursorAt(number));
      });
    }
    if (block.kind === "option") {
      element.setAttribute("data-key", block.key);
      element.classList.toggle("takes", offered.indexOf(keyName(block.key)) >= 0);
    }
    return element;
  }

  // The key bar's name of a key: a letter in lower case.
  function keyName(key) { return key.toLowerCase(); }

  // The screen as the grid shows it: 24 rows of 80 cells, their inverse
  // and marked cells, and the cursor.
  function show(cells, inverse, cursorRow, cursorColumn, bold) {
    last = { cells: cells, inverse: inverse, cursorRow: cursorRow, cursorColumn: cursorColumn, bold: bold };
    if (view.hidden) return;
    var rows = [];
    var masks = [];
    var marks = [];
    for (var r = 0; r < 24; ++r) {
      rows.push(cells.slice(r * 80, r * 80 + 80));
      masks.push(inverse.slice(r * 80, r * 80 + 80));
      marks.push((bold || "").slice(r * 80, r * 80 + 80));
    }
    var found = blocks(rows, masks, cursorRow);
    var asking = document.createElement("div");
    asking.className = "asking";
    var fragment = document.createDocumentFragment();
    var bottom = document.createDocumentFragment();
    found.forEach(function (block, index) {
      var element = blockElement(block, rows, masks, marks, cursorRow, cursorColumn);
      if (block.kind === "bottom") {
        bottom.appendChild(element);
        return;
      }
      // The question's block, and the one above a typed value's own row, stay in view.
      var next = found[index + 1];
      var typedBelow = next && next.rows.indexOf(cursorRow) === 0 && blank(rows[cursorRow - 1]);
      if (block.rows.indexOf(cursorRow) >= 0 || typedBelow) {
        if (!asking.parentNode) fragment.appendChild(asking);
        asking.appendChild(element);
      } else {
        fragment.appendChild(element);
      }
    });
    textElement.replaceChildren(fragment);
    // Kept in view only where it leaves most of the text to read.
    asking.classList.toggle("kept", asking.offsetHeight <= textElement.clientHeight * 0.4);
    bottomElement.replaceChildren(bottom);
    bottomElement.hidden = !bottomElement.firstChild;
    // A new screen is read from its top; a key's echo leaves the place read.
    var screenText = rows.filter(function (row, index) { return index !== cursorRow - 1; }).join("");
    if (screenText !== shownScreen) textElement.scrollTop = 0;
    shownScreen = screenText;
  }

  // The keys the prompt names, as the key bar names them.
  function offers(names) {
    offered = names.slice();
    Array.prototype.forEach.call(textElement.querySelectorAll(".option"), function (element) {
      element.classList.toggle("takes", offered.indexOf(keyName(element.getAttribute("data-key"))) >= 0);
    });
  }

  // A tap (not a mouse click) on an option's block where the prompt takes
  // its key presses that key; at a typed choice it types the digit only.
  var pointerType = "";
  textElement.addEventListener("pointerdown", function (event) { pointerType = event.pointerType; });
  textElement.addEventListener("click", function (event) {
    var block = event.target instanceof Element ? event.target.closest(".option.takes") : null;
    if (pointerType === "mouse" || !block || !window.getSelection().isCollapsed) return;
    lytesPage.sendKey(keyName(block.getAttribute("data-key")).charCodeAt(0));
  });

  // Shows the view in place of the grid, or hides it.
  function setShown(shown) {
    view.hidden = !shown;
    if (shown && last) {
      shownScreen = "";
      show(last.cells, last.inverse, last.cursorRow, last.cursorColumn, last.bold);
    }
  }

  return { blocks: blocks, show: show, offers: offers, setShown: setShown,
           shown: function () { return !view.hidden; } };
})();
