// The bell in the dashboard header: the notification list, warnings first, newest first.
import { AlertTriangle, Bell, CalendarClock, Download, DatabaseBackup, FileText, Key, Landmark, Receipt, Wallet } from "lucide-react";
import { type ComponentType, useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { useSettings } from "../../data/context";
import { toPersianDate, toPersianDigits } from "../../data/format";
import { type AppNotification, orderNotifications, subscribeNotifications, syncAutoBackupNotification } from "./notificationStore";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import { Popover, PopoverContent, PopoverTrigger } from "../ui/Popover";
import { Tooltip } from "../ui/Tooltip";
import { badgeCount, notificationAge } from "./notificationAge";

const ICONS: Record<string, ComponentType<{ className?: string; "aria-hidden"?: boolean }>> = {
  update: Download,
  "auto-backup": DatabaseBackup,
  invoice: FileText,
  purchase: Receipt,
  cheque: Landmark,
  "overdue-cheque": Landmark,
  "overdue-payment": AlertTriangle,
  expense: Wallet,
  installment: CalendarClock,
  rental: Key,
};

const TONES: Record<string, string> = {
  warning: "bg-warning/15 text-warning",
  success: "bg-success/15 text-success",
};

const PULSE_MS = 3_000;

/** The backup warning follows the setting once the settings have loaded. */
function useAutoBackupWarning(): void {
  const { settings, isLoading } = useSettings();
  const autoBackup = settings?.autoBackup as { enabled?: unknown } | undefined;
  const enabled = autoBackup?.enabled === true;
  useEffect(() => {
    if (!isLoading) syncAutoBackupNotification(enabled);
  }, [isLoading, enabled]);
}

function useNotificationList(): AppNotification[] {
  const [list, setList] = useState<AppNotification[]>([]);
  useEffect(() => subscribeNotifications((map) => setList(orderNotifications(map))), []);
  return list;
}

function NotificationRow({ item, onOpen }: { item: AppNotification; onOpen: () => void }) {
  const Icon = ICONS[item.icon] ?? Bell;
  const date = toPersianDate(new Date(Number(item.createdAt) || 0));
  return (
    <li>
      <button
        type="button"
        data-testid="notification-row"
        data-id={item.id}
        title={date}
        onClick={onOpen}
        className="flex w-full items-start gap-3 rounded-lg p-2 text-right transition hover:bg-accent focus-visible:bg-accent focus-visible:outline-none"
      >
        <span className={cn("grid size-8 shrink-0 place-items-center rounded-lg", TONES[item.tone] ?? "bg-muted text-muted-foreground")}>
          <Icon aria-hidden className="size-4" />
        </span>
        <span className="grid min-w-0 flex-1 gap-0.5">
          <span className="truncate text-sm font-medium">{item.title}</span>
          <span className="line-clamp-2 text-xs text-muted-foreground">{item.description}</span>
          <span className="text-[11px] text-muted-foreground">{notificationAge(Number(item.createdAt) || 0)}</span>
        </span>
      </button>
    </li>
  );
}

export function NotificationBell() {
  useAutoBackupWarning();
  const list = useNotificationList();
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const [pulsing, setPulsing] = useState(false);
  const previous = useRef<number | null>(null);
  const count = list.length;
  const warnings = list.filter((n) => n.tone === "warning").length;

  useEffect(() => {
    const before = previous.current;
    previous.current = count;
    if (before === null || count <= before) return;
    setPulsing(true);
    const timer = window.setTimeout(() => setPulsing(false), PULSE_MS);
    return () => window.clearTimeout(timer);
  }, [count]);

  const name = count > 0 ? `اعلان‌ها — ${toPersianDigits(String(count))} مورد` : "اعلان‌ها";
  // A middle dot beside Persian digits reads as a zero ("۱ · ۱" looks like "۱۰"), so the two
  // figures are parted by a Persian comma.
  const chip =
    warnings > 0
      ? `${toPersianDigits(String(warnings))} فوری، ${toPersianDigits(String(count))} مورد`
      : `${toPersianDigits(String(count))} مورد`;

  return (
    <Popover open={open} onOpenChange={setOpen}>
      <Tooltip content="اعلان‌ها">
        <PopoverTrigger asChild>
          <Button
            variant="ghost"
            size="icon"
            aria-label={name}
            data-testid="notification-bell"
            data-pulsing={pulsing || undefined}
            className={cn("relative", pulsing && "text-primary")}
          >
            <Bell aria-hidden="true" className={cn(pulsing && "animate-bounce")} />
            {count > 0 && (
              <span
                data-testid="notification-badge"
                className={cn(
                  "absolute -top-0.5 -left-0.5 grid h-4 min-w-4 place-items-center rounded-full bg-destructive px-1 text-[10px] leading-none font-bold text-white",
                  pulsing && "animate-pulse",
                )}
              >
                {badgeCount(count)}
              </span>
            )}
          </Button>
        </PopoverTrigger>
      </Tooltip>
      <PopoverContent align="start" dir="rtl" className="w-[22.5rem] p-0" data-testid="notification-list">
        <div className="flex items-center justify-between gap-2 border-b px-3 py-2">
          <h2 className="text-sm font-semibold">اعلان‌ها</h2>
          <span className="rounded-full bg-muted px-2 py-0.5 text-xs text-muted-foreground">{chip}</span>
        </div>
        {count === 0 ? (
          <div className="grid gap-1 px-4 py-8 text-center">
            <p className="text-sm font-medium">اعلانی وجود ندارد</p>
            <p className="text-xs text-muted-foreground">سررسیدها، چک‌ها و هزینه‌های باز به‌طور خودکار اینجا نمایش داده می‌شوند.</p>
          </div>
        ) : (
          <ul className="grid max-h-96 gap-0.5 overflow-y-auto p-1">
            {list.map((item) => (
              <NotificationRow
                key={item.id}
                item={item}
                onOpen={() => {
                  setOpen(false);
                  navigate(item.href);
                }}
              />
            ))}
          </ul>
        )}
      </PopoverContent>
    </Popover>
  );
}
