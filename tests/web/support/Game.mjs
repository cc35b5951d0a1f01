import assert from "node:assert/strict";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { Server } from "./Server.mjs";
import { built, probeSite, run } from "./build.mjs";

const stage = { width: 720, height: 560 };
const frameMilliseconds = 200;
/** Only ends a test that has failed already. */
const patienceMilliseconds = 300_000;

const touch = { isMobile: true, hasTouch: true };
export const devices = {
  phone: {
    ...touch,
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 3,
    userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile",
  },
  tablet: {
    ...touch,
    viewport: { width: 1024, height: 768 },
    deviceScaleFactor: 2,
    userAgent: "Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) Mobile",
  },
  // Few pixels, for the tests in which they do not matter.
  small: { ...touch, viewport: { width: 720, height: 400 } },
};

function launch(flags) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? run("sh", ["-c", "command -v chromium"]).trim(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-watchdog", ...flags],
    timeout: patienceMilliseconds,
  });
}

/** The page in a browser of its own, with what a player can do to it. */
export class Game {
  /** All that the console has shown as an error. */
  errors = [];

  /** Sets up a server and a browser for the length of a test. */
  static async prepare(test, { site = probeSite, device = devices.small, flags = [] } = {}) {
    const game = new Game();
    const browser = await launch(flags);
    game.server = await Server.start(site);
    test.after(() => browser.close().finally(() => game.server.close()));

    game.context = await browser.newContext(device);
    game.context.setDefaultTimeout(patienceMilliseconds);
    game.page = await game.context.newPage();
    await game.page.addInitScript({ path: fileURLToPath(new URL("rig.js", import.meta.url)) });
    game.page.on("console", (line) => line.type() === "error" && game.errors.push(line.text()));
    game.page.on("pageerror", (error) => game.errors.push(String(error)));
    return game;
  }

  async visit() {
    await this.page.goto(this.server.url(), { waitUntil: "commit" });
  }

  /** Goes to the page, and waits until the buttons of the open screen have landed. */
  async open() {
    await this.visit();
    await this.shown();
    await this.pass(1.2);
  }

  /** Waits until the canvas shows the stage. */
  async shown() {
    await this.page.waitForFunction(
      () => document.getElementById("notice")?.hidden || document.querySelector("#reload:not([hidden])"),
    );
    const notice = this.page.locator("#notice");
    if (await notice.isVisible()) assert.fail(`${await notice.innerText()}\n${this.errors}`);
  }

  /** Waits until the page tells the player something. */
  async says(pattern) {
    await this.page.locator("#message", { hasText: pattern }).waitFor();
  }

  frame(milliseconds = 0) {
    return this.page.evaluate((time) => rig.frame(time), milliseconds);
  }

  /** Lets game time go by. */
  async pass(seconds) {
    for (let time = 0; time < 1000 * seconds; time += frameMilliseconds) {
      await this.frame(frameMilliseconds);
      await this.shown();
    }
  }

  /** Lets the game run until its state meets the condition, but for a minute of its time at most. */
  async playUntil(condition) {
    for (let time = 0; time < 60_000; time += frameMilliseconds) {
      if (condition(await this.state())) return;
      await this.pass(frameMilliseconds / 1000);
    }
    assert.fail(`never ${condition}`);
  }

  /** Calls a function of probe/main.cpp. */
  probe(name, ...args) {
    return this.page.evaluate(([name, args]) => probe[name](...args), [name, args]);
  }

  state() {
    return this.probe("state");
  }

  async screen() {
    return (await this.state()).gameScreen;
  }

  /** Taps a point of the stage, and lets the game have a tick to show the result. */
  async tapAt(x, y) {
    const { width, height } = this.page.viewportSize();
    await this.page.touchscreen.tap((x / stage.width) * width, (y / stage.height) * height);
    await this.frame(20);
  }

  /** Taps the middle of the topmost object of that name. */
  async tap(name) {
    await this.shown();
    const object = (await this.probe("tree")).findLast((object) => object.name === name);
    assert.ok(object, `${name} is not on the screen ${await this.screen()}`);
    const [x, y, width, height] = object.box;
    await this.tapAt(x + width / 2, y + height / 2);
  }

  async enterLevel(number) {
    await this.tap("startButton");
    await this.tap(`level${String(number).padStart(2, "0")}`);
    await this.tap("spd2Button");
    await this.shown();
    assert.equal(await this.screen(), "play");
  }

  async setHidden(hidden) {
    await this.page.evaluate((value) => rig.setHidden(value), hidden);
    await this.frame();
  }

  /** Returns the picture, and leaves it in build/web-shots for people to look at. */
  shoot(name) {
    return this.page.screenshot({ path: built(`web-shots/${name}.png`), animations: "disabled" });
  }
}
