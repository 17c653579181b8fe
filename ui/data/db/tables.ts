// Every table described once: its columns in the order the database holds them, with each
// declared type, and the named column lists the statements use. The schema's statements,
// web mode's reading of positional statements and the row readers take their lists from here.

/** A column: its name, its declared type and constraint, and whether older files gain it
 * through a column addition ("also": created with the table and added to older files;
 * "only": it exists only through the addition, so it comes after the created columns). */
export type ColumnSpec = readonly [name: string, declaration: string, added?: "also" | "only"];

export interface TableDescription {
  readonly columns: readonly ColumnSpec[];
  /** Table constraints written after the columns. */
  readonly constraints?: readonly string[];
  /** Named column lists of this table's statements. */
  readonly subsets?: Readonly<Record<string, readonly string[]>>;
}

const PARTY_COLUMNS = [
  ["id", "TEXT PRIMARY KEY"],
  ["name", "TEXT"],
  ["phone", "TEXT"],
  ["secondPhone", "TEXT", "also"],
  ["localPhone", "TEXT", "also"],
  ["nationalCode", "TEXT"],
  ["address", "TEXT"],
  ["data", "TEXT"],
] as const satisfies readonly ColumnSpec[];

const ledgerColumns = <P extends string>(partyColumn: P) =>
  [
    ["id", "TEXT PRIMARY KEY"],
    [partyColumn, "TEXT"],
    ["date", "TEXT"],
    ["tdate", "TEXT"],
    ["type", "TEXT"],
    ["amount", "REAL"],
    ["currency", "TEXT"],
    ["reference_id", "TEXT"],
    ["description", "TEXT"],
    ["paymentId", "TEXT"],
  ] as const;

export const TABLES = Object.freeze({
  customers: { columns: PARTY_COLUMNS },
  personal_notes: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["title", "TEXT"],
      ["description", "TEXT"],
      ["tags", "TEXT"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
    ],
  },
  invoices: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["invoiceNumber", "TEXT"],
      ["customerId", "TEXT"],
      ["issueDate", "TEXT"],
      ["currency", "TEXT"],
      ["isPaid", "INTEGER"],
      ["data", "TEXT"],
    ],
  },
  suppliers: { columns: PARTY_COLUMNS },
  purchases: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["purchaseNumber", "TEXT"],
      ["supplierId", "TEXT"],
      ["issueDate", "TEXT"],
      ["currency", "TEXT"],
      ["isPaid", "INTEGER"],
      ["data", "TEXT"],
    ],
  },
  customer_ledger: { columns: ledgerColumns("customerId"), constraints: ["FOREIGN KEY (customerId) REFERENCES customers(id)"] },
  supplier_ledger: { columns: ledgerColumns("supplierId"), constraints: ["FOREIGN KEY (supplierId) REFERENCES suppliers(id)"] },
  items: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["code", "TEXT", "also"],
      ["barcode", "TEXT", "also"],
      ["name", "TEXT"],
      ["price", "REAL"],
      ["buyPrice", "REAL"],
      ["unit", "TEXT"],
      ["quantity", "INTEGER"],
      ["totalSold", "INTEGER"],
      ["categoryId", "TEXT", "also"],
    ],
  },
  item_categories: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["name", "TEXT"],
    ],
  },
  notes: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["caption", "TEXT"],
      ["description", "TEXT"],
    ],
  },
  cheques: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["direction", "TEXT NOT NULL DEFAULT 'incoming'"],
      ["status", "TEXT NOT NULL DEFAULT 'pending'"],
      ["number", "TEXT"],
      ["payerName", "TEXT"],
      ["payeeName", "TEXT"],
      ["bankName", "TEXT"],
      ["dueDate", "TEXT"],
      ["image", "TEXT"],
      ["date", "TEXT"],
      ["amount", "REAL"],
      ["currency", "TEXT"],
      ["description", "TEXT"],
      ["partyType", "TEXT"],
      ["partyId", "TEXT"],
      ["partyName", "TEXT"],
      ["sourceType", "TEXT NOT NULL DEFAULT 'manual'"],
      ["sourceKey", "TEXT"],
      ["invoiceId", "TEXT"],
      ["purchaseId", "TEXT", "also"],
      ["expenseId", "TEXT", "also"],
      ["paymentId", "TEXT"],
      ["installmentId", "TEXT"],
      ["chequeGroupId", "TEXT"],
      ["transferredAt", "TEXT", "also"],
      ["originalDirection", "TEXT", "also"],
      ["originalPartyType", "TEXT", "also"],
      ["originalPartyId", "TEXT", "also"],
      ["originalPartyName", "TEXT", "also"],
      ["transferSettledSource", "INTEGER", "also"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
      ["appliedPurchaseId", "TEXT", "only"],
      ["appliedPaymentId", "TEXT", "only"],
      ["appliedCreditId", "TEXT", "only"],
      ["originalSourceType", "TEXT", "only"],
      ["originalSourceKey", "TEXT", "only"],
      ["originalPaymentId", "TEXT", "only"],
      ["originalInstallmentId", "TEXT", "only"],
      ["originalInvoiceId", "TEXT", "only"],
      ["originalPurchaseId", "TEXT", "only"],
    ],
    subsets: {
      // The columns an expense's cheque is registered with, in the order of its values (web mode
      // reads that statement by position).
      expenseCheque: [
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
        "partyType",
        "partyId",
        "partyName",
        "sourceType",
        "sourceKey",
        "expenseId",
        "paymentId",
        "createdAt",
        "updatedAt",
      ],
    },
  },
  expenses: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["title", "TEXT"],
      ["category", "TEXT"],
      ["description", "TEXT"],
      ["amount", "REAL"],
      ["currency", "TEXT"],
      ["type", "TEXT"],
      ["interval", "INTEGER"],
      ["startDate", "TEXT"],
      ["endDate", "TEXT"],
      ["dueDay", "INTEGER"],
      ["remindDays", "INTEGER"],
      ["isActive", "INTEGER"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
    ],
  },
  expense_payments: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["expenseId", "TEXT"],
      ["dueDate", "TEXT"],
      ["amount", "REAL"],
      ["currency", "TEXT"],
      ["paymentDate", "TEXT"],
      ["method", "TEXT"],
      ["note", "TEXT"],
      ["chequeId", "TEXT", "also"],
      ["chequeNumber", "TEXT", "also"],
      ["isSubmitted", "INTEGER DEFAULT 0", "also"],
      ["createdAt", "TEXT"],
    ],
  },
  sms_history: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["customerId", "TEXT"],
      ["invoiceId", "TEXT"],
      ["customerName", "TEXT"],
      ["phone", "TEXT"],
      ["templateId", "TEXT"],
      ["templateTitle", "TEXT"],
      ["text", "TEXT"],
      ["status", "TEXT"],
      ["error", "TEXT"],
      ["sentAt", "TEXT"],
    ],
  },
  personnel: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["name", "TEXT"],
      ["fatherName", "TEXT"],
      ["nationalCode", "TEXT"],
      ["phone", "TEXT"],
      ["jobTitle", "TEXT"],
      ["insuranceCode", "TEXT"],
      ["startDate", "TEXT"],
      ["isActive", "INTEGER"],
      ["data", "TEXT"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
    ],
  },
  payroll_items: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["personnelId", "TEXT"],
      ["kind", "TEXT"],
      ["period", "TEXT"],
      ["payDate", "TEXT"],
      ["number", "TEXT"],
      ["gross", "REAL"],
      ["benefitsTotal", "REAL"],
      ["deductionsTotal", "REAL"],
      ["insuranceEmployee", "REAL"],
      ["insuranceEmployer", "REAL"],
      ["tax", "REAL"],
      ["net", "REAL"],
      ["currency", "TEXT"],
      ["status", "TEXT"],
      ["data", "TEXT"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
    ],
  },
  rental_items: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["name", "TEXT"],
      ["code", "TEXT"],
      ["category", "TEXT"],
      ["operatingCost", "REAL"],
      ["operatingCostUnit", "TEXT"],
      ["currency", "TEXT"],
      ["isActive", "INTEGER"],
      ["notes", "TEXT"],
      ["data", "TEXT"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
    ],
  },
  rentals: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["number", "TEXT"],
      ["rentalItemId", "TEXT"],
      ["customerId", "TEXT"],
      ["renterName", "TEXT"],
      ["renterPhone", "TEXT"],
      ["rentAmount", "REAL"],
      ["unit", "TEXT"],
      ["interval", "INTEGER"],
      ["startDate", "TEXT"],
      ["endDate", "TEXT"],
      ["returnDate", "TEXT"],
      ["status", "TEXT"],
      ["deposit", "REAL"],
      ["currency", "TEXT"],
      ["notes", "TEXT"],
      ["data", "TEXT"],
      ["createdAt", "TEXT"],
      ["updatedAt", "TEXT"],
    ],
  },
  rental_payments: {
    columns: [
      ["id", "TEXT PRIMARY KEY"],
      ["rentalId", "TEXT"],
      ["dueDate", "TEXT"],
      ["amount", "REAL"],
      ["currency", "TEXT"],
      ["paymentDate", "TEXT"],
      ["method", "TEXT"],
      ["note", "TEXT"],
      ["createdAt", "TEXT"],
    ],
  },
} as const satisfies Record<string, TableDescription>);

export type TableName = keyof typeof TABLES;
export type ColumnName<T extends TableName> = (typeof TABLES)[T]["columns"][number][0];

/** Every column of a table, in the database's order. */
export function columnsOf<T extends TableName>(table: T): readonly ColumnName<T>[] {
  return TABLES[table].columns.map((column) => column[0]) as readonly ColumnName<T>[];
}

/** A table's named column list. */
export function subsetOf(table: TableName, name: string): readonly string[] {
  const described: TableDescription = TABLES[table];
  const subset = described.subsets?.[name];
  if (!subset) throw new Error(`no column list ${name} for ${table}`);
  return subset;
}

/** The column definitions of CREATE TABLE: the created columns and the table constraints. */
export function createTableColumns(table: TableName): string {
  const described: TableDescription = TABLES[table];
  const created = described.columns.filter((column) => column[2] !== "only").map(([name, declaration]) => `${name} ${declaration}`);
  return [...created, ...(described.constraints ?? [])].join(", ");
}

/** The columns older files gain through a column addition, in the table's order. */
export function addedColumns(table: TableName): readonly (readonly [name: string, declaration: string])[] {
  const described: TableDescription = TABLES[table];
  return described.columns.filter((column) => column[2] !== undefined).map(([name, declaration]) => [name, declaration] as const);
}

/** One column's declared type and constraint. */
export function declarationOf(table: TableName, column: string): string {
  const described: TableDescription = TABLES[table];
  const found = described.columns.find(([name]) => name === column);
  if (!found) throw new Error(`${table} has no column ${column}`);
  return found[1];
}
