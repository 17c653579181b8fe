// The rows of the table check: customers whose texts try every rule of the export (a name that
// reads as a formula, a negative amount as text, quotes, commas and line breaks), or many plain
// generated rows for the measurements.
import type { ExportColumn, PartyExportRow } from "../../documents/tableExport";
import { partyExportColumns } from "../../documents/tableExport";

export interface SampleRow extends PartyExportRow {
  id: string;
  balance: unknown;
  note: string;
}

const SAMPLES: readonly SampleRow[] = Object.freeze([
  {
    id: "r1",
    name: "=Ali",
    type: "حقیقی",
    phone: "09121111111",
    secondPhone: "09122222222",
    localPhone: "",
    address: 'تهران، خیابان "آزادی"',
    nationalCode: "0012345678",
    data: { holderName: " علی رضایی ", bankName: "ملت", card: "6104337812345678", iban: "IR120120000000001234567890", account: "" },
    balance: 1250000,
    note: "خرید نقدی",
  },
  {
    id: "r2",
    name: 'فروشگاه "نمونه", شعبه ۲',
    type: "حقوقی",
    phone: "+982188888888",
    secondPhone: "",
    localPhone: "02133334444",
    address: "اصفهان",
    nationalCode: "",
    data: {},
    balance: "-500",
    note: "سطر اول\r\nسطر دوم",
  },
  {
    id: "r3",
    name: "-500 تومان",
    phone: "",
    secondPhone: "",
    localPhone: "",
    address: "شیراز,\nکوچهٔ ۳",
    nationalCode: "",
    data: {},
    balance: null,
    note: "@همکار",
  },
  {
    id: "r4",
    name: "رضا محمدی",
    type: "حقیقی",
    phone: "09125555555",
    secondPhone: "",
    localPhone: "",
    address: "",
    nationalCode: "1234567890",
    data: {},
    balance: "۳۴۵۶",
    note: "\tتب",
  },
]);

/** The samples without second phones or bank fields: the list those columns stay out of. */
function plainOf(row: SampleRow): SampleRow {
  return { ...row, secondPhone: "", localPhone: "", data: {} };
}

function generated(count: number): SampleRow[] {
  return Array.from({ length: count }, (_, i) => ({
    id: `g${i + 1}`,
    name: `مشتری شمارهٔ ${i + 1}`,
    type: i % 3 === 0 ? "حقوقی" : "حقیقی",
    phone: `0912${String(1000000 + i).padStart(7, "0")}`,
    secondPhone: i % 10 === 0 ? `0935${String(2000000 + i).padStart(7, "0")}` : "",
    localPhone: "",
    address: `تهران، خیابان ${i % 40}، پلاک ${i + 1}`,
    nationalCode: String(1000000000 + i),
    data: i % 7 === 0 ? { bankName: "ملی", iban: `IR${String(i).padStart(24, "0")}` } : {},
    balance: (i % 2 === 0 ? 1 : -1) * (i + 1) * 1000,
    note: i % 5 === 0 ? `یادداشت ${i + 1}, با ویرگول` : "",
  }));
}

/** The rows a query asks for: "rows=0" none, "rows=<n>" n generated ones, "set=plain" the
 * samples without the optional columns, else the samples. */
export function sampleRows(query: URLSearchParams): SampleRow[] {
  const count = query.get("rows");
  if (count !== null) return generated(Math.max(0, Math.floor(Number(count)) || 0));
  return query.get("set") === "plain" ? SAMPLES.map(plainOf) : [...SAMPLES];
}

export function sampleColumns(wrap: boolean): (rows: readonly SampleRow[]) => ExportColumn<SampleRow>[] {
  const party = partyExportColumns<SampleRow>("نام مشتری");
  return (rows) => [
    ...party(rows),
    { header: "مانده", value: (r) => r.balance, type: "number", width: 16 },
    { header: "یادداشت", value: (r) => r.note, width: 40, wrap },
  ];
}
