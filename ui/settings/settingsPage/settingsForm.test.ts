import { describe, expect, it } from "vitest";
import { DEFAULT_USER_SETTINGS, type UserSettings } from "../../data/settings";
import { changedBatch, EDITED_KEYS, formBatch, imagesToDelete, initialForm, startNumberOf, startNumberProblem } from "./settingsForm";
import { searchUnits } from "./unitSearch";

const stored = (change: Record<string, unknown>): UserSettings =>
  ({ ...DEFAULT_USER_SETTINGS, companyName: "ورنا", ...change }) as UserSettings;

describe("settings form", () => {
  it.each([
    ["0", 1],
    ["-5", 1],
    ["", 1],
    ["abc", 1],
    ["7", 7],
    ["۱۲۰", 120],
    ["12.9", 12],
    [33331, 33331],
    [undefined, 1],
  ])("start number %j gives %d", (typed, n) => {
    expect(startNumberOf(typed)).toBe(n);
  });

  it.each<[unknown, boolean]>([
    ["0", true],
    ["-5", true],
    ["abc", true],
    ["12.9", true],
    ["۰", true],
    ["1000000000000000", true],
    ["7", false],
    ["۱۲۰", false],
    ["١٢٠", false],
    [" 8 ", false],
    ["", false],
    [33331, false],
    [undefined, false],
  ])("start number %j is refused: %s", (typed, refused) => {
    expect(startNumberProblem(typed) !== null).toBe(refused);
  });

  it("takes the stored settings over the defaults, as a copy", () => {
    const held = stored({ bankDetails: [{ id: "1", bankName: "ملت", owner: "", card: "", account: "", iban: "" }] });
    const form = initialForm(held);
    expect(form.companyName).toBe("ورنا");
    expect(form.templateId).toBe("default");
    form.bankDetails?.push({ id: "2", bankName: "", owner: "", card: "", account: "", iban: "" });
    expect(held.bankDetails).toHaveLength(1);
    expect(initialForm(null).companyName).toBe("");
  });

  it("writes only the keys it edits, never the lock, the backup or the payroll rates", () => {
    const form = initialForm(
      stored({
        security: { passwordHash: "x" },
        payrollRates: { a: 1 },
        autoBackup: { enabled: true },
        smsKey: "k",
        invoiceNumbering: "-3",
      }),
    );
    const batch = formBatch(form);
    expect(Object.keys(batch).sort()).toEqual([...EDITED_KEYS].filter((k) => k !== "defaultUnit").sort());
    expect(batch).not.toHaveProperty("security");
    expect(batch).not.toHaveProperty("autoBackup");
    expect(batch).not.toHaveProperty("payrollRates");
    expect(batch.invoiceNumbering).toBe(1);
    expect(batch.bankDetails).toEqual([]);
    expect(formBatch({ ...form, defaultUnit: "کیلوگرم" }).defaultUnit).toBe("کیلوگرم");
  });

  it("saves only the keys changed since the form was taken, so another page's save of the others stays", () => {
    const taken = initialForm(stored({ address: "", phone: "021", bankDetails: [] }));
    expect(changedBatch(taken, taken)).toEqual({});
    const edited = { ...taken, address: "تهران", bankDetails: [{ id: "1", bankName: "ملت", owner: "", card: "", account: "", iban: "" }] };
    expect(changedBatch(taken, edited)).toEqual({ address: "تهران", bankDetails: edited.bankDetails });
    // A typed start number that reads as the stored one is no change.
    expect(changedBatch({ ...taken, invoiceNumbering: 5 }, { ...taken, invoiceNumbering: "۵" })).toEqual({});
  });

  it.each([
    ["nothing changed", { logoPath: "uploads/a.png" }, { logoPath: "uploads/a.png" }, [], []],
    ["a replaced logo", { logoPath: "uploads/a.png" }, { logoPath: "uploads/b.png" }, ["uploads/b.png"], ["uploads/a.png"]],
    ["a removed stamp", { stampPath: "uploads/s.png" }, { stampPath: "" }, [], ["uploads/s.png"]],
    [
      "a logo replaced twice in one visit",
      { logoPath: "uploads/a.png" },
      { logoPath: "uploads/c.png" },
      ["uploads/b.png", "uploads/c.png"],
      ["uploads/a.png", "uploads/b.png"],
    ],
    ["the old logo reused as the stamp", { logoPath: "uploads/a.png" }, { logoPath: "", stampPath: "uploads/a.png" }, [], []],
  ])("images left unused: %s", (_name, before, after, copied, unused) => {
    const storedImages = { logoPath: "", stampPath: "", signaturePath: "", ...before };
    expect(imagesToDelete(storedImages, initialForm(stored(after)), copied).sort()).toEqual(unused);
  });
});

describe("unit search", () => {
  it.each([
    ["", { exact: null, addable: null, some: true }],
    ["کیلو", { exact: null, addable: "کیلو", some: true }],
    ["کیلوگرم", { exact: "کیلوگرم", addable: null, some: true }],
    ["  بشکه ", { exact: null, addable: "بشکه", some: false }],
  ])("%j", (typed, want) => {
    const found = searchUnits(typed);
    expect(found.exact).toBe(want.exact);
    expect(found.addable).toBe(want.addable);
    expect(found.groups.length > 0).toBe(want.some);
    for (const group of found.groups) for (const unit of group.units) expect(unit).toContain(typed.trim());
  });
});
