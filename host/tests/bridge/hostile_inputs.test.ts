// What a hostile page, file or user can hand the real headless host: each is refused with a
// clear error, and the host stays up and answers the next command.
import { execFileSync, spawn } from "node:child_process";
import { chmodSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { HOST_BINARY, startHost, type RunningHost } from "../../../ui/testing/host";
import { readTestFlavour, TESTHOST_BINARY } from "../../../ui/testing/loopbackServer";
import { sendCommand, type Answer } from "./ipc";

const DEEP = 100_000;

/** JSON text of arrays nested `depth` levels deep; built as text, as no serialiser goes so deep. */
const nested = (depth: number): string => "[".repeat(depth) + "]".repeat(depth);

/** The depth of a parsed value made of nested arrays. */
function depthOf(value: unknown): number {
  let depth = 0;
  for (let v = value; Array.isArray(v); v = v[0]) ++depth;
  return depth;
}

/** A bridge command whose body is the JSON text as given. */
async function sendText(host: RunningHost, command: string, body: string): Promise<Answer> {
  const response = await fetch(`${host.url}/ipc/${encodeURIComponent(command)}`, {
    method: "POST",
    headers: { "X-Invoke-Key": host.key, "Content-Type": "application/json" },
    body,
  });
  const text = await response.text();
  if (response.headers.get("X-Ipc-Status") === "ok") return { ok: true, value: JSON.parse(text) as unknown };
  return { ok: false, error: JSON.parse(text) as string };
}

/** One of the two file-writing commands: raw bytes with the `path` and `options` headers. */
async function writeFile(host: RunningHost, path: string, bytes: Uint8Array<ArrayBuffer>, options = "{}"): Promise<Answer> {
  const response = await fetch(`${host.url}/ipc/${encodeURIComponent("plugin:fs|write_file")}`, {
    method: "POST",
    headers: { "X-Invoke-Key": host.key, "Content-Type": "application/octet-stream", path: encodeURIComponent(path), options },
    body: bytes,
  });
  const text = await response.text();
  if (response.headers.get("X-Ipc-Status") === "ok") return { ok: true, value: null };
  return { ok: false, error: JSON.parse(text) as string };
}

async function refusal(host: RunningHost, command: string, args: Record<string, unknown>): Promise<string> {
  const answer = await sendCommand(host, command, args);
  if (answer.ok) throw new Error(`${command} ${JSON.stringify(args)} was not refused`);
  return answer.error;
}

async function expectAlive(host: RunningHost): Promise<void> {
  expect(await sendCommand(host, "plugin:app|version")).toEqual({ ok: true, value: "2.3.9" });
  expect(host.process.exitCode).toBeNull();
  expect(host.process.signalCode).toBeNull();
}

describe("hostile input to the headless host", () => {
  let host: RunningHost;
  let work: string;
  let socketServer: Server;

  beforeAll(async () => {
    work = mkdtempSync(join(tmpdir(), "vorna-hostile-"));
    host = await startHost();
    socketServer = createServer();
    await new Promise<void>((resolve) => socketServer.listen(join(work, "a.sock"), resolve));
  });

  afterAll(async () => {
    await host?.stop();
    await new Promise<void>((resolve) => (socketServer ? socketServer.close(() => resolve()) : resolve()));
    rmSync(work, { recursive: true, force: true });
  });

  it("refuses JSON nested too deeply at every parse, and keeps what is within the limit", async () => {
    const load = await sendCommand(host, "plugin:store|load", { path: "deep.json", options: { defaults: {}, autoSave: false } });
    expect(load.ok).toBe(true);
    const rid = (load as { value: number }).value;
    const tooDeep = /nested deeper than 256 levels/;

    // Bridge bodies: a service's command, the store's set, and its defaults.
    for (const [command, body] of [
      ["plugin:store|set", `{"rid":${rid},"key":"k","value":${nested(DEEP)}}`],
      ["plugin:store|load", `{"path":"other.json","options":{"defaults":{"a":${nested(DEEP)}}}}`],
      ["plugin:fs|exists", `{"path":"/tmp","options":${nested(DEEP)}}`],
      ["plugin:sql|execute", `{"db":"sqlite:x.db","query":"SELECT ?","values":${nested(300)}}`],
    ] as const) {
      const answer = await sendText(host, command, body);
      expect(answer.ok, command).toBe(false);
      expect((answer as { error: string }).error, command).toMatch(tooDeep);
      await expectAlive(host);
    }
    // The raw write's options header.
    const header = await writeFile(host, join(work, "w.bin"), new Uint8Array([1]), nested(300));
    expect(header).toEqual({ ok: false, error: expect.stringMatching(/options/) as unknown });

    // Within the limit, a value goes through set, save, reload and get unchanged.
    expect(await sendText(host, "plugin:store|set", `{"rid":${rid},"key":"k","value":${nested(200)}}`)).toEqual({ ok: true, value: null });
    expect(await sendCommand(host, "plugin:store|save", { rid })).toEqual({ ok: true, value: null });
    expect(await sendCommand(host, "plugin:store|reload", { rid })).toEqual({ ok: true, value: null });
    const got = await sendCommand(host, "plugin:store|get", { rid, key: "k" });
    expect(got.ok).toBe(true);
    expect(depthOf((got as { value: [unknown, boolean] }).value[0])).toBe(200);

    // A store file over the limit is a file that cannot be read; one at the limit is read.
    for (const [depth, readable] of [
      [DEEP, false],
      [257, false],
      [256, true],
    ] as const) {
      const name = `file-${depth}.json`;
      writeFileSync(join(host.appDir, name), `{"a":${nested(depth - 1)}}`);
      const answer = await sendCommand(host, "plugin:store|load", { path: name, options: { defaults: {}, autoSave: false } });
      expect(answer.ok, name).toBe(readable);
      if (!readable) expect((answer as { error: string }).error, name).toMatch(/is not valid JSON: .*nested deeper than 256 levels/);
      await expectAlive(host);
    }
  });

  it("starts over a settings file nested too deeply, and answers its load with an error", async () => {
    const appDir = mkdtempSync(join(tmpdir(), "vorna-app-"));
    writeFileSync(join(appDir, "user-settings.json"), `{"lock":${nested(DEEP)}}`);
    const deep = await startHost({ appDir });
    try {
      const load = await sendCommand(deep, "plugin:store|load", {
        path: "user-settings.json",
        options: { defaults: { theme: "dark" }, autoSave: 100 },
      });
      expect(load).toEqual({
        ok: false,
        error: expect.stringMatching(/user-settings\.json is not valid JSON: .*nested deeper than 256 levels/) as unknown,
      });
      await expectAlive(deep);
      // Nothing was written over it.
      expect(readFileSync(join(appDir, "user-settings.json"), "utf8")).toBe(`{"lock":${nested(DEEP)}}`);
    } finally {
      await deep.stop();
      rmSync(appDir, { recursive: true, force: true });
    }
  });

  it("reads only regular files, and whole ones only up to the limit", async () => {
    const fifo = join(work, "a.fifo");
    execFileSync("mkfifo", [fifo]);
    const inApp = join(host.appDir, "app.fifo");
    execFileSync("mkfifo", [inApp]);
    const big = join(work, "big.bin");
    writeFileSync(big, "");
    truncateSync(big, 2 * 1024 ** 3 + 1); // sparse: nothing of it is stored
    const notRegular = /not a regular file/;
    const cases: [string, Record<string, unknown>, RegExp][] = [
      ["plugin:fs|read_file", { path: "/dev/zero", options: {} }, notRegular],
      ["plugin:fs|read_file", { path: "/dev/null", options: {} }, notRegular],
      ["plugin:fs|read_file", { path: "/dev/zero", options: { offset: 0, length: 16 } }, notRegular],
      ["plugin:fs|read_file", { path: fifo, options: {} }, notRegular],
      ["plugin:fs|read_file", { path: fifo, options: { offset: 0, length: 16 } }, notRegular],
      ["plugin:fs|read_text_file", { path: "app.fifo", options: { baseDir: 14 } }, notRegular],
      ["plugin:fs|read_file", { path: join(work, "a.sock"), options: {} }, /cannot read .*a\.sock/],
      ["plugin:fs|copy_file", { fromPath: fifo, toPath: join(work, "copy.bin"), options: {} }, notRegular],
      ["plugin:fs|copy_file", { fromPath: "/dev/zero", toPath: join(work, "copy.bin"), options: {} }, notRegular],
      ["plugin:fs|read_file", { path: work, options: {} }, /Is a directory/],
      ["plugin:fs|read_file", { path: big, options: {} }, /larger than 2147483648 bytes/],
    ];
    for (const [command, args, says] of cases) {
      const what = `${command} ${JSON.stringify(args)}`;
      expect(await refusal(host, command, args), what).toMatch(says);
      await expectAlive(host);
    }
    // An append does not wait on a FIFO either.
    expect(await writeFile(host, fifo, new Uint8Array([1]), JSON.stringify({ append: true }))).toEqual({
      ok: false,
      error: expect.stringMatching(/cannot write .*a\.fifo/) as unknown,
    });
    // The large file is still read in pieces.
    const piece = await fetch(`${host.url}/ipc/${encodeURIComponent("plugin:fs|read_file")}`, {
      method: "POST",
      headers: { "X-Invoke-Key": host.key, "Content-Type": "application/json" },
      body: JSON.stringify({ path: big, options: { offset: 2 * 1024 ** 3 - 3, length: 64 } }),
    });
    expect(piece.headers.get("X-Ipc-Status")).toBe("ok");
    expect(new Uint8Array(await piece.arrayBuffer())).toEqual(new Uint8Array(4));
    // The host has not swollen: a whole read of /dev/zero would have grown it by gigabytes.
    const rss = Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${host.process.pid}/status`, "utf8"))![1]);
    expect(rss).toBeLessThan(400 * 1024);
  });

  it("answers the icons the pages ask for, and a missing image with 404 rather than the start page", async () => {
    for (const [path, type] of [
      ["/favicon.ico", "image/vnd.microsoft.icon"],
      ["/bale.png", "image/png"],
      ["/eita.png", "image/png"],
      ["/rubika.png", "image/png"],
      ["/bale-c.png", "image/png"],
    ]) {
      const response = await fetch(`${host.url}${path}`);
      expect([response.status, response.headers.get("Content-Type")], path).toEqual([200, type]);
    }
    const missing = await fetch(`${host.url}/no-such-icon.png`);
    expect([missing.status, await missing.text()]).toEqual([404, "asset not found: no-such-icon.png"]);
    // A route still gets the start page.
    const route = await fetch(`${host.url}/dashboard/no-such-route`);
    expect([route.status, route.headers.get("Content-Type")]).toEqual([200, "text/html"]);
  });

  it("refuses the pragmas that move the database's files", async () => {
    expect(await sendCommand(host, "plugin:sql|load", { db: "sqlite:hostile.db" })).toEqual({ ok: true, value: "sqlite:hostile.db" });
    for (const [command, query, says] of [
      ["execute", `PRAGMA temp_store_directory = '${work}'`, /temp_store_directory is not allowed/],
      ["select", "PRAGMA temp_store_directory", /temp_store_directory is not allowed/],
      ["execute", "pragma Temp_Store_Directory('/tmp')", /temp_store_directory is not allowed/],
      ["execute", `PRAGMA data_store_directory = '${work}'`, /data_store_directory is not allowed/],
      ["select", "PRAGMA main.data_store_directory", /data_store_directory is not allowed/],
    ] as const) {
      expect(await refusal(host, `plugin:sql|${command}`, { db: "sqlite:hostile.db", query, values: [] }), query).toMatch(says);
    }
    expect(await sendCommand(host, "plugin:sql|select", { db: "sqlite:hostile.db", query: "SELECT 1 AS one", values: [] })).toEqual({
      ok: true,
      value: [{ one: 1 }],
    });
  });
});

describe("the HTTP client's proxy", () => {
  let host: RunningHost;
  beforeAll(async () => {
    host = await startHost({ binary: TESTHOST_BINARY, env: { NO_PROXY: "*", no_proxy: "*" } });
  });
  afterAll(async () => {
    await host?.stop();
  });

  it("must lie in the scope of the request itself", async () => {
    const flavour = readTestFlavour();
    const fetchWith = (proxy: unknown) =>
      sendCommand(host, "plugin:http|fetch", {
        clientConfig: { method: "GET", url: `${flavour.smsOrigin}/api`, headers: [], data: null, proxy },
      });
    for (const proxy of [
      { all: "http://127.0.0.1:3128" },
      { https: "https://proxy.example:8443" },
      { https: { url: "socks5h://127.0.0.1:1080" } },
      { all: { url: `${flavour.smsOrigin.replace("https:", "http:")}` } },
      { all: "127.0.0.1:3128" },
    ]) {
      const answer = await fetchWith(proxy);
      expect(answer, JSON.stringify(proxy)).toEqual({
        ok: false,
        error: expect.stringMatching(/^proxy not allowed on the configured scope: /) as unknown,
      });
    }
    // A proxy on an origin of the scope is taken.
    const inScope = await fetchWith({ all: `${flavour.smsOrigin}/` });
    expect(inScope.ok).toBe(true);
    expect(typeof (inScope as { value: unknown }).value).toBe("number");
  });
});

describe("the host under a file-size limit", () => {
  let dir: string;
  let host: RunningHost;
  beforeAll(async () => {
    dir = mkdtempSync(join(tmpdir(), "vorna-fsize-"));
    const wrapper = join(dir, "limited-host");
    writeFileSync(wrapper, `#!/bin/sh\nexec prlimit --fsize=1048576 -- '${HOST_BINARY}' "$@"\n`);
    chmodSync(wrapper, 0o755);
    host = await startHost({ binary: wrapper });
  });
  afterAll(async () => {
    await host?.stop();
    rmSync(dir, { recursive: true, force: true });
  });

  it("answers a write past the limit with its error and keeps running", async () => {
    const file = join(host.appDir, "kept.bin");
    expect(await writeFile(host, file, new Uint8Array(10).fill(7))).toEqual({ ok: true, value: null });
    expect(await writeFile(host, file, new Uint8Array(2 * 1024 * 1024))).toEqual({
      ok: false,
      error: expect.stringMatching(/File too large/) as unknown,
    });
    expect(await writeFile(host, file, new Uint8Array(2 * 1024 * 1024), JSON.stringify({ append: true }))).toEqual({
      ok: false,
      error: expect.stringMatching(/File too large/) as unknown,
    });
    await expectAlive(host);
    // The whole-file write left the file as it was.
    expect(readFileSync(file).subarray(0, 10)).toEqual(Buffer.alloc(10, 7));
  });
});

describe("one headless host per application folder", () => {
  it("a second host on the same folder refuses to start and leaves the first alone", async () => {
    const appDir = mkdtempSync(join(tmpdir(), "vorna-app-"));
    const first = await startHost({ appDir });
    try {
      const load = await sendCommand(first, "plugin:store|load", {
        path: "user-settings.json",
        options: { defaults: {}, autoSave: false },
      });
      const rid = (load as { value: number }).value;
      await sendCommand(first, "plugin:store|set", { rid, key: "owner", value: "first" });
      await sendCommand(first, "plugin:store|save", { rid });

      const second = spawn(HOST_BINARY, ["--serve", "--app-dir", first.appDir], { stdio: ["ignore", "pipe", "pipe"] });
      let out = "";
      let err = "";
      second.stdout.on("data", (d: Buffer) => (out += d.toString()));
      second.stderr.on("data", (d: Buffer) => (err += d.toString()));
      const code = await new Promise<number | null>((resolve) => second.on("exit", resolve));
      expect(code).not.toBe(0);
      expect(err).toContain(`another headless host already serves the application folder ${first.appDir}`);
      expect(out).not.toContain("serving");

      await expectAlive(first);
      expect(JSON.parse(readFileSync(join(first.appDir, "user-settings.json"), "utf8"))).toEqual({ owner: "first" });
    } finally {
      await first.stop();
    }
    // Once the first has ended, the folder is free again.
    const later = await startHost({ appDir });
    try {
      await expectAlive(later);
    } finally {
      await later.stop();
      rmSync(appDir, { recursive: true, force: true });
    }
  });
});
