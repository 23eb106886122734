#!/usr/bin/env node
// The README's picture of the browser edition: the page in headless chromium with a fit's graph.
//   node screenshot.mjs --html build-web/slau.html --out docs/browser-edition.png
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { startChromium } from './chromium.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
const { browser, stop } = await startChromium();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1296, height: 850 });
  await page.goto(pathToFileURL(path.resolve(options.html)).href);
  await page.waitForFunction(() => window.Module && Module.slauPage &&
                                    Module.slauPage.stats.firstFrameMs !== null);
  const keys = ['ArrowDown', 'Enter', '0', 'Enter', '1', 'Enter', '1', 'Enter', '3', 'Enter', '2',
                'Enter', '5', 'Enter', '3', 'Enter', '4', 'Enter', 'End', 'n', '2', 'Enter', 'y',
                'n', 'y', 'a', 'y', 'ArrowLeft', 'Enter'];
  for (const key of keys) await page.keyboard.press(key);
  await page.waitForFunction(() => Module.slauPage.events.length === 0 &&
                                   Module.slauPage.wake !== null);
  await page.screenshot({ path: options.out });
} finally {
  await stop();
}
