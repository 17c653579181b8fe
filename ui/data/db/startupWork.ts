// What the opening of the book is busy with, for a screen to show: the start-up steps that
// found work to do (a book from an older version, a restored archive) can take seconds on a
// large book, and the pages wait for them. Steps report how far they are; nothing is reported
// for a book that is up to date.

export interface StartupWork {
  /** The step at work, by its chain name. */
  step: string;
  /** The share done of all the work that runs at this opening, 0 to 1. */
  fraction: number;
}

type Listener = () => void;

let current: StartupWork | null = null;
const listeners = new Set<Listener>();

function publish(next: StartupWork | null): void {
  current = next;
  for (const listener of listeners) listener();
}

/** The work in progress, or null when the opening is not busy. */
export function startupWorkNow(): StartupWork | null {
  return current;
}

/** Calls `listener` whenever the work in progress changes; answers the function that stops. */
export function subscribeStartupWork(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** A step's report of its own progress: `done` of `total` parts finished. */
export type StepProgress = (done: number, total: number) => void;

/** Follows the steps of one opening: `count` steps will run, one after another. */
export function followStartupWork(count: number) {
  let index = 0;
  return {
    /** The next step starts; its reports move the whole work's share along. */
    begin(step: string): StepProgress {
      const base = index;
      index += 1;
      publish({ step, fraction: base / count });
      return (done, total) => publish({ step, fraction: (base + (total > 0 ? Math.min(done, total) / total : 1)) / count });
    },
    end(): void {
      publish(null);
    },
  };
}
