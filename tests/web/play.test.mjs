import assert from "node:assert/strict";
import test from "node:test";

import { Game, devices } from "./support/Game.mjs";
import { catalogue } from "./support/build.mjs";

const isSignal = (marker) => marker.spd && marker.zeroSpd && !marker.isSwitch;

function firstLevelWithSignal() {
  const { levels, levelList } = catalogue();
  return 1 + levelList.findIndex((name) => levels[name].data.markers.some(isSignal));
}

async function fillsTheScreen({ page }, density) {
  const { width, height } = page.viewportSize();
  await page.waitForFunction(
    ([x, y]) => canvas.width === x && canvas.height === y,
    [width * density, height * density],
  );
  assert.deepEqual(await page.locator("canvas").boundingBox(), { x: 0, y: 0, width, height });
}

/** The most that two screenshots differ by, of 255, at a size that hides shifts within a pixel. */
function difference({ page }, ...screenshots) {
  const compare = async (files) => {
    const [width, height] = [256, 128];
    const shrink = async (file) => {
      const blob = await (await fetch(`data:image/png;base64,${file}`)).blob();
      const options = { resizeWidth: width, resizeHeight: height, resizeQuality: "high" };
      const context = new OffscreenCanvas(width, height).getContext("2d");
      context.drawImage(await createImageBitmap(blob, options), 0, 0);
      return context.getImageData(0, 0, width, height).data;
    };
    const [a, b] = await Promise.all(files.map(shrink));
    return a.reduce((most, value, i) => Math.max(most, Math.abs(value - b[i])), 0);
  };
  return page.evaluate(compare, screenshots.map((file) => file.toString("base64")));
}

async function stopsATrain(game) {
  const { markers, mapOrigin } = await game.state();
  for (const [index, marker] of markers.entries()) {
    if (!isSignal(marker)) continue;
    for (let before = await game.state(); before.markers[index].spd !== "zero"; ) {
      await game.tapAt(mapOrigin[0] + marker.x, mapOrigin[1] + marker.y);
      await game.shown();
      const after = await game.state();
      assert.equal(after.game.clickCount, before.game.clickCount + 1, "a tap acts once");
      before = after;
    }
  }
  await game.playUntil(({ trains }) => trains.some((train) => train.speed > 0));
  const halted = ({ speed, speedToReach, crashed }) => speed === 0 && speedToReach === 0 && !crashed;
  await game.playUntil(({ trains }) => trains.some(halted));
}

async function pausesWhileHidden(game) {
  const seen = async () => {
    const { gameScreen, active, volume } = await game.state();
    return { gameScreen, active, volume, wakeLocks: await game.page.evaluate(() => rig.wakeLocks) };
  };
  assert.deepEqual(await seen(), { gameScreen: "play", active: true, volume: 1, wakeLocks: 1 });
  await game.setHidden(true);
  assert.deepEqual(await seen(), { gameScreen: "pause", active: false, volume: 0, wakeLocks: 1 });
  await game.setHidden(false);
  assert.deepEqual(await seen(), { gameScreen: "pause", active: true, volume: 1, wakeLocks: 2 });
  await game.pass(0.6);
}

async function survivesALostContext(game, name) {
  const before = await game.shoot(`${name}-paused`);
  const graphics = await game.page.evaluateHandle(() =>
    canvas.getContext("webgl").getExtension("WEBGL_lose_context"),
  );
  await graphics.evaluate((extension) => extension.loseContext());
  await game.says(/taken the graphics away/);
  await game.shoot(`${name}-context-lost`);

  await graphics.evaluate((extension) => extension.restoreContext());
  await game.page.locator("#notice").waitFor({ state: "hidden" });
  const after = await game.shoot(`${name}-context-restored`);
  assert.ok((await difference(game, before, after)) < 32, "the picture is back");
  await game.tap("continueButton");
  assert.equal(await game.screen(), "play");
}

async function typesAName(game) {
  const { keyboard } = game.page;
  const keyboardIsUp = () => game.page.evaluate(() => document.activeElement.id === "keyboard");
  const name = async () => {
    await game.frame(20);
    const tree = await game.probe("tree");
    return tree.slice(tree.findIndex(({ name }) => name === "nameText")).find((o) => "text" in o).text;
  };
  await game.probe("askForName");
  await game.pass(0.2);
  assert.ok(await keyboardIsUp());

  await keyboard.type("Ad<a!x");
  await keyboard.press("Backspace");
  assert.equal(await name(), "Ada");
  await keyboard.press("Enter");
  assert.ok(!(await keyboardIsUp()));

  await game.tap("nameText");
  assert.ok(await keyboardIsUp());
  // An on-screen keyboard sends whole words, and no keys.
  await keyboard.insertText(" O'Brien 😀the 2nd of many");
  assert.equal(await name(), "Ada O'Brien the ");
}

for (const name of ["phone", "tablet"]) {
  test(`a ${name} plays by touch`, async (t) => {
    const device = devices[name];
    const game = await Game.prepare(t, { device });
    await game.open();
    await fillsTheScreen(game, device.deviceScaleFactor);
    await game.shoot(`${name}-open`);

    await game.enterLevel(firstLevelWithSignal());
    await stopsATrain(game);
    await game.shoot(`${name}-stopped`);
    await pausesWhileHidden(game);
    await survivesALostContext(game, name);
    await typesAName(game);
    await game.shoot(`${name}-name`);

    await game.page.setViewportSize({ width: device.viewport.height, height: device.viewport.width });
    await fillsTheScreen(game, device.deviceScaleFactor);
    await game.frame();
    await game.shoot(`${name}-turned`);
    await game.tap("selectLevelButton");
    assert.equal(await game.screen(), "selectlevel");
    assert.deepEqual(game.errors, []);
  });
}
