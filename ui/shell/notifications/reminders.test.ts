// @vitest-environment jsdom
// The reminder collectors' windows and texts, and the replace-by-type rule on the real store.
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Expense } from "../../data/expenses";
import type { UnpaidInstallment } from "../../data/instalments";
import { getNotifications, NOTIFICATIONS_CHANGED_EVENT, upsertNotification } from "../../data/notifications";
import type { RentalContract, RentalReceipt } from "../../data/rentals";
import { collectExpenseReminders, syncExpenseReminders } from "./expenseReminders";
import { collectInstallmentReminders } from "./instalmentReminders";
import { badgeCount, notificationAge } from "./notificationAge";
import { orderNotifications, syncAutoBackupNotification } from "./notificationStore";
import { collectRentalReminders } from "./rentalReminders";
import { replaceNotificationsOfType } from "./replaceByType";

const TODAY = "1403/05/20";

const expense = (fields: Partial<Expense>): Expense => ({
  id: "e1",
  title: "اجاره دفتر",
  category: "",
  description: "",
  amount: 5_000_000,
  currency: "IRT",
  type: "monthly",
  interval: 1,
  startDate: "1403/01/01",
  endDate: "",
  dueDay: null,
  remindDays: 3,
  isActive: 1,
  createdAt: "",
  updatedAt: "",
  ...fields,
});

const instalment = (fields: Partial<UnpaidInstallment>): UnpaidInstallment => ({
  invoiceId: "inv-1",
  invoiceNumber: "00012",
  customerId: "c1",
  customerName: "رضا کریمی",
  customerPhone: "",
  customerSecondPhone: "",
  customerLocalPhone: "",
  currency: "IRT",
  id: "i1",
  number: 1,
  amount: 1_000_000,
  paidAmount: 0,
  remaining: 1_000_000,
  dueDate: TODAY,
  chequeDueDate: "",
  chequeNumber: "",
  ...fields,
});

const contract = (fields: Partial<RentalContract>): RentalContract => ({
  id: "r1",
  number: "1",
  rentalItemId: "item-1",
  customerId: "",
  renterName: "مریم احمدی",
  renterPhone: "",
  rentAmount: 1_000_000,
  unit: "month",
  interval: 3,
  startDate: "1403/04/24",
  endDate: "1403/07/24",
  returnDate: "",
  status: "active",
  deposit: 0,
  currency: "IRT",
  notes: "",
  data: {},
  createdAt: "",
  updatedAt: "",
  ...fields,
});

beforeEach(() => localStorage.clear());

describe("expense reminders", () => {
  it.each([
    [
      "a once-off with remindDays 10, due in 3 days",
      { type: "once" as const, startDate: "1403/05/23", remindDays: 10 },
      ["سررسید هزینه نزدیک است"],
    ],
    ["a once-off with remindDays 10, due in 4 days", { type: "once" as const, startDate: "1403/05/24", remindDays: 10 }, []],
    ["a monthly one with remindDays 0, due tomorrow", { startDate: "1403/05/21", remindDays: 0 }, []],
    ["a monthly one with remindDays 0, due today", { startDate: "1403/05/20", remindDays: 0 }, ["سررسید هزینه امروز است"]],
    ["a monthly one with remindDays 0, overdue", { startDate: "1403/05/19", endDate: "1403/05/19", remindDays: 0 }, ["هزینه معوق شده"]],
    ["an inactive one", { startDate: "1403/05/20", isActive: 0 }, []],
  ])("%s", (_name, fields, titles) => {
    const list = collectExpenseReminders([expense(fields)], [], TODAY);
    expect(list.map((r) => r.title)).toEqual(titles);
    for (const r of list) expect(r).toMatchObject({ type: "expense", icon: "expense", href: "/dashboard/expenses" });
  });

  it("an unchanged run writes nothing and keeps createdAt; an empty run clears only its own type", () => {
    vi.useFakeTimers({ now: 1_000 });
    try {
      upsertNotification("update", { type: "update", icon: "update", tone: "success", title: "t", description: "d", href: "/" });
      const list = collectExpenseReminders([expense({ startDate: "1403/05/20" })], [], TODAY);
      expect(syncExpenseReminders(list)).toBe(1);
      let events = 0;
      const count = () => (events += 1);
      window.addEventListener(NOTIFICATIONS_CHANGED_EVENT, count);
      vi.setSystemTime(9_000);
      syncExpenseReminders(collectExpenseReminders([expense({ startDate: "1403/05/20" })], [], TODAY));
      expect(events).toBe(0);
      expect(getNotifications()[list[0]!.id]?.createdAt).toBe(1_000);
      syncExpenseReminders([]);
      window.removeEventListener(NOTIFICATIONS_CHANGED_EVENT, count);
      expect(Object.keys(getNotifications())).toEqual(["update"]);
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("instalment reminders", () => {
  it.each([
    ["due in 5 days", "1403/05/25", ["قسط تا ۵ روز دیگر"]],
    ["due in 6 days", "1403/05/26", []],
    ["due today", "1403/05/20", ["سررسید قسط امروز است"]],
  ])("%s", (_name, dueDate, titles) => {
    expect(collectInstallmentReminders([instalment({ dueDate })], TODAY).map((r) => r.title)).toEqual(titles);
  });

  it("gives one reminder for three overdue instalments of a sale, the most overdue, with the others counted", () => {
    const list = collectInstallmentReminders(
      [
        instalment({ id: "i3", number: 3, dueDate: "1403/05/10" }),
        instalment({ id: "i1", number: 1, dueDate: "1403/03/10" }),
        instalment({ id: "i2", number: 2, dueDate: "1403/04/10" }),
        instalment({ id: "i4", number: 4, dueDate: "1403/05/22", chequeDueDate: "1403/05/23", chequeNumber: "5544" }),
      ],
      TODAY,
    );
    expect(list.map((r) => r.id)).toEqual(["installment-due-inv-1-i1", "installment-due-inv-1-i4"]);
    expect(list[0]!.description).toMatch(
      /^قسط ۱ از فاکتور ۰۰۰۱۲ برای رضا کریمی به مبلغ .+\. سررسید: ۱۴۰۳\/۰۳\/۱۰، ۷۲ روز تأخیر و ۲ قسط معوق دیگر از همین فاکتور\.$/,
    );
    expect(list[1]!.description).toContain("سررسید چک ۵۵۴۴: ۱۴۰۳/۰۵/۲۳، ۳ روز دیگر.");
    expect(list[0]).toMatchObject({ tone: "warning", title: "قسط معوق", href: "/dashboard/invoices/preview?id=inv-1" });
  });
});

describe("rental reminders", () => {
  const receipt = (dueDate: string, amount: number): RentalReceipt => ({
    id: `p-${dueDate}`,
    rentalId: "r1",
    dueDate,
    amount,
    currency: "IRT",
    paymentDate: dueDate,
    method: "cash",
    note: "",
    createdAt: "",
  });
  const items = [{ id: "item-1", name: "دوربین", code: "", isActive: 1 }] as never[];

  it.each([
    ["a period due in 4 days", contract({ startDate: "1403/05/24", endDate: "1403/08/24" }), ["rental-due-r1-1403/05/24"]],
    ["a period due in 5 days", contract({ startDate: "1403/05/25", endDate: "1403/08/25" }), []],
    [
      "a contract ending in 4 days, its periods received",
      contract({ startDate: "1403/02/24", endDate: "1403/05/24", interval: 3 }),
      ["rental-end-r1"],
    ],
  ])("%s", (_name, rental, ids) => {
    const receipts = ids.includes("rental-end-r1") ? ["1403/02/24", "1403/03/24", "1403/04/24"].map((d) => receipt(d, 1_000_000)) : [];
    expect(collectRentalReminders([rental], items, receipts, TODAY).map((r) => r.id)).toEqual(ids);
  });

  it("an ended contract still reminds of its open period, a cancelled one never", () => {
    const ended = contract({ status: "ended", startDate: "1403/04/10", endDate: "1403/05/10", interval: 1 });
    const [overdue] = collectRentalReminders([ended], items, [], TODAY);
    expect(overdue).toMatchObject({ id: "rental-due-r1-1403/04/10", tone: "warning", title: "اجاره معوق" });
    expect(overdue!.description).toMatch(
      /^قرارداد اجاره دوربین برای مریم احمدی — دورهٔ ۱۴۰۳\/۰۴\/۱۰ \(ماه\) پرداخته نشده است \(۴۱ روز گذشته\)\. مبلغ: ۱٬۰۰۰٬۰۰۰ .+\.$/,
    );
    expect(collectRentalReminders([{ ...ended, status: "cancelled" }], items, [], TODAY)).toEqual([]);
  });

  it("raises no period reminder when nothing is left to pay on the open periods", () => {
    const prepaid = contract({ startDate: "1403/05/20", endDate: "1403/06/20", interval: 1 });
    expect(collectRentalReminders([prepaid], items, [receipt("", 1_000_000)], TODAY)).toEqual([]);
  });
});

describe("the bell's list", () => {
  it("puts the automatic-backup warning first, above newer success notices", () => {
    vi.useFakeTimers({ now: 1_000 });
    try {
      syncAutoBackupNotification(false);
      vi.setSystemTime(5_000);
      upsertNotification("update", { type: "update", icon: "update", tone: "success", title: "t", description: "d", href: "/" });
      expect(orderNotifications(getNotifications()).map((n) => n.id)).toEqual(["auto-backup", "update"]);
      syncAutoBackupNotification(true);
      expect(Object.keys(getNotifications())).toEqual(["update"]);
    } finally {
      vi.useRealTimers();
    }
  });

  it.each([
    [0, "۰"],
    [99, "۹۹"],
    [100, "۹۹+"],
  ])("counts %d as %s", (count, shown) => {
    expect(badgeCount(count)).toBe(shown);
  });

  it.each([
    [30_000, "همین حالا"],
    [5 * 60_000, "۵ دقیقه پیش"],
    [3 * 3_600_000, "۳ ساعت پیش"],
    [2 * 86_400_000, "۲ روز پیش"],
  ])("an age of %d ms reads %s", (age, shown) => {
    expect(notificationAge(10_000_000_000 - age, 10_000_000_000)).toBe(shown);
  });

  it("replaces only the records of its own type", () => {
    upsertNotification("rental-end-x", { type: "rental", icon: "rental", tone: "warning", title: "a", description: "b", href: "/" });
    upsertNotification("expense-due-x", { type: "expense", icon: "expense", tone: "warning", title: "a", description: "b", href: "/" });
    replaceNotificationsOfType("rental", []);
    expect(Object.keys(getNotifications())).toEqual(["expense-due-x"]);
  });
});
