import ExcelJS from "exceljs";
import { describe, expect, it } from "vitest";
import type { Invoice } from "../../data/invoices";
import { invoiceWorkbookBytes, SHEET_NAME, type WorkbookBusiness } from "./invoiceWorkbook";

const line = (i: number, extra: string[] = [], discountValue = 0) => ({
  id: `l${i}`,
  description: `کالا ${i}`,
  extraDescriptions: extra,
  quantity: 2,
  unit: "عدد",
  unitPrice: 1500,
  total: 3000,
  discountType: "fixed" as const,
  discountValue,
});

const BUSINESS: WorkbookBusiness = {
  companyName: "فروشگاه آزمون",
  phone: "09120000000",
  nationalCode: "0012345678",
  address: "تهران",
  bankDetails: [{ id: "1", bankName: "ملت", owner: "علی", card: "6104337812345678", account: "123", iban: "IR12" }],
};

function invoice(fields: Partial<Invoice>): Invoice {
  return {
    id: "inv",
    invoiceNumber: "1024",
    customerId: null,
    issueDate: "1403/01/10",
    currency: "IRR",
    isPaid: false,
    customer: { name: "مشتری آزمون", phone: "0935" },
    items: [line(1)],
    paymentData: [],
    calculations: {},
    ...fields,
  } as Invoice;
}

async function readBack(inv: Invoice, options: Record<string, unknown> | null = null) {
  const bytes = await invoiceWorkbookBytes(ExcelJS, inv, BUSINESS, options);
  const workbook = new ExcelJS.Workbook();
  await workbook.xlsx.load(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer);
  const sheet = workbook.getWorksheet(SHEET_NAME)!;
  const texts: string[] = [];
  sheet.eachRow((row) => {
    texts.push(String(row.getCell(1).value ?? ""));
  });
  const rowOf = (start: string) => {
    let found = 0;
    sheet.eachRow((row, n) => {
      if (!found && String(row.getCell(1).value ?? "").startsWith(start)) found = n;
    });
    return found;
  };
  return { sheet, texts, rowOf, merges: (sheet.model as unknown as { merges: string[] }).merges };
}

describe("the invoice workbook", () => {
  const cases = [
    { name: "without line discounts: five columns, merges A to E", lines: [line(1), line(2)], columns: 5, last: "E" },
    { name: "with a line discount: six columns, merges A to F", lines: [line(1), line(2, [], 500)], columns: 6, last: "F" },
  ];
  it.each(cases)("$name", async (c) => {
    const { sheet, rowOf, merges } = await readBack(invoice({ items: c.lines }));
    expect(sheet.views[0]?.rightToLeft).toBe(true);
    const header = rowOf("ردیف");
    const labels = (sheet.getRow(header).values as unknown[]).filter(Boolean);
    expect(labels).toHaveLength(c.columns);
    expect(labels.at(-1)).toBe("جمع کل");
    const total = rowOf("جمع کل: ");
    expect(merges).toContain(`A${total}:${c.last}${total}`);
    const heading = rowOf("فاکتور فروش - ");
    expect(merges).toContain(`A${heading}:E${heading}`);
    expect(sheet.getColumn(2).width).toBe(45);
    expect(sheet.getCell(`D${header + 1}`).numFmt).toBe("#,##0");
    expect(sheet.getCell(`D${header + 1}`).value).toBe(1500);
    if (c.columns === 6) {
      expect(sheet.getCell(`E${header + 2}`).value).toBe(500);
      expect(sheet.getCell(`F${header + 2}`).value).toBe(2500);
    }
  });

  it("a line with two extra descriptions is 45 high; one without is 22", async () => {
    const { sheet, rowOf } = await readBack(invoice({ items: [line(1, ["اول", "دوم"]), line(2)] }));
    const header = rowOf("ردیف");
    expect(sheet.getRow(header + 1).height).toBe(45);
    expect(String(sheet.getCell(`B${header + 1}`).value)).toBe("کالا 1\n• اول\n• دوم");
    expect(sheet.getRow(header + 2).height).toBe(22);
  });

  it("an instalment sale keeps the sale title and lists its instalments", async () => {
    const { sheet, rowOf } = await readBack(
      invoice({
        isInstallment: true,
        installmentData: {
          installments: [
            { id: "a", number: 1, dueDate: "1403/02/01", amount: 1000, paidAmount: 1000, isPaid: true },
            { id: "b", number: 2, dueDate: "", amount: 1000, paidAmount: 0, isPaid: false },
          ],
        },
      }),
    );
    expect(sheet.getCell(`A${rowOf("فاکتور فروش - ")}`).value).toBe("فاکتور فروش - 1024");
    const header = rowOf("شماره قسط");
    expect(header).toBeGreaterThan(0);
    expect(sheet.getCell(`E${header + 1}`).value).toBe("پرداخت شده");
    expect(sheet.getCell(`E${header + 2}`).value).toBe("بدهکار");
    expect(sheet.getCell(`B${header + 2}`).value).toBe("-");
    expect(sheet.getCell(`C${header + 1}`).value).toBe("۱٬۰۰۰");
  });

  it("a cheque payment says whether it has been collected", async () => {
    const cheque = { number: "5", bankName: "ملت", dueDate: "1403/05/01", payerName: "", payeeName: "", image: "" };
    const { texts } = await readBack(
      invoice({
        paymentData: [
          { date: "1403/01/10", amount: 1000, description: "", isCheque: true, isSubmitted: false, cheque },
          { date: "1403/01/11", amount: 2000, description: "", isCheque: true, isSubmitted: true, cheque },
          { date: "1403/01/12", amount: 3000, description: "نقد" },
        ],
      }),
    );
    const payments = texts.filter((t) => t.startsWith("پرداخت در تاریخ: "));
    expect(payments).toHaveLength(3);
    expect(payments[0]).toContain(" | چک در انتظار وصول");
    expect(payments[1]).toContain(" | چک وصول شده");
    expect(payments[2]).not.toContain("چک");
  });

  it("a missing option counts as on; an option set off hides its row", async () => {
    const shown = await readBack(invoice({}), {});
    expect(shown.texts.some((t) => t.startsWith("کد ملی: 0012345678"))).toBe(true);
    const hidden = await readBack(invoice({}), { showCompanyNCode: false, showCustomerPhone: false });
    expect(hidden.texts.some((t) => t.startsWith("کد ملی: "))).toBe(false);
    expect(hidden.texts.some((t) => t.startsWith("تلفن: 0935"))).toBe(false);
    expect(shown.sheet.getCell("A1").font?.name).toBe("B Yekan");
  });

  it("the bank box only when the invoice shows its chosen account", async () => {
    const withBank = await readBack(invoice({ showPaymentInfo: true, selectedBankAccount: ["1"] }));
    expect(withBank.texts).toContain("اطلاعات بانکی:");
    expect(withBank.texts).toContain("نام بانک: ملت");
    const without = await readBack(invoice({ showPaymentInfo: false, selectedBankAccount: ["1"] }));
    expect(without.texts).not.toContain("اطلاعات بانکی:");
  });
});
