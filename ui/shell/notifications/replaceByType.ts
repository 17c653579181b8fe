// Each reminder syncer owns the notifications of its type and replaces them as a whole: the
// stored ones missing from the new list go, the list is upserted in order. An unchanged
// reminder keeps its `createdAt` and causes no write.
import { getNotifications, removeNotification, upsertNotification, type NotificationFields } from "../../data/notifications";

export interface ReminderRecord extends NotificationFields {
  id: string;
}

export function replaceNotificationsOfType(type: string, reminders: readonly ReminderRecord[]): void {
  const wanted = new Set(reminders.map((r) => r.id));
  for (const [id, record] of Object.entries(getNotifications())) {
    if (record.type === type && !wanted.has(id)) removeNotification(id);
  }
  for (const { id, type: ownType, icon, tone, title, description, href } of reminders) {
    upsertNotification(id, { type: ownType, icon, tone, title, description, href });
  }
}
