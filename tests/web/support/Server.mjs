import { once } from "node:events";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { text } from "node:stream/consumers";
import { gzipSync } from "node:zlib";

const types = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript" };

/** Serves a folder on loopback, compressed, and below the root as a publisher might. */
export class Server {
  /** The `method`, `path` and `body` of every request. */
  requests = [];
  bytesSent = 0;
  /**
   * Gets each path, and may take its time. Answers with a status, a text to send in place of the
   * file, or nothing to let the request pass.
   */
  intercept = () => {};

  #folder;
  #http = createServer((request, response) => this.#answer(request, response));

  static async start(folder) {
    const server = new Server();
    server.#folder = folder;
    await once(server.#http.listen(0, "127.0.0.1"), "listening");
    return server;
  }

  url(path = "") {
    return `http://127.0.0.1:${this.#http.address().port}/games/orvanta/${path}`;
  }

  /** Keeps the chosen files back until the function that this returns is called. */
  hold(chosen) {
    let release;
    const released = new Promise((resolve) => (release = resolve));
    this.intercept = (path) => (chosen(path) ? released : undefined);
    return () => release();
  }

  close() {
    this.#http.close();
    this.#http.closeAllConnections();
  }

  async #answer(request, response) {
    const path = request.url.replace("/games/orvanta/", "") || "index.html";
    this.requests.push({ method: request.method, path, body: await text(request).catch(() => "") });
    const content =
      (await this.intercept(path)) ?? (await readFile(join(this.#folder, path)).catch(() => 404));
    if (typeof content === "number") return void response.writeHead(content).end();

    const packed = gzipSync(content);
    this.bytesSent += packed.length;
    response.writeHead(200, {
      "Content-Type": types[extname(path)] ?? "application/octet-stream",
      "Content-Encoding": "gzip",
    });
    response.end(packed);
  }
}
