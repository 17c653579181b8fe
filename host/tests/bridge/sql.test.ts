// The SQL service through the real headless host: each command as a page sends it, and
// transactions seen from two pages at once.
import { existsSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { startHost, type RunningHost } from "../../../ui/testing/host";
import { sendCommand, type Answer } from "./ipc";

let host: RunningHost;

beforeAll(async () => {
  host = await startHost();
});

afterAll(async () => {
  await host?.stop();
});

async function send(command: string, args: Record<string, unknown> = {}): Promise<Answer> {
  const answer = await sendCommand(host, `plugin:sql|${command}`, args);
  if (!answer.ok) expect(typeof answer.error).toBe("string");
  return answer;
}

async function ok(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const answer = await send(command, args);
  if (!answer.ok) throw new Error(`${command} ${JSON.stringify(args)} failed: ${answer.error}`);
  return answer.value;
}

const DB = "sqlite:vorna-invoice.db";

interface Step {
  what: string;
  command: string;
  args: Record<string, unknown>;
  answer?: unknown;
  error?: string | RegExp;
}

// Run in order against one database; each answer or error is the one a page receives.
const steps: Step[] = [
  { what: "load creates the database", command: "load", args: { db: DB }, answer: DB },
  {
    what: "schema statement",
    command: "execute",
    args: {
      db: DB,
      query: "CREATE TABLE parties (id TEXT PRIMARY KEY, name TEXT, amount REAL, n INTEGER, pic BLOB)",
      values: [],
    },
    answer: [0, 0],
  },
  {
    what: "insert with every kind of value",
    command: "execute",
    args: {
      db: DB,
      query: "INSERT INTO parties (id, name, amount, n, pic) VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)",
      values: ["a", "علی رضایی", 1250.75, true, [0, 7, 255], "b", null, 3, false, []],
    },
    answer: [2, 2],
  },
  {
    what: "select answers typed values keyed by column and alias, in result order",
    command: "select",
    args: { db: DB, query: "SELECT id, name, amount AS total, n, pic FROM parties ORDER BY id", values: [] },
    answer: [
      { id: "a", name: "علی رضایی", total: 1250.75, n: 1, pic: [0, 7, 255] },
      { id: "b", name: null, total: 3, n: 0, pic: [] },
    ],
  },
  {
    what: "update answers the rows it changed",
    command: "execute",
    args: { db: DB, query: "UPDATE parties SET n = n + 1 WHERE id = ?", values: ["b"] },
    answer: [1, 2],
  },
  {
    what: "a missing table is SQLite's own text",
    command: "select",
    args: { db: DB, query: "SELECT * FROM x", values: [] },
    error: "no such table: x",
  },
  {
    what: "a constraint failure applies nothing of the statement",
    command: "execute",
    args: { db: DB, query: "INSERT INTO parties (id) VALUES (?), (?)", values: ["c", "a"] },
    error: "UNIQUE constraint failed: parties.id",
  },
  {
    what: "so the first row of it is not there",
    command: "select",
    args: { db: DB, query: "SELECT count(*) AS rows FROM parties", values: [] },
    answer: [{ rows: 2 }],
  },
  {
    what: "two statements in one call are refused",
    command: "execute",
    args: { db: DB, query: "DELETE FROM parties; DROP TABLE parties", values: [] },
    error: /only one SQL statement/,
  },
  {
    what: "wrong number of values",
    command: "execute",
    args: { db: DB, query: "DELETE FROM parties WHERE id = ?", values: [] },
    error: "the query takes 1 value(s), 0 given",
  },
  {
    what: "a missing argument names itself and the command",
    command: "select",
    args: { db: DB },
    error: /`query`.*select/,
  },
  {
    what: "write-ahead log and foreign keys are on",
    command: "select",
    args: { db: DB, query: "SELECT * FROM pragma_journal_mode, pragma_foreign_keys", values: [] },
    answer: [{ journal_mode: "wal", foreign_keys: 1 }],
  },
  { what: "a path out of the folder", command: "load", args: { db: "sqlite:../escape.db" }, error: /must not leave/ },
  { what: "an absolute path", command: "load", args: { db: "sqlite:/tmp/escape.db" }, error: /relative/ },
  { what: "another kind of database", command: "load", args: { db: "postgres:x" }, error: /sqlite:/ },
  { what: "commit of an unknown id", command: "commit", args: { tx: 4242 }, error: "unknown transaction id 4242" },
  { what: "rollback of an unknown id", command: "rollback", args: { tx: 4242 }, error: "unknown transaction id 4242" },
  {
    what: "a statement in an unknown transaction",
    command: "select",
    args: { db: DB, query: "SELECT 1", values: [], tx: 4242 },
    error: "unknown transaction id 4242",
  },
  { what: "close the database", command: "close", args: { db: DB }, answer: null },
  {
    what: "a closed database answers nothing",
    command: "select",
    args: { db: DB, query: "SELECT 1", values: [] },
    error: `database ${DB} is not loaded`,
  },
  { what: "load after close", command: "load", args: { db: DB }, answer: DB },
  {
    what: "the data is still there",
    command: "select",
    args: { db: DB, query: "SELECT id FROM parties ORDER BY id", values: [] },
    answer: [{ id: "a" }, { id: "b" }],
  },
];

describe("plugin:sql commands", () => {
  it("answer each command as a page relies on", async () => {
    for (const step of steps) {
      const answer = await send(step.command, step.args);
      if (step.error === undefined) {
        expect(answer, step.what).toEqual({ ok: true, value: step.answer });
      } else {
        expect(answer.ok, step.what).toBe(false);
        const text = answer.ok ? "" : answer.error;
        if (typeof step.error === "string") expect(text, step.what).toBe(step.error);
        else expect(text, step.what).toMatch(step.error);
      }
    }
    expect(existsSync(join(host.appDir, "vorna-invoice.db"))).toBe(true);
    expect(existsSync(join(host.appDir, "..", "escape.db"))).toBe(false);
    expect(existsSync("/tmp/escape.db")).toBe(false);
  });
});

describe("plugin:sql transactions", () => {
  const db = "sqlite:transactions.db";
  const count = async () => ((await ok("select", { db, query: "SELECT count(*) AS n FROM ledger", values: [] })) as [{ n: number }])[0].n;

  beforeAll(async () => {
    await ok("load", { db });
    await ok("execute", { db, query: "CREATE TABLE ledger (who TEXT, amount REAL)", values: [] });
  });

  it("keep another page's statement waiting until the transaction ends", async () => {
    const tx = (await ok("begin", { db })) as number;
    expect(typeof tx).toBe("number");
    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('invoice', 100)", values: [], tx });

    // Another page writes without the transaction: it must not land inside it.
    let otherDone = false;
    const other = send("execute", { db, query: "INSERT INTO ledger VALUES ('other page', 1)", values: [] }).then((a) => {
      otherDone = true;
      return a;
    });
    // What is checked is that the other write is held while the transaction is open: only time shows it.
    await new Promise((r) => setTimeout(r, 300));
    expect(otherDone).toBe(false);

    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('payment', -40)", values: [], tx });
    const inside = await ok("select", { db, query: "SELECT who FROM ledger ORDER BY rowid", values: [], tx });
    expect(inside).toEqual([{ who: "invoice" }, { who: "payment" }]);
    expect(await ok("commit", { tx })).toBeNull();

    expect(await other).toEqual({ ok: true, value: [1, 3] });
    expect(await ok("select", { db, query: "SELECT who FROM ledger ORDER BY rowid", values: [] })).toEqual([
      { who: "invoice" },
      { who: "payment" },
      { who: "other page" },
    ]);
    expect(await send("commit", { tx })).toEqual({ ok: false, error: `unknown transaction id ${tx}` });
  });

  it("roll back on request, keeping the transaction open after a failing statement", async () => {
    const before = await count();
    const tx = (await ok("begin", { db })) as number;
    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('draft', 5)", values: [], tx });
    const failed = await send("execute", { db, query: "INSERT INTO nowhere VALUES (1)", values: [], tx });
    expect(failed).toEqual({ ok: false, error: "no such table: nowhere" });
    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('draft 2', 6)", values: [], tx });
    expect(await ok("rollback", { tx })).toBeNull();
    expect(await count()).toBe(before);
  });

  it("give up a transaction that a closed page left open", async () => {
    const before = await count();
    const tx = (await ok("begin", { db })) as number;
    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('abandoned', 9)", values: [], tx });
    // The page is gone; the next writer gets in once the host has rolled the transaction back.
    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('next', 1)", values: [] });
    expect(await count()).toBe(before + 1);
    expect(await send("execute", { db, query: "SELECT 1", values: [], tx })).toEqual({
      ok: false,
      error: `unknown transaction id ${tx}`,
    });
  });

  it("roll back the open transaction when its database is closed", async () => {
    const before = await count();
    const tx = (await ok("begin", { db })) as number;
    await ok("execute", { db, query: "INSERT INTO ledger VALUES ('lost', 2)", values: [], tx });
    await ok("close", {});
    await ok("load", { db });
    expect(await count()).toBe(before);
    expect(await send("rollback", { tx })).toEqual({ ok: false, error: `unknown transaction id ${tx}` });
  });
});
