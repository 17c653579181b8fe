// The contract form in its sections, with the live summary. The parent holds the state (with the
// remembered automatic end date) and saves it.
import { useId } from "react";
import { formatCurrency, toPersianDigits } from "../../data/format";
import { firstPhone } from "../../data/phone";
import { RENTAL_UNIT_LABELS, type RentalItem, rentalUnitNoun, rentRateLabel } from "../../data/rentals";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import CustomerQuickSearch from "../../documents/parties/CustomerQuickSearch";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Textarea } from "../../shell/ui/Textarea";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { FormSection } from "../FormSection";
import { MoneyField } from "../MoneyField";
import { CONTRACT_TEXTS as T } from "../texts";
import { contractSummary, type RentalContractFormState } from "./contractForm";

export interface RentalContractFormProps {
  form: RentalContractFormState;
  onChange: <K extends keyof RentalContractFormState>(key: K, value: RentalContractFormState[K]) => void;
  /** The items offered: the active ones, and the contract's own even when archived. */
  items: readonly RentalItem[];
  /** A new contract offers the prepayment. */
  isNew: boolean;
  today: string;
}

const UNIT_CHOICES = (["day", "month"] as const).map((unit) => ({ value: unit, label: RENTAL_UNIT_LABELS[unit] }));

const itemLabel = (item: RentalItem): string => (item.code ? `${item.name} (${item.code})` : item.name);

export function RentalContractForm({ form, onChange, items, isNew, today }: RentalContractFormProps) {
  const ids = { rate: useId(), interval: useId(), deposit: useId(), prepay: useId(), name: useId(), phone: useId() };
  const noun = rentalUnitNoun(form.unit);
  const summary = contractSummary(form, today);
  const money = (n: number) => formatCurrency(n, form.currency);

  return (
    <div className="grid gap-4" data-testid="rental-contract-form">
      <FormSection title={T.sectionItem}>
        <div className="grid gap-3 sm:grid-cols-[1fr_auto]">
          <div className="grid gap-1.5">
            <Label>
              {T.itemLabel} <span className="text-destructive">*</span>
            </Label>
            {items.length === 0 ? (
              <p className="text-sm text-muted-foreground">{T.noItems}</p>
            ) : (
              <Select dir="rtl" value={form.rentalItemId || undefined} onValueChange={(v) => onChange("rentalItemId", v)}>
                <SelectTrigger aria-label={T.itemLabel}>
                  <SelectValue placeholder={T.itemPlaceholder} />
                </SelectTrigger>
                <SelectContent>
                  {items.map((item) => (
                    <SelectItem key={item.id} value={item.id}>
                      {itemLabel(item)}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            )}
          </div>
          <CurrencyChanger selectedCurrency={form.currency} onChange={(v) => onChange("currency", v)} />
        </div>
      </FormSection>

      <FormSection title={T.sectionRenter}>
        <CustomerQuickSearch
          placeholder={T.customerPlaceholder}
          onSelect={(customer) => {
            onChange("customerId", customer.id);
            onChange("renterName", customer.name);
            onChange("renterPhone", firstPhone(customer));
          }}
        />
        {form.customerId && (
          <div className="flex flex-wrap items-center gap-2 text-sm" data-testid="renter-linked">
            <span className="text-muted-foreground">{T.customerLinked}</span>
            <Button type="button" size="sm" variant="ghost" onClick={() => onChange("customerId", "")}>
              {T.unlinkCustomer}
            </Button>
          </div>
        )}
        <div className="grid gap-3 sm:grid-cols-2">
          <div className="grid gap-1.5">
            <Label htmlFor={ids.name}>{T.renterNameLabel}</Label>
            <Input
              id={ids.name}
              value={form.renterName}
              placeholder={T.renterNamePlaceholder}
              onChange={(e) => onChange("renterName", e.target.value)}
            />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.phone}>{T.renterPhoneLabel}</Label>
            <Input
              id={ids.phone}
              dir="ltr"
              value={form.renterPhone}
              placeholder={T.renterPhonePlaceholder}
              onChange={(e) => onChange("renterPhone", e.target.value)}
            />
          </div>
        </div>
        <p className="text-xs leading-relaxed text-muted-foreground">
          {T.renterNote}
          {form.customerId ? T.renterLinkedNote : ""}
        </p>
      </FormSection>

      <FormSection title={T.sectionRent}>
        <div className="grid gap-3 sm:grid-cols-3">
          <div className="grid gap-1.5">
            <Label htmlFor={ids.rate}>{rentRateLabel(form.unit)}</Label>
            <MoneyField id={ids.rate} value={form.rentAmount} currency={form.currency} onChange={(v) => onChange("rentAmount", v)} />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.interval}>{T.durationLabel}</Label>
            <FormattedNumberInput
              id={ids.interval}
              min={1}
              value={form.interval}
              placeholder={T.durationPlaceholder}
              onChange={(v) => onChange("interval", v)}
            />
          </div>
          <div className="grid gap-1.5">
            <Label>{T.unitLabel}</Label>
            <ToggleGroup aria-label={T.unitLabel} value={form.unit} onValueChange={(v) => onChange("unit", v)} choices={UNIT_CHOICES} />
          </div>
        </div>
        <div className="grid gap-3 sm:grid-cols-2">
          <div className="grid gap-1.5">
            <Label htmlFor={ids.deposit}>{T.depositLabel}</Label>
            <MoneyField id={ids.deposit} value={form.deposit} currency={form.currency} onChange={(v) => onChange("deposit", v)} />
          </div>
          {isNew && (
            <div className="grid gap-1.5">
              <div className="flex items-center justify-between">
                <Label htmlFor={ids.prepay}>{T.prepayLabel}</Label>
                <Button
                  type="button"
                  size="sm"
                  variant="ghost"
                  className="h-6 px-2 text-xs"
                  disabled={summary.total === 0}
                  onClick={() => onChange("prepay", String(summary.total))}
                >
                  {T.prepayMax}
                </Button>
              </div>
              <MoneyField id={ids.prepay} value={form.prepay} currency={form.currency} onChange={(v) => onChange("prepay", v)} />
            </div>
          )}
        </div>
        <dl className="grid gap-1 rounded-md bg-muted/60 p-3 text-sm" data-testid="contract-summary">
          <div className="flex justify-between gap-2">
            <dt>{T.summaryDuration}</dt>
            <dd>{`${toPersianDigits(String(summary.count))} ${noun}`}</dd>
          </div>
          <div className="flex justify-between gap-2">
            <dt>{T.summaryTotal(noun, summary.count)}</dt>
            <dd>{money(summary.total)}</dd>
          </div>
          {summary.prepay > 0 && (
            <div className="flex justify-between gap-2">
              <dt>{T.summaryPrepay}</dt>
              <dd>{money(-summary.prepay)}</dd>
            </div>
          )}
          <div className="flex justify-between gap-2 font-bold">
            <dt>{T.summaryRemaining}</dt>
            <dd data-testid="summary-remaining">{money(summary.remaining)}</dd>
          </div>
          {summary.showShare && (
            <p className="text-xs text-muted-foreground" data-testid="summary-share">
              {T.summaryShare(summary.openCount, noun, money(summary.share))}
            </p>
          )}
          {summary.showPrepayNote && (
            <p className="text-xs text-amber-700 dark:text-amber-400" data-testid="summary-prepay-note">
              {T.summaryPrepayNote}
            </p>
          )}
        </dl>
        <p className="text-xs leading-relaxed text-muted-foreground">
          {T.depositNote}
          {isNew ? T.depositNoteNew : ""}
        </p>
      </FormSection>

      <FormSection title={T.sectionDates}>
        <div className="grid gap-3 sm:grid-cols-2">
          <div className="grid gap-1.5">
            <Label>
              {T.startLabel} <span className="text-destructive">*</span>
            </Label>
            <DateField
              locale="fa"
              aria-label={T.startLabel}
              value={form.startDate}
              placeholder={T.startPlaceholder}
              onChange={(v) => onChange("startDate", v)}
            />
          </div>
          <div className="grid gap-1.5">
            <Label>{T.endLabel}</Label>
            <DateField
              locale="fa"
              aria-label={T.endLabel}
              value={form.endDate}
              placeholder={T.endPlaceholder}
              onChange={(v) => onChange("endDate", v)}
            />
          </div>
        </div>
        <p className="text-xs leading-relaxed text-muted-foreground">{T.endNote(noun)}</p>
      </FormSection>

      <FormSection title={T.sectionNotes}>
        <Textarea
          aria-label={T.sectionNotes}
          value={form.notes}
          placeholder={T.notesPlaceholder}
          onChange={(e) => onChange("notes", e.target.value)}
        />
      </FormSection>
    </div>
  );
}
