// The headless host as any local program meets it, not only the pages: the host names it
// answers to, the proof of the key that image addresses carry, which files the image route
// hands out, and how it holds up against bodies, slow clients and malformed requests.
import { mkdirSync, readFileSync, readdirSync, symlinkSync, writeFileSync } from "node:fs";
import { connect, type Socket } from "node:net";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { assetToken } from "@/data/bridge/client";
import { REPO_ROOT, startHost, type RunningHost } from "@/testing/host";
import { sendCommand } from "./ipc";

let host: RunningHost;
let port: number;
let outside: string;

const PNG = readFileSync(join(REPO_ROOT, "ui/public/logo.png"));

beforeAll(async () => {
  host = await startHost();
  port = Number(new URL(host.url).port);
  outside = join(host.appDir, "..", `${host.appDir.split("/").pop()}-outside`);
  mkdirSync(outside, { recursive: true });
  mkdirSync(join(host.appDir, "uploads"), { recursive: true });
  writeFileSync(join(host.appDir, "uploads/logo.png"), PNG);
  writeFileSync(join(host.appDir, "uploads/page.png"), "<script>fetch('/ipc/x')</script>");
  writeFileSync(join(outside, "elsewhere.png"), PNG);
  symlinkSync(join(outside, "elsewhere.png"), join(host.appDir, "uploads/link.png"));
  // A real database, settings file and per-user key, made by the host itself.
  expect((await sendCommand(host, "plugin:sql|load", { db: "sqlite:vorna-invoice.db" })).ok).toBe(true);
  writeFileSync(join(host.appDir, "user-settings.json"), JSON.stringify({ companyName: "<img src=x onerror=alert(1)>" }));
  expect((await sendCommand(host, "protect_text", { text: "رمز" })).ok).toBe(true);
});

afterAll(async () => {
  await host?.stop();
});

/** One request written by hand, so that the head is exactly as given; answers what came back
 * before the host closed or `until` matched. */
function rawRequest(text: string, until: RegExp = /\r\n\r\n/): Promise<string> {
  return new Promise((resolve, reject) => {
    const socket = connect(port, "127.0.0.1");
    let answer = "";
    socket.on("data", (d: Buffer) => {
      answer += d.toString("latin1");
      if (until.test(answer)) {
        socket.destroy();
        resolve(answer);
      }
    });
    socket.on("error", reject);
    socket.on("close", () => resolve(answer));
    socket.write(text);
  });
}

const statusOf = (answer: string): number => Number(/^HTTP\/1\.1 (\d{3})/.exec(answer)?.[1]);

function residentKb(pid: number): number {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return Number(/VmRSS:\s+(\d+) kB/.exec(status)![1]);
}

describe("host names", () => {
  it.each([
    ["127.0.0.1 with the port", () => `127.0.0.1:${port}`, 200],
    ["localhost with the port", () => `localhost:${port}`, 200],
    ["localhost in capitals", () => `LOCALHOST:${port}`, 200],
    ["another site", () => "evil.example", 403],
    ["another site with the port", () => `evil.example:${port}`, 403],
    ["the loopback address on another port", () => `127.0.0.1:${port + 1}`, 403],
    ["the address without a port", () => "127.0.0.1", 403],
    ["no host at all", () => null, 403],
  ])("%s", async (_name, hostName, status) => {
    const name = hostName();
    const head = `GET /index.html HTTP/1.1\r\n${name === null ? "" : `Host: ${name}\r\n`}Connection: close\r\n\r\n`;
    expect(statusOf(await rawRequest(head))).toBe(status);
    // The bridge is refused the same way, before the key is looked at.
    const call = `POST /ipc/${encodeURIComponent("plugin:app|version")}`;
    const bridgeHead = `${call} HTTP/1.1\r\n${name === null ? "" : `Host: ${name}\r\n`}X-Invoke-Key: ${host.key}\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}`;
    expect(statusOf(await rawRequest(bridgeHead))).toBe(status);
  });
});

describe("the image route", () => {
  const address = (path: string, token: string | null) =>
    `${host.url}/asset/${encodeURIComponent(path)}${token === null ? "" : `?token=${token}`}`;

  it("derives the same token as the host, and never the key itself", async () => {
    const token = await assetToken(host.key);
    expect(token).toMatch(/^[0-9a-f]{64}$/);
    expect(token).not.toContain(host.key);
    expect((await fetch(address(join(host.appDir, "uploads/logo.png"), token))).status).toBe(200);
  });

  it.each([
    ["a stored image without a token", "uploads/logo.png", "none", 403],
    ["a stored image with a wrong token", "uploads/logo.png", "wrong", 403],
    ["a stored image with the key in place of the token", "uploads/logo.png", "key", 403],
    ["the database", "vorna-invoice.db", "right", 403],
    ["the settings file", "user-settings.json", "right", 403],
    ["the per-user key", ".local/user-secret.key", "right", 403],
    ["a page stored under an image's name", "uploads/page.png", "right", 403],
    ["a link to an image outside the folder", "uploads/link.png", "right", 403],
    ["a missing image", "uploads/missing.png", "right", 404],
  ])("refuses %s", async (_name, relative, tokenKind, status) => {
    const token = { none: null, wrong: "0".repeat(64), key: host.key, right: await assetToken(host.key) }[tokenKind]!;
    const res = await fetch(address(join(host.appDir, relative), token));
    expect(res.status).toBe(status);
    expect(res.headers.get("Content-Type")).toMatch(/^text\/plain/);
    expect(res.headers.get("X-Content-Type-Options")).toBe("nosniff");
    const body = await res.text();
    expect(body).not.toContain("SQLite");
    expect(body).not.toContain("onerror");
  });

  it("refuses a path outside the folders and one that climbs out of them", async () => {
    const token = await assetToken(host.key);
    for (const path of ["/etc/hostname", join(host.appDir, "uploads/../../etc/hostname"), join(outside, "elsewhere.png")]) {
      expect((await fetch(address(path, token))).status, path).toBe(403);
    }
  });

  it("serves a real image with its type, unsniffable and unable to run anything", async () => {
    const res = await fetch(address(join(host.appDir, "uploads/logo.png"), await assetToken(host.key)));
    expect(res.status).toBe(200);
    expect(res.headers.get("Content-Type")).toBe("image/png");
    expect(res.headers.get("X-Content-Type-Options")).toBe("nosniff");
    expect(res.headers.get("Content-Security-Policy")).toBe("sandbox; default-src 'none'");
    expect(Buffer.from(await res.arrayBuffer()).equals(PNG)).toBe(true);
  });
});

describe("request bodies", () => {
  /** Streams a body of `size` bytes after the head without holding it: answers the status the
   * host gave and how many bytes went out before it did. */
  function streamBody(head: string, size: number): Promise<{ status: number; sent: number }> {
    return new Promise((resolve) => {
      const socket = connect(port, "127.0.0.1");
      const piece = Buffer.alloc(1024 * 1024, 0x61);
      let sent = 0;
      let answer = "";
      let finished = false;
      const finish = () => {
        if (finished) return;
        finished = true;
        socket.destroy();
        resolve({ status: statusOf(answer), sent });
      };
      socket.on("data", (d: Buffer) => {
        answer += d.toString("latin1");
        if (answer.includes("\r\n\r\n")) finish();
      });
      socket.on("error", finish);
      socket.on("close", finish);
      const pump = () => {
        while (!finished && sent < size) {
          sent += piece.length;
          if (!socket.write(piece)) {
            socket.once("drain", pump);
            return;
          }
        }
      };
      socket.write(head);
      pump();
    });
  }

  it.each([
    ["without the key", "", "plugin:app|version", 403],
    ["with a wrong key", "X-Invoke-Key: wrong\r\n", "plugin:app|version", 403],
    ["with the key, for an ordinary command", "KEY", "plugin:app|version", 413],
    ["with the key, for a file write beyond its limit", "KEY", "plugin:fs|write_file", 413],
    ["with the key, for an unknown command", "KEY", "plugin:nothing|here", 200],
    ["with the key, for a command of the host's own that does not exist", "KEY", "no_such_command", 200],
  ])("refuses a 500 MB body %s before reading it, and the memory stays put", async (_name, keyHeader, command, status) => {
    await sendCommand(host, "plugin:app|version");
    const idle = residentKb(host.process.pid!);
    const size = 500 * 1024 * 1024;
    const head =
      `POST /ipc/${encodeURIComponent(command)} HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n` +
      `${keyHeader === "KEY" ? `X-Invoke-Key: ${host.key}\r\n` : keyHeader}` +
      `Content-Type: application/octet-stream\r\npath: ${encodeURIComponent(join(host.appDir, "big.bin"))}\r\n` +
      `Content-Length: ${size}\r\n\r\n`;
    const outcome = await streamBody(head, size);
    expect(outcome.status).toBe(status);
    expect(outcome.sent).toBeLessThan(size / 4);
    expect(residentKb(host.process.pid!)).toBeLessThan(idle * 1.2);
    expect(readdirSync(host.appDir)).not.toContain("big.bin");
    expect((await sendCommand(host, "plugin:app|version")).ok).toBe(true);
  });

  it("still takes a file write of some megabytes with the key", async () => {
    const bytes = Buffer.alloc(3 * 1024 * 1024, 7);
    const res = await fetch(`${host.url}/ipc/${encodeURIComponent("plugin:fs|write_file")}`, {
      method: "POST",
      headers: {
        "X-Invoke-Key": host.key,
        "Content-Type": "application/octet-stream",
        path: encodeURIComponent(join(host.appDir, "three-mb.bin")),
        options: "{}",
      },
      body: bytes,
    });
    expect(res.headers.get("X-Ipc-Status")).toBe("ok");
    expect(readFileSync(join(host.appDir, "three-mb.bin")).equals(bytes)).toBe(true);
  });
});

describe("slow, idle and malformed clients", () => {
  function opened(): Promise<Socket> {
    return new Promise((resolve, reject) => {
      const socket = connect(port, "127.0.0.1", () => resolve(socket));
      socket.on("error", reject);
    });
  }

  // A bare LF ends a line as CRLF does (as HTTP/1.1 lets a server read it), so such a request is
  // answered at once like any other, the key rule included; one that cannot be read at all ends
  // at once with the connection.
  it.each([
    ["a request line ending in a bare LF", `GET / HTTP/1.1\nHost: 127.0.0.1:PORT\n\n`, 200],
    ["a header line ending in a bare LF", `GET / HTTP/1.1\r\nHost: 127.0.0.1:PORT\n\r\n`, 200],
    [
      "a command without the key in bare LFs",
      `POST /ipc/plugin%3Aapp%7Cversion HTTP/1.1\nHost: 127.0.0.1:PORT\nContent-Length: 2\n\n{}`,
      403,
    ],
    [
      "a command with a wrong key in bare LFs",
      `POST /ipc/plugin%3Aapp%7Cversion HTTP/1.1\nHost: 127.0.0.1:PORT\nX-Invoke-Key: wrong\nContent-Length: 2\n\n{}`,
      403,
    ],
    ["a page of another host in bare LFs", `GET / HTTP/1.1\nHost: evil.example\n\n`, 403],
    ["a request line with no target", `GET HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n\r\n`, 400],
    ["a request line of spaces", `   \r\n\r\n`, null],
  ])("answers %s at once", async (_name, text, status) => {
    const answer = await rawRequest(text.replaceAll("PORT", String(port)));
    if (status === null) expect(answer).toBe("");
    else expect(statusOf(answer)).toBe(status);
  });

  it("goes on answering others while 300 slow clients and 300 idle ones hold connections", async () => {
    const held: Socket[] = [];
    try {
      for (let i = 0; i < 300; i++) {
        const slow = await opened();
        // A head that is never finished.
        slow.write(`GET /index.html HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\nX-Slow: `);
        slow.on("error", () => {});
        held.push(slow);
      }
      for (let i = 0; i < 300; i++) {
        const idle = await opened();
        idle.on("error", () => {});
        held.push(idle);
      }
      const bare = await rawRequest(`GET / HTTP/1.1\nHost: 127.0.0.1:${port}\n\n`);
      expect(statusOf(bare)).toBe(200);
      for (let i = 0; i < 5; i++) {
        const answer = await sendCommand(host, "plugin:app|version");
        expect(answer.ok).toBe(true);
        expect((await fetch(`${host.url}/index.html`)).status).toBe(200);
      }
    } finally {
      for (const socket of held) socket.destroy();
    }
  });
});
