// The headless host's memory and connections under clients that announce more than they send,
// send it a byte at a time, or hold connections without a word: the host's memory follows the
// bytes that arrived, the bodies on their way together have a cap, and the real client goes
// on being answered.
import { readFileSync } from "node:fs";
import { type IncomingMessage, request } from "node:http";
import { connect, type Socket } from "node:net";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { startHost, type RunningHost } from "@/testing/host";
import { sendCommand } from "./ipc";

let host: RunningHost;
let port: number;

const MiB = 1024 * 1024;

beforeAll(async () => {
  host = await startHost();
  port = Number(new URL(host.url).port);
});

afterAll(async () => {
  await host?.stop();
});

function residentKb(): number {
  const status = readFileSync(`/proc/${host.process.pid}/status`, "utf8");
  return Number(/VmRSS:\s+(\d+) kB/.exec(status)![1]);
}

/** Polls `check` until it holds or `limitMs` has passed; answers whether it held. */
async function eventually(check: () => boolean, limitMs: number): Promise<boolean> {
  const until = Date.now() + limitMs;
  while (Date.now() < until) {
    if (check()) return true;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return check();
}

/** A connection written by hand; `answer` collects what the host sends back. */
interface Held {
  socket: Socket;
  answer: () => string;
  closed: () => boolean;
}

function hold(): Promise<Held> {
  return new Promise((resolve, reject) => {
    let answer = "";
    let closed = false;
    const socket = connect(port, "127.0.0.1", () => resolve({ socket, answer: () => answer, closed: () => closed }));
    socket.on("data", (d: Buffer) => {
      answer += d.toString("latin1");
    });
    socket.on("close", () => {
      closed = true;
    });
    socket.on("error", (e) => {
      closed = true;
      reject(e);
    });
  });
}

const statusOf = (answer: string): number => Number(/^HTTP\/1\.1 (\d{3})/.exec(answer)?.[1]);

function commandHead(command: string, length: number, extra = ""): string {
  return (
    `POST /ipc/${encodeURIComponent(command)} HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n${extra}` +
    `Content-Type: application/octet-stream\r\npath: ${encodeURIComponent(join(host.appDir, "held.bin"))}\r\noptions: {}\r\n` +
    `Content-Length: ${length}\r\n\r\n`
  );
}

/** One request on a connection of its own, closed after the answer: the host may close an idle
 * kept-alive connection to make room (the test below makes it do so), and a request that a
 * client sends on one at that moment meets a closed connection, which a browser sends again on a
 * new one. A client's own connection for each round trip cannot meet one. */
function freshRequest(path: string, headers: Record<string, string> = {}, body?: string): Promise<IncomingMessage> {
  return new Promise((resolve, reject) => {
    const req = request(`${host.url}${path}`, { method: body === undefined ? "GET" : "POST", agent: false, headers }, (res) => {
      res.on("end", () => resolve(res));
      res.on("error", reject);
      res.resume();
    });
    req.on("error", reject);
    req.end(body);
  });
}

/** The real client's round trips, each answered within `limitMs`. */
async function realClientAnswers(limitMs: number): Promise<void> {
  for (let i = 0; i < 3; i++) {
    const started = Date.now();
    const answer = await freshRequest(
      `/ipc/${encodeURIComponent("plugin:app|version")}`,
      { "X-Invoke-Key": host.key, "Content-Type": "application/json" },
      "{}",
    );
    expect(answer.headers["x-ipc-status"]).toBe("ok");
    const page = await freshRequest("/index.html");
    expect(page.statusCode).toBe(200);
    expect(Date.now() - started).toBeLessThan(limitMs);
  }
}

async function closeAll(held: Held[]): Promise<void> {
  for (const h of held) h.socket.destroy();
  expect(await eventually(() => held.every((h) => h.closed()), 10_000)).toBe(true);
}

describe("announced bodies", () => {
  it("holds no memory for bodies announced and not sent", async () => {
    await sendCommand(host, "plugin:app|version");
    const idle = residentKb();
    const held: Held[] = [];
    try {
      for (let i = 0; i < 12; i++) {
        const h = await hold();
        // Asking to continue shows when the host has judged the head and waits for the body.
        h.socket.write(commandHead("plugin:fs|write_file", 150 * MiB, `X-Invoke-Key: ${host.key}\r\nExpect: 100-continue\r\n`));
        held.push(h);
      }
      expect(await eventually(() => held.every((h) => statusOf(h.answer()) === 100), 20_000)).toBe(true);
      // A little of each body arrives: the memory follows it, not the announcement.
      for (const h of held) h.socket.write(Buffer.alloc(256 * 1024, 1));
      await realClientAnswers(5_000);
      expect(residentKb()).toBeLessThan(idle + 200 * 1024);
    } finally {
      await closeAll(held);
    }
  });

  it("refuses a body with 503 while the bodies on their way fill the cap, and takes it again afterwards", async () => {
    const idle = residentKb();
    const first = await hold();
    const second: Held[] = [];
    try {
      // 200 MiB are sent on one request. Once its memory shows more than 140 MiB (at least 70 MiB
      // in, even while the body's buffer grows), another 250 MiB would pass the cap of 320 MiB.
      first.socket.write(commandHead("plugin:fs|write_file", 250 * MiB, `X-Invoke-Key: ${host.key}\r\n`));
      first.socket.write(Buffer.alloc(200 * MiB, 2));
      expect(await eventually(() => residentKb() > idle + 140 * 1024, 60_000)).toBe(true);

      const refused = await hold();
      second.push(refused);
      refused.socket.write(commandHead("plugin:fs|write_file", 250 * MiB, `X-Invoke-Key: ${host.key}\r\n`));
      expect(await eventually(() => refused.answer().includes("\r\n\r\n"), 10_000)).toBe(true);
      expect(statusOf(refused.answer())).toBe(503);
      // Small commands still run meanwhile.
      await realClientAnswers(5_000);
    } finally {
      await closeAll([first, ...second]);
    }
    // Once the first has gone, its bytes are let go and no longer count: a large write goes through.
    expect(await eventually(() => residentKb() < idle + 100 * 1024, 20_000)).toBe(true);
    const bytes = Buffer.alloc(150 * MiB, 3);
    const res = await fetch(`${host.url}/ipc/${encodeURIComponent("plugin:fs|write_file")}`, {
      method: "POST",
      headers: {
        "X-Invoke-Key": host.key,
        "Content-Type": "application/octet-stream",
        path: encodeURIComponent(join(host.appDir, "after.bin")),
        options: "{}",
      },
      body: bytes,
    });
    expect(res.headers.get("X-Ipc-Status")).toBe("ok");
    expect(readFileSync(join(host.appDir, "after.bin")).length).toBe(bytes.length);
  }, 120_000);
});

describe("connections", () => {
  it("answers and closes 300 keyless clients that trickle their bodies, and the real client stays quick", async () => {
    const held: Held[] = [];
    try {
      for (let i = 0; i < 300; i++) {
        const h = await hold();
        h.socket.on("error", () => {});
        h.socket.write(commandHead("plugin:app|version", 1_000_000));
        held.push(h);
      }
      // A byte at a time, for a bounded number of rounds.
      for (let round = 0; round < 20; round++) {
        for (const h of held) if (!h.closed()) h.socket.write("a");
        await realClientAnswers(2_000);
        if (held.every((h) => h.closed())) break;
      }
      expect(await eventually(() => held.every((h) => h.closed()), 20_000)).toBe(true);
      for (const h of held) expect(statusOf(h.answer())).toBe(403);
    } finally {
      await closeAll(held);
    }
  }, 60_000);

  it("makes room for newcomers when more connections sit idle than it holds", async () => {
    const held: Held[] = [];
    try {
      for (let i = 0; i < 1100; i++) {
        const h = await hold();
        h.socket.on("error", () => {});
        held.push(h);
      }
      await realClientAnswers(5_000);
      // The ones that waited longest were let go.
      expect(await eventually(() => held[0]!.closed(), 10_000)).toBe(true);
    } finally {
      await closeAll(held);
    }
  }, 60_000);

  it("keeps the event stream open while it is quiet and ends it when the page goes", async () => {
    const stream = await hold();
    try {
      stream.socket.write(`GET /events HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\nX-Invoke-Key: ${host.key}\r\n\r\n`);
      expect(await eventually(() => stream.answer().includes("\r\n\r\n"), 10_000)).toBe(true);
      expect(statusOf(stream.answer())).toBe(200);
      expect(stream.answer()).toMatch(/Transfer-Encoding: chunked/i);
      await realClientAnswers(5_000);
      expect(stream.closed()).toBe(false);
    } finally {
      await closeAll([stream]);
    }
  });
});
