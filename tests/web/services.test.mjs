import assert from "node:assert/strict";
import test from "node:test";

import { Game } from "./support/Game.mjs";

test("the music starts with the first tap, even if it arrives after it", async (t) => {
  const game = await Game.prepare(t);
  const release = game.server.hold((path) => path.endsWith("MusicMenu.ogg"));
  await game.open();
  assert.deepEqual(await game.page.evaluate(() => rig.soundOutputs), []);

  await game.tapAt(1, 1);
  await game.page.waitForFunction(() => rig.soundOutputs.length > 0);
  await game.tapAt(1, 1);
  release();
  await game.page.waitForFunction(() => void rig.frame(20) || rig.audible);
  assert.deepEqual(await game.page.evaluate(() => rig.soundOutputs), ["running"]);
  assert.deepEqual(game.errors, []);
});

test("cookies and local stores outlast a reload", async (t) => {
  const game = await Game.prepare(t);
  const record = { note: "a;b=c 100% %41 žluť", level: 3 };
  await game.open();
  await game.probe("saveVars", "player", record);
  assert.equal(await game.probe("writeStore", "rateday", "žluť"), true);

  await game.open();
  assert.deepEqual(await game.probe("restoreVars", "player"), record);
  assert.deepEqual(await game.probe("restoreVars", "nobody"), {});
  assert.equal(await game.probe("readStore", "rateday"), "žluť");
  const cookies = await game.context.cookies();
  assert.deepEqual(cookies.map(({ name, path }) => [name, path]), [["player_params", "/"]]);
  assert.deepEqual(game.errors, []);
});

test("a damaged local store is set aside before it is written", async (t) => {
  const game = await Game.prepare(t);
  const logged = [];
  game.page.on("console", (line) => line.type() === "debug" && logged.push(line.text()));
  await game.open();
  assert.equal(await game.probe("writeStore", "rateday", '{"day":12'), true);
  assert.equal(await game.probe("saveInStore", "rateday", "day", 2), true);
  assert.equal(await game.probe("readStore", "rateday"), '{"day":2.0}');
  const damaged = () => localStorage.getItem("orvanta-damaged/rateday");
  assert.equal(await game.page.evaluate(damaged), '{"day":12');
  assert.ok(logged.includes("the browser's local storage item orvanta/rateday cannot be used " +
    "(not a JSON object), and is set aside before the next save"), logged.join("\n"));
  assert.deepEqual(game.errors, []);
});

test("the game plays on where storage is refused", async (t) => {
  const game = await Game.prepare(t);
  await game.page.addInitScript(() => {
    const refuse = () => {
      throw new DOMException("refused", "SecurityError");
    };
    Object.defineProperty(window, "localStorage", { get: refuse });
    Object.defineProperty(document, "cookie", { get: refuse, set: refuse });
  });
  await game.open();
  await game.probe("saveVars", "player", { level: 3 });
  assert.deepEqual(await game.probe("restoreVars", "player"), {});
  assert.equal(await game.probe("writeStore", "rateday", "{}"), false);
  assert.equal(await game.probe("readStore", "rateday"), null);
  await game.enterLevel(1);
  assert.deepEqual(game.errors, []);
});

test("links open in a new tab, and loads come back", async (t) => {
  const game = await Game.prepare(t);
  const { page, server } = game;
  const texts = {
    "settings.json": JSON.stringify({ storePage: server.url("store.html") }),
    "store.html": "store",
    "scores.html": "scores",
    "news.txt": "žluť",
  };
  server.intercept = (path) => texts[path];
  const opens = async (path, action) => {
    const [tab] = await Promise.all([game.context.waitForEvent("page"), action()]);
    await tab.waitForURL(server.url(path));
    assert.equal(await tab.evaluate(() => opener), null);
    await tab.close();
    return server.requests.filter((request) => request.path === path);
  };
  await game.open();

  assert.deepEqual(await opens("store.html", () => game.tap("rateBtn")), [
    { method: "GET", path: "store.html", body: "" },
  ]);
  const post = () => game.probe("post", server.url("scores.html"), [["submit", "a&b"]]);
  assert.deepEqual(await opens("scores.html", post), [
    { method: "POST", path: "scores.html", body: "submit=a%26b" },
  ]);

  await page.evaluate((urls) => {
    window.loaded = [];
    for (const url of urls) probe.loadFile(url, (text) => loaded.push(text));
  }, [server.url("absent.txt"), server.url("news.txt")]);
  await page.waitForFunction(() => void rig.frame(20) || loaded.length > 0);
  assert.deepEqual(await page.evaluate(() => loaded), ["žluť"]);
});
