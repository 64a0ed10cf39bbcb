// The game in a tab as a player meets it: the windows and what they show, as
// the probe built into the tests' copy of the game reads them, and the moves
// of a player, in the page's pixels.
import { setTimeout as sleep } from "node:timers/promises";

export async function until(what, check, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value)
      return value;
    if (Date.now() > end)
      throw new Error(`waited in vain for ${what}`);
    await sleep(50);
  }
}

export function expect(condition, failure) {
  if (!condition)
    throw new Error(failure);
}

const centre = (rect) => ({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });

export class Game {
  constructor(tab, origin, layout) {
    this.tab = tab;
    this.origin = origin;
    this.layout = layout;
  }

  // Opens the tests' copy of the game (probe/) and waits for the board.
  async open(query = "") {
    await this.tab.goto(`${this.origin}/probe/${query}`);
    return until("the board", async () => this.board(await this.state()), 60000);
  }

  // The probe's next reading, made after this call.
  async state() {
    const read = () => this.tab.evaluate("window.ombrelisProbeState || null");
    const now = JSON.parse(await read() || "null");
    if (!now)
      return null;
    return until("a new reading of the probe", async () => {
      const next = JSON.parse(await read());
      return next.serial >= now.serial + 2 && next;
    });
  }

  board(state) {
    return state && state.windows.find((w) => w.things.some((t) => t.name === "SCORE"));
  }
  help(state) {
    return state && state.windows.find((w) => w.title === "Ombrelis - Aide ");
  }
  boxes(state) {
    return state ? state.windows.filter((w) => w.text !== undefined) : [];
  }
  thing(window, name) {
    return window && window.things.find((t) => t.name === name);
  }

  // Where word n is now, and where dot n is, in the page.
  wordRect(state, n) {
    return this.thing(this.board(state), this.layout.words[n - 1]).rect;
  }
  dotCentre(state, n) {
    const board = this.board(state);
    const [left, top, width, height] = this.layout.dots[n - 1];
    return { x: board.client.x + (left + width / 2) * board.scale, y: board.client.y + (top + height / 2) * board.scale };
  }
  // Whether word n's middle lies on dot n (a drop centres it there).
  async wordOnDot(word, dot) {
    const state = await this.state();
    const middle = centre(this.wordRect(state, word));
    const target = this.dotCentre(state, dot);
    return Math.abs(middle.x - target.x) <= 2 && Math.abs(middle.y - target.y) <= 2;
  }
  // Whether word n stands in the word column, where each game starts it.
  async wordInColumn(n) {
    const state = await this.state();
    const board = this.board(state);
    const rect = this.wordRect(state, n);
    const column = this.layout.word_column;
    return Math.abs(rect.x - (board.client.x + column.left * board.scale)) <= 1
      && Math.abs(rect.y - (board.client.y + (column.step * n + column.offset) * board.scale)) <= 1;
  }
  async banner() {
    const board = this.board(await this.state());
    const banner = board.things.find((t) => /essai$/.test(t.name));
    return banner && banner.name;
  }

  async pressAt(point) {
    await this.tab.move(point.x, point.y);
    await this.tab.down();
  }
  async drag(from, to) {
    await this.pressAt(from);
    await this.tab.move(to.x, to.y);
    await this.tab.up();
  }
  async click(point) {
    await this.pressAt(point);
    await this.tab.up();
  }
  async dragWordToDot(word, dot) {
    const state = await this.state();
    await this.drag(centre(this.wordRect(state, word)), this.dotCentre(state, dot));
  }
  async clickThing(name) {
    const state = await this.state();
    const thing = state.windows.map((w) => this.thing(w, name)).find(Boolean);
    expect(thing, `no "${name}" is shown`);
    await this.click(centre(thing.rect));
  }
  // The close box of a window's title bar, drawn at its right end.
  async clickCloseBox(window) {
    const titleBar = window.client.y - window.frame.y;
    await this.click({ x: window.frame.x + window.frame.width - titleBar / 2 - 2, y: window.frame.y + titleBar / 2 });
  }

  // Waits for the box with this caption whose text holds `text`, as the one
  // active window.
  async expectBox(caption, text) {
    return until(`the box "${caption}": ${text}`, async () => {
      const state = await this.state();
      return this.boxes(state).find((b) => b.title === caption && b.text.includes(text) && b.active);
    });
  }
  // Answers the active box with a key, and waits for it to go (the next box
  // may have the same caption).
  async answer(key, caption) {
    const box = this.boxes(await this.state()).find((b) => b.title === caption && b.active);
    expect(box, `no box "${caption}" is active`);
    await this.tab.key(key);
    await until(`the box "${caption}" to close`, async () =>
      !this.boxes(await this.state()).some((b) => b.title === caption && b.text === box.text));
  }

  // Every word on its own dot, each checked where it lands.
  async placeEveryWord(move = (n) => this.dragWordToDot(n, n)) {
    for (let n = 1; n <= 5; ++n) {
      await move(n);
      await until(`word ${n} on dot ${n}`, () => this.wordOnDot(n, n));
    }
  }

  // The end of a game, through "Recommencer ?", which is left open.
  async expectEnd(mark) {
    await this.expectBox("Ombrelis", "Tu as mis : ");
    await this.answer("Enter", "Ombrelis");
    await this.expectBox("Ombrelis", `Fini ! Score final  : ${mark}/20 !`);
    await this.answer("Enter", "Ombrelis");
    await this.expectBox("Confirmation", "Recommencer ?");
  }

  // What the page says once the program has ended.
  // What the game has said to a screen reader through the page, oldest first.
  async spoken() {
    return this.tab.evaluate("[...document.querySelectorAll('#speech p')].map((p) => p.textContent)");
  }
  // Waits until the game has said a sentence holding `text`.
  async expectSaid(text) {
    return until(`the page to say "${text}"`, async () => (await this.spoken()).find((line) => line.includes(text)));
  }

  async pageEndLine() {
    return this.tab.evaluate(
      "document.getElementById('screen').style.visibility === 'hidden' && !document.getElementById('again').hidden"
      + " ? document.getElementById('line').textContent : ''");
  }
}
