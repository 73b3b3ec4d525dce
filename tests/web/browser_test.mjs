// The browser build in a real browser: headless Chromium driven over the DevTools protocol.
//   node tests/web/browser_test.mjs [build/web]
// Chromium is taken from $CHROMIUM, else `chromium` on the PATH.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

const root = resolve(process.argv[2] || 'build/web');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// A static server on a free loopback port, for the page and its files only.
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = join(root, path === '/' ? 'index.html' : path);
  if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
const url = `http://127.0.0.1:${server.address().port}/`;

const executablePath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const profile = mkdtempSync(join(tmpdir(), 'kitchen-chromium-'));
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--window-size=1280,720'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath, args, userDataDir: profile,
                                         defaultViewport: { width: 1280, height: 720 } });

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok' : 'FAIL'}  ${name}${detail ? ': ' + detail : ''}`);
  if (ok) ++passed; else ++failed;
}

// A figure measured on the way, printed and not checked.
function note(name, detail) {
  console.log(`--  ${name}: ${detail}`);
}

// How long each frame's callback runs in the page (the game's frame and its drawing calls; the drawing
// itself finishes on the GPU's side), from the first frame on: every requestAnimationFrame callback the
// page registers is timed.
function timeFrames(page) {
  return page.evaluateOnNewDocument(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.frameTimes = [];
    window.requestAnimationFrame = (callback) => request((t) => {
      const start = performance.now();
      callback(t);
      window.frameTimes.push(performance.now() - start);
    });
  });
}

// Median, 95th percentile and worst of the page's frame times so far, in milliseconds.
async function frameFigures(page) {
  const times = (await page.evaluate(() => window.frameTimes)).sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(1);
  return `${times.length} frames, median ${at(0.5)} ms, 95% under ${at(0.95)} ms, worst ${at(1)} ms`;
}

// Resolves once the game reported the first frame of `scene`; answers its time since the page load.
async function sceneShown(page, scene, timeout) {
  await page.waitForFunction((s) => (window.Module?.events || []).some((e) => e.event === 'scene' && e.detail === s),
                             { timeout, polling: 50 }, scene);
  return page.evaluate((s) => Module.events.find((e) => e.event === 'scene' && e.detail === s).at, scene);
}

// Distinct colours in a page screenshot, decoded by the page itself.
async function screenshotColours(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png);
}

// The coins and stars the game's store holds, read through the page.
const balance = (page) => page.evaluate(() => ({ coins: Module._kitchen_coins(), stars: Module._kitchen_stars() }));

// Once the game wrote its last committed change to IndexedDB.
const stored = (page) => page.waitForFunction(() => window.Module && Module.synced, { timeout: 20000, polling: 50 });

// Play sits 120 canvas units below the centre of the 1280x720 canvas, which fills this viewport.
async function tapPlay(page, name) {
  await page.mouse.click(640, 480);
  await sceneShown(page, 'Recipe_Menu', 20000).then(() => check(name, true), (e) => check(name, false, e.message));
}

try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await timeFrames(page);

  await page.goto(url);
  const home = await sceneShown(page, 'Home', 30000);
  // Far above the 1.3-1.9 s it takes, so a busy machine does not fail it; a page that hangs does.
  check('Home appears within 15 s of the page load', home < 15000, `${Math.round(home)} ms`);
  await new Promise((r) => setTimeout(r, 500));
  const colours = await screenshotColours(page);
  check('Home is drawn (not a blank screen)', colours > 20, `${colours} colours sampled`);
  await tapPlay(page, 'a tap on Play opens the recipe book');

  // A phone's display: the canvas has a pixel for each of the display's, and taps still land.
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 2 });
  await page.reload();
  await sceneShown(page, 'Home', 30000);
  const canvas = await page.evaluate(() => ({ width: Module.canvas.width, css: Module.canvas.clientWidth }));
  check('the canvas is drawn at twice its size on a 2x display', canvas.width === 2 * canvas.css,
        `${canvas.width} pixels for ${canvas.css} CSS pixels`);
  await tapPlay(page, 'a tap on Play opens the book on a 2x display');
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });

  // ?autoplay=3: the bot cooks the omelette in the page to its claim, as kitchen --autoplay --dish 3 does.
  await stored(page);
  const start = await balance(page);
  await page.goto(url + '?autoplay=3');
  await page.waitForFunction(() => (window.Module?.events || []).some((e) => e.event === 'autoplay'),
                             { timeout: 240000, polling: 200 });
  const bot = await page.evaluate(() => ({ end: Module.events.find((e) => e.event === 'autoplay').detail,
                                           summary: Module.log.find((l) => l.startsWith('omelette ')) || '' }));
  note('frame times while the bot cooks', await frameFigures(page));
  const cooked = await balance(page);
  const paid = /coins (\d+) -> (\d+)$/.exec(bot.summary);
  check('?autoplay=3 cooks the omelette to its claim', bot.end === 'finished' && /^omelette finished:/.test(bot.summary),
        bot.summary);
  check('the claim is stored: one star and the dish\'s coins',
        paid && Number(paid[1]) === start.coins && Number(paid[2]) === cooked.coins && cooked.coins > start.coins &&
        cooked.stars === start.stars + 1, `${JSON.stringify(start)} -> ${JSON.stringify(cooked)}`);

  // The balance lives in IndexedDB: after a reload the store gives back the same coins and stars.
  await stored(page);
  await page.goto(url);
  await sceneShown(page, 'Home', 30000);
  const reloaded = await balance(page);
  check('a reload keeps the coins and stars', reloaded.coins === cooked.coins && reloaded.stars === cooked.stars,
        `${JSON.stringify(cooked)} before, ${JSON.stringify(reloaded)} after`);

  // A bot that runs out of time says so, and where, rather than finished.
  await stored(page);
  await page.goto(url + '?autoplay=3&autoplay-limit=4');
  await page.waitForFunction(() => (window.Module?.events || []).some((e) => e.event === 'autoplay'),
                             { timeout: 60000, polling: 100 });
  const late = await page.evaluate(() => ({ end: Module.events.find((e) => e.event === 'autoplay').detail,
                                            stuck: Module.log.some((l) => l.startsWith('stuck in ')) }));
  check('a bot out of time ends stuck, naming the scene', late.end === 'stuck' && late.stuck, JSON.stringify(late));
  check('no script errors', errors.length === 0, errors.join('; '));

  // A mistyped address says what is wrong instead of leaving an empty canvas.
  await page.goto(url + '?autoplay=x');
  const said = await page.waitForFunction(() => document.querySelector('#loading.failed:not([hidden])')?.textContent,
                                          { timeout: 30000, polling: 100 }).then((h) => h.jsonValue(), () => '');
  check('a bad address argument is shown on the page', /--dish: expected a recipe index/.test(said), said);
} catch (e) {
  check('the page runs', false, e.message);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
