// The export menu of the print pages: PDF, PNG and, where the page offers it, a workbook.
import { Download, FileImage, FileSpreadsheet, FileText } from "lucide-react";
import { Button } from "../shell/ui/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "../shell/ui/DropdownMenu";
import { Spinner } from "../shell/ui/Spinner";

export interface ExportMenuProps {
  /** The document to export; nothing disables the menu. */
  invoiceData: unknown;
  isExporting: boolean;
  isExportingXLSX?: boolean;
  onDownloadPDF: () => void;
  onDownloadPNG: () => void;
  onDownloadExcel?: () => void;
}

export function ExportMenu({
  invoiceData,
  isExporting,
  isExportingXLSX = false,
  onDownloadPDF,
  onDownloadPNG,
  onDownloadExcel,
}: ExportMenuProps) {
  const hasDocument = invoiceData !== null && invoiceData !== undefined;
  const busy = isExporting || isExportingXLSX;
  return (
    <DropdownMenu dir="rtl">
      <DropdownMenuTrigger asChild>
        <Button variant="outline" disabled={!hasDocument || busy} aria-busy={busy || undefined} data-testid="export-menu">
          {busy ? <Spinner /> : <Download aria-hidden="true" />}
          خروجی
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuItem disabled={!hasDocument || busy} onSelect={onDownloadPDF} data-testid="export-pdf">
          {isExporting ? <Spinner /> : <FileText aria-hidden="true" />}
          PDF
        </DropdownMenuItem>
        <DropdownMenuItem disabled={!hasDocument || busy} onSelect={onDownloadPNG} data-testid="export-png">
          {isExporting ? <Spinner /> : <FileImage aria-hidden="true" />}
          PNG
        </DropdownMenuItem>
        {onDownloadExcel && (
          <DropdownMenuItem disabled={!hasDocument || isExportingXLSX} onSelect={onDownloadExcel} data-testid="export-xlsx">
            {isExportingXLSX ? <Spinner /> : <FileSpreadsheet aria-hidden="true" />}
            اکسل
          </DropdownMenuItem>
        )}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
