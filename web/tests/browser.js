// Starts Debian's chromium headless (or CHROMIUM) through puppeteer-core,
// and a static server for build/web on a free loopback port.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const WEB_DIR = process.env.ZV_WEB_DIR || path.resolve(__dirname, '../../build/web');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
                '.data': 'application/octet-stream', '.txt': 'text/plain' };

// Serves WEB_DIR, and extra files (name -> text) under /extra/.
function serve(extra = {}) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (url.startsWith('/extra/') && extra[url.slice(7)] !== undefined) {
      res.writeHead(200, { 'Content-Type': 'text/plain' });
      return res.end(extra[url.slice(7)]);
    }
    const file = path.join(WEB_DIR, path.normalize(url === '/' ? '/index.html' : url));
    if (!file.startsWith(WEB_DIR) || !fs.existsSync(file)) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zv-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: profile, ignoreDefaultArgs: ['--headless=new'] });
  browser.on('disconnected', () => { try { fs.rmSync(profile, { recursive: true, force: true, maxRetries: 3 }); } catch (e) { /* chromium may still write */ } });
  return browser;
}

module.exports = { launch, serve, WEB_DIR };
