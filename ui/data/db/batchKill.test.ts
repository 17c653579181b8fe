// An invoice's one batch when the program dies under it (SIGKILL): after a start on the same
// application folder the invoice is there whole (row, ledger rows, stock of every line) or not
// at all, wherever the batch stood when the program died.
import { afterEach, describe, expect, it } from "vitest";
import { connectBridge, disconnectBridge } from "../bridge/client";
import { addItem } from "../catalogue";
import { getInvoiceById } from "../invoices";
import { addInvoice } from "../invoices/issuing";
import { addCustomer } from "../customers";
import { startDataLayer } from "../startup";
import { startHost, type RunningHost } from "../../testing/host";
import { cash, invoiceOf, ledgerOf, line, stockOf } from "../testing/invoiceFixtures";
import { closeDb } from "./sharedConnection";

startDataLayer();

let running: RunningHost | null = null;

async function begin(appDir?: string): Promise<RunningHost> {
  running = await startHost(appDir ? { appDir } : { keepAppDir: true });
  connectBridge({ url: running.url, key: running.key });
  return running;
}

async function kill(host: RunningHost): Promise<void> {
  const exited = new Promise((resolve) => host.process.once("exit", resolve));
  host.process.kill("SIGKILL");
  await exited;
  await closeDb().catch(() => {});
  disconnectBridge();
  running = null;
}

afterEach(async () => {
  await closeDb().catch(() => {});
  disconnectBridge();
  await running?.stop();
  running = null;
});

const LINES = 200;

// Where the kill lands: as the request leaves, or once the page has let other work run.
const killPoints: [string, () => Promise<void>][] = [
  ["as the request is sent", async () => {}],
  ["after the page has run its pending work", () => new Promise((resolve) => setImmediate(resolve))],
];

describe("an invoice batch killed half-way", () => {
  it.each(killPoints)("is whole or absent after a restart (%s)", async (_, wait) => {
    const host = await begin();
    const customer = await addCustomer({ id: crypto.randomUUID(), name: "مشتری", phone: "09120000001" });
    const items: string[] = [];
    for (let i = 0; i < LINES; i += 1) {
      const added = await addItem({ name: `کالا ${i}`, price: 10, quantity: 5 });
      if (added.status !== "created") throw new Error("no item");
      items.push(added.item.id);
    }
    const doc = invoiceOf(
      items.map((id) => line(1, 10, id)),
      { customer: { id: customer.id, name: String(customer.name) }, payments: [cash(100)] },
    );
    const saving = addInvoice(doc).catch(() => null);
    await wait();
    await kill(host);
    await saving;

    await begin(host.appDir);
    const stored = await getInvoiceById(doc.id!);
    const ledger = await ledgerOf(doc.id!);
    const stocks = await Promise.all(items.map(stockOf));
    if (stored) {
      expect(ledger.map((r) => r.type)).toEqual(["invoice", "payment"]);
      expect(new Set(stocks.map((s) => `${s.quantity}/${s.totalSold}`))).toEqual(new Set(["4/1"]));
    } else {
      expect(ledger).toEqual([]);
      expect(new Set(stocks.map((s) => `${s.quantity}/${s.totalSold}`))).toEqual(new Set(["5/0"]));
    }
  });
});
