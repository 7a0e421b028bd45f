// SPDX-License-Identifier: MIT
// The floor page's one script: usable as soon as it runs, marked as the calculator marks itself.
document.getElementById('line').textContent = ' FIND V,W,DIL,CNC';
document.documentElement.dataset.state = 'ready';
performance.mark('quorvel-usable');
