// The page around zv or setup (index.html, setup.html): the canvas at 4:3
// in device pixels, keys and mouse to the program, the speaker as a
// WebAudio square wave, full screen, downloads of pictures and printer
// output, hardcopies in the browser's print dialog, and the fault screen for
// a trap. The page's address may give the program's arguments:
// ?arg=--clock&arg=2024-03-01T21:00, a script to play with ?script=URL (its
// snapshots go to /snaps), and ?printer=datei to offer the printer's raw
// bytes as a download instead of the print dialog (the page's "Drucker"
// choice, kept in the browser).
'use strict';
var Module = (function () {
  var canvas = document.getElementById('bild');
  var query = new URLSearchParams(location.search);
  var program = document.body.dataset.program || 'zv';
  var args = query.getAll('arg');
  if (query.get('script')) args.push('--script', '/skript.txt', '--snapshot-dir', '/snaps');
  // Each hardcopy goes to this file outside the folder; the page takes it
  // from there when the program closes it.
  var printerFile = '/drucker.prn';
  if (args.indexOf('--printer') < 0) args.push('--printer', printerFile);
  var printerChoice = document.getElementById('drucker');
  if (printerChoice) {
    printerChoice.value = query.get('printer') || localStorage.getItem('zv-drucker') || 'dialog';
    printerChoice.addEventListener('change', function () { localStorage.setItem('zv-drucker', printerChoice.value); });
  }

  var module = {
    canvas: canvas,
    arguments: args,
    zvProgram: program,
    zvScript: query.get('script'),
    zvTones: [],      // [ms, Hz] of every change, for the tests
    zvOffered: [],    // names of the files offered as downloads
    zvKeys: [],       // the bytes each key gave the program, in hex
    zvPointer: null,  // the program's mouse position after the last event
    zvExit: null,     // the exit status once the program has ended
    zvFirstDrawn: 0,  // when the canvas first and last showed what the
    zvLastDrawn: 0,   // program drew (ms, page time; blinking aside)
    zvShowingMs: 0,   // time spent rendering, scaling and handing over pictures
  };

  // The canvas keeps the size it is shown at, in device pixels.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width === w && canvas.height === h) return;
    canvas.width = w;
    canvas.height = h;
    if (module._zv_browser_resized) { module._zv_browser_resized(); wake(); }
  }
  fit();
  new ResizeObserver(fit).observe(canvas);
  window.addEventListener('resize', fit);

  function wake() { if (module.zvWake) module.zvWake(); }

  // Sound only after a user gesture: the audio context is made at the first.
  var audio = null, oscillator = null;
  function gesture() {
    if (audio) return;
    try {
      audio = new AudioContext();
    } catch (e) {
      audio = null;
    }
  }
  module.zvTone = function (hz) {
    module.zvTones.push([Math.round(performance.now()), hz]);
    if (oscillator) { oscillator.stop(); oscillator = null; }
    if (!audio || hz <= 0) return;
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    var gain = audio.createGain();
    gain.gain.value = 0.05;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
  };

  function fullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else canvas.requestFullscreen().catch(function () {});
  }
  document.getElementById('vollbild').addEventListener('click', function () { fullscreen(); canvas.focus(); });

  canvas.addEventListener('keydown', function (e) {
    gesture();
    if (e.altKey && e.key === 'Enter') {
      e.preventDefault();
      fullscreen();
      return;
    }
    if (!module._zv_browser_key) return;
    // Straight to the export: ccall would take the program's sleep for this call's.
    module.zvKeyName = e.key;
    var bytes = module.UTF8ToString(module._zv_browser_key(e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0));
    module.zvKeys.push(bytes);
    if (bytes) {
      e.preventDefault();
      wake();
    }
  });

  function mouse(e, button, down) {
    if (!module._zv_browser_mouse) return;
    var x = Math.floor(e.offsetX * canvas.width / canvas.clientWidth);
    var y = Math.floor(e.offsetY * canvas.height / canvas.clientHeight);
    var p = module._zv_browser_mouse(x, y, button, down);
    module.zvPointer = [p >> 16, p & 0xFFFF];
    wake();
  }
  var buttons = { 0: 0, 2: 1, 1: 2 };
  canvas.addEventListener('mousemove', function (e) { mouse(e, -1, 0); });
  canvas.addEventListener('mousedown', function (e) { gesture(); canvas.focus(); mouse(e, buttons[e.button], 1); e.preventDefault(); });
  canvas.addEventListener('mouseup', function (e) { mouse(e, buttons[e.button], 0); });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  function offer(name, data) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    module.zvOffered.push(name);
  }

  // The page the printer would print, as an image at its size in inches,
  // then the browser's print dialog (shown once the image is ready).
  function printPage(bytes) {
    var raster = window.zvPrinterRaster.decodePrinterBytes(bytes);
    if (!raster.width || !raster.height) return;
    var picture = document.createElement('canvas');
    picture.width = raster.width;
    picture.height = raster.height;
    var context = picture.getContext('2d');
    var image = context.createImageData(raster.width, raster.height);
    for (var i = 0; i < raster.dots.length; ++i) {
      var v = raster.dots[i] ? 0 : 255;
      image.data[4 * i] = image.data[4 * i + 1] = image.data[4 * i + 2] = v;
      image.data[4 * i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    var sheet = document.getElementById('druckseite');
    sheet.textContent = '';
    var heading = document.createElement('pre');
    heading.textContent = raster.text.join('\n');
    var img = document.createElement('img');
    img.style.width = raster.width / raster.dpi_x + 'in';
    img.style.height = raster.height / raster.dpi_y + 'in';
    img.onload = function () { window.print(); };
    img.src = picture.toDataURL('image/png');
    sheet.appendChild(heading);
    sheet.appendChild(img);
  }

  // Pictures (D in a view) are kept in the folder and offered as downloads;
  // a hardcopy goes to the print dialog, or its bytes are offered.
  module.zvWritten = function (path) {
    if (path === printerFile) {
      var bytes = module.FS.readFile(path);
      module.FS.unlink(path);
      if (!bytes.length) return;
      if (printerChoice && printerChoice.value === 'datei') offer('DRUCKER.PRN', bytes);
      else printPage(bytes);
      return;
    }
    // Only the program's own pictures, in the stored folder; the snapshots
    // of a script are written elsewhere.
    if (path.indexOf('/zenithovar/') !== 0) return;
    var name = path.slice(path.lastIndexOf('/') + 1);
    if (/\.(PCX|png)$/i.test(name)) offer(name, module.FS.readFile(path));
  };

  module.onExit = function (status) {
    module.zvExit = status;
    document.getElementById('ende').hidden = false;
  };
  // A trap after the program has waited once reaches the page, not main.
  window.addEventListener('error', function (e) {
    if (e.error instanceof WebAssembly.RuntimeError && module.zvTrap && module.zvTrap(e.error)) e.preventDefault();
  });
  canvas.focus();
  return module;
})();
