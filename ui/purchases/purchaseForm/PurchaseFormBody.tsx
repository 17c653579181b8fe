// The body of the purchase form, shared by the new and edit pages: supplier, dates, currency
// and calendar, the lines, the totals and the supplier's bank details.
import { useCallback } from "react";
import { useItems } from "../../data/context";
import type { Party } from "../../data/customers";
import type { DiscountType } from "../../data/format";
import { DocumentTotalsCard } from "../../documents/DocumentTotalsCard";
import type { LineHandlers } from "../../documents/invoiceForm/useLineHandlers";
import { ItemsTabContent } from "../../documents/ItemsTabContent";
import { SupplierSelector } from "../../documents/SupplierSelector";
import { Card, CardContent } from "../../shell/ui/Card";
import { Label } from "../../shell/ui/Label";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { LocaleChanger } from "../../shell/widgets/LocaleChanger";
import type { PurchaseAmounts } from "./purchaseAmounts";
import { formSupplierOf, type PurchaseFormState } from "./purchaseForm";
import { SupplierBankDetailsFields } from "./SupplierBankDetailsFields";
import { PURCHASE_FORM_TEXTS as T } from "./texts";
import type { PurchaseFormChange } from "./usePurchaseLines";

export interface PurchaseFormBodyProps {
  form: PurchaseFormState;
  change: PurchaseFormChange;
  amounts: PurchaseAmounts;
  lines: LineHandlers;
  /** The new page: the paid switch and the supplier's balances in the totals card. */
  issuing?: {
    supplierBalances: Record<string, number>;
    setSupplierBalances: (balances: Record<string, number>) => void;
  };
}

export function PurchaseFormBody({ form, change, amounts, lines, issuing }: PurchaseFormBodyProps) {
  const { items: catalogue } = useItems();
  const pickSupplier = useCallback(
    (party: Party) => change((f) => ({ ...f, supplier: formSupplierOf(party as unknown as Record<string, unknown>) })),
    [change],
  );
  const setBankDetails = useCallback((bankDetails: PurchaseFormState["bankDetails"]) => change((f) => ({ ...f, bankDetails })), [change]);

  return (
    <>
      <Card>
        <CardContent className="grid gap-4">
          <SupplierSelector
            supplierData={form.supplier}
            selectSupplier={pickSupplier}
            selectedCurrency={form.currency}
            setSupplierBalances={issuing?.setSupplierBalances}
          />
          <div className="grid gap-4 md:grid-cols-2 lg:grid-cols-4">
            <div className="grid gap-1.5">
              <Label htmlFor="issue-date">
                {T.issueDate}
                <span className="text-destructive">*</span>
              </Label>
              <DateField
                id="issue-date"
                value={form.issueDate}
                locale={form.dateType}
                placeholder={T.issueDate.trim()}
                onChange={(issueDate) => change((f) => ({ ...f, issueDate }))}
              />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor="due-date">{T.dueDate}</Label>
              <DateField
                id="due-date"
                value={form.dueDate}
                locale={form.dateType}
                onChange={(dueDate) => change((f) => ({ ...f, dueDate }))}
              />
            </div>
            <CurrencyChanger selectedCurrency={form.currency} onChange={(currency) => change((f) => ({ ...f, currency }))} />
            <LocaleChanger
              selectedDateType={form.dateType}
              // Dates are written in the calendar of the form: a new calendar starts them afresh.
              onChange={(dateType) => change((f) => ({ ...f, dateType, issueDate: "", dueDate: "" }))}
            />
          </div>
        </CardContent>
      </Card>

      <ItemsTabContent
        items={form.items}
        currency={form.currency}
        addLineItem={lines.addLineItem}
        updateLineItem={lines.updateLineItem}
        removeLineItem={lines.removeLineItem}
        duplicateLineItem={lines.duplicateLineItem}
        onReorderItems={lines.reorderLines}
        userItems={catalogue}
      />

      <div className="grid grid-cols-[minmax(0,1fr)] items-start gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(20rem,26rem)]">
        <SupplierBankDetailsFields
          bankDetails={form.bankDetails}
          onChange={setBankDetails}
          supplierId={form.supplier.id}
          keepStored={issuing === undefined}
        />
        <DocumentTotalsCard
          subtotal={amounts.subtotal}
          discountType={form.discountType}
          discountValue={form.discountValue}
          taxRate={form.taxRate}
          discountAmount={amounts.discountAmount}
          taxAmount={amounts.taxAmount}
          total={amounts.total}
          currency={form.currency}
          onDiscountTypeChange={(discountType: DiscountType) => change((f) => ({ ...f, discountType }))}
          onDiscountValueChange={(discountValue) => change((f) => ({ ...f, discountValue }))}
          onTaxRateChange={(taxRate) => change((f) => ({ ...f, taxRate }))}
          showIsPaid={issuing !== undefined}
          isPaid={form.isPaid}
          onIsPaidChange={issuing ? (isPaid) => change((f) => ({ ...f, isPaid })) : undefined}
          customerBalances={issuing?.supplierBalances}
          partyType="supplier"
        />
      </div>
    </>
  );
}
