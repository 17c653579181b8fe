// The reads a page sends outside its own transaction, kept from piling up while that
// transaction is open on the host. The host runs none of them until the transaction ends, so
// each one sent meanwhile only waits there, holding one of the few connections a browser keeps
// to the host (six in Chromium, one of them the host's message stream). Enough of them and the
// transaction's own next statement cannot even be sent: it waits behind them until the host
// gives the idle transaction up, and the write fails. So while it is open only a few go; the
// rest wait here and go once it has ended. A few, not none: a read sent on the shared handle
// from inside a transaction's own work still ends as it did before, with the host's give-up,
// instead of never.

/** Outside reads on their way while this page's host transaction is open. */
const READS_BESIDE_OPEN_TRANSACTION = 2;

export class OutsideReads {
  private transactionOpen = false;
  private inFlight = 0;
  private waiting: (() => void)[] = [];

  /** Sends `read` now, or once the open transaction has ended or a place is free. */
  async send<T>(read: () => Promise<T>): Promise<T> {
    while (this.transactionOpen && this.inFlight >= READS_BESIDE_OPEN_TRANSACTION) {
      await new Promise<void>((resolve) => this.waiting.push(resolve));
    }
    this.inFlight += 1;
    try {
      return await read();
    } finally {
      this.inFlight -= 1;
      this.waiting.shift()?.();
    }
  }

  /** The page's transaction is about to open on the host. */
  opening(): void {
    this.transactionOpen = true;
  }

  /** The page's transaction has ended on the host (committed, rolled back or given up). */
  ended(): void {
    this.transactionOpen = false;
    const waiting = this.waiting;
    this.waiting = [];
    for (const wake of waiting) wake();
  }
}
