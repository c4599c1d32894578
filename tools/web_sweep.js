#!/usr/bin/env node
// Writes sessions for tools/web_compare.js: random moments from the year
// -4000 to 30000 (at a random site of the list), each visiting every view
// of the main menu, with a snapshot after every key. The sessions are the
// same for the same seed.
//   node tools/web_sweep.js --setup build/tests/setup [--count 100] [--seed 1] OUT
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const args = { setup: null, count: 100, seed: 1, out: null };
for (let i = 2; i < process.argv.length; ++i) {
  const a = process.argv[i];
  if (a === '--setup') args.setup = path.resolve(process.argv[++i]);
  else if (a === '--count') args.count = Number(process.argv[++i]);
  else if (a === '--seed') args.seed = Number(process.argv[++i]);
  else args.out = a;
}
if (!args.setup || !args.out) {
  console.error('usage: web_sweep.js --setup SETUP_BINARY [--count N] [--seed S] OUT');
  process.exit(2);
}

// A small linear congruential generator: the same sessions on every machine.
let state = args.seed >>> 0;
function random(n) {
  state = (Math.imul(state, 1103515245) + 12345) >>> 0;
  return (state >>> 8) % n;
}

// Each view of the main menu: its key, then the keys that lead through it
// and out again.
const views = [
  ['F', []], ['J', ['key ESC']], ['E', ['key 5', 'key ESC']], ['K', ['key V', 'key R', 'key ESC']],
  ['S', ['key i', 'key 7', 'key m']], ['M', ['key N']], ['A', ['text 4', 'key RETURN', 'key N']],
  ...'123456789'.split('').map((k) => [k, ['key N']]),
  ['P', ['key 7', 'key K', 'key RETURN', 'key RETURN', 'key RETURN', 'wait 3000', 'key D', 'key C', 'key *',
         'key +', 'key -', 'key ESC', 'key P', 'key A', 'wait 3000', 'key /', 'key ESC', 'key M']],
];

const root = path.resolve(__dirname, '..');
for (let n = 0; n < args.count; ++n) {
  let year = 0;
  while (year === 0) year = random(34001) - 4000;
  const month = 1 + random(12), day = 1 + random(28), hour = random(24), minute = random(60);
  const site = 1 + random(9);
  const script = ['wait 2000', `text ${year}`, 'key RETURN', `text ${month}`, 'key RETURN', `text ${day}`, 'key RETURN',
                  `text ${hour}.${String(minute).padStart(2, '0')}`, 'key RETURN', 'key RETURN',
                  ...(site === 1 ? [] : [`text ${site}`]), 'key RETURN', 'snap menu'];
  for (const [key, through] of views) {
    script.push(`key ${key}`, `snap ${key}0`);
    // Outside 1900..2100 the ecliptic chart first asks whether to precess.
    if (key === 'E' && (year < 1900 || year > 2100)) script.push(random(2) ? 'key J' : 'key N', 'snap Ep');
    through.forEach((line, i) => {
      script.push(line);
      if (!line.startsWith('wait')) script.push(`snap ${key}${i + 1}`);
    });
  }
  const dir = path.join(args.out, `sweep-${String(n).padStart(3, '0')}-${year}`);
  fs.mkdirSync(path.join(dir, 'work'), { recursive: true });
  fs.copyFileSync(path.join(root, 'data', 'STERNE.DAT'), path.join(dir, 'work', 'STERNE.DAT'));
  execFileSync(args.setup, ['--vorgaben'], { cwd: path.join(dir, 'work') });
  fs.writeFileSync(path.join(dir, 'script.txt'), script.join('\n') + '\n');
  // The input screen's defaults come from the clock: a start far from
  // today, before 1901 or after 2038 too.
  const clock = `${1800 + random(400)}-0${1 + random(9)}-1${random(9)}T0${random(10)}:${10 + random(50)}`;
  fs.writeFileSync(path.join(dir, 'args.txt'), `zv\n--clock\n${clock}\n`);
}
console.log(`${args.count} sessions in ${args.out}`);
