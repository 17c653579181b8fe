// Links planted in the application folder: the file commands and the store check what a path
// leads to, not only how it is written, so no link takes them out of the folder. Each case is
// one command through the real host, the refusal it must give, and the disk left as it was.
import { existsSync, lstatSync, mkdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { connectBridge, disconnectBridge, invoke, type InvokeArgs, type RawRequest } from "@/data/bridge/client";
import { startHost, type RunningHost } from "@/testing/host";

let host: RunningHost;
let outside: string;

const APP = 14;
const REFUSED = /forbidden path|leaves its base folder/;
const SECRET = "outside the application folder";

const inApp = (name: string) => join(host.appDir, name);
const inOutside = (name: string) => join(outside, name);

function raw(path: string, body: string, options: Record<string, unknown>): RawRequest {
  return { body, headers: { path: encodeURIComponent(path), options: JSON.stringify(options) } };
}

beforeAll(async () => {
  host = await startHost();
  connectBridge({ url: host.url, key: host.key });
  outside = `${host.appDir}-outside`;
  mkdirSync(outside, { recursive: true });
  writeFileSync(inOutside("secret.txt"), SECRET);
  writeFileSync(inOutside("store.json"), JSON.stringify({ stolen: SECRET }));
  // A folder link, a file link, a link that leads nowhere yet, and a link that stays inside.
  symlinkSync(outside, inApp("away"));
  symlinkSync(inOutside("secret.txt"), inApp("secret-link.txt"));
  symlinkSync(inOutside("planted.txt"), inApp("dangling.txt"));
  writeFileSync(inApp("inside.txt"), "inside");
  symlinkSync(inApp("inside.txt"), inApp("inside-link.txt"));
});

afterAll(async () => {
  disconnectBridge();
  await host?.stop();
  if (outside) rmSync(outside, { recursive: true, force: true });
});

interface Case {
  name: string;
  command: string;
  args: () => InvokeArgs | RawRequest;
}

const base = { baseDir: APP };

const refused: Case[] = [
  {
    name: "read_text_file through a file link",
    command: "plugin:fs|read_text_file",
    args: () => ({ path: "secret-link.txt", options: base }),
  },
  {
    name: "read_text_file through a folder link",
    command: "plugin:fs|read_text_file",
    args: () => ({ path: "away/secret.txt", options: base }),
  },
  {
    name: "read_text_file through a folder link, absolute",
    command: "plugin:fs|read_text_file",
    args: () => ({ path: inApp("away/secret.txt") }),
  },
  { name: "write_text_file through a folder link", command: "plugin:fs|write_text_file", args: () => raw("away/planted.txt", "x", base) },
  { name: "write_text_file over a file link", command: "plugin:fs|write_text_file", args: () => raw("secret-link.txt", "x", base) },
  {
    name: "write_text_file appending through a file link",
    command: "plugin:fs|write_text_file",
    args: () => raw("secret-link.txt", "x", { ...base, append: true }),
  },
  {
    name: "write_text_file appending through a link that leads nowhere",
    command: "plugin:fs|write_text_file",
    args: () => raw("dangling.txt", "x", { ...base, append: true }),
  },
  {
    name: "write_file through a folder link, relative to the folder",
    command: "plugin:fs|write_file",
    args: () => raw("away/planted.txt", "x", base),
  },
  {
    name: "read_file through a file link, relative to the folder",
    command: "plugin:fs|read_file",
    args: () => ({ path: "secret-link.txt", options: base }),
  },
  {
    name: "read_dir through a folder link, relative to the folder",
    command: "plugin:fs|read_dir",
    args: () => ({ path: "away", options: base }),
  },
  {
    name: "mkdir through a folder link",
    command: "plugin:fs|mkdir",
    args: () => ({ path: "away/made", options: { ...base, recursive: true } }),
  },
  {
    name: "copy_file out through a folder link",
    command: "plugin:fs|copy_file",
    args: () => ({ fromPath: "inside.txt", toPath: "away/copied.txt", options: { fromPathBaseDir: APP, toPathBaseDir: APP } }),
  },
  {
    name: "rename out of a folder link",
    command: "plugin:fs|rename",
    args: () => ({ oldPath: "away/secret.txt", newPath: "taken.txt", options: { oldPathBaseDir: APP, newPathBaseDir: APP } }),
  },
  {
    name: "rename into a folder link",
    command: "plugin:fs|rename",
    args: () => ({ oldPath: "inside.txt", newPath: "away/moved.txt", options: { oldPathBaseDir: APP, newPathBaseDir: APP } }),
  },
  {
    name: "rename with absolute paths through a folder link",
    command: "plugin:fs|rename",
    args: () => ({ oldPath: inApp("away/secret.txt"), newPath: inApp("taken.txt") }),
  },
  {
    name: "store load through a folder link",
    command: "plugin:store|load",
    args: () => ({ path: "away/store.json", options: { defaults: {} } }),
  },
  {
    name: "store load through a file link",
    command: "plugin:store|load",
    args: () => ({ path: "secret-link.txt", options: { defaults: {} } }),
  },
  {
    name: "store load through a link that leads nowhere",
    command: "plugin:store|load",
    args: () => ({ path: "dangling.txt", options: { defaults: {} } }),
  },
  { name: "store get_store through a folder link", command: "plugin:store|get_store", args: () => ({ path: "away/store.json" }) },
];

describe("links out of the application folder", () => {
  it.each(refused.map((c) => [c.name, c] as const))("refuses %s", async (_name, c) => {
    await expect(invoke(c.command, c.args())).rejects.toThrow(REFUSED);
    // Nothing outside changed, nothing new appeared there, and the links are still links.
    expect(readFileSync(inOutside("secret.txt"), "utf8")).toBe(SECRET);
    for (const made of ["planted.txt", "made", "copied.txt", "moved.txt"]) expect(existsSync(inOutside(made)), made).toBe(false);
    expect(existsSync(inApp("taken.txt"))).toBe(false);
    expect(existsSync(inApp("inside.txt"))).toBe(true);
    expect(lstatSync(inApp("secret-link.txt")).isSymbolicLink()).toBe(true);
  });
});

describe("links that stay inside, and links themselves", () => {
  it("reads and writes through a link that stays in the folder", async () => {
    expect(new TextDecoder().decode(await invoke<Uint8Array>("plugin:fs|read_text_file", { path: "inside-link.txt", options: base }))).toBe(
      "inside",
    );
    await invoke("plugin:fs|write_text_file", raw("inside-link.txt", " and more", { ...base, append: true }));
    expect(readFileSync(inApp("inside.txt"), "utf8")).toBe("inside and more");
  });

  it("lists a link as a link, and removes the link itself, not what it points to", async () => {
    const listed = await invoke<{ name: string; isSymlink: boolean }[]>("plugin:fs|read_dir", { path: ".", options: base });
    expect(listed.find((e) => e.name === "away")?.isSymlink).toBe(true);
    await invoke("plugin:fs|remove", { path: "secret-link.txt", options: base });
    expect(existsSync(inApp("secret-link.txt"))).toBe(false);
    expect(readFileSync(inOutside("secret.txt"), "utf8")).toBe(SECRET);
    symlinkSync(inOutside("secret.txt"), inApp("secret-link.txt"));
  });

  it("still writes anywhere through the commands whose scope is every path, when the path is written out", async () => {
    await invoke("plugin:fs|write_file", raw(inOutside("export.txt"), "exported", {}));
    expect(readFileSync(inOutside("export.txt"), "utf8")).toBe("exported");
  });
});
