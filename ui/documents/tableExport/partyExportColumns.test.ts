import { describe, expect, it } from "vitest";
import { type PartyExportRow, partyExportColumns } from "./partyExportColumns";

const plain: PartyExportRow = { name: "علی", phone: "09120000000", address: "تهران", nationalCode: "001", data: {} };

describe("party export columns", () => {
  const headersOf = (rows: PartyExportRow[]) => partyExportColumns("نام مشتری")(rows).map((c) => c.header);

  it.each([
    ["no second phone and no bank field", [plain], ["نام مشتری", "نوع", "تلفن", "آدرس", "کد ملی"]],
    [
      "a second phone in one row",
      [plain, { ...plain, secondPhone: "0913" }],
      ["نام مشتری", "نوع", "تلفن", "تلفن دوم", "تلفن ثابت", "آدرس", "کد ملی"],
    ],
    ["a landline in one row", [{ ...plain, localPhone: "021" }], ["نام مشتری", "نوع", "تلفن", "تلفن دوم", "تلفن ثابت", "آدرس", "کد ملی"]],
    ["blank second phones only", [{ ...plain, secondPhone: "  ", localPhone: "" }], ["نام مشتری", "نوع", "تلفن", "آدرس", "کد ملی"]],
    [
      "a bank field in the data",
      [plain, { ...plain, data: { iban: "IR12" } }],
      ["نام مشتری", "نوع", "تلفن", "آدرس", "کد ملی", "صاحب حساب", "نام بانک", "شماره کارت", "شماره شبا", "شماره حساب"],
    ],
    [
      "a bank field of a flattened supplier row",
      [{ ...plain, data: undefined, bankName: "ملت" }],
      ["نام مشتری", "نوع", "تلفن", "آدرس", "کد ملی", "صاحب حساب", "نام بانک", "شماره کارت", "شماره شبا", "شماره حساب"],
    ],
    ["bank fields of blanks only", [{ ...plain, data: { holderName: " ", card: "" } }], ["نام مشتری", "نوع", "تلفن", "آدرس", "کد ملی"]],
  ])("%s", (_, rows, headers) => {
    expect(headersOf(rows)).toEqual(headers);
  });

  it("gives the widths, the default type and the trimmed bank fields", () => {
    const row: PartyExportRow = { ...plain, type: "حقوقی", secondPhone: "0913", data: { holderName: " رضا ", iban: " IR12 " } };
    const columns = partyExportColumns("نام تامین‌کننده")([row, plain]);
    expect(columns.map((c) => c.width)).toEqual([32, 12, 16, 16, 16, 44, 16, 20, 20, 20, 30, 20]);
    expect(columns.map((c) => c.value(row))).toEqual([
      "علی",
      "حقوقی",
      "09120000000",
      "0913",
      undefined,
      "تهران",
      "001",
      "رضا",
      "",
      "",
      "IR12",
      "",
    ]);
    expect(columns[1]?.value(plain)).toBe("حقیقی");
  });
});
