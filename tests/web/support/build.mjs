// What ./check web has built for these tests.

import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";

export const built = (path) => fileURLToPath(new URL(`../../../build/${path}`, import.meta.url));

export const shippedSite = built("web");
export const probeSite = built("wasm/probe-site");

export function run(program, args, options = {}) {
  return execFileSync(program, args.map(String), { encoding: "utf8", maxBuffer: 1 << 28, ...options });
}

export function catalogue() {
  return JSON.parse(run(built("bin/orvanta-drive"), [], { input: "catalogue\n" }));
}
