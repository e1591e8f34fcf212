// The browser build played in Debian's chromium (headless, software WebGL 2) the way a phone
// plays it: touches on the canvas, the page's own text element for the keyboard, the saved game
// in the browser's storage across a reload, a second tab, two thumbs at once (walking and
// looking), and export and import through the game's settings panel.
//
//   node tests/web/browser_test.mjs [build-web/site] [folder for screenshots]
//
// Every wait is for a condition, with a generous limit, so a loaded machine is slow, not red.
// A failed step keeps a screenshot of the page as it stood.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.argv[2] || join(root, 'build-web/site'));
const shots = resolve(process.argv[3] || join(root, 'build-web/browser-test'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const LONG = Number(process.env.IH_WEB_TIMEOUT_MS || 240000);  // the first load compiles the wasm
const work = mkdtempSync(join(tmpdir(), 'ironhall-browser-'));
mkdirSync(shots, { recursive: true });

// ---- The server and the browser ----------------------------------------------------------------

function serve() {
  const server = spawn(process.execPath, [join(root, 'scripts/web-serve.mjs'), site, '127.0.0.1', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done, fail) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /:(\d+)\/\s*$/m.exec(said);
      if (port) done({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
    server.on('exit', (code) => fail(new Error('the server stopped: ' + code)));
  });
}

async function openBrowser(profile) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    protocolTimeout: LONG,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
      '--no-first-run', '--no-default-browser-check', `--user-data-dir=${profile}`,
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows'],
  });
}

// A phone on its side: 800x360 CSS pixels at twice the density, with touch.
const PHONE = { width: 800, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

async function openGame(browser, url) {
  const page = await browser.newPage();
  page.setDefaultTimeout(LONG);
  await page.setViewport(PHONE);
  page.on('pageerror', (error) => console.log('  page error:', error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') console.log('  page console:', message.text());
  });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// ---- What the game shows --------------------------------------------------------------------------

const call = (page, name, ...args) => page.evaluate((fn, list) =>
  Module.ccall(fn, 'string', list.map(() => 'string'), list), name, args);

async function waitPlaying(page) {
  await page.waitForFunction(() => window.ironhall && window.ironhall.state === 'playing' &&
    window.ironhall.frames > 5, { polling: 100 });
}
async function frames(page, count) {
  const start = await page.evaluate(() => window.ironhall.frames);
  await page.waitForFunction((until) => window.ironhall.frames >= until, { polling: 16 }, start + count);
}
async function waitScene(page, scene) {
  await page.waitForFunction((s) => Module.ccall('ih_web_scene', 'string', [], []) === s, { polling: 100 }, scene);
}
async function waitShown(page, name, shown = true, timeout = LONG) {
  await page.waitForFunction((n, want) => (Module.ccall('ih_web_find', 'string', ['string'], [n]) !== '') === want,
    { polling: 100, timeout }, name, shown);
}
async function centre(page, name) {
  const rect = (await call(page, 'ih_web_find', name)).split(' ').map(Number);
  if (rect.length !== 4) throw new Error(`${name} is not on the screen`);
  return { x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 };
}
// A thumb's tap: down, held for a few frames, up.
async function tap(page, name) {
  await waitShown(page, name);
  const at = await centre(page, name);
  await page.touchscreen.touchStart(at.x, at.y);
  await frames(page, 3);
  await page.touchscreen.touchEnd();
  await frames(page, 3);
}
const setting = (page, key) => call(page, 'ih_web_setting', key);
// Where an object stands and which way it faces: [x, y, z, yaw in degrees].
const pose = async (page, name) => (await call(page, 'ih_web_pose', name)).split(' ').map(Number);
const shownText = (page, name) => call(page, 'ih_web_text', name);

// The settings panel from the menu, and in it the saved game's dialog with its two buttons.
async function openSettings(page) {
  await tap(page, 'SettingsBtn');
  await waitShown(page, 'SettingPanel');
  await tap(page, 'SavedGameBtn');
  await waitShown(page, 'SavedGamePanel');
  await waitShown(page, 'ImportSaveBtn');
}
// The settings panel's message about the saved game: its text, once shown; then closed.
async function savedGameMessage(page) {
  await waitShown(page, 'SavedGameMessage');
  const text = await shownText(page, 'SavedGameMessageText');
  return text;
}
// A tap on the panel's import button opens the page's file picker, which takes `file`.
async function importThroughThePanel(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), tap(page, 'ImportSaveBtn')]);
  await chooser.accept([file]);
}

// The picture: a PNG from the page, decoded enough to count its colours.
function colours(png) {
  let at = 8;
  let width = 0; let height = 0; let type = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); type = body[9]; }
    if (kind === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const channels = type === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const seen = new Set();
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left); const pb = Math.abs(p - up); const pc = Math.abs(p - corner);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; x += 4)
      seen.add((line[x * channels] >> 3) << 10 | (line[x * channels + 1] >> 3) << 5 | line[x * channels + 2] >> 3);
    previous = line;
  }
  return seen.size;
}

// ---- The steps ----------------------------------------------------------------------------------

const results = [];
let current = null;
async function step(name, page, body) {
  current = page;
  const started = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${error.message}`);
    const picture = join(shots, name.replace(/[^a-z0-9]+/gi, '-') + '.png');
    try {
      await page.screenshot({ path: picture });
      console.log(`     screenshot kept: ${picture}`);
    } catch { /* the page is gone */ }
    throw error;
  }
}

const { server, url } = await serve();
const profile = join(work, 'profile');
const fresh = join(work, 'fresh-profile');
let browser;
let exported;
let exitCode = 0;
try {
  browser = await openBrowser(profile);
  const page = await openGame(browser, url);

  await step('the page loads to the menu', page, async () => {
    await waitPlaying(page);
    await waitScene(page, 'MainMenu');
    await waitShown(page, 'NewGameBtn');
    const shot = await page.screenshot({ path: join(shots, 'menu.png') });
    if (colours(Buffer.from(shot)) < 20) throw new Error('the menu is drawn in too few colours');
  });

  await step('a phone held upright is asked to turn, and the picture follows the rotation', page, async () => {
    const turnShown = (shown) => (getComputedStyle(document.getElementById('turn')).display !== 'none') === shown;
    const canvasIs = (w, h) => { const c = document.getElementById('canvas'); return c.width === w && c.height === h; };
    await page.setViewport({ ...PHONE, width: 360, height: 800, isLandscape: false });
    await page.waitForFunction(turnShown, { polling: 50 }, true);
    await page.setViewport({ ...PHONE, width: 915, height: 412 });
    await page.waitForFunction(turnShown, { polling: 50 }, false);
    await page.waitForFunction(canvasIs, { polling: 50 }, 1830, 824);
    await page.setViewport(PHONE);
    await page.waitForFunction(canvasIs, { polling: 50 }, 1600, 720);
    await waitShown(page, 'NewGameBtn');
  });

  await step('a tap on New game starts the game', page, async () => {
    await tap(page, 'NewGameBtn');
    await waitScene(page, 'GamePlay');
    await waitShown(page, 'JoyStick');
  });

  await step('the joystick walks the player to the gate, whose buy button buys the gym', page, async () => {
    const stick = await centre(page, 'JoyStick');
    await page.touchscreen.touchStart(stick.x, stick.y);
    for (let i = 1; i <= 8; i++) {
      await page.touchscreen.touchMove(stick.x, stick.y - 5 * i);
      await frames(page, 1);
    }
    await waitShown(page, 'BuyBtn', true, LONG);
    await page.touchscreen.touchEnd();
    const before = Number(await setting(page, 'cash'));
    await tap(page, 'BuyBtn');
    await page.waitForFunction(() => Module.ccall('ih_web_setting', 'string', ['string'], ['FirstInstal']) !== '',
      { polling: 100 });
    const after = Number(await setting(page, 'cash'));
    if (!(after < before)) throw new Error(`cash went from ${before} to ${after}`);
  });

  await step('the gym is drawn, not a blank or one colour', page, async () => {
    await tap(page, 'BuildingPanelCloseBtn').catch(() => {});
    const shot = await page.screenshot({ path: join(shots, 'gym.png') });
    if (colours(Buffer.from(shot)) < 20) throw new Error('the gym is drawn in too few colours');
  });

  await step('the name field opens the page text input and takes a typed name', page, async () => {
    await waitShown(page, 'NamePanel');
    await tap(page, 'GymNameField');
    await page.waitForFunction(() => document.activeElement === document.getElementById('keyboard'), { polling: 50 });
    await page.keyboard.type('Força Gymxx');
    await page.keyboard.press('Backspace');  // a phone's keyboard deletes in the text element
    await page.keyboard.press('Backspace');
    await frames(page, 10);
    await page.screenshot({ path: join(shots, 'naming.png') });
    // Enter (the keyboard's Done) ends the editing, and the keyboard goes away.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.activeElement !== document.getElementById('keyboard'), { polling: 50 });
    await tap(page, 'updateButton');
    await tap(page, 'LogoButton');
    await tap(page, 'LogoSaveBtn');
    await page.waitForFunction(() => Module.ccall('ih_web_setting', 'string', ['string'], ['GymName']) === 'Força Gym',
      { polling: 100 });
    await waitShown(page, 'JoyStick');
    await frames(page, 30);
    await page.screenshot({ path: join(shots, 'gym-joystick.png') });
  });

  let cash;
  await step('a second tab on the same game is refused', page, async () => {
    const second = await openGame(browser, url);
    await second.waitForFunction(() => window.ironhall && window.ironhall.state === 'refused', { polling: 100 });
    const text = await second.evaluate(() => document.getElementById('message-text').textContent);
    if (!/already open/.test(text)) throw new Error('the second tab says: ' + text);
    await second.close();
  });

  await step('a reload and Continue bring back the cash and the gym name', page, async () => {
    // Everything written so far is in the browser's storage before the page goes.
    await frames(page, 5);
    await page.waitForFunction(() => window.ironhall.syncs > 0 && !window.ironhall.savePending() &&
      !window.ironhall.lastSyncError, { polling: 50 });
    cash = await setting(page, 'cash');
    await page.reload({ waitUntil: 'load' });
    await waitPlaying(page);
    await waitScene(page, 'MainMenu');
    await tap(page, 'ContinueBtn');
    await waitScene(page, 'GamePlay');
    if (await setting(page, 'cash') !== cash) throw new Error(`cash ${await setting(page, 'cash')}, was ${cash}`);
    if (await setting(page, 'GymName') !== 'Força Gym') throw new Error('the name is ' + await setting(page, 'GymName'));
  });

  await step('the back gesture leaves the game playing', page, async () => {
    await page.goBack({ timeout: 10000 }).catch(() => {});  // a history step within the page
    await frames(page, 10);
    if (await page.evaluate(() => window.ironhall.state) !== 'playing') throw new Error('the game stopped');
    if (await call(page, 'ih_web_scene') !== 'GamePlay') throw new Error('the game left its scene');
  });

  await step('one thumb walks on the joystick while the other turns the look, at once', page, async () => {
    await waitShown(page, 'JoyStick');
    const stick = await centre(page, 'JoyStick');
    const before = await pose(page, 'FPSPlayer');
    const touch = await page.createCDPSession();
    const send = (type, touchPoints) => touch.send('Input.dispatchTouchEvent', { type, touchPoints });
    // The look finger lands on open ground right of the middle, away from every button.
    const look = { x: PHONE.width * 0.62, y: PHONE.height * 0.45 };
    await send('touchStart', [{ x: stick.x, y: stick.y, id: 0 }]);
    await frames(page, 2);
    await send('touchStart', [{ x: stick.x, y: stick.y, id: 0 }, { x: look.x, y: look.y, id: 1 }]);
    await frames(page, 2);
    for (let i = 1; i <= 20; i++) {
      await send('touchMove', [{ x: stick.x, y: stick.y - Math.min(40, 5 * i), id: 0 },
        { x: look.x + 6 * i, y: look.y, id: 1 }]);
      await frames(page, 1);
    }
    await frames(page, 20);
    await send('touchEnd', []);
    await frames(page, 3);
    const after = await pose(page, 'FPSPlayer');
    const walked = Math.hypot(after[0] - before[0], after[2] - before[2]);
    const turned = Math.abs(((after[3] - before[3]) % 360 + 540) % 360 - 180);
    if (!(walked > 0.3)) throw new Error(`the player walked ${walked.toFixed(3)} m`);
    if (!(turned > 5)) throw new Error(`the player turned ${turned.toFixed(1)} degrees`);
    console.log(`     walked ${walked.toFixed(2)} m and turned ${turned.toFixed(1)} degrees`);
    await touch.detach();
  });

  await step('the installed web app starts offline from its own copy', page, async () => {
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const cache = await caches.open('ironhall-game');
      return Boolean(registration && registration.active) && Boolean(await cache.match('ironhall.wasm'));
    }, { polling: 250 });
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitPlaying(page);
    await waitScene(page, 'MainMenu');
    await page.setOfflineMode(false);
  });

  await step('the settings panel\'s export button downloads the saved game as a file', page, async () => {
    cash = await setting(page, 'cash');
    const downloads = join(work, 'downloads');
    mkdirSync(downloads, { recursive: true });
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await openSettings(page);
    await frames(page, 5);
    await page.screenshot({ path: join(shots, 'settings-saved-game.png') });
    await tap(page, 'ExportSaveBtn');
    const text = await savedGameMessage(page);
    if (!/exported/.test(text)) throw new Error('the game says: ' + text);
    await page.screenshot({ path: join(shots, 'settings-exported.png') });
    let file = '';
    for (let tries = 0; !file && tries < 200; tries++) {
      file = readdirSync(downloads).find((name) => name.endsWith('.ironhall')) || '';
      if (!file) await new Promise((done) => setTimeout(done, 100));
    }
    if (!file) throw new Error('no file was downloaded');
    exported = readFileSync(join(downloads, file));
    if (exported.subarray(0, 15).toString() !== 'SQLite format 3') throw new Error('the export is no store file');
    await tap(page, 'SavedGameMessageCloseBtn');
    await waitShown(page, 'SavedGameMessage', false);
  });
  await browser.close();
  browser = null;

  browser = await openBrowser(fresh);
  const refusing = await browser.createBrowserContext();
  const privateTab = await refusing.newPage();
  await step('a browser that refuses storage gets the game\'s "not being saved" notice', privateTab, async () => {
    privateTab.setDefaultTimeout(LONG);
    await privateTab.setViewport(PHONE);
    await privateTab.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('storage is off', 'SecurityError'); } });
    });
    await privateTab.goto(url, { waitUntil: 'load' });
    await waitPlaying(privateTab);
    await waitScene(privateTab, 'MainMenu');
    await waitShown(privateTab, 'SaveNotice');
  });
  await refusing.close();
  const other = await openGame(browser, url);
  await step('a damaged file offered for import is refused and the game kept', other, async () => {
    await waitPlaying(other);
    await waitScene(other, 'MainMenu');
    const damaged = Buffer.from(exported);
    damaged.fill(0x5a, 100, Math.min(damaged.length, 4096));
    const damagedFile = join(work, 'damaged.ironhall');
    writeFileSync(damagedFile, damaged);
    await openSettings(other);
    await importThroughThePanel(other, damagedFile);
    const text = await savedGameMessage(other);
    if (!/damaged/.test(text) || !/current game is kept/.test(text)) throw new Error('the game says: ' + text);
    await frames(other, 5);
    await other.screenshot({ path: join(shots, 'settings-import-refused.png') });
    if (await other.evaluate(() => window.ironhall.state) !== 'playing') throw new Error('the game stopped');
    await tap(other, 'SavedGameMessageCloseBtn');
    await waitShown(other, 'SavedGameMessage', false);
  });

  await step('an exported game imported into a fresh browser continues the same game', other, async () => {
    const exportedFile = join(work, 'exported.ironhall');
    writeFileSync(exportedFile, exported);
    const reloaded = other.waitForNavigation({ waitUntil: 'load' });
    await importThroughThePanel(other, exportedFile);
    const text = await savedGameMessage(other);
    if (!/imported/.test(text)) throw new Error('the game says: ' + text);
    await reloaded;
    await waitPlaying(other);
    await waitScene(other, 'MainMenu');
    await tap(other, 'ContinueBtn');
    await waitScene(other, 'GamePlay');
    if (await setting(other, 'GymName') !== 'Força Gym') throw new Error('the name is ' + await setting(other, 'GymName'));
    if (await setting(other, 'cash') !== cash) throw new Error('the cash is ' + await setting(other, 'cash'));
  });
} catch (error) {
  exitCode = 1;
  if (!results.length || results[results.length - 1].ok) console.log('FAIL', error.message);
} finally {
  if (browser) await browser.close().catch(() => {});
  server.kill();
  rmSync(work, { recursive: true, force: true });
}
const passed = results.filter((r) => r.ok).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(exitCode || passed !== results.length ? 1 : 0);
