#!/usr/bin/env node
// Plays recorded sessions (tests/support/session.cpp, ZV_SESSION_RECORD)
// with two builds of zv and setup, the native one and the node one of the
// emscripten build, and compares what they leave: every snapshot text and
// attribute file and the tone log byte for byte, every picture pixel for
// pixel, every file of the working directory byte for byte, and the exit
// status. Prints the counts; exits 1 when anything differs.
//   node tools/web_compare.js --native build/tests --node build/web/node SESSIONS... [-j N]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawn } = require('child_process');

function parseArgs(argv) {
  const a = { native: null, node: null, sessions: [], jobs: os.cpus().length, keep: null };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--native') a.native = argv[++i];
    else if (argv[i] === '--node') a.node = argv[++i];
    else if (argv[i] === '-j') a.jobs = Number(argv[++i]);
    else if (argv[i] === '--keep') a.keep = argv[++i];
    else a.sessions.push(argv[i]);
  }
  if (!a.native || !a.node || a.sessions.length === 0) {
    console.error('usage: web_compare.js --native DIR --node DIR [-j N] [--keep DIR] SESSION_DIR_OR_PARENT...');
    process.exit(2);
  }
  a.native = path.resolve(a.native);
  a.node = path.resolve(a.node);
  return a;
}

// The pixel rows of a PNG as written by the program (8-bit RGB, filter 0).
function pngPixels(file) {
  const data = fs.readFileSync(file);
  const idat = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    if (type === 'IDAT') idat.push(data.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  return zlib.inflateSync(Buffer.concat(idat));
}

// Whether two PNG files hold the same pixels; a file that is no picture the
// program wrote (a test may leave any bytes under such a name) differs.
function samePixels(a, b) {
  try {
    return pngPixels(a).equals(pngPixels(b));
  } catch {
    return false;
  }
}

function filesUnder(dir, prefix = '') {
  if (!fs.existsSync(dir)) return [];
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const rel = path.join(prefix, e.name);
    if (e.isDirectory()) out.push(...filesUnder(path.join(dir, e.name), rel));
    else out.push(rel);
  }
  return out.sort();
}

function run(command, args, cwd) {
  return new Promise((resolve) => {
    const child = spawn(command, args, { cwd, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (d) => { stderr += d; });
    child.on('error', (e) => resolve({ code: -1, stderr: String(e) }));
    child.on('close', (code, signal) => resolve({ code: signal ? 128 : code, stderr }));
  });
}

async function play(session, build, into) {
  const work = path.join(into, 'work');
  const snaps = path.join(into, 'snaps');
  fs.cpSync(path.join(session, 'work'), work, { recursive: true });
  fs.mkdirSync(snaps, { recursive: true });
  const [program, ...args] = fs.readFileSync(path.join(session, 'args.txt'), 'utf8').split('\n').filter((l) => l !== '');
  const full = ['--headless', '--script', path.join(session, 'script.txt'), '--snapshot-dir', snaps, ...args];
  if (build.kind === 'native') return run(path.join(build.dir, program), full, work);
  return run(process.execPath, [path.join(build.dir, program + '.js'), ...full], work);
}

function compareDirs(a, b, kind, counts, diffs, session) {
  const names = [...new Set([...filesUnder(a), ...filesUnder(b)])];
  for (const name of names) {
    const ext = path.extname(name).toLowerCase();
    const key = kind === 'snaps' ? (ext === '.png' ? 'png' : ext === '.txt' ? 'txt' : ext === '.attr' ? 'attr' : 'other') : 'files';
    counts[key] = counts[key] || { same: 0, all: 0 };
    counts[key].all++;
    const fa = path.join(a, name), fb = path.join(b, name);
    let same = fs.existsSync(fa) && fs.existsSync(fb);
    // Pictures compare by their pixels: the browser build stores them
    // without compression, so the bytes of the same picture differ.
    if (same) same = fs.readFileSync(fa).equals(fs.readFileSync(fb)) || (ext === '.png' && samePixels(fa, fb));
    if (same) counts[key].same++;
    else diffs.push(`${path.basename(session)}: ${kind}/${name}`);
  }
}

async function main() {
  const a = parseArgs(process.argv.slice(2));
  const sessions = [];
  for (const s of a.sessions) {
    if (fs.existsSync(path.join(s, 'args.txt'))) sessions.push(s);
    else for (const e of fs.readdirSync(s).sort()) if (fs.existsSync(path.join(s, e, 'args.txt'))) sessions.push(path.join(s, e));
  }
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zv-compare-'));
  const counts = {}, diffs = [];
  let sameSessions = 0, next = 0;
  async function worker() {
    while (next < sessions.length) {
      const i = next++;
      const session = sessions[i];
      const here = path.join(tmp, String(i));
      const [n, w] = await Promise.all([
        play(session, { kind: 'native', dir: a.native }, path.join(here, 'native')),
        play(session, { kind: 'node', dir: a.node }, path.join(here, 'node'))]);
      const before = diffs.length;
      if (n.code !== w.code) diffs.push(`${path.basename(session)}: exit ${n.code} native, ${w.code} node ${w.stderr.slice(0, 300)}`);
      compareDirs(path.join(here, 'native', 'snaps'), path.join(here, 'node', 'snaps'), 'snaps', counts, diffs, session);
      compareDirs(path.join(here, 'native', 'work'), path.join(here, 'node', 'work'), 'work', counts, diffs, session);
      if (diffs.length === before) {
        sameSessions++;
        fs.rmSync(here, { recursive: true, force: true });
      } else if (a.keep) {
        fs.cpSync(here, path.join(a.keep, path.basename(session)), { recursive: true });
      }
    }
  }
  await Promise.all(Array.from({ length: a.jobs }, worker));
  fs.rmSync(tmp, { recursive: true, force: true });
  for (const d of diffs) console.log('DIFFERS ' + d);
  for (const [k, c] of Object.entries(counts)) console.log(`${k}: ${c.same} of ${c.all} identical`);
  console.log(`sessions: ${sameSessions} of ${sessions.length} identical`);
  process.exit(diffs.length === 0 && sessions.length > 0 ? 0 : 1);
}

main();
