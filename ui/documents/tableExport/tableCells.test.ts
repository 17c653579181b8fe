import { describe, expect, it } from "vitest";
import { cellText, guardedText } from "./cellText";
import { buildCsvText, csvField } from "./csv";
import { exportFileName, failureMessage } from "./exportFile";
import type { ExportColumn } from "./types";

describe("cell text", () => {
  it.each([
    [null, "", ""],
    [undefined, "", ""],
    [0, "0", "0"],
    [false, "false", "false"],
    ["Ali", "Ali", "Ali"],
    ["=Ali", "=Ali", "'=Ali"],
    ["+98912", "+98912", "'+98912"],
    ["-500", "-500", "'-500"],
    ["@sum", "@sum", "'@sum"],
    ["\tx", "\tx", "'\tx"],
    ["\rx", "\rx", "'\rx"],
    [" =Ali", " =Ali", " =Ali"],
    ["a=b", "a=b", "a=b"],
  ])("%j reads %j and is written %j", (value, text, guarded) => {
    expect(cellText(value)).toBe(text);
    expect(guardedText(value)).toBe(guarded);
  });
});

describe("CSV", () => {
  it.each([
    ["plain", "plain"],
    ['say "hi"', '"say ""hi"""'],
    ["a,b", '"a,b"'],
    ["line\nbreak", '"line\nbreak"'],
    ["carriage\rreturn", '"carriage\rreturn"'],
    ["", ""],
  ])("field %j is written %j", (text, field) => {
    expect(csvField(text)).toBe(field);
  });

  interface Row {
    name: unknown;
    amount: unknown;
  }
  const columns: ExportColumn<Row>[] = [
    { header: "نام, کامل", value: (r) => r.name },
    { header: "=مبلغ", value: (r) => r.amount, type: "number" },
  ];

  it("starts with the byte-order mark straight before the header and ends every line with CR LF", () => {
    const text = buildCsvText(columns, [{ name: "Ali", amount: 1 }]);
    expect(text.startsWith('\uFEFF"نام, کامل",=مبلغ\r\n')).toBe(true);
    expect(text).toBe('\uFEFF"نام, کامل",=مبلغ\r\nAli,1\r\n');
  });

  it.each([
    ["a negative number stays a plain number", { name: "x", amount: -500 }, "x,-500"],
    ["a negative text in a number column is the number, unguarded", { name: "x", amount: "-500" }, "x,-500"],
    ["Persian digits in a number column read as the number", { name: "x", amount: "۱۲۵۰" }, "x,1250"],
    ["a missing number is an empty cell", { name: "x", amount: null }, "x,"],
    // A total of many lines may pass the 15 digits any one amount typed in is held to.
    ["a total of 16 digits is the number", { name: "x", amount: "۲۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰" }, "x,2000000000000000"],
    ["an unreadable number keeps its text, guarded", { name: "x", amount: "-abc" }, "x,'-abc"],
    ["a formula-like name is guarded", { name: "=Ali", amount: 0 }, "'=Ali,0"],
    ["a guarded text with a comma is guarded, then quoted", { name: "=1,2", amount: 3 }, `"'=1,2",3`],
    ["a text with a quote, a CR and an LF is one quoted field", { name: 'a "b"\r\nc', amount: 3 }, `"a ""b""\r\nc",3`],
  ])("%s", (_, row, line) => {
    expect(buildCsvText(columns, [row])).toBe(`\uFEFF"نام, کامل",=مبلغ\r\n${line}\r\n`);
  });
});

describe("file names and messages", () => {
  it.each([
    ["customers", "all", "xlsx", "customers-all.xlsx"],
    ["notes", "filtered", "csv", "notes-filtered.csv"],
    ["rent/1403:12", "selected", "csv", "rent_1403_12-selected.csv"],
  ] as const)("%s %s %s proposes %s", (prefix, scope, format, name) => {
    expect(exportFileName(prefix, scope, format)).toBe(name);
  });

  it.each([
    [new Error("disk full"), "disk full"],
    ["denied", "denied"],
    [new Error(""), "خطای ناشناخته"],
    [null, "خطای ناشناخته"],
    [{ code: 5 }, "خطای ناشناخته"],
  ])("a failure %j is shown as %j", (err, message) => {
    expect(failureMessage(err, "خطای ناشناخته")).toBe(message);
  });
});
