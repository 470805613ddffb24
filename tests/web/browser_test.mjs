// The browser build played in headless Chromium through its DevTools protocol: the home screen (how long it
// took is measured), the configuration fetched from the page's own site and kept, Play (a mouse click) -> the map
// -> level 1 (a touch), the bot plays it to a win, and after a reload the stars are still stored. Screenshots and a JSON line of the measures go to the output folder.
//   node browser_test.mjs --out DIR [--chromium PATH] [--build DIR]
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
const out = resolve(arg('--out', join(root, 'build-web', 'browser-test')));
const buildDir = resolve(arg('--build', join(root, 'build-web')));
const levelLimitMs = 6 * 60 * 1000;
const width = 540, height = 960;
const configFolder = 'browser-test-config';
const configText = '{}';

function findChromium() {
  const given = arg('--chromium', process.env.CHROMIUM || '');
  if (given) return given;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

function serve() {
  return new Promise((ok, fail) => {
    const server = spawn(join(root, 'scripts', 'web-serve'), ['--port', '0', '--dir', buildDir],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', fail);
    server.on('exit', (code) => fail(new Error(`web-serve stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      const m = /serving (http:\/\/\S+)/.exec(chunk.toString());
      if (m) ok({ server, url: m[1] });
    });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function status(page) {
  return page.evaluate(() => (window.chainpop && window.Module && window.Module.calledRun ? window.chainpop.status() : null));
}

async function waitFor(page, what, test, limitMs) {
  const start = Date.now();
  for (;;) {
    const s = await status(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() - start > limitMs) throw new Error(`timed out after ${limitMs} ms waiting for ${what}; last state ${JSON.stringify(s)}`);
    await sleep(50);
  }
}

// The centre of a button's press area in the page's CSS pixels.
async function pointOf(page, name) {
  const s = await waitFor(page, `the button '${name}'`, (st) => st.taps && st.taps[name], 20000);
  const [x, y, w, h] = s.taps[name];
  return page.evaluate((px, py) => {
    const c = document.getElementById('canvas');
    return { x: px * c.clientWidth / c.width, y: py * c.clientHeight / c.height };
  }, x + w / 2, y + h / 2);
}

async function click(page, name) {
  const p = await pointOf(page, name);
  await page.mouse.move(p.x, p.y);  // SDL takes a click's place from the last move
  await sleep(50);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
}

async function touch(page, name) {
  const p = await pointOf(page, name);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(80);
  await page.touchscreen.touchEnd();
}

// Frame times as the browser paints them, over `ms`.
async function frameTimes(page, ms) {
  return page.evaluate((span) => new Promise((done) => {
    const times = [];
    let last = performance.now();
    const end = last + span;
    const tick = (now) => {
      times.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(tick); else done(times);
    };
    requestAnimationFrame(tick);
  }), ms);
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : null; };

async function main() {
  mkdirSync(out, { recursive: true });
  // What the page's configuration server (this test's, on the page's own site) answers.
  mkdirSync(join(buildDir, configFolder, '1.0'), { recursive: true });
  writeFileSync(join(buildDir, configFolder, '1.0', 'config.txt'), configText);
  const profile = mkdtempSync(join(tmpdir(), 'chainpop-chromium-'));
  const { server, url } = await serve();
  const args = ['--headless=new', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                `--window-size=${width},${height}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root without it
  const browser = await puppeteer.launch({ executablePath: findChromium(), userDataDir: profile, args,
                                           defaultViewport: { width, height, hasTouch: true } });
  const result = { ok: false };
  const log = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push('page error: ' + e.message));

    const started = Date.now();
    await page.goto(`${url}?autoplay=1&seed=1&config=/${configFolder}/`);
    await waitFor(page, 'the home screen', (s) => s.scene === 'home' && s.taps.play, 30000);
    result.homeMs = Date.now() - started;
    // The configuration download went through the browser's fetch and was kept.
    const configured = await waitFor(page, 'the configuration from the server', (s) => s.storedConfig !== null, 20000);
    result.configKept = configured.storedConfig === configText;
    await sleep(500);
    await page.screenshot({ path: join(out, '1-home.png') });

    // Sound runs once the page has had its first click (headless Chromium under DevTools lets it start before,
    // so the wait for that click is not seen here).
    const audioState = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');
    result.audioBeforeClick = await audioState();
    await click(page, 'play');
    await waitFor(page, 'the map', (s) => s.scene === 'map' && s.taps['level-1'], 20000);
    result.audioAfterClick = await audioState();
    await sleep(1500);  // the map's opening scroll
    await page.screenshot({ path: join(out, '2-map.png') });
    await touch(page, 'level-1');
    await waitFor(page, 'level 1', (s) => s.scene === 'game', 20000);
    await sleep(4000);
    const frames = await frameTimes(page, 5000);
    result.frameMedianMs = median(frames);
    await page.screenshot({ path: join(out, '3-level.png') });

    const end = await waitFor(page, 'the end of level 1', (s) => s.outcome === 'win' || s.outcome === 'lose', levelLimitMs);
    result.outcome = end.outcome;
    result.stars = end.stars;
    result.workMedianMs = end.workMedianMs;
    await sleep(2500);
    await page.screenshot({ path: join(out, '4-level-end.png') });
    // The win is saved, and the save is on IndexedDB, before the page goes.
    await waitFor(page, 'the stars stored', (s) => s.storedStars >= 1, 10000);
    await page.waitForFunction(() => !window.Module.chainpopSyncing, { timeout: 10000 });
    result.saved = await page.evaluate(() => ({ syncs: window.Module.chainpopSyncs || 0,
                                                files: window.FS ? FS.readdir('/save') : null }));

    await page.reload();
    await waitFor(page, 'the home screen after the reload', (s) => s.scene === 'home' && s.taps.play, 30000);
    result.storedStarsAfterReload = (await status(page)).storedStars;
    await click(page, 'play');
    await waitFor(page, 'the map after the reload', (s) => s.scene === 'map', 20000);
    await sleep(1500);
    await page.screenshot({ path: join(out, '5-map-after-reload.png') });
    // The load time and frame times are measures, reported here, not checked: timing belongs to benchmarks.
    result.ok = result.configKept && result.audioAfterClick === 'running' && result.outcome === 'win' && result.stars >= 1 &&
                result.storedStarsAfterReload === result.stars;
    if (!result.ok) result.why = 'a check failed';
  } catch (e) {
    result.why = e.message;
    const pages = await browser.pages();
    if (pages.length) await pages[pages.length - 1].screenshot({ path: join(out, 'failure.png') }).catch(() => {});
  } finally {
    writeFileSync(join(out, 'console.log'), log.join('\n') + '\n');
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
    rmSync(join(buildDir, configFolder), { recursive: true, force: true });
  }
  const line = JSON.stringify({ browserTest: result });
  writeFileSync(join(out, 'result.json'), line + '\n');
  console.log(line);
  if (!result.ok) {
    console.error(`browser test failed: ${result.why}`);
    process.exit(1);
  }
  console.log(`browser test passed; screenshots in ${out}`);
}

main().catch((e) => { console.error(`browser test: ${e.stack || e}`); process.exit(1); });
