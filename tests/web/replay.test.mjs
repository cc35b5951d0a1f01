import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { closeSync, openSync, writeFileSync } from "node:fs";
import test from "node:test";

import { built, run } from "./support/build.mjs";

const scriptFile = built("wasm/replay.txt");

/** Records a won game into the script file, and returns its seed. */
function record() {
  for (let seed = 1; seed <= 10; seed++) {
    const flags = ["--level", "3", "--speed", "2", "--seed", String(seed)];
    const { status, stdout } = spawnSync(built("bin/orvanta-autoplay"), flags);
    if (status !== 0) continue;
    writeFileSync(scriptFile, `${stdout}\nstate\n`);
    return seed;
  }
  assert.fail("the automatic player has won no game");
}

/** The driver's last answer. It reads a file, since in Node.js it could not wait for a pipe. */
function replay(seed, program, ...args) {
  const script = openSync(scriptFile);
  const answers = run(program, [...args, "--seed", seed], {
    stdio: [script, "pipe", "inherit"],
    env: { ...process.env, ORVANTA_ASSETS: built("assets") },
  });
  closeSync(script);
  return JSON.parse(answers.trimEnd().split("\n").at(-1));
}

test("a play-through ends in the same score and step count natively and in WebAssembly", () => {
  const seed = record();
  const outcome = ({ gameScreen, steps, game }) => ({ gameScreen, steps, game });
  const native = replay(seed, built("bin/orvanta-drive"));
  const wasm = replay(seed, process.execPath, built("wasm/bin/orvanta-drive.js"));
  assert.ok(native.game.levelCleared && native.game.levelTotalScore > 0);
  assert.deepEqual(outcome(wasm), outcome(native));
});
