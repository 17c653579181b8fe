// The share of a backup's or restore's bytes done, as the whole percent a progress bar shows.

/** Rounded down, so that 100 stands only for the finished work; nothing to do counts as done. */
export function progressPercent(done: number, total: number): number {
  if (!(total > 0)) return 100;
  return Math.max(0, Math.min(100, Math.floor((done / total) * 100)));
}
