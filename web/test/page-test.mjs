// The browser test of the web page, in Debian's Chromium (headless, WebGL 2 on SwiftShader),
// on a phone-sized touch screen, over the built page served from localhost.
//   node web/test/page-test.mjs PAGE_FOLDER [--bot-seconds S] [--seed N] [--desktop BINARY]
//                               [--screenshot FILE.png]
// It checks that the page loads without console errors, draws a board, merges a pair dragged by
// one finger, plays a bot's run on the virtual clock that merges, scores, earns coins and saves,
// and restores that board from IndexedDB after a reload. It prints the download size, the time to
// the first frame and the frame time; with --desktop it compares the bot's report with the
// desktop's headless report of the same seed.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { servePage } from '../serve.mjs';
import { comparableReport, firstDifference } from './reports.mjs';
import { decodePng } from './png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const options = parseArguments(process.argv.slice(2));
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const failures = [];
let passed = 0;

function parseArguments(args) {
  const parsed = { page: args[0], botSeconds: 20, seed: '1', desktop: null, screenshot: null };
  for (let i = 1; i < args.length; i += 2) {
    const [flag, value] = [args[i], args[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--bot-seconds') parsed.botSeconds = Number(value);
    else if (flag === '--seed') parsed.seed = value;
    else if (flag === '--desktop') parsed.desktop = value;
    else if (flag === '--screenshot') parsed.screenshot = value;
    else throw new Error(`unknown option ${flag}`);
  }
  if (!parsed.page) throw new Error('usage: page-test.mjs PAGE_FOLDER [options]');
  return parsed;
}

function check(name, ok, detail = '') {
  if (ok) passed += 1;
  else failures.push(`${name}${detail ? ': ' + detail : ''}`);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' (' + detail + ')' : ''}`);
}

// Users' browsers may live elsewhere than Debian's: CHROMIUM, else chromium on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// A new page in a new browser profile: its IndexedDB starts empty.
async function newPage(browser, device) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.on('pageerror', (error) => problems.push(String(error)));
  return { context, page, problems };
}

async function report(page) {
  return page.evaluate(() => window.mosaic.report());
}

async function waitFor(page, what, predicate, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await report(page).catch(() => null);
    if (value && predicate(value)) return value;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await page.waitForTimeout(200);
  }
}

async function openGame(page, base, query = '') {
  await page.goto(`${base}/${query}`);
  await page.waitForFunction(() => window.Module && window.Module.calledRun && window.mosaic, null, { timeout: 60000 });
  return waitFor(page, 'the first frames', (r) => r.frames >= 3, 60);
}

// The canvas shows the board: many colours, and the cubes' bright ones among the floor's.
async function checkBoardIsDrawn(page) {
  const png = await page.screenshot({ scale: 'css' });
  const image = decodePng(png);
  const colours = new Set();
  let saturated = 0;
  for (let i = 0; i < image.pixels.length; i += 4) {
    const [r, g, b] = image.pixels.subarray(i, i + 3);
    colours.add((r >> 4) * 256 + (g >> 4) * 16 + (b >> 4));
    if (Math.max(r, g, b) - Math.min(r, g, b) > 120 && Math.max(r, g, b) > 180) saturated += 1;
  }
  const share = saturated / (image.width * image.height);
  check('the canvas draws a board', colours.size > 200 && share > 0.005 && share < 0.5,
    `${colours.size} colours, ${(share * 100).toFixed(1)}% bright cube colours`);
}

// The first visit of seed 1 four seconds in, on the virtual clock: the same picture every time.
async function takeScreenshot(browser, base, file) {
  const shot = await newPage(browser, phone);
  await openGame(shot.page, base, '?seed=1&virtual-clock&seconds=4');
  await waitFor(shot.page, 'four seconds of play', (r) => r.game_seconds >= 4 - 1e-6, 120);
  await shot.page.screenshot({ path: file, scale: 'css' });
  await shot.context.close();
  console.log(`screenshot: ${file}`);
}

// One finger presses a cube, carries it over its partner and lets go, as a player does.
function restingPairs(board) {
  const cubes = board.filter((cube) => cube.state === 'Idle');
  const pairs = cubes.flatMap((a, i) => cubes.slice(i + 1).filter((b) => b.number === a.number).map((b) => [a, b]));
  return pairs.sort((p, q) => p[0].number - q[0].number);
}

async function dragPair(page, context) {
  // The first cubes are fired in at the start: wait until a pair of them has come to rest.
  const before = await waitFor(page, 'a resting pair', (r) => restingPairs(r.board).length > 0, 30).catch(() => null);
  if (!before) return check('a touch drag merges a pair', false, 'no resting pair on the board');
  const [from, to] = restingPairs(before.board)[0];
  // The carried cube hovers ahead of the finger by the carry offset; aim the finger behind the partner.
  const settings = JSON.parse(readFileSync(join(here, '../../assets/resources/GameSettings.json'), 'utf8'));
  // The settings name the offset only where a designer moves it from the game's own, one unit ahead.
  const [ox, , oz] = settings.catchedCubePosOffset ?? [0, 0, -1];
  const start = await page.evaluate(([x, y, z]) => window.mosaic.pagePoint(x, y, z), [from.x, from.y + 0.45, from.z]);
  const end = await page.evaluate(([x, z]) => window.mosaic.pagePoint(x, 0, z), [to.x - ox, to.z - oz]);
  const touch = await context.newCDPSession(page);
  const send = (type, point) => touch.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [],
  });
  await send('touchStart', start);
  await page.waitForTimeout(300);
  for (let step = 1; step <= 12; step += 1) {
    const t = step / 12;
    await send('touchMove', { x: start.x + (end.x - start.x) * t, y: start.y + (end.y - start.y) * t });
    await page.waitForTimeout(120);
  }
  await page.waitForTimeout(800);
  await send('touchEnd', null);
  const after = await waitFor(page, 'the merge', (r) => r.merges_by_player > before.merges_by_player, 20)
    .catch(() => null);
  check('a touch drag merges a pair', after !== null, `${from.number} onto ${to.number}`);
}

// Frame time as the page runs: frames over wall time, across a few seconds.
async function measureFrames(page) {
  const first = await report(page);
  await page.waitForTimeout(4000);
  const last = await report(page);
  const frames = last.frames - first.frames;
  const ms = ((last.wall_seconds - first.wall_seconds) * 1000) / Math.max(frames, 1);
  console.log(`frame time on SwiftShader at 390x844 (x${phone.deviceScaleFactor}): ${ms.toFixed(1)} ms (${frames} frames)`);
}

function reportDownload(folder) {
  let raw = 0, gzip = 0, brotli = 0;
  for (const name of readdirSync(folder)) {
    const bytes = readFileSync(join(folder, name));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes).length;
  }
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log(`download: ${mb(raw)} as built, ${mb(gzip)} gzip, ${mb(brotli)} brotli`);
}

// The same run headless on the desktop, on a screen of the canvas's size.
function desktopReport(binary, seed, seconds, screen) {
  const folder = mkdtempSync(join(tmpdir(), 'mosaic-web-test-'));
  try {
    const text = execFileSync(binary, ['--headless', '--bot', '--seed', seed, '--seconds', String(seconds),
      '--window', screen, '--data-dir', folder, '--report', '-'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return JSON.parse(text);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const server = await servePage(options.page, 0);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run'],
  });
  try {
    reportDownload(options.page);

    // A player's first visit.
    const player = await newPage(browser, phone);
    const firstStart = await openGame(player.page, base);
    const firstFrameMs = await player.page.evaluate(() => window.Module.mosaicFirstFrameMs);
    console.log(`first frame: ${firstFrameMs.toFixed(0)} ms after the page was opened`);
    check('the game starts on a first visit', firstStart.tutorial === true && firstStart.sessions === 1,
      `tutorial ${firstStart.tutorial}, session ${firstStart.sessions}`);
    const renderer = await player.page.evaluate(() => {
      const gl = document.createElement('canvas').getContext('webgl2');
      return gl ? gl.getParameter(gl.VERSION) : 'none';
    });
    console.log(`renderer: ${renderer}`);
    await checkBoardIsDrawn(player.page);
    await dragPair(player.page, player.context);
    await measureFrames(player.page);
    check('the page logs no errors', player.problems.length === 0, player.problems.slice(0, 3).join(' | '));
    await player.context.close();

    // A bot's run on the virtual clock, then the same browser comes back to the page.
    const bot = await newPage(browser, phone);
    const seconds = options.botSeconds;
    await openGame(bot.page, base, `?seed=${options.seed}&bot&virtual-clock&seconds=${seconds}`);
    const started = Date.now();
    const screen = await bot.page.evaluate(() => `${window.Module.canvas.width}x${window.Module.canvas.height}`);
    const played = await waitFor(bot.page, 'the end of the bot run', (r) => r.game_seconds >= seconds - 1e-6,
      30 + seconds * 10);
    console.log(`bot run: ${seconds} s of play in ${((Date.now() - started) / 1000).toFixed(1)} s of wall time`);
    check('the bot merges, scores, earns coins and saves', played.merges > 0 && played.score > 0 &&
      played.coins_earned > 0 && played.saved === true,
      `${played.merges} merges, score ${played.score}, ${played.coins_earned} coins earned, saved ${played.saved}`);
    // The quit path's save is copied to IndexedDB after the run: wait for that copy to finish.
    await bot.page.waitForFunction(() => window.mosaic.persisted() > 0 && !window.mosaic.persisting(), null,
      { timeout: 20000 }).catch(() => {});
    check('the browser keeps the data folder', await bot.page.evaluate(() => window.mosaic.storageKept()));

    const restored = await openGame(bot.page, base);
    const numbers = (r) => r.board.map((cube) => cube.number).sort((a, b) => a - b).join(',');
    check('a reload restores the board from IndexedDB', restored.sessions === played.sessions + 1 &&
      numbers(restored) === numbers(played) && restored.coins === played.coins &&
      JSON.stringify(restored.mosaic.collected) === JSON.stringify(played.mosaic.collected),
      `session ${restored.sessions}, ${restored.board.length} cubes, ${restored.coins} coins`);
    check('the bot run and the reload log no errors', bot.problems.length === 0, bot.problems.slice(0, 3).join(' | '));
    await bot.context.close();

    if (options.screenshot) await takeScreenshot(browser, base, options.screenshot);
    if (options.desktop) {
      const desktop = desktopReport(options.desktop, options.seed, seconds, screen);
      const difference = firstDifference(comparableReport(desktop), comparableReport(played));
      console.log(difference ? `desktop and page differ first at ${difference}`
        : `the page's bot run and the desktop's headless run of seed ${options.seed} give the same report`);
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exitCode = failures.length === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(`page test: ${error.message}`);
  console.log(`${passed} passed, ${failures.length + 1} failed`);
  process.exitCode = 1;
});
