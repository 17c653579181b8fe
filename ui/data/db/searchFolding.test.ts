import { describe, expect, it } from "vitest";
import { addCheque, getCheques } from "../cheques";
import { addCustomer, getCustomers } from "../customers";
import { addPersonalNote, getPersonalNotesPaginated } from "../notebook";
import { addPersonnel, getPersonnel } from "../payroll";
import { addRentalItem, getRentalItems } from "../rentals";
import { addSmsHistory, getSmsHistory } from "../sms";
import { addSupplier, getSuppliers } from "../suppliers";
import { toLatinDigits } from "../format/digits";
import { foldForSearch } from "../format/searchFold";
import { useHost } from "../testing/hostFixture";
import { getDb } from "./sharedConnection";
import { sqlFoldedForSearch } from "./sqlText";

useHost();

// One word stored three ways, and a name that only shares its end.
const JOINED = "نرم\u200cافزار پارس";
const SPACED = "نرم افزار البرز"; // spelling-allow: stored as a user may have typed it
// Typed without the joiner, its two parts run together.
const RUN_TOGETHER = `${"نرم" + "افزار"} آریا`;
const OTHER = "سخت\u200cافزار کیان";
const NAMES = [JOINED, SPACED, RUN_TOGETHER, OTHER];

interface SearchedStore {
  name: string;
  table: string;
  add: (name: string) => Promise<unknown>;
  find: (search: string) => Promise<string[]>;
}

const now = new Date().toISOString();

let codes = 0;
/** A unique code of Latin letters alone ("kaa", "kab", ...). */
const letterCode = (): string => {
  let n = codes++;
  let code = "";
  do {
    code = String.fromCharCode(97 + (n % 26)) + code;
    n = Math.floor(n / 26);
  } while (n > 0);
  return `k${code.padStart(2, "a")}`;
};

const STORES: SearchedStore[] = [
  {
    name: "customers",
    table: "customers",
    add: (name) => addCustomer({ name }),
    find: async (s) => (await getCustomers(s)).map((p) => p.name),
  },
  {
    name: "suppliers",
    table: "suppliers",
    add: (name) => addSupplier({ name }),
    find: async (s) => (await getSuppliers(s)).map((p) => p.name),
  },
  {
    name: "personnel",
    table: "personnel",
    add: (name) => addPersonnel({ name }),
    find: async (s) => (await getPersonnel(s)).map((p) => p.name),
  },
  {
    name: "rental items",
    table: "rental_items",
    // The code is searched too: letters only, so that no digit of a random code is found.
    add: (name) => addRentalItem({ name, code: letterCode() }),
    find: async (s) => (await getRentalItems(s)).map((i) => i.name),
  },
  {
    name: "notebook",
    table: "personal_notes",
    add: (name) => addPersonalNote({ id: crypto.randomUUID(), title: name, description: "", tags: [], createdAt: now, updatedAt: now }),
    find: async (s) => (await getPersonalNotesPaginated(1, 50, s)).data.map((n) => n.title),
  },
  {
    name: "text messages",
    table: "sms_history",
    add: (name) => addSmsHistory({ customerName: name, phone: "09990000000", text: "-", status: "sent" }),
    find: async (s) => (await getSmsHistory(1, 50, s)).data.map((m) => m.customerName),
  },
  {
    name: "cheques",
    table: "cheques",
    add: (name) => addCheque({ direction: "incoming", payerName: name, amount: 1 }),
    find: async (s) => (await getCheques(1, 50, { search: s })).data.map((c) => String(c.payerName)),
  },
];

// What is typed, and which of the stored names it finds.
const SEARCHES: [typed: string, found: string[]][] = [
  ["نرم\u200cافزار", [JOINED, SPACED, RUN_TOGETHER]],
  ["نرم افزار", [JOINED, SPACED, RUN_TOGETHER]], // spelling-allow: typed with a space
  ["نرم" + "افزار", [JOINED, SPACED, RUN_TOGETHER]], // typed without the joiner
  ["افزار البرز", [SPACED]],
  ["افزارالبرز", [SPACED]],
  ["افزار\u200cالبرز", [SPACED]],
  ["نرم\u200cافزار پارس", [JOINED]],
  ["افزار", NAMES],
  ["نرم\u200cافزاز", []],
  // The Arabic kaf and yeh find the Persian letters.
  ["\u0643\u064a\u0627\u0646", [OTHER]],
];

describe("text searches", () => {
  it.each(["نرم\u200cافزار پارس", "  \u200c ", "\u0643\u064a\u0649 \u06a9\u06cc", "INV 00012\u200c-\u200dب", "ردیف\u200cهای ۱۲ و ٣٤"])(
    "fold %j in SQL as in the page, digits apart (the pattern matches each digit in every script)",
    async (text) => {
      const db = await getDb();
      const [row] = await db.select<{ folded: string }>(`SELECT ${sqlFoldedForSearch("?")} AS folded`, [text]);
      expect(toLatinDigits(row?.folded ?? "")).toBe(foldForSearch(text));
    },
  );

  // Stored in each digit script, and with the pattern characters of LIKE and GLOB.
  const DIGIT_NAMES = ["دفتر ۱۲۳", "دفتر 456", "دفتر ٧٨٩", "کد_۵*[x]", "INV%10"];
  const DIGIT_SEARCHES: [typed: string, found: string[]][] = [
    ["123", ["دفتر ۱۲۳"]],
    ["۱۲", ["دفتر ۱۲۳"]],
    ["٤٥٦", ["دفتر 456"]],
    ["۴۵۶", ["دفتر 456"]],
    ["789", ["دفتر ٧٨٩"]],
    ["دفتر۷", ["دفتر ٧٨٩"]],
    ["_", ["کد_۵*[x]"]],
    ["*[", ["کد_۵*[x]"]],
    ["[x]", ["کد_۵*[x]"]],
    ["inv%", ["INV%10"]],
    ["%1", ["INV%10"]],
    ["?", []],
    ["۱۲۴", []],
  ];

  it.each(STORES)("find digits typed in any script, and take pattern characters literally, in the $name", async (store) => {
    const db = await getDb();
    await db.execute(`DELETE FROM ${store.table}`);
    for (const name of DIGIT_NAMES) await store.add(name);
    for (const [typed, found] of DIGIT_SEARCHES) {
      expect((await store.find(typed)).sort(), JSON.stringify(typed)).toEqual([...found].sort());
    }
  });

  it.each(STORES)("treat a zero-width non-joiner, a space and nothing alike in the $name", async (store) => {
    const db = await getDb();
    await db.execute(`DELETE FROM ${store.table}`);
    for (const name of NAMES) await store.add(name);
    for (const [typed, found] of SEARCHES) {
      expect((await store.find(typed)).sort(), JSON.stringify(typed)).toEqual([...found].sort());
    }
  });
});
