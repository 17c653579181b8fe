// The body of the sales invoice form, shared by issuing, editing and instalment sales: customer, number, dates,
// currency and calendar, the lines, the note, the bank account and the totals.
import type { ReactNode } from "react";
import { useItems, useNotes } from "../../data/context";
import type { Party } from "../../data/customers";
import type { DiscountType } from "../../data/format";
import type { UserSettings } from "../../data/settings";
import { CustomerSelector } from "../CustomerSelector";
import { DocumentTotalsCard } from "../DocumentTotalsCard";
import { ItemsTabContent } from "../ItemsTabContent";
import { Card, CardContent } from "../../shell/ui/Card";
import { Label } from "../../shell/ui/Label";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { LocaleChanger } from "../../shell/widgets/LocaleChanger";
import { BankAccountBox } from "./BankAccountBox";
import type { InvoiceFormState } from "./invoiceForm";
import { InvoiceNoteBox } from "./InvoiceNoteBox";
import type { LiveAmounts } from "./liveAmounts";
import { NEW_INVOICE_TEXTS as T } from "./texts";
import type { FormChange, LineHandlers } from "./useLineHandlers";

export interface InvoiceFormBodyProps {
  form: InvoiceFormState;
  change: FormChange;
  settings: UserSettings | null;
  amounts: LiveAmounts;
  lines: LineHandlers;
  pickCustomer: (party: Party) => void;
  /** The number field (automatic, typed, or the stored number). */
  numberField: ReactNode;
  /** Issuing marks the issue date as required; editing does not. */
  issueDateRequired: boolean;
  /** Issuing shows the customer's balances and the paid-at-issue switch; editing neither. */
  issuing?: {
    customerBalances: Record<string, number>;
    setCustomerBalances: (balances: Record<string, number>) => void;
    /** The paid-at-issue switch; an instalment sale is paid by its plan instead. */
    paidAtIssue?: boolean;
  };
  /** False on a form whose due date follows from its own schedule. */
  showDueDate?: boolean;
  /** False on a form whose currency is fixed when it is made. */
  showCurrency?: boolean;
  /** Replaces the plain calendar change, for a form with more dates to keep in one calendar. */
  onCalendarChange?: (dateType: string) => void;
  /** Cards of the form's own between the lines and the notes. */
  afterLines?: ReactNode;
}

export function InvoiceFormBody({
  form,
  change,
  settings,
  amounts,
  lines,
  pickCustomer,
  numberField,
  issueDateRequired,
  issuing,
  showDueDate = true,
  showCurrency = true,
  onCalendarChange,
  afterLines,
}: InvoiceFormBodyProps) {
  const showIsPaid = issuing !== undefined && issuing.paidAtIssue !== false;
  const { items: catalogue } = useItems();
  const { notes } = useNotes();
  const bankAccounts = Array.isArray(settings?.bankDetails) ? settings.bankDetails : [];
  return (
    <>
      <Card>
        <CardContent className="grid gap-4">
          <CustomerSelector
            customerData={form.customer}
            selectCustomer={pickCustomer}
            selectedCurrency={form.currency}
            setCustomerBalances={issuing?.setCustomerBalances}
          />
          <div className="grid gap-4 md:grid-cols-2 lg:grid-cols-3 xl:grid-cols-5">
            {numberField}
            <div className="grid gap-1.5">
              <Label htmlFor="issue-date">
                {T.issueDatePlaceholder} {issueDateRequired && <span className="text-destructive">*</span>}
              </Label>
              <DateField
                id="issue-date"
                value={form.issueDate}
                locale={form.dateType}
                placeholder={T.issueDatePlaceholder}
                onChange={(issueDate) => change((f) => ({ ...f, issueDate }))}
              />
            </div>
            {showDueDate && (
              <div className="grid gap-1.5">
                <Label htmlFor="due-date">{T.dueDateLabel}</Label>
                <DateField
                  id="due-date"
                  value={form.dueDate}
                  locale={form.dateType}
                  onChange={(dueDate) => change((f) => ({ ...f, dueDate }))}
                />
              </div>
            )}
            {showCurrency && (
              <CurrencyChanger selectedCurrency={form.currency} onChange={(currency) => change((f) => ({ ...f, currency }))} />
            )}
            <LocaleChanger
              selectedDateType={form.dateType}
              // Dates are written in the calendar of the form: a new calendar starts them afresh.
              onChange={onCalendarChange ?? ((dateType) => change((f) => ({ ...f, dateType, issueDate: "", dueDate: "" })))}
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
        enableItemDiscount
      />

      {afterLines}

      <div className="grid grid-cols-[minmax(0,1fr)] items-start gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(20rem,26rem)]">
        <div className="grid gap-4">
          <InvoiceNoteBox notes={notes} value={form.notes} onChange={(notesText) => change((f) => ({ ...f, notes: notesText }))} />
          <BankAccountBox
            accounts={bankAccounts}
            showPaymentInfo={form.showPaymentInfo}
            selectedBankAccount={form.selectedBankAccount}
            onChange={(choice) => change((f) => ({ ...f, ...choice }))}
          />
        </div>
        <DocumentTotalsCard
          subtotal={amounts.subtotal}
          itemDiscounts={amounts.itemDiscounts}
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
          showIsPaid={showIsPaid}
          isPaid={form.isPaid}
          onIsPaidChange={showIsPaid ? (isPaid) => change((f) => ({ ...f, isPaid })) : undefined}
          customerBalances={issuing?.customerBalances}
        />
      </div>
    </>
  );
}
