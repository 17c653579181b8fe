// "/dashboard/installment-calculator": trying out a plan without a customer or a document, and
// printing it or saving it as PDF or PNG. Nothing is stored.
import { CalendarClock, FileDown, ImageDown, Printer, RotateCcw } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import { useCurrency, useLocale } from "../data/context";
import { toPersianNumber } from "../data/format";
import { PAPER_MODE_KEYS, type PaperModeKey } from "../documents/sheet/paperModes";
import { Button } from "../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../shell/ui/Card";
import { PageHeader } from "../shell/ui/PageHeader";
import { CalculatorInputsCard } from "./calculator/CalculatorInputsCard";
import { calculatorPlan, freshInputs, type CalculatorInputs } from "./calculator/calculatorInputs";
import { CalculatorSummary, CalculatorTable } from "./calculator/CalculatorResults";
import { planCapacity, planPages } from "./calculator/planPages";
import { PlanSheet } from "./calculator/PlanSheet";
import { CALCULATOR_TEXTS as T } from "./calculator/texts";
import { usePlanExport } from "./calculator/usePlanExport";
import { InstallmentHelpDialog } from "./help/InstallmentHelpDialog";

// The paper buttons read A4 first.
const PAPERS: readonly PaperModeKey[] = [...PAPER_MODE_KEYS].reverse();

export function InstalmentCalculatorPage() {
  const { userLocale } = useLocale();
  const { currency: defaultCurrency } = useCurrency();
  const [inputs, setInputs] = useState<CalculatorInputs>(() => freshInputs(userLocale, defaultCurrency));
  const [paper, setPaper] = useState<PaperModeKey>("A5");
  const sheetRef = useRef<HTMLDivElement>(null);

  const plan = useMemo(() => calculatorPlan(inputs, userLocale), [inputs, userLocale]);
  const pages = useMemo(() => planPages(plan.installments, paper), [plan, paper]);
  const capacity = planCapacity(paper);

  const sheet = usePlanExport(sheetRef, paper);

  const change = (update: Partial<CalculatorInputs>) => setInputs((current) => ({ ...current, ...update }));

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="calculator-page">
      <PageHeader
        title={T.title}
        titleExtra={<InstallmentHelpDialog />}
        icon={<CalendarClock aria-hidden="true" />}
        actions={
          <div className="flex flex-wrap items-center gap-2">
            <div className="flex gap-1" role="group" aria-label={T.sheetSection}>
              {PAPERS.map((key) => (
                <Button
                  key={key}
                  type="button"
                  size="sm"
                  variant={paper === key ? "default" : "outline"}
                  aria-pressed={paper === key}
                  onClick={() => setPaper(key)}
                  data-testid={`paper-${key}`}
                >
                  {key}
                </Button>
              ))}
            </div>
            <Button type="button" size="sm" variant="outline" onClick={() => void sheet.handlePrint()} data-testid="plan-print">
              <Printer aria-hidden="true" />
              {T.print}
            </Button>
            <Button
              type="button"
              size="sm"
              variant="outline"
              disabled={sheet.isExporting}
              onClick={() => void sheet.handleDownloadPNG()}
              data-testid="plan-png"
            >
              <ImageDown aria-hidden="true" />
              {T.png}
            </Button>
            <Button
              type="button"
              size="sm"
              variant="outline"
              disabled={sheet.isExporting}
              onClick={() => void sheet.handleDownloadPDF()}
              data-testid="plan-pdf"
            >
              <FileDown aria-hidden="true" />
              {T.pdf}
            </Button>
            <Button
              type="button"
              size="sm"
              variant="ghost"
              onClick={() => setInputs(freshInputs(userLocale, defaultCurrency))}
              data-testid="calculator-reset"
            >
              <RotateCcw aria-hidden="true" />
              {T.reset}
            </Button>
          </div>
        }
      />

      <CalculatorInputsCard inputs={inputs} calendar={userLocale} onChange={change} />
      <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(0,2fr)]">
        <CalculatorSummary plan={plan} advance={inputs.advanceAmount} currency={inputs.currency} />
        <CalculatorTable plan={plan} currency={inputs.currency} />
      </div>

      <Card>
        <CardHeader>
          <CardTitle>{T.sheetSection}</CardTitle>
          <div className="flex flex-wrap gap-x-4 gap-y-1 text-sm text-muted-foreground" data-testid="plan-capacity">
            <span>{T.rowCount(toPersianNumber(plan.installments.length))}</span>
            <span>{T.capacity(paper, toPersianNumber(capacity.first), toPersianNumber(capacity.next))}</span>
            <span>{T.pageCount(toPersianNumber(pages.length))}</span>
          </div>
        </CardHeader>
        <CardContent className="overflow-x-auto bg-muted/40 py-6">
          <PlanSheet
            ref={sheetRef}
            pages={pages}
            paper={paper}
            plan={plan}
            advance={inputs.advanceAmount}
            startDate={inputs.startDate}
            currency={inputs.currency}
          />
        </CardContent>
      </Card>
    </div>
  );
}
