// The page's folder served on 127.0.0.1, as a school's web server would serve
// it: .wasm as application/wasm. Every request is kept, so that a test can
// check that the page asks for nothing outside its folder. Where the browser
// accepts it, a file is sent as its compressed copy beside it (.br, .gz), as
// servers set up for them do; each file sent so is kept too. A test can put
// another version of a file in place of the one on disk (replace).
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
  ".webmanifest": "application/manifest+json",
};

// The page's files, relative to its folder: those its service worker keeps,
// and the worker itself.
export async function pageFiles(root) {
  const worker = await readFile(join(root, "service-worker.js"), "utf8");
  const kept = JSON.parse(worker.match(/const files = (\[.*\]);/)[1]);
  return [...kept.filter((file) => file !== "./"), "service-worker.js"];
}

export async function serve(root) {
  const requests = [];
  const compressed = [];
  const replaced = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    requests.push(path);
    const served = path.endsWith("/") ? path + "index.html" : path;
    const file = join(root, normalize(served));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const headers = { "Content-Type": types[extname(file)] || "application/octet-stream" };
      let body = replaced.get(served);
      const accepted = String(request.headers["accept-encoding"] || "").split(/\s*,\s*/);
      for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
        if (body === undefined && accepted.includes(encoding)) {
          body = await readFile(file + suffix).catch(() => undefined);
          if (body !== undefined) {
            headers["Content-Encoding"] = encoding;
            compressed.push(served + suffix);
          }
        }
      }
      if (body === undefined)
        body = await readFile(file);
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    compressed,
    replace: (path, body) => replaced.set(path, body),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
