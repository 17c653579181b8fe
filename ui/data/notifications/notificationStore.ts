// The one notification list of the program, kept in the web view's local storage as a JSON
// object keyed by id. Every write is announced with the window event
// "vorna-notifications-changed"; other windows follow through the browser's "storage" event.
import type { AppNotification, NotificationFields, NotificationMap } from "./types";

export const NOTIFICATIONS_STORAGE_KEY = "vorna_notifications";
export const NOTIFICATIONS_CHANGED_EVENT = "vorna-notifications-changed";

function storage(): Storage | null {
  try {
    return typeof window === "undefined" ? null : window.localStorage;
  } catch {
    // Storage can be switched off; the list then reads as empty.
    return null;
  }
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

/** The whole map; empty when the key is missing, unreadable, or not a JSON object. Entries
 * that are not objects are left out, so no reader trips over them. */
export function getNotifications(): NotificationMap {
  try {
    const text = storage()?.getItem(NOTIFICATIONS_STORAGE_KEY);
    if (!text) return {};
    const parsed: unknown = JSON.parse(text);
    if (!isObject(parsed)) return {};
    const map: NotificationMap = {};
    for (const [id, record] of Object.entries(parsed)) if (isObject(record)) map[id] = record as unknown as AppNotification;
    return map;
  } catch {
    return {};
  }
}

/** Writes the map and announces it; a write that the storage refuses is dropped silently. */
function writeNotifications(map: NotificationMap): void {
  const store = storage();
  if (!store) return;
  try {
    store.setItem(NOTIFICATIONS_STORAGE_KEY, JSON.stringify(map));
  } catch {
    return;
  }
  window.dispatchEvent(new Event(NOTIFICATIONS_CHANGED_EVENT));
}

function textWithoutCreatedAt(record: AppNotification): string {
  const { createdAt: _createdAt, ...rest } = record;
  return JSON.stringify(rest);
}

/** Stores the record under `id`, keeping the `createdAt` of a stored one; writes nothing
 * when the stored record already says the same. */
export function upsertNotification(id: string, fields: NotificationFields): void {
  const map = getNotifications();
  const stored = map[id];
  const createdAt = typeof stored?.createdAt === "number" ? stored.createdAt : Date.now();
  const record: AppNotification = { ...fields, id, createdAt };
  if (stored && textWithoutCreatedAt(stored) === textWithoutCreatedAt(record)) return;
  writeNotifications({ ...map, [id]: record });
}

/** Removes the record `id`; nothing is written when there is none. */
export function removeNotification(id: string): void {
  const map = getNotifications();
  if (!Object.hasOwn(map, id)) return;
  const { [id]: _removed, ...rest } = map;
  writeNotifications(rest);
}

/** Removes every record of the type; writes only when one was removed. */
export function clearNotificationsByType(type: string): void {
  const map = getNotifications();
  const kept: NotificationMap = {};
  let removed = 0;
  for (const [id, record] of Object.entries(map)) {
    if (record.type === type) removed += 1;
    else kept[id] = record;
  }
  if (removed > 0) writeNotifications(kept);
}

/** Calls `callback` with the map now and after every change, in this window or another;
 * answers the function that ends the subscription. */
export function subscribeNotifications(callback: (map: NotificationMap) => void): () => void {
  const notify = (): void => callback(getNotifications());
  notify();
  if (typeof window === "undefined") return () => {};
  const onStorage = (event: StorageEvent): void => {
    // A change of another key (the theme, a draft) leaves the list as it is.
    if (event.key === null || event.key === NOTIFICATIONS_STORAGE_KEY) notify();
  };
  window.addEventListener(NOTIFICATIONS_CHANGED_EVENT, notify);
  window.addEventListener("storage", onStorage);
  return () => {
    window.removeEventListener(NOTIFICATIONS_CHANGED_EVENT, notify);
    window.removeEventListener("storage", onStorage);
  };
}
