// A person's whole file, read only: the form's sections with Persian digits, the card number
// and IBAN grouped, and the contract total.
import { CONTRACT_EARNINGS, contractTotal, type FixedLine, type Personnel } from "../../data/payroll";
import { formatCard, formatIban } from "../../data/format/cardIban";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { PERSONNEL_TEXTS as T } from "./texts";

const F = T.form;
const VIEW_HINT = T.viewHint;
const EMPTY = T.viewEmpty;
const EMPTY_LINES = T.viewNoLines;

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value).trim());
const shown = (value: unknown): string => toPersianDigits(text(value)) || EMPTY;

function Item({ label, value, ltr }: { label: string; value: string; ltr?: boolean }) {
  return (
    <div className="grid gap-0.5">
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="text-sm font-medium" dir={ltr ? "ltr" : undefined} style={ltr ? { textAlign: "right" } : undefined}>
        {value}
      </dd>
    </div>
  );
}

function Lines({ label, lines, currency }: { label: string; lines: unknown; currency: string }) {
  const list = Array.isArray(lines) ? (lines as FixedLine[]) : [];
  return (
    <div className="grid gap-1 rounded-lg border p-3">
      <span className="text-sm font-semibold">{label}</span>
      {list.length === 0 ? (
        <p className="text-xs text-muted-foreground">{EMPTY_LINES}</p>
      ) : (
        list.map((line, i) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: lines have no identity of their own
          <div key={i} className="flex justify-between text-sm">
            <span>{text(line.title)}</span>
            <span>{formatCurrency(Number(line.amount) || 0, currency)}</span>
          </div>
        ))
      )}
    </div>
  );
}

export function PersonnelViewDialog({ person, currency, onClose }: { person: Personnel | null; currency: string; onClose: () => void }) {
  const data = person?.data ?? {};
  const section = (title: string, items: React.ReactNode) => (
    <section className="grid gap-2">
      <h3 className="text-sm font-semibold">{title}</h3>
      <dl className="grid gap-3 sm:grid-cols-3">{items}</dl>
    </section>
  );
  return (
    <Dialog open={person !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-3xl overflow-y-auto" data-testid="personnel-view-dialog">
        {person && (
          <>
            <DialogHeader>
              <DialogTitle className="flex items-center gap-2">
                {person.name}
                <Badge variant={person.isActive === 1 ? "success" : "secondary"}>{person.isActive === 1 ? T.active : T.archived}</Badge>
              </DialogTitle>
              <DialogDescription>{VIEW_HINT}</DialogDescription>
            </DialogHeader>
            <div className="grid gap-4">
              {section(
                F.sectionIdentity,
                <>
                  <Item label={F.name} value={shown(person.name)} />
                  <Item label={F.fatherName} value={shown(person.fatherName)} />
                  <Item label={F.nationalCode} value={shown(person.nationalCode)} />
                  <Item label={F.phone} value={shown(person.phone)} />
                  <Item label={F.birthYear} value={shown(data.birthYear)} />
                </>,
              )}
              {section(
                F.sectionJob,
                <>
                  <Item label={F.jobTitle} value={shown(person.jobTitle)} />
                  <Item label={F.insuranceCode} value={shown(person.insuranceCode)} />
                  <Item label={F.education} value={shown(data.education)} />
                  <Item label={F.contractType} value={shown(data.contractType)} />
                  <Item label={F.startDate} value={shown(person.startDate)} />
                </>,
              )}
              {section(
                F.sectionContract,
                <>
                  {CONTRACT_EARNINGS.map((e) => (
                    <Item key={e.key} label={e.label} value={formatCurrency(Number(data[e.key]) || 0, currency)} />
                  ))}
                  <Item label={F.workHours} value={shown(data.workHoursPerDay)} />
                  <Item label={F.overtimeRate} value={formatCurrency(Number(data.overtimeRatePerHour) || 0, currency)} />
                  <Item label={T.exportCols.contractTotal} value={formatCurrency(contractTotal(person), currency)} />
                </>,
              )}
              <div className="grid gap-3 sm:grid-cols-2">
                <Lines label={F.benefits} lines={data.benefits} currency={currency} />
                <Lines label={F.deductions} lines={data.deductions} currency={currency} />
              </div>
              {section(
                F.sectionBank,
                <>
                  <Item label={F.holderName} value={shown(data.holderName)} />
                  <Item label={F.bankName} value={shown(data.bankName)} />
                  <Item label={F.account} value={shown(data.account)} ltr />
                  <Item label={F.card} value={text(data.card) ? toPersianDigits(formatCard(text(data.card))) : EMPTY} ltr />
                  <Item label={F.iban} value={text(data.iban) ? toPersianDigits(formatIban(text(data.iban))) : EMPTY} ltr />
                </>,
              )}
              {section(F.sectionRemarks, <Item label={F.remarks} value={shown(data.remarks)} />)}
            </div>
            <DialogFooter>
              <Button variant="outline" onClick={onClose}>
                {T.close}
              </Button>
            </DialogFooter>
          </>
        )}
      </DialogContent>
    </Dialog>
  );
}
