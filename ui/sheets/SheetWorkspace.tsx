// The arrangement the business sheets share: the page's heading, the toolbar above with its
// status lines under it, the sheet's own entry boxes side by side under it, and the column of
// page boxes in the middle. The option panels open as side sheets over it.
import type { ReactNode, Ref } from "react";
import { PageColumn } from "../documents/print/PageBox";
import { PageHeader } from "../shell/ui/PageHeader";

export interface SheetWorkspaceProps {
  title: string;
  description: string;
  icon?: ReactNode;
  toolbar: ReactNode;
  /** The lines under the toolbar (paper, capacity, page count). */
  status?: ReactNode;
  /** The boxes where the sheet's own values are typed, as many side by side as the width
   * holds. */
  entry?: ReactNode;
  /** The element holding the page boxes, which the print and the exports start from. */
  sheetRef: Ref<HTMLDivElement>;
  children: ReactNode;
  testId?: string;
}

export function SheetWorkspace({ title, description, icon, toolbar, status, entry, sheetRef, children, testId }: SheetWorkspaceProps) {
  return (
    <div className="flex flex-col gap-4" data-testid={testId}>
      <PageHeader title={title} description={description} icon={icon} className="print:hidden" />
      <div className="flex flex-col gap-2 rounded-lg border bg-card p-3 print:hidden" data-testid="sheet-toolbar">
        <div className="flex flex-wrap items-center gap-2">{toolbar}</div>
        {status && <div className="flex flex-wrap items-center gap-x-4 gap-y-1 text-xs text-muted-foreground">{status}</div>}
      </div>
      {entry && <div className="grid grid-cols-[repeat(auto-fit,minmax(22rem,1fr))] items-start gap-3 print:hidden">{entry}</div>}
      <div className="min-w-0 overflow-x-auto rounded-lg bg-muted/40 py-4">
        <div ref={sheetRef} data-testid="sheet-pages">
          <PageColumn>{children}</PageColumn>
        </div>
      </div>
    </div>
  );
}
