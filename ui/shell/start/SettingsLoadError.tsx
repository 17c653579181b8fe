// Shown when the settings file could not be read: an existing business must not be taken
// for a new one and sent to the first-run wizard, so the user is told and can try again.
import { TriangleAlert } from "lucide-react";
import { Button } from "../ui/Button";

export function SettingsLoadError({ onRetry, detail }: { onRetry: () => Promise<void>; detail?: string | null }) {
  return (
    <div dir="rtl" role="alert" className="fixed inset-0 z-50 grid place-items-center bg-background p-6">
      <div className="flex max-w-md flex-col items-center gap-4 rounded-2xl border bg-card p-8 text-center shadow-xl">
        <div className="grid size-14 place-items-center rounded-full bg-destructive/15 text-destructive">
          <TriangleAlert className="size-7" aria-hidden="true" />
        </div>
        <h1 className="text-xl font-bold">خطا در بارگذاری تنظیمات</h1>
        <p className="text-sm leading-relaxed text-muted-foreground">
          تنظیمات برنامه خوانده نشد. اطلاعات شما دست‌نخورده مانده است؛ دوباره تلاش کنید.
        </p>
        {detail && (
          <p dir="ltr" className="max-w-full truncate rounded bg-muted px-2 py-1 font-mono text-xs text-muted-foreground">
            {detail}
          </p>
        )}
        <Button onClick={onRetry}>تلاش دوباره</Button>
      </div>
    </div>
  );
}
