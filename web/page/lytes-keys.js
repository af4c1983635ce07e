// The keys to tap: the key bar by the screen, shown by itself on a touch
// device and by the Keys control on any, with the keys the prompt takes
// marked. A tap on a key sends what that key sends from a keyboard. At a
// prompt that takes any key, one wide key named for what it does there
// ("Continue", "Repeat", "Menu") sends what Enter sends, and only it and the
// keys with a meaning of their own (M) are marked.
"use strict";

var lytesKeys = (function () {
  var bar = document.getElementById("keys");
  var toggle = document.getElementById("show-keys");
  var buttons = Array.prototype.slice.call(bar.querySelectorAll("button[data-key]"));
  var otherKeys = document.getElementById("other-keys");
  var touch = window.matchMedia("(pointer: coarse)");
  var chosen = false;  // shown or hidden with the Keys control, whatever the device

  function showBar(shown) {
    bar.hidden = !shown;
    toggle.setAttribute("aria-expanded", String(shown));
    lytesPage.fit();
  }
  showBar(touch.matches);
  touch.addEventListener("change", function () { if (!chosen) showBar(touch.matches); });
  toggle.addEventListener("click", function () {
    chosen = true;
    showBar(bar.hidden);
    lytesPage.focusHome();
  });

  buttons.forEach(function (button) {
    button.addEventListener("click", function (event) {
      lytesPage.sendKey(lytesPage.codeOf(button.getAttribute("data-key")));
      // After a tap keys go where they went; a key pressed on the button leaves the focus there.
      if (event.detail !== 0) lytesPage.focusHome();
    });
  });

  // The keys the prompt takes, by their names separated by blanks, and
  // what the others do where it takes any key; none named and nothing said
  // of the others for a prompt that takes any key alike.
  function offers(names, others) {
    var taken = names ? names.split(" ") : [];
    var anyKey = !names && !others;
    buttons.forEach(function (button) {
      var marked = button === otherKeys ? !!others : anyKey || taken.indexOf(button.getAttribute("data-key")) >= 0;
      button.toggleAttribute("data-takes", marked);
    });
    otherKeys.textContent = others || "";
    if (typeof lytesReading !== "undefined") lytesReading.offers(taken);
  }

  return { offers: offers };
})();
