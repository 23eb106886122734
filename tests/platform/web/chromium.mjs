// The system's chromium, started headless for the tests: found in SLAU_CHROMIUM or on PATH,
// never downloaded; a new empty profile that is removed again; nothing that talks to the network
// by itself.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export function findChromium() {
  if (process.env.SLAU_CHROMIUM) return process.env.SLAU_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (install the Debian package chromium, or set SLAU_CHROMIUM)');
}

export async function startChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'slau-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // The flags above say headless; puppeteer adds the profile as --user-data-dir.
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: false,
                                           userDataDir: profile, args });
  const stop = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, stop };
}
