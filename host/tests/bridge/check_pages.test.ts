// The check pages: the test host serves them under "/checks/" from a page table of its own and
// takes the desktop options the window tests drive it with; the shipped program has neither.
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { HOST_BINARY, REPO_ROOT, startHost, type RunningHost } from "../../../ui/testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");

async function get(host: RunningHost, path: string): Promise<{ status: number; type: string; policy: string | null; body: string }> {
  const response = await fetch(`${host.url}${path}`);
  return {
    status: response.status,
    type: response.headers.get("Content-Type") ?? "",
    policy: response.headers.get("Content-Security-Policy"),
    body: await response.text(),
  };
}

const CHECK_SCRIPT = /<script[^>]+src="(\/checks\/assets\/[^"]+\.js)"/;

describe("the test host's check pages", () => {
  let host: RunningHost;
  beforeAll(async () => {
    host = await startHost({ binary: TESTHOST });
  });
  afterAll(async () => {
    await host?.stop();
  });

  it.each(["/checks/index.html?page=print&doc=a4", "/checks/", "/checks"])("serves the check app at %s", async (path) => {
    const page = await get(host, path);
    expect(page.status).toBe(200);
    expect(page.type).toMatch(/^text\/html/);
    expect(page.body).toMatch(CHECK_SCRIPT);
    // The same policy as the program's pages, with the check app's own script hashes.
    expect(page.policy).toMatch(/script-src[^;]*'self'/);
  });

  it("serves the check app's scripts from its own table", async () => {
    const index = await get(host, "/checks/index.html");
    const script = CHECK_SCRIPT.exec(index.body)?.[1];
    expect(script).toBeDefined();
    const asset = await get(host, script!);
    expect(asset.status).toBe(200);
    expect(asset.type).toMatch(/javascript/);
  });

  it("still serves the program's own pages beside them", async () => {
    const start = await get(host, "/index.html");
    expect(start.status).toBe(200);
    expect(start.body).not.toMatch(CHECK_SCRIPT);
    // "/checksum" is no path of the check folder.
    expect((await get(host, "/checksum")).body).toBe(start.body);
  });

  it("answers a missing check file as missing, not with another page", async () => {
    const missing = await get(host, "/checks/assets/none.js");
    expect(missing.status).toBe(500);
    expect(missing.body).toContain("asset not found");
  });
});

describe("the shipped program", () => {
  let host: RunningHost;
  beforeAll(async () => {
    host = await startHost({ binary: HOST_BINARY });
  });
  afterAll(async () => {
    await host?.stop();
  });

  it("has no check pages: their address falls back to the program's start page", async () => {
    const start = await get(host, "/index.html");
    for (const path of ["/checks/index.html?page=print", "/checks/"]) {
      const page = await get(host, path);
      expect(page.body).not.toMatch(/\/checks\/assets\//);
      expect(page.body).toBe(start.body);
    }
  });

  it.each([
    [["--start-path", "/checks/index.html"], "--start-path is an option of the test host only"],
    [["--print-to-file", "/tmp/x.pdf"], "--print-to-file is an option of the test host only"],
    [["--dialog-answer", "/tmp/x.pdf"], "--port and --dialog-answer are options of the headless mode (--serve)"],
  ])("refuses the test host's desktop option %j", (args, message) => {
    const run = spawnSync(HOST_BINARY, args, { encoding: "utf8", env: { ...process.env, DISPLAY: "" }, timeout: 20000 });
    expect(run.status).toBe(2);
    expect(run.stderr).toContain(message);
  });
});

describe("the test host's desktop options", () => {
  it.each([
    [["--start-path", "checks/index.html"], "--start-path needs a path of the program's pages"],
    [["--start-path", "//elsewhere.example/x"], "--start-path needs a path of the program's pages"],
    [["--start-path", "/checks/index.html?page=a b"], "--start-path needs a path of the program's pages"],
    [["--start-path"], "--start-path needs a value"],
    [["--print-to-file", ""], "--print-to-file needs a file"],
  ])("refuses %j", (args, message) => {
    const run = spawnSync(TESTHOST, args, { encoding: "utf8", env: { ...process.env, DISPLAY: "" }, timeout: 20000 });
    expect(run.status).toBe(2);
    expect(run.stderr).toContain(message);
  });
});
