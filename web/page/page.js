// The page around the game: the canvas, the loading line, the game's log in the console, the
// few run options a link may carry, and the read-only hooks (window.mosaic) for tests.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  var note = document.getElementById('note');

  // ?seed=7&bot&seconds=60&virtual-clock plays a given run; nothing else of the address is read.
  function argumentsFromAddress() {
    var query = new URLSearchParams(window.location.search);
    var args = [];
    if (/^[0-9]{1,20}$/.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));
    if (/^[0-9]{1,6}(\.[0-9]+)?$/.test(query.get('seconds') || '')) args.push('--seconds', query.get('seconds'));
    ['bot', 'virtual-clock', 'debug'].forEach(function (flag) {
      if (query.has(flag)) args.push('--' + flag);
    });
    return args;
  }

  // The game writes its log to standard error: errors stay errors, the rest is information.
  function logLine(line) {
    if (/^(error: |mosaic-cubes: )/.test(line)) console.error(line);
    else if (/^warning: /.test(line)) console.warn(line);
    else console.log(line);
  }

  function show(element, text, seconds) {
    element.textContent = text;
    element.hidden = false;
    if (seconds) setTimeout(function () { element.hidden = true; }, seconds * 1000);
  }

  // No pinch zoom in browsers that ignore the viewport's wish, no long-press menu.
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  window.Module = {
    canvas: canvas,
    arguments: argumentsFromAddress(),
    print: logLine,
    printErr: logLine,
    setStatus: function (text) {
      if (text) show(status, text.replace(/\([0-9.\/]+\)/, '').trim() || 'Loading…');
    },
    onRuntimeInitialized: function () {
      status.hidden = true;
      window.mosaic.firstFrameMs = null;
      requestAnimationFrame(function () {
        window.mosaic.firstFrameMs = performance.now();
      });
      if (Module.mosaicStorageKept === false) {
        show(note, 'This browser keeps no data for this page: progress will not be kept.', 8);
      }
    },
    onAbort: function () {
      show(status, 'The game stopped. Reload the page to play again.');
    },
  };

  // Read-only hooks: the game's report, and where a point of the world shows on the page.
  window.mosaic = {
    firstFrameMs: null,
    report: function () {
      return JSON.parse(Module.ccall('mosaic_report_json', 'string', [], []));
    },
    // Page coordinates (CSS pixels from the top left) of a world point.
    pagePoint: function (x, y, z) {
      var point = JSON.parse(Module.ccall('mosaic_screen_point', 'string', ['number', 'number', 'number'], [x, y, z]));
      var box = canvas.getBoundingClientRect();
      var scale = canvas.width / box.width;
      return { x: box.left + point[0] / scale, y: box.top + (canvas.height - point[1]) / scale };
    },
    storageKept: function () { return Module.mosaicStorageKept === true; },
    // How many copies to IndexedDB have finished, and whether one is under way.
    persisted: function () { return Module.mosaicPersisted || 0; },
    persisting: function () { return Module.mosaicPersisting === true; },
  };
})();
