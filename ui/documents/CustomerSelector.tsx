// The customer picker of the sales and instalment forms: a search over the customers as the
// user types, the chosen customer's balance in the document's currency, and a new customer
// on the spot.
import { useCustomers } from "../data/context";
import type { Party } from "../data/customers";
import { AddCustomerDialog } from "./AddCustomerDialog";
import { CustomerBalanceBadge } from "./parties/CustomerBalanceBadge";
import { PartyPicker, type PartyPickerTexts, type SelectedParty } from "./parties/PartyPicker";
import { useCustomerBalances, type CustomerBalances } from "./parties/useCustomerBalances";

export type SelectedCustomer = SelectedParty;

export interface CustomerSelectorProps {
  customerData: SelectedCustomer | null | undefined;
  selectCustomer: (customer: Party) => void;
  selectedCurrency: string;
  setCustomerBalances?: (balances: CustomerBalances) => void;
}

const TEXTS: PartyPickerTexts = {
  label: (
    <>
      جستجو و انتخاب مشتری <span className="text-destructive">*</span>
    </>
  ),
  prompt: "برای جستجو و انتخاب مشتری کلیک کنید...",
  searchPlaceholder: "جستجو بر اساس نام، هر شماره یا کد ملی...",
  createNew: "ایجاد مشتری جدید",
  createNamed: (text) => `ایجاد مشتری جدید: "${text}"`,
  noHits: "مشتری با این مشخصات یافت نشد",
  searchFailed: "Error searching customers:",
};

export function CustomerSelector({ customerData, selectCustomer, selectedCurrency, setCustomerBalances }: CustomerSelectorProps) {
  const { getCustomers } = useCustomers();
  const balances = useCustomerBalances(customerData?.id ?? null, selectedCurrency, setCustomerBalances);
  return (
    <PartyPicker
      kind="customer"
      texts={TEXTS}
      chosen={customerData}
      onSelect={selectCustomer}
      search={getCustomers}
      balance={<CustomerBalanceBadge balances={balances} currency={selectedCurrency} />}
      addDialog={({ open, onOpenChange, name, onCreated }) => (
        <AddCustomerDialog triggerSize="none" open={open} onOpenChange={onOpenChange} preFillData={{ name }} onCreated={onCreated} />
      )}
    />
  );
}
