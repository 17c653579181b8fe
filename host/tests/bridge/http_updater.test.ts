// The HTTP client and the self-updater through the test flavour of the headless host
// (vorna-invoice-testhost: loopback origins, a test update key and a test CA), against HTTPS
// servers on loopback that use the build's test certificates.
import { createHash, createPrivateKey, randomBytes, sign, type KeyObject } from "node:crypto";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { Channel, connectBridge, disconnectBridge, invoke, type InvokeArgs } from "../../../ui/data/bridge/client";
import { startHost, type RunningHost } from "../../../ui/testing/host";
import { LoopbackServer, readTestFlavour, TESTHOST_BINARY as TESTHOST, type TestFlavour } from "../../../ui/testing/loopbackServer";

interface TestKey {
  keyId: Buffer;
  privateKey: KeyObject;
}

const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

// ---- minisign signatures made with Node's own Ed25519 and BLAKE2b ---------------------------

function readTestKey(file: string): TestKey {
  const secret = JSON.parse(readFileSync(file, "utf8")) as { keyId: string; seed: string };
  // PKCS#8 wrapping of a raw Ed25519 seed.
  const der = Buffer.concat([Buffer.from("302e020100300506032b657004220420", "hex"), Buffer.from(secret.seed, "hex")]);
  return {
    keyId: Buffer.from(secret.keyId, "hex"),
    privateKey: createPrivateKey({ key: der, format: "der", type: "pkcs8" }),
  };
}

function randomKey(): TestKey {
  const der = Buffer.concat([Buffer.from("302e020100300506032b657004220420", "hex"), randomBytes(32)]);
  return { keyId: randomBytes(8), privateKey: createPrivateKey({ key: der, format: "der", type: "pkcs8" }) };
}

interface SignOptions {
  legacy?: boolean;
  keyId?: Buffer;
  alterTrustedComment?: boolean;
}

/** The base64 text of a minisign signature file for `file`, as the update feed carries it. */
function signPackage(file: Buffer, key: TestKey, options: SignOptions = {}): string {
  const algorithm = options.legacy ? "Ed" : "ED";
  const signed = options.legacy ? file : createHash("blake2b512").update(file).digest();
  const signature = sign(null, signed, key.privateKey);
  const trusted = "timestamp:1760000000\tfile:vorna-invoice";
  const global = sign(null, Buffer.concat([signature, Buffer.from(trusted)]), key.privateKey);
  const text =
    "untrusted comment: signature from the test key\n" +
    Buffer.concat([Buffer.from(algorithm), options.keyId ?? key.keyId, signature]).toString("base64") +
    "\n" +
    `trusted comment: ${options.alterTrustedComment ? trusted + " (changed)" : trusted}\n` +
    global.toString("base64") +
    "\n";
  return Buffer.from(text).toString("base64");
}

// ---- the host ------------------------------------------------------------------------------

let flavour: TestFlavour;
let testKey: TestKey;
let host: RunningHost;
let programDir: string;
let program: string;
let maker: LoopbackServer;
let sms: LoopbackServer;
let messenger: LoopbackServer;

beforeAll(async () => {
  flavour = readTestFlavour(TESTHOST);
  testKey = readTestKey(flavour.updaterSecret);
  maker = await LoopbackServer.start(flavour.makerOrigin, flavour.serverCert, flavour.serverKey);
  sms = await LoopbackServer.start(flavour.smsOrigin, flavour.serverCert, flavour.serverKey);
  messenger = await LoopbackServer.start(flavour.messengerOrigin, flavour.untrustedCert, flavour.untrustedKey);
  // The updater replaces the running program's file: run a copy, so the build stays as it is.
  programDir = mkdtempSync(join(tmpdir(), "vorna-testhost-"));
  program = join(programDir, "vorna-invoice");
  copyFileSync(TESTHOST, program);
  host = await startHost({ binary: program, env: { NO_PROXY: "*", no_proxy: "*" } });
  connectBridge({ url: host.url, key: host.key });
});

afterAll(async () => {
  disconnectBridge();
  await host?.stop();
  await Promise.all([maker?.close(), sms?.close(), messenger?.close()]);
  if (programDir) rmSync(programDir, { recursive: true, force: true });
});

beforeEach(() => {
  for (const server of [maker, sms, messenger]) server.reset();
});

async function refusal(command: string, args: InvokeArgs = {}): Promise<string> {
  try {
    await invoke(command, args);
  } catch (err) {
    return (err as Error).message;
  }
  throw new Error(`${command} ${JSON.stringify(args)} was not refused`);
}

// ---- plugin:http ---------------------------------------------------------------------------

interface FetchAnswer {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  rid: number;
}

async function fetchHead(clientConfig: Record<string, unknown>): Promise<FetchAnswer> {
  const rid = await invoke<number>("plugin:http|fetch", {
    clientConfig: { method: "GET", headers: [], data: null, ...clientConfig },
  });
  return invoke<FetchAnswer>("plugin:http|fetch_send", { rid });
}

/** Every answer of fetch_read_body until the end, as the page receives them. */
async function readBody(rid: number): Promise<Uint8Array[]> {
  const answers: Uint8Array[] = [];
  for (;;) {
    const answer = await invoke<Uint8Array>("plugin:http|fetch_read_body", { rid });
    answers.push(answer);
    if (answer[answer.length - 1] === 1) return answers;
    if (answers.length > 1000) throw new Error("the body does not end");
  }
}

function bodyText(answers: Uint8Array[]): string {
  return Buffer.concat(answers.map((a) => a.subarray(0, a.length - 1))).toString();
}

describe("plugin:http", () => {
  it("sends a request in scope and streams the answer in pieces, each with its flag byte", async () => {
    sms.routes.set("/api/Send/SimpleSMS", async (_req, res) => {
      res.writeHead(200, { "Content-Type": "application/json", "X-Reply": "yes" });
      for (const part of ['{"RetStatus":', "1,", '"StrRetStatus":"Ok"}']) {
        res.write(part);
        await pause(40);
      }
      res.end();
    });
    const payload = JSON.stringify({
      username: "u",
      password: "p",
      from: "3000",
      to: "989121234567",
      text: "سلام",
    });
    const head = await fetchHead({
      method: "POST",
      url: `${flavour.smsOrigin}/api/Send/SimpleSMS`,
      headers: [["Content-Type", "application/json"]],
      data: [...Buffer.from(payload)],
    });
    expect(head).toMatchObject({ status: 200, statusText: "OK", url: `${flavour.smsOrigin}/api/Send/SimpleSMS` });
    expect(head.headers).toContainEqual(["x-reply", "yes"]);
    expect(head.headers).toContainEqual(["content-type", "application/json"]);

    const answers = await readBody(head.rid);
    expect(answers.length).toBeGreaterThan(1);
    for (const piece of answers.slice(0, -1)) {
      expect(piece.length).toBeGreaterThan(1);
      expect(piece[piece.length - 1]).toBe(0);
    }
    expect([...answers[answers.length - 1]!]).toEqual([1]);
    expect(JSON.parse(bodyText(answers))).toEqual({ RetStatus: 1, StrRetStatus: "Ok" });

    expect(sms.seen).toHaveLength(1);
    const seen = sms.seen[0]!;
    expect(seen.method).toBe("POST");
    expect(seen.body.toString()).toBe(payload);
    expect(seen.headers["content-type"]).toBe("application/json");
    expect(seen.headers.expect).toBeUndefined();

    // The body resource is gone after its end.
    expect(await refusal("plugin:http|fetch_read_body", { rid: head.rid })).toBe(`no HTTP response body with rid ${head.rid}`);
  });

  it("keeps cookies in the .cookies jar and sends them back", async () => {
    sms.routes.set("/login", (_req, res) => {
      res.writeHead(200, {
        "Set-Cookie": ["session=abc123; Max-Age=3600; Path=/; Secure; HttpOnly", "temporary=1; Path=/"],
      });
      res.end("ok");
    });
    sms.routes.set("/whoami", (req, res) => res.end(req.headers.cookie ?? ""));

    const login = await fetchHead({ url: `${flavour.smsOrigin}/login` });
    expect(bodyText(await readBody(login.rid))).toBe("ok");
    const jar = join(host.appDir, ".local", ".cookies");
    const saved = readFileSync(jar, "utf8");
    expect(saved).toMatch(/127\.0\.0\.1\tFALSE\t\/\tTRUE\t\d+\tsession\tabc123/);
    // A session cookie ends with the program: it is sent, but not written to disk.
    expect(saved).not.toContain("temporary");
    expect(statSync(jar).mode & 0o777).toBe(0o600);

    const whoami = await fetchHead({ url: `${flavour.smsOrigin}/whoami` });
    expect(
      bodyText(await readBody(whoami.rid))
        .split("; ")
        .sort(),
    ).toEqual(["session=abc123", "temporary=1"]);

    // A later run of the program reads the jar back: only the persistent cookie is left. It runs
    // on a copy of the folder, as one host serves a folder at a time and this one goes on.
    const laterDir = mkdtempSync(join(tmpdir(), "vorna-app-"));
    mkdirSync(join(laterDir, ".local"));
    copyFileSync(jar, join(laterDir, ".local", ".cookies"));
    const later = await startHost({ binary: TESTHOST, appDir: laterDir, env: { NO_PROXY: "*", no_proxy: "*" } });
    try {
      const send = async (command: string, args: Record<string, unknown>): Promise<unknown> => {
        const res = await fetch(`${later.url}/ipc/${encodeURIComponent(command)}`, {
          method: "POST",
          headers: { "X-Invoke-Key": later.key, "Content-Type": "application/json" },
          body: JSON.stringify(args),
        });
        expect(res.headers.get("X-Ipc-Status")).toBe("ok");
        return res.headers.get("Content-Type")?.startsWith("application/octet-stream")
          ? new Uint8Array(await res.arrayBuffer())
          : (JSON.parse(await res.text()) as unknown);
      };
      const rid = await send("plugin:http|fetch", {
        clientConfig: { method: "GET", url: `${flavour.smsOrigin}/whoami`, headers: [], data: null },
      });
      const head = (await send("plugin:http|fetch_send", { rid })) as FetchAnswer;
      const answers: Uint8Array[] = [];
      do answers.push((await send("plugin:http|fetch_read_body", { rid: head.rid })) as Uint8Array);
      while (answers.at(-1)!.at(-1) === 0);
      expect(bodyText(answers)).toBe("session=abc123");
    } finally {
      await later.stop();
      rmSync(laterDir, { recursive: true, force: true });
    }
  });

  it("refuses a URL outside the scope with the exact text and requests nothing", async () => {
    const outside = [
      `${unlisted()}/api`, // another port
      `${flavour.smsOrigin.replace("https:", "http:")}/api`, // plain HTTP
      `${flavour.smsOrigin.replace("127.0.0.1", "localhost")}/api`, // another host name
      `${flavour.smsOrigin}@${unlisted().slice("https://".length)}/api`, // user info before another host
      `${flavour.smsOrigin}\\@${unlisted().slice("https://".length)}/api`,
      "https://tapi.bale.ai/bot/sendMessage", // the shipped origins are not the test host's
      "file:///etc/passwd",
    ];
    for (const url of outside) {
      const error = await refusal("plugin:http|fetch", {
        clientConfig: { method: "GET", url, headers: [], data: null },
      });
      expect(error).toBe(`url not allowed on the configured scope: ${url}`);
    }
    expect([...maker.seen, ...sms.seen, ...messenger.seen]).toEqual([]);
  });

  it("follows redirects within the scope only, and within the allowed number", async () => {
    sms.routes.set("/hop", (_req, res) => res.writeHead(302, { Location: `${flavour.makerOrigin}/landed` }).end());
    maker.routes.set("/landed", (req, res) => res.end(`landed by ${req.method}`));
    sms.routes.set("/away", (_req, res) => res.writeHead(307, { Location: `${unlisted()}/stolen` }).end());
    sms.routes.set("/relative", (_req, res) => res.writeHead(308, { Location: "/hop" }).end());
    sms.routes.set("/loop", (_req, res) => res.writeHead(302, { Location: "/loop" }).end());

    // A POST answered with 302 goes on as a GET, as browsers do; the page sees the last URL.
    const hop = await fetchHead({ method: "POST", url: `${flavour.smsOrigin}/relative`, data: [1, 2, 3] });
    expect(hop).toMatchObject({ status: 200, url: `${flavour.makerOrigin}/landed` });
    expect(bodyText(await readBody(hop.rid))).toBe("landed by GET");
    expect(sms.seen.map((s) => [s.method, s.path, s.body.length])).toEqual([
      ["POST", "/relative", 3],
      ["POST", "/hop", 3],
    ]);

    expect(await refusal("plugin:http|fetch_send", { rid: await fetchRid(`${flavour.smsOrigin}/away`) })).toBe(
      `url not allowed on the configured scope: ${unlisted()}/stolen`,
    );

    const asIs = await fetchHead({ url: `${flavour.smsOrigin}/hop`, maxRedirections: 0 });
    expect(asIs).toMatchObject({ status: 302, statusText: "Found" });
    expect(asIs.headers).toContainEqual(["location", `${flavour.makerOrigin}/landed`]);

    const loopRid = await fetchRid(`${flavour.smsOrigin}/loop`, { maxRedirections: 3 });
    const loop = await refusal("plugin:http|fetch_send", { rid: loopRid });
    expect(loop).toMatch(/^too many redirects \(more than 3\)/);
    expect(sms.paths().filter((p) => p === "/loop")).toHaveLength(4);
  });

  it("always verifies the server's certificate and refuses to turn that off", async () => {
    messenger.routes.set("/bot", (_req, res) => res.end("should not be read"));
    const botRid = await fetchRid(`${flavour.messengerOrigin}/bot`);
    const untrusted = await refusal("plugin:http|fetch_send", { rid: botRid });
    expect(untrusted.startsWith(`error sending request for url (${flavour.messengerOrigin}/bot): `)).toBe(true);
    expect(untrusted).toMatch(/certificate|SSL/i);
    const dangers = [{ acceptInvalidCerts: true, acceptInvalidHostnames: false }, { acceptInvalidHostnames: true }];
    for (const danger of dangers) {
      const error = await refusal("plugin:http|fetch", {
        clientConfig: { method: "GET", url: `${flavour.messengerOrigin}/bot`, headers: [], data: null, danger },
      });
      expect(error).toMatch(/^clientConfig\.danger\.acceptInvalid(Certs|Hostnames) is not supported: /);
      expect(error).toMatch(/: certificates and host names are always verified$/);
    }
    expect(messenger.seen).toEqual([]);
  });

  it("answers unknown rids, malformed requests and cancellations clearly", async () => {
    for (const command of ["fetch_send", "fetch_cancel"])
      expect(await refusal(`plugin:http|${command}`, { rid: 987654 })).toBe("no HTTP request with rid 987654");
    for (const command of ["fetch_read_body", "fetch_cancel_body"])
      expect(await refusal(`plugin:http|${command}`, { rid: 987654 })).toBe("no HTTP response body with rid 987654");

    const base = { method: "GET", url: `${flavour.smsOrigin}/x`, headers: [], data: null };
    const malformed: [Record<string, unknown>, RegExp][] = [
      [{ headers: [["X-A", "1\r\nX-Injected: 2"]] }, /^invalid clientConfig\.headers: the value of X-A holds a line break/],
      [{ headers: [["Bad Name", "1"]] }, /^invalid clientConfig\.headers: "Bad Name" is not a valid header name$/],
      [{ data: [1, 256] }, /^invalid clientConfig\.data: holds a value that is not a byte$/],
      [{ method: "GET /x HTTP/1.1" }, /^invalid clientConfig\.method/],
    ];
    for (const [change, error] of malformed)
      expect(await refusal("plugin:http|fetch", { clientConfig: { ...base, ...change } })).toMatch(error);

    // Cancelled before it is sent: nothing goes out.
    const rid = await fetchRid(`${flavour.smsOrigin}/x`);
    await invoke("plugin:http|fetch_cancel", { rid });
    expect(await refusal("plugin:http|fetch_send", { rid })).toBe("Request cancelled");
    expect(sms.seen).toEqual([]);

    // Cancelled half-way through the body: the connection to the server is dropped.
    let closed!: Promise<void>;
    sms.routes.set("/endless", (_req, res) => {
      closed = new Promise((resolve) => res.on("close", () => resolve()));
      res.writeHead(200);
      res.write("first piece");
    });
    const endless = await fetchHead({ url: `${flavour.smsOrigin}/endless` });
    const first = await invoke<Uint8Array>("plugin:http|fetch_read_body", { rid: endless.rid });
    expect(Buffer.from(first.subarray(0, -1)).toString()).toBe("first piece");
    expect(first[first.length - 1]).toBe(0);
    await invoke("plugin:http|fetch_cancel_body", { rid: endless.rid });
    await closed;
    expect(await refusal("plugin:http|fetch_read_body", { rid: endless.rid })).toBe(`no HTTP response body with rid ${endless.rid}`);
  });
});

/** A loopback origin outside the scope, on which nothing listens. */
function unlisted(): string {
  return `https://127.0.0.1:${Number(new URL(flavour.smsOrigin).port) + 7}`;
}

async function fetchRid(url: string, extra: Record<string, unknown> = {}): Promise<number> {
  return invoke<number>("plugin:http|fetch", {
    clientConfig: { method: "GET", url, headers: [], data: null, ...extra },
  });
}

// ---- plugin:updater ------------------------------------------------------------------------

interface Offer {
  rid: number;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string | null;
  rawJson: unknown;
}

interface UpdateEvent {
  event: "Started" | "Progress" | "Finished";
  data?: { contentLength?: number | null; chunkLength?: number };
}

function feed(version: string, packagePath = "/pkg/vorna-invoice", signature = "c2ln"): Record<string, unknown> {
  return {
    version,
    notes: "بهبود عملکرد\nرفع اشکال",
    pub_date: "2025-10-09T12:00:00Z",
    platforms: { "linux-x86_64": { url: `${flavour.makerOrigin}${packagePath}`, signature } },
  };
}

function serveFeed(status: number, body?: unknown): void {
  maker.routes.set("/update.json", (_req, res) => {
    if (body === undefined) res.writeHead(status).end();
    else res.writeHead(status, { "Content-Type": "application/json" }).end(typeof body === "string" ? body : JSON.stringify(body));
  });
}

/** Serves the package in three writes; `announced` false sends it chunked, without a length. */
function servePackage(path: string, bytes: Buffer, announced = true): void {
  maker.routes.set(path, async (_req, res) => {
    const length: Record<string, string> = announced ? { "Content-Length": String(bytes.length) } : {};
    res.writeHead(200, { "Content-Type": "application/octet-stream", ...length });
    const third = Math.ceil(bytes.length / 3);
    for (let at = 0; at < bytes.length; at += third) {
      res.write(bytes.subarray(at, at + third));
      await pause(20);
    }
    res.end();
  });
}

async function install(offer: Offer): Promise<{ events: UpdateEvent[]; error: string | null }> {
  const events: UpdateEvent[] = [];
  const channel = new Channel<UpdateEvent>((m) => events.push(m));
  await channel.ready();
  let error: string | null = null;
  try {
    await invoke("plugin:updater|download_and_install", { rid: offer.rid, onEvent: channel });
  } catch (err) {
    error = (err as Error).message;
  }
  // Channel messages travel on the event stream: let the last ones arrive.
  const deadline = Date.now() + 30000;
  while (error === null && events.at(-1)?.event !== "Finished" && Date.now() < deadline) await pause(20);
  channel.close();
  return { events, error };
}

function leftovers(): string[] {
  return readdirSync(programDir).filter((name) => name !== "vorna-invoice");
}

describe("plugin:updater", () => {
  it("check: no content or a version not newer than 2.3.9 is no update; a newer one is offered", async () => {
    const cases: [string, number, unknown, string | null][] = [
      ["no content", 204, undefined, null],
      ["the same version", 200, feed("2.3.9"), null],
      ["an older patch", 200, feed("2.3.8"), null],
      ["an older minor", 200, feed("2.2.99"), null],
      ["a pre-release of the same version", 200, feed("2.3.9-beta.1"), null],
      ["a newer patch (not a text comparison)", 200, feed("2.3.10"), "2.3.10"],
      ["a newer major, written with a v", 200, feed("v3.0.0"), "3.0.0"],
    ];
    for (const [what, status, body, offered] of cases) {
      serveFeed(status, body);
      const offer = await invoke<Offer | null>("plugin:updater|check");
      if (offered === null) {
        expect(offer, what).toBeNull();
        continue;
      }
      expect(offer, what).toEqual({
        rid: expect.any(Number) as number,
        currentVersion: "2.3.9",
        version: offered,
        date: "2025-10-09T12:00:00Z",
        body: "بهبود عملکرد\nرفع اشکال",
        rawJson: body,
      });
    }
    expect(maker.seen.every((s) => s.method === "GET" && s.path === "/update.json")).toBe(true);
  });

  it("check: a feed that cannot be used is an error", async () => {
    const cases: [number, unknown, RegExp][] = [
      [500, "down", /^the update feed answered with status 500$/],
      [200, "{not json", /^the update feed is not valid JSON$/],
      [200, { version: "2.4" }, /^the update feed's version "2\.4" is not a semantic version$/],
      [
        200,
        { version: "2.4.0", platforms: { "windows-x86_64": { url: "https://x/y", signature: "s" } } },
        /^the update feed offers no package for linux-x86_64$/,
      ],
    ];
    for (const [status, body, error] of cases) {
      serveFeed(status, body);
      expect(await refusal("plugin:updater|check")).toMatch(error);
    }
  });

  it("download_and_install puts a package with a good signature in place of the program file", async () => {
    // The legacy signature form, and a package whose length is not announced.
    for (const legacy of [false, true]) {
      const bytes = Buffer.concat([Buffer.from("#!/bin/sh\necho new program\n"), randomBytes(200_000)]);
      servePackage("/pkg/vorna-invoice", bytes, !legacy);
      serveFeed(200, feed("2.4.0", "/pkg/vorna-invoice", signPackage(bytes, testKey, { legacy })));
      const offer = (await invoke<Offer | null>("plugin:updater|check"))!;
      expect(offer).not.toBeNull();

      const { events, error } = await install(offer);
      expect(error).toBeNull();
      expect(events[0]).toEqual({ event: "Started", data: { contentLength: legacy ? null : bytes.length } });
      expect(events.at(-1)).toEqual({ event: "Finished" });
      const progress = events.slice(1, -1);
      expect(progress.length).toBeGreaterThan(0);
      expect(progress.every((e) => e.event === "Progress" && (e.data?.chunkLength ?? 0) > 0)).toBe(true);
      expect(progress.reduce((sum, e) => sum + (e.data?.chunkLength ?? 0), 0)).toBe(bytes.length);

      expect(readFileSync(program).equals(bytes)).toBe(true);
      expect(statSync(program).mode & 0o111).toBe(0o111);
      expect(leftovers()).toEqual([]);
    }
    // The running program is not disturbed by its file being replaced.
    expect(await invoke("plugin:app|version")).toBe("2.3.9");
  });

  it("download_and_install never installs a package whose signature does not verify", async () => {
    const before = readFileSync(program);
    const bytes = Buffer.from("#!/bin/sh\necho tampered program\n");
    const other = Buffer.from("#!/bin/sh\necho the program that was signed\n");
    const stranger = randomKey();
    const notVerified = /^the update package's signature does not verify with the compiled key; the update was not installed$/;
    const otherSigner = /^the update is not signed with the compiled key: the signature was made with key [0-9A-F]{16}/;
    // [what, signature, error, whether the package is downloaded at all]
    const cases: [string, string, RegExp, boolean][] = [
      ["signature of other bytes", signPackage(other, testKey), notVerified, true],
      ["legacy signature of other bytes", signPackage(other, testKey, { legacy: true }), notVerified, true],
      ["another key", signPackage(bytes, stranger), otherSigner, false],
      [
        "another key under the compiled key's id",
        signPackage(bytes, stranger, { keyId: testKey.keyId }),
        /^the update is not signed with the compiled key: the signature's trusted comment does not verify/,
        false,
      ],
      [
        "a changed trusted comment",
        signPackage(bytes, testKey, { alterTrustedComment: true }),
        /trusted comment does not verify; the update was not installed$/,
        false,
      ],
      [
        "not a signature file",
        Buffer.from("hello").toString("base64"),
        /^the update's signature is malformed: a minisign signature file has four lines/,
        false,
      ],
    ];
    for (const [what, signature, error, downloaded] of cases) {
      maker.reset();
      servePackage("/pkg/bad", bytes);
      serveFeed(200, feed("2.4.1", "/pkg/bad", signature));
      const offer = (await invoke<Offer | null>("plugin:updater|check"))!;
      const result = await install(offer);
      expect(result.error, what).toMatch(error);
      // A signer that is not ours is refused before anything is fetched.
      expect(maker.paths().includes("/pkg/bad"), what).toBe(downloaded);
      expect(readFileSync(program).equals(before), what).toBe(true);
      expect(leftovers(), what).toEqual([]);
    }
  });

  it("the page's restart after installing runs the installed program", async () => {
    // A real program this time: the test host itself, with a marker after its end.
    const bytes = Buffer.concat([readFileSync(TESTHOST), Buffer.from("\nvorna-update-marker\n")]);
    servePackage("/pkg/full", bytes);
    serveFeed(200, feed("2.4.2", "/pkg/full", signPackage(bytes, testKey)));
    const offer = (await invoke<Offer | null>("plugin:updater|check"))!;
    expect((await install(offer)).error).toBeNull();
    expect(readFileSync(program).equals(bytes)).toBe(true);

    // Still the old program's image, whose file is gone; after the restart, the new file's.
    const pid = host.process.pid!;
    expect(readlinkSync(`/proc/${pid}/exe`)).toBe(`${program} (deleted)`);
    await invoke("plugin:process|restart");
    const exe = () => readlinkSync(`/proc/${pid}/exe`);
    const restarted = Date.now() + 60000;
    while (exe() !== program && Date.now() < restarted) await pause(100);
    expect(exe()).toBe(program);
    // Same process, port and key: the pages go on talking to it once it serves again.
    let version: unknown = null;
    while (version === null && Date.now() < restarted) {
      version = await invoke("plugin:app|version").catch(() => null);
      if (version === null) await pause(100);
    }
    expect(version).toBe("2.3.9");
  });

  it("refuses an unknown update and the separate download and install steps", async () => {
    const channel = new Channel();
    expect(await refusal("plugin:updater|download_and_install", { rid: 424242, onEvent: channel })).toBe(
      "no update with rid 424242: check for updates first",
    );
    channel.close();
    expect(await refusal("plugin:updater|download", { rid: 1 })).toBe(
      "plugin:updater|download is not supported: use plugin:updater|download_and_install",
    );
    expect(await refusal("plugin:updater|install", { rid: 1 })).toMatch(/is not supported/);
  });
});

// ---- the end of the program while a request hangs ------------------------------------------

describe("exit while a request waits on a server that never answers", () => {
  const ways: { name: string; code: number; end: (h: RunningHost) => void }[] = [
    { name: "SIGTERM", code: 0, end: (h) => h.process.kill("SIGTERM") },
    {
      name: "plugin:process|exit",
      code: 3,
      end: (h) =>
        void fetch(`${h.url}/ipc/${encodeURIComponent("plugin:process|exit")}`, {
          method: "POST",
          headers: { "X-Invoke-Key": h.key, "Content-Type": "application/json" },
          body: JSON.stringify({ code: 3 }),
        }).catch(() => undefined),
    },
  ];
  for (const way of ways) {
    it(`${way.name} still ends the program, after its exit steps`, { timeout: 20000 }, async () => {
      const hung = new Set<string>();
      sms.routes.set("/hang", (req) => {
        hung.add(req.headers["x-case"] as string);
        return new Promise(() => undefined);
      });
      const appDir = mkdtempSync(join(tmpdir(), "vorna-app-"));
      const ending = await startHost({ binary: TESTHOST, appDir, env: { NO_PROXY: "*", no_proxy: "*" } });
      const exited = new Promise<number | null>((r) => ending.process.on("exit", (code) => r(code)));
      try {
        const send = async (command: string, args: Record<string, unknown>): Promise<unknown> => {
          const res = await fetch(`${ending.url}/ipc/${encodeURIComponent(command)}`, {
            method: "POST",
            headers: { "X-Invoke-Key": ending.key, "Content-Type": "application/json" },
            body: JSON.stringify(args),
          });
          expect(res.headers.get("X-Ipc-Status"), command).toBe("ok");
          return JSON.parse(await res.text()) as unknown;
        };
        // A change the exit steps must still save.
        const store = await send("plugin:store|load", { path: "user-settings.json", options: { defaults: {}, autoSave: false } });
        await send("plugin:store|set", { rid: store, key: "saved", value: way.name });
        const rid = await send("plugin:http|fetch", {
          clientConfig: { method: "GET", url: `${flavour.smsOrigin}/hang`, headers: [["X-Case", way.name]], data: null },
        });
        const waiting = send("plugin:http|fetch_send", { rid }).catch(() => undefined);
        for (let i = 0; i < 200 && !hung.has(way.name); ++i) await pause(25);
        expect(hung.has(way.name), "the request must have reached the server").toBe(true);

        way.end(ending);
        expect(await exited).toBe(way.code);
        await waiting;
        expect(JSON.parse(readFileSync(join(appDir, "user-settings.json"), "utf8"))).toEqual({ saved: way.name });
        expect(ending.stderr()).toContain("the exit steps run without waiting for it");
      } finally {
        await ending.stop();
        rmSync(appDir, { recursive: true, force: true });
      }
    });
  }
});
