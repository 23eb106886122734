#!/usr/bin/env node
// The browser edition in headless chromium. A scripted session types its keys into the page and
// compares the canvas, pixel for pixel, with the picture that the headless program gives for the
// same keys: the menu, a linear system, a fit with its graph, the picture key's download, the
// previous graph, the files kept over a reload, a file of points, the end of the program and a
// new start, and the page on a phone's screen. Then the page's own figures: its size, the time
// to the first frame, and what it costs while it waits for a key.
//
//   node browser_session.mjs --html build-web/slau.html --slau build/slau [--figures FILE]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { startChromium } from './chromium.mjs';
import { comparePictures, decodePng } from './png.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
if (!options.html || !options.slau) {
  console.error('usage: browser_session.mjs --html slau.html --slau SLAU [--figures FILE]');
  process.exit(2);
}
const htmlPath = path.resolve(options.html);
const slauPath = path.resolve(options.slau);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'slau-browser-'));
const figures = {};
const failures = [];

function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(name);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The headless program with the same keys, in a folder of its own: its last screen as a picture
// and the files it left there.
let headlessRuns = 0;
function headless(keys, extra = []) {
  const folder = path.join(work, `headless-${++headlessRuns}`);
  fs.mkdirSync(folder);
  const picture = path.join(folder, 'screen.png');
  const run = spawnSync(slauPath, ['--headless', '--keys', keys, '--dump', '/dev/null',
                                   '--dump-png', picture, ...extra], { cwd: folder });
  // 1 is the end after the fatal report, which some sessions reach on purpose.
  if (run.status !== 0 && run.status !== 1) {
    throw new Error(`headless run of ${keys}: status ${run.status}: ${run.stderr}`);
  }
  const file = (name) => {
    const at = path.join(folder, name);
    return fs.existsSync(at) ? fs.readFileSync(at) : null;
  };
  return { picture: decodePng(fs.readFileSync(picture)), file };
}

// The key notation of the command line, split into its keys.
function keysOf(notation) {
  const keys = [];
  for (let i = 0; i < notation.length;) {
    if (notation[i] === '{') {
      const end = notation.indexOf('}', i);
      keys.push(notation.slice(i, end + 1));
      i = end + 1;
    } else {
      const character = String.fromCodePoint(notation.codePointAt(i));
      keys.push(character);
      i += character.length;
    }
  }
  return keys;
}
const kNamedKeys = { '{Enter}': 'Enter', '{Esc}': 'Escape', '{Up}': 'ArrowUp',
                     '{Down}': 'ArrowDown', '{Left}': 'ArrowLeft', '{Right}': 'ArrowRight',
                     '{End}': 'End', '{Backspace}': 'Backspace', '{F12}': 'F12' };
// What the Cyrillic layout types on the keys of the Latin letters that the tests use.
const kCyrillicKeys = { 'н': 'KeyY', 'т': 'KeyN' };

async function waitIdle(page) {
  await page.waitForFunction(() => {
    const p = Module.slauPage;
    return p.events.length === 0 && p.wake !== null;
  }, { timeout: 10000 });
}

// Types the keys as a person would: named keys and Latin ones as real key presses, Cyrillic
// ones as the key-down events of a Russian layout, or every character as text input (what a
// soft keyboard or an input method sends) when asText.
async function type(page, notation, { asText = false } = {}) {
  for (const key of keysOf(notation)) {
    if (kNamedKeys[key]) {
      await page.keyboard.press(kNamedKeys[key]);
    } else if (asText) {
      await page.keyboard.sendCharacter(key);
    } else if (key.charCodeAt(0) < 128) {
      await page.keyboard.press(key);
    } else {
      await page.evaluate((k, code) => document.dispatchEvent(
          new KeyboardEvent('keydown', { key: k, code, bubbles: true, cancelable: true })),
                          key, kCyrillicKeys[key] || '');
    }
  }
  await waitIdle(page);
}

// The canvas as RGB, read while both blinking parts show, as the pictures show them.
async function canvasPicture(page) {
  await waitIdle(page);
  for (let attempt = 0; attempt < 40; ++attempt) {
    const shot = await page.evaluate(() => {
      if (Module.slauPage.phase !== 3) return null;
      const canvas = document.getElementById('console');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      let text = '';
      for (let i = 0; i < pixels.data.length; i += 4) {
        text += String.fromCharCode(pixels.data[i], pixels.data[i + 1], pixels.data[i + 2]);
      }
      return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
    });
    if (shot) return { width: shot.width, height: shot.height, rgb: Buffer.from(shot.rgb, 'base64') };
    await sleep(50);
  }
  throw new Error('the canvas never showed both blinking parts');
}

async function expectScreen(page, name, keys, extra = []) {
  const result = comparePictures(await canvasPicture(page), headless(keys, extra).picture);
  check(name, result.differing === 0,
        result.differing === 0 ? '' : `${result.differing} pixels differ ${result.note}`);
  (figures.comparisons ||= []).push({ screen: name, differing: result.differing });
}

// Opens the page; the time to its first frame, once the stored files are in place too.
async function open(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.slauPage &&
                                    Module.slauPage.stats.firstFrameMs !== null,
                             { timeout: 10000 });
  return page.evaluate(async () => {
    await Module.slauPage.storageReady;
    return Module.slauPage.stats.firstFrameMs;
  });
}

// The page's text copy of the screen, row by row, and what its live region says.
const mirrorRows = (page) => page.evaluate(
    () => Array.from(document.querySelectorAll('#mirror > div'), (row) => row.textContent));
const announced = (page) => page.evaluate(() => document.getElementById('said').textContent.trim());

// The names in chromium's accessibility tree.
async function accessibleNames(page) {
  const names = [];
  const walk = (node) => {
    if (node.name) names.push(node.name);
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return names;
}

// The console's box against the room it has (the screen's area) and the device's pixels.
const layoutOf = (page) => page.evaluate(() => {
  const box = document.getElementById('console').getBoundingClientRect();
  const room = document.getElementById('screen').getBoundingClientRect();
  const keys = Array.from(document.querySelectorAll('#touch-keys button, #bar button'),
                          (b) => b.getBoundingClientRect().height).filter((h) => h > 0);
  return { width: box.width, height: box.height, roomWidth: room.width, roomHeight: room.height,
           ratio: devicePixelRatio, lowestKey: Math.min(...keys),
           turn: getComputedStyle(document.getElementById('turn')).display !== 'none' };
});
function checkFill(name, layout) {
  const fill = Math.max(layout.width / layout.roomWidth, layout.height / layout.roomHeight);
  const devicePixels = layout.width * layout.ratio;
  check(`${name}: the console fills at least 90 % of its room, 8:5, in whole device pixels`,
        fill >= 0.9 && layout.width <= layout.roomWidth + 0.01 &&
        layout.height <= layout.roomHeight + 0.01 &&
        Math.abs(layout.width / layout.height - 1.6) < 0.001 &&
        Math.abs(devicePixels - Math.round(devicePixels)) < 0.01,
        `${(fill * 100).toFixed(1)} % ${JSON.stringify(layout)}`);
}

async function pageFile(page, name) {
  const bytes = await page.evaluate((n) => {
    try {
      return Array.from(FS.readFile('/slau/' + n));
    } catch {
      return null;
    }
  }, name);
  return bytes && Buffer.from(bytes);
}

async function waitForDownload(folder) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    const names = fs.readdirSync(folder).filter((n) => /^slau-\d{8}-\d{6}\.png$/.test(n));
    if (names.length) return path.join(folder, names[0]);
    await sleep(50);
  }
  return null;
}

const kLinear = '{Enter}2{Enter}2{Enter}3{Enter}8{Enter}1{Enter}-1{Enter}-1{Enter}';
const kPointsTyped = '{Down}{Enter}0{Enter}1{Enter}1{Enter}3{Enter}2{Enter}5{End}';
const kFit = 'n1{Enter}ynyay';
const kGraph = '{Left}{Enter}';
const kPrevious = 'x{Left}{Enter}p';

const { browser, stop } = await startChromium();
try {
  figures.sizeBytes = fs.statSync(htmlPath).size;
  check('slau.html is at most 1 MB', figures.sizeBytes <= 1000000, `${figures.sizeBytes} bytes`);

  const url = pathToFileURL(htmlPath).href;
  const page = await browser.newPage();
  page.on('pageerror', (error) => check('no error on the page', false, error.message));
  await page.setViewport({ width: 1400, height: 900 });
  const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  figures.firstFrameMs = await open(page, url);
  figures.storageReadyMs = await page.evaluate(
      () => performance.getEntriesByName('slau-storage-ready')[0].startTime);
  check('the first frame from file://', figures.firstFrameMs < 3000, `${figures.firstFrameMs} ms`);
  check('the page has storage from file://',
        await page.evaluate(() => Module.slauPage.storage) === 'kept');
  await expectScreen(page, 'menu', '');
  const menuRows = await mirrorRows(page);
  const menuWanted = {
    10: ' '.repeat(12) + 'Решение  системы линейных алгебраических уравнений',
    15: ' '.repeat(19) + '1. Система линейных уравнений.',
    16: ' '.repeat(19) + '2. Апроксимация данных многочленом.',
    17: ' '.repeat(19) + '3. Выход.',
    21: ' '.repeat(20) + 'ВЫБЕРИТЕ ПРОГРАММУ,  НАЖМИТЕ ВВОД.',
  };
  check('the text copy of the menu, a row a line',
        menuRows.length === 25 && Object.entries(menuWanted).every(([row, text]) =>
          menuRows[row - 1] === text), JSON.stringify(menuRows.slice(9, 21)));
  const names = await accessibleNames(page);
  check('the menu is in the accessibility tree',
        names.some((n) => n.includes('ВЫБЕРИТЕ ПРОГРАММУ')) &&
        names.some((n) => n.includes('3. Выход.')), JSON.stringify(names.slice(0, 40)));
  const scale = await page.evaluate(() => {
    const box = document.getElementById('console').getBoundingClientRect();
    return { width: box.width * devicePixelRatio, height: box.height * devicePixelRatio };
  });
  check('the console is scaled by a whole factor',
        scale.width % 640 === 0 && scale.width / 640 === scale.height / 400,
        `${scale.width}x${scale.height} pixels`);

  // The linear system typed as text input; the answer "no" as the Cyrillic layout's key.
  await page.click('#console');
  await type(page, kLinear, { asText: true });
  await expectScreen(page, 'linear system: entered, the question', kLinear);
  await type(page, 'т');
  await expectScreen(page, 'linear system: the roots', kLinear + 'т');
  // 2·X1 + 3·X2 = 8 and X1 − X2 = −1: X1 = 1, X2 = 2.
  const rootsSaid = (await announced(page)).split('\n');
  check('the roots are announced', rootsSaid.includes('Корни уравнения:') &&
        rootsSaid.includes('X1 1') && rootsSaid.includes('X2 2'), JSON.stringify(rootsSaid));
  await type(page, '{Enter}');

  // The fit and its graph, typed as key presses, then the picture key.
  let keys = kLinear + 'т{Enter}' + kPointsTyped + kFit;
  await type(page, kPointsTyped + kFit);
  await expectScreen(page, 'fit: the results', keys);
  keys += kGraph;
  await type(page, kGraph);
  await expectScreen(page, 'fit: the graph', keys);
  // (0, 1), (1, 3), (2, 5) fitted by Y = 1 + 2·X.
  const graphText = await page.evaluate(() => [document.getElementById('graph-text').textContent,
                                               document.getElementById('console').ariaLabel]);
  const graphWanted = 'Graph. Ao = 1 A1 = 2. Points: X from 0 to 2, Y from 1 to 5.';
  check('the graph has its text alternative', graphText[0] === graphWanted &&
        graphText[1] === graphWanted, JSON.stringify(graphText));
  const graph = headless(keys);
  await page.keyboard.press('F12');
  const download = await waitForDownload(downloads);
  check('the picture key downloads a PNG', download !== null);
  if (download) {
    const result = comparePictures(decodePng(fs.readFileSync(download)), graph.picture);
    check('the downloaded picture is the headless picture of the graph', result.differing === 0,
          `${result.differing} pixels differ ${result.note}`);
  }
  await waitIdle(page);
  for (const name of ['EKR1', 'EKR2']) {
    const kept = await pageFile(page, name);
    check(`${name} as the headless program writes it`, kept !== null && kept.equals(graph.file(name)));
  }
  keys += kPrevious;
  await type(page, kPrevious);
  await expectScreen(page, 'fit: the previous graph', keys);
  const lastGraph = headless(keys);

  // Reloaded, the page finds the files of the last graph in the browser's storage.
  figures.firstFrameAfterReloadMs = await open(page, url);
  for (const name of ['EKR1', 'EKR2']) {
    const kept = await pageFile(page, name);
    check(`${name} kept over a reload`, kept !== null && kept.equals(lastGraph.file(name)));
  }

  // A file of points chosen on the page types them as --points does, then the fit and a
  // previous graph of the new run.
  const pointsFile = path.join(work, 'points.csv');
  fs.writeFileSync(pointsFile, 'X;Y\n0;1\n1;3\n2;5\n');
  const chooser = await page.$('#points-file');
  await chooser.uploadFile(pointsFile);
  await page.waitForFunction(() => Module.slauPage.stats.frames > 1, { timeout: 10000 });
  await expectScreen(page, 'points from a file', '', ['--points', pointsFile]);
  await type(page, kFit + kGraph + kPrevious);
  await expectScreen(page, 'points from a file: fit and previous graph', kFit + kGraph + kPrevious,
                     ['--points', pointsFile]);

  // A file that does not fit says why on the page and leaves the program as it was.
  const badFile = path.join(work, 'bad.txt');
  fs.writeFileSync(badFile, '1 2 3\n');
  await (await page.$('#points-file')).uploadFile(badFile);
  await page.waitForFunction(() => document.getElementById('message').textContent !== '',
                             { timeout: 10000 });
  const said = await page.evaluate(() => document.getElementById('message').textContent);
  const refused = spawnSync(slauPath, ['--headless', '--points', 'bad.txt'], { cwd: work });
  check('a file that does not fit is refused as the command line refuses it',
        said === refused.stderr.toString().trim().replace(/^slau: /, ''), said);
  await expectScreen(page, 'the program goes on after a refused file', kFit + kGraph + kPrevious,
                     ['--points', pointsFile]);

  // The exit item: the farewell, the fatal report (no NMG.EXE in a browser), the end.
  await type(page, 'x{Right}{Enter}');
  keys = '{Up}{Enter}';
  await type(page, keys);
  await expectScreen(page, 'the farewell', keys);
  keys += '{Enter}';
  await type(page, '{Enter}');
  await expectScreen(page, 'the fatal report', keys);
  await sleep(400);  // the report drops the keys typed in its first 300 ms
  await page.keyboard.press('Enter');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  const report = await page.evaluate(() => document.getElementById('ended-report').textContent);
  check('the page says the program has ended, with the report', report ===
        'File not found in RunProgramFile', report);
  await page.click('#start-again');
  await page.waitForSelector('#ended[hidden]', { hidden: true, timeout: 10000 });
  await expectScreen(page, 'started again', '');

  // Waiting at the menu: nothing blinks, so no timer and no frame.
  const before = await page.evaluate(() => ({ ...Module.slauPage.stats }));
  const metricsBefore = await page.metrics();
  await sleep(10000);
  const after = await page.evaluate(() => ({ ...Module.slauPage.stats }));
  const metricsAfter = await page.metrics();
  figures.idle10s = {
    programMs: after.busyMs - before.busyMs,
    timerWakeups: after.timerWakeups - before.timerWakeups,
    frames: after.frames - before.frames,
    pageTaskMs: (metricsAfter.TaskDuration - metricsBefore.TaskDuration) * 1000,
    pageScriptMs: (metricsAfter.ScriptDuration - metricsBefore.ScriptDuration) * 1000,
  };
  check('no timer and no frame while the menu waits', figures.idle10s.timerWakeups === 0 &&
        figures.idle10s.frames === 0, JSON.stringify(figures.idle10s));

  // Waiting in a number field: the cursor blinks, one timer for each of its steps.
  await type(page, '{Enter}');
  const blinkBefore = await page.evaluate(() => ({ ...Module.slauPage.stats }));
  await sleep(2000);
  const blinkAfter = await page.evaluate(() => ({ ...Module.slauPage.stats }));
  figures.blinking2s = {
    programMs: blinkAfter.busyMs - blinkBefore.busyMs,
    timerWakeups: blinkAfter.timerWakeups - blinkBefore.timerWakeups,
    frames: blinkAfter.frames - blinkBefore.frames,
  };
  // 70 frames a second, a step every 8: 17.5 steps in two seconds.
  check('the cursor blinks at its pace', Math.abs(figures.blinking2s.frames - 17.5) <= 2,
        JSON.stringify(figures.blinking2s));

  const loads = [];
  for (let i = 0; i < 5; ++i) loads.push(await open(page, url));
  figures.firstFrameMedianOf5Ms = loads.sort((a, b) => a - b)[2];
  await page.close();

  // Served by a web server rather than opened from disk.
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(fs.readFileSync(htmlPath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const served = await browser.newPage();
  figures.firstFrameServedMs = await open(served, `http://127.0.0.1:${server.address().port}/`);
  await expectScreen(served, 'menu, served', '');
  check('the page has storage when served',
        await served.evaluate(() => Module.slauPage.storage) === 'kept');
  await served.close();
  server.close();

  // Keyboard only, on a page of its own: a highlight announced, the keypad's decimal key, the
  // question before typed numbers are lost, a file chosen without a mouse.
  const keyboard = await browser.newPage();
  await keyboard.setViewport({ width: 1280, height: 800 });
  const dialogs = [];
  keyboard.on('dialog', (dialog) => {
    dialogs.push(dialog.type());
    dialog.dismiss();
  });
  await open(keyboard, url);
  checkFill('1280x800', await layoutOf(keyboard));
  await type(keyboard, '1{Down}{Up}');  // keys at the menu only choose
  await open(keyboard, url);
  check('leaving the fresh menu asks nothing', dialogs.length === 0, JSON.stringify(dialogs));
  await type(keyboard, '{Down}');
  check('the highlighted item is announced politely',
        await announced(keyboard) === '2. Апроксимация данных многочленом.' &&
        await keyboard.evaluate(() => document.getElementById('said').ariaLive === 'polite'),
        await announced(keyboard));
  await type(keyboard, '{Enter}2');
  // The keypad's decimal key as a Russian layout gives it (a comma), then the main keyboard's
  // comma, which the number field refuses.
  for (const [key, code] of [[',', 'NumpadDecimal'], ['5', 'Digit5'], [',', 'Comma']]) {
    await keyboard.evaluate((k, c) => document.dispatchEvent(
        new KeyboardEvent('keydown', { key: k, code: c, bubbles: true, cancelable: true })), key, code);
  }
  await waitIdle(keyboard);
  await expectScreen(keyboard, "the keypad's decimal key types the point", '{Down}{Enter}2.5');
  check('the number typed is announced and in the text copy', await announced(keyboard) === '2.5' &&
        (await mirrorRows(keyboard)).some((row) => row.trim() === '2.5'), await announced(keyboard));
  const stayed = await keyboard.evaluate(() => {
    window.stayedHere = true;
    location.reload();
  }).then(() => sleep(1000)).then(() => keyboard.evaluate(() => window.stayedHere === true));
  check('leaving typed numbers asks first, and staying keeps them',
        dialogs.join() === 'beforeunload' && stayed, JSON.stringify(dialogs));
  await expectScreen(keyboard, 'the typed numbers after staying', '{Down}{Enter}2.5');

  await keyboard.keyboard.down('Control');
  await keyboard.keyboard.press('Period');
  await keyboard.keyboard.up('Control');
  const focused = await keyboard.evaluate(() => {
    const element = document.activeElement;
    return { id: element.id, outline: getComputedStyle(element).outlineStyle };
  });
  check('Ctrl+. moves the focus to the first button, outlined', focused.id === 'points-button' &&
        focused.outline !== 'none', JSON.stringify(focused));
  const framesBefore = await keyboard.evaluate(() => Module.slauPage.stats.frames);
  // The page's interception of file choosers is turned on by the wait, through the browser's
  // protocol: one round trip to the page makes sure it is on before the key opens the chooser.
  const choosing = keyboard.waitForFileChooser({ timeout: 10000 });
  await keyboard.evaluate(() => 0);
  await keyboard.keyboard.press('Enter');
  const fileChooser = await choosing;
  const keyboardPoints = path.join(work, 'keyboard.csv');
  fs.writeFileSync(keyboardPoints, '0 1\n1 3\n2 5\n');
  await fileChooser.accept([keyboardPoints]);
  await keyboard.waitForFunction((n) => Module.slauPage.stats.frames > n, { timeout: 10000 },
                                 framesBefore);
  await expectScreen(keyboard, 'points from a file chosen by keyboard only', '',
                     ['--points', keyboardPoints]);
  await keyboard.keyboard.press('Escape');
  check('Esc on a button gives the keys back to the screen',
        await keyboard.evaluate(() => document.activeElement.id) === 'typing');
  await keyboard.close();

  // Two more rooms: a laptop at 125 % and a phone held sideways, in Russian.
  const laptop = await browser.newPage();
  await laptop.setViewport({ width: 1536, height: 730, deviceScaleFactor: 1.25 });
  await open(laptop, url);
  checkFill('1536x730 at 1.25', await layoutOf(laptop));
  await laptop.close();
  const sideways = await browser.newPage();
  await sideways.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'ru-RU' });
  });
  await sideways.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true,
                               hasTouch: true });
  await open(sideways, url);
  const sidewaysLayout = await layoutOf(sideways);
  checkFill('a phone sideways', sidewaysLayout);
  check('a phone sideways: every key at least 44 px tall, no hint to turn it',
        sidewaysLayout.lowestKey >= 44 && !sidewaysLayout.turn, JSON.stringify(sidewaysLayout));
  const russianNames = await sideways.evaluate(() => Array.from(
      document.querySelectorAll('#touch-keys button, #bar button'),
      (b) => b.getAttribute('aria-label') || b.textContent));
  check('a Russian browser: the page names its keys and buttons in Russian',
        russianNames.join('|') === 'Влево|Вверх|Вниз|Вправо|Ввод|End|Esc|Удалить символ|' +
        'Точки из файла…|Система из файла…|Отчёт (slau-report.jsonl)', russianNames.join('|'));
  await sideways.close();

  // A phone: the console scaled down whole, the row of keys under it, the system keyboard on a
  // tap of the screen.
  const phone = await browser.newPage();
  await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                            hasTouch: true });
  await open(phone, url);
  const layout = await phone.evaluate(() => {
    const box = document.getElementById('console').getBoundingClientRect();
    const row = getComputedStyle(document.getElementById('touch-keys')).display;
    return { width: box.width, height: box.height, row };
  });
  check('a phone shows the whole console, scaled', layout.width <= 390 && layout.width > 380 &&
        Math.abs(layout.width / layout.height - 1.6) < 0.01, JSON.stringify(layout));
  check('a phone shows the row of keys', layout.row === 'flex', layout.row);
  check('a phone held upright gets the hint to turn it', (await layoutOf(phone)).turn);
  await phone.tap('#touch-keys [data-key="ArrowDown"]');
  await phone.tap('#touch-keys [data-key="Enter"]');
  await waitIdle(phone);
  await phone.tap('#console');
  check('a tap on the screen brings up the keyboard',
        await phone.evaluate(() => document.activeElement.id === 'typing'));
  await type(phone, '5', { asText: true });
  await phone.tap('#touch-keys [data-key="Enter"]');
  await phone.tap('#touch-keys [data-key="Backspace"]');
  await expectScreen(phone, 'the row of keys and the system keyboard', '{Down}{Enter}5{Enter}{Backspace}');
  await phone.close();
} catch (error) {
  check('the session ran to its end', false, error.stack || String(error));
} finally {
  await stop();
  fs.rmSync(work, { recursive: true, force: true });
}

console.log(JSON.stringify(figures, null, 2));
if (options.figures) fs.writeFileSync(options.figures, JSON.stringify(figures, null, 2) + '\n');
if (failures.length) {
  console.log(`${failures.length} of the checks failed`);
  process.exit(1);
}
