// The page's side of the browser backend (src/platform/backend_browser.cpp).
// The page (zv_page.js) gives Module.canvas and Module.zvTone.
mergeInto(LibraryManager.library, {
  zv_browser_sleep: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      var done = false, timer = 0;
      var wake = function () {
        if (done) return;
        done = true;
        if (timer) clearTimeout(timer);
        Module.zvWake = null;
        wakeUp();
      };
      Module.zvWake = wake;
      if (ms === 0) {
        // Only a turn of the event loop: no timer clamping.
        var channel = new MessageChannel();
        channel.port1.onmessage = wake;
        channel.port2.postMessage(0);
      } else if (ms > 0) {
        timer = setTimeout(wake, ms);
      }
    });
  },
  zv_browser_now: function () {
    return performance.now();
  },
  zv_browser_canvas_size: function (width, height) {
    HEAP32[width >> 2] = Module.canvas.width;
    HEAP32[height >> 2] = Module.canvas.height;
  },
  zv_browser_put: function (rgba, width, height, x, y, w, h, drawn) {
    var context = Module.zvContext || (Module.zvContext = Module.canvas.getContext('2d'));
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    context.putImageData(image, 0, 0, x, y, w, h);
    if (drawn) {
      if (!Module.zvFirstDrawn) Module.zvFirstDrawn = performance.now();
      Module.zvLastDrawn = performance.now();
    }
  },
  zv_browser_showing: function (ms) {
    Module.zvShowingMs += ms;
  },
  zv_browser_read: function (rgba, width, height) {
    var context = Module.zvContext || (Module.zvContext = Module.canvas.getContext('2d'));
    HEAPU8.set(context.getImageData(0, 0, width, height).data, rgba);
  },
  zv_browser_tone: function (hz) {
    if (Module.zvTone) Module.zvTone(hz);
  },
  zv_browser_pointer: function (hidden) {
    Module.canvas.style.cursor = hidden ? 'none' : 'default';
  },
  zv_browser_key_name: function (out, size) {
    stringToUTF8(Module.zvKeyName || '', out, size);
  },
  zv_browser_title: function (title) {
    document.title = UTF8ToString(title);
  },
});
