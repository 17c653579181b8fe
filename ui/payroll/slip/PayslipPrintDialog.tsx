// Printing a stored slip, or saving it as PNG or PDF, with its layout controls. The options
// start from the saved layout (taken once, when the settings arrive); saving them writes the
// entry the year sheet shares.
import { FileDown, ImageDown, Printer, RotateCcw, Settings2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { formatCurrency } from "../../data/format/currency";
import { uploadedImageSrc } from "../../data/uploads";
import { type PayrollItem, type Personnel, periodLabel } from "../../data/payroll";
import { PageColumn } from "../../documents/print/PageBox";
import { useSheetExport } from "../../documents/print/useSheetExport";
import { BRAND_COLOR_PRESETS, LABEL_STYLES, type SheetCompany } from "../../documents/sheet";
import { TemplateSelector } from "../../documents/TemplateSelector";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Label } from "../../shell/ui/Label";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { PayrollSlipSheet } from "./PayrollSlipSheet";
import {
  DEFAULT_PAYROLL_SLIP_OPTIONS,
  getSlipPaper,
  type PayrollSlipOptions,
  SLIP_CHECK_FIELDS,
  SLIP_PAPER_KEYS,
  SLIP_PAPERS,
  withSlipDefaults,
} from "./slipOptions";
import { SLIP_TEXTS as T } from "./texts";

export interface PrintedSlip {
  item: PayrollItem;
  name: string;
  person: Personnel | null;
}

/** The saved logo as an address the page can show; null when none or unreadable. */
export function useLogo(logoPath: string | null | undefined): string | null | undefined {
  const [logo, setLogo] = useState<string | null | undefined>(undefined);
  useEffect(() => {
    let live = true;
    uploadedImageSrc(logoPath || null)
      .catch(() => null)
      .then((src) => {
        if (live) setLogo(src ?? null);
      });
    return () => {
      live = false;
    };
  }, [logoPath]);
  return logo;
}

/** The layout options, taken from the settings once they arrive, and their saving. */
export function useSlipOptions(savedMessage: string) {
  const { settings, isLoading, updateSetting } = useSettings();
  const [options, setOptions] = useState<PayrollSlipOptions>(() => withSlipDefaults(null));
  const taken = useRef(false);
  useEffect(() => {
    if (taken.current || isLoading) return;
    taken.current = true;
    setOptions(withSlipDefaults(settings?.payrollSlipOptions ?? null));
  }, [isLoading, settings]);
  const save = async () => {
    if (await updateSetting("payrollSlipOptions", options)) toast.success(savedMessage);
  };
  return { options, setOptions, save, settings };
}

export function PayslipPrintDialog({ slip, onClose }: { slip: PrintedSlip | null; onClose: () => void }) {
  const { options, setOptions, save, settings } = useSlipOptions(T.savedLayout);
  const logo = useLogo(settings?.logoPath);
  const sheetRef = useRef<HTMLDivElement>(null);
  const paper = getSlipPaper(options.paperMode);
  const set = <K extends keyof PayrollSlipOptions>(key: K, value: PayrollSlipOptions[K]) => setOptions((o) => ({ ...o, [key]: value }));
  const exporter = useSheetExport({
    contentRef: sheetRef,
    filePrefix: "payslip",
    fileSuffix: slip?.item.number ? `${paper.key}-${slip.item.number}` : "draft",
    pageSizeCss: paper.pageSizeCss,
    orientation: paper.orientation,
    entityLabel: T.entity,
  });
  if (!slip) return null;
  const { item } = slip;

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent
        className="max-h-[92vh] overflow-y-auto"
        // Wide enough for a landscape A5 page beside nothing else; the kit's width is for forms.
        style={{ maxWidth: "min(62rem, calc(100% - 2rem))" }}
        data-testid="payslip-print-dialog"
      >
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>
            {T.description(slip.name, periodLabel(item.period), formatCurrency(item.net, item.currency))}
          </DialogDescription>
        </DialogHeader>
        <div className="flex flex-wrap items-end gap-3">
          <TemplateSelector
            templates={LABEL_STYLES}
            selectedTemplate={options.styleId}
            setSelectedTemplate={(id) => set("styleId", id)}
            label={T.design}
          />
          <ToggleGroup
            aria-label={T.paper}
            size="sm"
            value={paper.key}
            onValueChange={(key) => set("paperMode", key)}
            choices={SLIP_PAPER_KEYS.map((key) => ({ value: key, label: SLIP_PAPERS[key].label }))}
          />
          <div className="flex items-center gap-1">
            {BRAND_COLOR_PRESETS.slice(0, 3).map((color) => (
              <button
                key={color}
                type="button"
                aria-label={color}
                className="size-6 rounded-full border"
                style={{ background: color, outline: options.brandColor === color ? "2px solid currentColor" : undefined }}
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
              min={7}
              max={14}
              step={0.5}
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
            <PopoverContent className="grid w-80 gap-2" dir="rtl">
              <p className="text-xs text-muted-foreground">{T.optionsNote}</p>
              {SLIP_CHECK_FIELDS.map((field) => (
                // biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control
                <label key={field.key} className="flex items-center justify-between gap-2 text-sm">
                  {field.label}
                  <Switch checked={options[field.key]} onCheckedChange={(on) => set(field.key, on)} aria-label={field.label} />
                </label>
              ))}
              {/* biome-ignore lint/a11y/noLabelWithoutControl: the switch inside is the control */}
              <label className="flex items-center justify-between gap-2 text-sm">
                {T.dateInHeader}
                <Switch
                  checked={options.blocks.showDateNumber}
                  aria-label={T.dateInHeader}
                  onCheckedChange={(on) => setOptions((o) => ({ ...o, blocks: { ...o.blocks, showDateNumber: on } }))}
                />
              </label>
              <div className="flex gap-2">
                <Button size="sm" onClick={() => void save()}>
                  {T.saveLayout}
                </Button>
                <Button
                  size="sm"
                  variant="outline"
                  title={T.resetTitle}
                  onClick={() => setOptions(withSlipDefaults(DEFAULT_PAYROLL_SLIP_OPTIONS))}
                >
                  <RotateCcw aria-hidden="true" />
                  {T.reset}
                </Button>
              </div>
            </PopoverContent>
          </Popover>
        </div>
        <div className="overflow-x-auto bg-muted/40 py-4">
          <div ref={sheetRef}>
            <PageColumn>
              <PayrollSlipSheet
                options={options}
                slip={item}
                person={slip.person}
                company={(settings ?? {}) as SheetCompany}
                assets={{ logo: options.showLogo ? logo : null }}
                today={getTodayJalali()}
              />
            </PageColumn>
          </div>
        </div>
        <DialogFooter>
          <Button onClick={() => void exporter.handlePrint()} disabled={!exporter.canExport}>
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
          <Button variant="outline" onClick={() => void exporter.handleDownloadPNG()} disabled={!exporter.canExport}>
            <ImageDown aria-hidden="true" />
            {T.png}
          </Button>
          <Button variant="outline" onClick={() => void exporter.handleDownloadPDF()} disabled={!exporter.canExport}>
            <FileDown aria-hidden="true" />
            {T.pdf}
          </Button>
          <Button variant="ghost" onClick={onClose}>
            {T.close}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
