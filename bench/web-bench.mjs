// node bench/web-bench.mjs WEB_BUILD: the page of make web as a school serves
// it. Its size, raw and as served compressed (the .gz and .br copies the
// build lays beside the files, the pictures as they are), and the time from
// asking for the page on 127.0.0.1 to the board painted in headless Chromium:
// on a first visit, in a browser profile of its own, and on a visit after
// the page was kept by its service worker. Prints a table in Markdown and
// writes it, with the raw figures, to WEB_BUILD/bench/.
import { mkdir, readFile, stat, writeFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { chromium } from "../tests/web/browsers.mjs";
import { pageFiles, serve } from "../tests/web/server.mjs";

const RUNS = 7;
const SCREEN = { width: 1024, height: 768 };
// Targets: the whole page as served with Brotli, and the board painted.
const MAX_BROTLI_BYTES = 4 * 1000 * 1000;
const MAX_PAINT_MS = 1500;

const build = resolve(process.argv[2] || "build-web");
const layout = JSON.parse(await readFile(join(build, "board-layout.json"), "utf8"));

const files = await pageFiles(build);
const size = async (path) => (await stat(path).catch(() => null))?.size;
const sizes = { raw: 0, gzip: 0, brotli: 0 };
const wasm = {};
for (const file of files) {
  const raw = await size(join(build, file));
  const gzip = await size(join(build, file + ".gz")) ?? raw;
  const brotli = await size(join(build, file + ".br")) ?? raw;
  sizes.raw += raw;
  sizes.gzip += gzip;
  sizes.brotli += brotli;
  if (file === "ombrelis.wasm")
    Object.assign(wasm, { raw, gzip, brotli });
}

// A square inside the book picture, which the board centres in the page: it
// shows the picture only once the board is painted.
const [outerWidth, outerHeight] = layout.outer_size;
const [pictureLeft, pictureTop, pictureWidth, pictureHeight] = layout.picture;
const clip = {
  x: Math.round((SCREEN.width - outerWidth) / 2 + pictureLeft + pictureWidth / 2) - 20,
  y: Math.round((SCREEN.height - outerHeight) / 2 + pictureTop + pictureHeight / 2) - 20,
  width: 40, height: 40,
};

const server = await serve(build);
const tab = await chromium(SCREEN);

async function paintTime(page, painted) {
  const start = performance.now();
  const navigation = page.goto(`${server.origin}/`);
  for (;;) {
    const shot = Buffer.from(await page.screenshot({ clip, encoding: "binary" }));
    if (painted ? shot.equals(painted) : false)
      break;
    if (performance.now() - start > 60000)
      throw new Error("the board was never painted");
  }
  const elapsed = performance.now() - start;
  await navigation;
  return elapsed;
}

// The board as painted, once the page has long settled.
const reference = await tab.browser.createBrowserContext();
const referencePage = await reference.newPage();
await referencePage.setViewport(SCREEN);
await referencePage.goto(`${server.origin}/`);
await sleep(8000);
const painted = Buffer.from(await referencePage.screenshot({ clip, encoding: "binary" }));
await reference.close();

const firstVisit = [];
const keptVisit = [];
for (let run = 0; run < RUNS; ++run) {
  const context = await tab.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(SCREEN);
  firstVisit.push(await paintTime(page, painted));
  await page.evaluate("navigator.serviceWorker.ready");
  await page.goto("about:blank");
  keptVisit.push(await paintTime(page, painted));
  await context.close();
}
await tab.close();
await server.close();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const results = {
  sizes, wasm, firstVisit, keptVisit,
  firstVisitMedian: median(firstVisit), keptVisitMedian: median(keptVisit),
};
const met = (ok) => (ok ? "yes" : "no");
const table = [
  "| Measure | Figure | Target | Met? |",
  "|---|---|---|---|",
  `| The page as served with Brotli (MB, ${files.length} files) | ${mb(sizes.brotli)} | <= ${mb(MAX_BROTLI_BYTES)} | ${met(sizes.brotli <= MAX_BROTLI_BYTES)} |`,
  `| The page as served with gzip (MB) | ${mb(sizes.gzip)} | - | - |`,
  `| The page raw (MB) | ${mb(sizes.raw)} | - | - |`,
  `| ombrelis.wasm: raw, gzip, Brotli (MB) | ${mb(wasm.raw)}, ${mb(wasm.gzip)}, ${mb(wasm.brotli)} | - | - |`,
  `| Page asked for to board painted, first visit (ms, median of ${RUNS}) | ${results.firstVisitMedian.toFixed(0)} | <= ${MAX_PAINT_MS} | ${met(results.firstVisitMedian <= MAX_PAINT_MS)} |`,
  `| The same, the page kept by its service worker (ms, median of ${RUNS}) | ${results.keptVisitMedian.toFixed(0)} | - | - |`,
].join("\n");
await mkdir(join(build, "bench"), { recursive: true });
await writeFile(join(build, "bench", "results.md"), "# Ombrelis in a browser\n\n" + table + "\n");
await writeFile(join(build, "bench", "results.json"), JSON.stringify(results, null, 1) + "\n");
console.log(table);
