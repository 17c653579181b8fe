// The in-app notification list: the store the reminder syncers, the backup warning and the
// new-version notice write to, and the order the bell shows it in.
export type { AppNotification, NotificationFields, NotificationMap, NotificationTone, NotificationType } from "./types";
export {
  clearNotificationsByType,
  getNotifications,
  NOTIFICATIONS_CHANGED_EVENT,
  NOTIFICATIONS_STORAGE_KEY,
  removeNotification,
  subscribeNotifications,
  upsertNotification,
} from "./notificationStore";
export { orderNotifications } from "./notificationOrder";
export { EXPENSE_DATA_CHANGED_EVENT, notifyExpenseDataChanged, subscribeExpenseDataChanged } from "./expenseDataEvents";
