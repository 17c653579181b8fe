// A page of the shared widgets for their browser test, built on its own (never shipped).
import { Direction } from "radix-ui";
import { useState } from "react";
import { createRoot } from "react-dom/client";
import "@fontsource-variable/vazirmatn";
import "../styles.css";
import { HelpBubble } from "../shell/help/HelpBubble";
import { ThemeProvider } from "../shell/theme/ThemeProvider";
import { Button } from "../shell/ui/Button";
import { StateBadge, type PaymentState } from "../shell/ui/Badge";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../shell/ui/ConfirmDialog";
import { TooltipProvider } from "../shell/ui/Tooltip";
import { BankLogo } from "../shell/widgets/BankLogo";
import { CurrencyChanger } from "../shell/widgets/CurrencyChanger";
import { DateField } from "../shell/widgets/DateField";
import { LocaleChanger } from "../shell/widgets/LocaleChanger";

function DateBox({ locale }: { locale: string }) {
  const [value, setValue] = useState("");
  return (
    <div className="grid w-64 gap-1" data-testid={`date-${locale}`}>
      <DateField value={value} onChange={setValue} locale={locale} aria-label={`تاریخ ${locale}`} />
      <output data-testid={`value-${locale}`}>{value}</output>
    </div>
  );
}

function Fixture() {
  const [calendar, setCalendar] = useState("fa");
  const [currency, setCurrency] = useState("IRT");
  const [saves, setSaves] = useState(0);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [deleted, setDeleted] = useState(false);
  return (
    <div className="flex flex-wrap items-start gap-8 p-6">
      <DateBox locale="fa" />
      <DateBox locale="ar" />
      <DateBox locale="en" />
      <div className="w-64" data-testid="locale">
        <LocaleChanger selectedDateType={calendar} onChange={setCalendar} />
        <output data-testid="locale-value">{calendar}</output>
      </div>
      <div className="w-64" data-testid="currency">
        <CurrencyChanger selectedCurrency={currency} onChange={setCurrency} />
        <output data-testid="currency-value">{currency}</output>
      </div>
      <div className="w-64" data-testid="currency-bare">
        <CurrencyChanger selectedCurrency="USD" onChange={() => undefined} withLabel={false} />
      </div>
      <div className="flex items-center gap-2" data-testid="banks">
        <BankLogo persianBankName="بانک ملت" size={24} />
        <BankLogo persianBankName="بانك كشاورزي" />
        <BankLogo persianBankName="بانک ناشناخته" />
      </div>
      <div className="flex gap-2" data-testid="badges">
        {(["paid", "partial", "unpaid", "pending", "collected", "bounced"] as PaymentState[]).map((s) => (
          <StateBadge key={s} state={s} />
        ))}
      </div>
      <div>
        <Button onClick={() => new Promise<void>((r) => setTimeout(() => { setSaves((n) => n + 1); r(); }, 600))}>ذخیره</Button>
        <output data-testid="saves">{saves}</output>
      </div>
      <HelpBubble
        pathname="/dashboard"
        greet
        help={{
          title: "راهنمای نمونه",
          questions: [
            { q: "پرسش یکم؟", a: "پاسخ یکم\nسطر دوم" },
            { q: "پرسش دوم؟", a: "پاسخ دوم" },
          ],
        }}
      />
      <div>
        <Button variant="destructive" onClick={() => setConfirmOpen(true)}>حذف گروهی</Button>
        <output data-testid="deleted">{String(deleted)}</output>
        <ConfirmDialog
          open={confirmOpen}
          onOpenChange={setConfirmOpen}
          title="حذف فاکتورهای انتخاب شده"
          confirmText={DELETE_ALL_PHRASE}
          onConfirm={() => setDeleted(true)}
        />
      </div>
    </div>
  );
}

createRoot(document.getElementById("root")!).render(
  <Direction.Provider dir="rtl">
    <ThemeProvider>
      <TooltipProvider>
        <Fixture />
      </TooltipProvider>
    </ThemeProvider>
  </Direction.Provider>,
);
