// The names of the game's files stay the same from one version to the next, so a cached copy is
// used only when the server confirms it.
const revalidated = { cache: "no-cache" };

function checked(response) {
  if (!response.ok) throw new Error(`${response.url}: ${response.status}`);
  return response;
}

export async function fetchJson(url) {
  return checked(await fetch(url, revalidated)).json();
}

/** Null for a file that the server does not have, which some servers tell with a 403. */
export async function fetchOptionalText(url) {
  const response = await fetch(url, revalidated);
  return [403, 404].includes(response.status) ? null : checked(response).text();
}

/** `onProgress` gets the bytes so far and in all; the latter is 0 where it is not known. */
export async function fetchBytes(url, onProgress) {
  const response = checked(await fetch(url, revalidated));
  const { headers } = response;
  const total = headers.has("Content-Encoding") ? 0 : Number(headers.get("Content-Length"));
  const reader = response.body.getReader();
  const chunks = [];
  let loaded = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    chunks.push(part.value);
    loaded += part.value.length;
    onProgress(loaded, total);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}
