// The "خروجی" menu of a list page: a workbook or a CSV of all rows, the current search or the
// selected rows. Every item waits while an export runs.
import { Download, FileSpreadsheet, FileText } from "lucide-react";
import { Button } from "../../shell/ui/Button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
  DropdownMenuTrigger,
} from "../../shell/ui/DropdownMenu";
import { Spinner } from "../../shell/ui/Spinner";
import { FORMAT_LABELS, SCOPE_LABELS, T } from "./texts";
import { busyKeyOf, EXPORT_FORMATS, EXPORT_SCOPES, type ExportBusyKey, type ExportFormat, type ExportScope } from "./types";

export interface ExportTableMenuProps {
  onExport: (format: ExportFormat, scope: ExportScope) => unknown;
  busyKey: ExportBusyKey | null;
  /** Whether any row is selected; without one the "selected" scope cannot be chosen. */
  hasSelection?: boolean;
}

const FORMAT_ICONS = { xlsx: FileSpreadsheet, csv: FileText } as const;

export function ExportTableMenu({ onExport, busyKey, hasSelection = false }: ExportTableMenuProps) {
  const busy = busyKey !== null;
  return (
    <DropdownMenu dir="rtl">
      <DropdownMenuTrigger asChild>
        <Button variant="outline" disabled={busy} aria-busy={busy || undefined} data-testid="export-table">
          {busy ? <Spinner /> : <Download aria-hidden="true" />}
          {T.menuButton}
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end" className="w-64">
        {EXPORT_FORMATS.map((format) => {
          const Icon = FORMAT_ICONS[format];
          return (
            <DropdownMenuSub key={format}>
              <DropdownMenuSubTrigger data-testid={`export-table-${format}`}>
                <Icon aria-hidden="true" />
                {FORMAT_LABELS[format]}
              </DropdownMenuSubTrigger>
              <DropdownMenuSubContent>
                {EXPORT_SCOPES.map((scope) => {
                  const key = busyKeyOf(format, scope);
                  return (
                    <DropdownMenuItem
                      key={scope}
                      data-testid={`export-table-${key.replace(":", "-")}`}
                      disabled={busy || (scope === "selected" && !hasSelection)}
                      onSelect={() => void onExport(format, scope)}
                    >
                      {busyKey === key && <Spinner />}
                      {SCOPE_LABELS[scope]}
                    </DropdownMenuItem>
                  );
                })}
              </DropdownMenuSubContent>
            </DropdownMenuSub>
          );
        })}
        <DropdownMenuSeparator />
        <DropdownMenuItem disabled className="whitespace-normal text-xs leading-5 text-muted-foreground" data-testid="export-table-hint">
          {T.menuHint}
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
