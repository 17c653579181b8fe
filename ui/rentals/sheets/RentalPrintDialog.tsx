// Printing a rental contract or one of its receipts on A5, or saving it as PNG or PDF, with the
// layout controls both sheets share.
import { FileDown, ImageDown, Printer, RotateCcw, Settings2 } from "lucide-react";
import { useRef, useState } from "react";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { formatCurrency } from "../../data/format/currency";
import type { RentalReceipt } from "../../data/rentals";
import { PageColumn } from "../../documents/print/PageBox";
import { useLogoSrc } from "../../documents/print/useLogoSrc";
import { useSheetExport } from "../../documents/print/useSheetExport";
import { BRAND_COLOR_PRESETS, LABEL_STYLES, type SheetCompany } from "../../documents/sheet";
import { TemplateSelector } from "../../documents/TemplateSelector";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Label } from "../../shell/ui/Label";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import { useContractReceipts } from "../receipts/useContractReceipts";
import {
  FONT_MAX,
  FONT_MIN,
  FONT_STEP,
  RENTAL_FILE_PREFIXES,
  RENTAL_PAPER,
  RENTAL_SWITCHES,
  type RentalSheetKind,
  rentalFileSuffix,
} from "./printOptions";
import { RentalContractSheet } from "./RentalContractSheet";
import { RentalReceiptSheet } from "./RentalReceiptSheet";
import { receiptCurrency } from "./sheetRules";
import { PRINT_TEXTS as T } from "./texts";
import { useRentalPrintOptions } from "./useRentalPrintOptions";

/** What to print: a contract, or one of its receipts. */
export interface RentalPrintTarget {
  contractId: string;
  /** The contract as the list showed it, for the description before the read answers. */
  number: string;
  renterName: string;
  currency: string;
  receipt?: RentalReceipt;
}

export function RentalPrintDialog({ target, onClose }: { target: RentalPrintTarget | null; onClose: () => void }) {
  if (!target) return null;
  return <OpenPrintDialog target={target} onClose={onClose} />;
}

function OpenPrintDialog({ target, onClose }: { target: RentalPrintTarget; onClose: () => void }) {
  const kind: RentalSheetKind = target.receipt ? "receipt" : "contract";
  const { options, setOptions, save, reset, settings } = useRentalPrintOptions();
  const { contract, receipts, loaded } = useContractReceipts(target.contractId);
  const logo = useLogoSrc(settings?.logoPath);
  const [today] = useState(getTodayJalali);
  const sheetRef = useRef<HTMLDivElement>(null);
  // The stored receipt as just read; the row's copy while the read runs.
  const receipt = target.receipt ? (receipts.find((r) => r.id === target.receipt?.id) ?? target.receipt) : undefined;
  const entity = kind === "contract" ? T.contractEntity : T.receiptEntity;
  const exporter = useSheetExport({
    contentRef: sheetRef,
    filePrefix: RENTAL_FILE_PREFIXES[kind],
    fileSuffix: rentalFileSuffix(contract?.number ?? target.number, receipt ? receipt.dueDate : undefined),
    pageSizeCss: RENTAL_PAPER.pageSizeCss,
    orientation: RENTAL_PAPER.orientation,
    entityLabel: entity,
  });
  const set = <K extends keyof typeof options>(key: K, value: (typeof options)[K]) => setOptions((o) => ({ ...o, [key]: value }));
  const ready = loaded && contract !== null;
  const company = (settings ?? {}) as SheetCompany;
  const assets = { logo: options.showLogo ? (logo ?? null) : null };
  const description = receipt
    ? T.receiptDescription(
        formatCurrency(Math.max(0, Number(receipt.amount) || 0), receiptCurrency(receipt, contract ?? { currency: target.currency })),
        receipt.dueDate,
        receipt.paymentDate,
      )
    : T.contractDescription(target.number, target.renterName);

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent
        className="max-h-[92vh] overflow-y-auto"
        // Wide enough for the A5 page at its real size; the kit's width is for forms.
        style={{ maxWidth: "min(44rem, calc(100% - 2rem))" }}
        data-testid="rental-print-dialog"
      >
        <DialogHeader>
          <DialogTitle>{kind === "contract" ? T.contractTitle : T.receiptTitle}</DialogTitle>
          <DialogDescription>{description}</DialogDescription>
        </DialogHeader>
        {!loaded && <p className="text-sm text-muted-foreground">{T.reading}</p>}
        <div className="flex flex-wrap items-end gap-3">
          <TemplateSelector
            templates={LABEL_STYLES}
            selectedTemplate={options.styleId}
            setSelectedTemplate={(id) => set("styleId", id)}
            label={T.design}
          />
          <div className="flex items-center gap-1">
            {BRAND_COLOR_PRESETS.slice(0, 3).map((color) => (
              <button
                key={color}
                type="button"
                aria-label={color}
                aria-pressed={options.brandColor === color}
                className="size-6 rounded-full border"
                style={{
                  background: color,
                  outline: options.brandColor === color ? "2px solid currentColor" : undefined,
                  outlineOffset: 2,
                }}
                onClick={() => set("brandColor", color)}
              />
            ))}
            <input
              type="color"
              aria-label={T.brandColor}
              title={T.brandColor}
              value={options.brandColor}
              onChange={(e) => set("brandColor", e.target.value)}
            />
          </div>
          <div className="grid w-40 gap-1">
            <Label className="text-xs">
              {T.fontSize} <span className="tabular-nums">{T.pt(options.fontSize)}</span>
            </Label>
            <Slider
              min={FONT_MIN}
              max={FONT_MAX}
              step={FONT_STEP}
              value={[options.fontSize]}
              thumbLabel={T.fontSize}
              onValueChange={([v]) => set("fontSize", v ?? options.fontSize)}
            />
          </div>
          <Popover>
            <PopoverTrigger asChild>
              <Button variant="outline" size="sm">
                <Settings2 aria-hidden="true" />
                {T.optionsTitle}
              </Button>
            </PopoverTrigger>
            <PopoverContent className="grid w-80 gap-2" dir="rtl" data-testid="rental-print-options">
              <p className="text-xs text-muted-foreground">{T.optionsNote}</p>
              {RENTAL_SWITCHES[kind].map((field) => (
                // biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control
                <label key={field.key} className="flex items-center justify-between gap-2 text-sm">
                  {field.label}
                  <Switch checked={options[field.key]} onCheckedChange={(on) => set(field.key, on)} aria-label={field.label} />
                </label>
              ))}
              <div className="flex gap-2">
                <Button size="sm" onClick={() => void save(T.savedLayout(entity))}>
                  {T.saveLayout}
                </Button>
                <Button size="sm" variant="outline" title={T.resetTitle} onClick={reset}>
                  <RotateCcw aria-hidden="true" />
                  {T.reset}
                </Button>
              </div>
            </PopoverContent>
          </Popover>
        </div>
        <div className="overflow-x-auto bg-muted/40 py-4" data-testid="rental-print-preview">
          {!loaded ? (
            <p className="text-center text-sm text-muted-foreground">{T.preparing}</p>
          ) : !contract ? (
            <p className="text-center text-sm text-destructive" data-testid="rental-print-unavailable">
              {T.unavailable}
            </p>
          ) : (
            <div ref={sheetRef}>
              <PageColumn>
                {receipt ? (
                  <RentalReceiptSheet
                    options={options}
                    contract={contract}
                    receipts={receipts}
                    receipt={receipt}
                    company={company}
                    assets={assets}
                    today={today}
                  />
                ) : (
                  <RentalContractSheet
                    options={options}
                    contract={contract}
                    receipts={receipts}
                    company={company}
                    assets={assets}
                    today={today}
                  />
                )}
              </PageColumn>
            </div>
          )}
        </div>
        <DialogFooter>
          <Button data-testid="rental-print-print" onClick={() => void exporter.handlePrint()} disabled={!ready || !exporter.canExport}>
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
          <Button
            data-testid="rental-print-png"
            variant="outline"
            onClick={() => void exporter.handleDownloadPNG()}
            disabled={!ready || !exporter.canExport}
          >
            <ImageDown aria-hidden="true" />
            {T.png}
          </Button>
          <Button
            data-testid="rental-print-pdf"
            variant="outline"
            onClick={() => void exporter.handleDownloadPDF()}
            disabled={!ready || !exporter.canExport}
          >
            <FileDown aria-hidden="true" />
            {T.pdf}
          </Button>
          <Button data-testid="rental-print-close" variant="ghost" onClick={onClose}>
            {T.close}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
