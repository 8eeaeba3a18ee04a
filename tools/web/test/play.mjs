// Plays the browser version in Debian's Chromium: node play.mjs SITE_DIR SHOTS_DIR
//
// Serves SITE_DIR on 127.0.0.1, then in one browser profile (so the stored progress carries
// from one page load to the next):
//   1. a fresh start at 1280x720 reaches the main menu; New game is tapped with the mouse and
//      the tutorial's first stage (tap the dog) is played with real pointer events;
//   2. Level1 is played to a win by the autopilot (?scene=Level1&autopilot=1&seed=3);
//   3. a reload finds the win and the bones kept in the browser's storage;
//   4. a damaged stored save is kept aside on the next load, not overwritten;
//   5. a phone held upright (390x844, touch) shows the menu and a level;
// and prints the budgets (download size, load to menu, frame times), which are not asserted.
// Ends with "N passed, N failed"; the exit code is 1 when any check failed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const site = path.resolve(process.argv[2] || 'build-web');
const shots = path.resolve(process.argv[3] || path.join(site, 'shots'));
const here = path.dirname(new URL(import.meta.url).pathname);
const chromium = process.env.FLOCKWORK_CHROMIUM || '/usr/bin/chromium';
fs.mkdirSync(shots, { recursive: true });

let passed = 0, failed = 0;
const budgets = [];
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

// The server prints its address once it listens.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, '..', 'serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (exit ${code})`)));
    setTimeout(() => reject(new Error('the page server did not start in 20 s')), 20000);
  });
}

// Every console line of every page, for the failure report and for waits on log lines.
const consoleLines = [];
const outsideRequests = [];
async function openPage(browser, origin, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.setRequestInterception(true);
  page.on('request', (req) => {
    if (req.url().startsWith(origin) || req.url().startsWith('data:') || req.url().startsWith('blob:')) req.continue();
    else {
      outsideRequests.push(req.url());
      req.abort();
    }
  });
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('page error: ' + e.message));
  return page;
}

// Waits for `fn` (run in the page) to return a truthy value; throws, naming `what`, after
// `seconds`. The game's own clock drives everything waited for, so the limits are generous.
async function waitFor(page, what, seconds, fn, ...args) {
  try {
    const handle = await page.waitForFunction(fn, { timeout: seconds * 1000, polling: 100 }, ...args);
    return await handle.jsonValue();
  } catch (e) {
    throw new Error(`${what}: not seen within ${seconds} s (${e.message.split('\n')[0]})`);
  }
}

const probe = (page, name) =>
  page.evaluate((n) => (window.Module && Module.ccall ? JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], [n])) : {}), name);

async function waitShowing(page, name, seconds) {
  return waitFor(page, `"${name}" on screen`, seconds, (n) => {
    if (!window.Module || !Module.calledRun) return false;
    const p = JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], [n]));
    return p.found && p.active && p.x !== undefined ? p : false;
  }, name);
}

// The game's screen pixels to the page's: the canvas fills the window and SDL letterboxes the
// game's picture in it.
async function toPage(page, p) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const s = Math.min(box.w / p.width, box.h / p.height);
  return { x: box.x + (box.w - p.width * s) / 2 + p.x * s, y: box.y + (box.h - p.height * s) / 2 + p.y * s };
}

async function tap(page, name, { touch = false } = {}) {
  const p = await waitShowing(page, name, 20);
  const at = await toPage(page, p);
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else {
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await new Promise((r) => setTimeout(r, 120));  // a few frames, as a finger would
    await page.mouse.up();
  }
  return p;
}

// Distinct colours in a screenshot (decoded in the page): a blank or one-colour canvas has 1.
async function colours(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

async function shot(page, name) {
  const file = path.join(shots, name);
  const png = await page.screenshot({ path: file });
  const n = await colours(page, png);
  check(n > 50, `${name} is not blank`, `${n} colours`);
  return file;
}

const readProgress = (page) =>
  page.evaluate(() => {
    try {
      return JSON.parse(Module.FS.readFile('/persist/data/gameProgress', { encoding: 'utf8' }));
    } catch (e) {
      return null;
    }
  });
const level1 = (progress) => (progress && progress.AllLevels ? progress.AllLevels.find((l) => l.currentSceneName === 'Level1') : null);
// The copy into the browser's storage has finished and none is waiting.
const settled = (page, what) =>
  waitFor(page, what, 20, () => window.Module && Module.flockworkPersisted > 0 && !Module.flockworkPersisting());

// The game-and-draw times of the frames in `seconds`, after a second for the level to settle.
async function framesFor(page, seconds) {
  await new Promise((r) => setTimeout(r, 1000));
  await page.evaluate(() => { Module.flockworkTiming.frames.length = 0; });
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return page.evaluate(() => Module.flockworkTiming.frames.slice());
}

function frameFigures(frames) {
  const f = [...frames].sort((a, b) => a - b);
  if (!f.length) return 'no frames';
  const mean = f.reduce((a, b) => a + b, 0) / f.length;
  return `mean ${mean.toFixed(2)} ms, median ${f[f.length >> 1].toFixed(2)} ms, 95th ${f[Math.floor(f.length * 0.95)].toFixed(2)} ms over ${f.length} frames`;
}

async function main() {
  const { server, url } = await serve();
  const origin = url.replace(/\/$/, '');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'flockwork-web-profile-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    // No GPU here: WebGL runs on the software rasteriser, which Chromium now asks to be named.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--mute-audio', '--no-first-run', '--disable-extensions', '--enable-unsafe-swiftshader',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    // 1. A first visit: the main menu, New game, the tutorial's first stage.
    let page = await openPage(browser, origin, { width: 1280, height: 720 });
    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await waitShowing(page, 'New game', 60);
    const loadMs = await page.evaluate(() => performance.now());  // since the page's navigation began
    check(true, 'a first visit reaches the main menu', `${((Date.now() - t0) / 1000).toFixed(1)} s`);
    budgets.push(['page load to the main menu', `${(loadMs / 1000).toFixed(2)} s`, '< 3 s']);
    // The first start's privacy notice takes the first tap.
    await waitShowing(page, 'OK', 20);
    check(true, 'the first start shows the privacy notice');
    await tap(page, 'OK');
    await waitFor(page, 'the notice gone', 20, () => !JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], ['OK'])).active);
    await new Promise((r) => setTimeout(r, 1000));
    await shot(page, 'menu-1280x720.png');
    await tap(page, 'New game');
    await waitFor(page, 'the tutorial', 30, () => JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], ['Dog'])).scene === 'Tutorial');
    check(true, 'New game starts the tutorial');
    // The first stage: the farmer asks for the dog to be woken with a tap; once it is, he goes
    // on (his Next button, ButtonWoof) and asks for a drag, which sends the dog running.
    // The camera settles on the field first; a tap that misses (the dog still moving under it)
    // is tapped again, as a player would.
    let woken = false;
    for (let attempt = 0; attempt < 4 && !woken; attempt++) {
      await waitFor(page, 'the dog standing still on screen', 30, async () => {
        const at = () => JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], ['Dog']));
        const a = at();
        await new Promise((r) => setTimeout(r, 400));
        const b = at();
        return a.x !== undefined && Math.abs(a.x - b.x) < 1 && Math.abs(a.y - b.y) < 1;
      });
      await tap(page, 'Dog');
      woken = await waitShowing(page, 'ButtonWoof', 8).then(() => true, () => false);
    }
    check(woken, 'a tap on the dog wakes it: the farmer goes on');
    await tap(page, 'ButtonWoof');
    await new Promise((r) => setTimeout(r, 500));
    // The joystick: a drag on the lower screen moves the dog.
    const before = await probe(page, 'Dog');
    const start = await toPage(page, { x: before.width * 0.5, y: before.height * 0.8, width: before.width, height: before.height });
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    for (let i = 1; i <= 10; i++) {
      await page.mouse.move(start.x + i * 8, start.y);
      await new Promise((r) => setTimeout(r, 30));
    }
    await new Promise((r) => setTimeout(r, 1200));
    await page.mouse.up();
    const after = await probe(page, 'Dog');
    check(Math.hypot(after.x - before.x, after.y - before.y) > 10, 'a drag on the joystick area moves the dog',
          `moved ${Math.hypot(after.x - before.x, after.y - before.y).toFixed(0)} px`);
    // Keys: Escape pauses and, pressed again, resumes.
    await page.keyboard.press('Escape');
    await waitShowing(page, 'Resume', 20);
    await page.keyboard.press('Escape');
    await waitFor(page, 'the pause screen gone', 20, () => !JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], ['Resume'])).active);
    check(true, 'Escape pauses the tutorial and resumes it');
    await page.close();

    // 2. Level1 to a win under the autopilot.
    page = await openPage(browser, origin, { width: 1280, height: 720 });
    await page.goto(`${url}?scene=Level1&autopilot=1&seed=3`, { waitUntil: 'load' });
    await waitFor(page, 'Level1', 60, () => window.Module && Module.calledRun &&
      JSON.parse(Module.ccall('flockwork_probe', 'string', ['string'], ['Dog'])).scene === 'Level1');
    budgets.push(['Level1 frame, game and draw (1280x720)', frameFigures(await framesFor(page, 4)), '< 8 ms']);
    await shot(page, 'level1-1280x720.png');
    const won = await waitFor(page, 'the win saved', 240, () => {
      try {
        const p = JSON.parse(Module.FS.readFile('/persist/data/gameProgress', { encoding: 'utf8' }));
        const l = p.AllLevels.find((x) => x.currentSceneName === 'Level1');
        // The win is saved at once; the bones once the dog has fetched what the farmer threw.
        return l && l.result > 0 && p.BonesCollected > 0 ? { time: l.result, bones: p.BonesCollected } : false;
      } catch (e) {
        return false;
      }
    });
    check(won.bones > 0, 'the autopilot wins Level1', `best time ${won.time.toFixed(1)} s, ${won.bones} bones`);
    await settled(page, 'the win stored');
    await shot(page, 'level1-won-1280x720.png');

    // 3. A reload keeps them.
    await page.goto(url, { waitUntil: 'load' });
    await waitShowing(page, 'New game', 60);
    const kept = await readProgress(page);
    const keptLevel = level1(kept);
    check(keptLevel && keptLevel.result === won.time && kept.BonesCollected === won.bones,
          'a reload finds the win and the bones kept', keptLevel ? `best ${keptLevel.result.toFixed(1)} s, ${kept.BonesCollected} bones` : 'no Level1 record');

    // 4. A damaged stored save is moved aside, never overwritten.
    await page.evaluate(() => {
      Module.FS.writeFile('/persist/data/gameProgress', '{"AllLevels": [ broken');
      Module.flockworkPersist();
    });
    await settled(page, 'the damaged save stored');
    await page.reload({ waitUntil: 'load' });
    await waitShowing(page, 'New game', 60);
    await settled(page, 'the fresh progress stored');
    const aside = await page.evaluate(() => Module.FS.readdir('/persist/data').filter((n) => n.includes('.damaged')));
    const asideText = aside.length ? await page.evaluate((n) => Module.FS.readFile('/persist/data/' + n, { encoding: 'utf8' }), aside[0]) : '';
    check(aside.length === 1 && asideText === '{"AllLevels": [ broken', 'a damaged stored save is kept aside', aside.join(', '));
    await page.close();

    // 5. A phone held upright.
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
    page = await openPage(browser, origin, phone);
    await page.goto(url, { waitUntil: 'load' });
    await waitShowing(page, 'New game', 60);
    await new Promise((r) => setTimeout(r, 500));
    await shot(page, 'menu-390x844.png');
    // Touch: a finger's tap opens the level panel.
    await tap(page, 'Levels', { touch: true });
    await waitShowing(page, 'Level button Level1', 20);
    check(true, 'a touch on Levels opens the level panel');
    await page.goto(`${url}?scene=Level1&seed=3`, { waitUntil: 'load' });
    await waitShowing(page, 'Dog', 60);
    await new Promise((r) => setTimeout(r, 2500));
    await shot(page, 'level1-390x844.png');
    await page.close();

    // The budgets' other figures: 1000 sheep, and the download. A figure, not a check: a run
    // that cannot measure it says why in the table.
    try {
      page = await openPage(browser, origin, { width: 1280, height: 720 });
      await page.goto(`${url}?scene=Level1&seed=3&sheep=1000`, { waitUntil: 'load' });
      await waitShowing(page, 'Dog', 60);
      budgets.push(['Level1 with 1000 sheep, game and draw', frameFigures(await framesFor(page, 5)), '< 16.7 ms']);
      await page.screenshot({ path: path.join(shots, 'level1-1000-sheep-1280x720.png') });
      await page.close();
    } catch (e) {
      budgets.push(['Level1 with 1000 sheep, game and draw', `not measured: ${e.message.split('\n')[0]}`, '< 16.7 ms']);
    }

    const bytes = ['flockwork.js', 'flockwork.wasm', 'flockwork.data'].reduce((n, f) => n + fs.statSync(path.join(site, f)).size, 0);
    budgets.push(['download (script, wasm, packed content)', `${(bytes / 1048576).toFixed(2)} MB`, '< 15 MB']);
    check(outsideRequests.length === 0, 'no request left the page\'s own address', outsideRequests.slice(0, 3).join(', '));
  } catch (e) {
    check(false, e.message);
    console.log('last console lines:\n  ' + consoleLines.slice(-25).join('\n  '));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log('\nBudgets (headless Chromium on this machine; printed, not asserted):');
  for (const [what, figure, goal] of budgets) console.log(`  ${what.padEnd(42)} ${figure.padEnd(60)} goal ${goal}`);
  console.log(`\nscreenshots in ${shots}`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.log(`FAIL ${e.stack}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
