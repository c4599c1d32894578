// The pages in headless Chromium: keys and mouse as the program gets them,
// the canvas against the native program's snapshot of the same script, the
// tones, the folder across a reload, the picture download and the fault
// screen. Needs build/web (tools/web.sh --build-only) and the native build
// (ZV_NATIVE_DIR, by default build/tests) for the comparisons.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync, spawnSync } = require('child_process');
const { launch, serve } = require('./browser.js');
const { decodePrinterBytes } = require('../printer_raster.js');

const ROOT = path.resolve(__dirname, '../..');
const NATIVE = path.resolve(process.env.ZV_NATIVE_DIR || path.join(ROOT, 'build/tests'));
const TO_MENU = ['wait 2000', 'key RETURN', 'key RETURN', 'key RETURN', 'key RETURN', 'key RETURN', 'key RETURN'];

let browser, server, base;
const scripts = {};
test.before(async () => {
  server = await serve(scripts);
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await launch();
});
test.after(async () => {
  await browser.close();
  server.close();
});

// A page of its own (its own IndexedDB) at url, the program started.
async function open(url, viewport = { width: 800, height: 600 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(base + url);
  await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun === true, { timeout: 20000 });
  return page;
}

// The page plays a script; resolves when the program has ended.
async function play(name, lines, args = [], viewport = undefined) {
  scripts[name] = lines.join('\n') + '\n';
  const query = [`script=/extra/${name}`, ...args.map((a) => `arg=${encodeURIComponent(a)}`)].join('&');
  const page = await open(`/index.html?${query}`, viewport);
  await page.waitForFunction(() => Module.zvExit !== null, { timeout: 60000 });
  return page;
}

// setup's default ZV4.INI with another printer type (its name as the file
// writes it: Nadel24, HPLaser).
function withPrinter(ini, type) {
  return Buffer.from(ini.toString('latin1').replace('NOPrint', type), 'latin1');
}

// The same script with the native zv, headless, in a fresh directory;
// printer: a printer type, its bytes then in ../DRUCKER.PRN of the snapshots.
function native(lines, args = [], printer = null) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zv-native-'));
  fs.copyFileSync(path.join(ROOT, 'data/STERNE.DAT'), path.join(dir, 'STERNE.DAT'));
  execFileSync(path.join(NATIVE, 'setup'), ['--vorgaben'], { cwd: dir });
  if (printer) {
    const ini = path.join(dir, 'ZV4.INI');
    fs.writeFileSync(ini, withPrinter(fs.readFileSync(ini), printer));
    args = [...args, '--printer', 'DRUCKER.PRN'];
  }
  fs.writeFileSync(path.join(dir, 'script.txt'), lines.join('\n') + '\n');
  spawnSync(path.join(NATIVE, 'zv'), ['--headless', '--script', 'script.txt', '--snapshot-dir', 'snaps', ...args],
            { cwd: dir });
  return path.join(dir, 'snaps');
}

function pngPixels(buffer) {
  const idat = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    if (buffer.toString('latin1', at + 4, at + 8) === 'IDAT') idat.push(buffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const rgb = [];
  for (let y = 0; y < 350; ++y)
    for (let x = 0; x < 640; ++x) {
      const p = y * (1 + 640 * 3) + 1 + x * 3;
      rgb.push((raw[p] << 16) | (raw[p + 1] << 8) | raw[p + 2]);
    }
  return rgb;
}

async function pageFile(page, file) {
  return Buffer.from(await page.evaluate((f) => Array.from(Module.FS.readFile(f)), file));
}

test('DOM keys give the bytes of the PC keyboard', async () => {
  const page = await open('/index.html');
  const cases = [
    ['F1', {}, '00 3b'], ['F10', {}, '00 44'], ['F1', { shiftKey: true }, '00 54'],
    ['ArrowUp', {}, '00 48'], ['ArrowDown', {}, '00 50'], ['ArrowLeft', {}, '00 4b'], ['ArrowRight', {}, '00 4d'],
    ['ArrowLeft', { ctrlKey: true }, '00 73'], ['ArrowRight', { ctrlKey: true }, '00 74'],
    ['Home', {}, '00 47'], ['End', {}, '00 4f'], ['PageUp', {}, '00 49'], ['PageDown', {}, '00 51'],
    ['Insert', {}, '00 52'], ['Delete', {}, '00 53'], ['Tab', { shiftKey: true }, '00 0f'],
    ['Enter', {}, '0d'], ['Escape', {}, '1b'], ['Backspace', {}, '08'], ['Tab', {}, '09'],
    ['a', { ctrlKey: true }, '01'], ['Z', { ctrlKey: true, shiftKey: true }, '1a'],
    ['a', {}, '61'], ['Q', { shiftKey: true }, '51'], [' ', {}, '20'],
    ['ä', {}, '84'], ['ö', {}, '94'], ['ü', {}, '81'], ['Ä', {}, '8e'], ['Ö', {}, '99'], ['Ü', {}, '9a'],
    ['ß', {}, 'e1'], ['§', {}, '15'], ['°', {}, 'f8'], ['µ', {}, 'e6'], ['²', {}, 'fd'],
    ['@', { ctrlKey: true, altKey: true }, '40'], ['{', { ctrlKey: true, altKey: true }, '7b'],
    ['€', {}, ''], ['Shift', { shiftKey: true }, ''], ['x', { altKey: true }, ''], ['F12', {}, ''],
  ];
  const got = await page.evaluate((cases) => cases.map(([key, mods]) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...mods });
    const kept = !Module.canvas.dispatchEvent(event);
    return [Module.zvKeys[Module.zvKeys.length - 1], kept];
  }), cases);
  cases.forEach(([key, mods, bytes], i) => {
    assert.deepStrictEqual(got[i], [bytes, bytes !== ''], `${key} ${JSON.stringify(mods)}`);
  });
  // A real F5 goes to the program, not to the browser's reload.
  await page.focus('#bild');
  await page.keyboard.press('F5');
  assert.strictEqual(await page.evaluate(() => Module.zvKeys[Module.zvKeys.length - 1]), '00 3f');
  await page.browserContext().close();
});

test('canvas positions become the program mouse coordinates at two sizes', async () => {
  const sizes = [
    // viewport (the page's bar of 26 px above the canvas), the canvas it gives,
    // then [canvas x, y] -> [driver x, y] on the text screen (8 units a cell down)
    [{ width: 800, height: 626 }, [800, 600], [[[0, 0], [0, 0]], [[400, 300], [320, 100]], [[799, 599], [639, 199]],
                                               [[100, 42], [80, 13]]]],
    [{ width: 1280, height: 746 }, [960, 720], [[[0, 0], [0, 0]], [[480, 360], [320, 100]], [[959, 719], [639, 199]],
                                                [[10, 21], [6, 5]]]],
  ];
  for (const [viewport, size, cases] of sizes) {
    const page = await open('/index.html', viewport);
    await new Promise((r) => setTimeout(r, 3000));  // past the title picture, on the text screen
    const canvas = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    assert.deepStrictEqual(canvas.slice(2), size, `canvas in ${viewport.width}x${viewport.height}`);
    for (const [[x, y], expected] of cases) {
      await page.mouse.move(canvas[0] + x, canvas[1] + y);
      await page.waitForFunction((e) => Module.zvPointer && Module.zvPointer[0] === e[0] && Module.zvPointer[1] === e[1],
                                 { timeout: 2000 }, expected)
        .catch(async () => assert.fail(`${viewport.width}x${viewport.height} at ${x},${y}: ${
          JSON.stringify(await page.evaluate(() => Module.zvPointer))}, not ${JSON.stringify(expected)}`));
    }
    // The program draws its own pointer: the browser's is hidden over the canvas.
    assert.strictEqual(await page.evaluate(() => Module.canvas.style.cursor), 'none');
    await page.browserContext().close();
  }
});

// The page's snapshots are read back from the canvas; after the end the
// canvas still shows the last one. At twice the picture's size or more the
// middle of every picture pixel is one of its own, not a blended seam.
test('the canvas shows what the native program shows for the same script', async () => {
  const lines = [...TO_MENU, 'key S', 'snap bahnen'];
  const args = ['--clock', '2024-03-01T21:00'];
  const page = await play('menu.txt', lines, args, { width: 1280, height: 986 });  // a canvas of 1280 x 960
  const snaps = native(lines, args);
  for (const f of ['bahnen.txt', 'bahnen.attr', 'end.txt', 'end.attr'])
    assert.ok((await pageFile(page, `/snaps/${f}`)).equals(fs.readFileSync(path.join(snaps, f))), f);
  assert.deepStrictEqual(pngPixels(await pageFile(page, '/snaps/bahnen.png')),
                         pngPixels(fs.readFileSync(path.join(snaps, 'bahnen.png'))));
  // The canvas itself, sampled at the middle of each picture pixel.
  const canvas = await page.evaluate(() => {
    const c = Module.canvas, data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const out = [];
    for (let y = 0; y < 350; ++y)
      for (let x = 0; x < 640; ++x) {
        const cx = Math.floor((2 * x + 1) * c.width / 1280), cy = Math.floor((2 * y + 1) * c.height / 700);
        const p = (cy * c.width + cx) * 4;
        out.push((data[p] << 16) | (data[p + 1] << 8) | data[p + 2]);
      }
    return out;
  });
  const expected = pngPixels(fs.readFileSync(path.join(snaps, 'end.png')));
  const differing = canvas.filter((p, i) => p !== expected[i]).length;
  assert.strictEqual(differing, 0, `${differing} canvas pixels differ from the native end.png`);
  await page.browserContext().close();
});

// The Hz of each line of a tones.log.
const hz = (log) => log.split('\n').filter(Boolean).map((l) => Number(l.split(' ')[1]));

test('the page sounds and logs the tones native zv logs for the same script', async () => {
  // Keys the main menu does not know beep.
  const lines = [...TO_MENU, 'wait 300', 'key x', 'wait 300', 'key #', 'wait 300', 'key F9', 'wait 300', 'snap m'];
  const args = ['--clock', '2024-03-01T21:00', '--no-mouse'];
  const page = await play('tones.txt', lines, args);
  const nativeTones = hz(fs.readFileSync(path.join(native(lines, args), 'tones.log'), 'utf8'));
  assert.deepStrictEqual(nativeTones, [440, 0, 440, 0, 440, 0]);
  assert.deepStrictEqual(await page.evaluate(() => Module.zvTones.map((t) => t[1])), nativeTones);
  assert.deepStrictEqual(hz((await pageFile(page, '/snaps/tones.log')).toString()), nativeTones);
  await page.browserContext().close();
});

test('a provoked fault shows its screen, with the tones of native, and ends the program', async () => {
  const cases = [
    // what the script provokes, lines of the screen
    ['runtime', [/ein Laufzeitfehler ist aufgetreten !/, /Fehlernummer {13}: {2}8/]],
    ['memory', [/Zu wenig Speicherplatz !/, /Das Programm wurde beendet !/]],
  ];
  const args = ['--clock', '2024-03-01T21:00'];
  for (const [what, screen] of cases) {
    const lines = [...TO_MENU, 'wait 500', `fault ${what}`, 'wait 1000', 'snap fehler'];
    const page = await play(`fault_${what}.txt`, lines, args);
    const text = (await pageFile(page, '/snaps/fehler.txt')).toString('utf8');
    for (const line of screen) assert.match(text, line, what);
    assert.strictEqual(await page.evaluate(() => Module.zvExit), 3, what);
    const tones = await page.evaluate(() => Module.zvTones.map((t) => t[1]));
    const nativeTones = hz(fs.readFileSync(path.join(native(lines, args), 'tones.log'), 'utf8'));
    assert.deepStrictEqual(tones, nativeTones, what);
    await page.browserContext().close();
  }
});

// A script the page cannot fetch (not found, or no server at all) is named
// on the console; the program is not left waiting for it, nor does it play
// an empty script: it ends as for a script file it cannot read.
test('a script that cannot be fetched is reported and the program ends', async () => {
  const cases = [
    // script address, what the console says of it
    ['/extra/fehlt.txt', /script \/extra\/fehlt\.txt not fetched: 404/],
    ['http://127.0.0.1:9/skript.txt', /script http:\/\/127\.0\.0\.1:9\/skript\.txt not fetched: /],
  ];
  for (const [script, said] of cases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(`${base}/index.html?script=${encodeURIComponent(script)}`);
    await page.waitForFunction(() => typeof Module === 'object' && Module.zvExit !== null, { timeout: 20000 });
    assert.strictEqual(await page.evaluate(() => Module.zvExit), 2, script);
    assert.ok(errors.some((e) => said.test(e)), `${script}: ${errors.join(' | ')}`);
    await context.close();
  }
});

test('the folder survives a reload and the setup page shares it', async () => {
  const page = await open('/index.html');
  await page.waitForFunction(() => Module.zvSyncs > 0 && Module.FS.analyzePath('/zenithovar/ZV4.INI').exists,
                             { timeout: 10000 });
  const ini = await pageFile(page, '/zenithovar/ZV4.INI');
  assert.ok((await pageFile(page, '/zenithovar/STERNE.DAT')).equals(fs.readFileSync(path.join(ROOT, 'data/STERNE.DAT'))));
  await page.reload();
  await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun === true, { timeout: 20000 });
  assert.ok((await pageFile(page, '/zenithovar/ZV4.INI')).equals(ini), 'ZV4.INI was written anew');
  await page.goto(base + '/setup.html');
  await page.waitForFunction(() => typeof Module === 'object' && Module.calledRun === true, { timeout: 20000 });
  assert.ok((await pageFile(page, '/zenithovar/ZV4.INI')).equals(ini), 'setup does not see the same folder');
  await page.browserContext().close();
});

// A hardcopy of the planetarium on a 24-pin printer.
const PRINT = [...TO_MENU, 'wait 500', 'key P', 'key 7', 'key K', 'key RETURN', 'key RETURN', 'key RETURN',
               'wait 3000', 'key P', 'key K', 'wait 3000', 'snap gedruckt'];
const PRINT_ARGS = ['--clock', '2000-01-01T21:00', '--no-mouse'];

// The page's folder with a printer of the given type, then the print
// script played with the page's printer choice; window.print only notes
// the page it was given.
async function playPrint(choice) {
  const page = await open('/index.html');
  await page.waitForFunction(() => Module.zvSyncs > 0 && Module.FS.analyzePath('/zenithovar/ZV4.INI').exists,
                             { timeout: 10000 });
  const ini = withPrinter(await pageFile(page, '/zenithovar/ZV4.INI'), 'Nadel24');
  await page.evaluate((bytes) => new Promise((resolve) => {
    Module.FS.writeFile('/zenithovar/ZV4.INI', Uint8Array.from(bytes));
    Module.FS.syncfs(false, resolve);
  }), Array.from(ini));
  await page.evaluateOnNewDocument(() => {
    window.zvPrinted = [];
    window.print = () => {
      const img = document.querySelector('#druckseite img');
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      let black = 0;
      for (let i = 0; i < d.length; i += 4) black += d[i] === 0 ? 1 : 0;
      window.zvPrinted.push({ width: c.width, height: c.height, black, size: [img.style.width, img.style.height].map((v) => Number(parseFloat(v).toFixed(3)) + 'in'),
                              text: document.querySelector('#druckseite pre').textContent });
    };
  });
  scripts['print.txt'] = PRINT.join('\n') + '\n';
  const query = ['script=/extra/print.txt', `printer=${choice}`, ...PRINT_ARGS.map((a) => `arg=${encodeURIComponent(a)}`)];
  await page.goto(`${base}/index.html?${query.join('&')}`);
  await page.waitForFunction(() => typeof Module === 'object' && Module.zvExit !== null, { timeout: 60000 });
  return page;
}

test('a hardcopy goes to the print dialog as the page the printer would print', async () => {
  const page = await playPrint('dialog');
  const bytes = fs.readFileSync(path.join(native(PRINT, PRINT_ARGS, 'Nadel24'), '..', 'DRUCKER.PRN'));
  const expected = decodePrinterBytes(bytes);
  assert.ok(expected.width > 0 && expected.dots.some((d) => d), 'native zv printed nothing');
  const printed = await page.evaluate(() => window.zvPrinted);
  assert.deepStrictEqual(printed, [{
    width: expected.width, height: expected.height, black: expected.dots.reduce((n, d) => n + d, 0),
    size: [expected.width / expected.dpi_x, expected.height / expected.dpi_y].map((v) => Number(v.toFixed(3)) + 'in'),
    text: 'ZENITHOVAR 5.0 - Astronomische Datenbank',
  }]);
  // On paper only the printer's page.
  await page.emulateMediaType('print');
  assert.deepStrictEqual(await page.evaluate(() => ['#bild', '#druckseite'].map(
    (s) => getComputedStyle(document.querySelector(s)).display)), ['none', 'block']);
  assert.deepStrictEqual(await page.evaluate(() => Module.zvOffered), []);
  await page.browserContext().close();
});

test('the page\'s printer choice "datei" offers the raw printer bytes instead', async () => {
  const page = await playPrint('datei');
  assert.deepStrictEqual(await page.evaluate(() => [Module.zvOffered, window.zvPrinted]), [['DRUCKER.PRN'], []]);
  assert.strictEqual(await page.evaluate(() => document.getElementById('drucker').value), 'datei');
  await page.browserContext().close();
});

test('a picture written with D is kept and offered as a download', async () => {
  const lines = ['wait 2000', 'key RETURN', 'key RETURN', 'key RETURN', 'key RETURN', 'key RETURN', 'key RETURN',
                 'wait 500', 'key P', 'key 7', 'key K', 'key RETURN', 'key RETURN', 'key RETURN', 'wait 3000',
                 'key P', 'key D', 'wait 2000', 'snap datei'];
  const page = await play('pcx.txt', lines, ['--clock', '2000-01-01T21:00', '--no-mouse']);
  assert.deepStrictEqual(await page.evaluate(() => Module.zvOffered), ['01_01_01.PCX', '01_01_01.png']);
  const snaps = native(lines, ['--clock', '2000-01-01T21:00', '--no-mouse']);
  const pcx = await pageFile(page, '/zenithovar/01_01_01.PCX');
  assert.ok(pcx.equals(fs.readFileSync(path.join(snaps, '..', '01_01_01.PCX'))), 'the PCX differs from native');
  await page.browserContext().close();
});
