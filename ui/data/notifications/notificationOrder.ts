// The order in which the bell lists the notifications.
import type { AppNotification, NotificationMap } from "./types";

/** Warnings first, then the rest; within each, the newest `createdAt` first. */
export function orderNotifications(map: NotificationMap | readonly AppNotification[]): AppNotification[] {
  const list = Array.isArray(map) ? [...map] : Object.values(map);
  const rank = (n: AppNotification): number => (n.tone === "warning" ? 0 : 1);
  return list.sort((a, b) => rank(a) - rank(b) || (Number(b.createdAt) || 0) - (Number(a.createdAt) || 0));
}
