export const messages = {
  loading: "Loading…",
  noDownload: "The game could not be downloaded. Check your connection.",
  noWebAssembly: "The game needs WebAssembly, which this browser lacks or has switched off.",
  noWebGl: "The game needs WebGL, which this browser lacks or has switched off.",
  contextLost: "The browser has taken the graphics away. The game goes on when they are back.",
  stopped: (reason) => `The game has stopped: ${reason}`,
};

/** The note that stands in for the game while that cannot be shown. */
export class Notice {
  #notice = document.getElementById("notice");
  #message = document.getElementById("message");
  #bar = document.getElementById("bar");
  #reload = document.getElementById("reload");
  #failed = false;

  /** Without `cover`, the note lies on the game's last picture. */
  showLoading({ loaded, total, failing }, { cover }) {
    const done = total > 0 ? loaded / total : 0;
    this.#bar.style.setProperty("--done", done);
    this.#bar.setAttribute("aria-valuenow", Math.floor(100 * done));
    this.#show(failing ? messages.noDownload : messages.loading, { cover, bar: !failing });
  }

  showMessage(message) {
    this.#show(message, { cover: true, bar: false });
  }

  /** A message that stays, whatever follows. */
  fail(message) {
    this.showMessage(message);
    this.#failed = true;
  }

  hide() {
    if (!this.#failed) this.#notice.hidden = true;
  }

  #show(message, { cover, bar }) {
    if (this.#failed) return;
    if (this.#message.textContent !== message) this.#message.textContent = message;
    this.#bar.hidden = !bar;
    this.#reload.hidden = bar;
    this.#notice.classList.toggle("cover", cover);
    this.#notice.hidden = false;
  }
}
