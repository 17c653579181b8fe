// The add and edit dialog of a person, in its sections: identity, job, the monthly contract
// with its total as typed, the fixed lines, the bank account and a note.
import { type FormEvent, type ReactNode, useEffect, useId, useState } from "react";
import { CONTRACT_EARNINGS, CONTRACT_TYPES, type Personnel } from "../../data/payroll";
import { formatCurrency } from "../../data/format/currency";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Textarea } from "../../shell/ui/Textarea";
import { DateField } from "../../shell/widgets/DateField";
import { LineEditor } from "./LineEditor";
import { emptyPersonnelForm, type PersonnelFormValues, personnelFormOf, typedContractTotal } from "./personnelForm";
import { PERSONNEL_TEXTS } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const T = PERSONNEL_TEXTS.form;

export interface PersonnelFormDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  person: Personnel | null;
  currency: string;
  /** Checks and stores the form; true when it was stored. */
  onSave: (values: PersonnelFormValues) => Promise<boolean>;
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <fieldset className="grid gap-3 rounded-lg border p-3">
      <legend className="px-1 text-sm font-semibold">{title}</legend>
      <div className="grid gap-3 sm:grid-cols-2">{children}</div>
    </fieldset>
  );
}

function Field({ label, children, htmlFor, required }: { label: string; children: ReactNode; htmlFor: string; required?: boolean }) {
  return (
    <div className="grid gap-1.5">
      <Label htmlFor={htmlFor}>
        {label}
        {required && (
          <span className="text-destructive" aria-hidden="true">
            *
          </span>
        )}
      </Label>
      {children}
    </div>
  );
}

export function PersonnelFormDialog({ open, onOpenChange, person, currency, onSave }: PersonnelFormDialogProps) {
  const editing = person !== null;
  const [values, setValues] = useState<PersonnelFormValues>(() => (person ? personnelFormOf(person) : emptyPersonnelForm()));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const base = useId();
  const id = (key: string) => `${base}-${key}`;

  useEffect(() => {
    if (open) setValues(person ? personnelFormOf(person) : emptyPersonnelForm());
  }, [open, person]);

  const set = <K extends keyof PersonnelFormValues>(key: K, value: PersonnelFormValues[K]) => setValues((v) => ({ ...v, [key]: value }));
  const setNumber = (key: string, value: string) => setValues((v) => ({ ...v, numbers: { ...v.numbers, [key]: value } }));
  const setText = (key: string, value: string) => setValues((v) => ({ ...v, texts: { ...v.texts, [key]: value } }));

  const column = (
    key: "name" | "fatherName" | "nationalCode" | "phone" | "jobTitle" | "insuranceCode",
    label: string,
    extra: { placeholder?: string; ltr?: boolean; required?: boolean } = {},
  ) => (
    <Field label={label} htmlFor={id(key)} required={extra.required}>
      <Input
        id={id(key)}
        dir={extra.ltr ? "ltr" : undefined}
        placeholder={extra.placeholder}
        value={values[key]}
        onChange={(e) => set(key, e.target.value)}
      />
    </Field>
  );
  const dataText = (key: string, label: string, extra: { placeholder?: string; ltr?: boolean } = {}) => (
    <Field label={label} htmlFor={id(key)}>
      <Input
        id={id(key)}
        dir={extra.ltr ? "ltr" : undefined}
        placeholder={extra.placeholder}
        value={values.texts[key] ?? ""}
        onChange={(e) => setText(key, e.target.value)}
      />
    </Field>
  );
  const dataNumber = (key: string, label: string, placeholder?: string) => (
    <Field label={label} htmlFor={id(key)}>
      <FormattedNumberInput
        id={id(key)}
        min={0}
        placeholder={placeholder}
        value={values.numbers[key] ?? ""}
        onChange={(v) => setNumber(key, v)}
      />
    </Field>
  );

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (!claimSaving()) return;
    try {
      if (await onSave(values)) onOpenChange(false);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-h-[90vh] max-w-3xl overflow-y-auto" data-testid="personnel-form-dialog">
        <DialogHeader>
          <DialogTitle>{editing ? T.editTitle : T.addTitle}</DialogTitle>
          <DialogDescription>{editing ? T.editText : T.addText}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <Section title={T.sectionIdentity}>
            {column("name", T.name, { required: true })}
            {column("fatherName", T.fatherName)}
            {column("nationalCode", T.nationalCode, { placeholder: T.nationalCodePlaceholder, ltr: true })}
            {column("phone", T.phone, { placeholder: T.phonePlaceholder, ltr: true })}
            {dataText("birthYear", T.birthYear, { placeholder: T.birthYearPlaceholder, ltr: true })}
          </Section>
          <Section title={T.sectionJob}>
            {column("jobTitle", T.jobTitle, { placeholder: T.jobTitlePlaceholder })}
            {column("insuranceCode", T.insuranceCode, { ltr: true })}
            {dataText("education", T.education, { placeholder: T.educationPlaceholder })}
            <Field label={T.contractType} htmlFor={id("contractType")}>
              <Select dir="rtl" value={values.texts.contractType || undefined} onValueChange={(v) => setText("contractType", v)}>
                <SelectTrigger id={id("contractType")}>
                  <SelectValue placeholder={T.contractTypePlaceholder} />
                </SelectTrigger>
                <SelectContent>
                  {CONTRACT_TYPES.map((type) => (
                    <SelectItem key={type} value={type}>
                      {type}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            </Field>
            <Field label={T.startDate} htmlFor={id("startDate")}>
              <DateField
                id={id("startDate")}
                aria-label={T.startDate}
                placeholder={T.startDatePlaceholder}
                value={values.startDate}
                onChange={(d) => set("startDate", d)}
              />
            </Field>
          </Section>
          <Section title={T.sectionContract}>
            {CONTRACT_EARNINGS.map((e) => (
              <div key={e.key}>{dataNumber(e.key, e.label)}</div>
            ))}
            {dataNumber("workHoursPerDay", T.workHours, T.workHoursPlaceholder)}
            {dataNumber("overtimeRatePerHour", T.overtimeRate)}
            <p className="text-sm font-medium sm:col-span-2" data-testid="typed-contract-total">
              {T.contractTotal(formatCurrency(typedContractTotal(values), currency))}
            </p>
          </Section>
          <div className="grid gap-3 sm:grid-cols-2">
            <LineEditor testId="benefit-lines" label={T.benefits} lines={values.benefits} onChange={(l) => set("benefits", l)} />
            <LineEditor testId="deduction-lines" label={T.deductions} lines={values.deductions} onChange={(l) => set("deductions", l)} />
          </div>
          <Section title={T.sectionBank}>
            {dataText("holderName", T.holderName)}
            {dataText("bankName", T.bankName, { placeholder: T.bankNamePlaceholder })}
            {dataText("account", T.account, { ltr: true })}
            {dataText("card", T.card, { placeholder: T.cardPlaceholder, ltr: true })}
            {dataText("iban", T.iban, { placeholder: T.ibanPlaceholder, ltr: true })}
          </Section>
          <div className="grid gap-1.5">
            <Label htmlFor={id("remarks")}>{T.sectionRemarks}</Label>
            <Textarea
              id={id("remarks")}
              placeholder={T.remarksPlaceholder}
              value={values.texts.remarks ?? ""}
              onChange={(e) => setText("remarks", e.target.value)}
            />
          </div>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
              {PERSONNEL_TEXTS.cancel}
            </Button>
            <Button type="submit" busy={saving}>
              {editing ? T.save : T.addButton}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
