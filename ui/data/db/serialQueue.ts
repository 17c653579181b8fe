// One write operation at a time on a database, inside this page: a write that reads first and
// sends its statements later must not interleave with another write of the same page (the
// program is single-instance, so no other writer exists).

export class SerialQueue {
  private tail: Promise<unknown> = Promise.resolve();

  /** Runs `job` once every job queued before it has ended (whether it succeeded or failed). */
  run<T>(job: () => Promise<T>): Promise<T> {
    const result = this.tail.then(job, job);
    this.tail = result.then(
      () => undefined,
      () => undefined,
    );
    return result;
  }
}
