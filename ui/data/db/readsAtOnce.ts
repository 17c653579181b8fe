// A handle for reads only, whose reads started side by side go out as one batch call and share
// its answer: the opening's looks, which go out beside the schema's check before it is known
// whether the file has the tables they read. A failing read fails every read of its call.
import { invoke } from "../bridge/client";
import type { Db, ExecuteResult, Row } from "./dbHandle";
import { afterReadWindow, type PendingRead } from "./hostTransaction";
import type { OutsideReads } from "./outsideReads";

const READ_ONLY = "this handle only reads";

export class ReadsAtOnce implements Db {
  readonly inTransaction = false;
  private waiting: PendingRead[] = [];
  private scheduled = false;

  constructor(
    private readonly path: string,
    private readonly normalise: (values: readonly unknown[] | undefined) => unknown[],
    private readonly outside: Pick<OutsideReads, "send">,
  ) {}

  select<T = Row>(query: string, values?: readonly unknown[]): Promise<T[]> {
    return new Promise<Row[]>((resolve, reject) => {
      this.waiting.push({ query, values: this.normalise(values), resolve, reject });
      this.schedule();
    }) as Promise<T[]>;
  }

  async execute(): Promise<ExecuteResult> {
    throw new Error(READ_ONLY);
  }

  async write(): Promise<void> {
    throw new Error(READ_ONLY);
  }

  async transaction<T>(fn: (tx: Db) => Promise<T>): Promise<T> {
    return fn(this);
  }

  async part<T>(fn: () => Promise<T>): Promise<T> {
    return fn();
  }

  private schedule(): void {
    if (this.scheduled) return;
    this.scheduled = true;
    void (async () => {
      await afterReadWindow();
      this.scheduled = false;
      const reads = this.waiting;
      this.waiting = [];
      try {
        const answers = await this.outside.send(() =>
          invoke<{ rows?: Row[] }[]>("plugin:sql|batch", {
            db: this.path,
            statements: reads.map(({ query, values }) => ({ query, values })),
          }),
        );
        for (const [i, read] of reads.entries()) read.resolve(answers[i]?.rows ?? []);
      } catch (err) {
        for (const read of reads) read.reject(err);
      }
    })();
  }
}
