// The supplier picker of the purchase forms: the customer picker's search and add-on-the-spot
// over the suppliers, with the balance read from the business's side.
import { Truck } from "lucide-react";
import { useSuppliers } from "../data/context";
import type { Party } from "../data/customers";
import { getSupplierBalances } from "../data/ledger";
import { InfoTooltip } from "../shell/widgets/InfoTooltip";
import { PartyPicker, type PartyPickerTexts, type SelectedParty } from "./parties/PartyPicker";
import { SupplierBalanceBadge } from "./parties/SupplierBalanceBadge";
import { type PartyBalances, usePartyBalances } from "./parties/usePartyBalances";
import { AddSupplierDialog } from "./suppliers/AddSupplierDialog";

export interface SupplierSelectorProps {
  supplierData: SelectedParty | null | undefined;
  selectSupplier: (supplier: Party) => void;
  selectedCurrency: string;
  setSupplierBalances?: (balances: PartyBalances) => void;
}

const TEXTS: PartyPickerTexts = {
  label: (
    <span className="inline-flex items-center gap-1">
      جستجو و انتخاب تامین‌کننده <span className="text-destructive">*</span>
      <InfoTooltip
        content="مبلغ نمایش داده شده، مانده حساب شما با این تامین‌کننده است."
        content2="رنگ قرمز نشان‌دهنده بدهی شما به تامین‌کننده و رنگ سبز نشان‌دهنده اعتبار شما نزد اوست."
      />
    </span>
  ),
  prompt: "برای جستجو و انتخاب تامین‌کننده کلیک کنید...",
  searchPlaceholder: "جستجو بر اساس نام، هر شماره یا کد ملی...",
  createNew: "ایجاد تامین‌کننده جدید",
  createNamed: (text) => `ایجاد تامین‌کننده جدید: "${text}"`,
  noHits: "تامین‌کننده‌ای با این مشخصات یافت نشد",
  searchFailed: "Error loading suppliers:",
};

export function SupplierSelector({ supplierData, selectSupplier, selectedCurrency, setSupplierBalances }: SupplierSelectorProps) {
  const { getSuppliers } = useSuppliers();
  const balances = usePartyBalances(
    getSupplierBalances,
    supplierData?.id ?? null,
    selectedCurrency,
    "Error loading supplier balance:",
    setSupplierBalances,
  );
  return (
    <PartyPicker
      kind="supplier"
      texts={TEXTS}
      chosen={supplierData}
      onSelect={selectSupplier}
      search={getSuppliers}
      withNationalCode
      namelessIcon={Truck}
      balance={<SupplierBalanceBadge balances={balances} currency={selectedCurrency} />}
      addDialog={({ open, onOpenChange, name, onCreated }) => (
        <AddSupplierDialog triggerSize="none" open={open} onOpenChange={onOpenChange} preFillData={{ name }} onCreated={onCreated} />
      )}
    />
  );
}
