// The personnel file. A person with any payroll item is never deleted, only archived.
import type { Db } from "../../db/connection";
import { limitValue, pageWindow } from "../../db/paging";
import { getDb } from "../../db/sharedConnection";
import { likeFolded, sqlContainsFolded } from "../../db/sqlText";
import { activeFlag, mergedRowFields, newRowData } from "../../expenses/rowValues";
import type { Personnel, PersonnelColumns } from "../types";
import { personnelColumns, personnelDataOf, readPersonnel } from "./personnelRows";
import type { PayrollPage, PersonnelDuplicate, PersonnelExists, PersonnelFields } from "./types";

type Row = Record<string, unknown>;

const COLUMNS = ["name", "fatherName", "nationalCode", "phone", "jobTitle", "insuranceCode", "startDate", "isActive"] as const;
const columnValues = (columns: PersonnelColumns): unknown[] => COLUMNS.map((c) => columns[c]);

const SEARCH = `(${["name", "phone", "nationalCode", "jobTitle"].map(sqlContainsFolded).join(" OR ")})`;
const searchValues = (search: unknown): string[] => Array(4).fill(likeFolded(String(search ?? ""))) as string[];

export async function getPersonnelWith(db: Db, search = "", limit = 1000): Promise<Personnel[]> {
  const rows = await db.select<Row>(`SELECT * FROM personnel WHERE ${SEARCH} ORDER BY name COLLATE fa, id LIMIT ?`, [
    ...searchValues(search),
    limitValue(limit, 1000),
  ]);
  return rows.map(readPersonnel);
}

/** Persons whose name, phone, national code or job title contains the text, by name. */
export async function getPersonnel(search = "", limit = 1000): Promise<Personnel[]> {
  return getPersonnelWith(await getDb(), search, limit);
}

export async function getActivePersonnelWith(db: Db): Promise<Personnel[]> {
  const rows = await db.select<Row>("SELECT * FROM personnel WHERE isActive = 1 ORDER BY name COLLATE fa, id");
  return rows.map(readPersonnel);
}

export async function getActivePersonnel(): Promise<Personnel[]> {
  return getActivePersonnelWith(await getDb());
}

export async function getPersonnelPaginated(page = 1, pageSize = 15, search = ""): Promise<PayrollPage<Personnel>> {
  const db = await getDb();
  const { limit, offset } = pageWindow(page, pageSize, 15);
  const values = searchValues(search);
  const [count, rows] = await Promise.all([
    db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM personnel WHERE ${SEARCH}`, values),
    db.select<Row>(`SELECT * FROM personnel WHERE ${SEARCH} ORDER BY name COLLATE fa, id LIMIT ? OFFSET ?`, [...values, limit, offset]),
  ]);
  return { data: rows.map(readPersonnel), totalCount: Number(count[0]?.total ?? 0) };
}

export async function getPersonnelByIdWith(db: Db, id: string): Promise<Personnel | null> {
  const rows = await db.select<Row>("SELECT * FROM personnel WHERE id = ?", [id]);
  return rows.length === 0 ? null : readPersonnel(rows[0]!);
}

export async function getPersonnelById(id: string): Promise<Personnel | null> {
  return getPersonnelByIdWith(await getDb(), id);
}

export async function findPersonnelDuplicateWith(
  db: Db,
  person: { phone?: unknown; nationalCode?: unknown } | null | undefined,
  excludedId: string | null = null,
): Promise<PersonnelDuplicate | null> {
  // Blank values match nobody; the others are compared as stored.
  const given = (value: unknown): string => (String(value ?? "").trim() === "" ? "" : String(value));
  const phone = given(person?.phone);
  const nationalCode = given(person?.nationalCode);
  if (!phone && !nationalCode) return null;
  const matches: string[] = [];
  const values: unknown[] = [];
  if (phone) {
    matches.push("phone = ?");
    values.push(phone);
  }
  if (nationalCode) {
    matches.push("nationalCode = ?");
    values.push(nationalCode);
  }
  const notSelf = excludedId ? " AND id != ?" : "";
  if (excludedId) values.push(excludedId);
  const rows = await db.select<Row>(`SELECT * FROM personnel WHERE (${matches.join(" OR ")})${notSelf} LIMIT 1`, values);
  if (rows.length === 0) return null;
  const party = readPersonnel(rows[0]!);
  return { party, field: phone && party.phone === phone ? "phone" : "nationalCode" };
}

/** Another person with the same phone or national code, and which of the two matched. */
export async function findPersonnelDuplicate(
  person: { phone?: unknown; nationalCode?: unknown } | null | undefined,
  excludedId: string | null = null,
): Promise<PersonnelDuplicate | null> {
  return findPersonnelDuplicateWith(await getDb(), person, excludedId);
}

export async function addPersonnelWith(db: Db, fields: PersonnelFields): Promise<Personnel | PersonnelExists> {
  const input = fields ?? {};
  const columns = personnelColumns(input);
  return db.transaction(async (tx) => {
    const duplicate = await findPersonnelDuplicateWith(tx, columns);
    if (duplicate) return { status: "exists", by: duplicate.party, field: duplicate.field } as const;
    const now = new Date().toISOString();
    const person: Personnel = {
      id: crypto.randomUUID(),
      ...columns,
      data: personnelDataOf(newRowData(input)),
      createdAt: now,
      updatedAt: now,
    };
    await tx.write(
      `INSERT INTO personnel (id, ${COLUMNS.join(", ")}, data, createdAt, updatedAt) VALUES (?, ${COLUMNS.map(() => "?").join(", ")}, ?, ?, ?)`,
      [person.id, ...columnValues(columns), JSON.stringify(person.data), now, now],
    );
    return person;
  });
}

/** The stored person, or {status "exists"} when another person has the phone or national code. */
export async function addPersonnel(fields: PersonnelFields): Promise<Personnel | PersonnelExists> {
  return addPersonnelWith(await getDb(), fields);
}

export async function updatePersonnelWith(db: Db, id: string, fields: PersonnelFields): Promise<Personnel | null> {
  return db.transaction(async (tx) => {
    const stored = await getPersonnelByIdWith(tx, id);
    if (!stored) return null;
    const merged = mergedRowFields(stored.data, fields ?? {});
    const columns = personnelColumns({ ...stored, ...merged });
    const data = personnelDataOf(merged);
    const updatedAt = new Date().toISOString();
    await tx.write(`UPDATE personnel SET ${COLUMNS.map((c) => `${c} = ?`).join(", ")}, data = ?, updatedAt = ? WHERE id = ?`, [
      ...columnValues(columns),
      JSON.stringify(data),
      updatedAt,
      id,
    ]);
    return { ...stored, ...columns, data, updatedAt };
  });
}

/** Lays the fields over the stored person; null when no person has the id. The screen checks
 * for duplicates first. */
export async function updatePersonnel(id: string, fields: PersonnelFields): Promise<Personnel | null> {
  return updatePersonnelWith(await getDb(), id, fields);
}

export async function setPersonnelActive(id: string, active: boolean | number): Promise<true> {
  const db = await getDb();
  await db.write("UPDATE personnel SET isActive = ?, updatedAt = ? WHERE id = ?", [activeFlag(active), new Date().toISOString(), id]);
  return true;
}

export async function deletePersonnelWith(db: Db, id: string): Promise<true | { status: "has_slips" }> {
  return db.transaction(async (tx) => {
    const slips = await tx.select("SELECT 1 FROM payroll_items WHERE personnelId = ? LIMIT 1", [id]);
    if (slips.length > 0) return { status: "has_slips" } as const;
    await tx.write("DELETE FROM personnel WHERE id = ?", [id]);
    return true as const;
  });
}

export async function deletePersonnel(id: string): Promise<true | { status: "has_slips" }> {
  return deletePersonnelWith(await getDb(), id);
}

export async function deletePersonnelBatchWith(
  db: Db,
  ids: readonly string[] | null | undefined,
): Promise<{ deleted: string[]; skipped: string[] }> {
  const list = [...new Set((ids ?? []).filter((id): id is string => typeof id === "string" && id !== ""))];
  if (list.length === 0) return { deleted: [], skipped: [] };
  return db.transaction(async (tx) => {
    const marks = list.map(() => "?").join(", ");
    const withSlips = await tx.select<{ personnelId: string }>(
      `SELECT DISTINCT personnelId FROM payroll_items WHERE personnelId IN (${marks})`,
      list,
    );
    const skippedSet = new Set(withSlips.map((r) => r.personnelId));
    const deleted = list.filter((id) => !skippedSet.has(id));
    if (deleted.length > 0) {
      await tx.write(`DELETE FROM personnel WHERE id IN (${deleted.map(() => "?").join(", ")})`, deleted);
    }
    return { deleted, skipped: list.filter((id) => skippedSet.has(id)) };
  });
}

/** Deletes the persons without payroll items and reports the others as skipped. */
export async function deletePersonnelBatch(ids: readonly string[] | null | undefined): Promise<{ deleted: string[]; skipped: string[] }> {
  return deletePersonnelBatchWith(await getDb(), ids);
}
