// One reminder syncer on its timers: a first run some time after the settings load, an hourly
// run, and runs on window focus and on data events, at once or after a quiet wait. A run that
// starts while the previous one still runs is skipped, not queued.

export interface WorkerTimings {
  firstDelayMs: number;
  repeatMs: number;
  /** Window events that trigger a run. */
  events: readonly string[];
  /** 0: run at once on an event; otherwise the wait after the last event. */
  eventDelayMs: number;
}

export const FIRST_RUN_MS = 5_000;
export const HOURLY_MS = 3_600_000;
export const QUIET_WAIT_MS = 2_000;

/** Starts the worker; answers the function that stops every timer and listener. */
export function startReminderWorker(run: () => Promise<unknown>, failureText: string, timings: WorkerTimings): () => void {
  let running = false;
  let stopped = false;
  const runOnce = () => {
    if (running || stopped) return;
    running = true;
    run()
      .catch((error: unknown) => console.error(failureText, error))
      .finally(() => {
        running = false;
      });
  };
  const first = window.setTimeout(runOnce, timings.firstDelayMs);
  const hourly = window.setInterval(runOnce, timings.repeatMs);
  let wait: number | undefined;
  const onEvent = () => {
    if (timings.eventDelayMs <= 0) {
      runOnce();
      return;
    }
    window.clearTimeout(wait);
    wait = window.setTimeout(runOnce, timings.eventDelayMs);
  };
  for (const name of timings.events) window.addEventListener(name, onEvent);
  return () => {
    stopped = true;
    window.clearTimeout(first);
    window.clearInterval(hourly);
    window.clearTimeout(wait);
    for (const name of timings.events) window.removeEventListener(name, onEvent);
  };
}
