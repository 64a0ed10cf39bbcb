// node play.mjs BUILD [NAME...]: plays the page of BUILD (make web) in
// Chromium, WebKitGTK and Firefox ESR, served on 127.0.0.1. Each scenario
// prints "ok" or "not ok" with its reason; the last line counts them.
// NAME picks scenarios by a part of their name.
import { execFileSync } from "node:child_process";
import { readdir, readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { chromium, firefox, webkit } from "./browsers.mjs";
import { expect, Game, until } from "./game.mjs";
import { pageFiles, serve } from "./server.mjs";

const build = resolve(process.argv[2] || "build-web");
const assets = new URL("../../assets", import.meta.url).pathname;
const picked = process.argv.slice(3);
const layout = JSON.parse(await readFile(join(build, "board-layout.json"), "utf8"));
const server = await serve(build);
const origin = server.origin;

const scenarios = [];
function scenario(name, open, play) {
  scenarios.push({ name, open, play });
}

// What every scenario checks after its play: nothing went wrong in the page,
// and the page asked for nothing outside its own folder's server.
async function expectCleanTab(tab) {
  expect(tab.consoleErrors.length === 0, `the console shows errors: ${tab.consoleErrors.join(" | ")}`);
  const requested = await tab.requestedUrls();
  expect(requested.length > 0, "no request was seen");
  const outside = requested.filter((url) => !url.startsWith(origin) && !url.startsWith("data:"));
  expect(outside.length === 0, `requests outside the page's origin: ${outside.join(" ")}`);
}

// Every word dragged onto its dot, SCORE, and the boxes up to "Recommencer ?".
async function playPerfectGame(game) {
  await game.open();
  expect(await game.banner() === "Premier essai", "the first game does not say \"Premier essai\"");
  await game.placeEveryWord();
  await game.clickThing("SCORE");
  await game.expectBox("Information", "Tout juste ! Bravo !");
  await game.answer("Enter", "Information");
  await game.expectEnd(20);
}

scenario("a perfect game with mouse drags, then Oui", chromium, async (game) => {
  await playPerfectGame(game);
  await game.answer("Enter", "Confirmation");
  for (let n = 1; n <= 5; ++n)
    await until(`word ${n} back in the column for the new game`, () => game.wordInColumn(n));
  expect(await game.banner() === "Premier essai", "the new game does not say \"Premier essai\"");
});

scenario("four wrong checks, Oui, four more, Non: the page's end line", chromium, async (game) => {
  await game.open();
  const fourWrong = async () => {
    const banners = ["Premier essai", "Deuxième essai", "Troisième essai", "Dernier essai"];
    for (const banner of banners) {
      await until(`the banner "${banner}"`, async () => await game.banner() === banner);
      await game.clickThing("SCORE");
      await game.expectBox("Information", "0 réponse juste sur 5  !");
      await game.answer("Enter", "Information");
    }
    await game.expectEnd(0);
  };
  await fourWrong();
  await game.answer("o", "Confirmation");
  await fourWrong();
  await game.answer("n", "Confirmation");
  const line = await until("the page's end line", () => game.pageEndLine());
  expect(line.includes("La partie est finie"), `the page says "${line}"`);
});

scenario("a word is refused on a dot that is taken", chromium, async (game) => {
  let state = await game.open().then(() => game.state());
  const before = game.wordRect(state, 2);
  await game.dragWordToDot(1, 1);
  await until("word 1 on dot 1", () => game.wordOnDot(1, 1));
  await game.dragWordToDot(2, 1);
  await until("word 2 back in the column", () => game.wordInColumn(2));
  state = await game.state();
  expect(JSON.stringify(game.wordRect(state, 2)) === JSON.stringify(before), "word 2 moved");
  expect(await game.wordOnDot(1, 1), "word 1 left dot 1");
});

scenario("nothing reaches the board or the help window while a box is open", chromium, async (game) => {
  await game.open();
  await game.tab.key("a");
  await until("the help window", async () => game.help(await game.state()));
  let state = await game.state();
  const board = game.board(state);
  const wordBefore = game.wordRect(state, 1);
  await game.click({ x: board.client.x + 10, y: board.client.y + 10 });
  await game.clickThing("SCORE");
  await game.expectBox("Information", "0 réponse juste sur 5  !");
  state = await game.state();
  // A drag on the board, the help button, the help window's close box.
  await game.dragWordToDot(1, 1);
  await game.clickThing("Aide");
  await game.clickCloseBox(game.help(state));
  state = await game.state();
  expect(JSON.stringify(game.wordRect(state, 1)) === JSON.stringify(wordBefore), "word 1 moved under the box");
  expect(game.help(state), "the help window was closed under the box");
  expect(!game.board(state).enabled && !game.help(state).enabled, "a window stays enabled under the box");
  expect(game.boxes(state).length === 1 && game.boxes(state)[0].active, "the box is no longer the active window");
  await game.answer("Enter", "Information");
  await until("the banner \"Deuxième essai\"", async () => await game.banner() === "Deuxième essai");
});

scenario("a finger drag puts a word on a dot", (viewport) => chromium(viewport, { touch: true }), async (game) => {
  await game.open();
  const state = await game.state();
  const word = game.wordRect(state, 3);
  await game.tab.fingerDrag({ x: word.x + word.width / 2, y: word.y + word.height / 2 }, game.dotCentre(state, 3));
  await until("word 3 on dot 3", () => game.wordOnDot(3, 3));
});

scenario("a whole game by keys, the French main-row keys too, Escape, Tab and Space to Non", chromium, async (game) => {
  await game.open();
  // A word taken and put back with Escape: the next key takes a word anew
  // rather than placing this one.
  await game.tab.key("3");
  await game.tab.key("Escape");
  const frenchRow = ["&", "é", "\"", "'", "("];
  await game.placeEveryWord(async (n) => {
    if (n % 2) {
      await game.tab.key(String(n));
      await game.tab.key(String(n));
    } else {
      await game.tab.frenchKey(frenchRow[n - 1], n);
      await game.tab.frenchKey(frenchRow[n - 1], n);
    }
  });
  await game.tab.key("Enter");
  await game.expectBox("Information", "Tout juste ! Bravo !");
  await game.answer("Space", "Information");
  await game.expectEnd(20);
  await game.tab.key("Tab");
  await game.answer("Space", "Confirmation");
  const line = await until("the page's end line", () => game.pageEndLine());
  expect(line.includes("La partie est finie"), `the page says "${line}"`);
});

scenario("keys reach the board again once the help window is closed", chromium, async (game) => {
  await game.open();
  await game.tab.key("a");
  const help = await until("the help window, active", async () => {
    const window = game.help(await game.state());
    return window && window.active && window;
  });
  await game.clickCloseBox(help);
  await until("the help window to close", async () => !game.help(await game.state()));
  await game.tab.key("4");
  await game.tab.key("4");
  await until("word 4 on dot 4, by keys", () => game.wordOnDot(4, 4));
});

scenario("the help window opens from its button and closes with its close box", chromium, async (game) => {
  await game.open();
  await game.clickThing("Aide");
  const help = await until("the help window", async () => game.help(await game.state()));
  expect(help.things.some((t) => t.name.includes("20")), "the help window states no marking");
  await game.clickCloseBox(help);
  await until("the help window to close", async () => !game.help(await game.state()));
  await until("the board active again", async () => game.board(await game.state()).active);
});

// The whole board on a tablet held upright, and on a phone, where the page
// shows itself smaller; both with the pixel ratio of such screens.
async function expectWholeBoard(game, screen) {
  const page = await game.tab.evaluate("({ width: innerWidth, height: innerHeight, zoom: visualViewport.scale })");
  const { frame } = game.board(await game.state());
  expect(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= page.width && frame.y + frame.height <= page.height,
    `the board's frame ${JSON.stringify(frame)} leaves the page ${JSON.stringify(page)}`);
  expect(page.width * page.zoom <= screen.width + 1 && page.height * page.zoom <= screen.height + 1,
    `the page ${JSON.stringify(page)} is larger than the screen`);
}

scenario("the whole board on a tablet of 768 × 1024 at 2×, played with a finger",
  () => chromium({ width: 768, height: 1024 }, { mobile: true, deviceScaleFactor: 2 }), async (game) => {
    await game.open();
    await expectWholeBoard(game, { width: 768, height: 1024 });
    const state = await game.state();
    const word = game.wordRect(state, 5);
    await game.tab.fingerDrag({ x: word.x + word.width / 2, y: word.y + word.height / 2 }, game.dotCentre(state, 5));
    await until("word 5 on dot 5", () => game.wordOnDot(5, 5));
  });

// The book as a tablet at 2× shows it: a part of the picture that no dot
// covers, compared in the page with the same part of the 2× picture and of the
// plain one stretched to twice its size.
async function pictureDetail(game) {
  const board = game.board(await game.state());
  const part = { x: 420, y: 100, width: 120, height: 130 }; // on the board, under no dot
  const [pictureLeft, pictureTop] = game.layout.picture;
  const clip = { x: board.client.x + part.x * board.scale, y: board.client.y + part.y * board.scale,
                 width: part.width * board.scale, height: part.height * board.scale };
  const shot = await game.tab.page.screenshot({ clip, encoding: "base64" });
  const picture = async (name) => (await readFile(join(assets, name))).toString("base64");
  return game.tab.page.evaluate(async (shot, plain, dense, at) => {
    const pixels = async (base64, width, height, from, scale) => {
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(width, height);
      const context = canvas.getContext("2d");
      context.imageSmoothingEnabled = false;
      context.drawImage(image, from.x, from.y, width / scale, height / scale, 0, 0, width, height);
      return context.getImageData(0, 0, width, height).data;
    };
    const width = at.width * 2;
    const height = at.height * 2;
    const painted = await pixels(shot, width, height, { x: 0, y: 0 }, 1);
    const sharp = await pixels(dense, width, height, { x: at.x * 2, y: at.y * 2 }, 1);
    const stretched = await pixels(plain, width, height, at, 2);
    const difference = (a, b) => {
      let sum = 0;
      for (let i = 0; i < a.length; i += 4)
        sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      return sum / (3 * width * height);
    };
    return { toSharp: difference(painted, sharp), toStretched: difference(painted, stretched) };
  }, shot, await picture("book.png"), await picture("book@2x.png"),
  { x: part.x - pictureLeft, y: part.y - pictureTop, width: part.width, height: part.height });
}

scenario("the book at 2× is painted from its 2× picture, not stretched",
  () => chromium({ width: 768, height: 1024 }, { mobile: true, deviceScaleFactor: 2 }), async (game) => {
    await game.open();
    const board = game.board(await game.state());
    expect(board.scale === 1, `the tablet's page is zoomed to ${board.scale}`);
    const detail = await pictureDetail(game);
    expect(detail.toSharp < 1 && detail.toStretched > 3,
      `the picture differs by ${detail.toSharp.toFixed(2)} from the 2× one, by ${detail.toStretched.toFixed(2)} from the plain one stretched`);
  });

scenario("the whole board on a phone of 390 × 640 at 3×",
  () => chromium({ width: 390, height: 640 }, { mobile: true, deviceScaleFactor: 3 }), async (game) => {
    await game.open();
    await expectWholeBoard(game, { width: 390, height: 640 });
  });

scenario("a failure in a handler shows the error box, and the game goes on", chromium, async (game) => {
  await game.open();
  await game.tab.key("F12");
  await game.expectBox("Ombrelis", "Échec provoqué par le test.");
  await game.answer("Enter", "Ombrelis");
  await game.dragWordToDot(2, 2);
  await until("word 2 on dot 2", () => game.wordOnDot(2, 2));
});

for (const [fault, message] of [["clipboard-fails", "Impossible d'ouvrir le Presse-papiers."],
                                ["clipboard-throws", "Presse-papiers en panne."]]) {
  scenario(`a copy that fails in a box (${fault}) is reported, and the box goes on`, chromium, async (game) => {
    await game.open(`?fault=${fault}`);
    await game.clickThing("SCORE");
    await game.expectBox("Information", "0 réponse juste sur 5  !");
    await game.tab.page.keyboard.down("Control");
    await game.tab.key("c");
    await game.tab.page.keyboard.up("Control");
    await until("the browser's alert", () => game.tab.alerts.length > 0);
    expect(game.tab.alerts[0] === `Ombrelis : ${message}`, `the alert says "${game.tab.alerts[0]}"`);
    await game.expectBox("Information", "0 réponse juste sur 5  !");
    await game.answer("Enter", "Information");
    await until("the banner \"Deuxième essai\"", async () => await game.banner() === "Deuxième essai");
  });
}

scenario("the page as a school serves it: French, its icon, nothing from outside, sent compressed, its .zip whole", chromium, async (game) => {
  await game.tab.goto(`${origin}/`);
  await until("the game's screen", () => game.tab.evaluate("!document.getElementById('screen').hidden"), 60000);
  const page = await game.tab.evaluate(`({ lang: document.documentElement.lang, title: document.title,
    icon: document.querySelector("link[rel=icon]").href })`);
  expect(page.lang === "fr" && page.title === "Ombrelis", `lang "${page.lang}", title "${page.title}"`);
  expect(server.requests.includes(new URL(page.icon).pathname), "the icon was never served");
  // The program reached the page through its compressed copy, which the
  // build made for servers that send one.
  expect(server.compressed.some((path) => /^\/ombrelis\.wasm\.(br|gz)$/.test(path)),
    `the program was not sent compressed (sent so: ${server.compressed.join(" ") || "nothing"})`);
  // The .zip handed to a school holds the folder whole: every file the
  // service worker keeps, and the compressed copies.
  const zip = (await readdir(build)).find((file) => /^Ombrelis-.*-web\.zip$/.test(file));
  expect(zip, "make web made no .zip");
  const zipped = execFileSync("python3", ["-m", "zipfile", "-l", join(build, zip)], { encoding: "utf8" });
  const missing = [...await pageFiles(build), "ombrelis.wasm.br", "ombrelis.wasm.gz"]
    .filter((file) => !zipped.includes(`ombrelis/${file} `));
  expect(missing.length === 0, `${zip} lacks ${missing.join(" ")}`);
});

scenario("without JavaScript the page says so in French", chromium, async (game) => {
  await game.tab.page.setJavaScriptEnabled(false);
  await game.tab.goto(`${origin}/`);
  const text = await game.tab.page.$eval("body", (body) => body.innerText);
  expect(text.includes("il faut y autoriser JavaScript"), `the page says: ${text}`);
  expect(!text.includes("Chargement"), "the page still says it is loading");
});

scenario("without WebGL the page says in French what to try", chromium, async (game) => {
  await game.tab.page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
    };
  });
  await game.tab.goto(`${origin}/`);
  const line = await until("the page's message", () => game.tab.evaluate(
    "document.getElementById('line').textContent.includes('WebGL') && document.getElementById('line').textContent"));
  expect(line.startsWith("Ce navigateur ne peut pas afficher le jeu"), `the page says: ${line}`);
});

// The page's live region as Chromium gives it to a screen reader: the text
// under the accessibility tree's log, and whether the game's own controls
// appear in the tree at all (Qt for the web gives the browser none).
async function accessibleLog(tab) {
  const { nodes } = await tab.cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textUnder = (node) => [node.name && node.name.value || "",
    ...(node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(textUnder)].join(" ");
  const log = nodes.find((node) => node.role && node.role.value === "log");
  const score = nodes.some((node) => node.role && node.role.value === "button" && node.name && node.name.value === "SCORE");
  return { text: log ? textUnder(log) : "", score };
}

scenario("a screen reader hears the task, each key's step, the boxes and the end through the page", chromium, async (game) => {
  await game.open();
  const task = await game.tab.evaluate("document.getElementById('task').textContent");
  expect(task.includes("point rouge"), `the page's task reads "${task}"`);
  await game.expectSaid(task);
  const word = game.layout.words[0];
  await game.tab.key("1");
  await game.expectSaid(`${word} : choisis un point rouge, de 1 à 5.`);
  await game.tab.key("1");
  await game.expectSaid(`${word} est sur le point rouge 1.`);
  let tree = await accessibleLog(game.tab);
  expect(tree.text.includes(`${word} est sur le point rouge 1.`), `the accessibility tree's log reads "${tree.text}"`);
  expect(!tree.score, "Qt gave the browser a SCORE button after all: the page's reading now doubles it");
  await game.tab.key("Enter");
  await game.expectBox("Information", "1 réponse juste sur 5");
  await game.expectSaid("Information. 1 réponse juste sur 5");
  await game.expectSaid("Boutons : OK.");
  tree = await accessibleLog(game.tab);
  expect(tree.text.includes("1 réponse juste sur 5"), `the accessibility tree's log reads "${tree.text}"`);
  await game.answer("Enter", "Information");
  await game.expectSaid("Deuxième essai");
  const afterBox = await game.spoken();
  expect(afterBox.filter((line) => line.includes(task)).length === 1,
    `the task was said again after the box: ${JSON.stringify(afterBox)}`);
  for (const attempt of ["Troisième essai", "Dernier essai"]) {
    await game.tab.key("Enter");
    await game.expectBox("Information", "réponse");
    await game.answer("Enter", "Information");
    await game.expectSaid(attempt);
  }
  await game.tab.key("Enter");
  await game.expectBox("Information", "réponse");
  await game.answer("Enter", "Information");
  await game.expectEnd(0);
  await game.expectSaid("Recommencer ?");
  await game.expectSaid("Oui, bouton.");
  tree = await accessibleLog(game.tab);
  expect(tree.text.includes("Recommencer ?"), `the accessibility tree's log reads "${tree.text}"`);
});

// Opened once with the network, then played without it.
async function openAndKeep(game) {
  await game.open();
  await until("the page kept by its service worker", () => game.tab.evaluate(
    "navigator.serviceWorker.ready.then((r) => !!r.active && !!navigator.serviceWorker.controller || r.active.state === 'activated')"),
  60000);
}

scenario("opened once, the game plays again without a network", chromium, async (game) => {
  await openAndKeep(game);
  await game.tab.page.setOfflineMode(true);
  const served = server.requests.length;
  await game.tab.page.reload();
  await until("the board, without a network", async () => game.board(await game.state()), 60000);
  await game.dragWordToDot(1, 1);
  await until("word 1 on dot 1", () => game.wordOnDot(1, 1));
  expect(server.requests.length === served, `the server was asked for ${server.requests.slice(served).join(" ")}`);
});

scenario("a new version of the page replaces the kept one on the next visit with a network", chromium, async (game) => {
  await openAndKeep(game);
  const kept = await game.tab.evaluate("caches.keys()");
  const worker = await readFile(join(build, "probe", "service-worker.js"), "utf8");
  const page = await readFile(join(build, "probe", "index.html"), "utf8");
  server.replace("/probe/service-worker.js", worker.replace(/ombrelis-[0-9a-f]+/, "ombrelis-next"));
  server.replace("/probe/index.html", page.replace("<title>", "<meta name=\"version\" content=\"next\"><title>"));
  await game.tab.page.reload();
  await until("the new version kept, the old one gone", async () =>
    JSON.stringify(await game.tab.evaluate("caches.keys()")) === JSON.stringify(["ombrelis-next"]), 60000);
  expect(kept.length === 1 && kept[0] !== "ombrelis-next", `the first visit kept ${JSON.stringify(kept)}`);
  await game.tab.page.setOfflineMode(true);
  await game.tab.page.reload();
  await until("the board of the new version, without a network", async () => game.board(await game.state()), 60000);
  expect(await game.tab.evaluate("!!document.querySelector('meta[name=version][content=next]')"),
    "the page shown is still the old version");
});

for (const [engine, open] of [["WebKitGTK", webkit], ["Firefox ESR", firefox]]) {
  scenario(`a perfect game in ${engine}, then Non`, open, async (game) => {
    await playPerfectGame(game);
    await game.answer("n", "Confirmation");
    const line = await until("the page's end line", () => game.pageEndLine());
    expect(line.includes("La partie est finie"), `the page says "${line}"`);
  });
}

let passed = 0;
let failed = 0;
for (const { name, open, play } of scenarios) {
  if (picked.length && !picked.some((part) => name.includes(part)))
    continue;
  let tab;
  try {
    tab = await open({ width: 1024, height: 768 });
    await play(new Game(tab, origin, layout));
    await expectCleanTab(tab);
    console.log(`ok - ${name}`);
    ++passed;
  } catch (error) {
    console.log(`not ok - ${name}: ${error.message}`);
    if (tab) {
      const shot = join(build, `failed-${passed + failed + 1}.png`);
      await tab.screenshot(shot).then(() => console.log(`  its screen: ${shot}`), () => {});
    }
    ++failed;
  } finally {
    if (tab)
      await tab.close().catch(() => {});
  }
}
await server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
