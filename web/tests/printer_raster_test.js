// The printer's page from raw printer bytes: bit-image bands of 8 and 24
// pins laid out by the line spacing, laser raster rows, and the text.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { decodePrinterBytes } = require('../printer_raster.js');

const ESC = 0x1b;
const ascii = (text) => Array.from(Buffer.from(text, 'latin1'));

// The black dots of a page as [x, y] pairs.
function black(page) {
  const out = [];
  page.dots.forEach((d, i) => { if (d) out.push([i % page.width, Math.floor(i / page.width)]); });
  return out;
}

test('bit-image bands and raster rows become the dots of the page', () => {
  const cases = [
    // name, bytes, [width, height, dpi x, dpi y], black dots
    ['8 pins at quadruple density', [ESC, 0x5a, 2, 0, 0x80, 0x01],
     [2, 8, 240, 72], [[0, 0], [1, 7]]],
    ['8 pins in mode ESC * 1', [ESC, 0x2a, 1, 1, 0, 0x40],
     [1, 8, 120, 72], [[0, 1]]],
    ['24 pins in mode 39, three bytes a column', [ESC, 0x2a, 39, 1, 0, 0x80, 0x00, 0x01],
     [1, 24, 180, 180], [[0, 0], [0, 23]]],
    ['8-pin bands 24/216 inch apart: one under the other',
     [ESC, 0x33, 24, ESC, 0x5a, 1, 0, 0x01, 13, 10, ESC, 0x5a, 1, 0, 0x80],
     [1, 16, 240, 72], [[0, 7], [0, 8]]],
    ['8-pin bands 21/216 inch apart overlap by a dot row',
     [ESC, 0x33, 21, ESC, 0x5a, 1, 0, 0x01, 13, 10, ESC, 0x5a, 1, 0, 0x80],
     [1, 15, 240, 72], [[0, 7]]],
    ['24-pin bands 19/180 inch apart', [ESC, 0x33, 19, ESC, 0x2a, 39, 1, 0, 0, 0, 0, 13, 10,
                                        ESC, 0x2a, 39, 1, 0, 0x80, 0, 0],
     [1, 43, 180, 180], [[0, 19]]],
    ['ESC 2 after a reset: a sixth of an inch', [ESC, 0x40, ESC, 0x32, ESC, 0x5a, 1, 0, 0, 13, 10,
                                                  ESC, 0x5a, 1, 0, 0x80],
     [1, 20, 240, 72], [[0, 12]]],
    ['a second band after CR only starts at the left again', [ESC, 0x5a, 2, 0, 0, 0, 13, ESC, 0x5a, 1, 0, 0x80],
     [2, 8, 240, 72], [[0, 0]]],
    ['bands side by side without CR', [ESC, 0x5a, 1, 0, 0, ESC, 0x5a, 1, 0, 0x80],
     [2, 8, 240, 72], [[1, 0]]],
    ['laser raster rows at 100 dpi', [...ascii('\x1b*t100R\x1b*r0A\x1b*b2W'), 0xf0, 0x01,
                                     ...ascii('\x1b*b2W'), 0x00, 0x80, ...ascii('\x1b*rB\f')],
     [16, 2, 100, 100], [[0, 0], [1, 0], [2, 0], [3, 0], [15, 0], [8, 1]]],
    ['nothing after the form feed', [ESC, 0x5a, 1, 0, 0x80, 12, ESC, 0x5a, 1, 0, 0xff],
     [1, 8, 240, 72], [[0, 0]]],
  ];
  for (const [name, bytes, [width, height, dpiX, dpiY], dots] of cases) {
    const page = decodePrinterBytes(bytes);
    assert.deepStrictEqual([page.width, page.height, page.dpi_x, page.dpi_y], [width, height, dpiX, dpiY], name);
    assert.deepStrictEqual(black(page), dots, name);
  }
});

test('the text between the pictures is kept as lines, escapes left out', () => {
  const page = decodePrinterBytes([...ascii('ZENITHOVAR 5.0\r\n'), ESC, 0x40, ESC, 0x33, 19,
                                   ...ascii('Zweite Zeile\r\n\r\n')]);
  assert.deepStrictEqual(page.text, ['ZENITHOVAR 5.0', 'Zweite Zeile']);
  assert.deepStrictEqual([page.width, page.height], [0, 0]);
});
