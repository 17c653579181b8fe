// Step 7: what finishing will store, read-only.
import type { ReactNode } from "react";
import { AUTO_BACKUP_INTERVALS } from "../../../data/backup";
import { getLocales } from "../../../data/format/calendars";
import { getCurrencies } from "../../../data/format/currency";
import { toPersianNumber } from "../../../data/format";
import { numberPreview, type WizardForm } from "../wizardModel";
import * as T from "../texts";

const CURRENCIES = getCurrencies();
const CALENDARS = getLocales();

function SummaryCard({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid content-start gap-2 rounded-lg border p-4">
      <h3 className="font-semibold">{title}</h3>
      {children}
    </section>
  );
}

function Line({ label, value, ltr }: { label: string; value: ReactNode; ltr?: boolean }) {
  return (
    <div className="flex flex-wrap items-baseline justify-between gap-2 text-sm">
      <span className="text-muted-foreground">{label}</span>
      {ltr ? (
        <bdi dir="ltr" className="font-medium">
          {value}
        </bdi>
      ) : (
        <span className="font-medium">{value}</span>
      )}
    </div>
  );
}

const intervalLabel = (minutes: number) =>
  AUTO_BACKUP_INTERVALS.find((i) => i.minutes === minutes)?.label ?? AUTO_BACKUP_INTERVALS[2]!.label;

export function SummaryStep({ form }: { form: WizardForm }) {
  const businessLines: Array<[string, string, boolean]> = [
    [T.FIELD_PHONE, form.phone, true],
    [T.FIELD_LOCAL_PHONE, form.localPhone, true],
    [T.FIELD_NATIONAL_CODE, form.nationalCode, true],
    [T.FIELD_EMAIL, form.email, true],
    [T.FIELD_WEBSITE, form.website, true],
    [T.FIELD_ADDRESS, form.address, false],
    [T.FIELD_POSTAL_CODE, form.postalCode, true],
  ];
  const currency = CURRENCIES.find((c) => c.value === form.currency)?.label ?? form.currency;
  const calendar = CALENDARS.find((c) => c.value === form.locale)?.label ?? form.locale;
  const images: Array<[string, string]> = [
    [T.LOGO_LABEL, form.logoPath],
    [T.STAMP_LABEL, form.stampPath],
    [T.SIGNATURE_LABEL, form.signaturePath],
  ];
  return (
    <div className="grid gap-4 md:grid-cols-2" data-testid="wizard-summary">
      <SummaryCard title={T.SUMMARY_BUSINESS}>
        <Line label={T.FIELD_COMPANY} value={form.companyName.trim() || T.EMPTY_VALUE} />
        {businessLines
          .filter(([, value]) => value.trim() !== "")
          .map(([label, value, ltr]) => (
            <Line key={label} label={label} value={value} ltr={ltr} />
          ))}
      </SummaryCard>
      <SummaryCard title={T.SUMMARY_BANKS}>
        {form.bankDetails.length === 0 ? (
          <p className="text-sm text-muted-foreground">{T.NO_BANK_ACCOUNT}</p>
        ) : (
          form.bankDetails.map((bank, index) => (
            <div key={bank.id} className="grid gap-1 rounded-md bg-muted/40 p-2">
              <div className="text-sm font-medium">
                {bank.bankName || T.BANK_FALLBACK_NAME} {toPersianNumber(index + 1)}
              </div>
              {bank.owner && <Line label={T.BANK_OWNER} value={bank.owner} />}
              {bank.account && <Line label={T.BANK_ACCOUNT} value={bank.account} ltr />}
              {bank.card && <Line label={T.BANK_CARD} value={bank.card} ltr />}
              {bank.iban && <Line label={T.BANK_IBAN} value={bank.iban} ltr />}
            </div>
          ))
        )}
      </SummaryCard>
      <SummaryCard title={T.SUMMARY_FILES}>
        {images.map(([label, path]) => (
          <Line key={label} label={label} value={path ? T.UPLOADED : T.NOT_UPLOADED} />
        ))}
      </SummaryCard>
      <SummaryCard title={T.SUMMARY_SETTINGS}>
        <Line label={T.CURRENCY_LABEL} value={currency} />
        <Line label={T.CALENDAR_LABEL} value={calendar} />
        <Line label={T.SUMMARY_FIRST_NUMBER} value={numberPreview(form.invoiceNumberPrefix, form.invoiceNumbering)} ltr />
      </SummaryCard>
      <SummaryCard title={T.SUMMARY_BACKUP}>
        <Line label={T.STATUS_LABEL} value={form.autoBackup.enabled ? T.STATUS_ON : T.STATUS_OFF} />
        {form.autoBackup.enabled && (
          <>
            <Line label={T.BACKUP_FOLDER} value={form.autoBackup.path || T.EMPTY_VALUE} ltr />
            <Line label={T.BACKUP_INTERVAL} value={intervalLabel(form.autoBackup.intervalMinutes)} />
          </>
        )}
      </SummaryCard>
    </div>
  );
}
