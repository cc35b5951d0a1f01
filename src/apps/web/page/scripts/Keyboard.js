// The game counts characters, and a text box UTF-16 units.
const toCharacters = (text, units) => [...text.slice(0, units)].length;
const toUnits = (text, characters) => [...text].slice(0, characters).join("").length;

/** The invisible text box behind the program's `WebKeyboard`. */
export class Keyboard {
  /** Gets the text and the two ends of the selection whenever the player changes them. */
  onEdit = null;

  #box;
  #gestures;

  constructor(box, gestures) {
    this.#box = box;
    this.#gestures = gestures;
    box.addEventListener("input", () => this.#report());
    document.addEventListener("selectionchange", () => this.#report());
    // The box does the editing, and SDL would do it a second time.
    for (const type of ["keydown", "keypress"]) {
      box.addEventListener(type, (event) => {
        if (event.key === "Enter") box.blur();
        if (event.key !== "Escape") event.stopPropagation();
      });
    }
    // A tap beside the field puts the keyboard away, and one on it brings it back.
    gestures.onRelease(({ clientX: x, clientY: y }) => {
      const { left, right, top, bottom } = box.getBoundingClientRect();
      box.blur();
      if (x >= left && x < right && y >= top && y < bottom) this.#focus();
    });
  }

  /** In fractions of the page. It lies on the game's field, so that a phone keeps that in view. */
  show(...place) {
    const [left, top, width, height] = place.map((fraction) => `${100 * fraction}%`);
    Object.assign(this.#box.style, { left, top, width, height });
    if (!this.#box.hidden) return;
    this.#box.hidden = false;
    this.#gestures.whenReleased(() => this.#focus());
  }

  hide() {
    this.#box.blur();
    this.#box.hidden = true;
  }

  setDraft(text, selectionBegin, selectionEnd) {
    if (this.#box.value !== text) this.#box.value = text;
    this.#box.setSelectionRange(toUnits(text, selectionBegin), toUnits(text, selectionEnd));
  }

  #focus() {
    this.#box.focus({ preventScroll: true });
  }

  #report() {
    if (document.activeElement !== this.#box) return;
    const { value, selectionStart, selectionEnd } = this.#box;
    this.onEdit?.(value, toCharacters(value, selectionStart), toCharacters(value, selectionEnd));
  }
}
