// The page a printer would print from the program's raw printer bytes: the
// dot-matrix bit-image bands (ESC K/L/Y/Z and ESC * m, 8 or 24 pins a
// column) laid out by the line spacing (ESC 2, ESC 3 n, ESC A n, LF), or the
// raster rows of a laser or ink-jet printer (ESC * t n R, ESC * b n W).
// Text between the pictures is kept as lines. The result's dots are one
// byte a dot, 1 for black, width x height at dpi_x x dpi_y, from the first
// dot row printed.
'use strict';
(function (exports) {
  const ESC = 0x1b;
  // Horizontal dots per inch of the bit-image modes.
  const ESCP_DPI = { 0: 60, 1: 120, 2: 120, 3: 240, 4: 80, 5: 72, 6: 90, 7: 144,
                     32: 60, 33: 120, 38: 90, 39: 180, 40: 360 };
  const SHORT_MODES = { 0x4b: 0, 0x4c: 1, 0x59: 2, 0x5a: 3 };  // K, L, Y, Z

  // A PCL escape after ESC *: group letter, number, command letter.
  function pclAt(bytes, at) {
    const group = bytes[at];
    if (group < 0x61 || group > 0x7a) return null;
    let end = at + 1;
    while (end < bytes.length && ((bytes[end] >= 0x30 && bytes[end] <= 0x39) || bytes[end] === 0x2d)) ++end;
    if (end === at + 1 || end >= bytes.length) return null;
    const value = Number(String.fromCharCode(...bytes.subarray(at + 1, end)));
    return { group: String.fromCharCode(group), value, command: String.fromCharCode(bytes[end]).toUpperCase(),
             next: end + 1 };
  }

  function decode(input) {
    const bytes = input instanceof Uint8Array ? input : Uint8Array.from(input);
    // Whether the bands are 24 pins tall decides the units of the spacing.
    let pins24 = false;
    const bands = [], rows = [], text = [];
    let line = '', inch = 0, spacing = 1 / 6, x = 0, pclDpi = 75;
    const spacingFor = (n, unit9, unit24) => n / (pins24 ? unit24 : unit9);
    for (let at = 0; at < bytes.length;) {
      const b = bytes[at];
      if (b === ESC && at + 1 < bytes.length) {
        const c = bytes[at + 1];
        let mode = SHORT_MODES[c], head = at + 2;
        if (c === 0x2a) {
          const pcl = pclAt(bytes, at + 2);
          if (pcl) {
            if (pcl.group === 't' && pcl.command === 'R') pclDpi = pcl.value;
            if (pcl.group === 'b' && pcl.command === 'W') {
              rows.push(bytes.subarray(pcl.next, pcl.next + pcl.value));
              at = pcl.next + pcl.value;
            } else {
              at = pcl.next;
            }
            continue;
          }
          mode = bytes[at + 2];
          head = at + 3;
        }
        if (mode !== undefined && head + 1 < bytes.length) {
          const columns = bytes[head] + 256 * bytes[head + 1];
          const tall = mode >= 32;
          pins24 = pins24 || tall;
          const size = columns * (tall ? 3 : 1);
          bands.push({ inch, x, tall, dpi: ESCP_DPI[mode] || 60, data: bytes.subarray(head + 2, head + 2 + size) });
          x += columns;
          at = head + 2 + size;
          continue;
        }
        if (c === 0x33 && at + 2 < bytes.length) spacing = { n: bytes[at + 2], unit9: 216, unit24: 180 };
        else if (c === 0x41 && at + 2 < bytes.length) spacing = { n: bytes[at + 2], unit9: 72, unit24: 60 };
        else if (c === 0x32 || c === 0x40) spacing = 1 / 6;
        at += c === 0x33 || c === 0x41 ? 3 : 2;
        continue;
      }
      if (b === 0x0a) {
        inch += typeof spacing === 'number' ? spacing : spacingFor(spacing.n, spacing.unit9, spacing.unit24);
        if (line) text.push(line);
        line = '';
      } else if (b === 0x0d) {
        x = 0;
      } else if (b === 0x0c) {
        break;
      } else if (b >= 0x20) {
        line += String.fromCharCode(b);
      }
      ++at;
    }
    if (line) text.push(line);
    if (rows.length) return rasterPage(rows, pclDpi, text);
    return bandPage(bands, pins24, text);
  }

  function rasterPage(rows, dpi, text) {
    const width = 8 * Math.max(...rows.map((r) => r.length));
    const dots = new Uint8Array(width * rows.length);
    rows.forEach((row, y) => {
      for (let i = 0; i < row.length * 8; ++i) dots[y * width + i] = (row[i >> 3] >> (7 - (i & 7))) & 1;
    });
    return { width, height: rows.length, dpi_x: dpi, dpi_y: dpi, dots, text };
  }

  function bandPage(bands, pins24, text) {
    if (!bands.length) return { width: 0, height: 0, dpi_x: 60, dpi_y: 72, dots: new Uint8Array(0), text };
    const dpiY = pins24 ? 180 : 72, pins = pins24 ? 24 : 8;
    const top = bands[0].inch;
    const rowOf = (band) => Math.round((band.inch - top) * dpiY);
    const dpiX = bands[0].dpi;
    const width = Math.max(...bands.map((b) => b.x + b.data.length / (b.tall ? 3 : 1)));
    const height = Math.max(...bands.map((b) => rowOf(b) + pins));
    const dots = new Uint8Array(width * height);
    for (const band of bands) {
      const perColumn = band.tall ? 3 : 1, y0 = rowOf(band);
      for (let column = 0; column * perColumn < band.data.length; ++column)
        for (let pin = 0; pin < 8 * perColumn; ++pin) {
          const byte = band.data[column * perColumn + (pin >> 3)];
          if ((byte >> (7 - (pin & 7))) & 1) dots[(y0 + pin) * width + band.x + column] = 1;
        }
    }
    return { width, height, dpi_x: dpiX, dpi_y: dpiY, dots, text };
  }

  exports.decodePrinterBytes = decode;
})(typeof module === 'object' ? module.exports : (window.zvPrinterRaster = {}));
