// Printing a stored slip, or saving it as PNG or PDF, with its layout controls. The options
// start from the saved layout (taken once, when the settings arrive); saving them writes the
// entry the year sheet shares.
import { FileDown, ImageDown, Printer } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { formatCurrency } from "../../data/format/currency";
import { uploadedImageSrc } from "../../data/uploads";
import { type PayrollItem, periodLabel } from "../../data/payroll";
import { PageColumn } from "../../documents/print/PageBox";
import { useSheetExport } from "../../documents/print/useSheetExport";
import type { SheetCompany } from "../../documents/sheet";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { PayrollSlipSheet, type PayrollSlipSheetProps } from "./PayrollSlipSheet";
import { SheetLayoutControls } from "./SheetLayoutControls";
import { getSlipPaper, type PayrollSlipOptions, SLIP_CHECK_FIELDS, withSlipDefaults } from "./slipOptions";
import { SLIP_TEXTS as T } from "./texts";

export interface PrintedSlip {
  item: PayrollItem;
  name: string;
  person: PayrollSlipSheetProps["person"];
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
  // Mounted only while open, so each opening takes the layout saved since (the year sheet
  // writes the same entry).
  return slip ? <PayslipPrintBody slip={slip} onClose={onClose} /> : null;
}

function PayslipPrintBody({ slip, onClose }: { slip: PrintedSlip; onClose: () => void }) {
  const { options, setOptions, save, settings } = useSlipOptions(T.savedLayout);
  const logo = useLogo(settings?.logoPath);
  const sheetRef = useRef<HTMLDivElement>(null);
  const paper = getSlipPaper(options.paperMode);
  const exporter = useSheetExport({
    contentRef: sheetRef,
    filePrefix: "payslip",
    fileSuffix: slip.item.number ? `${paper.key}-${slip.item.number}` : "draft",
    pageSizeCss: paper.pageSizeCss,
    orientation: paper.orientation,
    entityLabel: T.entity,
  });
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
        <SheetLayoutControls
          options={options}
          setOptions={setOptions}
          switches={SLIP_CHECK_FIELDS}
          fontRange={{ min: 7, max: 14 }}
          texts={{ optionsTitle: T.optionsTitle, optionsNote: T.optionsNote, resetTitle: T.resetTitle }}
          onSave={() => void save()}
        />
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
          <Button variant="outline" onClick={() => void exporter.handleDownloadPDF()} disabled={!exporter.canExport} data-testid="slip-pdf">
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
