// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  clearNotificationsByType,
  getNotifications,
  NOTIFICATIONS_CHANGED_EVENT,
  NOTIFICATIONS_STORAGE_KEY,
  orderNotifications,
  removeNotification,
  subscribeNotifications,
  upsertNotification,
  type NotificationFields,
} from ".";

const expense = (title: string): NotificationFields => ({
  type: "expense",
  icon: "expense",
  tone: "success",
  title,
  description: "سررسید اجاره دفتر",
  href: "/dashboard/expenses",
});

let events = 0;
const countEvent = () => (events += 1);

beforeEach(() => {
  localStorage.clear();
  events = 0;
  window.addEventListener(NOTIFICATIONS_CHANGED_EVENT, countEvent);
});
afterEach(() => {
  window.removeEventListener(NOTIFICATIONS_CHANGED_EVENT, countEvent);
  vi.useRealTimers();
});

describe("the notification store", () => {
  it.each([
    ["missing", null],
    ["not JSON", "{oops"],
    ["an array", "[1,2]"],
    ["a number", "7"],
  ])("reads as empty when the key is %s", (_what, stored) => {
    if (stored !== null) localStorage.setItem(NOTIFICATIONS_STORAGE_KEY, stored);
    expect(getNotifications()).toEqual({});
  });

  it("writes nothing for an unchanged upsert and keeps createdAt across a change", () => {
    vi.useFakeTimers({ now: 1_000 });
    upsertNotification("expense-due-a-1403/01/05", expense("سررسید هزینه نزدیک است"));
    expect(events).toBe(1);
    const stored = localStorage.getItem(NOTIFICATIONS_STORAGE_KEY);

    vi.setSystemTime(5_000);
    upsertNotification("expense-due-a-1403/01/05", expense("سررسید هزینه نزدیک است"));
    expect(events).toBe(1);
    expect(localStorage.getItem(NOTIFICATIONS_STORAGE_KEY)).toBe(stored);

    upsertNotification("expense-due-a-1403/01/05", expense("سررسید هزینه امروز است"));
    expect(events).toBe(2);
    const record = getNotifications()["expense-due-a-1403/01/05"]!;
    expect(record).toEqual({ ...expense("سررسید هزینه امروز است"), id: "expense-due-a-1403/01/05", createdAt: 1_000 });
  });

  it("removes one record, or every record of a type, writing only when something went", () => {
    upsertNotification("expense-1", expense("a"));
    upsertNotification("expense-2", expense("b"));
    upsertNotification("update", { ...expense("نسخه جدیدی موجود است"), type: "update", icon: "update", version: "2.4.0" });
    events = 0;

    removeNotification("missing");
    clearNotificationsByType("rental");
    expect(events).toBe(0);

    clearNotificationsByType("expense");
    expect(events).toBe(1);
    expect(Object.keys(getNotifications())).toEqual(["update"]);

    removeNotification("update");
    expect(events).toBe(2);
    expect(getNotifications()).toEqual({});
  });

  it("drops a write the storage refuses, without an event", () => {
    const setItem = vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    try {
      expect(() => upsertNotification("expense-1", expense("a"))).not.toThrow();
    } finally {
      setItem.mockRestore();
    }
    expect(events).toBe(0);
    expect(getNotifications()).toEqual({});
  });

  it("follows changes of this window and of other windows until unsubscribed", () => {
    const seen: string[][] = [];
    const stop = subscribeNotifications((map) => seen.push(Object.keys(map)));
    upsertNotification("expense-1", expense("a"));
    // another window wrote the list
    localStorage.setItem(NOTIFICATIONS_STORAGE_KEY, JSON.stringify({}));
    window.dispatchEvent(new StorageEvent("storage", { key: NOTIFICATIONS_STORAGE_KEY }));
    window.dispatchEvent(new StorageEvent("storage", { key: "vorna-theme" }));
    stop();
    upsertNotification("expense-2", expense("b"));
    expect(seen).toEqual([[], ["expense-1"], []]);
  });

  it("orders warnings first, then the newest first", () => {
    vi.useFakeTimers({ now: 100 });
    upsertNotification("old-warning", { ...expense("a"), tone: "warning" });
    vi.setSystemTime(200);
    upsertNotification("success", expense("b"));
    vi.setSystemTime(300);
    upsertNotification("new-warning", { ...expense("c"), tone: "warning" });
    vi.setSystemTime(400);
    upsertNotification("newest-success", expense("d"));
    expect(orderNotifications(getNotifications()).map((n) => n.id)).toEqual(["new-warning", "old-warning", "newest-success", "success"]);
  });
});
