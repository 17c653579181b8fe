// The SQL service's confinement and its batches through the real headless host: statements a
// page may not send, the statement deadline, ending the program during a statement that never
// ends, size limits, links out of the application folder, the Persian collation, and a batch
// that a killed host leaves whole or absent.
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, existsSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { startHost, type RunningHost } from "../../../ui/testing/host";
import { sendCommand, type Answer } from "./ipc";

const DB = "sqlite:vorna-invoice.db";
const RUNAWAY = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) AS n FROM c";
const HERE = dirname(fileURLToPath(import.meta.url));

async function ok(host: RunningHost, command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const answer = await sendCommand(host, `plugin:sql|${command}`, args);
  if (!answer.ok) throw new Error(`${command} ${JSON.stringify(args).slice(0, 200)} failed: ${answer.error}`);
  return answer.value;
}

async function failure(host: RunningHost, command: string, args: Record<string, unknown>): Promise<string> {
  const answer = await sendCommand(host, `plugin:sql|${command}`, args);
  expect(answer.ok, `${command} ${JSON.stringify(args).slice(0, 200)} answered`).toBe(false);
  return answer.ok ? "" : answer.error;
}

// True while one of the host's database workers is running rather than waiting for work.
function sqlWorkerRunning(pid: number): boolean {
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      if (readFileSync(`/proc/${pid}/task/${tid}/comm`, "utf8").trim() !== "sql-worker") continue;
      const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8");
      if (stat.slice(stat.lastIndexOf(")") + 2)[0] === "R") return true;
    } catch {
      // the thread ended meanwhile
    }
  }
  return false;
}

async function until(condition: () => boolean): Promise<void> {
  while (!condition()) await new Promise((r) => setTimeout(r, 2));
}

describe("SQL a page may not send", () => {
  let host: RunningHost;
  const outside = mkdtempSync(join(tmpdir(), "vorna-outside-"));

  beforeAll(async () => {
    host = await startHost();
    await ok(host, "load", { db: DB });
    await ok(host, "execute", { db: DB, query: "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)", values: [] });
  });
  afterAll(async () => {
    await host?.stop();
    rmSync(outside, { recursive: true, force: true });
  });

  const hostile: { query: string; values?: unknown[]; says: RegExp }[] = [
    { query: "SELECT fts3_tokenizer('simple')", says: /fts3_tokenizer is not allowed/ },
    { query: "SELECT fts3_tokenizer(?, ?)", values: ["evil", [1, 2, 3, 4, 5, 6, 7, 8]], says: /fts3_tokenizer is not allowed/ },
    { query: "CREATE VIRTUAL TABLE v USING fts3(tokenize=evil)", says: /unknown tokenizer/ },
    { query: `ATTACH DATABASE '${join(outside, "x.db")}' AS x`, says: /ATTACH is not allowed/ },
    { query: `ATTACH DATABASE 'file:${join(outside, "x.db")}?mode=rwc' AS x`, says: /ATTACH is not allowed/ },
    { query: `VACUUM INTO '${join(outside, "y.db")}'`, says: /VACUUM INTO is not allowed/ },
    { query: "SELECT load_extension('/usr/lib/x86_64-linux-gnu/libsqlite3.so.0')", says: /load_extension is not allowed/ },
    { query: "PRAGMA writable_schema = ON", says: /writable_schema is not allowed/ },
    { query: "BEGIN", says: /transaction statement/ },
  ];

  it("refuses each with its reason and goes on answering", async () => {
    for (const { query, values, says } of hostile) {
      const text = await failure(host, "execute", { db: DB, query, values: values ?? [] });
      expect(text, query).toMatch(says);
      expect(await ok(host, "select", { db: DB, query: "SELECT 1 AS alive", values: [] }), query).toEqual([{ alive: 1 }]);
    }
    expect(readdirSync(outside)).toEqual([]);
    // What the data layer relies on still works.
    await ok(host, "execute", { db: DB, query: "PRAGMA user_version = 3", values: [] });
    expect(await ok(host, "select", { db: DB, query: "PRAGMA user_version", values: [] })).toEqual([{ user_version: 3 }]);
    await ok(host, "execute", { db: DB, query: "VACUUM", values: [] });
  });

  it("refuses a database name that a link leads out of the folder", async () => {
    symlinkSync(join(outside, "planted.db"), join(host.appDir, "planted.db"));
    symlinkSync(outside, join(host.appDir, "planted-dir"));
    for (const db of ["sqlite:planted.db", "sqlite:planted-dir/x.db"]) {
      expect(await failure(host, "load", { db }), db).toMatch(/link/);
    }
    expect(readdirSync(outside)).toEqual([]);
  });

  it("orders names with the Persian collation", async () => {
    const { names } = JSON.parse(readFileSync(join(HERE, "..", "fixtures", "persian-order.json"), "utf8")) as {
      names: string[];
    };
    const shuffled = [...names].reverse();
    await ok(host, "batch", {
      db: DB,
      statements: [
        { query: "CREATE TABLE people (name TEXT)", values: [] },
        ...shuffled.map((name) => ({ query: "INSERT INTO people VALUES (?)", values: [name] })),
      ],
    });
    const sorted = (await ok(host, "select", { db: DB, query: "SELECT name FROM people ORDER BY name COLLATE fa", values: [] })) as {
      name: string;
    }[];
    expect(sorted.map((r) => r.name)).toEqual(names);
  });
});

describe("plugin:sql|batch", () => {
  let host: RunningHost;
  const db = "sqlite:batch.db";
  const count = async () =>
    ((await ok(host, "select", { db, query: "SELECT count(*) AS n FROM ledger", values: [] })) as [{ n: number }])[0].n;

  beforeAll(async () => {
    host = await startHost();
    await ok(host, "load", { db });
    await ok(host, "execute", { db, query: "CREATE TABLE ledger (id INTEGER PRIMARY KEY, who TEXT UNIQUE, amount REAL)", values: [] });
  });
  afterAll(async () => {
    await host?.stop();
  });

  it("answers each statement's result, with rows where it returns rows", async () => {
    expect(
      await ok(host, "batch", {
        db,
        statements: [
          { query: "INSERT INTO ledger (who, amount) VALUES (?, ?), (?, ?)", values: ["invoice", 100, "payment", -40] },
          { query: "UPDATE ledger SET amount = amount * 2 WHERE who = ?", values: ["invoice"] },
          { query: "SELECT who, amount FROM ledger ORDER BY id", values: [] },
          { query: "INSERT INTO ledger (who, amount) VALUES (?, ?) RETURNING id", values: ["cheque", 5] },
        ],
      }),
    ).toEqual([
      { rowsAffected: 2, lastInsertId: 2 },
      { rowsAffected: 1, lastInsertId: 2 },
      {
        rowsAffected: 0,
        lastInsertId: 2,
        rows: [
          { who: "invoice", amount: 200 },
          { who: "payment", amount: -40 },
        ],
      },
      { rowsAffected: 1, lastInsertId: 3, rows: [{ id: 3 }] },
    ]);
  });

  it("applies nothing when the third of four statements fails", async () => {
    const before = await count();
    const text = await failure(host, "batch", {
      db,
      statements: [
        { query: "INSERT INTO ledger (who, amount) VALUES (?, ?)", values: ["a", 1] },
        { query: "DELETE FROM ledger WHERE who = ?", values: ["invoice"] },
        { query: "INSERT INTO ledger (who, amount) VALUES (?, ?)", values: ["a", 2] },
        { query: "INSERT INTO ledger (who, amount) VALUES (?, ?)", values: ["b", 3] },
      ],
    });
    expect(text).toBe("batch statement at index 2 failed: UNIQUE constraint failed: ledger.who (nothing of the batch was applied)");
    expect(await count()).toBe(before);
  });

  it("runs inside an open transaction without committing it", async () => {
    const before = await count();
    const tx = (await ok(host, "begin", { db })) as number;
    await ok(host, "batch", { db, tx, statements: [{ query: "INSERT INTO ledger (who) VALUES ('in tx')", values: [] }] });
    const inside = (await ok(host, "select", { db, tx, query: "SELECT count(*) AS n FROM ledger", values: [] })) as [{ n: number }];
    expect(inside[0].n).toBe(before + 1);
    await ok(host, "rollback", { tx });
    expect(await count()).toBe(before);
  });
});

describe("a statement that never ends", () => {
  it("stops at the deadline, and the database answers the next call", async () => {
    const host = await startHost({ env: { VORNA_SQL_STATEMENT_DEADLINE_MS: "300" } });
    try {
      await ok(host, "load", { db: DB });
      expect(await failure(host, "select", { db: DB, query: RUNAWAY, values: [] })).toBe(
        "the statement ran longer than 300 ms and was stopped",
      );
      expect(await ok(host, "select", { db: DB, query: "SELECT 2 AS next", values: [] })).toEqual([{ next: 2 }]);
    } finally {
      await host.stop();
    }
  });

  const endings: { how: string; end: (host: RunningHost) => void }[] = [
    { how: "SIGTERM", end: (host) => host.process.kill("SIGTERM") },
    { how: "plugin:process|exit", end: (host) => void sendCommand(host, "plugin:process|exit", { code: 0 }).catch(() => undefined) },
  ];
  for (const { how, end } of endings) {
    it(`does not keep ${how} from ending the program with its exit steps`, async () => {
      // The built-in deadline (30 s) is far away: only the exit may stop the statement.
      const host = await startHost();
      const exited = new Promise<number | null>((r) => host.process.on("exit", (code) => r(code)));
      try {
        await ok(host, "load", { db: DB });
        await ok(host, "execute", { db: DB, query: "CREATE TABLE kept (x)", values: [] });
        await ok(host, "execute", { db: DB, query: "INSERT INTO kept VALUES (1)", values: [] });
        const runaway: Promise<Answer | null> = sendCommand(host, "plugin:sql|select", { db: DB, query: RUNAWAY, values: [] }).catch(
          () => null,
        );
        await until(() => sqlWorkerRunning(host.process.pid!));
        end(host);
        expect(await exited).toBe(0);
        const answer = await runaway;
        if (answer) expect(answer.ok).toBe(false);
        // The exit steps closed the database: its log was folded into the file.
        expect(existsSync(join(host.appDir, "vorna-invoice.db-wal"))).toBe(false);
      } finally {
        await host.stop();
      }
    });
  }
});

describe("a killed host", () => {
  it("leaves a batch whole or absent, never half", async () => {
    const appDir = mkdtempSync(join(tmpdir(), "vorna-app-"));
    const rows = 200_000;
    try {
      const host = await startHost({ appDir });
      const exited = new Promise<unknown>((r) => host.process.on("exit", r));
      await ok(host, "load", { db: DB });
      await ok(host, "execute", { db: DB, query: "CREATE TABLE big (n INTEGER, pad BLOB)", values: [] });
      // 200 statements of 1,000 rows each: long enough to be caught half-way, and small enough
      // to be sent as one request.
      const statements = Array.from({ length: rows / 1000 }, (_, s) => ({
        query:
          "INSERT INTO big (n, pad) SELECT ? * 1000 + x, randomblob(200) FROM " +
          "(WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c LIMIT 1000) SELECT x FROM c)",
        values: [s],
      }));
      let answered = false;
      const sent = sendCommand(host, "plugin:sql|batch", { db: DB, statements })
        .then(() => (answered = true))
        .catch(() => undefined);
      // Killed once the batch is writing: its pages reach the log long before it commits.
      const wal = join(appDir, "vorna-invoice.db-wal");
      await until(() => answered || (existsSync(wal) && statSync(wal).size > 8 * 1024 * 1024));
      expect(answered, "the batch must still be running when the host is killed").toBe(false);
      host.process.kill("SIGKILL");
      await exited;
      await sent;

      const again = await startHost({ appDir });
      try {
        await ok(again, "load", { db: DB });
        const [{ n }] = (await ok(again, "select", { db: DB, query: "SELECT count(*) AS n FROM big", values: [] })) as [{ n: number }];
        expect([0, rows]).toContain(n);
        expect(await ok(again, "select", { db: DB, query: "PRAGMA integrity_check", values: [] })).toEqual([{ integrity_check: "ok" }]);
      } finally {
        await again.stop();
      }
    } finally {
      rmSync(appDir, { recursive: true, force: true });
    }
  });
});
