// A write whose transaction is open on the host while the page sends many reads beside it, as
// a busy screen does: "run-transaction" runs it, and "transaction-result" reads
// "<how it ended>|<the rows each outside read counted>", so a browser test can see that the
// transaction still ends and that every read waited for it.
import { useState } from "react";
import { getDb } from "../../data";
import { CheckStatus } from "../CheckStatus";

/** More than a browser keeps connections to one host. */
const OUTSIDE_READS = 8;

async function runBesideReads(): Promise<string> {
  const db = await getDb();
  const outside: Promise<{ n: number }[]>[] = [];
  const count = "SELECT COUNT(*) AS n FROM item_categories WHERE name = 'وارسی تراکنش'";
  try {
    await db.transaction(async (tx) => {
      // An answer is needed, so the transaction opens on the host here.
      await tx.execute("INSERT INTO item_categories (id, name) VALUES (?, 'وارسی تراکنش')", [crypto.randomUUID()]);
      for (let i = 0; i < OUTSIDE_READS; i += 1) outside.push(db.select<{ n: number }>(count));
      // Long enough for the reads to be on their way before the transaction's next statement.
      await new Promise((resolve) => setTimeout(resolve, 300));
      await tx.select(count);
    });
  } catch (err) {
    return `failed: ${err instanceof Error ? err.message : String(err)}|`;
  }
  const counted = await Promise.all(outside.map((read) => read.then(([row]) => String(row?.n ?? "?"))));
  return `committed|${counted.join(",")}`;
}

export default function TransactionReadsCheck() {
  const [result, setResult] = useState("");
  const [running, setRunning] = useState(false);
  return (
    <main className="p-6 font-sans">
      <button
        type="button"
        data-testid="run-transaction"
        disabled={running}
        onClick={() => {
          setRunning(true);
          void runBesideReads().then((text) => {
            setResult(text);
            setRunning(false);
          });
        }}
      >
        اجرا
      </button>
      <output data-testid="transaction-result">{result}</output>
      <CheckStatus ready />
    </main>
  );
}
