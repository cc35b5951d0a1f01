import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import test from "node:test";

import { Game, devices } from "./support/Game.mjs";
import { shippedSite } from "./support/build.mjs";

const files = JSON.parse(readFileSync(`${shippedSite}/files.json`));
const comesLater = (path) => files.some((file) => file.path === path && !file.opening);

test("the open screen takes at most 1.5 MB, and the bar shows how much is there", async (t) => {
  const game = await Game.prepare(t, { site: shippedSite });
  const opening = files.filter((file) => file.opening);
  const total = opening.reduce((sum, file) => sum + file.size, 0);
  const program = opening.find((file) => file.path === "orvanta.wasm");
  const percent = Math.floor((100 * (total - program.size)) / total);

  const release = game.server.hold((path) => path === program.path);
  await game.visit();
  await game.page.locator(`#bar[aria-valuenow="${percent}"]`).waitFor();
  await game.shoot("loading");
  game.server.hold(comesLater);
  release();
  await game.shown();
  await game.pass(1.2);

  t.diagnostic(`${game.server.bytesSent} bytes`);
  assert.ok(game.server.bytesSent <= 1_500_000, `${game.server.bytesSent} bytes`);
  assert.deepEqual(game.errors, []);
});

test("nothing of the second game is shipped", () => {
  const ours = /^(orvanta\.wasm$|assets\/(railway|fonts)\/)/;
  assert.deepEqual(files.filter(({ path }) => !ours.test(path)), []);
  assert.ok(!readFileSync(`${shippedSite}/orvanta.wasm`).includes("BattleRoot"));
});

test("a screen waits for its pictures, through a broken connection", async (t) => {
  const game = await Game.prepare(t);
  game.server.intercept = (path) => (comesLater(path) ? 503 : undefined);
  await game.open();
  await game.tap("startButton");
  await game.says(/could not be downloaded/);
  await game.shoot("waiting");

  const { steps } = await game.state();
  await game.frame(200);
  assert.equal((await game.state()).steps, steps, "no time passes unseen");

  game.server.intercept = () => {};
  await game.page.locator("#notice").waitFor({ state: "hidden" });
  await game.tap("level01");
  assert.equal(await game.screen(), "levelstart");
});

const failures = [
  { name: "no-webgl", flags: ["--disable-webgl"], message: /needs WebGL/ },
  { name: "no-script", file: "scripts/Runner.js", answer: 404, message: /could not be downloaded/ },
  { name: "no-list", file: "files.json", answer: 500, message: /could not be downloaded/ },
  { name: "cut-short", file: "orvanta.wasm", answer: "\0asm", message: /could not be downloaded/ },
  { name: "bad-settings", file: "settings.json", answer: '{"colour": ""}', message: /stopped.*colour/ },
];
for (const { name, flags, file, answer, message } of failures) {
  test(`a plain message for a failure: ${name}`, async (t) => {
    const game = await Game.prepare(t, { site: shippedSite, device: devices.phone, flags });
    game.server.intercept = (path) => (path === file ? answer : undefined);
    await game.visit();
    await game.says(message);
    assert.ok(await game.page.getByText("Try again").isVisible());
    await game.shoot(name);
  });
}
