// The book of the cheque and purchase benchmarks: the sales book of the sales benchmark,
// extended with 5,000 instalment sales and 20,000 cheques (instalment cheques collected,
// pending and shared by a group, cheque payments of purchases, and cheques typed in on the
// register), with suppliers and their purchases. The documents are written as the data layer
// writes them; the register's derived rows are then made by the data layer's own start-up
// backfill, so the book opens with a register in step.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { connectBridge } from "../ui/data/bridge/client";
import { backfillCheques } from "../ui/data/cheques/backfill";
import { closeDb, DATABASE_PATH, getDb } from "../ui/data/db/sharedConnection";
import { toPersianDigits } from "../ui/data/format";
import { calculateAmountAfterDiscount, calculateDiscount, calculateSubtotal } from "../ui/data/invoices/arithmetic";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook, type BookShape } from "./bookGenerator";
import { copyBook } from "./measure";
import { inTransaction, insertRows } from "./bookSql";
import { Random } from "./random";

export interface ChequeBookShape extends BookShape {
  installmentSales: number;
  suppliers: number;
  purchases: number;
  manualCheques: number;
}

const MARKER = "cheques.json";
const BANKS = ["ملت", "ملی", "صادرات", "تجارت", "سپه", "پاسارگاد"];
const pad2 = (n: number) => String(n).padStart(2, "0");

/** A Jalali date in Persian digits, `month` months after 1401/01 (day 1 to 28). */
const dateOf = (month: number, day: number) =>
  toPersianDigits(`${1401 + Math.floor(month / 12)}/${pad2((month % 12) + 1)}/${pad2(1 + (day % 28))}`);

interface Party {
  id: string;
  name: string;
}

const LEDGER_COLUMNS = ["id", "customerId", "date", "tdate", "type", "amount", "currency", "reference_id", "description", "paymentId"];
const SUPPLIER_LEDGER_COLUMNS = [
  "id",
  "supplierId",
  "date",
  "tdate",
  "type",
  "amount",
  "currency",
  "reference_id",
  "description",
  "paymentId",
];
const DOCUMENT_COLUMNS = (number: string) => ["id", number, "ISSUER", "issueDate", "currency", "isPaid", "data"];

function chequeOf(random: Random, payer: string, dueDate: string) {
  return { payerName: payer, payeeName: "", bankName: random.pick(BANKS), number: String(random.int(100000, 999999)), dueDate, image: "" };
}

async function addChequeData(dir: string, shape: ChequeBookShape): Promise<void> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const handle = await getDb();
    const random = new Random(1405);
    const items = await handle.select<{ id: string; name: string; price: number; unit: string }>(
      "SELECT id, name, price, unit FROM items ORDER BY rowid LIMIT 2000",
    );
    const customers = await handle.select<Party>("SELECT id, name FROM customers ORDER BY rowid");
    const [{ n: existing }] = (await handle.select<{ n: number }>("SELECT COUNT(*) AS n FROM invoices")) as [{ n: number }];
    const clock = Date.UTC(2025, 0, 1);

    // Instalment sales: 12 instalments; 1 to 3 paid in cash, 4 by a collected cheque, 5 holds a
    // pending cheque, 6 to 8 share one pending cheque; the rest open.
    for (let start = 0; start < shape.installmentSales; start += 1000) {
      const invoices: unknown[][] = [];
      const ledger: unknown[][] = [];
      for (let k = start; k < Math.min(shape.installmentSales, start + 1000); k += 1) {
        const id = random.uuid();
        const number = String(existing + k + 1).padStart(5, "0");
        const customer = random.pick(customers);
        const month = random.int(0, 30);
        const issueDate = dateOf(month, random.int(0, 27));
        const lines = Array.from({ length: random.int(1, 5) }, () => {
          const item = random.pick(items);
          const quantity = random.int(1, 3);
          return {
            id: random.uuid(),
            description: item.name,
            extraDescriptions: [],
            quantity,
            unit: item.unit,
            unitPrice: item.price,
            total: quantity * item.price,
            discountType: "fixed",
            discountValue: 0,
            discountAmount: 0,
            orgId: item.id,
          };
        });
        const cashPrice = calculateSubtotal(lines);
        const amount = Math.round((cashPrice * 1.2) / 12 / 1000) * 1000 || 1000;
        const finalTotal = amount * 12;
        const groupId = `grp_${random.uuid().slice(0, 8)}`;
        const cashId = random.uuid();
        const chequePaymentId = random.uuid();
        const installments: Record<string, unknown>[] & { id: string; dueDate: string }[] = Array.from({ length: 12 }, (_, n) => {
          const dueDate = dateOf(month + n + 1, 0);
          const base = {
            id: random.uuid(),
            number: n + 1,
            dueDate,
            amount,
            paidAmount: 0,
            isPaid: false,
            paidDate: null as string | null,
            paymentId: null as string | null,
          };
          if (n < 3) return { ...base, paidAmount: amount, isPaid: true, paidDate: issueDate, paymentId: cashId };
          if (n === 3) {
            return {
              ...base,
              paidAmount: amount,
              isPaid: true,
              paidDate: dueDate,
              paymentId: chequePaymentId,
              isCheque: true,
              isSubmitted: true,
              paidAmountBeforeCheque: 0,
              cheque: chequeOf(random, customer.name, dueDate),
            };
          }
          if (n === 4)
            return {
              ...base,
              isCheque: true,
              isSubmitted: false,
              paidAmountBeforeCheque: 0,
              cheque: chequeOf(random, customer.name, dueDate),
            };
          return base;
        });
        const shared = { ...chequeOf(random, customer.name, String(installments[5]!.dueDate)), amount: amount * 3 };
        for (const n of [5, 6, 7])
          Object.assign(installments[n]!, {
            isCheque: true,
            isSubmitted: false,
            chequeGroupId: groupId,
            paidAmountBeforeCheque: 0,
            cheque: shared,
          });
        const fourth = installments[3]!;
        const payments = [
          { id: cashId, date: issueDate, amount: amount * 3, method: "cash", description: "پرداخت قسط شماره 1 " },
          {
            id: chequePaymentId,
            date: fourth.dueDate,
            amount,
            method: "cheque",
            isCheque: true,
            isSubmitted: true,
            installmentId: fourth.id,
            cheque: fourth.cheque,
            description: "چک قسط شماره 4",
          },
        ];
        const paid = amount * 4;
        const data = {
          date: "2024-06-01",
          items: lines,
          discountType: "fixed",
          discountValue: 0,
          taxRate: 0,
          calculations: {
            subtotal: cashPrice,
            itemDiscounts: 0,
            discountAmount: 0,
            amountAfterDiscount: cashPrice,
            taxAmount: 0,
            total: finalTotal,
            cashPrice,
            actualPaid: paid,
            debt: finalTotal - paid,
          },
          paymentData: payments,
          withCheque: true,
          isClose: false,
          dueDate: "",
          paidDate: null,
          notes: "",
          showPaymentInfo: false,
          selectedBankAccount: [],
          dateType: "fa",
          templateId: "default",
          paperSize: "A5",
          isInstallment: true,
          installmentData: {
            cashPrice,
            advanceAmount: 0,
            interestRate: 20,
            interestType: "yearly",
            installmentCount: 12,
            mode: "auto",
            totalInterest: finalTotal - cashPrice,
            finalTotal,
            forgivenAmount: 0,
            installments,
          },
        };
        invoices.push([id, number, customer.id, issueDate, "IRT", 0, JSON.stringify(data)]);
        const tdate = clock + k * 1000;
        ledger.push([
          random.uuid(),
          customer.id,
          issueDate,
          String(tdate),
          "installmentsale",
          finalTotal,
          "IRT",
          id,
          `بابت فروش اقساطی شماره ${number}`,
          null,
        ]);
        ledger.push([
          random.uuid(),
          customer.id,
          issueDate,
          String(tdate + 1),
          "payment-installment",
          -amount * 3,
          "IRT",
          id,
          `پرداختی بابت فروش اقساطی شماره ${number}`,
          cashId,
        ]);
        ledger.push([
          random.uuid(),
          customer.id,
          fourth.dueDate,
          String(tdate + 2),
          "payment-installment",
          -amount,
          "IRT",
          id,
          `پرداختی بابت فروش اقساطی شماره ${number} - چک قسط شماره 4`,
          chequePaymentId,
        ]);
      }
      await inTransaction(DATABASE_PATH, async (sql) => {
        await insertRows(
          sql,
          "invoices",
          DOCUMENT_COLUMNS("invoiceNumber").map((c) => (c === "ISSUER" ? "customerId" : c)),
          invoices,
          200,
        );
        await insertRows(sql, "customer_ledger", LEDGER_COLUMNS, ledger, 500);
      });
    }

    // Suppliers and their purchases; every purchase paid in part by a cheque of its own.
    const suppliers: Party[] = Array.from({ length: shape.suppliers }, (_, i) => ({
      id: random.uuid(),
      name: `تامین کننده ${toPersianDigits(String(i + 1))}`,
    }));
    const purchases: unknown[][] = [];
    const supplierLedger: unknown[][] = [];
    for (let i = 0; i < shape.purchases; i += 1) {
      const supplier = random.pick(suppliers);
      const id = random.uuid();
      const issueDate = dateOf(random.int(0, 35), random.int(0, 27));
      const lines = Array.from({ length: random.int(1, 10) }, () => {
        const item = random.pick(items);
        const quantity = random.int(5, 50);
        const unitPrice = Math.round((item.price * random.int(55, 80)) / 100);
        return {
          id: random.uuid(),
          description: item.name,
          extraDescriptions: [],
          quantity,
          unit: item.unit,
          unitPrice,
          total: quantity * unitPrice,
          discountType: "fixed",
          discountValue: 0,
          orgId: item.id,
        };
      });
      const subtotal = calculateSubtotal(lines);
      const discountAmount = calculateDiscount(subtotal, "fixed", 0);
      const total = calculateAmountAfterDiscount(subtotal, discountAmount);
      const collected = random.chance(0.5);
      const payment = {
        id: random.uuid(),
        date: issueDate,
        amount: Math.round(total / 2),
        description: "",
        isCheque: true,
        isSubmitted: collected,
        cheque: chequeOf(random, "", dateOf(random.int(0, 40), 5)),
      };
      const paid = collected ? payment.amount : 0;
      const data = {
        date: "2024-01-01",
        dateType: "fa",
        dueDate: "",
        paidDate: null,
        items: lines,
        discountType: "fixed",
        discountValue: 0,
        taxRate: 0,
        notes: "",
        bankDetails: null,
        paymentData: [payment],
        calculations: { subtotal, discountAmount, amountAfterDiscount: total, taxAmount: 0, total, actualPaid: paid, debt: total - paid },
        withCheque: true,
      };
      purchases.push([id, String(i + 1), supplier.id, issueDate, "IRT", 0, JSON.stringify(data)]);
      const tdate = clock + i * 1000;
      supplierLedger.push([
        random.uuid(),
        supplier.id,
        issueDate,
        String(tdate),
        "purchase",
        total,
        "IRT",
        id,
        `بابت فاکتور خرید شماره ${i + 1}`,
        null,
      ]);
      if (collected)
        supplierLedger.push([
          random.uuid(),
          supplier.id,
          issueDate,
          String(tdate + 1),
          "payment",
          -paid,
          "IRT",
          id,
          `پرداختی بابت فاکتور خرید شماره ${i + 1}`,
          payment.id,
        ]);
    }
    // Cheques typed in on the register, in and out, some with a due date long past.
    const now = "2025-01-01T00:00:00.000Z";
    const manual = Array.from({ length: shape.manualCheques }, () => {
      const incoming = random.chance(0.6);
      const status = random.pick(["pending", "pending", "collected", "bounced"]);
      return [
        random.uuid(),
        incoming ? "incoming" : "outgoing",
        status,
        String(random.int(100000, 999999)),
        incoming ? "صاحب چک" : "",
        incoming ? "" : "گیرنده",
        random.pick(BANKS),
        random.chance(0.05) ? "" : dateOf(random.int(0, 40), random.int(0, 27)),
        "",
        "",
        random.int(1, 900) * 100000,
        "IRT",
        "چک دستی",
        "manual",
        0,
        now,
        now,
      ];
    });
    await inTransaction(DATABASE_PATH, async (sql) => {
      await insertRows(
        sql,
        "suppliers",
        ["id", "name", "phone", "secondPhone", "localPhone", "nationalCode", "address", "data"],
        suppliers.map((s, i) => [s.id, s.name, `0935${String(i).padStart(7, "0")}`, "", "", "", "", '{"type":"حقوقی"}']),
        300,
      );
      await insertRows(
        sql,
        "purchases",
        DOCUMENT_COLUMNS("purchaseNumber").map((c) => (c === "ISSUER" ? "supplierId" : c)),
        purchases,
        200,
      );
      await insertRows(sql, "supplier_ledger", SUPPLIER_LEDGER_COLUMNS, supplierLedger, 500);
      await insertRows(
        sql,
        "cheques",
        [
          "id",
          "direction",
          "status",
          "number",
          "payerName",
          "payeeName",
          "bankName",
          "dueDate",
          "image",
          "date",
          "amount",
          "currency",
          "description",
          "sourceType",
          "transferSettledSource",
          "createdAt",
          "updatedAt",
        ],
        manual,
        300,
      );
    });
    // The register's derived rows, made by the data layer as any start after an upgrade would.
    await handle.transaction((tx) => backfillCheques(tx));
    await closeDb();
  } finally {
    await host.stop();
  }
}

/** The folder of the cheque book of that shape, made from the sales book when missing. */
export async function ensureChequeBook(shape: ChequeBookShape): Promise<string> {
  const dir = join(BENCH_OUT, `cheques-book-${shape.invoices}-${shape.installmentSales}-${shape.purchases}-${shape.manualCheques}`);
  const marker = join(dir, MARKER);
  if (existsSync(marker) && JSON.stringify(JSON.parse(readFileSync(marker, "utf8")).shape) === JSON.stringify(shape)) return dir;
  const base = await ensureBook(shape);
  copyBook(base, dir);
  const started = Date.now();
  await addChequeData(dir, shape);
  writeFileSync(marker, JSON.stringify({ shape, seconds: (Date.now() - started) / 1000 }, null, 2));
  return dir;
}
