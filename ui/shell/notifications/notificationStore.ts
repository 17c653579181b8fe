// The in-app notification list, kept in the web view's storage as one JSON object keyed by
// each notification's id. Every write is announced with "vorna-notifications-changed".
export const NOTIFICATIONS_STORAGE_KEY = "vorna_notifications";
export const NOTIFICATIONS_CHANGED_EVENT = "vorna-notifications-changed";

export type NotificationTone = "warning" | "success";

export interface AppNotification {
  id: string;
  type: string;
  icon: string;
  tone: NotificationTone | string;
  title: string;
  description: string;
  href: string;
  createdAt: number;
  version?: string;
}

export type NotificationFields = Omit<AppNotification, "id" | "createdAt">;
export type NotificationMap = Record<string, AppNotification>;

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function getNotifications(): NotificationMap {
  try {
    const text = window.localStorage.getItem(NOTIFICATIONS_STORAGE_KEY);
    if (!text) return {};
    const parsed: unknown = JSON.parse(text);
    return isPlainObject(parsed) ? (parsed as NotificationMap) : {};
  } catch {
    return {};
  }
}

function writeNotifications(map: NotificationMap): void {
  try {
    window.localStorage.setItem(NOTIFICATIONS_STORAGE_KEY, JSON.stringify(map));
  } catch {
    // a refused write is dropped without an event
    return;
  }
  window.dispatchEvent(new Event(NOTIFICATIONS_CHANGED_EVENT));
}

function withoutCreatedAt(record: AppNotification): string {
  const { createdAt: _createdAt, ...rest } = record;
  return JSON.stringify(rest);
}

export function upsertNotification(id: string, fields: NotificationFields): void {
  const map = getNotifications();
  const stored = map[id];
  const record: AppNotification = { ...fields, id, createdAt: stored?.createdAt ?? Date.now() };
  if (stored && withoutCreatedAt(stored) === withoutCreatedAt(record)) return;
  writeNotifications({ ...map, [id]: record });
}

export function removeNotification(id: string): void {
  const map = getNotifications();
  if (!(id in map)) return;
  const { [id]: _removed, ...rest } = map;
  writeNotifications(rest);
}

export function clearNotificationsByType(type: string): void {
  const map = getNotifications();
  const kept = Object.fromEntries(Object.entries(map).filter(([, n]) => n.type !== type));
  if (Object.keys(kept).length !== Object.keys(map).length) writeNotifications(kept);
}

export function subscribeNotifications(callback: (map: NotificationMap) => void): () => void {
  const notify = () => callback(getNotifications());
  notify();
  window.addEventListener(NOTIFICATIONS_CHANGED_EVENT, notify);
  window.addEventListener("storage", notify);
  return () => {
    window.removeEventListener(NOTIFICATIONS_CHANGED_EVENT, notify);
    window.removeEventListener("storage", notify);
  };
}

export function syncUpdateNotification(available: boolean, version = ""): void {
  if (!available) {
    removeNotification("update");
    return;
  }
  upsertNotification("update", {
    type: "update",
    icon: "update",
    tone: "success",
    title: "نسخه جدیدی موجود است",
    description: "برای دریافت و نصب آخرین نسخه بروزرسانی کنید.",
    href: "/dashboard/updater",
    version,
  });
}

export function syncAutoBackupNotification(enabled: boolean): void {
  if (enabled) {
    removeNotification("auto-backup");
    return;
  }
  upsertNotification("auto-backup", {
    type: "auto-backup",
    icon: "auto-backup",
    tone: "warning",
    title: "پشتیبانگیری خودکار غیرفعال است",
    description: "برای جلوگیری از از دست رفتن اطلاعات، آن را فعال کنید.",
    href: "/dashboard/backup",
  });
}
