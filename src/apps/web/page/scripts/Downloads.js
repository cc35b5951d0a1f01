import { fetchBytes } from "./fetching.js";

/** Leaves some of a browser's six connections free for what the player is waiting for. */
const backgroundConnections = 3;
const firstRetryMilliseconds = 250;
const longestRetryMilliseconds = 4000;
const failuresBeforeTelling = 3;

const sleep = (milliseconds) => new Promise((wake) => setTimeout(wake, milliseconds));

function progressOf(files) {
  const sum = (field) => files.reduce((total, file) => total + file[field], 0);
  return { loaded: sum("loaded"), total: sum("size") };
}

/** The files that files.json lists. Each is asked for again until it has arrived, and then kept. */
export class Downloads {
  /** Is called whenever a download has moved on or failed. */
  onChange = null;

  #files = new Map();
  #queue;
  #awaited = new Set();

  constructor(list) {
    for (const entry of list) this.#files.set(entry.path, { ...entry, loaded: 0, failures: 0 });
    // What turns up in the middle of play is small, and the tunes are the largest.
    this.#queue = [...this.#files.values()].sort((a, b) => a.size - b.size);
  }

  /** Resolves when all that the first screen needs is here. */
  fetchOpening() {
    const opening = this.#queue.filter((file) => file.opening);
    return Promise.all(opening.map((file) => this.#hurry(file)));
  }

  /** Fetches all other files, a few at a time. */
  fetchRest() {
    const work = async () => {
      while (this.#queue.length > 0) {
        const file = this.#queue.shift();
        file.arrival ??= this.#fetch(file);
        // A file that keeps failing must not hold up the others.
        await file.attempt;
      }
    };
    for (let i = 0; i < backgroundConnections; i++) work();
  }

  /** Whether the wait for a file is over. If not, it is fetched at once or else next. */
  request(path, urgent) {
    const file = this.#files.get(path);
    if (!file || file.bytes) return true;
    if (urgent) {
      this.#hurry(file);
    } else if (!file.arrival && !file.promoted) {
      file.promoted = true;
      this.#queue.unshift(file);
    }
    return false;
  }

  bytes(path) {
    return this.#files.get(path)?.bytes ?? null;
  }

  progress() {
    return progressOf([...this.#files.values()]);
  }

  /** How the files that the player is waiting for are getting on. */
  awaited() {
    const files = [...this.#awaited];
    const failing = files.some((file) => !file.bytes && file.failures >= failuresBeforeTelling);
    return { ...progressOf(files), failing };
  }

  /** The next wait is counted from nothing. */
  endWait() {
    this.#awaited.clear();
  }

  #hurry(file) {
    this.#awaited.add(file);
    return (file.arrival ??= this.#fetch(file));
  }

  async #fetch(file) {
    while (!(await (file.attempt = this.#attempt(file)))) {
      const pause = firstRetryMilliseconds * 2 ** file.failures++;
      await sleep(Math.min(pause, longestRetryMilliseconds));
    }
  }

  async #attempt(file) {
    const report = (loaded) => {
      file.loaded = Math.min(loaded, file.size);
      this.onChange?.();
    };
    const bytes = await fetchBytes(file.path, report).catch(() => null);
    // Anything of another size is cut short, or a page that stands in for the file.
    if (bytes?.length === file.size) file.bytes = bytes;
    report(file.bytes ? file.size : 0);
    return Boolean(file.bytes);
  }
}
