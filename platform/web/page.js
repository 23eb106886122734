// The page around the program: the canvas it draws into, the keys and files the user gives it,
// the browser storage that keeps its folder, and what the page says when the program has ended.
// The program takes what the page queued whenever it waits for a key (page_bridge.cpp); the
// page calls into the program only to map a key (slau_page_key), which is safe while it waits.
(function () {
  'use strict';

  const kWidth = 640;
  const kHeight = 400;
  const kEvent = { none: 0, key: 1, text: 2, picture: 3, pointsFile: 4, systemFile: 5, start: 6,
                   wake: 7 };
  const kPictureKey = 0x200;
  const kProgramFolder = '/slau';
  const kUploadFolder = '/upload';
  const kLargestFile = 1 << 20;  // no table of 48 points or 10 equations is near this
  const kMessageMs = 3000;
  const kStorageWaitMs = 3000;
  const kReportFile = '/tmp/slau-report.jsonl';

  const russian = /^ru\b/i.test(navigator.language || '');
  const kTexts = russian ? {
    points: 'Точки из файла…',
    system: 'Система из файла…',
    ended: 'Программа завершилась.',
    crashed: 'Программа остановлена из-за внутренней ошибки.',
    again: 'Запустить снова',
    report: 'Отчёт (slau-report.jsonl)',
    noReport: 'Решений и приближений в этом сеансе ещё не было.',
    picture: (name) => 'Картинка экрана: ' + name,
    tooLarge: (name) => name + ': файл больше 1 МБ',
    noStorage: 'Браузер не даёт странице хранилища: EKR1 и EKR2 живут, пока открыта страница.',
    screen: 'Экран программы: клавиши идут в программу',
    mirror: 'Текст экрана',
    graph: (coefficients, x, y) => 'График. ' + coefficients + '. Точки: X от ' + x[0] + ' до ' +
                                   x[1] + ', Y от ' + y[0] + ' до ' + y[1] + '.',
    barKey: 'Ctrl+. — к кнопкам и обратно к экрану',
    turn: 'Поверните телефон: экран станет крупнее.',
    keys: { ArrowLeft: 'Влево', ArrowUp: 'Вверх', ArrowDown: 'Вниз', ArrowRight: 'Вправо',
            Enter: 'Ввод', End: 'End', Escape: 'Esc', Backspace: 'Удалить символ' },
    keysLabel: 'Клавиши программы',
    barLabel: 'Кнопки страницы',
  } : {
    points: 'Points from a file…',
    system: 'System from a file…',
    ended: 'The program has ended.',
    crashed: 'The program stopped on an internal error.',
    again: 'Start again',
    report: 'Report (slau-report.jsonl)',
    noReport: 'No system was solved and no fit made in this session yet.',
    picture: (name) => 'Picture of the screen: ' + name,
    tooLarge: (name) => name + ': the file is larger than 1 MB',
    noStorage: 'The browser gives the page no storage: EKR1 and EKR2 last while the page is open.',
    screen: 'The program\'s screen: keys go to the program',
    mirror: 'Text of the screen',
    graph: (coefficients, x, y) => 'Graph. ' + coefficients + '. Points: X from ' + x[0] +
                                   ' to ' + x[1] + ', Y from ' + y[0] + ' to ' + y[1] + '.',
    barKey: 'Ctrl+. — to the buttons and back to the screen',
    turn: 'Turn the phone on its side for a larger screen.',
    keys: { ArrowLeft: 'Left', ArrowUp: 'Up', ArrowDown: 'Down', ArrowRight: 'Right',
            Enter: 'Enter', End: 'End', Escape: 'Esc', Backspace: 'Backspace' },
    keysLabel: 'Keys of the program',
    barLabel: 'Buttons of the page',
  };

  const $ = (id) => document.getElementById(id);
  const screenArea = $('screen');
  const canvas = $('console');
  const context = canvas.getContext('2d', { alpha: false });
  const typing = $('typing');
  const messageLine = $('message');
  const bar = $('bar');
  document.documentElement.lang = russian ? 'ru' : 'en';

  const page = {
    events: [],
    wake: null,
    timer: 0,
    ready: false,
    storage: 'pending',  // 'kept' once the browser's storage holds the program's folder, or 'none'
    storageReady: Promise.resolve(),
    messageTimer: 0,
    phase: 3,  // of the canvas: 1 blinking characters shown, 2 the cursor shown
    mirror: [],  // the rows of the text copy of the screen
    // Numbers typed or given in a file that no solution or fit has taken yet: leaving the page
    // asks first.
    unsaved: false,
    graphSaid: '',
    // Figures the page keeps of itself: when the first frame came, how often and how long the
    // program ran since then (between the end of one wait and the start of the next).
    stats: { firstFrameMs: null, frames: 0, waits: 0, timerWakeups: 0, busyMs: 0,
             lastWakeMs: null },
  };
  Module.slauPage = page;

  function push(event) {
    noteTyped(event);
    page.events.push(event);
    if (page.wake) page.wake();
  }

  // The program's side of the queue.
  page.nextEventTextSize = function () {
    return page.events.length ? lengthBytesUTF8(page.events[0].text || '') : 0;
  };
  page.takeEvent = function (keyPointer, textPointer, textSize) {
    const event = page.events.shift();
    if (!event) return kEvent.none;
    HEAP32[keyPointer >> 2] = event.key || 0;
    stringToUTF8(event.text || '', textPointer, textSize);
    return event.kind;
  };
  page.waitForEvent = function (timeoutMs) {
    const stats = page.stats;
    if (stats.lastWakeMs !== null) stats.busyMs += performance.now() - stats.lastWakeMs;
    ++stats.waits;
    return new Promise((resolve) => {
      const done = (byEvent) => {
        clearTimeout(page.timer);
        page.timer = 0;
        page.wake = null;
        stats.lastWakeMs = performance.now();
        if (!byEvent) ++stats.timerWakeups;
        resolve(byEvent ? 1 : 0);
      };
      if (page.events.length) {
        done(true);
        return;
      }
      page.wake = () => done(true);
      if (timeoutMs >= 0) page.timer = setTimeout(() => done(false), timeoutMs);
    });
  };

  page.drawRows = function (pointer, firstRow, rows, phase) {
    page.phase = phase;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, rows * kWidth * 4);
    context.putImageData(new ImageData(pixels, kWidth, rows), 0, firstRow);
    ++page.stats.frames;
    if (page.stats.firstFrameMs === null) {
      page.stats.firstFrameMs = performance.now();
      performance.mark('slau-first-frame');
    }
  };

  // The text copy of the screen, its announcements and the graph's text alternative.
  const kRowsDone = ['Корни уравнения:', 'Система не имеет решения', 'Коэффициенты многочлена:'];
  const kMenuRow = '1. Система линейных уравнений.';
  const kDigit = /[0-9]/;
  const mirror = $('mirror');
  for (let row = 0; row < 25; ++row) {
    page.mirror.push(mirror.appendChild(document.createElement('div')));
  }
  const atMenu = () => page.mirror[14].textContent.includes(kMenuRow);
  page.showMirrorRow = function (row, text) {
    page.mirror[row - 1].textContent = text;
    // A solution or a fit has taken what was typed.
    if (kRowsDone.some((done) => text.includes(done))) page.unsaved = false;
  };
  const said = $('said');
  page.announce = function (text) {
    if (page.graphSaid) text = page.graphSaid + (text ? '\n' + text : '');
    page.graphSaid = '';
    // The same words again are still news: a screen reader says a changed text only.
    said.textContent = said.textContent === text ? text + '\u00a0' : text;
  };
  page.showGraphText = function (coefficients, xFrom, xTo, yFrom, yTo) {
    const graphText = $('graph-text');
    if (!xFrom) {
      graphText.hidden = true;
      canvas.setAttribute('aria-label', kTexts.screen);
      return;
    }
    const text = kTexts.graph(coefficients, [xFrom, xTo], [yFrom, yTo]);
    if (graphText.hidden || graphText.textContent !== text) page.graphSaid = text;
    graphText.textContent = text;
    graphText.hidden = false;
    canvas.setAttribute('aria-label', text);
  };
  // Digits typed anywhere but at the menu (where keys only choose); a file's numbers count once
  // the program has taken them (numbersGiven).
  function noteTyped(event) {
    const digits = (event.kind === kEvent.key && kDigit.test(String.fromCharCode(event.key))) ||
                   (event.kind === kEvent.text && kDigit.test(event.text));
    if (digits && !atMenu()) page.unsaved = true;
  }
  page.numbersGiven = function () {
    page.unsaved = true;
  };
  window.addEventListener('beforeunload', (event) => {
    if (!page.unsaved) return;
    event.preventDefault();
    event.returnValue = '';
  });

  function two(n) {
    return String(n).padStart(2, '0');
  }
  // slau-YYYYMMDD-HHMMSS.png in local time, as the program names its pictures elsewhere.
  function pictureName(now) {
    return 'slau-' + now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
           two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds()) + '.png';
  }
  page.offerPicture = function (pointer, width, height) {
    const rgb = HEAPU8.subarray(pointer, pointer + width * height * 3);
    const rgba = new Uint8ClampedArray(width * height * 4);
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      rgba[j] = rgb[i];
      rgba[j + 1] = rgb[i + 1];
      rgba[j + 2] = rgb[i + 2];
      rgba[j + 3] = 255;
    }
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    picture.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
    const name = pictureName(new Date());
    picture.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      showFor(kTexts.picture(name), kMessageMs);
    }, 'image/png');
  };

  page.saveStorage = function () {
    return page.storageReady.then(() => {
      if (page.storage !== 'kept') return 0;
      return new Promise((resolve) => {
        FS.syncfs(false, (error) => {
          if (error) noStorage();
          resolve(error ? 0 : 1);
        });
      });
    });
  };

  function noStorage() {
    page.storage = 'none';
    showFor(kTexts.noStorage, 0);
  }

  function showFor(text, ms) {
    clearTimeout(page.messageTimer);
    messageLine.textContent = text;
    if (ms > 0) page.messageTimer = setTimeout(() => { messageLine.textContent = ''; }, ms);
  }
  page.showMessage = function (text) {
    showFor(text, 0);
  };

  function showEndedPanel(text, report) {
    $('ended-text').textContent = text;
    $('ended-report').textContent = report;
    $('ended').hidden = false;
    $('start-again').focus();
  }
  page.showEnded = function (report) {
    showEndedPanel(kTexts.ended, report);
  };
  page.showRunning = function () {
    $('ended').hidden = true;
  };

  // Keys. The program's mapping decides what a key means; a key that means something is the
  // program's alone (no scrolling, no browser shortcut), except with Ctrl or Meta held, which
  // keep the browser's shortcuts.
  function modifiers(event) {
    return (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0);
  }
  // Called directly, not through ccall, which takes any call made while the program waits for
  // the start of an asynchronous one. The strings go below the waiting program's stack, which
  // stays where the wait left it.
  function mapKey(key, code, held) {
    if (!page.ready) return 0;
    const top = stackSave();
    try {
      const keyBytes = lengthBytesUTF8(key) + 1;
      const keyPointer = stackAlloc(keyBytes);
      stringToUTF8(key, keyPointer, keyBytes);
      const codeBytes = lengthBytesUTF8(code) + 1;
      const codePointer = stackAlloc(codeBytes);
      stringToUTF8(code, codePointer, codeBytes);
      return Module['_slau_page_key'](keyPointer, codePointer, held);
    } finally {
      stackRestore(top);
    }
  }
  function pushKey(key, code, held, repeat) {
    const packed = mapKey(key, code, held);
    if (packed === kPictureKey) {
      if (!repeat) push({ kind: kEvent.picture });  // a key held down is one picture
    } else if (packed !== 0) {
      push({ kind: kEvent.key, key: packed });
    }
    return packed !== 0;
  }
  // Ctrl+. (by its place, whatever the layout) means nothing to the program: it moves the focus
  // from the screen to the page's buttons under it and back. Esc on a button goes back too.
  function onPageControl() {
    const focused = document.activeElement;
    return focused !== null && focused !== document.body && focused.closest('#bar') !== null;
  }
  function toScreen() {
    typing.focus({ preventScroll: true });
  }
  function toBar() {
    const first = bar.querySelector('button:not([disabled]), [href], input:not([type=file])');
    if (first) first.focus();
  }
  document.addEventListener('keydown', (event) => {
    if (event.isComposing || event.keyCode === 229) return;  // an input method's own keys
    if (!$('ended').hidden) return;  // the panel's button takes Enter and Space
    if (event.code === 'Period' && event.ctrlKey && !event.altKey && !event.metaKey) {
      if (onPageControl()) toScreen(); else toBar();
      event.preventDefault();
      return;
    }
    if (onPageControl()) {
      if (event.key === 'Escape') {
        toScreen();
        event.preventDefault();
      }
      return;  // Tab, Enter and Space are the buttons' own
    }
    const taken = pushKey(event.key || '', event.code || '', modifiers(event), event.repeat);
    // Ctrl with Alt is AltGr typing a character, which must not reach the text area as well.
    const shortcut = event.metaKey || (event.ctrlKey && !event.altKey);
    if (taken && !shortcut) event.preventDefault();
  });

  // More than a person types or pastes at once is cut, so that a stray paste costs little.
  const kLongestText = 4096;
  function pushText(text) {
    if (text) push({ kind: kEvent.text, text: text.slice(0, kLongestText) });
  }
  // A soft keyboard or an input method types into the hidden text area; what it typed goes to
  // the program and the area stays empty.
  typing.addEventListener('beforeinput', (event) => {
    if (event.isComposing) return;
    switch (event.inputType) {
      case 'insertText':
        pushText(event.data);
        break;
      case 'insertLineBreak':
      case 'insertParagraph':
        pushKey('Enter', '', 0, false);
        break;
      case 'deleteContentBackward':
        pushKey('Backspace', '', 0, false);
        break;
      default:
        return;
    }
    event.preventDefault();
  });
  typing.addEventListener('compositionend', (event) => {
    pushText(event.data);
    typing.value = '';
  });
  typing.addEventListener('input', (event) => {
    if (event.isComposing || !typing.value) return;
    pushText(typing.value);
    typing.value = '';
  });
  document.addEventListener('paste', (event) => {
    pushText(event.clipboardData ? event.clipboardData.getData('text') : '');
    event.preventDefault();
  });

  // Touch: the text area lies over the screen, so a tap on the screen focuses it and brings up
  // the system keyboard; the row of keys gives what a soft keyboard lacks. A key of the row
  // leaves the focus where it is, and the soft keyboard up.
  $('touch-keys').setAttribute('role', 'group');
  $('touch-keys').setAttribute('aria-label', kTexts.keysLabel);
  for (const button of document.querySelectorAll('#touch-keys button')) {
    button.setAttribute('aria-label', kTexts.keys[button.dataset.key] || button.textContent);
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      pushKey(button.dataset.key, '', 0, false);
    });
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }

  // Files of numbers, chosen or dropped on the page, are typed as the command line's --points
  // and --system would type them.
  function enterFile(file, kind) {
    let name = (file.name || '').replace(/\//g, '_');
    if (name === '' || name === '.' || name === '..') name = 'file';
    if (file.size > kLargestFile) {
      showFor(kTexts.tooLarge(name), 0);
      return;
    }
    file.arrayBuffer().then((buffer) => {
      const path = kUploadFolder + '/' + name;
      FS.writeFile(path, new Uint8Array(buffer));
      push({ kind: kind, text: path });
    }).catch((error) => showFor(name + ': ' + error, 0));
  }
  function chooser(inputId, buttonId, label, kind) {
    const input = $(inputId);
    $(buttonId).textContent = label;
    $(buttonId).addEventListener('click', () => input.click());
    input.addEventListener('change', () => {
      if (input.files && input.files[0]) enterFile(input.files[0], kind);
      input.value = '';
    });
  }
  chooser('points-file', 'points-button', kTexts.points, kEvent.pointsFile);
  chooser('system-file', 'system-button', kTexts.system, kEvent.systemFile);
  bar.setAttribute('role', 'group');
  bar.setAttribute('aria-label', kTexts.barLabel);
  $('bar-key').textContent = kTexts.barKey;
  $('turn').textContent = kTexts.turn;
  typing.setAttribute('aria-label', kTexts.screen);
  canvas.setAttribute('aria-label', kTexts.screen);
  mirror.setAttribute('aria-label', kTexts.mirror);
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    const files = event.dataTransfer ? event.dataTransfer.files : null;
    if (files && files[0]) enterFile(files[0], kEvent.pointsFile);
  });

  // The session's results report, one JSON line for each solve and fit, as a download.
  $('report').textContent = kTexts.report;
  $('report').addEventListener('click', () => {
    if (!FS.analyzePath(kReportFile).exists) {
      showFor(kTexts.noReport, kMessageMs);
      return;
    }
    const blob = new Blob([FS.readFile(kReportFile)], { type: 'application/x-ndjson' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'slau-report.jsonl';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  $('start-again').textContent = kTexts.again;
  $('start-again').addEventListener('click', () => push({ kind: kEvent.start }));

  // The console fills the room it has, as large as fits: by a whole factor of the screen's own
  // pixels where that fills at least 90 % of it, otherwise as wide as fits in whole device pixels
  // (each pixel drawn as its nearest pixels, never blurred), 8:5 always. The page lays out in 64ths of
  // its pixels: a width is taken only where it is one of those too.
  function fit() {
    const { width, height } = screenArea.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const laidOut = (devicePixels) => {
      const units = devicePixels / ratio * 64;
      return Math.abs(units - Math.round(units)) < 1e-6;
    };
    const room = Math.min(width / kWidth, height / kHeight);
    const factor = Math.floor(room * ratio);
    let shownWidth;  // in device pixels
    if (factor >= 1 && factor / ratio >= 0.9 * room && laidOut(factor * kWidth)) {
      shownWidth = factor * kWidth;
    } else {
      shownWidth = Math.max(1, Math.floor(room * ratio * kWidth + 1e-6));
      for (let tries = 0; tries < 64 && shownWidth > 1 && !laidOut(shownWidth); ++tries) {
        --shownWidth;
      }
    }
    canvas.style.width = (shownWidth / ratio) + 'px';
    canvas.style.height = (shownWidth * kHeight / kWidth / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  if (window.ResizeObserver) new ResizeObserver(fit).observe(screenArea);
  fit();

  document.addEventListener('visibilitychange', () => push({ kind: kEvent.wake }));

  // The program's folder, in the browser's storage where the page has some: EKR1 and EKR2 of the
  // last graph stay there when the page is closed or reloaded. The program starts at once: it
  // reads those files only after it has written them itself, and it writes them (saveStorage)
  // only once the stored ones are in its folder, or the browser's storage did not answer in time.
  Module.preRun = [function () {
    FS.mkdir(kProgramFolder);
    FS.mkdir(kUploadFolder);
    try {
      FS.mount(IDBFS, {}, kProgramFolder);
    } catch (error) {
      FS.chdir(kProgramFolder);
      noStorage();
      page.storageReady = Promise.resolve();
      return;
    }
    FS.chdir(kProgramFolder);
    page.storageReady = new Promise((resolve) => {
      let waiting = true;
      const ready = (kept) => {
        if (!waiting) return;
        waiting = false;
        if (kept) {
          page.storage = 'kept';
        } else {
          noStorage();
        }
        performance.mark('slau-storage-ready');
        resolve();
      };
      FS.syncfs(true, (error) => ready(!error));
      setTimeout(() => ready(false), kStorageWaitMs);
    });
  }];
  Module.onRuntimeInitialized = function () {
    page.ready = true;
  };
  Module.onAbort = function (what) {
    page.ready = false;
    showEndedPanel(kTexts.crashed, String(what || ''));
    $('start-again').onclick = () => location.reload();
  };
})();
