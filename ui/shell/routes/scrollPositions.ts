// Where each visited page of the history was scrolled to, by its history entry. A new page
// opens at its top; going back or forward puts the page where it was left.

export interface ScrollMemory {
  /** The position last seen on an entry. */
  remember(key: string, y: number): void;
  /** Where an entry was left; 0 for an entry never scrolled. */
  positionOf(key: string): number;
}

/** Holds the positions of the most recent entries (a long session visits many pages). */
export function scrollMemory(limit = 200): ScrollMemory {
  const positions = new Map<string, number>();
  return {
    remember(key, y) {
      positions.delete(key);
      positions.set(key, Math.max(0, Math.round(y)));
      if (positions.size > limit) positions.delete(positions.keys().next().value as string);
    },
    positionOf: (key) => positions.get(key) ?? 0,
  };
}

/** Whether a navigation returns to an entry (back, forward) rather than opening a new one. */
export const returnsToEntry = (navigationType: string): boolean => navigationType === "POP";
