// The browser build's figures, beside the native window's measured in the same run:
// download size, navigation to the menu's first frame, frame time of the first-hour and the
// full gym at 1280x720 and 2400x1080, and peak memory. Not a test: it prints a table.
//
//   node tests/web/figures.mjs [build-web/site] [build/ih_bench]
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.argv[2] || join(root, 'build-web/site'));
const bench = resolve(process.argv[3] || join(root, 'build/ih_bench'));
const work = mkdtempSync(join(tmpdir(), 'ironhall-figures-'));

// The same gyms as the native window's benchmark: its first-hour script, read from its source,
// and the busy gym of the screenshots.
const benchSource = readFileSync(join(root, 'bench/desktop_bench.cpp'), 'utf8');
const FIRST_HOUR = /kIntoTheGym = R"\(([\s\S]*?)\)";/.exec(benchSource)[1];
const FULL_GYM = readFileSync(join(root, 'docs/screenshots/workout.ihs'), 'utf8');

const median = (list) => { const s = [...list].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (list, p) => { const s = [...list].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

function serve() {
  const server = spawn(process.execPath, [join(root, 'scripts/web-serve.mjs'), site, '127.0.0.1', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /:(\d+)\/\s*$/m.exec(said);
      if (port) done({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
  });
}

let profiles = 0;
async function open(url, width, height) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, protocolTimeout: 600000,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--no-first-run',
      `--user-data-dir=${join(work, 'profile' + profiles++)}`, `--window-size=${width},${height}`],
  });
  const page = await browser.newPage();
  page.setDefaultTimeout(600000);
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.ironhall && window.ironhall.frames > 5, { polling: 50 });
  return { browser, page };
}

// Peak resident memory of chromium's processes by kind, from the system's own count.
function peakMemory(browser) {
  const top = browser.process().pid;
  const kinds = {};
  const children = (pid) => {
    try { return readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/).filter(Boolean); } catch { return []; }
  };
  const walk = (pid) => {
    let kind = 'browser';
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const type = /--type=([a-z-]+)/.exec(command);
      if (type) kind = type[1] + (/--utility-sub-type=([a-z.]+)/.exec(command) || ['', ''])[1].replace(/^/, type[1] === 'utility' ? ':' : '');
      const peak = /VmHWM:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
      if (peak) kinds[kind] = Math.max(kinds[kind] || 0, Number(peak[1]) / 1024);
    } catch { /* gone */ }
    for (const child of children(pid)) walk(child);
  };
  walk(top);
  return kinds;
}

process.on('exit', (code) => note('exit ' + code));
const { server, url } = await serve();
const out = { push: (line) => console.log(line) };
const note = (text) => console.error(new Date().toISOString().slice(11, 19), text);
try {
  // Download size.
  let total = 0;
  for (const name of readdirSync(site).sort()) {
    const bytes = readFileSync(join(site, name));
    const gz = gzipSync(bytes, { level: 9 }).length;
    total += gz;
    out.push(`size ${name}: ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(gz / 1e6).toFixed(2)} MB`);
  }
  out.push(`size everything gzipped: ${(total / 1e6).toFixed(2)} MB`);

  // Navigation to the menu's first frame, five fresh profiles.
  note('first frames');
  const starts = [];
  for (let i = 0; i < 5; i++) {
    const { browser, page } = await open(url, 1280, 720);
    starts.push(await page.evaluate(() => window.ironhall.firstFrameMs));
    await browser.close();
  }
  out.push(`browser navigation to the menu's first frame: median ${median(starts).toFixed(0)} ms (${starts.map((s) => s.toFixed(0)).join(', ')})`);

  // Frame time of each gym at each size.
  for (const [gym, script] of [['first_hour', FIRST_HOUR], ['full_gym', FULL_GYM]]) {
    for (const [width, height] of [[1280, 720], [2400, 1080]]) {
      note(`${gym} at ${width}x${height}`);
      const { browser, page } = await open(url, width, height);
      const code = await page.evaluate((text) => {
        FS.writeFile('/tmp/figures.ihs', text);
        return Module.ccall('ih_web_play_script', 'number', ['string'], ['/tmp/figures.ihs']);
      }, script);
      await page.evaluate(() => { window.ironhall.frameMs.length = 0; window.ironhall.frameGapMs.length = 0; });
      await page.waitForFunction(() => window.ironhall.frameMs.length >= 600, { polling: 200 });
      const { own, gaps } = await page.evaluate(() => ({ own: window.ironhall.frameMs.slice(), gaps: window.ironhall.frameGapMs.slice(1) }));
      const memory = peakMemory(browser);
      out.push(`browser ${gym} ${width}x${height} (script exit ${code}): frame's own time median ${median(own).toFixed(2)} ms, p99 ${percentile(own, 0.99).toFixed(2)} ms; between frames median ${median(gaps).toFixed(2)} ms, p99 ${percentile(gaps, 0.99).toFixed(2)} ms`);
      out.push(`browser ${gym} ${width}x${height} peak resident MB by process: ${Object.entries(memory).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(', ')}`);
      await browser.close();
    }
  }
} finally {
  server.kill();
  rmSync(work, { recursive: true, force: true });
}

// The native window on llvmpipe, off screen, in the same run.
note('native benchmark');
try {
  const native = execFileSync(bench, ['--benchmark_filter=BM_DesktopMenuFirstFrame|BM_DesktopGameSceneFrame',
    '--benchmark_format=console'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  out.push('native (ih_bench, 1280x720 off screen on llvmpipe):');
  for (const line of native.split('\n')) if (/^BM_/.test(line)) out.push('  ' + line.replace(/\s+/g, ' '));
} catch (error) {
  out.push('native benchmark did not run: ' + error.message);
}
