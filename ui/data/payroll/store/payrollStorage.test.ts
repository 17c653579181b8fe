import { readFileSync } from "node:fs";
import { join } from "node:path";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { useHost } from "../../testing/hostFixture";
import { getUserSettings } from "../../settings/userSettings";
import { computeOneOffSlip, computePayrollSlip } from "../slip";
import type { PayrollItem, PayrollRates, Personnel } from "../types";
import {
  addPayrollItem,
  addPersonnel,
  buildMonthlyDraft,
  deletePayrollItem,
  getPayrollExpenseOccurrences,
  getPayrollItems,
  getPayrollYearSummary,
  markPayrollPaid,
  ratesFor,
  savePayrollRates,
  savePayrollRun,
  setPersonnelActive,
  updatePayrollItem,
} from "./index";

const fixture = useHost();

const RATES = { insuranceEmployeePercent: 7, insuranceEmployerPercent: 23, insuredFloor: null, insuredCeiling: null, taxBrackets: [] };

let people = 0;
async function person(fields: Record<string, unknown> = {}): Promise<Personnel> {
  people += 1;
  const added = await addPersonnel({ name: `شخص ${people}`, baseSalary: 1000, ...fields });
  if ("status" in added) throw new Error("unexpected duplicate");
  return added;
}

async function item(fields: Parameters<typeof addPayrollItem>[0]): Promise<PayrollItem> {
  const answer = await addPayrollItem(fields);
  if (!("id" in answer)) throw new Error(`not stored: ${JSON.stringify(answer)}`);
  return answer;
}

describe("yearly rates", () => {
  it("saving a year keeps the other years, and the rates read before the first-run setup", async () => {
    expect(await getUserSettings()).toBeNull();
    expect(await ratesFor(1403)).toBeNull();
    await savePayrollRates(1403, RATES);
    const map = await savePayrollRates("۱۴۰۴", { ...RATES, insuranceEmployeePercent: 8, year: "1404" });
    expect(Object.keys(map).sort()).toEqual(["1403", "1404"]);
    expect(map["1404"]).not.toHaveProperty("year");
    expect(await ratesFor("1403")).toMatchObject({ year: "1403", insuranceEmployeePercent: 7 });
    expect(await ratesFor(1404)).toMatchObject({ year: "1404", insuranceEmployeePercent: 8 });
    await expect(savePayrollRates("", RATES)).rejects.toThrow();

    // Two saves at once both land.
    await Promise.all([savePayrollRates(1405, RATES), savePayrollRates(1406, RATES)]);
    expect(await ratesFor(1405)).not.toBeNull();
    expect(await ratesFor(1406)).not.toBeNull();
    // The file is written by the store as the saves land.
    await vi.waitFor(
      () => {
        const file = JSON.parse(readFileSync(join(fixture.host.appDir, "user-settings.json"), "utf8")) as Record<string, unknown>;
        expect(Object.keys(file.payrollRates as object).sort()).toEqual(["1403", "1404", "1405", "1406"]);
      },
      { timeout: 30000, interval: 50 },
    );
  });
});

// Saving again is harmless, so each group below can stand on its own.
const withRates = () => beforeAll(() => Promise.all([savePayrollRates(1403, RATES), savePayrollRates(1404, RATES)]));

describe("payroll items", () => {
  withRates();
  it("keeps one monthly slip per person and period, whichever field moves an item onto another", async () => {
    const [a, b] = [await person(), await person()];
    const first = await item({ personnelId: a.id, period: "۱۴۰۳/۵/۱", kind: "monthly", gross: 100 });
    expect(first.period).toBe("1403/05/01");
    expect(await addPayrollItem({ personnelId: a.id, period: "1403/05/01", kind: "monthly" })).toEqual({ status: "exists", slip: first });
    const bonus = await item({ personnelId: a.id, period: "1403/05/01", kind: "bonus" });

    const other = await item({ personnelId: b.id, period: "1403/05/01", kind: "monthly" });
    const elsewhere = await item({ personnelId: a.id, period: "1403/06/01", kind: "monthly" });
    const cases: [string, string, Parameters<typeof updatePayrollItem>[1]][] = [
      ["kind", bonus.id, { kind: "monthly" }],
      ["period", elsewhere.id, { period: "1403/05/01" }],
      ["person", other.id, { personnelId: a.id }],
    ];
    for (const [, id, change] of cases) {
      expect(await updatePayrollItem(id, change)).toMatchObject({ status: "exists", slip: { id: first.id } });
    }
    expect(await updatePayrollItem(first.id, { net: 90, data: { note: "ok" } })).toMatchObject({
      net: 90,
      gross: 100,
      data: { note: "ok" },
    });
    expect(await updatePayrollItem("nope", { net: 1 })).toBeNull();
    expect(await addPayrollItem({ personnelId: a.id })).toEqual({ error: "incomplete" });
  });

  it("numbers the items of a period one after the highest, so a deleted number never comes back", async () => {
    const p = await person();
    const numbers: string[] = [];
    for (const kind of ["monthly", "advance", "advance", "bonus"])
      numbers.push((await item({ personnelId: p.id, period: "1402/05/01", kind })).number);
    expect(numbers).toEqual(["140205-001", "140205-002", "140205-003", "140205-004"]);
    await deletePayrollItem((await getPayrollItems({ period: "1402/05/01", kind: "advance" }))[0]!.id);
    expect((await item({ personnelId: p.id, period: "1402/05/01", kind: "advance" })).number).toBe("140205-005");
    expect((await item({ personnelId: p.id, period: "1402/06/01", kind: "advance", number: "دستی" })).number).toBe("دستی");
    expect((await item({ personnelId: p.id, period: "1402/06/01", kind: "advance" })).number).toBe("140206-001");
  });

  it("stores a slip's amounts and payload, refuses an overflowing or rate-less slip, and records the net when paid", async () => {
    const p = await person();
    const rates = (await ratesFor(1403)) as PayrollRates;
    const slip = computePayrollSlip({ person: p, rates });
    const stored = await item({ personnelId: p.id, period: "1401/01/01", slip, status: "saved", data: { titleSnapshot: p.name } });
    expect(stored).toMatchObject({
      gross: 1000,
      insuranceEmployee: 70,
      net: 930,
      benefitsTotal: 1000,
      data: { titleSnapshot: p.name, insuredBase: 1000 },
    });

    const overflow = computePayrollSlip({ person: p, rates, monthInput: { deductions: [{ amount: 5000 }] } });
    expect(await addPayrollItem({ personnelId: p.id, period: "1401/02/01", slip: overflow })).toEqual({ error: "overflow" });
    expect(await addPayrollItem({ personnelId: p.id, period: "1401/02/01", slip: computePayrollSlip({ person: p, rates: null }) })).toEqual(
      { error: "no-rates" },
    );

    const paid = await markPayrollPaid(stored.id, { payDate: "۱۴۰۱/۱/۳۰", description: "  نقد " });
    expect(paid).toMatchObject({
      status: "paid",
      payDate: "1401/01/30",
      data: { titleSnapshot: p.name, payment: { method: "نقدی", amount: 930, description: "نقد" } },
    });
    expect((await getPayrollItems({ personnelId: p.id }))[0]).toEqual(paid);
    expect(await markPayrollPaid("nope")).toBeNull();
  });
});

describe("the monthly run", () => {
  withRates();
  it("lists saved slips, archived persons paid that month, and outstanding advances; leaves out those not yet started", async () => {
    const period = "1403/07/01";
    const saved = await person({ name: "الف ذخیره" });
    const archived = await person({ name: "ب بایگانی" });
    const fresh = await person({ name: "پ تازه", startDate: "1403/07/30" });
    const later = await person({ name: "ت بعدی", startDate: "1403/08/01" });
    const undated = await person({ name: "ث بی‌تاریخ" });

    const repaid = await item({ personnelId: fresh.id, period: "1403/06/01", kind: "advance", gross: 50, net: 50, currency: "IRT" });
    const open = await item({ personnelId: fresh.id, period: "1403/07/01", kind: "advance", gross: 40, net: 40 });
    await item({ personnelId: fresh.id, period: "1403/08/01", kind: "advance", gross: 30, net: 30 });
    await item({ personnelId: fresh.id, period: "1403/07/01", kind: "advance", gross: 20, net: 20, currency: "USD" });
    await item({
      personnelId: undated.id,
      period: "1403/05/01",
      kind: "monthly",
      data: { deductions: [{ key: "loan", title: "مساعده", amount: 50, refItemId: repaid.id }] },
    });
    const savedSlip = await item({ personnelId: saved.id, period, kind: "monthly", status: "saved" });
    const archivedSlip = await item({ personnelId: archived.id, period, kind: "monthly", status: "paid" });
    await setPersonnelActive(archived.id, false);

    const draft = await buildMonthlyDraft("۱۴۰۳/۷/۱", {
      currency: "IRT",
      monthInputs: { [undated.id]: { overtime: { hours: 2, unitPrice: 10 } } },
    });
    if ("error" in draft) throw new Error("no rates");
    const mine = draft.rows.filter((r) => [saved, archived, fresh, later, undated].some((p) => p.id === r.person.id));
    expect(mine.map((r) => [r.person.name, r.isSaved])).toEqual([
      ["الف ذخیره", true],
      ["ب بایگانی", true],
      // In Persian alphabetical order: "پ" comes before "ث".
      ["پ تازه", false],
      ["ث بی‌تاریخ", false],
    ]);
    expect(draft.notStarted).toBe(1);
    expect(mine[0]!.slip).toEqual(savedSlip);
    expect(mine[1]!.slip).toEqual(archivedSlip);
    expect(mine[3]!.slip).toMatchObject({ gross: 1020 });
    expect(mine[2]!.outstandingAdvances).toEqual([{ id: open.id, period: "1403/07/01", amount: 40 }]);

    expect(await buildMonthlyDraft("1399/01/01")).toEqual({ period: "1399/01/01", error: "no-rates", year: 1399 });
  });

  it("saves the new rows of a run and skips the saved and the failing ones", async () => {
    const period = "1404/01/01";
    const rates = (await ratesFor(1404)) as PayrollRates;
    const [a, b, c] = [await person(), await person(), await person()];
    const existing = await item({ personnelId: c.id, period, kind: "monthly" });
    const result = await savePayrollRun(period, [
      { person: a, slip: computePayrollSlip({ person: a, rates }) },
      { personnelId: b.id, person: b, slip: computePayrollSlip({ person: b, rates, monthInput: { deductions: [{ amount: 9999 }] } }) },
      { person: c, slip: existing, isSaved: true },
      { person: c, slip: computePayrollSlip({ person: c, rates }) },
      { slip: computePayrollSlip({ person: a, rates }) },
    ]);
    expect(result.saved.map((s) => [s.personnelId, s.status, s.data.titleSnapshot])).toEqual([[a.id, "saved", a.name]]);
    expect(result.skipped).toEqual([
      { personnelId: b.id, reason: "overflow" },
      { personnelId: c.id, reason: "exists" },
      { personnelId: c.id, reason: "exists" },
    ]);
  });
});

describe("payroll in reports", () => {
  withRates();
  it("reaches profit and loss at gross for saved and paid slips only, and summarises a person's year", async () => {
    const p = await person({ name: "گزارش" });
    const rates = (await ratesFor(1403)) as PayrollRates;
    const monthly = await item({
      personnelId: p.id,
      period: "1403/03/01",
      kind: "monthly",
      status: "paid",
      slip: computePayrollSlip({ person: p, rates }),
      data: { titleSnapshot: "نام قدیم" },
    });
    const bonus = await item({
      personnelId: p.id,
      period: "1403/12/01",
      kind: "bonus",
      status: "saved",
      slip: computeOneOffSlip({ person: p, rates, kind: "bonus", amount: 500 }),
    });
    await item({ personnelId: p.id, period: "1403/04/01", kind: "monthly", status: "draft", gross: 1 });
    await item({ personnelId: p.id, period: "1403/04/01", kind: "advance", status: "paid", gross: 2 });
    await item({ personnelId: p.id, period: "1402/04/01", kind: "monthly", status: "saved", gross: 3, currency: "USD" });

    const lines = (await getPayrollExpenseOccurrences("IRT")).filter(
      (l) => [monthly.id, bonus.id].some((id) => l.key.endsWith(id)) || l.title === "گزارش",
    );
    expect(lines).toEqual([
      {
        key: `payroll:${monthly.id}`,
        dueDate: "1403/03/01",
        amount: 1000,
        currency: "IRT",
        category: "حقوق و دستمزد",
        title: "نام قدیم",
        payroll: true,
      },
      {
        key: `payroll:${bonus.id}`,
        dueDate: "1403/12/01",
        amount: 500,
        currency: "IRT",
        category: "حقوق و دستمزد",
        title: "گزارش",
        payroll: true,
      },
    ]);

    const year = await getPayrollYearSummary(p.id, 1399);
    expect([year.person?.id, year.years, year.year]).toEqual([p.id, [1403, 1402], 1403]);
    expect(year.summary?.totals).toMatchObject({ workedMonths: 1, advance: 2, oneOff: { gross: 500 } });
  });
});
