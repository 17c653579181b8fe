import type { ReactNode } from "react";
import { cn } from "./cn";

export interface PageHeaderProps {
  title: string;
  /** Shown right after the title, on its line (a number, a mark). */
  titleExtra?: ReactNode;
  description?: ReactNode;
  icon?: ReactNode;
  /** Buttons at the end of the header. */
  actions?: ReactNode;
  className?: string;
}

/** The heading of a page: title, a line under it, and the page's actions. */
export function PageHeader({ title, titleExtra, description, icon, actions, className }: PageHeaderProps) {
  return (
    <header className={cn("flex flex-wrap items-center justify-between gap-3", className)}>
      <div className="flex min-w-0 items-center gap-3">
        {icon && (
          <div className="grid size-10 shrink-0 place-items-center rounded-lg bg-primary/10 text-primary [&_svg]:size-5">{icon}</div>
        )}
        <div className="min-w-0">
          <h1 className="flex flex-wrap items-center gap-2 text-xl font-bold leading-tight">
            {title}
            {titleExtra}
          </h1>
          {description && <p className="mt-1 text-sm text-muted-foreground">{description}</p>}
        </div>
      </div>
      {actions && <div className="flex flex-wrap items-center gap-2">{actions}</div>}
    </header>
  );
}
