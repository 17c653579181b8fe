// The supplier dialogs' form: its fields, its start from a stored supplier, and the check on
// save that stops at the first failure.
import { DEFAULT_PARTY_TYPE, type Party, type PartyType } from "../../data/customers";
import { isValidCardNumber, isValidIban } from "../../data/format";

export interface SupplierFields {
  name: string;
  type: PartyType | string;
  phone: string;
  secondPhone: string;
  localPhone: string;
  address: string;
  nationalCode: string;
  holderName: string;
  bankName: string;
  card: string;
  iban: string;
  account: string;
}

export const SUPPLIER_CHECK_TEXTS = Object.freeze({
  name: "نام تامین‌کننده الزامی است",
  card: "شماره کارت معتبر نیست",
  iban: "شماره شبا معتبر نیست",
});

export function emptySupplierFields(): SupplierFields {
  return {
    name: "",
    type: DEFAULT_PARTY_TYPE,
    phone: "",
    secondPhone: "",
    localPhone: "",
    address: "",
    nationalCode: "",
    holderName: "",
    bankName: "",
    card: "",
    iban: "",
    account: "",
  };
}

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

/** The form from pre-fill data or a stored supplier: the type from `type`, else its `data`;
 * bank fields from `data`, else from the object itself. */
export function supplierFieldsFrom(source: Partial<Party> | Record<string, unknown> | null | undefined): SupplierFields {
  const fields = emptySupplierFields();
  if (!source) return fields;
  const record = source as Record<string, unknown>;
  const data = (record.data && typeof record.data === "object" ? record.data : {}) as Record<string, unknown>;
  const pick = (key: keyof SupplierFields) => text(data[key]) || text(record[key]);
  return {
    name: text(record.name),
    type: text(record.type) || text(data.type) || fields.type,
    phone: text(record.phone),
    secondPhone: text(record.secondPhone),
    localPhone: text(record.localPhone),
    address: text(record.address),
    nationalCode: text(record.nationalCode),
    holderName: pick("holderName"),
    bankName: pick("bankName"),
    card: pick("card"),
    iban: pick("iban"),
    account: pick("account"),
  };
}

/** The first problem of the form, or null: the name, then the card, then the IBAN. */
export function supplierFormProblem(fields: Pick<SupplierFields, "name" | "card" | "iban">): string | null {
  if (fields.name.trim() === "") return SUPPLIER_CHECK_TEXTS.name;
  if (fields.card.trim() !== "" && !isValidCardNumber(fields.card)) return SUPPLIER_CHECK_TEXTS.card;
  if (fields.iban.trim() !== "" && !isValidIban(fields.iban)) return SUPPLIER_CHECK_TEXTS.iban;
  return null;
}
