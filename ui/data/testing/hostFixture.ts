// Test fixture of the data-layer tests: a real headless host with a fresh application folder
// for the test file, the bridge pointed at it, and the shared connection closed at the end.
import { afterAll, beforeAll } from "vitest";
import { connectBridge } from "../bridge/client";
import { startHost, type HostOptions, type RunningHost } from "../../testing/host";
import type { Db, Row } from "../db/connection";
import { closeDb } from "../db/sharedConnection";
import { startDataLayer } from "../startup";

export interface HostFixture {
  readonly host: RunningHost;
}

/** Starts the host before the file's tests (after `prepare`, which may put files into the
 * application folder first) and stops it after them. */
export function useHost(options: HostOptions = {}): HostFixture {
  // Through the composition root, as the app and the public entry go.
  startDataLayer();
  let running: RunningHost | undefined;
  beforeAll(async () => {
    running = await startHost(options);
    connectBridge({ url: running.url, key: running.key });
  });
  afterAll(async () => {
    await closeDb();
    await running?.stop();
  });
  return {
    get host(): RunningHost {
      if (!running) throw new Error("the host has not started");
      return running;
    },
  };
}

/** A real connection that counts the statements sent through it (writes count as executes). */
export function countingDb(inner: Db): Db & { selects: number; executes: number } {
  const counted = {
    selects: 0,
    executes: 0,
    get inTransaction() {
      return inner.inTransaction;
    },
    execute(query: string, values?: readonly unknown[]) {
      counted.executes += 1;
      return inner.execute(query, values);
    },
    write(query: string, values?: readonly unknown[]) {
      counted.executes += 1;
      return inner.write(query, values);
    },
    part<T>(fn: () => Promise<T>) {
      return inner.part(fn);
    },
    select<T = Row>(query: string, values?: readonly unknown[]) {
      counted.selects += 1;
      return inner.select<T>(query, values);
    },
    transaction<T>(fn: (tx: Db) => Promise<T>) {
      return inner.transaction(fn);
    },
  };
  return counted;
}
