// The first-run wizard's rules: starting values under stored settings, step states, the start
// number, and the settings object that finishing writes.
import { describe, expect, it } from "vitest";
import { formatByteSize } from "../updates/byteSize";
import {
  blockingStep,
  finishedSettings,
  formFromStored,
  keepDefaultBank,
  numberPreview,
  startingForm,
  startNumberOf,
  stepState,
} from "./wizardModel";

const none = { visited: new Set<never>(), skipped: new Set<never>() };

describe("the wizard's form", () => {
  it("lays stored settings over the starting values and switches automatic backup on", () => {
    const form = formFromStored({
      companyName: "Shop",
      id: "",
      autoBackup: { enabled: false, path: "/b", intervalMinutes: 60 },
      bankDetails: null,
      whatsapp: "w",
    });
    expect(form).toMatchObject({ companyName: "Shop", currency: "IRT", locale: "fa", invoiceNumbering: 1, whatsapp: "w", bankDetails: [] });
    expect(form.autoBackup).toMatchObject({ enabled: true, path: "/b", intervalMinutes: 60 });
  });

  it.each<[string, unknown, number]>([
    ["a typed number", "33331", 33331],
    ["Persian digits", "۱۲", 12],
    ["zero", "0", 1],
    ["a negative number", "-3", 1],
    ["text", "abc", 1],
    ["empty text", "", 1],
  ])("reads the start number of %s", (_, typed, n) => {
    expect(startNumberOf(typed)).toBe(n);
  });

  it("previews the first number with the prefix and five Persian digits", () => {
    expect(numberPreview("INV-", 1)).toBe("INV-۰۰۰۰۱");
  });
});

describe("the steps", () => {
  it("marks a visited required step in error, a skipped optional step skipped, and finishing blocked", () => {
    const form = { ...startingForm(), companyName: "A" };
    const progress = { visited: new Set([2 as const, 3 as const]), skipped: new Set([3 as const]) };
    expect(stepState(2, 4, form, progress)).toBe("error");
    expect(stepState(3, 4, form, progress)).toBe("skipped");
    expect(stepState(6, 4, form, progress)).toBe("upcoming");
    expect(stepState(4, 4, form, progress)).toBe("current");
    expect(blockingStep(form, none)).toBe(2);
    expect(blockingStep({ ...form, companyName: "AB" }, none)).toBe(6);
    expect(blockingStep({ ...form, companyName: "AB", autoBackup: { ...form.autoBackup, path: "/x" } }, none)).toBeNull();
  });

  it("clears the default account when it is deleted", () => {
    const a = { id: "1", bankName: "", owner: "", card: "", account: "", iban: "" };
    expect(keepDefaultBank([], "1")).toEqual({ bankDetails: [], defaultBankId: "" });
    expect(keepDefaultBank([a], "1")).toEqual({ bankDetails: [a], defaultBankId: "1" });
  });
});

describe("finishing", () => {
  it("writes the defaults, a new id and the form, the name trimmed, never the lock", () => {
    const form = { ...formFromStored({ companyName: "  Padded  ", id: "", security: { lockEnabled: true } }) };
    const written = finishedSettings(form, "new-id");
    expect(written).toMatchObject({ id: "new-id", companyName: "Padded", currency: "IRT", invoiceNumbering: 1, templateId: "default" });
    expect(written.autoBackup).toMatchObject({ enabled: true, intervalMinutes: 15 });
    expect("security" in written).toBe(false);
    expect(finishedSettings(formFromStored({ companyName: "X", id: "kept" }), "new").id).toBe("kept");
  });
});

describe("download sizes", () => {
  it.each<[number, string]>([
    [0, "۰ بایت"],
    [512, "۵۱۲ بایت"],
    [1536, "۱.۵ کیلوبایت"],
    [1048576, "۱ مگابایت"],
    [5 * 1024 ** 3, "۵ گیگابایت"],
  ])("writes %d bytes as %s", (bytes, text) => {
    expect(formatByteSize(bytes)).toBe(text);
  });
});
