import { messages } from "./Notice.js";

/** A hidden page gets no animation frames, but the game still has its music to fade out. */
const hiddenFrameMilliseconds = 100;

/** Gives the program's `WebHost` its frames and the news of the page. */
export class Runner {
  #page;
  #host = null;
  #opened = false;
  #contextLost = false;

  constructor({ canvas, notice, downloads, gestures, keyboard }) {
    this.#page = { canvas, notice, downloads, gestures, keyboard };
  }

  /** The program calls this once it has started. */
  run(host) {
    this.#host = host;
    const { gestures, keyboard } = this.#page;
    gestures.onRelease(() => this.tell(() => host.handleInput()));
    keyboard.onEdit = (...draft) => this.tell(() => host.editText(...draft));
    this.#followVisibility();
    this.#followSize();
    this.#followContext();

    const animate = (now) => {
      this.#frame(now);
      if (this.#host) requestAnimationFrame(animate);
    };
    requestAnimationFrame(animate);
    setInterval(() => document.hidden && this.#frame(performance.now()), hiddenFrameMilliseconds);
  }

  /** Ends the game with a message. */
  fail(reason) {
    this.#host = null;
    this.#page.notice.fail(messages.stopped(reason));
  }

  /** Calls `action` with the host, unless the game has ended. */
  tell(action) {
    try {
      if (this.#host) action(this.#host);
    } catch (error) {
      console.error(error);
      this.fail(error);
    }
  }

  #frame(now) {
    this.tell((host) => {
      host.frame(now);
      this.#updateNotice(host.blind());
    });
  }

  #updateNotice(blind) {
    const { notice, downloads } = this.#page;
    if (this.#contextLost) {
      notice.showMessage(messages.contextLost);
    } else if (blind) {
      notice.showLoading(downloads.awaited(), { cover: !this.#opened });
    } else {
      notice.hide();
      downloads.endWait();
      if (!this.#opened) downloads.fetchRest();
      this.#opened = true;
    }
  }

  #followVisibility() {
    const report = () => this.tell((host) => host.setVisible(!document.hidden));
    document.addEventListener("visibilitychange", report);
    report();
  }

  #followSize() {
    // SDL wipes the canvas at every such event, even if the size has stayed the same.
    addEventListener("resize", () => this.tell((host) => host.redraw()));
    // A phone that is turned may send the event before the page has its new size.
    new ResizeObserver(() => dispatchEvent(new Event("resize"))).observe(this.#page.canvas);
  }

  #followContext() {
    const report = (lost) => (event) => {
      // Or the browser would never give the context back.
      event.preventDefault();
      this.#contextLost = lost;
      this.tell((host) => host.setContextLost(lost));
    };
    this.#page.canvas.addEventListener("webglcontextlost", report(true));
    this.#page.canvas.addEventListener("webglcontextrestored", report(false));
  }
}
