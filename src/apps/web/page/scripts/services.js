// The browser's side of src/host/web/WebServices.h and WebLoader.h. Nothing here may throw, since
// the program could not catch it.

import { fetchBytes } from "./fetching.js";

function attempt(action, onError) {
  try {
    return action();
  } catch (error) {
    return onError(error);
  }
}

/** Runs `action` while the element is part of the page. */
function withElement(tag, properties, action) {
  const element = Object.assign(document.createElement(tag), properties);
  document.body.append(element);
  action(element);
  element.remove();
}

function post(url, fields) {
  withElement("form", { method: "post", action: url, target: "_blank", rel: "noopener" }, (form) => {
    for (const [name, value] of fields) {
      form.append(Object.assign(document.createElement("input"), { type: "hidden", name, value }));
    }
    // A field called "submit" would hide the form's own function.
    HTMLFormElement.prototype.submit.call(form);
  });
}

function copy(text) {
  // The modern clipboard is missing from pages that are not served securely.
  if (navigator.clipboard) return navigator.clipboard.writeText(text).catch(() => {});
  withElement("textarea", { value: text }, (area) => {
    area.select();
    document.execCommand("copy");
  });
}

const loader = {
  start(url) {
    const status = { loaded: 0, total: 0, bytes: null, failed: false };
    fetchBytes(url, (loaded, total) => Object.assign(status, { loaded, total })).then(
      (bytes) => (status.bytes = bytes),
      () => (status.failed = true),
    );
    return status;
  },
};

// Where storage is refused, every store reads as empty and every write reports its failure.
const storageKey = (name) => `orvanta/${name}`;
const damagedKey = (name) => `orvanta-damaged/${name}`;
const storage = {
  keyOf: storageKey,
  read: (name) => attempt(() => localStorage.getItem(storageKey(name)), () => null),
  write(name, text) {
    const write = () => {
      localStorage.setItem(storageKey(name), text);
      return true;
    };
    return attempt(write, () => false);
  },
  setAside(name) {
    const setAside = () => {
      const text = localStorage.getItem(storageKey(name));
      if (text !== null) localStorage.setItem(damagedKey(name), text);
      localStorage.removeItem(storageKey(name));
      return true;
    };
    return attempt(setAside, () => false);
  },
};

const answer = (action) =>
  attempt(() => ({ value: action()?.toString() }), (error) => ({ error: String(error) }));
const bridge = {
  run: (script) => answer(() => void window.eval(script)),
  call: (name, values) => answer(() => window[name](...values)),
};

let wakeLock = null;
const device = {
  architecture() {
    const { platform, userAgent, maxTouchPoints } = navigator;
    const iPadPosingAsMac = platform === "MacIntel" && maxTouchPoints > 1;
    const arm = /\b(arm|aarch64|Android|iPhone|iPad)/.test(`${platform} ${userAgent}`);
    return arm || iPadPosingAsMac ? "ARM" : "x86";
  },
  language: () => navigator.language,
  // The browser drops the lock when the page is hidden, and the game asks again when it is shown.
  keepAwake(awake) {
    wakeLock?.then((lock) => lock?.release());
    wakeLock = awake ? navigator.wakeLock?.request("screen").catch(() => null) : null;
  },
  exit: () => history.back(),
};

export function browserServices(gestures) {
  const onRelease = (action) => (...values) =>
    gestures.whenReleased(() => attempt(() => action(...values), console.warn));
  const browser = {
    open: onRelease((url) => window.open(url, "_blank", "noopener")),
    post: onRelease(post),
  };
  return { bridge, browser, clipboard: { write: onRelease(copy) }, device, loader, storage };
}
