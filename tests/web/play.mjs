// node play.mjs BUILD [NAME...]: plays the page of BUILD (make web) in
// Chromium, WebKitGTK and Firefox ESR, served on 127.0.0.1. Each scenario
// prints "ok" or "not ok" with its reason; the last line counts them.
// NAME picks scenarios by a part of their name.
import { readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { chromium, firefox, webkit } from "./browsers.mjs";
import { expect, Game, until } from "./game.mjs";
import { serve } from "./server.mjs";

const build = resolve(process.argv[2] || "build-web");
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

scenario("the page as a school serves it: French, its icon, nothing from outside", chromium, async (game) => {
  await game.tab.goto(`${origin}/`);
  await until("the game's screen", () => game.tab.evaluate("!document.getElementById('screen').hidden"), 60000);
  const page = await game.tab.evaluate(`({ lang: document.documentElement.lang, title: document.title,
    icon: document.querySelector("link[rel=icon]").href })`);
  expect(page.lang === "fr" && page.title === "Ombrelis", `lang "${page.lang}", title "${page.title}"`);
  expect(server.requests.includes(new URL(page.icon).pathname), "the icon was never served");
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
