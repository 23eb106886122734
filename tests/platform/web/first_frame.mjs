#!/usr/bin/env node
// The first frame of pages side by side with a trivial page that draws one 640x400 canvas frame
// from a script, in the same headless chromium, runs alternating, medians; also at 4x CPU
// throttling. The time is the page's clock at its first frame (from the start of the navigation).
// Not a timed test: the figures depend on the machine.
//   node first_frame.mjs [--runs N] PAGE.html [MORE.html ...]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { startChromium } from './chromium.mjs';

const args = process.argv.slice(2);
let runs = 9;
if (args[0] === '--runs') {
  runs = Number(args[1]);
  args.splice(0, 2);
}
if (!args.length) {
  console.error('usage: first_frame.mjs [--runs N] PAGE.html [MORE.html ...]');
  process.exit(2);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'slau-first-frame-'));
const trivial = path.join(work, 'trivial.html');
fs.writeFileSync(trivial, `<!doctype html><html><head><meta charset="utf-8"><title>canvas</title>
</head><body style="margin:0;background:#000"><canvas id="c" width="640" height="400"></canvas>
<script>
const context = document.getElementById('c').getContext('2d', { alpha: false });
const pixels = new Uint8ClampedArray(640 * 400 * 4);
for (let i = 0; i < pixels.length; i += 4) {
  pixels[i] = 0; pixels[i + 1] = 170; pixels[i + 2] = 170; pixels[i + 3] = 255;
}
context.putImageData(new ImageData(pixels, 640, 400), 0, 0);
performance.mark('slau-first-frame');
</script></body></html>
`);
const pages = [{ name: 'trivial canvas page', file: trivial }, ...args.map((file) => ({
  name: path.basename(path.dirname(path.resolve(file))) + '/' + path.basename(file),
  file: path.resolve(file),
}))];

async function firstFrame(page, file) {
  await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('slau-first-frame').length > 0,
                             { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByName('slau-first-frame')[0].startTime);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const { browser, stop } = await startChromium();
try {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  const rows = [];
  for (const throttling of [1, 4]) {
    await session.send('Emulation.setCPUThrottlingRate', { rate: throttling });
    const times = pages.map(() => []);
    for (const entry of pages) await firstFrame(page, entry.file);  // one warm-up each
    for (let run = 0; run < runs; ++run) {
      for (let i = 0; i < pages.length; ++i) times[i].push(await firstFrame(page, pages[i].file));
    }
    const base = median(times[0]);
    pages.forEach((entry, i) => rows.push({
      page: entry.name, cpu: `${throttling}x`, bytes: fs.statSync(entry.file).size,
      firstFrameMs: Number(median(times[i]).toFixed(1)),
      againstTrivial: Number((median(times[i]) / base).toFixed(2)),
    }));
  }
  console.table(rows);
  console.log(JSON.stringify(rows));
} finally {
  await stop();
  fs.rmSync(work, { recursive: true, force: true });
}
