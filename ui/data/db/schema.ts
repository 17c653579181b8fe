// The database's shape as one ordered list of idempotent steps, sent on every open. There is
// no schema version: every statement is written so that repeating it is harmless, and older
// files are brought up to date by the column additions. The tables themselves are described in
// ./tables.
import { addedColumns, createTableColumns, declarationOf, type TableName } from "./tables";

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

const table = (name: TableName): SchemaStatement => ({
  kind: "statement",
  sql: `CREATE TABLE IF NOT EXISTS ${name} (${createTableColumns(name)})`,
  creates: name,
});

const indexSql = (name: string, on: string, unique = false): string =>
  `CREATE ${unique ? "UNIQUE " : ""}INDEX IF NOT EXISTS ${name} ON ${on}`;

const index = (name: string, on: string, unique = false): SchemaStatement => ({
  kind: "statement",
  sql: indexSql(name, on, unique),
});

const column = (tableName: TableName, name: string): SchemaColumnAddition => ({
  kind: "column",
  table: tableName,
  column: name,
  sql: `ALTER TABLE ${tableName} ADD COLUMN ${name} ${declarationOf(tableName, name)}`,
});

/** Every column addition of a table, in the table's order. */
const additions = (tableName: TableName): SchemaColumnAddition[] => addedColumns(tableName).map(([name]) => column(tableName, name));

export const SCHEMA_STEPS: readonly SchemaStep[] = Object.freeze([
  table("customers"),
  index("idx_customers_name", "customers(name)"),
  index("idx_customers_phone", "customers(phone)"),

  table("personal_notes"),
  index("idx_personal_notes_title", "personal_notes(title)"),
  index("idx_personal_notes_updated", "personal_notes(updatedAt)"),

  table("invoices"),
  index("idx_invoices_number", "invoices(invoiceNumber)"),
  index("idx_invoices_customer", "invoices(customerId)"),
  index("idx_invoices_date", "invoices(issueDate)"),

  table("suppliers"),
  index("idx_suppliers_name", "suppliers(name)"),
  index("idx_suppliers_phone", "suppliers(phone)"),
  ...additions("customers"),
  ...additions("suppliers"),

  table("purchases"),
  index("idx_purchases_number", "purchases(purchaseNumber)"),
  index("idx_purchases_supplier", "purchases(supplierId)"),
  index("idx_purchases_date", "purchases(issueDate)"),

  table("customer_ledger"),
  index("idx_customer_ledger_customer", "customer_ledger(customerId)"),
  index("idx_customer_ledger_date", "customer_ledger(date)"),

  table("supplier_ledger"),
  index("idx_supplier_ledger_supplier", "supplier_ledger(supplierId)"),
  index("idx_supplier_ledger_date", "supplier_ledger(date)"),

  table("items"),
  index("idx_items_name", "items(name)"),
  column("items", "categoryId"),
  { kind: "guarded", warning: "Could not create idx_items_category:", statements: [indexSql("idx_items_category", "items(categoryId)")] },
  column("items", "code"),
  column("items", "barcode"),
  {
    kind: "guarded",
    warning: "Could not create item code/barcode indexes:",
    statements: [
      indexSql("idx_items_code", "items(code) WHERE code IS NOT NULL AND code != ''", true),
      indexSql("idx_items_barcode", "items(barcode) WHERE barcode IS NOT NULL AND barcode != ''", true),
    ],
  },

  table("item_categories"),
  index("idx_item_categories_name", "item_categories(name)", true),

  table("notes"),
  index("idx_notes_caption", "notes(caption)"),

  table("cheques"),
  ...additions("cheques"),
  index("idx_cheques_source_key", "cheques(sourceKey)", true),
  index("idx_cheques_status", "cheques(status)"),
  index("idx_cheques_direction", "cheques(direction)"),
  index("idx_cheques_due_date", "cheques(dueDate)"),
  index("idx_cheques_invoice", "cheques(invoiceId)"),
  index("idx_cheques_party", "cheques(partyId)"),
  index("idx_cheques_purchase", "cheques(purchaseId)"),

  table("expenses"),
  index("idx_expenses_active", "expenses(isActive)"),

  table("expense_payments"),
  index("idx_expense_payments_expense", "expense_payments(expenseId)"),
  // `id` is part of the key, so one occurrence may hold several payments.
  index("idx_expense_payments_occurrence", "expense_payments(expenseId, dueDate, id)", true),
  ...additions("expense_payments"),

  table("sms_history"),
  index("idx_sms_history_sentAt", "sms_history(sentAt)"),
  index("idx_sms_history_customer", "sms_history(customerId)"),

  table("personnel"),
  index("idx_personnel_active", "personnel(isActive)"),
  index("idx_personnel_name", "personnel(name)"),

  table("payroll_items"),
  index("idx_payroll_person", "payroll_items(personnelId, period)"),
  index("idx_payroll_period", "payroll_items(period, kind)"),
  index("idx_payroll_status", "payroll_items(status)"),

  table("rental_items"),
  index("idx_rental_items_active", "rental_items(isActive)"),
  index("idx_rental_items_name", "rental_items(name)"),

  table("rentals"),
  index("idx_rentals_item", "rentals(rentalItemId)"),
  index("idx_rentals_status", "rentals(status, startDate)"),
  index("idx_rentals_customer", "rentals(customerId)"),

  table("rental_payments"),
  index("idx_rental_payments_rental", "rental_payments(rentalId, dueDate)"),
  index("idx_rental_payments_date", "rental_payments(paymentDate)"),
]);

/** The 19 table names, in creation order (the reset and the backup rely on this list). */
export const TABLE_NAMES: readonly string[] = Object.freeze(
  SCHEMA_STEPS.flatMap((step) => (step.kind === "statement" && step.creates ? [step.creates] : [])),
);
