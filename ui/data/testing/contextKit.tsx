// Test harness of the data-context tests: the provider rendered in jsdom against the real
// headless host, the window events counted, and console.error captured.
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { vi, type MockInstance } from "vitest";
import { getDb } from "../db/sharedConnection";
import { AppDataProvider } from "../context/AppDataProvider";
import type { AppDataContextValue } from "../context/AppDataContext";
import { DATA_UPDATED_EVENT, SETTINGS_CHANGED_EVENT } from "../context/events";
import { useAppData } from "../context/hooks";

export interface RenderedData {
  /** The context of the latest render. */
  readonly current: AppDataContextValue;
  /** Runs a call on the context inside act, so its state updates land before it answers. */
  call<T>(fn: (c: AppDataContextValue) => Promise<T>): Promise<T>;
  unmount(): void;
}

/** The provider mounted, after its three mount loads have finished. */
export async function renderData(): Promise<RenderedData> {
  const wrapper = ({ children }: { children: ReactNode }) => <AppDataProvider>{children}</AppDataProvider>;
  const hook = renderHook(() => useAppData(), { wrapper });
  // The first mount opens the database and runs its start-up steps: on a busy machine that takes
  // longer than waitFor's one-second default, which is no failure of the provider.
  await waitFor(
    () => {
      const c = hook.result.current;
      if (c.settings.isLoading || c.items.isLoading || c.notes.isLoading) throw new Error("still loading");
    },
    { timeout: 30_000 },
  );
  return {
    get current() {
      return hook.result.current;
    },
    async call<T>(fn: (c: AppDataContextValue) => Promise<T>): Promise<T> {
      let answer: T | undefined;
      await act(async () => {
        answer = await fn(hook.result.current);
      });
      return answer as T;
    },
    unmount: () => hook.unmount(),
  };
}

export interface EventLog {
  dataUpdated: number;
  settingsChanged: unknown[];
  reset(): void;
  stop(): void;
}

export function countEvents(): EventLog {
  const log: EventLog = {
    dataUpdated: 0,
    settingsChanged: [],
    reset() {
      log.dataUpdated = 0;
      log.settingsChanged = [];
    },
    stop() {
      window.removeEventListener(DATA_UPDATED_EVENT, onData);
      window.removeEventListener(SETTINGS_CHANGED_EVENT, onSettings);
    },
  };
  const onData = () => {
    log.dataUpdated += 1;
  };
  const onSettings = (event: Event) => {
    log.settingsChanged.push((event as CustomEvent<unknown>).detail);
  };
  window.addEventListener(DATA_UPDATED_EVENT, onData);
  window.addEventListener(SETTINGS_CHANGED_EVENT, onSettings);
  return log;
}

/** console.error captured (and kept quiet) for the length of a test. */
export function captureErrors(): MockInstance<(...args: unknown[]) => void> {
  return vi.spyOn(console, "error").mockImplementation(() => undefined);
}

/** The first argument of every captured console.error call. */
export const loggedTexts = (spy: MockInstance<(...args: unknown[]) => void>): unknown[] => spy.mock.calls.map((args) => args[0]);

export async function rows<T = Record<string, unknown>>(sql: string, values: unknown[] = []): Promise<T[]> {
  return (await getDb()).select<T>(sql, values);
}

export async function exec(sql: string, values: unknown[] = []): Promise<void> {
  await (await getDb()).execute(sql, values);
}
