// Generates a realistic book into an application folder through the real headless host: the
// rows go through the host's SQL service as multi-row INSERTs inside large transactions.
// Items, customers, sales invoices of 1 to 20 lines with their payments, and the customer
// ledger rows that go with them, written as the data layer writes them.
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { jalaaliMonthLength } from "jalaali-js";
import { connectBridge } from "../ui/data/bridge/client";
import { DERIVED_STATE_TABLE } from "../ui/data/db/derivedSchema";
import { DERIVED_FIGURES_FINGERPRINT } from "../ui/data/db/derivedRebuild";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { toPersianDigits } from "../ui/data/format";
import { calculateInvoiceAmounts } from "../ui/data/invoices/arithmetic";
import { startHost } from "../ui/testing/host";
import { inTransaction, insertRows } from "./bookSql";
import { Random } from "./random";

export interface BookShape {
  invoices: number;
  items: number;
  customers: number;
}

export const BENCH_OUT = new URL("./out/", import.meta.url).pathname;

const MARKER = "book.json";
/** The generator's version: a book made by an earlier one is made again. */
const GENERATOR = 2;
const UNITS = ["عدد", "کیلوگرم", "متر", "بسته", "جعبه"];
const FIRST_NAMES = ["علی", "رضا", "مریم", "زهرا", "حسین", "فاطمه", "محمد", "سارا", "امیر", "نرگس"];
const LAST_NAMES = ["احمدی", "رضایی", "کریمی", "حسینی", "محمدی", "موسوی", "جعفری", "نوری", "صادقی", "کاظمی"];
const BANKS = ["ملت", "ملی", "صادرات", "تجارت", "سپه", "پاسارگاد"];

const pad2 = (n: number) => String(n).padStart(2, "0");

/** Issue dates over three Jalali years, rising with the invoice number, in Persian digits:
 * thirty days a month, the last of Esfand moved to its 29th in a year that has no 30th. */
function issueDateOf(index: number, count: number): string {
  const day = Math.floor((index / Math.max(1, count)) * 3 * 360);
  const year = 1401 + Math.floor(day / 360);
  const month = 1 + Math.floor((day % 360) / 30);
  const dayOfMonth = Math.min(1 + (day % 30), jalaaliMonthLength(year, month));
  return toPersianDigits(`${year}/${pad2(month)}/${pad2(dayOfMonth)}`);
}

interface ItemSeed {
  id: string;
  name: string;
  price: number;
  unit: string;
}

export async function generateBook(dir: string, shape: BookShape, seed = 1403): Promise<void> {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const host = await startHost({ appDir: dir });
  const started = Date.now();
  try {
    connectBridge({ url: host.url, key: host.key });
    await getDb(); // the schema, created by the data layer itself
    const db = "sqlite:vorna-invoice.db";
    const random = new Random(seed);

    const categories = Array.from({ length: 20 }, (_, i) => [random.uuid(), `گروه ${toPersianDigits(String(i + 1))}`]);
    const items: ItemSeed[] = Array.from({ length: shape.items }, (_, i) => ({
      id: random.uuid(),
      name: `کالای شماره ${toPersianDigits(String(i + 1))}`,
      price: random.int(1, 500) * 10000,
      unit: random.pick(UNITS),
    }));
    const customers = Array.from({ length: shape.customers }, (_, i) => ({
      id: random.uuid(),
      name: `${random.pick(FIRST_NAMES)} ${random.pick(LAST_NAMES)} ${toPersianDigits(String(i + 1))}`,
      phone: `0912${String(1000000 + i).padStart(7, "0")}`,
    }));

    await inTransaction(db, async (sql) => {
      await insertRows(sql, "item_categories", ["id", "name"], categories, 500);
      await insertRows(
        sql,
        "items",
        ["id", "code", "barcode", "name", "price", "buyPrice", "unit", "quantity", "totalSold", "categoryId"],
        items.map((item, i) => [
          item.id,
          String(1001 + i),
          random.chance(0.7) ? String(6260000000000 + i) : null,
          item.name,
          item.price,
          Math.round(item.price * 0.7),
          item.unit,
          random.int(0, 500),
          random.int(0, 2000),
          random.pick(categories)[0],
        ]),
        300,
      );
      await insertRows(
        sql,
        "customers",
        ["id", "name", "phone", "secondPhone", "localPhone", "nationalCode", "address", "data"],
        customers.map((c) => [
          c.id,
          c.name,
          c.phone,
          "",
          random.chance(0.3) ? `021${random.int(10000000, 99999999)}` : "",
          "",
          "تهران",
          '{"type":"حقیقی"}',
        ]),
        300,
      );
    });

    const INVOICE_COLUMNS = ["id", "invoiceNumber", "customerId", "issueDate", "currency", "isPaid", "data"];
    const LEDGER_COLUMNS = ["id", "customerId", "date", "tdate", "type", "amount", "currency", "reference_id", "description", "paymentId"];
    const BATCH = 5000;
    const clock = Date.UTC(2024, 0, 1);
    for (let start = 0; start < shape.invoices; start += BATCH) {
      const invoiceRows: unknown[][] = [];
      const ledgerRows: unknown[][] = [];
      for (let i = start; i < Math.min(shape.invoices, start + BATCH); i += 1) {
        const id = random.uuid();
        const number = String(i + 1).padStart(5, "0");
        const issueDate = issueDateOf(i, shape.invoices);
        const customer = random.chance(0.92) ? random.pick(customers) : null;
        const currency = random.chance(0.95) ? "IRT" : "USD";
        const lines = Array.from({ length: random.int(1, 20) }, () => {
          const item = random.pick(items);
          const quantity = random.int(1, 5);
          const discounted = random.chance(0.1);
          return {
            id: random.uuid(),
            description: item.name,
            extraDescriptions: [] as string[],
            quantity,
            unit: item.unit,
            unitPrice: item.price,
            total: quantity * item.price,
            discountType: "fixed",
            discountValue: discounted ? 10000 : 0,
            discountAmount: discounted ? 10000 : 0,
            orgId: item.id,
          };
        });
        const doc = {
          items: lines,
          discountType: "percentage",
          discountValue: random.chance(0.2) ? 5 : 0,
          taxRate: random.chance(0.3) ? 10 : 0,
        };
        const amounts = calculateInvoiceAmounts(doc);
        const roll = random.next();
        const paid = roll < 0.6 ? amounts.total : roll < 0.85 ? Math.round(amounts.total * random.next()) : 0;
        const payments =
          paid > 0
            ? [
                random.chance(0.05)
                  ? {
                      id: random.uuid(),
                      date: issueDate,
                      amount: paid,
                      description: "",
                      isCheque: true,
                      isSubmitted: random.chance(0.5),
                      cheque: {
                        payerName: customer?.name ?? "",
                        payeeName: "",
                        bankName: random.pick(BANKS),
                        number: String(random.int(100000, 999999)),
                        dueDate: issueDate,
                        image: "",
                      },
                    }
                  : { id: random.uuid(), date: issueDate, amount: paid, description: "" },
              ]
            : [];
        const counted = payments.filter((p) => !("isCheque" in p) || p.isSubmitted === true).reduce((s, p) => s + p.amount, 0);
        const debt = Math.max(0, amounts.total - counted);
        const data = {
          date: "2024-01-01",
          ...doc,
          calculations: { ...amounts, actualPaid: Math.min(counted, amounts.total), debt },
          paymentData: payments,
          withCheque: payments.some((p) => "isCheque" in p),
          isClose: false,
          dueDate: "",
          paidDate: debt === 0 ? issueDate : null,
          notes: "",
          showPaymentInfo: false,
          selectedBankAccount: [],
          dateType: "fa",
          templateId: "default",
          paperSize: "A5",
        };
        invoiceRows.push([id, number, customer?.id ?? "", issueDate, currency, debt === 0 ? 1 : 0, JSON.stringify(data)]);
        if (customer) {
          const tdate = clock + i * 1000;
          ledgerRows.push([
            random.uuid(),
            customer.id,
            issueDate,
            String(tdate),
            "invoice",
            amounts.total,
            currency,
            id,
            `بابت فاکتور فروش شماره ${number}`,
            null,
          ]);
          for (const p of payments) {
            if ("isCheque" in p && p.isSubmitted !== true) continue;
            ledgerRows.push([
              random.uuid(),
              customer.id,
              p.date,
              String(tdate + 1),
              "payment",
              -p.amount,
              currency,
              id,
              `پرداختی بابت فاکتور فروش شماره ${number}`,
              p.id,
            ]);
          }
        }
      }
      await inTransaction(db, async (sql) => {
        await insertRows(sql, "invoices", INVOICE_COLUMNS, invoiceRows, 50);
        await insertRows(sql, "customer_ledger", LEDGER_COLUMNS, ledgerRows, 500);
      });
    }
    await closeDb();
    writeFileSync(
      join(dir, MARKER),
      JSON.stringify(
        { ...shape, seed, generator: GENERATOR, seconds: (Date.now() - started) / 1000, derived: DERIVED_FIGURES_FINGERPRINT },
        null,
        2,
      ),
    );
  } finally {
    await host.stop();
  }
}

/** The folder of a generated book of that shape, generated when it is not there yet. */
export async function ensureBook(shape: BookShape): Promise<string> {
  const dir = join(BENCH_OUT, `book-${shape.invoices}-${shape.items}-${shape.customers}`);
  const marker = join(dir, MARKER);
  if (existsSync(marker)) {
    const stored = JSON.parse(readFileSync(marker, "utf8")) as BookShape & { derived?: number; generator?: number };
    const same = stored.invoices === shape.invoices && stored.items === shape.items && stored.customers === shape.customers;
    if (same && stored.generator === GENERATOR) {
      if (stored.derived !== DERIVED_FIGURES_FINGERPRINT) await bringUpToDate(dir, marker, stored);
      return dir;
    }
  }
  await generateBook(dir, shape);
  return dir;
}

/** A book generated by an earlier schema is opened once, so the benchmarks' copies of it open
 * up to date (as a shop's book does after its first start on a new release). */
async function bringUpToDate(dir: string, marker: string, stored: BookShape): Promise<void> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    const db = await getDb();
    // The start-up logs a failed rebuild and goes on: a book is marked only once it holds them.
    const [mark] = await db.select<{ fingerprint: number }>(`SELECT fingerprint FROM ${DERIVED_STATE_TABLE} WHERE name = 'figures'`);
    if (Number(mark?.fingerprint) !== DERIVED_FIGURES_FINGERPRINT) throw new Error(`the derived figures of ${dir} were not rebuilt`);
    await closeDb();
    writeFileSync(marker, JSON.stringify({ ...stored, derived: DERIVED_FIGURES_FINGERPRINT }, null, 2));
  } finally {
    await host.stop();
  }
}
