// A person's payroll year on one page: the person, year and currency choices, the layout
// controls shared with the slip, print, PNG, PDF and the year's workbook or CSV. Every change
// reads the summary again; an answer for an older choice is dropped.
import { FileDown, FileSpreadsheet, FileText, ImageDown, Printer } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { usePayroll } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { getCurrencies } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { type Personnel, periodYear, type YearSummary } from "../../data/payroll";
import { PageColumn } from "../../documents/print/PageBox";
import { useSheetExport } from "../../documents/print/useSheetExport";
import type { SheetCompany } from "../../documents/sheet";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { useLogo, useSlipOptions } from "../slip/PayslipPrintDialog";
import { SheetLayoutControls } from "../slip/SheetLayoutControls";
import { getSlipPaper, YEAR_CHECK_FIELDS } from "../slip/slipOptions";
import { PayrollYearSheet } from "./PayrollYearSheet";
import { YEAR_TEXTS as T } from "./texts";
import { useYearExport } from "./useYearExport";
import { yearSheetSuffix } from "./yearRules";

export interface PayrollYearDialogProps {
  open: boolean;
  /** The run's period ("YYYY/MM/01"): its year is asked when no year is chosen. */
  period: string;
  currency: string;
  onClose: () => void;
}

export function PayrollYearDialog({ open, ...rest }: PayrollYearDialogProps) {
  // Mounted only while open: each opening loads the persons and the saved layout afresh.
  return open ? <YearDialogBody {...rest} /> : null;
}

interface Answer {
  years: number[];
  year: number | null;
  summary: YearSummary | null;
  person: Personnel | null;
}

function YearDialogBody({ period, currency: runCurrency, onClose }: Omit<PayrollYearDialogProps, "open">) {
  const payroll = usePayroll();
  const { options, setOptions, save, settings } = useSlipOptions(T.savedLayout);
  const logo = useLogo(settings?.logoPath);
  const [persons, setPersons] = useState<Personnel[] | null>(null);
  const [personId, setPersonId] = useState("");
  const [year, setYear] = useState<number | null>(null);
  const [currency, setCurrency] = useState(runCurrency || "IRT");
  const [answer, setAnswer] = useState<Answer | null>(null);
  const [loading, setLoading] = useState(false);
  const asked = useRef(0);
  const sheetRef = useRef<HTMLDivElement>(null);
  const paper = getSlipPaper(options.paperMode);

  useEffect(() => {
    let live = true;
    void payroll.getPersonnelList("", 1000).then((list) => {
      if (!live) return;
      setPersons(list);
      setPersonId((held) => held || list[0]?.id || "");
    });
    return () => {
      live = false;
    };
  }, [payroll]);

  useEffect(() => {
    if (!personId) return;
    const ticket = ++asked.current;
    setLoading(true);
    void payroll.getPayrollYearSummary(personId, year ?? periodYear(period), currency).then((got) => {
      if (ticket !== asked.current) return;
      setAnswer(got);
      setLoading(false);
    });
  }, [payroll, personId, year, period, currency]);

  const summary = answer?.summary ?? null;
  const person = answer?.person ?? persons?.find((p) => p.id === personId) ?? null;
  const exporter = useSheetExport({
    contentRef: sheetRef,
    filePrefix: "payroll-year",
    fileSuffix: yearSheetSuffix(paper.key, summary?.year),
    pageSizeCss: paper.pageSizeCss,
    orientation: paper.orientation,
    entityLabel: T.entity,
  });
  const table = useYearExport(summary, person?.name);
  const can = Boolean(summary) && exporter.canExport;
  const emptyText = persons && persons.length === 0 ? T.noPersonnel : T.noSlips;

  return (
    <Dialog open onOpenChange={(o) => !o && onClose()}>
      <DialogContent
        className="max-h-[92vh] overflow-y-auto"
        // Wide enough for a landscape A5 page; the kit's width is for forms.
        style={{ maxWidth: "min(62rem, calc(100% - 2rem))" }}
        data-testid="payroll-year-dialog"
      >
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>{T.description}</DialogDescription>
        </DialogHeader>
        <div className="flex flex-wrap items-end gap-3">
          <div className="grid gap-1">
            <Label>{T.person}</Label>
            <Select dir="rtl" value={personId || undefined} onValueChange={(id) => setPersonId(id)}>
              <SelectTrigger className="w-64" aria-label={T.person} data-testid="year-person">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {(persons ?? []).map((p) => (
                  <SelectItem key={p.id} value={p.id}>
                    {T.personOption(p.name, p.jobTitle ?? "", !p.isActive)}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <div className="grid gap-1">
            <Label>{T.year}</Label>
            <Select
              dir="rtl"
              value={answer?.year ? String(answer.year) : undefined}
              onValueChange={(y) => setYear(Number(y))}
              disabled={!answer || answer.years.length === 0}
            >
              <SelectTrigger className="w-28" aria-label={T.year} data-testid="year-year">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {(answer?.years ?? []).map((y) => (
                  <SelectItem key={y} value={String(y)}>
                    {toPersianDigits(String(y))}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <div className="grid gap-1">
            <Label>{T.currency}</Label>
            <Select dir="rtl" value={currency} onValueChange={setCurrency}>
              <SelectTrigger className="w-36" aria-label={T.currency} data-testid="year-currency">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {getCurrencies().map((c) => (
                  <SelectItem key={c.value} value={c.value}>
                    {c.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          {loading && (
            <span className="text-sm text-muted-foreground" data-testid="year-loading">
              {T.loading}
            </span>
          )}
        </div>
        <SheetLayoutControls
          options={options}
          setOptions={setOptions}
          switches={YEAR_CHECK_FIELDS}
          fontRange={{ min: 6, max: 12 }}
          texts={{ optionsTitle: T.optionsTitle, optionsNote: T.optionsNote, resetTitle: T.resetTitle }}
          onSave={() => void save()}
        />
        <div className="overflow-x-auto bg-muted/40 py-4">
          {summary ? (
            <div ref={sheetRef}>
              <PageColumn>
                <PayrollYearSheet
                  options={options}
                  summary={summary}
                  person={person}
                  company={(settings ?? {}) as SheetCompany}
                  assets={{ logo: options.showLogo ? logo : null }}
                  today={getTodayJalali()}
                />
              </PageColumn>
            </div>
          ) : (
            persons !== null &&
            !loading && (
              <p className="p-6 text-center text-sm text-muted-foreground" data-testid="year-empty">
                {emptyText}
              </p>
            )
          )}
        </div>
        <DialogFooter className="flex-wrap">
          <Button onClick={() => void exporter.handlePrint()} disabled={!can}>
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
          <Button variant="outline" onClick={() => void exporter.handleDownloadPNG()} disabled={!can}>
            <ImageDown aria-hidden="true" />
            {T.png}
          </Button>
          <Button variant="outline" onClick={() => void exporter.handleDownloadPDF()} disabled={!can} data-testid="year-pdf">
            <FileDown aria-hidden="true" />
            {T.pdf}
          </Button>
          <Button
            variant="outline"
            onClick={() => void table.run("xlsx")}
            disabled={!summary || table.busy !== null}
            busy={table.busy === "xlsx"}
            data-testid="year-xlsx"
          >
            <FileSpreadsheet aria-hidden="true" />
            {T.xlsx}
          </Button>
          <Button
            variant="outline"
            onClick={() => void table.run("csv")}
            disabled={!summary || table.busy !== null}
            busy={table.busy === "csv"}
            data-testid="year-csv"
          >
            <FileText aria-hidden="true" />
            {T.csv}
          </Button>
          <Button variant="ghost" onClick={onClose}>
            {T.close}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
