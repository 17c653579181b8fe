// The shell's own notices (a new version, automatic backup switched off) on top of the one
// notification store of the data layer.
import { removeNotification, upsertNotification } from "../../data/notifications";

export {
  getNotifications,
  upsertNotification,
  removeNotification,
  clearNotificationsByType,
  subscribeNotifications,
  orderNotifications,
  NOTIFICATIONS_STORAGE_KEY,
  NOTIFICATIONS_CHANGED_EVENT,
  type AppNotification,
  type NotificationFields,
  type NotificationMap,
  type NotificationTone,
} from "../../data/notifications";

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
    title: "پشتیبان‌گیری خودکار غیرفعال است",
    description: "برای جلوگیری از از دست رفتن اطلاعات، آن را فعال کنید.",
    href: "/dashboard/backup",
  });
}
