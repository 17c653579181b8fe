// The home page's reads asked ahead: taken once, by the page opening for the same day (and, for
// the charts, the same currency); a page opening otherwise reads afresh.
import { describe, expect, it } from "vitest";
import { bridgeCalls, resetBridgeCalls } from "../../data/bridge/client";
import { getCustomersTotal } from "../../data/customers";
import { getDb } from "../../data/db/sharedConnection";
import { getInvoiceStats, getInvoicesPaginated, getInvoicesTotal } from "../../data/invoices";
import { useHost } from "../../data/testing/hostFixture";
import { askHomeAhead, takeChartReads, takeHomeReads, type HomeReaders } from "./homeReads";

useHost();

const readers: HomeReaders = {
  invoices: { getInvoicesPaginated, getInvoiecsTotal: getInvoicesTotal, getInvoiceStats },
  customers: { getCustomersTotal },
};
const TODAY = "1403/05/10";

describe("the home page's reads asked ahead", () => {
  it("are taken once for the same day, and the charts once for the same currency", async () => {
    await getDb();
    resetBridgeCalls();
    askHomeAhead(readers, TODAY, "IRR");
    expect(takeHomeReads("1403/05/11")).toBeNull();
    const reads = takeHomeReads(TODAY);
    expect(reads).not.toBeNull();
    expect(await reads!.counts).toEqual({ invoices: 0, customers: 0 });
    expect(await reads!.recent).toEqual([]);
    expect(takeHomeReads(TODAY)).toBeNull();
    expect(takeChartReads(TODAY, "USD")).toBeNull();
    const charts = takeChartReads(TODAY, "IRR");
    expect(charts).not.toBeNull();
    expect((await charts!).sales.monthly).toBeDefined();
    expect(takeChartReads(TODAY, "IRR")).toBeNull();
    // What was taken was read once: taking sends nothing of its own.
    const sent = bridgeCalls().get("plugin:sql|select") ?? 0;
    await Promise.all([reads!.stats, reads!.followUps, reads!.cheques]);
    expect(bridgeCalls().get("plugin:sql|select") ?? 0).toBe(sent);
  });

  it("asked again for the same day and currency before being taken, send nothing new", async () => {
    await getDb();
    const selectsOf = async (asks: string[]) => {
      resetBridgeCalls();
      for (const currency of asks) askHomeAhead(readers, TODAY, currency);
      const reads = takeHomeReads(TODAY)!;
      const charts = takeChartReads(TODAY, asks.at(-1)!);
      expect(charts).not.toBeNull();
      await Promise.all([reads.counts, reads.recent, reads.stats, reads.followUps, reads.cheques, charts]);
      return bridgeCalls().get("plugin:sql|select") ?? 0;
    };
    const once = await selectsOf(["IRR"]);
    expect(await selectsOf(["IRR", "IRR"])).toBe(once);
    // Another currency is asked afresh, and its reads serve.
    expect(await selectsOf(["IRR", "USD"])).toBeGreaterThan(once);
  });
});
