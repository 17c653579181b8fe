// The store, file-system and path services and the per-user protection commands, through the
// real headless host and the pages' own bridge client: each step is one command with the answer
// or the rejection it must give. The steps run in order against one host.
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";

import { connectBridge, disconnectBridge, invoke, type InvokeArgs, type RawRequest } from "@/data/bridge/client";
import { startHost, type RunningHost } from "@/testing/host";

let host: RunningHost;
let outside: string;
let protectedText = "";

const APP = 14;
const appBase = { baseDir: APP };

function raw(path: string, body: Uint8Array | string, options: Record<string, unknown> = {}): RawRequest {
  return { body, headers: { path: encodeURIComponent(path), options: JSON.stringify(options) } };
}

const appFile = (name: string): string => join(host.appDir, name);
const outsideFile = (): string => join(outside, "secret.txt");

interface Step {
  name: string;
  command: string;
  args?: InvokeArgs | RawRequest | (() => InvokeArgs | RawRequest);
  /** The JSON answer expected (a function when it depends on the host's folders). */
  value?: unknown;
  /** The raw answer expected. */
  bytes?: number[] | (() => number[]);
  /** Text the rejection must contain. */
  error?: string | (() => string);
  /** Further checks, of the answer or of the disk. */
  then?: (answer: unknown) => void | Promise<void>;
}

const bytesOf = (text: string): number[] => Array.from(new TextEncoder().encode(text));

const steps: Step[] = [
  // ---- path
  {
    name: "resolve_directory 14 is the application folder",
    command: "plugin:path|resolve_directory",
    args: { directory: APP },
    value: () => host.appDir,
  },
  {
    name: "resolve_directory of an unknown number",
    command: "plugin:path|resolve_directory",
    args: { directory: 99 },
    error: "unknown base directory 99",
  },
  {
    name: "join",
    command: "plugin:path|join",
    args: () => ({ paths: [host.appDir, "uploads/logo.png"] }),
    value: () => `${host.appDir}/uploads/logo.png`,
  },
  { name: "join refuses a non-text part", command: "plugin:path|join", args: { paths: ["a", 3] }, error: "`paths`" },
  { name: "normalize", command: "plugin:path|normalize", args: { path: "/a//b/./c/../d/" }, value: "/a/b/d" },
  { name: "dirname", command: "plugin:path|dirname", args: { path: "/a/b/c.png" }, value: "/a/b" },
  { name: "basename with ext", command: "plugin:path|basename", args: { path: "/a/b/c.png", ext: ".png" }, value: "c" },
  { name: "extname", command: "plugin:path|extname", args: { path: "/a/b/c.PNG" }, value: "PNG" },
  { name: "extname of a name without one", command: "plugin:path|extname", args: { path: "/a/.hidden" }, error: "has no extension" },
  { name: "is_absolute", command: "plugin:path|is_absolute", args: { path: "uploads/a.png" }, value: false },
  { name: "resolve", command: "plugin:path|resolve", args: { paths: ["a", "/root", "b/../c"] }, value: "/root/c" },

  // ---- store
  { name: "get_store before any load", command: "plugin:store|get_store", args: { path: "user-settings.json" }, value: null },
  {
    name: "load answers a rid",
    command: "plugin:store|load",
    args: { path: "user-settings.json", options: { defaults: { companyName: "", currency: "IRR" }, autoSave: 100 } },
    value: 1,
  },
  {
    name: "a second load of the same path answers the same rid",
    command: "plugin:store|load",
    args: { path: "./user-settings.json", options: { defaults: {} } },
    value: 1,
  },
  { name: "get_store after the load", command: "plugin:store|get_store", args: { path: "user-settings.json" }, value: 1 },
  { name: "get of a default", command: "plugin:store|get", args: { rid: 1, key: "currency" }, value: ["IRR", true] },
  { name: "get of a missing key", command: "plugin:store|get", args: { rid: 1, key: "security" }, value: [null, false] },
  {
    name: "set is saved automatically after the delay",
    command: "plugin:store|set",
    args: { rid: 1, key: "companyName", value: "فروشگاه وُرنا" },
    value: null,
    then: async () => {
      await vi.waitFor(
        () =>
          expect(readFileSync(appFile("user-settings.json"), "utf8")).toBe('{\n  "companyName": "فروشگاه وُرنا",\n  "currency": "IRR"\n}'),
        { timeout: 30000, interval: 20 },
      );
    },
  },
  {
    name: "entries",
    command: "plugin:store|entries",
    args: { rid: 1 },
    value: [
      ["companyName", "فروشگاه وُرنا"],
      ["currency", "IRR"],
    ],
  },
  { name: "has", command: "plugin:store|has", args: { rid: 1, key: "companyName" }, value: true },
  { name: "keys", command: "plugin:store|keys", args: { rid: 1 }, value: ["companyName", "currency"] },
  { name: "values", command: "plugin:store|values", args: { rid: 1 }, value: ["فروشگاه وُرنا", "IRR"] },
  { name: "length", command: "plugin:store|length", args: { rid: 1 }, value: 2 },
  { name: "delete answers whether the key was there", command: "plugin:store|delete", args: { rid: 1, key: "currency" }, value: true },
  { name: "reset goes back to the defaults", command: "plugin:store|reset", args: { rid: 1 }, value: null },
  { name: "get after reset", command: "plugin:store|get", args: { rid: 1, key: "companyName" }, value: ["", true] },
  { name: "clear", command: "plugin:store|clear", args: { rid: 1 }, value: null },
  {
    name: "length after clear, and the clear saved automatically",
    command: "plugin:store|length",
    args: { rid: 1 },
    value: 0,
    then: async () => {
      await vi.waitFor(() => expect(readFileSync(appFile("user-settings.json"), "utf8")).toBe("{}"), { timeout: 30000, interval: 20 });
    },
  },
  {
    name: "reload reads the file as it is now",
    command: "plugin:store|reload",
    args: () => {
      writeFileSync(appFile("user-settings.json"), '{"companyName": "از پشتیبان"}');
      return { rid: 1 };
    },
    value: null,
  },
  { name: "get after reload", command: "plugin:store|get", args: { rid: 1, key: "companyName" }, value: ["از پشتیبان", true] },
  {
    name: "save writes the file now",
    command: "plugin:store|save",
    args: { rid: 1 },
    value: null,
    then: () =>
      expect(JSON.parse(readFileSync(appFile("user-settings.json"), "utf8"))).toEqual({ companyName: "از پشتیبان", currency: "IRR" }),
  },
  {
    // Read as soon as the answer comes, before the autosave could have written it.
    name: "set with save writes the file in the same call",
    command: "plugin:store|set",
    args: { rid: 1, key: "invoiceNumbering", value: 42, save: true },
    value: null,
    then: () =>
      expect(JSON.parse(readFileSync(appFile("user-settings.json"), "utf8"))).toEqual({
        companyName: "از پشتیبان",
        currency: "IRR",
        invoiceNumbering: 42,
      }),
  },
  {
    name: "set refuses a save flag that is not true or false",
    command: "plugin:store|set",
    args: { rid: 1, key: "a", value: 1, save: "yes" },
    error: "`save`",
  },
  { name: "the refused set set nothing", command: "plugin:store|has", args: { rid: 1, key: "a" }, value: false },
  { name: "an unknown rid", command: "plugin:store|get", args: { rid: 42, key: "a" }, error: "no store is loaded under rid 42" },
  {
    name: "a store path that leaves the application folder",
    command: "plugin:store|load",
    args: { path: "../elsewhere.json" },
    error: "leaves its base folder",
  },
  {
    name: "a damaged store file fails the load and stays as it was",
    command: "plugin:store|load",
    args: () => {
      writeFileSync(appFile("items.json"), '{"list": [');
      return { path: "items.json", options: { defaults: { list: [] } } };
    },
    error: "is not valid JSON",
    then: () => expect(readFileSync(appFile("items.json"), "utf8")).toBe('{"list": ['),
  },
  {
    name: "a store command outside the table",
    command: "plugin:store|export",
    args: { rid: 1 },
    error: "Command plugin:store|export not allowed by ACL",
  },

  // ---- file system
  {
    name: "write_file into a missing folder",
    command: "plugin:fs|write_file",
    args: () => raw(appFile("uploads/a.png"), "x"),
    error: "No such file or directory",
  },
  {
    name: "mkdir recursive",
    command: "plugin:fs|mkdir",
    args: { path: "uploads/2025", options: { ...appBase, recursive: true } },
    value: null,
  },
  {
    name: "write_file with the raw body and headers",
    command: "plugin:fs|write_file",
    args: () => raw("uploads/a.png", new Uint8Array([0, 1, 2, 255]), appBase),
    value: null,
  },
  { name: "exists", command: "plugin:fs|exists", args: { path: "uploads/a.png", options: appBase }, value: true },
  { name: "exists of a missing file", command: "plugin:fs|exists", args: { path: "uploads/none.png", options: appBase }, value: false },
  {
    name: "read_file answers the bytes",
    command: "plugin:fs|read_file",
    args: () => ({ path: appFile("uploads/a.png") }),
    bytes: [0, 1, 2, 255],
  },
  {
    name: "read_dir",
    command: "plugin:fs|read_dir",
    args: { path: "uploads", options: appBase },
    value: [
      { name: "2025", isDirectory: true, isFile: false, isSymlink: false },
      { name: "a.png", isDirectory: false, isFile: true, isSymlink: false },
    ],
  },
  {
    name: "read_text_file below the application folder",
    command: "plugin:fs|read_text_file",
    args: { path: "user-settings.json", options: appBase },
    bytes: () => bytesOf(readFileSync(appFile("user-settings.json"), "utf8")),
  },
  {
    name: "read_text_file elsewhere is refused",
    command: "plugin:fs|read_text_file",
    args: () => ({ path: outsideFile() }),
    error: () => `forbidden path: ${outsideFile()}`,
  },
  {
    name: "read_file of the same file is allowed",
    command: "plugin:fs|read_file",
    args: () => ({ path: outsideFile() }),
    bytes: bytesOf("outside"),
  },
  {
    name: "write_text_file elsewhere is refused",
    command: "plugin:fs|write_text_file",
    args: () => raw(join(outside, "w.txt"), "x"),
    error: "forbidden path: ",
  },
  {
    name: "write_text_file below the application folder",
    command: "plugin:fs|write_text_file",
    args: raw("items.json", '{"list": []}', appBase),
    value: null,
    then: () => expect(readFileSync(appFile("items.json"), "utf8")).toBe('{"list": []}'),
  },
  {
    name: "rename items.json to items.json.bak",
    command: "plugin:fs|rename",
    args: { oldPath: "items.json", newPath: "items.json.bak", options: { oldPathBaseDir: APP, newPathBaseDir: APP } },
    value: null,
    then: () => {
      expect(existsSync(appFile("items.json"))).toBe(false);
      expect(readFileSync(appFile("items.json.bak"), "utf8")).toBe('{"list": []}');
    },
  },
  {
    name: "rename out of the application folder is refused",
    command: "plugin:fs|rename",
    args: () => ({ oldPath: "items.json.bak", newPath: join(outside, "x"), options: { oldPathBaseDir: APP } }),
    error: "forbidden path: ",
  },
  {
    name: "a base-folder path may not climb out",
    command: "plugin:fs|read_file",
    args: { path: "../../etc/passwd", options: appBase },
    error: "leaves its base folder",
  },
  {
    name: "a path without a base folder must be absolute",
    command: "plugin:fs|read_file",
    args: { path: "uploads/a.png" },
    error: "must be absolute",
  },
  {
    name: "a missing file rejects with the system's text",
    command: "plugin:fs|read_file",
    args: () => ({ path: appFile("nope.png") }),
    error: "No such file or directory",
  },
  {
    name: "copy_file",
    command: "plugin:fs|copy_file",
    args: { fromPath: "uploads/a.png", toPath: "uploads/b.png", options: { fromPathBaseDir: APP, toPathBaseDir: APP } },
    value: null,
  },
  {
    name: "remove of a full folder without recursive",
    command: "plugin:fs|remove",
    args: { path: "uploads", options: appBase },
    error: "Directory not empty",
  },
  {
    name: "remove recursive",
    command: "plugin:fs|remove",
    args: { path: "uploads", options: { ...appBase, recursive: true } },
    value: null,
    then: () => expect(existsSync(appFile("uploads"))).toBe(false),
  },
  {
    name: "write_file sent as JSON is refused",
    command: "plugin:fs|write_file",
    args: { path: "/tmp/x", data: [1] },
    error: "raw request body",
  },
  { name: "open is not supported", command: "plugin:fs|open", args: { path: "/tmp/x" }, error: "not supported" },

  // ---- per-user protection
  {
    name: "protect_text",
    command: "protect_text",
    args: { text: "رمز پیامک" },
    then: (answer) => {
      expect(typeof answer).toBe("string");
      protectedText = answer as string;
      expect(protectedText.startsWith("v1:")).toBe(true);
      expect(protectedText).not.toContain("رمز پیامک");
    },
  },
  { name: "unprotect_text gives the text back", command: "unprotect_text", args: () => ({ text: protectedText }), value: "رمز پیامک" },
  {
    name: "unprotect_text of an altered text",
    command: "unprotect_text",
    args: () => ({ text: `v1:${"A".repeat(60)}` }),
    error: "another user",
  },
  { name: "unprotect_text of plain text", command: "unprotect_text", args: { text: "plain" }, error: "not a protected text" },
];

describe("store, file-system and path services through the headless bridge", () => {
  beforeAll(async () => {
    outside = mkdtempSync(join(tmpdir(), "vorna-outside-"));
    writeFileSync(outsideFile(), "outside");
    host = await startHost();
    connectBridge({ url: host.url, key: host.key });
  });

  afterAll(async () => {
    disconnectBridge();
    await host?.stop();
    rmSync(outside, { recursive: true, force: true });
  });

  for (const step of steps) {
    it(step.name, async () => {
      const args = typeof step.args === "function" ? step.args() : (step.args ?? {});
      let answer: unknown;
      let failure: unknown;
      try {
        answer = await invoke(step.command, args);
      } catch (err) {
        failure = err;
      }
      if (step.error !== undefined) {
        const expected = typeof step.error === "function" ? step.error() : step.error;
        expect(failure, `answered ${JSON.stringify(answer)}`).toBeInstanceOf(Error);
        expect((failure as Error).message).toContain(expected);
      } else {
        expect(failure).toBeUndefined();
        if (step.bytes !== undefined) {
          expect(answer).toBeInstanceOf(Uint8Array);
          const expected = typeof step.bytes === "function" ? step.bytes() : step.bytes;
          expect(Array.from(answer as Uint8Array)).toEqual(expected);
        } else if (step.value !== undefined) {
          const expected = typeof step.value === "function" ? (step.value as () => unknown)() : step.value;
          expect(answer).toEqual(expected);
        }
      }
      await step.then?.(answer);
    });
  }
});
