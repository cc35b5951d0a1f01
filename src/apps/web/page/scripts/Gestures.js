/** SDL swallows every key, but reloading, going back and the like are the browser's. */
function isBrowserShortcut({ key, altKey, ctrlKey, metaKey }) {
  if (ctrlKey || metaKey) return !["a", "c"].includes(key.toLowerCase());
  return altKey || /^F\d+$|^Browser/.test(key);
}

/**
 * The game acts when a finger comes down, but a browser opens tabs and keyboards only when one is
 * lifted. This holds such actions back until then, and keeps the browser's own gestures away.
 */
export class Gestures {
  #pressed = false;
  #heldBack = [];
  #releaseListeners = [];

  constructor() {
    for (const type of ["touchstart", "mousedown"]) addEventListener(type, () => this.#press());
    for (const type of ["touchend", "touchcancel", "mouseup"]) {
      addEventListener(type, (event) => this.#release(event.changedTouches?.[0] ?? event));
    }
    // The second is Safari's pinch, which pays no heed to the viewport's limits.
    for (const type of ["contextmenu", "gesturestart"]) {
      addEventListener(type, (event) => event.preventDefault());
    }
    for (const type of ["keydown", "keypress"]) {
      document.addEventListener(type, (event) => isBrowserShortcut(event) && event.stopPropagation());
    }
  }

  /** `listener` gets the `clientX` and `clientY` of each release, after SDL has seen it. */
  onRelease(listener) {
    this.#releaseListeners.push(listener);
  }

  /** Runs `action` now, or at the end of the press that is under way. */
  whenReleased(action) {
    if (this.#pressed) {
      this.#heldBack.push(action);
    } else {
      action();
    }
  }

  #press() {
    this.#pressed = true;
    // SDL cancels the press, and with it the focus that it would have brought.
    if (!document.hasFocus()) window.focus();
  }

  #release(point) {
    this.#pressed = false;
    for (const listener of this.#releaseListeners) listener(point);
    for (const action of this.#heldBack.splice(0)) action();
  }
}
