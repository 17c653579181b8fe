// One row per send attempt, successful or not. Only sent messages count for the re-send guard.
import { getDb } from "../db/sharedConnection";
import { pageWindow } from "../db/paging";
import { likeFolded, sqlContainsFolded } from "../db/sqlText";
import type { LastSmsInfo, SmsHistoryEntry, SmsHistoryInput, SmsHistoryPage } from "./types";

/** The value, or the fallback when it is missing or empty. */
const orElse = <T>(value: T | null | undefined, fallback: T): T =>
  value === null || value === undefined || (value as unknown) === "" ? fallback : value;

/** Records one attempt; answers its id. */
export async function addSmsHistory(entry: SmsHistoryInput): Promise<string> {
  const e = entry ?? {};
  const id = orElse(e.id, crypto.randomUUID());
  const db = await getDb();
  await db.write(
    "INSERT INTO sms_history (id, customerId, invoiceId, customerName, phone, templateId, templateTitle, text, status, error, sentAt) " +
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    [
      id,
      orElse(e.customerId, null),
      orElse(e.invoiceId, null),
      orElse(e.customerName, ""),
      orElse(e.phone, ""),
      orElse(e.templateId, ""),
      orElse(e.templateTitle, ""),
      orElse(e.text, ""),
      orElse(e.status, "sent"),
      orElse(e.error, null),
      orElse(e.sentAt, new Date().toISOString()),
    ],
  );
  return id;
}

const SEARCH = `(${["customerName", "phone", "text"].map(sqlContainsFolded).join(" OR ")})`;

/** One page of the history, newest first, matching the search in name, phone or message text. */
export async function getSmsHistory(page = 1, pageSize = 50, search = ""): Promise<SmsHistoryPage> {
  const pattern = likeFolded(String(search ?? ""));
  const { limit, offset } = pageWindow(page, pageSize, 50);
  const db = await getDb();
  const [count, rows] = await Promise.all([
    db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM sms_history WHERE ${SEARCH}`, [pattern, pattern, pattern]),
    db.select<SmsHistoryEntry>(`SELECT * FROM sms_history WHERE ${SEARCH} ORDER BY sentAt DESC LIMIT ? OFFSET ?`, [
      pattern,
      pattern,
      pattern,
      limit,
      offset,
    ]),
  ]);
  return { data: rows, totalCount: Number(count[0]?.total ?? 0) };
}

export async function clearSmsHistory(): Promise<void> {
  const db = await getDb();
  await db.write("DELETE FROM sms_history");
}

interface GroupRow {
  customerId: string | null;
  templateId: string | null;
  invoiceId: string | null;
  sentAt: string | null;
  templateTitle: string | null;
}

// Keeps each statement's bound values well inside SQLite's limit.
const IDS_PER_QUERY = 500;

/**
 * When each customer last received a message, and when they last received the given template
 * (about the given invoice, when one is given). Customers without a sent message have no key.
 */
export async function getLastSmsInfoForCustomers(
  customerIds: readonly string[] | null | undefined,
  templateId: string | null = null,
  invoiceId: string | null = null,
): Promise<Record<string, LastSmsInfo>> {
  const ids = [...new Set((customerIds ?? []).filter((id) => id !== null && id !== undefined && id !== ""))];
  const result: Record<string, LastSmsInfo> = {};
  if (ids.length === 0) return result;
  const db = await getDb();
  for (let start = 0; start < ids.length; start += IDS_PER_QUERY) {
    const chunk = ids.slice(start, start + IDS_PER_QUERY);
    // With MAX, SQLite takes the bare templateTitle from the row holding the latest sentAt.
    const rows = await db.select<GroupRow>(
      "SELECT customerId, templateId, invoiceId, MAX(sentAt) AS sentAt, templateTitle FROM sms_history " +
        `WHERE customerId IN (${chunk.map(() => "?").join(", ")}) AND status = 'sent' ` +
        "GROUP BY customerId, templateId, invoiceId",
      chunk,
    );
    for (const row of rows) {
      if (!row.customerId) continue;
      const info = (result[row.customerId] ??= { lastSentAt: null, lastTemplateTitle: "", matchingSentAt: null });
      const sentAt = row.sentAt ?? "";
      if (info.lastSentAt === null || sentAt > info.lastSentAt) {
        info.lastSentAt = row.sentAt;
        info.lastTemplateTitle = row.templateTitle ?? "";
      }
      const matches = Boolean(templateId) && row.templateId === templateId && (!invoiceId || row.invoiceId === invoiceId);
      if (matches && (info.matchingSentAt === null || sentAt > info.matchingSentAt)) info.matchingSentAt = row.sentAt;
    }
  }
  return result;
}
