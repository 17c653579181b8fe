// The database's shape as one ordered list of idempotent steps, sent on every open. There is
// no schema version: every statement is written so that repeating it is harmless, and older
// files are brought up to date by the column additions.

/** One statement whose failure ends schema creation. */
export interface SchemaStatement {
  kind: "statement";
  sql: string;
  /** The table a CREATE TABLE statement makes. */
  creates?: string;
}

/** ALTER TABLE ... ADD COLUMN: fails when the column is already there, which is the usual
 * case, so its failure is ignored without a message. */
export interface SchemaColumnAddition {
  kind: "column";
  table: string;
  column: string;
  sql: string;
}

/** Statements that may fail on data written by earlier releases (duplicate item codes):
 * a failure is logged as a warning and tried again at the next open. */
export interface SchemaGuardedGroup {
  kind: "guarded";
  warning: string;
  statements: readonly string[];
}

export type SchemaStep = SchemaStatement | SchemaColumnAddition | SchemaGuardedGroup;

const table = (name: string, columns: string): SchemaStatement => ({
  kind: "statement",
  sql: `CREATE TABLE IF NOT EXISTS ${name} (${columns})`,
  creates: name,
});

const indexSql = (name: string, on: string, unique = false): string =>
  `CREATE ${unique ? "UNIQUE " : ""}INDEX IF NOT EXISTS ${name} ON ${on}`;

const index = (name: string, on: string, unique = false): SchemaStatement => ({
  kind: "statement",
  sql: indexSql(name, on, unique),
});

const column = (tableName: string, name: string, type: string): SchemaColumnAddition => ({
  kind: "column",
  table: tableName,
  column: name,
  sql: `ALTER TABLE ${tableName} ADD COLUMN ${name} ${type}`,
});

const PARTY_COLUMNS =
  "id TEXT PRIMARY KEY, name TEXT, phone TEXT, secondPhone TEXT, localPhone TEXT, nationalCode TEXT, address TEXT, data TEXT";

const ledgerColumns = (partyColumn: string, partyTable: string): string =>
  `id TEXT PRIMARY KEY, ${partyColumn} TEXT, date TEXT, tdate TEXT, type TEXT, amount REAL, currency TEXT, ` +
  `reference_id TEXT, description TEXT, paymentId TEXT, FOREIGN KEY (${partyColumn}) REFERENCES ${partyTable}(id)`;

// Cheques as first released; the nine later columns come only through the additions below.
const CHEQUE_COLUMNS = [
  "id TEXT PRIMARY KEY",
  "direction TEXT NOT NULL DEFAULT 'incoming'",
  "status TEXT NOT NULL DEFAULT 'pending'",
  "number TEXT",
  "payerName TEXT",
  "payeeName TEXT",
  "bankName TEXT",
  "dueDate TEXT",
  "image TEXT",
  "date TEXT",
  "amount REAL",
  "currency TEXT",
  "description TEXT",
  "partyType TEXT",
  "partyId TEXT",
  "partyName TEXT",
  "sourceType TEXT NOT NULL DEFAULT 'manual'",
  "sourceKey TEXT",
  "invoiceId TEXT",
  "purchaseId TEXT",
  "expenseId TEXT",
  "paymentId TEXT",
  "installmentId TEXT",
  "chequeGroupId TEXT",
  "transferredAt TEXT",
  "originalDirection TEXT",
  "originalPartyType TEXT",
  "originalPartyId TEXT",
  "originalPartyName TEXT",
  "transferSettledSource INTEGER",
  "createdAt TEXT",
  "updatedAt TEXT",
].join(", ");

const CHEQUE_ADDITIONS: readonly [string, string][] = [
  ["purchaseId", "TEXT"],
  ["expenseId", "TEXT"],
  ["transferredAt", "TEXT"],
  ["originalDirection", "TEXT"],
  ["originalPartyType", "TEXT"],
  ["originalPartyId", "TEXT"],
  ["originalPartyName", "TEXT"],
  ["transferSettledSource", "INTEGER"],
  ["appliedPurchaseId", "TEXT"],
  ["appliedPaymentId", "TEXT"],
  ["appliedCreditId", "TEXT"],
  ["originalSourceType", "TEXT"],
  ["originalSourceKey", "TEXT"],
  ["originalPaymentId", "TEXT"],
  ["originalInstallmentId", "TEXT"],
  ["originalInvoiceId", "TEXT"],
  ["originalPurchaseId", "TEXT"],
];

export const SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  table("customers", PARTY_COLUMNS),
  index("idx_customers_name", "customers(name)"),
  index("idx_customers_phone", "customers(phone)"),

  table("personal_notes", "id TEXT PRIMARY KEY, title TEXT, description TEXT, tags TEXT, createdAt TEXT, updatedAt TEXT"),
  index("idx_personal_notes_title", "personal_notes(title)"),
  index("idx_personal_notes_updated", "personal_notes(updatedAt)"),

  table(
    "invoices",
    "id TEXT PRIMARY KEY, invoiceNumber TEXT, customerId TEXT, issueDate TEXT, currency TEXT, isPaid INTEGER, data TEXT",
  ),
  index("idx_invoices_number", "invoices(invoiceNumber)"),
  index("idx_invoices_customer", "invoices(customerId)"),
  index("idx_invoices_date", "invoices(issueDate)"),

  table("suppliers", PARTY_COLUMNS),
  index("idx_suppliers_name", "suppliers(name)"),
  index("idx_suppliers_phone", "suppliers(phone)"),
  column("customers", "secondPhone", "TEXT"),
  column("customers", "localPhone", "TEXT"),
  column("suppliers", "secondPhone", "TEXT"),
  column("suppliers", "localPhone", "TEXT"),

  table(
    "purchases",
    "id TEXT PRIMARY KEY, purchaseNumber TEXT, supplierId TEXT, issueDate TEXT, currency TEXT, isPaid INTEGER, data TEXT",
  ),
  index("idx_purchases_number", "purchases(purchaseNumber)"),
  index("idx_purchases_supplier", "purchases(supplierId)"),
  index("idx_purchases_date", "purchases(issueDate)"),

  table("customer_ledger", ledgerColumns("customerId", "customers")),
  index("idx_customer_ledger_customer", "customer_ledger(customerId)"),
  index("idx_customer_ledger_date", "customer_ledger(date)"),

  table("supplier_ledger", ledgerColumns("supplierId", "suppliers")),
  index("idx_supplier_ledger_supplier", "supplier_ledger(supplierId)"),
  index("idx_supplier_ledger_date", "supplier_ledger(date)"),

  table(
    "items",
    "id TEXT PRIMARY KEY, code TEXT, barcode TEXT, name TEXT, price REAL, buyPrice REAL, unit TEXT, quantity INTEGER, totalSold INTEGER, categoryId TEXT",
  ),
  index("idx_items_name", "items(name)"),
  column("items", "categoryId", "TEXT"),
  { kind: "guarded", warning: "Could not create idx_items_category:", statements: [indexSql("idx_items_category", "items(categoryId)")] },
  column("items", "code", "TEXT"),
  column("items", "barcode", "TEXT"),
  {
    kind: "guarded",
    warning: "Could not create item code/barcode indexes:",
    statements: [
      indexSql("idx_items_code", "items(code) WHERE code IS NOT NULL AND code != ''", true),
      indexSql("idx_items_barcode", "items(barcode) WHERE barcode IS NOT NULL AND barcode != ''", true),
    ],
  },

  table("item_categories", "id TEXT PRIMARY KEY, name TEXT"),
  index("idx_item_categories_name", "item_categories(name)", true),

  table("notes", "id TEXT PRIMARY KEY, caption TEXT, description TEXT"),
  index("idx_notes_caption", "notes(caption)"),

  table("cheques", CHEQUE_COLUMNS),
  ...CHEQUE_ADDITIONS.map(([name, type]) => column("cheques", name, type)),
  index("idx_cheques_source_key", "cheques(sourceKey)", true),
  index("idx_cheques_status", "cheques(status)"),
  index("idx_cheques_direction", "cheques(direction)"),
  index("idx_cheques_due_date", "cheques(dueDate)"),
  index("idx_cheques_invoice", "cheques(invoiceId)"),
  index("idx_cheques_party", "cheques(partyId)"),
  index("idx_cheques_purchase", "cheques(purchaseId)"),

  table(
    "expenses",
    "id TEXT PRIMARY KEY, title TEXT, category TEXT, description TEXT, amount REAL, currency TEXT, type TEXT, interval INTEGER, " +
      "startDate TEXT, endDate TEXT, dueDay INTEGER, remindDays INTEGER, isActive INTEGER, createdAt TEXT, updatedAt TEXT",
  ),
  index("idx_expenses_active", "expenses(isActive)"),

  table(
    "expense_payments",
    "id TEXT PRIMARY KEY, expenseId TEXT, dueDate TEXT, amount REAL, currency TEXT, paymentDate TEXT, method TEXT, note TEXT, " +
      "chequeId TEXT, chequeNumber TEXT, isSubmitted INTEGER DEFAULT 0, createdAt TEXT",
  ),
  index("idx_expense_payments_expense", "expense_payments(expenseId)"),
  // `id` is part of the key, so one occurrence may hold several payments.
  index("idx_expense_payments_occurrence", "expense_payments(expenseId, dueDate, id)", true),
  column("expense_payments", "chequeId", "TEXT"),
  column("expense_payments", "chequeNumber", "TEXT"),
  column("expense_payments", "isSubmitted", "INTEGER DEFAULT 0"),

  table(
    "sms_history",
    "id TEXT PRIMARY KEY, customerId TEXT, invoiceId TEXT, customerName TEXT, phone TEXT, templateId TEXT, templateTitle TEXT, " +
      "text TEXT, status TEXT, error TEXT, sentAt TEXT",
  ),
  index("idx_sms_history_sentAt", "sms_history(sentAt)"),
  index("idx_sms_history_customer", "sms_history(customerId)"),

  table(
    "personnel",
    "id TEXT PRIMARY KEY, name TEXT, fatherName TEXT, nationalCode TEXT, phone TEXT, jobTitle TEXT, insuranceCode TEXT, " +
      "startDate TEXT, isActive INTEGER, data TEXT, createdAt TEXT, updatedAt TEXT",
  ),
  index("idx_personnel_active", "personnel(isActive)"),
  index("idx_personnel_name", "personnel(name)"),

  table(
    "payroll_items",
    "id TEXT PRIMARY KEY, personnelId TEXT, kind TEXT, period TEXT, payDate TEXT, number TEXT, gross REAL, benefitsTotal REAL, " +
      "deductionsTotal REAL, insuranceEmployee REAL, insuranceEmployer REAL, tax REAL, net REAL, currency TEXT, status TEXT, " +
      "data TEXT, createdAt TEXT, updatedAt TEXT",
  ),
  index("idx_payroll_person", "payroll_items(personnelId, period)"),
  index("idx_payroll_period", "payroll_items(period, kind)"),
  index("idx_payroll_status", "payroll_items(status)"),

  table(
    "rental_items",
    "id TEXT PRIMARY KEY, name TEXT, code TEXT, category TEXT, operatingCost REAL, operatingCostUnit TEXT, currency TEXT, " +
      "isActive INTEGER, notes TEXT, data TEXT, createdAt TEXT, updatedAt TEXT",
  ),
  index("idx_rental_items_active", "rental_items(isActive)"),
  index("idx_rental_items_name", "rental_items(name)"),

  table(
    "rentals",
    "id TEXT PRIMARY KEY, number TEXT, rentalItemId TEXT, customerId TEXT, renterName TEXT, renterPhone TEXT, rentAmount REAL, " +
      "unit TEXT, interval INTEGER, startDate TEXT, endDate TEXT, returnDate TEXT, status TEXT, deposit REAL, currency TEXT, " +
      "notes TEXT, data TEXT, createdAt TEXT, updatedAt TEXT",
  ),
  index("idx_rentals_item", "rentals(rentalItemId)"),
  index("idx_rentals_status", "rentals(status, startDate)"),
  index("idx_rentals_customer", "rentals(customerId)"),

  table(
    "rental_payments",
    "id TEXT PRIMARY KEY, rentalId TEXT, dueDate TEXT, amount REAL, currency TEXT, paymentDate TEXT, method TEXT, note TEXT, createdAt TEXT",
  ),
  index("idx_rental_payments_rental", "rental_payments(rentalId, dueDate)"),
  index("idx_rental_payments_date", "rental_payments(paymentDate)"),
]);

/** The 19 table names, in creation order (the reset and the backup rely on this list). */
export const TABLE_NAMES: readonly string[] = Object.freeze(
  SCHEMA_STEPS.flatMap((step) => (step.kind === "statement" && step.creates ? [step.creates] : [])),
);
