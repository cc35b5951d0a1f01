import assert from "node:assert/strict";
import { closeSync, openSync, writeFileSync } from "node:fs";
import test from "node:test";

import { built, run } from "./support/build.mjs";

const seed = 5;
const scriptFile = built("wasm/replay.txt");

/** The driver's last answer. It reads a file, since in Node.js it could not wait for a pipe. */
function replay(program, args) {
  const script = openSync(scriptFile);
  const answers = run(program, [...args, "--seed", seed], {
    stdio: [script, "pipe", "inherit"],
    env: { ...process.env, ORVANTA_ASSETS: built("assets") },
  });
  closeSync(script);
  return JSON.parse(answers.trimEnd().split("\n").at(-1));
}

test("a play-through ends in the same score and step count natively and in WebAssembly", () => {
  const script = run(built("bin/orvanta-autoplay"), ["--level", 3, "--speed", 2, "--seed", seed]);
  writeFileSync(scriptFile, `${script}\nstate\n`);
  const outcome = ({ gameScreen, steps, game }) => ({ gameScreen, steps, game });

  const native = outcome(replay(built("bin/orvanta-drive"), []));
  assert.ok(native.game.levelCleared && native.game.levelTotalScore > 0);
  assert.deepEqual(outcome(replay(process.execPath, [built("wasm/bin/orvanta-drive.js")])), native);
});
