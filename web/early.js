// SPDX-License-Identifier: MIT
// Runs before the face is drawn, so that no key is lost while the page's script is still on its
// way: it keeps every key typed and every click until that script takes over and replays them
// (quorvelEarly(), in quorvel.js). Typed characters do nothing else meanwhile.
'use strict';
(() => {
  const kept = [];
  const keep = (event) => {
    if (event.type === 'keydown' && !event.ctrlKey && !event.metaKey) event.preventDefault();
    kept.push(event);
  };
  const kinds = ['keydown', 'click'];
  for (const kind of kinds) document.addEventListener(kind, keep, true);
  self.quorvelEarly = () => {
    for (const kind of kinds) document.removeEventListener(kind, keep, true);
    return kept.splice(0);
  };
})();
