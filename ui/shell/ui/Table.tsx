// Tables for lists. An empty list says so in words and offers the action that fills it.
import type { ComponentProps, HTMLAttributes, ReactNode, TdHTMLAttributes, ThHTMLAttributes } from "react";
import { Inbox } from "lucide-react";
import { cn } from "./cn";

export function Table({ className, ...rest }: HTMLAttributes<HTMLTableElement>) {
  return (
    <div className="relative w-full overflow-x-auto rounded-lg border bg-card">
      <table className={cn("w-full caption-bottom text-sm", className)} {...rest} />
    </div>
  );
}

export function TableHeader({ className, ...rest }: HTMLAttributes<HTMLTableSectionElement>) {
  return <thead className={cn("bg-muted/60 [&_tr]:border-b", className)} {...rest} />;
}

export function TableBody({ className, ...rest }: HTMLAttributes<HTMLTableSectionElement>) {
  return <tbody className={cn("[&_tr:last-child]:border-0", className)} {...rest} />;
}

export function TableFooter({ className, ...rest }: HTMLAttributes<HTMLTableSectionElement>) {
  return <tfoot className={cn("border-t bg-muted/50 font-medium", className)} {...rest} />;
}

// ComponentProps carries `ref`, so a row can be measured or dragged (sortable lists).
export function TableRow({ className, ...rest }: ComponentProps<"tr">) {
  return <tr className={cn("border-b transition-colors hover:bg-muted/40 data-[state=selected]:bg-muted", className)} {...rest} />;
}

export function TableHead({ className, ...rest }: ThHTMLAttributes<HTMLTableCellElement>) {
  return (
    <th
      className={cn("h-10 px-3 text-start align-middle text-xs font-semibold whitespace-nowrap text-muted-foreground", className)}
      {...rest}
    />
  );
}

export function TableCell({ className, ...rest }: TdHTMLAttributes<HTMLTableCellElement>) {
  return <td className={cn("px-3 py-2.5 text-start align-middle", className)} {...rest} />;
}

export function TableCaption({ className, ...rest }: HTMLAttributes<HTMLTableCaptionElement>) {
  return <caption className={cn("mt-3 text-sm text-muted-foreground", className)} {...rest} />;
}

export interface TableEmptyProps {
  /** Number of columns the empty row spans. */
  colSpan: number;
  /** What is missing, in words ("هنوز مشتری ثبت نشده است"). */
  title: string;
  description?: string;
  /** The action that fills the list (a Button). */
  action?: ReactNode;
  icon?: ReactNode;
}

/** The one row of an empty table body. */
export function TableEmpty({ colSpan, title, description, action, icon }: TableEmptyProps) {
  return (
    <tr>
      <td colSpan={colSpan} className="px-3 py-12">
        <EmptyState title={title} description={description} action={action} icon={icon} />
      </td>
    </tr>
  );
}

/** An empty list outside a table (cards, grids). */
export function EmptyState({ title, description, action, icon, className }: Omit<TableEmptyProps, "colSpan"> & { className?: string }) {
  return (
    <div role="status" className={cn("flex flex-col items-center justify-center gap-3 text-center", className)}>
      <div className="grid size-12 place-items-center rounded-full bg-muted text-muted-foreground">
        {icon ?? <Inbox className="size-6" aria-hidden="true" />}
      </div>
      <p className="font-medium text-foreground">{title}</p>
      {description && <p className="max-w-sm text-sm text-muted-foreground">{description}</p>}
      {action}
    </div>
  );
}
