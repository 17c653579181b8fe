import { describe, expect, it, vi } from "vitest";
import { useHost } from "../../testing/hostFixture";
import { getDb } from "../../db/sharedConnection";
import {
  addPayrollItem,
  addPersonnel,
  deletePersonnel,
  deletePersonnelBatch,
  findPersonnelDuplicate,
  getActivePersonnel,
  getPersonnel,
  getPersonnelById,
  getPersonnelPaginated,
  setPersonnelActive,
  updatePersonnel,
} from "./index";
import type { Personnel } from "../types";

useHost();

async function person(fields: Parameters<typeof addPersonnel>[0]): Promise<Personnel> {
  const added = await addPersonnel(fields);
  if ("status" in added) throw new Error("unexpected duplicate");
  return added;
}

describe("the personnel file", () => {
  it("keeps the column fields out of data and merges data on update", async () => {
    const p = await person({
      name: "  سارا احمدی ",
      phone: "09120000001",
      startDate: "۱۴۰۳/۲/۵",
      baseSalary: 1000,
      data: { bankName: "ملت", name: "ignored" },
      id: "caller-id",
    });
    expect(p).toMatchObject({ name: "سارا احمدی", startDate: "1403/02/05", isActive: 1 });
    expect(p.id).not.toBe("caller-id");
    expect(p.data).toEqual({ baseSalary: 1000, bankName: "ملت" });

    const updated = await updatePersonnel(p.id, { jobTitle: "حسابدار", data: { baseSalary: 1200 }, isActive: false });
    expect(updated).toMatchObject({ jobTitle: "حسابدار", isActive: 0, data: { baseSalary: 1200, bankName: "ملت" } });
    expect(await getPersonnelById(p.id)).toEqual(updated);
    expect(await updatePersonnel("nobody", { name: "x" })).toBeNull();
  });

  it("refuses a second person with the same phone or national code", async () => {
    const first = await person({ name: "علی", phone: "09120000002", nationalCode: "0011223344" });
    const byPhone = await addPersonnel({ name: "دیگری", phone: "09120000002" });
    expect(byPhone).toMatchObject({ status: "exists", field: "phone", by: { id: first.id } });
    const byCode = await addPersonnel({ name: "دیگری", phone: "09129999999", nationalCode: "0011223344" });
    expect(byCode).toMatchObject({ status: "exists", field: "nationalCode" });
    expect(await findPersonnelDuplicate({ phone: "09120000002" }, first.id)).toBeNull();
    expect(await findPersonnelDuplicate({ phone: " ", nationalCode: "" })).toBeNull();
  });

  it("searches, pages and lists the active persons by name", async () => {
    await person({ name: "زهرا جستجو", jobTitle: "انباردار" });
    await person({ name: "بابک جستجو" });
    const archived = await person({ name: "آرش جستجو" });
    await setPersonnelActive(archived.id, false);
    expect((await getPersonnel("جستجو")).map((p) => p.name)).toEqual(["آرش جستجو", "بابک جستجو", "زهرا جستجو"]);
    expect((await getPersonnel("انباردار")).map((p) => p.name)).toEqual(["زهرا جستجو"]);
    const page = await getPersonnelPaginated(2, 2, "جستجو");
    expect([page.totalCount, page.data.map((p) => p.name)]).toEqual([3, ["زهرا جستجو"]]);
    expect((await getActivePersonnel()).some((p) => p.id === archived.id)).toBe(false);
  });

  it("never deletes a person with payroll items", async () => {
    const [a, b, c] = [await person({ name: "الف" }), await person({ name: "ب" }), await person({ name: "پ" })];
    await addPayrollItem({ personnelId: b.id, period: "1403/05/01", kind: "advance", gross: 10, net: 10 });
    expect(await deletePersonnel(b.id)).toEqual({ status: "has_slips" });
    expect(await deletePersonnelBatch([a.id, b.id, c.id])).toEqual({ deleted: [a.id, c.id], skipped: [b.id] });
    expect(await getPersonnelById(a.id)).toBeNull();
    expect(await getPersonnelById(b.id)).not.toBeNull();
    expect(await deletePersonnelBatch([])).toEqual({ deleted: [], skipped: [] });
  });

  it("reads an unreadable data column as empty and says so", async () => {
    const p = await person({ name: "خراب" });
    const db = await getDb();
    await db.execute("UPDATE personnel SET data = '{oops' WHERE id = ?", [p.id]);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      expect((await getPersonnelById(p.id))?.data).toEqual({});
      expect(error.mock.calls[0]?.[0]).toBe("Could not parse row data");
    } finally {
      error.mockRestore();
    }
  });
});
