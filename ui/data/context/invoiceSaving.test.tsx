// Saving a sales invoice through the data context: the number it takes and the counter after
// it, and the customer step done in the same transaction as the invoice.
import "../testing/jsdomWindow";
import { cleanup } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { addCustomer, getCustomerById } from "../customers";
import { useHost } from "../testing/hostFixture";
import { getUserSettings, updateUserSettingsBatch } from "../settings";
import { cash, invoiceFor, line, newItem, unique } from "../testing/contextFixtures";
import { captureErrors, countEvents, exec, loggedTexts, renderData, rows } from "../testing/contextKit";

useHost();
afterEach(cleanup);

/** An empty sales book with the given numbering settings, and the provider mounted over it. */
async function freshBook(numbering: Record<string, unknown>) {
  await exec("DELETE FROM customer_ledger");
  await exec("DELETE FROM invoices");
  await updateUserSettingsBatch({
    companyName: "فروشگاه آزمون",
    id: "b-1",
    invoiceNumberPrefix: "",
    useInvoiceSequence: true,
    invoiceNumbering: "",
    ...numbering,
  });
  return renderData();
}

const storedNumbers = async () =>
  (await rows<{ invoiceNumber: string }>("SELECT invoiceNumber FROM invoices ORDER BY rowid")).map((r) => r.invoiceNumber);

const counterEvents = (detail: unknown[]) =>
  detail.filter((d) => (d as { key?: string }).key === "invoiceNumbering").map((d) => (d as { value: unknown }).value);

describe("the number a new invoice takes", () => {
  it.each([
    { name: "start number 1, by sequence", settings: { invoiceNumbering: 1 }, numbers: ["00001", "00002"], written: [1, 2] },
    { name: "no start number yet", settings: { invoiceNumbering: "" }, numbers: ["00001", "00002"], written: [1, 2] },
    {
      name: "start number 33331, by sequence",
      settings: { invoiceNumbering: 33331 },
      numbers: ["33331", "33332"],
      written: [33331, 33332],
    },
    {
      name: "start number 33331, sequence off",
      settings: { invoiceNumbering: 33331, useInvoiceSequence: false },
      numbers: ["33331", "33332"],
      written: [],
    },
    {
      name: "a prefix",
      settings: { invoiceNumbering: 7, invoiceNumberPrefix: "INV-" },
      numbers: ["INV-00007", "INV-00008"],
      written: [7, 8],
    },
  ])("$name", async ({ settings, numbers, written }) => {
    const data = await freshBook(settings);
    const events = countEvents();
    try {
      const first = await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: unique("مشتری") })));
      const second = await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: unique("مشتری") })));
      expect([first?.invoiceNumber, second?.invoiceNumber]).toEqual(numbers);
      expect(await storedNumbers()).toEqual(numbers);
      expect(counterEvents(events.settingsChanged)).toEqual(written);
      const counter = written.length > 0 ? written[written.length - 1] : settings.invoiceNumbering;
      expect(data.current.settings.settings?.invoiceNumbering).toEqual(counter);
      expect((await getUserSettings())?.invoiceNumbering).toEqual(counter);
      expect(events.dataUpdated).toBe(2);
    } finally {
      events.stop();
    }
  });

  it("uses a number typed by hand as typed, and leaves it out of the sequence and the counter", async () => {
    const data = await freshBook({ invoiceNumbering: 5 });
    const events = countEvents();
    try {
      const manual = await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: unique("مشتری") }, { manual: "A-900" })));
      expect(manual?.invoiceNumber).toBe("A-900");
      expect(counterEvents(events.settingsChanged)).toEqual([]);
      expect((await getUserSettings())?.invoiceNumbering).toBe(5);

      const automatic = await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: unique("مشتری") })));
      expect(automatic?.invoiceNumber).toBe("00005");
      expect(counterEvents(events.settingsChanged)).toEqual([5]);
      expect(await data.call((c) => c.invoices.getNextInvoiceNumber())).toBe("00006");
    } finally {
      events.stop();
    }
  });

  it("follows the highest automatic number already stored", async () => {
    const data = await freshBook({ invoiceNumbering: 1 });
    await exec(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, '00041', '', '۱۴۰۳/۰۱/۰۱', 'IRT', 0, '{}')",
      [crypto.randomUUID()],
    );
    const next = await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: unique("مشتری") })));
    expect(next?.invoiceNumber).toBe("00042");
    expect(data.current.settings.settings?.invoiceNumbering).toBe(42);
  });

  it("fails the save when the highest number cannot be read: nothing is stored, counted or announced", async () => {
    const data = await freshBook({ invoiceNumbering: 3 });
    const name = unique("مشتری تازه");
    const events = countEvents();
    const errors = captureErrors();
    await exec("ALTER TABLE invoices RENAME TO invoices_away");
    try {
      expect(await data.call((c) => c.invoices.addInvoice(invoiceFor({ name })))).toBeNull();
      expect(loggedTexts(errors)).toContain("Error adding invoice:");
      expect(events.dataUpdated).toBe(0);
      expect(events.settingsChanged).toEqual([]);
      expect((await getUserSettings())?.invoiceNumbering).toBe(3);
      // The customer made for the invoice went with it.
      expect(await rows("SELECT id FROM customers WHERE name = ?", [name])).toEqual([]);
    } finally {
      await exec("ALTER TABLE invoices_away RENAME TO invoices");
      errors.mockRestore();
      events.stop();
    }
    expect((await data.call((c) => c.invoices.addInvoice(invoiceFor({ name }))))?.invoiceNumber).toBe("00003");
  });
});

describe("the customer of a new invoice", () => {
  it("attaches the invoice to the customer of that name, adds none, and refreshes the held stock", async () => {
    const data = await freshBook({ invoiceNumbering: 1 });
    const existing = await addCustomer({
      id: crypto.randomUUID(),
      name: unique("مشتری قدیمی"),
      phone: "09120000001",
      secondPhone: "02155",
    });
    const itemId = await newItem(5);
    await data.call((c) => c.items.refreshItems());
    const before = await rows("SELECT id FROM customers");

    const saved = await data.call((c) =>
      c.invoices.addInvoice(invoiceFor({ name: String(existing.name) }, { lines: [line(2, 1000, itemId)] })),
    );
    expect(saved?.customerId).toBe(existing.id);
    expect(await rows("SELECT id FROM customers")).toHaveLength(before.length);
    expect(data.current.items.items.find((i) => i.id === itemId)?.quantity).toBe(3);
    // The customer found is not changed by the invoice.
    expect((await getCustomerById(existing.id))?.secondPhone).toBe("02155");
  });

  it("keeps no half-made customer when the invoice itself cannot be stored", async () => {
    const data = await freshBook({ invoiceNumbering: 1 });
    const picked = await addCustomer({ id: crypto.randomUUID(), name: unique("مشتری"), address: "تهران" });
    const newName = unique("مشتری تازه");
    const events = countEvents();
    const errors = captureErrors();
    await exec("CREATE TRIGGER refuse_invoice BEFORE INSERT ON invoices BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
    try {
      expect(await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: newName, phone: "09121110000" })))).toBeNull();
      expect(
        await data.call((c) => c.invoices.addInvoice(invoiceFor({ id: picked.id, name: String(picked.name), address: "شیراز" }))),
      ).toBeNull();
      expect(loggedTexts(errors).filter((t) => t === "Error adding invoice:")).toHaveLength(2);
      expect(await rows("SELECT id FROM customers WHERE name = ?", [newName])).toEqual([]);
      expect((await getCustomerById(picked.id))?.address).toBe("تهران");
      expect(await rows("SELECT id FROM customer_ledger")).toEqual([]);
      expect(events.dataUpdated).toBe(0);
    } finally {
      await exec("DROP TRIGGER refuse_invoice");
      errors.mockRestore();
      events.stop();
    }
  });

  it("stores no invoice when its customer cannot be had", async () => {
    const data = await freshBook({ invoiceNumbering: 1 });
    const errors = captureErrors();
    await exec("CREATE TRIGGER refuse_customer BEFORE INSERT ON customers BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
    try {
      expect(
        await data.call((c) => c.invoices.addInvoice(invoiceFor({ name: unique("مشتری تازه") }, { payments: [cash(500)] }))),
      ).toBeNull();
      expect(loggedTexts(errors)).toContain("Error adding invoice:");
      expect(await storedNumbers()).toEqual([]);
      expect(data.current.settings.settings?.invoiceNumbering).toBe(1);
    } finally {
      await exec("DROP TRIGGER refuse_customer");
      errors.mockRestore();
    }
  });

  it("undoes the customer step of an edit whose invoice is gone", async () => {
    const data = await freshBook({ invoiceNumbering: 1 });
    const picked = await addCustomer({ id: crypto.randomUUID(), name: unique("مشتری"), address: "تهران" });
    const errors = captureErrors();
    try {
      const edit = invoiceFor({ id: picked.id, name: String(picked.name), address: "شیراز" });
      expect(await data.call((c) => c.invoices.updateInvoice(crypto.randomUUID(), edit))).toBe(false);
      expect(loggedTexts(errors)).toContain("Error updating invoice:");
      expect((await getCustomerById(picked.id))?.address).toBe("تهران");
    } finally {
      errors.mockRestore();
    }
  });
});
