// The supplier's contact and bank details in two panels, at most one open, each value with a
// copy button where it is a number to copy.
import { ChevronDown, Landmark, UserRound } from "lucide-react";
import { type ReactNode, useState } from "react";
import type { Party } from "../../data/customers";
import { toPersianDigits } from "../../data/format";
import { PHONE_LABELS } from "../../data/phone";
import { Card, CardContent } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { CopyButton } from "../../shell/ui/CopyButton";
import { supplierTypeOf } from "./supplierAddresses";
import { SUPPLIER_PROFILE_TEXTS as T } from "./texts";

type Panel = "none" | "supplier" | "bank";

const COPIED_FOR_MS = 1800;

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

function Field({ label, value, copy = false, wide = false }: { label: string; value: string; copy?: boolean; wide?: boolean }) {
  return (
    <div className={cn("grid gap-0.5", wide && "sm:col-span-2")}>
      <span className="text-xs text-muted-foreground">{label}</span>
      <span className="flex items-center gap-1 text-sm">
        {value.trim() === "" ? (
          <em className="text-muted-foreground">{T.notSet}</em>
        ) : (
          <>
            <bdi>{toPersianDigits(value)}</bdi>
            {copy && <CopyButton text={value} label={T.copy(label)} copiedForMs={COPIED_FOR_MS} />}
          </>
        )}
      </span>
    </div>
  );
}

function PanelHead({
  open,
  onToggle,
  icon,
  title,
  hint,
}: {
  open: boolean;
  onToggle: () => void;
  icon: ReactNode;
  title: string;
  hint: string;
}) {
  return (
    <button type="button" aria-expanded={open} onClick={onToggle} className="flex w-full items-center gap-3 py-2 text-start">
      {icon}
      <span className="grid flex-1">
        <span className="font-medium">{title}</span>
        <span className="text-xs text-muted-foreground">{hint}</span>
      </span>
      <ChevronDown aria-hidden="true" className={cn("size-4 transition-transform", open && "rotate-180")} />
    </button>
  );
}

export function SupplierDetailsCard({ supplier }: { supplier: Party }) {
  const [panel, setPanel] = useState<Panel>("none");
  const data = supplier.data ?? {};
  const bank = {
    holderName: text(data.holderName),
    bankName: text(data.bankName),
    card: text(data.card),
    iban: text(data.iban),
    account: text(data.account),
  };
  const hasBank = [bank.bankName, bank.card, bank.iban, bank.account].some((v) => v.trim() !== "");
  const toggle = (which: Panel) => setPanel((current) => (current === which ? "none" : which));

  return (
    <Card data-testid="supplier-details">
      <CardContent className="grid gap-2 divide-y">
        <div>
          <PanelHead
            open={panel === "supplier"}
            onToggle={() => toggle("supplier")}
            icon={<UserRound aria-hidden="true" className="size-5 text-primary" />}
            title={T.supplierPanel}
            hint={T.supplierPanelHint}
          />
          {panel === "supplier" && (
            <div className="grid gap-3 pb-3 sm:grid-cols-2">
              <Field label={T.name} value={supplier.name} />
              <Field label={T.type} value={supplierTypeOf(supplier)} />
              <Field label={T.phone} value={supplier.phone} copy />
              {supplier.secondPhone && <Field label={PHONE_LABELS.secondPhone} value={supplier.secondPhone} copy />}
              {supplier.localPhone && <Field label={PHONE_LABELS.localPhone} value={supplier.localPhone} copy />}
              <Field label={T.nationalCode} value={supplier.nationalCode} copy />
              <Field label={T.address} value={supplier.address} wide />
            </div>
          )}
        </div>
        {hasBank && (
          <div>
            <PanelHead
              open={panel === "bank"}
              onToggle={() => toggle("bank")}
              icon={<Landmark aria-hidden="true" className="size-5 text-primary" />}
              title={T.bankPanel}
              hint={T.bankPanelHint}
            />
            {panel === "bank" && (
              <div className="grid gap-3 pb-3 sm:grid-cols-2">
                <Field label={T.bank(bank.bankName)} value={bank.holderName} />
                <Field label={T.card} value={bank.card} copy />
                <Field label={T.iban} value={bank.iban} copy />
                <Field label={T.account} value={bank.account} copy />
              </div>
            )}
          </div>
        )}
      </CardContent>
    </Card>
  );
}
