// Downloads the program and starts it. The scripts here only connect it to the browser.

import { Downloads } from "./Downloads.js";
import { Gestures } from "./Gestures.js";
import { Keyboard } from "./Keyboard.js";
import { Notice, messages } from "./Notice.js";
import { Runner } from "./Runner.js";
import { fetchJson, fetchOptionalText } from "./fetching.js";
import { browserServices } from "./services.js";
import { unlockSound } from "./sound.js";

function hasWebGl() {
  const context = document.createElement("canvas").getContext("webgl");
  context?.getExtension("WEBGL_lose_context")?.loseContext();
  return Boolean(context);
}

async function download(notice) {
  const downloads = new Downloads(await fetchJson("files.json"));
  downloads.onChange = () => notice.showLoading(downloads.awaited(), { cover: true });
  const [{ default: startProgram }, settings] = await Promise.all([
    import("../orvanta.js"),
    fetchOptionalText("settings.json"),
    downloads.fetchOpening(),
  ]);
  downloads.onChange = null;
  return { downloads, startProgram, settings };
}

async function start(notice, { downloads, startProgram, settings }) {
  const canvas = document.getElementById("canvas");
  const gestures = new Gestures();
  const keyboard = new Keyboard(document.getElementById("keyboard"), gestures);
  const runner = new Runner({ canvas, notice, downloads, gestures, keyboard });
  const assets = {
    read: (path) => downloads.bytes(`assets/${path}`),
    request: (path, urgent) => downloads.request(`assets/${path}`, urgent),
    progress: () => downloads.progress(),
  };
  const program = await startProgram({
    canvas,
    wasmBinary: downloads.bytes("orvanta.wasm"),
    services: { ...browserServices(gestures), assets, keyboard, runner, settings },
  });
  unlockSound(program, () => runner.tell((host) => host.startSound()));
}

async function main() {
  window.onerror = null;
  const notice = new Notice();
  if (!window.WebAssembly) return notice.fail(messages.noWebAssembly);
  if (!hasWebGl()) return notice.fail(messages.noWebGl);

  const parts = await download(notice).catch(() => notice.fail(messages.noDownload));
  if (parts) await start(notice, parts).catch((error) => notice.fail(messages.stopped(error)));
}

main();
