#!/usr/bin/env node
// Speed and size of the browser build beside the native one: page load to
// the title picture, the main menu after the last RETURN, a planetarium
// time step ("+") in headless Chromium against the native benchmarks of the
// same step (the whole step against the step with the window's share of
// showing it, the program's share against the step alone), and the size of
// the .wasm gzipped. Prints the figures; passes or fails nothing. Needs
// build/web (tools/web.sh --build-only) and the native benchmarks in
// build/tests.
//   node tools/web_bench.js [--runs N]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const ROOT = path.resolve(__dirname, '..');
const { launch, serve, WEB_DIR } = require(path.join(ROOT, 'web/tests/browser.js'));

// The canvas size: ZV_BENCH_SIZE=WxH (default 1280x960); the page's bar of
// 26 px lies above it.
const [vw, vh] = (process.env.ZV_BENCH_SIZE || '1280x960').split('x').map(Number);
const VIEWPORT = { width: vw, height: vh + 26 };
const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 5;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A key straight to the canvas; returns the page time just before it.
function press(page, key) {
  return page.evaluate((key) => {
    const t = performance.now();
    Module.canvas.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    return t;
  }, key);
}

// Waits until the canvas has not changed for quiet ms; the time of its last change.
async function settled(page, quiet = 400) {
  for (;;) {
    const [last, now] = await page.evaluate(() => [Module.zvLastDrawn, performance.now()]);
    if (now - last >= quiet) return last;
    await sleep(50);
  }
}

async function fresh(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (process.env.ZV_BENCH_DEBUG) {
    page.on('pageerror', (e) => console.error('page error', e.message));
    page.on('error', (e) => console.error('page crashed', e.message));
  }
  await page.setViewport(VIEWPORT);
  await page.goto(`${base}/index.html?arg=--clock&arg=2000-01-01T21:00&arg=--no-mouse`);
  await page.waitForFunction(() => typeof Module === 'object' && Module.zvFirstDrawn > 0, { timeout: 20000 });
  return page;
}

async function toMenu(page) {
  await sleep(2000);
  let t = 0;
  for (let i = 0; i < 6; ++i) {
    await settled(page, 200);
    t = await press(page, 'Enter');
  }
  return (await settled(page)) - t;
}

// The native benchmark of the same step (ms): the "+" key as the program
// runs it, and the same with the window's share of showing it at 1280 x 960.
function nativeStepMs(filter) {
  const bench = path.join(ROOT, 'build/tests/tests/planetarium_bench');
  if (!fs.existsSync(bench)) return NaN;
  const out = JSON.parse(execFileSync(bench, [`--benchmark_filter=${filter}`, '--benchmark_repetitions=5',
                                              '--benchmark_format=json']));
  const b = out.benchmarks.find((x) => x.aggregate_name === 'median');
  return b.real_time / (b.time_unit === 'us' ? 1000 : b.time_unit === 'ns' ? 1e6 : 1);
}

(async () => {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await launch();
  const loads = [], menus = [], steps = [], programs = [];
  let canvas = [0, 0];
  for (let run = 0; run < runs; ++run) {
    const page = await fresh(browser, base);
    loads.push(await page.evaluate(() => Module.zvFirstDrawn));
    if (process.env.ZV_BENCH_DEBUG) console.error('loaded', loads);
    menus.push(await toMenu(page));
    if (process.env.ZV_BENCH_DEBUG) console.error('menu', menus);
    if (run === 0) {
      canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      for (const key of ['p', '7', 'k', 'Enter', 'Enter', 'Enter']) {
        await press(page, key);
        await settled(page, 300);
      }
      for (let i = 0; i < runs; ++i) {
        const showing = await page.evaluate(() => Module.zvShowingMs);
        const t = await press(page, '+');
        const step = (await settled(page)) - t;
        steps.push(step);
        programs.push(step - ((await page.evaluate(() => Module.zvShowingMs)) - showing));
      }
      if (process.env.ZV_BENCH_DEBUG) await page.screenshot({ path: '/tmp/zv_bench_planetarium.png' });
    }
    await page.browserContext().close();
  }
  await browser.close();
  server.close();
  const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(WEB_DIR, f)), { level: 9 }).length;
  const native = nativeStepMs('PlusTaste/kartesisch');
  const nativeShown = nativeStepMs('PlusTasteImFenster');
  const step = median(steps), program = median(programs);
  const row = (name, value, unit, note = '') => console.log(`${name.padEnd(42)} ${value.toFixed(1).padStart(9)} ${unit}${note}`);
  row('page load to the title picture (median)', median(loads), 'ms');
  row('main menu after the last RETURN (median)', median(menus), 'ms');
  row('planetarium "+" step, Chromium (median)', step, 'ms', ` (key to the canvas settled; ${canvas.join(' x ')})`);
  row('  native, with the window\'s showing', nativeShown, 'ms', `  -> ${(step / nativeShown).toFixed(1)}x`);
  row('  of it the program, without showing', program, 'ms');
  row('  native, the program', native, 'ms', `  -> ${(program / native).toFixed(1)}x`);
  row('zv.wasm gzipped (page, with Asyncify)', gz('zv.wasm') / 1024, 'KiB');
  row('zv.wasm gzipped (node, without Asyncify)', gz('node/zv.wasm') / 1024, 'KiB');
})();
