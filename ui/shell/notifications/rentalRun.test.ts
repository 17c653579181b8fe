// The rental reminder run against a real host: it closes a finished contract by itself, once,
// announcing the change, and a failed read keeps the stored rental notifications.
import "../../data/testing/jsdomWindow";
import { beforeAll, describe, expect, it } from "vitest";
import { connectBridge } from "../../data/bridge/client";
import { DATA_UPDATED_EVENT, rentalAccessors } from "../../data/context";
import { getNotifications, upsertNotification } from "../../data/notifications";
import { addRental, addRentalItem, addRentalPayment, getRentalById } from "../../data/rentals";
import { useHost } from "../../data/testing/hostFixture";
import { runRentalReminders } from "./rentalReminders";

const fixture = useHost();
const TODAY = "1403/05/20";

describe("the rental reminder run", () => {
  let finishedId = "";
  let openId = "";

  beforeAll(async () => {
    const item = await addRentalItem({ name: "دوربین", code: "R-1", currency: "IRT" });
    if (!("id" in item)) throw new Error("no item");
    const contract = (fields: Record<string, unknown>) =>
      addRental({
        rentalItemId: item.id,
        renterName: "مریم احمدی",
        rentAmount: 1_000_000,
        unit: "month",
        currency: "IRT",
        status: "active",
        deposit: 0,
        ...fields,
      });
    const finished = await contract({ startDate: "1403/01/10", interval: 2, endDate: "1403/03/10" });
    const open = await contract({ startDate: "1403/05/01", interval: 3, endDate: "1403/08/01" });
    if (!("id" in finished) || !("id" in open)) throw new Error("no contract");
    finishedId = finished.id;
    openId = open.id;
    for (const dueDate of ["1403/01/10", "1403/02/10"]) {
      await addRentalPayment({ rentalId: finishedId, dueDate, amount: 1_000_000, currency: "IRT", paymentDate: dueDate, method: "cash" });
    }
  });

  it("closes the finished contract once, announces it, and reminds of the open one", async () => {
    localStorage.clear();
    const calls: unknown[][] = [];
    let announced = 0;
    const count = () => (announced += 1);
    window.addEventListener(DATA_UPDATED_EVENT, count);
    try {
      await runRentalReminders(TODAY, {
        setRentalStatus: (...args: [string, string, string?]) => {
          calls.push(args);
          return rentalAccessors.setRentalStatus(...args);
        },
      });
    } finally {
      window.removeEventListener(DATA_UPDATED_EVENT, count);
    }
    expect(calls).toEqual([[finishedId, "ended", "1403/03/10"]]);
    expect(announced).toBe(1);
    expect((await getRentalById(finishedId))?.status).toBe("ended");
    // This run built its reminders from what it read before the close; the next one sees it.
    expect(Object.keys(getNotifications()).sort()).toEqual([`rental-due-${openId}-1403/05/01`, `rental-end-${finishedId}`].sort());
    calls.length = 0;
    await runRentalReminders(TODAY, {
      setRentalStatus: (...args: [string, string, string?]) => {
        calls.push(args);
        return rentalAccessors.setRentalStatus(...args);
      },
    });
    expect(calls).toEqual([]);
    expect(Object.keys(getNotifications())).toEqual([`rental-due-${openId}-1403/05/01`]);
  });

  it("keeps the stored list when its read fails", async () => {
    upsertNotification("rental-end-kept", {
      type: "rental",
      icon: "rental",
      tone: "warning",
      title: "اجاره معوق",
      description: "—",
      href: "/",
    });
    const before = getNotifications();
    connectBridge({ url: fixture.host.url, key: "not-the-key" });
    try {
      await expect(runRentalReminders(TODAY, rentalAccessors)).rejects.toThrow();
    } finally {
      connectBridge({ url: fixture.host.url, key: fixture.host.key });
    }
    expect(getNotifications()).toEqual(before);
  });
});
