// The bank accounts of the business: add, edit, delete and choose the default. "settings"
// keeps the settings screen's texts and limits; "wizard" is the first-run list, without the
// card-length limit and without touching the default on delete. Neither checks on its own:
// the screen runs bankAccountProblems before it saves.
import { CreditCard, Plus, Star, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { toPersianDigits } from "../../data/format";
import type { BankAccount } from "../../data/settings";
import { BankLogo } from "../../shell/widgets/BankLogo";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { addBankAccount, type BankAccountsValue, removeBankAccount, updateBankAccount } from "./bankAccountList";

export type BankAccountsMode = "settings" | "wizard";

export interface BankAccountsEditorProps {
  accounts: readonly BankAccount[] | null | undefined;
  defaultBankId: string;
  onChange: (next: BankAccountsValue) => void;
  /** "settings" (the default) or "wizard" (no checks: no card-length limit). */
  mode?: BankAccountsMode;
  disabled?: boolean;
}

type FieldKey = Exclude<keyof BankAccount, "id">;

interface FieldSpec {
  key: FieldKey;
  label: string;
  placeholder?: string;
  ltr?: boolean;
}

const FIELDS: Readonly<Record<BankAccountsMode, readonly FieldSpec[]>> = Object.freeze({
  settings: [
    { key: "bankName", label: "نام بانک", placeholder: "مثال: بانک ملی" },
    { key: "owner", label: "نام صاحب حساب", placeholder: "نام و نام خانوادگی" },
    { key: "account", label: "شماره حساب", ltr: true },
    { key: "card", label: "شماره کارت", ltr: true },
    { key: "iban", label: "شماره شبا", ltr: true },
  ],
  wizard: [
    { key: "bankName", label: "نام بانک", placeholder: "مثال: بانک ملی" },
    { key: "owner", label: "نام صاحب حساب", placeholder: "نام و نام خانوادگی" },
    { key: "account", label: " شماره حساب", placeholder: "شماره حساب", ltr: true },
    { key: "card", label: "شماره کارت", placeholder: "شماره ۱۶ رقمی کارت", ltr: true },
    {
      key: "iban",
      label: "شماره شبا", // Written for the left-to-right field it stands in.
      placeholder: " وارد کنید IR بدون ",
      ltr: true,
    },
  ],
});

export function BankAccountsEditor({ accounts, defaultBankId, onChange, mode = "settings", disabled }: BankAccountsEditorProps) {
  const list = accounts ?? [];
  const value: BankAccountsValue = { accounts: [...list], defaultBankId };
  const settings = mode === "settings";

  const add = () => onChange(addBankAccount(value));
  const remove = (id: string) => {
    onChange(removeBankAccount(value, id, settings));
    if (settings) toast.success("حساب بانکی حذف شد");
  };
  const makeDefault = (account: BankAccount) => {
    onChange({ ...value, defaultBankId: account.id });
    if (settings) toast.success(`حساب پیش‌فرض به ${account.bankName.trim() || "حساب بانکی"} تغییر کرد`);
  };

  const addButton = (text: string) => (
    <Button variant="outline" size="sm" disabled={disabled} onClick={add}>
      <Plus aria-hidden="true" />
      {text}
    </Button>
  );

  return (
    <div className="grid gap-4" data-bank-accounts="">
      {settings ? null : (
        <div className="flex items-center justify-between gap-2">
          <Label>حساب‌های بانکی</Label>
          {addButton("افزودن حساب")}
        </div>
      )}
      {list.length === 0 ? (
        <div className="grid place-items-center gap-2 rounded-lg border border-dashed p-6 text-center">
          <CreditCard className="size-8 text-muted-foreground" aria-hidden="true" />
          <p className="font-medium">هیچ حساب بانکی ثبت نشده است</p>
          {settings ? (
            <>
              <p className="text-sm text-muted-foreground">برای نمایش اطلاعات پرداخت در فاکتورها، حداقل یک حساب بانکی اضافه کنید</p>
              {addButton("افزودن اولین حساب بانکی")}
            </>
          ) : (
            <p className="text-sm text-muted-foreground">
              برای افزودن حساب بانکی روی دکمه <strong>افزودن حساب</strong> کلیک کنید
            </p>
          )}
        </div>
      ) : (
        list.map((account, index) => {
          const isDefault = account.id === defaultBankId;
          const heading = settings ? account.bankName.trim() || "حساب بانکی" : "حساب بانکی";
          return (
            <section
              key={account.id}
              className="grid gap-3 rounded-lg border bg-muted/20 p-4"
              data-bank-account={account.id}
              aria-label={`${heading} ${toPersianDigits(String(index + 1))}`}
            >
              <div className="flex flex-wrap items-center gap-2">
                <BankLogo persianBankName={account.bankName} size={24} />
                <h4 className="font-semibold">
                  {heading} {toPersianDigits(String(index + 1))}
                </h4>
                <div className="ms-auto flex items-center gap-2">
                  {isDefault ? (
                    <Badge variant="success">حساب پیش‌فرض</Badge>
                  ) : (
                    <Button variant="ghost" size="sm" disabled={disabled} onClick={() => makeDefault(account)}>
                      <Star aria-hidden="true" />
                      تنظیم به عنوان پیش‌فرض
                    </Button>
                  )}
                  <Button
                    variant="ghost"
                    size="icon-sm"
                    className="text-destructive"
                    title="حذف حساب"
                    aria-label="حذف حساب"
                    disabled={disabled}
                    onClick={() => remove(account.id)}
                  >
                    <Trash2 aria-hidden="true" />
                  </Button>
                </div>
              </div>
              <div className="grid gap-3 sm:grid-cols-2">
                {FIELDS[mode].map((field) => {
                  const inputId = `bank-${account.id}-${field.key}`;
                  const card = field.key === "card";
                  return (
                    <div key={field.key} className="grid gap-1.5">
                      <Label htmlFor={inputId}>{field.label}</Label>
                      <Input
                        id={inputId}
                        name={field.key}
                        value={account[field.key] ?? ""}
                        placeholder={field.placeholder}
                        dir={field.ltr ? "ltr" : undefined}
                        inputMode={card && settings ? "numeric" : undefined}
                        maxLength={card && settings ? 16 : undefined}
                        disabled={disabled}
                        onChange={(e) => onChange(updateBankAccount(value, account.id, { [field.key]: e.target.value }))}
                      />
                    </div>
                  );
                })}
              </div>
            </section>
          );
        })
      )}
    </div>
  );
}

/** The settings screen's add button, for the card header that holds the editor. */
export function AddBankAccountButton({
  value,
  onChange,
  disabled,
}: {
  value: BankAccountsValue;
  onChange: (next: BankAccountsValue) => void;
  disabled?: boolean;
}) {
  return (
    <Button variant="outline" size="sm" disabled={disabled} onClick={() => onChange(addBankAccount(value))}>
      <Plus aria-hidden="true" />
      افزودن حساب
    </Button>
  );
}
