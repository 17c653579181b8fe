// The program's not-found page: inside the dashboard frame for addresses under
// "/dashboard", full-screen for any other address.
import { Compass } from "lucide-react";
import { Link, useLocation } from "react-router";
import { buttonClasses } from "../ui/Button";
import { cn } from "../ui/cn";

export function NotFoundPage({ framed = false }: { framed?: boolean }) {
  const { pathname } = useLocation();
  return (
    <div
      data-testid="not-found"
      className={cn("grid place-items-center p-6", framed ? "min-h-[60vh]" : "min-h-svh bg-background")}
      dir="rtl"
    >
      <div className="flex max-w-md flex-col items-center gap-4 rounded-2xl border bg-card/80 p-8 text-center shadow-sm">
        <div className="grid size-14 place-items-center rounded-full bg-muted text-muted-foreground">
          <Compass className="size-7" aria-hidden="true" />
        </div>
        <h1 className="text-xl font-bold">صفحه پیدا نشد</h1>
        <p className="text-sm leading-relaxed text-muted-foreground">صفحه‌ای با این نشانی در برنامه نیست.</p>
        <code dir="ltr" className="max-w-full truncate rounded bg-muted px-2 py-1 text-xs text-muted-foreground">
          {pathname}
        </code>
        <Link to="/dashboard" className={buttonClasses("default")}>
          رفتن به میز کار
        </Link>
      </div>
    </div>
  );
}
