// The three engines the page is played in, behind one small interface: open
// a page, evaluate an expression in it, move, press and release the mouse,
// press keys. Chromium and Firefox ESR are driven by puppeteer-core (the
// DevTools protocol and WebDriver BiDi), WebKitGTK by its classic WebDriver.
// Every browser is Debian's own; none is downloaded.
import { spawn } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import puppeteer from "puppeteer-core";

// Chromium draws WebGL in software; it reaches for no service of its maker.
const chromiumArgs = [
  "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run", "--disable-quic", "--disable-features=Translate,MediaRouter",
];

// Firefox asks nothing of its maker's services either.
const firefoxPrefs = {
  "app.update.enabled": false,
  "browser.safebrowsing.malware.enabled": false,
  "browser.safebrowsing.phishing.enabled": false,
  "datareporting.policy.dataSubmissionEnabled": false,
  "network.captive-portal-service.enabled": false,
  "network.connectivity-service.enabled": false,
  "toolkit.telemetry.enabled": false,
  "webgl.force-enabled": true,
};

class PuppeteerTab {
  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
    this.consoleErrors = [];
    this.requests = [];
    this.alerts = [];
    page.on("dialog", (dialog) => {
      this.alerts.push(dialog.message());
      dialog.accept();
    });
    page.on("console", (message) => {
      if (message.type() === "error")
        this.consoleErrors.push(message.text());
    });
    page.on("pageerror", (error) => this.consoleErrors.push(String(error)));
    page.on("request", (request) => this.requests.push(request.url()));
  }

  async requestedUrls() { return this.requests; }
  async goto(url) { await this.page.goto(url); }
  async evaluate(expression) { return this.page.evaluate(expression); }
  async move(x, y) { await this.page.mouse.move(x, y, { steps: 4 }); }
  async down() { await this.page.mouse.down(); }
  async up() { await this.page.mouse.up(); }
  async key(name) { await this.page.keyboard.press(name); }
  async screenshot(path) { await this.page.screenshot({ path }); }
  async close() { await this.browser.close(); }
}

export async function chromium(viewport = { width: 1024, height: 768 }, options = {}) {
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium", headless: true, args: chromiumArgs,
    defaultViewport: { ...viewport, deviceScaleFactor: options.deviceScaleFactor || 1,
                       hasTouch: !!(options.touch || options.mobile), isMobile: !!options.mobile },
  });
  const tab = new PuppeteerTab(browser, await browser.newPage());
  tab.cdp = await tab.page.createCDPSession();
  // A key of a French keyboard's main row, as Chromium gets it from such a
  // keyboard: its character, with the place of the digit it shares.
  tab.frenchKey = async (character, digit) => {
    const event = { key: character, code: `Digit${digit}`, windowsVirtualKeyCode: 48 + digit };
    await tab.cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: character, ...event });
    await tab.cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...event });
  };
  // A finger on a touch screen: real touch events, no mouse.
  tab.fingerDrag = async (from, to) => {
    const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
    await tab.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
    for (let step = 1; step <= 6; ++step) {
      const at = { x: from.x + (to.x - from.x) * step / 6, y: from.y + (to.y - from.y) * step / 6 };
      await tab.cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(at) });
      await sleep(30);
    }
    await tab.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  };
  return tab;
}

export async function firefox(viewport = { width: 1024, height: 768 }) {
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: "/usr/bin/firefox-esr",
    // Headless Firefox has no WebGL here: it runs in a window of the X server.
    headless: false, protocol: "webDriverBiDi", extraPrefsFirefox: firefoxPrefs,
    defaultViewport: viewport,
  });
  return new PuppeteerTab(browser, await browser.newPage());
}

// WebKitGTK's MiniBrowser, driven through WebKitWebDriver.
const webDriverKeys = { Enter: "\uE007", Tab: "\uE004", Escape: "\uE00C", " ": " ", Space: " " };

class WebDriverTab {
  constructor(driver, base, session) {
    this.driver = driver;
    this.base = base;
    this.session = session;
    this.consoleErrors = []; // classic WebDriver does not relay the console
    this.pointer = { x: 0, y: 0 };
  }

  // Classic WebDriver does not relay requests either: the page's own record
  // of what it loaded stands in.
  async requestedUrls() {
    return this.evaluate('[location.href, ...performance.getEntriesByType("resource").map((e) => e.name)]');
  }

  async command(method, path, body) {
    const response = await fetch(`${this.base}/session/${this.session}${path}`, {
      method, headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok)
      throw new Error(`WebDriver ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }

  async goto(url) { await this.command("POST", "/url", { url }); }
  async evaluate(expression) {
    return this.command("POST", "/execute/sync", { script: `return (${expression});`, args: [] });
  }
  async pointerActions(actions) {
    await this.command("POST", "/actions", {
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
    });
  }
  async move(x, y) {
    const steps = 4;
    const actions = [];
    for (let step = 1; step <= steps; ++step) {
      actions.push({
        type: "pointerMove", duration: 20, origin: "viewport",
        x: Math.round(this.pointer.x + (x - this.pointer.x) * step / steps),
        y: Math.round(this.pointer.y + (y - this.pointer.y) * step / steps),
      });
    }
    await this.pointerActions(actions);
    this.pointer = { x, y };
  }
  async down() { await this.pointerActions([{ type: "pointerDown", button: 0 }]); }
  async up() { await this.pointerActions([{ type: "pointerUp", button: 0 }]); }
  async key(name) {
    const value = webDriverKeys[name] || name;
    await this.command("POST", "/actions", {
      actions: [{ type: "key", id: "keyboard", actions: [{ type: "keyDown", value }, { type: "keyUp", value }] }],
    });
  }
  async screenshot(path) {
    const { writeFile } = await import("node:fs/promises");
    await writeFile(path, Buffer.from(await this.command("GET", "/screenshot"), "base64"));
  }
  async close() {
    await fetch(`${this.base}/session/${this.session}`, { method: "DELETE" }).catch(() => {});
    this.driver.kill();
  }
}

export async function webkit(viewport = { width: 1024, height: 768 }) {
  const port = 4400 + Math.floor(Math.random() * 500);
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(`${base}/status`)).ok)
        break;
    } catch (error) {
      if (tries > 100) {
        driver.kill();
        throw new Error("WebKitWebDriver did not answer");
      }
    }
    await sleep(100);
  }
  const response = await fetch(`${base}/session`, {
    method: "POST", headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ capabilities: { alwaysMatch: { "webkitgtk:browserOptions": {
      binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
      args: ["--automation", `--geometry=${viewport.width}x${viewport.height}`],
    } } } }),
  });
  const answer = await response.json();
  if (!response.ok) {
    driver.kill();
    throw new Error(`WebKitWebDriver: ${JSON.stringify(answer.value)}`);
  }
  const tab = new WebDriverTab(driver, base, answer.value.sessionId);
  await tab.command("POST", "/window/rect", { width: viewport.width, height: viewport.height }).catch(() => {});
  return tab;
}
