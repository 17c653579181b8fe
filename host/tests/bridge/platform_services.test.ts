// The platform-facing services through the real headless host: dialogs answered from the
// prepared answers, links, window queries, and ending and restarting the process.
import { mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { startHost, type RunningHost } from "../../../ui/testing/host";
import { sendCommand as send } from "./ipc";

interface Step {
  what: string;
  command: string;
  args?: Record<string, unknown>;
  answer?: unknown;
  error?: string | RegExp;
  /** A line the host writes to its standard error for this step. */
  logged?: string;
}

function runSteps(host: () => RunningHost, steps: Step[]): void {
  for (const step of steps) {
    it(step.what, async () => {
      const got = await send(host(), step.command, step.args);
      if (step.error !== undefined) {
        expect(got.ok, JSON.stringify(got)).toBe(false);
        if (!got.ok) expect(got.error).toMatch(step.error);
      } else {
        expect(got).toEqual({ ok: true, value: step.answer ?? null });
      }
      if (step.logged) expect(host().stderr()).toContain(step.logged);
    });
  }
}

const notAllowed = (command: string) => `Command ${command} not allowed by ACL`;

describe("dialogs, links and window queries", () => {
  let host: RunningHost;
  const answers = ["/home/u/logo.png", '["/home/u/a.png","/home/u/b.png"]', "cancel", "/home/u/backup.zip", '["/x","/y"]'];

  beforeAll(async () => {
    host = await startHost({ args: answers.flatMap((a) => ["--dialog-answer", a]) });
    mkdirSync(join(host.appDir, "uploads"));
    writeFileSync(join(host.appDir, "uploads", "logo.png"), "png");
  });
  afterAll(async () => {
    await host?.stop();
  });

  // In order: each dialog takes the next prepared answer.
  runSteps(
    () => host,
    [
      {
        what: "open answers the prepared path",
        command: "plugin:dialog|open",
        args: { options: { filters: [{ name: "Images", extensions: ["png", "jpg"] }], title: "تصویر" } },
        answer: "/home/u/logo.png",
      },
      {
        what: "open with multiple answers an array",
        command: "plugin:dialog|open",
        args: { options: { multiple: true, directory: false } },
        answer: ["/home/u/a.png", "/home/u/b.png"],
      },
      { what: "a cancelled open answers null", command: "plugin:dialog|open", args: { options: {} }, answer: null },
      {
        what: "save answers the prepared path",
        command: "plugin:dialog|save",
        args: {
          options: { title: "ذخیره", defaultPath: "vorna-backup-2024-01-01.zip", filters: [{ name: "Backup", extensions: ["zip"] }] },
        },
        answer: "/home/u/backup.zip",
        logged:
          'dialog: save {"defaultPath":"vorna-backup-2024-01-01.zip","filters":[{"extensions":["zip"],"name":"Backup"}],"title":"ذخیره"}\n',
      },
      {
        what: "several paths for a dialog that takes one is an error",
        command: "plugin:dialog|open",
        args: { options: { multiple: false } },
        error: "the prepared dialog answer holds 2 paths, but the dialog takes one",
      },
      { what: "once the answers are used up the user cancels", command: "plugin:dialog|open", args: {}, answer: null },
      {
        what: "malformed filters are refused before any dialog",
        command: "plugin:dialog|open",
        args: { options: { filters: "png" } },
        error: /invalid args `options.filters` for command `open`/,
      },
      {
        what: "a message box is shown (written out headless)",
        command: "plugin:dialog|message",
        args: { message: "ذخیره شد" },
        answer: null,
        logged: "dialog: message ذخیره شد",
      },
      { what: "a message needs its text", command: "plugin:dialog|message", args: {}, error: /missing required key message/ },
      {
        what: "confirm is not granted",
        command: "plugin:dialog|confirm",
        args: { message: "?" },
        error: notAllowed("plugin:dialog|confirm"),
      },

      {
        what: "an https link is handed on (and only recorded headless)",
        command: "plugin:opener|open_url",
        args: { url: "https://example.org/help?q=1" },
        logged: "opener: not opened in headless mode: https://example.org/help?q=1",
      },
      { what: "a mailto link is allowed", command: "plugin:opener|open_url", args: { url: "mailto:info@example.org" } },
      { what: "a tel link is allowed", command: "plugin:opener|open_url", args: { url: "tel:+989121234567" } },
      {
        what: "an ftp address is outside the scope",
        command: "plugin:opener|open_url",
        args: { url: "ftp://example.org/file" },
        error: "url not allowed on the configured scope: ftp://example.org/file",
      },
      {
        what: "a file address is outside the scope",
        command: "plugin:opener|open_url",
        args: { url: "file:///etc/passwd" },
        error: "url not allowed on the configured scope: file:///etc/passwd",
      },
      {
        what: "a chosen program is refused",
        command: "plugin:opener|open_url",
        args: { url: "https://example.org/", with: "/bin/sh" },
        error: /opening with a chosen program is not allowed/,
      },
      {
        what: "a missing file cannot be revealed",
        command: "plugin:opener|reveal_item_in_dir",
        args: { path: "/no/such/file.pdf" },
        error: "path does not exist: /no/such/file.pdf",
      },
      {
        what: "a relative path cannot be revealed",
        command: "plugin:opener|reveal_item_in_dir",
        args: { path: "uploads/logo.png" },
        error: /expected an absolute path/,
      },

      { what: "the window's title", command: "plugin:window|title", args: { label: "main" }, answer: "Vorna Invoice - ورنا فاکتور" },
      { what: "the window's size", command: "plugin:window|inner_size", answer: { width: 1200, height: 800 } },
      { what: "the only window", command: "plugin:window|get_all_windows", answer: ["main"] },
      { what: "not maximised", command: "plugin:window|is_maximized", answer: false },
      { what: "the maximise toggle is allowed", command: "plugin:window|internal_toggle_maximize", answer: null },
      { what: "so now maximised", command: "plugin:window|is_maximized", answer: true },
      { what: "the theme", command: "plugin:window|theme", answer: "light" },
      {
        what: "a point on the screen's monitor",
        command: "plugin:window|monitor_from_point",
        args: { x: 10, y: 10 },
        answer: expect.objectContaining({ name: "headless" }),
      },
      { what: "a point off every monitor", command: "plugin:window|monitor_from_point", args: { x: -5, y: 10 }, answer: null },
      { what: "another window label", command: "plugin:window|is_visible", args: { label: "other" }, error: "window not found: other" },
      { what: "the web view's size", command: "plugin:webview|webview_size", answer: { width: 1200, height: 800 } },
      { what: "the web views", command: "plugin:webview|get_all_webviews", answer: [{ label: "main", windowLabel: "main" }] },
      { what: "closing the window is refused", command: "plugin:window|close", error: notAllowed("plugin:window|close") },
      {
        what: "moving the window is refused",
        command: "plugin:window|set_position",
        args: { value: { Physical: { x: 0, y: 0 } } },
        error: notAllowed("plugin:window|set_position"),
      },
      { what: "resizing the window is refused", command: "plugin:window|set_size", error: notAllowed("plugin:window|set_size") },
      { what: "creating a window is refused", command: "plugin:window|create", error: notAllowed("plugin:window|create") },
      {
        what: "creating a web view is refused",
        command: "plugin:webview|create_webview",
        error: notAllowed("plugin:webview|create_webview"),
      },
      {
        what: "closing an unknown resource",
        command: "plugin:resources|close",
        args: { rid: 42 },
        error: "no resource is open under rid 42",
      },
      {
        what: "an exit code out of range changes nothing",
        command: "plugin:process|exit",
        args: { code: 256 },
        error: /an exit code is from 0 to 255/,
      },
    ],
  );

  it("reveals an existing file (only recorded headless)", async () => {
    const file = join(host.appDir, "uploads", "logo.png");
    expect(await send(host, "plugin:opener|reveal_item_in_dir", { path: file })).toEqual({ ok: true, value: null });
    expect(host.stderr()).toContain(`opener: not revealed in headless mode: ${file}`);
  });

  it("is still running after the refused exit", async () => {
    expect(await send(host, "plugin:app|version")).toEqual({ ok: true, value: "2.3.9" });
  });
});

function exitOf(host: RunningHost): Promise<number | null> {
  const child = host.process;
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve(child.exitCode);
  return new Promise((resolve) => child.once("exit", (code) => resolve(code)));
}

describe("ending and restarting", () => {
  const hosts: RunningHost[] = [];
  afterAll(async () => {
    await Promise.all(hosts.map((h) => h.stop()));
  });

  it.each([0, 7])("exit with code %i ends the host with that code", async (code) => {
    const host = await startHost();
    hosts.push(host);
    const exited = exitOf(host);
    // The host may end before the answer is written; the exit code is what counts.
    await send(host, "plugin:process|exit", { code }).catch(() => undefined);
    expect(await exited).toBe(code);
  });

  it("the orderly exit closes the databases before the process ends", async () => {
    const host = await startHost({ keepAppDir: true });
    hosts.push(host);
    const db = "sqlite:vorna-invoice.db";
    expect(await send(host, "plugin:sql|load", { db })).toEqual({ ok: true, value: db });
    await send(host, "plugin:sql|execute", { db, query: "CREATE TABLE t (x INTEGER)", values: [] });
    await send(host, "plugin:sql|execute", { db, query: "INSERT INTO t VALUES (?)", values: [1] });
    expect(readdirSync(host.appDir)).toContain("vorna-invoice.db-wal"); // open, in WAL mode
    const exited = exitOf(host);
    await send(host, "plugin:process|exit", { code: 0 }).catch(() => undefined);
    expect(await exited).toBe(0);
    // The last connection closed: SQLite folds the log back and removes it.
    expect(readdirSync(host.appDir).filter((f) => f.startsWith("vorna-invoice.db"))).toEqual(["vorna-invoice.db"]);
    rmSync(host.appDir, { recursive: true, force: true });
  });

  it("restart brings the host back on the same port with the same key", async () => {
    const host = await startHost({ args: ["--dialog-answer", "/restarted.txt"] });
    hosts.push(host);
    let out = "";
    host.process.stdout!.on("data", (d: Buffer) => (out += d.toString()));
    const pid = host.process.pid;

    // As with exit, the answer may be cut off by the restart itself.
    const answer = await send(host, "plugin:process|restart").catch(() => null);
    if (answer) expect(answer).toEqual({ ok: true, value: null });
    const ready = `serving ${host.url}/ key=${host.key}`;
    const deadline = Date.now() + 20000;
    while (!out.includes(ready)) {
      if (Date.now() > deadline) throw new Error(`no second ready line: ${out} ${host.stderr()}`);
      await new Promise((r) => setTimeout(r, 50));
    }
    // The same process image started anew: still the same child, answering again.
    expect(host.process.exitCode).toBeNull();
    expect(host.process.pid).toBe(pid);
    expect(await send(host, "plugin:app|version")).toEqual({ ok: true, value: "2.3.9" });
    expect(await send(host, "plugin:dialog|open")).toEqual({ ok: true, value: "/restarted.txt" });
  });
});
