// The rentals page's derived views over 2,000 contracts on 200 items with 30,000 receipts: the
// calendar year (spans, twelve months by items, the double-booking and open notes), the
// contract page's balances, and the receipts view of a 120-period contract. Pure computation,
// no host.
//
//   npx vitest run --config bench/vitest.config.ts bench/rentalViews.bench.ts
import { describe, it } from "vitest";
import { addRentalBalances, decorateRentals, type RentalContract, type RentalItem, type RentalReceipt } from "../ui/data/rentals";
import { doubleBookingText, monthCell, monthFrames, openContractsText, spansByItem } from "../ui/rentals/calendar/calendarGrid";
import { receiptView } from "../ui/rentals/receipts/receiptRules";
import { rentalSpans } from "../ui/rentals/rentalSpans";
import { ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ITEMS = 200;
const CONTRACTS = 2000;
const RECEIPTS = 30000;
const pad = (n: number) => String(n).padStart(2, "0");

function book(): { items: RentalItem[]; contracts: RentalContract[]; receipts: RentalReceipt[] } {
  const items: RentalItem[] = Array.from({ length: ITEMS }, (_, i) => ({
    id: `i${i}`,
    name: `قلم ${i}`,
    code: `C-${i}`,
    category: "",
    operatingCost: i % 3 === 0 ? 10_000 : 0,
    operatingCostUnit: "month",
    currency: "IRT",
    isActive: i % 10 === 0 ? 0 : 1,
    notes: "",
    data: {},
    createdAt: "",
    updatedAt: "",
  }));
  const contracts: RentalContract[] = Array.from({ length: CONTRACTS }, (_, c) => {
    const month = 1 + (c % 12);
    return {
      id: `c${c}`,
      number: `1403-${c}`,
      rentalItemId: `i${c % ITEMS}`,
      customerId: "",
      renterName: `مستأجر ${c}`,
      renterPhone: "",
      rentAmount: 100_000,
      unit: c % 4 === 0 ? "day" : "month",
      interval: c % 4 === 0 ? 20 : 1 + (c % 15),
      startDate: `${1402 + (c % 2)}/${pad(month)}/${pad(1 + (c % 28))}`,
      endDate: c % 50 === 0 ? "" : `${1403 + (c % 2)}/${pad(month)}/${pad(1 + (c % 28))}`,
      returnDate: "",
      status: c % 9 === 0 ? "ended" : c % 13 === 0 ? "cancelled" : "active",
      deposit: 0,
      currency: "IRT",
      notes: "",
      data: {},
      createdAt: "",
      updatedAt: "",
    };
  });
  const receipts: RentalReceipt[] = Array.from({ length: RECEIPTS }, (_, r) => {
    const contract = contracts[r % CONTRACTS]!;
    return {
      id: `r${r}`,
      rentalId: contract.id,
      dueDate: contract.startDate,
      amount: 50_000,
      currency: "IRT",
      paymentDate: contract.startDate,
      method: "نقدی",
      note: "",
      createdAt: "",
    };
  });
  return { items, contracts, receipts };
}

describe("rental views", () => {
  it(`derives the calendar, the balances and the receipts view over ${CONTRACTS} contracts and ${RECEIPTS} receipts`, async () => {
    const { items, contracts, receipts } = book();
    const names = new Map(items.map((i) => [i.id, i.name]));
    const nameOf = (id: string) => names.get(id) ?? "";
    let cells = 0;
    const calendar = await timeRuns(RUNS, async () => {
      const spans = rentalSpans(decorateRentals(contracts, items));
      const byItem = spansByItem(spans);
      cells = 0;
      for (const frame of monthFrames(1403)) for (const item of items) cells += monthCell(frame, byItem.get(item.id) ?? []).bookedDays;
      doubleBookingText(spans, nameOf);
      openContractsText(spans, nameOf);
    });
    const page = contracts.slice(0, 15);
    const ids = new Set(page.map((c) => c.id));
    const pageReceipts = receipts.filter((r) => ids.has(r.rentalId));
    const balances = await timeRuns(RUNS, async () => {
      addRentalBalances(decorateRentals(page, items), pageReceipts);
    });
    const long: RentalContract = { ...contracts[1]!, unit: "day", interval: 120, endDate: "" };
    const longReceipts = Array.from({ length: 60 }, (_, d) => ({
      ...receipts[0]!,
      id: `l${d}`,
      rentalId: long.id,
      dueDate: long.startDate,
    }));
    const view = await timeRuns(RUNS, async () => {
      receiptView(long, items[0]!, longReceipts, "1403/05/20");
    });
    const text = textTable(
      ["operation", "median ms"],
      [
        [`calendar year: spans and 12 × ${ITEMS} cells (${cells} booked days)`, ms(calendar)],
        ["contracts page: names and balances of 15 contracts", ms(balances)],
        ["receipts view of a 120-period contract", ms(view)],
      ],
    );
    addToSummary(`Rental views over ${CONTRACTS} contracts and ${RECEIPTS} receipts (${RUNS} runs)`, text);
    console.log(text);
  });
});
