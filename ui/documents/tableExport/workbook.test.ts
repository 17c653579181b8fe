import ExcelJS from "exceljs";
import { strFromU8, unzipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { cellReference } from "./quotePrefix";
import type { ExportColumn } from "./types";
import { buildWorkbook, safeSheetName } from "./workbook";

interface Row {
  name: string;
  amount: unknown;
}
const columns: ExportColumn<Row>[] = [
  { header: "نام", value: (r) => r.name },
  { header: "مبلغ", value: (r) => r.amount, type: "number" },
];

/** Whether each cell uses a cell format carrying the quote-prefix flag. */
function quotePrefixed(bytes: Uint8Array, refs: string[]): boolean[] {
  const parts = unzipSync(bytes);
  const sheet = strFromU8(parts["xl/worksheets/sheet1.xml"]!);
  const styles = strFromU8(parts["xl/styles.xml"]!);
  const list = /<cellXfs count="(\d+)">([\s\S]*?)<\/cellXfs>/.exec(styles)!;
  const formats = list[2]!.match(/<xf\b[^>]*?(?:\/>|>[\s\S]*?<\/xf>)/g)!;
  expect(formats.length).toBe(Number(list[1]));
  return refs.map((ref) => {
    const style = new RegExp(`<c r="${ref}"[^>]*?\\ss="(\\d+)"`).exec(sheet);
    return /quotePrefix="1"/.test(formats[Number(style?.[1] ?? 0)] ?? "");
  });
}

describe("workbook", () => {
  it.each([
    [0, 0, "A1"],
    [1, 25, "Z2"],
    [4, 26, "AA5"],
    [9, 27, "AB10"],
    [0, 701, "ZZ1"],
    [0, 702, "AAA1"],
  ])("row %i column %i is %s", (row, column, ref) => {
    expect(cellReference(row, column)).toBe(ref);
  });

  it.each([
    ["مشتریان", "مشتریان"],
    ["a/b:c?d*e[f]g\\h", "a_b_c_d_e_f_g_h"],
    ["'quoted'", "quoted"],
    ["x".repeat(40), "x".repeat(31)],
    ["", "Sheet1"],
  ])("sheet name %j is written %j", (name, written) => {
    expect(safeSheetName(name)).toBe(written);
  });

  it("keeps formula-like texts as text cells in the quote-prefix style, and amounts as numbers", async () => {
    const rows: Row[] = [
      { name: "=Ali", amount: "-500" },
      { name: "Ali", amount: 12 },
      { name: "+1", amount: "-x" },
    ];
    const bytes = await buildWorkbook(columns, rows, "فهرست");
    expect(quotePrefixed(bytes, ["A1", "A2", "B2", "A3", "B3", "A4", "B4"])).toEqual([false, true, false, false, false, true, true]);
    const workbook = new ExcelJS.Workbook();
    await workbook.xlsx.load(bytes as unknown as ArrayBuffer);
    const sheet = workbook.getWorksheet("فهرست")!;
    expect([2, 3, 4].map((r) => sheet.getRow(r).values)).toEqual([
      [undefined, "=Ali", -500],
      [undefined, "Ali", 12],
      [undefined, "+1", "-x"],
    ]);
    expect(sheet.getCell("A2").type).toBe(ExcelJS.ValueType.String);
    // The quote-prefixed copies keep the look of the format they copy.
    expect(sheet.getCell("A2").fill).toEqual(sheet.getCell("B2").fill);
    expect(sheet.getCell("A4").numFmt).toBe("@");
    expect(sheet.getCell("B4").numFmt).toBe("#,##0");
  });
});
