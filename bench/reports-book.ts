// The book of the report benchmarks: the sales book of the sales benchmark, plus what the
// profit-and-loss report also reads: purchases of the catalogue's goods over the same years
// (before and between the sales), monthly expenses, a payroll and rent receipts.
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { connectBridge } from "../ui/data/bridge/client";
import { closeDb, DATABASE_PATH, getDb } from "../ui/data/db/sharedConnection";
import { toPersianDigits } from "../ui/data/format";
import { calculateAmountAfterDiscount, calculateDiscount, calculateSubtotal } from "../ui/data/invoices/arithmetic";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook, type BookShape } from "./bookGenerator";
import { copyBook } from "./measure";
import { inTransaction, insertRows } from "./bookSql";
import { Random } from "./random";

export interface ReportsShape extends BookShape {
  purchases: number;
}

const MARKER = "reports.json";
const pad2 = (n: number) => String(n).padStart(2, "0");

/** A Jalali date in Persian digits, `day` days (of 30) after 1400/07/01. */
function dateOf(day: number): string {
  const year = 1400 + Math.floor((day + 180) / 360);
  const inYear = (day + 180) % 360;
  return toPersianDigits(`${year}/${pad2(1 + Math.floor(inYear / 30))}/${pad2(1 + (inYear % 30))}`);
}

async function addReportData(dir: string, shape: ReportsShape): Promise<void> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const handle = await getDb();
    const db = DATABASE_PATH;
    const random = new Random(1404);
    const items = await handle.select<{ id: string; name: string; price: number; unit: string }>(
      "SELECT id, name, price, unit FROM items ORDER BY rowid",
    );

    // Purchases over 1400/07 to 1403/12: six months before the first sale, then along the sales.
    const PURCHASE_COLUMNS = ["id", "purchaseNumber", "supplierId", "issueDate", "currency", "isPaid", "data"];
    const span = 360 * 3 + 180;
    for (let start = 0; start < shape.purchases; start += 5000) {
      const rows: unknown[][] = [];
      for (let i = start; i < Math.min(shape.purchases, start + 5000); i += 1) {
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
        const discountValue = random.chance(0.2) ? 5 : 0;
        const subtotal = calculateSubtotal(lines);
        const discountAmount = calculateDiscount(subtotal, "percentage", discountValue);
        const amountAfterDiscount = calculateAmountAfterDiscount(subtotal, discountAmount);
        const data = {
          date: "2024-01-01",
          dateType: "fa",
          dueDate: "",
          paidDate: null,
          items: lines,
          discountType: "percentage",
          discountValue,
          taxRate: 0,
          notes: "",
          bankDetails: null,
          paymentData: [],
          calculations: {
            subtotal,
            discountAmount,
            amountAfterDiscount,
            taxAmount: 0,
            total: amountAfterDiscount,
            actualPaid: 0,
            debt: amountAfterDiscount,
          },
          withCheque: false,
        };
        rows.push([random.uuid(), String(i + 1), "", dateOf(Math.floor((i / shape.purchases) * span)), "IRT", 0, JSON.stringify(data)]);
      }
      await inTransaction(db, (sql) => insertRows(sql, "purchases", PURCHASE_COLUMNS, rows, 250));
    }

    await inTransaction(db, async (sql) => {
      const now = "2024-01-01T00:00:00.000Z";
      await insertRows(
        sql,
        "expenses",
        [
          "id",
          "title",
          "category",
          "description",
          "amount",
          "currency",
          "type",
          "interval",
          "startDate",
          "endDate",
          "dueDay",
          "remindDays",
          "isActive",
          "createdAt",
          "updatedAt",
        ],
        Array.from({ length: 30 }, (_, i) => [
          random.uuid(),
          `هزینه ${i + 1}`,
          `دسته ${(i % 6) + 1}`,
          "",
          random.int(1, 50) * 100000,
          "IRT",
          "monthly",
          1,
          "۱۴۰۱/۰۱/۰۱",
          "",
          null,
          3,
          1,
          now,
          now,
        ]),
        100,
      );
      const people = Array.from({ length: 10 }, (_, i) => [random.uuid(), `کارمند ${i + 1}`]);
      await insertRows(
        sql,
        "personnel",
        ["id", "name", "isActive", "data", "createdAt", "updatedAt"],
        people.map(([id, name]) => [id, name, 1, "{}", now, now]),
        100,
      );
      const slips: unknown[][] = [];
      for (const [id] of people) {
        for (let month = 0; month < 36; month += 1) {
          const period = `${1401 + Math.floor(month / 12)}/${pad2((month % 12) + 1)}/01`;
          slips.push([
            random.uuid(),
            id,
            "monthly",
            period,
            "",
            `${period.slice(0, 4)}${period.slice(5, 7)}-${slips.length}`,
            150000000,
            150000000,
            0,
            0,
            0,
            0,
            150000000,
            "IRT",
            "paid",
            "{}",
            now,
            now,
          ]);
        }
      }
      await insertRows(
        sql,
        "payroll_items",
        [
          "id",
          "personnelId",
          "kind",
          "period",
          "payDate",
          "number",
          "gross",
          "benefitsTotal",
          "deductionsTotal",
          "insuranceEmployee",
          "insuranceEmployer",
          "tax",
          "net",
          "currency",
          "status",
          "data",
          "createdAt",
          "updatedAt",
        ],
        slips,
        200,
      );
      const rentalItem = random.uuid();
      await insertRows(
        sql,
        "rental_items",
        ["id", "name", "code", "operatingCost", "operatingCostUnit", "currency", "isActive", "data"],
        [[rentalItem, "داربست", "R1", 100000, "month", "IRT", 1, "{}"]],
        10,
      );
      const contracts = Array.from({ length: 20 }, (_, i) => [
        random.uuid(),
        `R-${i + 1}`,
        rentalItem,
        null,
        "مستاجر",
        "",
        2000000,
        "month",
        12,
        `${1401 + (i % 3)}/01/01`,
        "",
        "",
        "active",
        0,
        "IRT",
        "",
        "{}",
        now,
        now,
      ]);
      await insertRows(
        sql,
        "rentals",
        [
          "id",
          "number",
          "rentalItemId",
          "customerId",
          "renterName",
          "renterPhone",
          "rentAmount",
          "unit",
          "interval",
          "startDate",
          "endDate",
          "returnDate",
          "status",
          "deposit",
          "currency",
          "notes",
          "data",
          "createdAt",
          "updatedAt",
        ],
        contracts,
        50,
      );
      const receipts = contracts.flatMap((c) =>
        Array.from({ length: 12 }, (_, m) => {
          const due = `${String(c[9]).slice(0, 4)}/${pad2(m + 1)}/01`;
          return [random.uuid(), c[0], due, 2000000, "IRT", due, "cash", "", now];
        }),
      );
      await insertRows(
        sql,
        "rental_payments",
        ["id", "rentalId", "dueDate", "amount", "currency", "paymentDate", "method", "note", "createdAt"],
        receipts,
        200,
      );
    });
    await closeDb();
  } finally {
    await host.stop();
  }
}

/** The folder of the report book of that shape, made from the sales book when missing. */
export async function ensureReportsBook(shape: ReportsShape): Promise<string> {
  const dir = join(BENCH_OUT, `reports-book-${shape.invoices}-${shape.purchases}`);
  if (existsSync(join(dir, MARKER))) return dir;
  const sales = await ensureBook(shape);
  copyBook(sales, dir);
  const started = Date.now();
  await addReportData(dir, shape);
  writeFileSync(join(dir, MARKER), JSON.stringify({ ...shape, seconds: (Date.now() - started) / 1000 }, null, 2));
  return dir;
}
